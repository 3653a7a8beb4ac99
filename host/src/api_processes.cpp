#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host_state.h"
#include "hostapi/boundary.h"
#include "hostapi/processes.h"
#include "ui/driver.h"

namespace dt {
namespace {

using nlohmann::json;

// One event of a process as the run's input gives it.
struct Event {
  enum Kind { kCancel, kPick, kMove, kMenu } kind = kCancel;
  double x = 0, y = 0;
  bool hasAngle = false;
  double angle = 0;
  int command = 0;
};

[[noreturn]] void BadStep(const std::string& kind, const json& value, const std::string& why) {
  throw ui::DriverError("the " + kind + " step " + value.dump() + " " + why);
}

bool ReadPoint(const json& p, double& x, double& y) {
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
  x = p[0].get<double>();
  y = p[1].get<double>();
  return true;
}

Event NextEvent(const std::string& kind, const RequestInfo& request) {
  const json value = ui::TheDriver().TakeRequestAnswer(kind, nullptr, request.prompt);
  Event e;
  if (value.is_null()) return e;
  if (!value.is_object()) BadStep(kind, value, "is not an object");
  if (value.contains("angle")) {
    if (!value["angle"].is_number()) BadStep(kind, value, "has an angle that is no number");
    e.hasAngle = true;
    e.angle = value["angle"].get<double>();
  }
  if (value.contains("pick") || value.contains("move")) {
    e.kind = value.contains("pick") ? Event::kPick : Event::kMove;
    if (!ReadPoint(value.contains("pick") ? value["pick"] : value["move"], e.x, e.y))
      BadStep(kind, value, "needs a point [x, y]");
    return e;
  }
  if (value.contains("menu")) {
    if (!value["menu"].is_number_integer()) BadStep(kind, value, "needs a whole command number");
    e.kind = Event::kMenu;
    e.command = value["menu"].get<int>();
    const auto& menu = request.menu;
    if (menu.empty()) BadStep(kind, value, "chooses from a menu, but the process has none");
    if (std::none_of(menu.begin(), menu.end(), [&](const RequestMenuItem& item) { return item.command == e.command; }))
      BadStep(kind, value, "names a command that the process's menu does not hold");
    return e;
  }
  BadStep(kind, value, "needs \"pick\", \"move\" or \"menu\"");
}

// The loop both processes share; `call` hands one event to the library's callback (or nothing when
// there is none) and answers whether the process goes on, or nothing when the callback failed: the
// error is reported and the process ends as cancelled.
template <typename Call>
int RunProcess(const std::string& kind, RequestInfo& request, double& x, double& y, double* angle, bool hasCallback,
               Call call) {
  for (;;) {
    const Event e = NextEvent(kind, request);
    if (e.kind == Event::kCancel) return 0;
    if (e.kind != Event::kMenu) {
      x = e.x;
      y = e.y;
    }
    if (angle && e.hasAngle) *angle = e.angle;
    if (!hasCallback) {
      // Without a callback only a pick matters.
      if (e.kind == Event::kPick) return 1;
      continue;
    }
    const int command = e.kind == Event::kPick ? kCommandPick : e.kind == Event::kMenu ? e.command : 0;
    const int dynamic = e.kind == Event::kMove ? 1 : 0;
    const std::optional<int> answer = call(command, dynamic);
    if (!answer) return 0;
    if (*answer == 0) return 1;
  }
}

}  // namespace

int Cursor(RequestInfo& request, double& x, double& y, void* phantom) {
  return RunProcess("cursor", request, x, y, nullptr, request.callback != nullptr, [&](int command, int dynamic) {
    return Guarded("the cursor callback", std::optional<int>(),
                   [&] { return std::optional<int>(request.callback(command, &x, &y, &request, phantom, dynamic)); });
  });
}

int Placement(RequestInfo& request, double& x, double& y, double& angle, void* phantom) {
  return RunProcess("placement", request, x, y, &angle, request.placementCallback != nullptr,
                    [&](int command, int dynamic) {
                      return Guarded("the placement callback", std::optional<int>(), [&] {
                        return std::optional<int>(
                            request.placementCallback(command, &x, &y, &angle, &request, phantom, dynamic));
                      });
                    });
}

void SetCriticalProcess() {}

reference CreateViewObject(int kind) {
  auto& state = host::State::Get();
  if (kind != 1 || !state.Active()) return 0;
  RequestInfo first;
  first.prompt = "Укажите начальную точку отрезка";
  double x1 = 0, y1 = 0;
  if (!Cursor(first, x1, y1, nullptr)) return 0;
  RequestInfo second;
  second.prompt = "Укажите конечную точку отрезка";
  double x2 = x1, y2 = y1;
  if (!Cursor(second, x2, y2, nullptr)) return 0;
  // The points are the view's own: no local system applies to what the user draws.
  host::Object o;
  o.type = LINESEG_OBJ;
  o.style = kStyleMain;
  o.data = host::SegmentData{{x1, y1}, {x2, y2}};
  return state.Add(std::move(o));
}

}  // namespace dt

#include <optional>
#include <string>

#include "api_model.h"
#include "hostapi/boundary.h"
#include "hostapi/processes.h"
#include "ui/backend.h"

namespace dt {
namespace {

// The next event of a process: asked through the toolkit's back end (a "cursor" or "placement"
// request of ui/requests.h).
ui::PointAnswer NextEvent(ui::PointRequest::Kind kind, const RequestInfo& request) {
  ui::PointRequest question;
  question.kind = kind;
  question.prompt = request.prompt;
  for (const RequestMenuItem& item : request.menu) question.menu.push_back({item.command, item.caption});
  return ui::CurrentBackend().AskPoint(question);
}

// The loop both processes share; `call` hands one event to the library's callback (or nothing when
// there is none) and answers whether the process goes on, or nothing when the callback failed: the
// error is reported and the process ends as cancelled.
template <typename Call>
int RunProcess(ui::PointRequest::Kind kind, RequestInfo& request, double& x, double& y, double* angle,
               bool hasCallback, Call call) {
  using ui::PointAnswer;
  for (;;) {
    const PointAnswer e = NextEvent(kind, request);
    if (e.kind == PointAnswer::kCancel) return 0;
    if (e.kind != PointAnswer::kMenu) {
      x = e.x;
      y = e.y;
    }
    if (angle && e.angle) *angle = *e.angle;
    if (!hasCallback) {
      // Without a callback only a pick matters.
      if (e.kind == PointAnswer::kPick) return 1;
      continue;
    }
    const int command = e.kind == PointAnswer::kPick ? kCommandPick : e.kind == PointAnswer::kMenu ? e.command : 0;
    const int dynamic = e.kind == PointAnswer::kMove ? 1 : 0;
    const std::optional<int> answer = call(command, dynamic);
    if (!answer) return 0;
    if (*answer == 0) return 1;
  }
}

}  // namespace

int Cursor(RequestInfo& request, double& x, double& y, void* phantom) {
  return RunProcess(ui::PointRequest::kCursor, request, x, y, nullptr, request.callback != nullptr, [&](int command, int dynamic) {
    return Guarded("the cursor callback", std::optional<int>(),
                   [&] { return std::optional<int>(request.callback(command, &x, &y, &request, phantom, dynamic)); });
  });
}

int Placement(RequestInfo& request, double& x, double& y, double& angle, void* phantom) {
  return RunProcess(ui::PointRequest::kPlacement, request, x, y, &angle, request.placementCallback != nullptr,
                    [&](int command, int dynamic) {
                      return Guarded("the placement callback", std::optional<int>(), [&] {
                        return std::optional<int>(
                            request.placementCallback(command, &x, &y, &angle, &request, phantom, dynamic));
                      });
                    });
}

void SetCriticalProcess() {}

reference CreateViewObject(int kind) {
  if (kind != 1 || !api::Docs().Active()) return 0;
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
  return api::Docs().Add(std::move(o)).value();
}

}  // namespace dt

#include <optional>
#include <string>

#include "host/api_model.h"
#include "host/automation/panel_steps.h"
#include "host/automation/process_panel.h"
#include "hostapi/boundary.h"
#include "hostapi/processes.h"
#include "ui/backend.h"
#include "ui/driver.h"

namespace dt {
namespace {

// The next event of a process: asked through the toolkit's back end (a "cursor" or "placement"
// request of ui/requests.h).
ui::PointAnswer NextEvent(ui::PointRequest::Kind kind, const RequestInfo& request) {
  ui::PointRequest question;
  question.kind = kind;
  question.prompt = request.prompt;
  for (const RequestMenuItem& item : request.menu) question.menu.push_back({item.command, item.caption, item.level});
  question.commands = request.commands;
  question.rectangle = request.phantomKind == kRequestPhantomRectangle;
  question.line = request.phantomKind == kRequestPhantomLine;
  question.fromX = request.phantomX;
  question.fromY = request.phantomY;
  return ui::CurrentBackend().AskPoint(question);
}

// The loop both processes share; `call` hands one event to the library's callback (or nothing when
// there is none) and answers whether the process goes on, or nothing when the callback failed: the
// error is reported and the process ends as cancelled.
// A process bound to a shown API-7 panel takes its panel steps between the cursor's: the panel's OK
// ends it with 1, its Cancel with 0.
template <typename Call>
int RunProcess(ui::PointRequest::Kind kind, RequestInfo& request, double& x, double& y, double* angle,
               bool hasCallback, Call call, host::ProcessHost* bound = nullptr) {
  using ui::PointAnswer;
  std::optional<host::PanelSteps> panel;
  if (bound && bound->Panel().visible) panel.emplace(*bound);
  struct Running {
    host::SessionContext& session = api::Session();
    Running() { ++session.processDepth; }
    ~Running() {
      --session.processDepth;
      session.processStopAsked = false;
    }
  } const running;
  for (;;) {
    // A library ended the process through the application object (a panel's event asked it).
    if (running.session.processStopAsked) return 0;
    if (panel) {
      const host::PanelSteps::Outcome step = panel->TakeStep();
      if (step == host::PanelSteps::kFinished) return 1;
      if (step == host::PanelSteps::kCancelled) return 0;
      if (step == host::PanelSteps::kDone) continue;
    }
    const PointAnswer e = NextEvent(kind, request);
    if (e.kind == PointAnswer::kCancel) return 0;
    if (e.kind != PointAnswer::kMenu) {
      x = e.x;
      y = e.y;
    }
    if (angle && e.angle) *angle = *e.angle;
    if (!hasCallback) {
      // Without a callback a pick or a menu command ends the process and is its answer.
      if (e.kind == PointAnswer::kPick) return kCommandPick;
      if (e.kind == PointAnswer::kMenu) return e.command;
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

int CursorWithPanel(RequestInfo& request, double& x, double& y, void* phantom, com::IUnknown* process) {
  host::ProcessHost* bound = host::ProcessHostOf(process);
  if (process && !bound) ui::TheDriver().Trace("the process object is not the host's: the cursor runs without a panel");
  return RunProcess(
      ui::PointRequest::kCursor, request, x, y, nullptr, request.callback != nullptr,
      [&](int command, int dynamic) {
        return Guarded("the cursor callback", std::optional<int>(),
                       [&] { return std::optional<int>(request.callback(command, &x, &y, &request, phantom, dynamic)); });
      },
      bound);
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

int PlacementWithPanel(RequestInfo& request, double& x, double& y, double& angle, void* phantom,
                       com::IUnknown* process) {
  host::ProcessHost* bound = host::ProcessHostOf(process);
  if (process && !bound) ui::TheDriver().Trace("the process object is not the host's: the placement runs without a panel");
  return RunProcess(
      ui::PointRequest::kPlacement, request, x, y, &angle, request.placementCallback != nullptr,
      [&](int command, int dynamic) {
        return Guarded("the placement callback", std::optional<int>(), [&] {
          return std::optional<int>(request.placementCallback(command, &x, &y, &angle, &request, phantom, dynamic));
        });
      },
      bound);
}

void SetCriticalProcess() {}

int OrthoMode(int) { return ui::TheDriver().HostKeyDown("ortho") ? 1 : 0; }

bool HostKeyDown(int key) { return key == kHostKeyCtrl && ui::TheDriver().HostKeyDown("ctrl"); }

namespace {

// One point of an object the user draws; false when the user cancelled.
bool AskPoint(const char* prompt, double& x, double& y) {
  RequestInfo request;
  request.prompt = prompt;
  return Cursor(request, x, y, nullptr) != 0;
}

}  // namespace

reference CreateViewObject(int kind) {
  if (!api::Docs().Active()) return 0;
  // The points are the view's own: no local system applies to what the user draws.
  host::Object o;
  if (kind == LINESEG_OBJ) {
    double x1 = 0, y1 = 0;
    if (!AskPoint("Укажите начальную точку отрезка", x1, y1)) return 0;
    double x2 = x1, y2 = y1;
    if (!AskPoint("Укажите конечную точку отрезка", x2, y2)) return 0;
    o.type = LINESEG_OBJ;
    o.style = kStyleMain;
    o.data = host::SegmentData{{x1, y1}, {x2, y2}};
  } else if (kind == POSLEADER_OBJ) {
    // A position leader: a dot on the part, a line to the shelf that will carry the position number.
    double x1 = 0, y1 = 0;
    if (!AskPoint("Укажите точку на детали", x1, y1)) return 0;
    double x2 = x1, y2 = y1;
    if (!AskPoint("Укажите положение полки", x2, y2)) return 0;
    host::LeaderData leader;
    leader.origin = {x1, y1};
    leader.points = {{x2, y2}};
    leader.arrowType = 2;
    leader.shelfDirection = x2 >= x1 ? 1 : -1;
    o.type = POSLEADER_OBJ;
    o.style = kStyleThin;
    o.data = std::move(leader);
  } else {
    return 0;
  }
  return api::Docs().Add(std::move(o)).value();
}

}  // namespace dt

#include "host/automation/cursor_process.h"

#include <optional>
#include <string>

#include "host/automation/panel_steps.h"
#include "hostapi/boundary.h"
#include "hostapi/processes.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/backend.h"
#include "ui/driver.h"

namespace host {
namespace {

namespace param = dt::automation::param;

std::string TextProperty(const dt::automation::PropertyValue& value) {
  const auto* t = std::get_if<std::string>(&value);
  return t ? *t : std::string();
}

platform::Module CallbackModule(const std::string& file) {
  platform::Module module = platform::FindLoadedModule(platform::ExtractFileName(file));
  if (!module && !file.empty()) module.Open(file);
  return module;
}

}  // namespace

namespace {

// The process running now with its request and what it asks; processes nest.
struct RunningProcess {
  dt::automation::IParamStruct* request = nullptr;
  ui::PointRequest* question = nullptr;
  RunningProcess* outer = nullptr;
};
RunningProcess*& Running() {
  static RunningProcess* running = nullptr;
  return running;
}
class RunningScope {
 public:
  RunningScope(dt::automation::IParamStruct& request, ui::PointRequest& question) {
    self_ = {&request, &question, Running()};
    Running() = &self_;
  }
  ~RunningScope() { Running() = self_.outer; }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;

 private:
  RunningProcess self_;
};

// One process: `call` runs the library's callback for a step (command, dynamic); none when the request
// names no callback. A callback named but not exported cancels the process. A process bound to an
// API-7 process (`bound`) shows its panel and takes panel steps between the cursor's; there a pick
// does not end the process: the panel's OK does, or a step the callback answers 0 (a pick then ends
// it with 1).
constexpr int kPhantomGroup = 2;

template <class Callback, class Call>
int RunProcess(dt::automation::IParamStruct& request, dt::automation::IParamStruct& phantom, double& x, double& y,
               double* angle, ui::PointRequest::Kind kind, ProcessHost* bound, Call&& call) {
  const std::string name = TextProperty(request.Property(12));
  const platform::Module module = CallbackModule(TextProperty(request.Property(13)));
  const auto callback = module && !name.empty() ? module.Function<Callback>(name) : nullptr;
  if (!name.empty() && !callback) {
    ui::TheDriver().Trace("the process's callback " + name + " is not exported: the process is cancelled");
    return 0;
  }
  ui::PointRequest question;
  question.kind = kind;
  question.prompt = TextProperty(request.Property(1));
  const RunningScope running(request, question);
  std::optional<PanelSteps> panel;
  if (bound && bound->Panel().visible) panel.emplace(*bound);
  // The callback gets the cursor point of each step; (x, y) receive only the point given at the end.
  double cx = x, cy = y, ca = angle ? *angle : 0.0;
  for (;;) {
    if (bound) {
      const PanelSteps::Outcome step = panel ? panel->TakeStep() : PanelSteps::kNoStep;
      if (step == PanelSteps::kFinished) return 1;
      if (step == PanelSteps::kCancelled) return 0;
      if (step == PanelSteps::kDone) continue;
    }
    const ui::PointAnswer e = ui::CurrentBackend().AskPoint(question);
    if (e.kind == ui::PointAnswer::kCancel) return 0;
    if (e.kind != ui::PointAnswer::kMenu) {
      cx = e.x;
      cy = e.y;
      if (e.angle) ca = *e.angle;
    }
    if (!callback) {
      if (e.kind != ui::PointAnswer::kPick) continue;
      x = cx;
      y = cy;
      if (angle) *angle = ca;
      return 1;
    }
    const int command = e.kind == ui::PointAnswer::kPick ? dt::kCommandPick
                        : e.kind == ui::PointAnswer::kMenu ? e.command
                                                            : 0;
    const int dynamic = e.kind == ui::PointAnswer::kMove ? 1 : 0;
    const dt::automation::PropertyValue shownBefore = phantom.Property(kPhantomGroup);
    const std::optional<int> answer = dt::Guarded("the cursor callback", std::optional<int>(), [&] {
      return std::optional<int>(call(callback, command, &cx, &cy, &ca, dynamic));
    });
    if (!answer) return 0;
    // A callback that hands back another group while the cursor moves has the phantom redrawn with it.
    if (dynamic != 0) {
      const dt::automation::PropertyValue shown = phantom.Property(kPhantomGroup);
      if (shown != shownBefore) {
        const auto* g = std::get_if<std::int32_t>(&shown);
        ui::TheDriver().Trace("the phantom is redrawn with group " + std::to_string(g ? *g : 0));
      }
    }
    if (bound) {
      if (*answer != 0) continue;
      x = cx;
      y = cy;
      if (angle) *angle = ca;
      return e.kind == ui::PointAnswer::kPick ? 1 : 0;
    }
    // The point given ends the process; a callback answering 0 ends it without one.
    if (e.kind == ui::PointAnswer::kPick) {
      x = cx;
      y = cy;
      if (angle) *angle = ca;
      return 1;
    }
    if (*answer == 0) return 0;
  }
}

}  // namespace

bool RefreshPrompt(const dt::automation::IParamStruct& request) {
  for (RunningProcess* p = Running(); p != nullptr; p = p->outer) {
    if (p->request != &request) continue;
    p->question->prompt = TextProperty(request.Property(1));
    return true;
  }
  return false;
}

int RunAutomationCursor(dt::automation::IParamStruct& request, double& x, double& y,
                        dt::automation::IParamStruct& phantom) {
  if (request.Type() != param::kCursorRequest || phantom.Type() != param::kPhantom) return 0;
  return RunProcess<AutomationCursorCallback>(
      request, phantom, x, y, nullptr, ui::PointRequest::kCursor, nullptr,
      [&](AutomationCursorCallback f, int command, double* px, double* py, double*, int dynamic) {
        return f(command, px, py, &request, &phantom, dynamic);
      });
}

int RunAutomationPlacement(dt::automation::IParamStruct& request, double& x, double& y, double& angle,
                           dt::automation::IParamStruct& phantom) {
  if (request.Type() != param::kCursorRequest || phantom.Type() != param::kPhantom) return 0;
  return RunProcess<AutomationPlacementCallback>(
      request, phantom, x, y, &angle, ui::PointRequest::kPlacement, nullptr,
      [&](AutomationPlacementCallback f, int command, double* px, double* py, double* pa, int dynamic) {
        return f(command, px, py, pa, &request, &phantom, dynamic);
      });
}

int RunBoundCursor(dt::automation::IParamStruct& request, double& x, double& y, dt::automation::IParamStruct& phantom,
                   dt::com::IUnknown* process) {
  if (request.Type() != param::kCursorRequest || phantom.Type() != param::kPhantom) return 0;
  ProcessHost* bound = ProcessHostOf(process);
  if (process && !bound) ui::TheDriver().Trace("the process object is not the host's: the cursor runs without a panel");
  return RunProcess<AutomationCursorCallback>(
      request, phantom, x, y, nullptr, ui::PointRequest::kCursor, bound,
      [&](AutomationCursorCallback f, int command, double* px, double* py, double*, int dynamic) {
        return f(command, px, py, &request, &phantom, dynamic);
      });
}


}  // namespace host

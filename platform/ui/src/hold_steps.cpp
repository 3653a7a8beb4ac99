// The "hold" step: {"hold": "pButtonForv", "ms": 1500} presses the mouse on a control, lets that much
// time pass while it is down (every enabled timer of the form fires when its interval is due, each
// next interval read after the tick, on the injectable clock when the time is fixed), then releases
// it: the click and OnMouseUp follow as for any click.
#include <map>

#include "platform/clock.h"
#include "ui/driver_steps.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace ui {
namespace {

constexpr int kMaxHoldMs = 600000;

void CollectTimers(TComponent& root, std::vector<TTimer*>& timers) {
  for (int i = 0; i < root.ComponentCount(); ++i) {
    TComponent* c = root.Components(i);
    if (auto* timer = dynamic_cast<TTimer*>(c)) timers.push_back(timer);
    CollectTimers(*c, timers);
  }
}

void HoldStep(TControl& control, const StepContext& step) {
  const auto& ms = step.Body().value("ms", nlohmann::json(0));
  if (!IsWholeInt(ms) || ms.get<int>() < 0 || ms.get<int>() > kMaxHoldMs)
    step.Fail("\"ms\" must be a whole number of milliseconds from 0 to 600000");
  const long held = ms.get<int>();
  step.Trace("hold " + step.Name() + " " + std::to_string(held) + " ms");
  const int x = control.Width() / 2;
  const int y = control.Height() / 2;
  control.MouseDown(mbLeft, TShiftState(ssLeft), x, y);
  std::vector<TTimer*> timers;
  CollectTimers(step.Form(), timers);
  std::map<TTimer*, long> due;
  long now = 0;
  int ticks = 0;
  for (;;) {
    TTimer* next = nullptr;
    for (TTimer* t : timers) {
      if (!t->Enabled() || t->Interval() == 0) {
        due.erase(t);
        continue;
      }
      if (!due.contains(t)) due[t] = now + static_cast<long>(t->Interval());
      if (next == nullptr || due[t] < due[next]) next = t;
    }
    if (next == nullptr || due[next] > held) break;
    if (platform::IsTimeFixed()) platform::AdvanceFixedTime(std::chrono::milliseconds(due[next] - now));
    now = due[next];
    due.erase(next);
    next->Tick();
    ++ticks;
  }
  if (platform::IsTimeFixed() && held > now) platform::AdvanceFixedTime(std::chrono::milliseconds(held - now));
  step.Trace("  " + std::to_string(ticks) + " timer ticks");
  control.UserClick();
  control.MouseUp(mbLeft, TShiftState(), x, y);
}

const StepRegistration holdSteps{StepFor<TControl>("hold", HoldStep)};

}  // namespace
}  // namespace ui

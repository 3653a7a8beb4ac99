#include "ui/timer.h"

#include "ui/driver_steps.h"

namespace ui {

// Zero-sized rather than hidden: the driver's steps reach visible controls only.
TTimer::TTimer(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 0, 0); }

bool TTimer::Tick() {
  if (!Enabled()) return false;
  if (OnTimer) OnTimer(this);
  return true;
}

namespace {

using nlohmann::json;

constexpr int kMaxTicks = 10000;

// {"timer": "Timer1", "ticks": N}: N periods elapse (1 when not given); a stopped timer fires nothing.
void TimerStep(TTimer& timer, const StepContext& step) {
  const json ticks = step.Body().value("ticks", json(1));
  if (!IsWholeInt(ticks) || ticks.get<int>() < 0 || ticks.get<int>() > kMaxTicks)
    step.Fail("\"ticks\" must be a whole number from 0 to 10000");
  const int n = ticks.get<int>();
  step.Trace("timer " + step.Name() + " " + std::to_string(n));
  int fired = 0;
  for (int i = 0; i < n; ++i) fired += timer.Tick() ? 1 : 0;
  if (fired < n) step.Trace("  " + step.Name() + " fired " + std::to_string(fired));
}

const StepRegistration timerSteps{StepFor<TTimer>("timer", TimerStep)};

}  // namespace
}  // namespace ui

#pragma once

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// A timer: while enabled (the control's Enabled), OnTimer runs once every Interval milliseconds. Nothing runs by itself in a
// headless run: the driver fires it from a script step ({"timer": "Timer1", "ticks": 3}), a test by
// Tick. It is a control, of no size, only so that steps reach it by name.
class UI_API TTimer : public TControl {
 public:
  explicit TTimer(TComponent* AOwner);
  void DrawWireframe(const WirePaint&) override {}
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms) { interval_ = ms; }
  // One period elapsed: OnTimer when enabled; false when it was not.
  bool Tick();
  std::string DisplayValue() const override { return Enabled() ? "on" : "off"; }

  TNotifyEvent OnTimer;

 private:
  unsigned interval_ = 1000;
};

}  // namespace ui

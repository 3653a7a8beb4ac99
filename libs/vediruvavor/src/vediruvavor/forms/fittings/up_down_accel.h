#pragma once

#include "ui/application.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/grid.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/speedbutton.h"
#include "ui/strings.h"
#include "ui/types.h"
#include "ui/updown.h"

namespace vent::fit {

// An up-down that speeds up while its arrow is held: it counts in a hidden counter edit laid over
// the value edit, and every count steps the value edit by the current speed (1, then 5 after ten
// counts, 10 after fourteen, 100 after twenty-four). Releasing the arrow resets the counter to "0",
// which the up-down, reading its buddy's text before each step, takes as its new start.
class CUpDownAccel {
 public:
  CUpDownAccel() = default;
  void Attach(ui::TEdit* valueEdit, ui::TEdit* counterEdit, ui::TUpDown* upDown);
  void SetRange(bool noAcceleration, int minimum, int maximum, short kept, float step);
  void ResetCounter();
  // The counter edit's OnChange: one step of the value edit.
  void OnCounterChange();
  short Speed() const { return speed_; }

 private:
  ui::TEdit* value_ = nullptr;
  ui::TEdit* counter_ = nullptr;
  ui::TUpDown* upDown_ = nullptr;
  bool noAcceleration_ = false;
  short speed_ = 1;
  int maximum_ = 1000000;
  int minimum_ = 0;
  short kept_ = 1;
  float step_ = 1.0f;
  bool atRightEdge_ = true;
  bool associate_ = true;
};

}  // namespace vent::fit

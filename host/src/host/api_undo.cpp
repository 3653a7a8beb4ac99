/*
 * Keeps one process-wide undo switch, on at the start, and traces each setting to the driver.
 */
#include "hostapi/undo.h"
#include "ui/driver.h"

namespace dt {
namespace {

bool& Recording() {
  static bool on = true;
  return on;
}

}  // namespace

void EnableUndo(int on) {
  Recording() = on != 0;
  ui::TheDriver().Trace(on != 0 ? "undo on" : "undo off");
}

bool UndoEnabled() { return Recording(); }

}  // namespace dt

#pragma once

#include "ui/export.h"

namespace ui::frt {

enum class LoopEnd {
  AllClosed,    // every form was closed: the program ended itself
  StepsRanOut,  // the script ended while a form was shown: the program ends as it is (unsaved)
  Failed,       // the run failed (Driver::Failure says why)
};

// The program's message loop over the script: each step goes to the shown form it names ("form":
// its name, class name or caption), else to the active form; modal forms take their steps inside
// their own runs. In strict mode steps running out while a form is shown fail the run. With
// activateNamed (the VCL's modeless forms) a step naming another shown form activates it first
// (TForm::Activate). With showExceptions (the VCL's loop) an exception out of the loop's work is shown
// in the standard exception box and the loop goes on; without, it ends the loop as it is thrown.
UI_API LoopEnd RunForms(bool activateNamed = false, bool showExceptions = false);

}  // namespace ui::frt

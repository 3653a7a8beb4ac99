#pragma once

#include <memory>

class LBaseDialog;

namespace ui {
class TWinControl;
}

namespace girdex {

class BaseUnit;
class JointErrors;

// The dialogs a joint opens, installed by the frame when the library loads: the joints include no
// form. Without the frame a joint's dialog answers Cancel and its error list is neither ignored
// nor returned.
enum class JointDialogKind { kSimple, kButt, kCross, kGusset, kSpider, kShoe, kCount };

// Builds the kind's dialog over the work copy (a unit of that kind).
using JointDialogHook = std::unique_ptr<LBaseDialog> (*)(BaseUnit& workCopy);
// Over the host's window: true when "Вернуть узел" was pressed.
using JointErrorsHook = bool (*)(JointErrors& errors, bool allowReturn);
// Over a joint dialog: true when the errors were ignored.
using JointErrorsOverHook = bool (*)(ui::TWinControl* parent, JointErrors& errors);

void InstallJointDialog(JointDialogKind kind, JointDialogHook make);
void InstallJointErrorDialogs(JointErrorsHook show, JointErrorsOverHook showOver);

std::unique_ptr<LBaseDialog> MakeJointDialog(JointDialogKind kind, BaseUnit& workCopy);
bool ShowJointErrors(JointErrors& errors, bool allowReturn);
bool ShowJointErrorsOver(ui::TWinControl* parent, JointErrors& errors);

}  // namespace girdex

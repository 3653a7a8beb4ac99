#pragma once

#include <cstdint>
#include <memory>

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

// A joint's dialog as the joint's dialog loop drives it.
class JointWindow {
 public:
  virtual ~JointWindow() = default;
  // Modal: true on OK.
  virtual bool Execute() = 0;
  // The dialog's flag bits (unit_flag) and the member it shows, set before and read after a run.
  virtual std::uint8_t& ModeFlags() = 0;
  virtual int& CurrentIndex() = 0;
};

// Builds the kind's dialog over the work copy (a unit of that kind).
using JointDialogHook = std::unique_ptr<JointWindow> (*)(BaseUnit& workCopy);
// Over the host's window: true when "Вернуть узел" was pressed.
using JointErrorsHook = bool (*)(JointErrors& errors, bool allowReturn);
// Over a joint dialog: true when the errors were ignored.
using JointErrorsOverHook = bool (*)(ui::TWinControl* parent, JointErrors& errors);

void InstallJointDialog(JointDialogKind kind, JointDialogHook make);
void InstallJointErrorDialogs(JointErrorsHook show, JointErrorsOverHook showOver);

std::unique_ptr<JointWindow> MakeJointDialog(JointDialogKind kind, BaseUnit& workCopy);
bool ShowJointErrors(JointErrors& errors, bool allowReturn);
bool ShowJointErrorsOver(ui::TWinControl* parent, JointErrors& errors);

}  // namespace girdex

#include "boltset/frame/library_install.h"

#include <string>

#include "boltset/core/dialog_hooks.h"
#include "boltset/forms/message_dialog.h"
#include "boltset/forms/bolt_dialog.h"
#include "boltset/forms/hole_dialog.h"
#include "boltset/forms/joint_dialog.h"
#include "boltset/forms/nut_dialog.h"
#include "boltset/forms/stud_dialog.h"
#include "boltset/forms/washer_dialog.h"

namespace boltset {

void InstallLibrary() {
  EditDialog<TBolt>::show = &RunBoltDialog;
  EditDialog<TGayka>::show = &RunNutDialog;
  EditDialog<TApperture>::show = &RunHoleDialog;
  EditDialog<Shpilka>::show = &RunStudDialog;
  EditDialog<TShayba>::show = &RunWasherDialog;
  EditDialog<TAssmFix>::show = &RunJointDialog;
  // The model's errors stand alone, so the message is centred as it always was.
  Hooks().showError = [](const std::string& text) { ShowErrorMessage(text, nullptr, 20, 2); };
}

}  // namespace boltset

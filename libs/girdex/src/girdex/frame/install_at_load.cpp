// Installs the joints' dialogs into their hooks when the library loads. Compiled into the plug-in and
// into every program that runs the whole library, never into a static library (nothing would pull
// this object in).
#include <memory>

#include "girdex/joints/base/dialog_hooks.h"
#include "girdex/dialogs/joints/error_dialog.h"
#include "girdex/joints/butt/joint_unit.h"
#include "girdex/dialogs/joints/joint_unit_dialog.h"
#include "girdex/dialogs/joints/cross_dialog.h"
#include "girdex/joints/cross/cross_unit.h"
#include "girdex/dialogs/joints/fashion_dialog.h"
#include "girdex/joints/gusset/fashion_unit.h"
#include "girdex/dialogs/joints/shoe_dialog.h"
#include "girdex/joints/shoe/shoe_unit.h"
#include "girdex/dialogs/joints/simple_dialog.h"
#include "girdex/joints/simple/simple_unit.h"
#include "girdex/dialogs/joints/spider_dialog.h"
#include "girdex/joints/spider/spider_unit.h"
#include "girdex/members/sortament.h"

namespace {

// The hook hands over the work copy as its base; the kind installed under each key made it.
template <class Dialog, class Unit>
std::unique_ptr<LBaseDialog> MakeGirdexKindDialog(girdex::BaseUnit& workCopy) {
  return std::make_unique<Dialog>(nullptr, static_cast<Unit&>(workCopy));
}

std::unique_ptr<LBaseDialog> MakeGirdexButtDialog(girdex::BaseUnit& workCopy) {
  auto& unit = static_cast<girdex::JointUnit&>(workCopy);
  return std::make_unique<girdex::JointUnitDialog>(nullptr, unit, unit.kind == girdex::kKindAngle);
}

const bool kGirdexDialogsInstalled = [] {
  using namespace girdex;
  InstallJointDialog(JointDialogKind::kSimple, &MakeGirdexKindDialog<TSimpleUnitDialog, SimpleUnit>);
  InstallJointDialog(JointDialogKind::kButt, &MakeGirdexButtDialog);
  InstallJointDialog(JointDialogKind::kCross, &MakeGirdexKindDialog<CrosUnitDialog, CrosUnit>);
  InstallJointDialog(JointDialogKind::kGusset, &MakeGirdexKindDialog<FashionUnitDialog, FashionUnit>);
  InstallJointDialog(JointDialogKind::kSpider, &MakeGirdexKindDialog<SpiderUnitDialog, SpiderUnit>);
  InstallJointDialog(JointDialogKind::kShoe, &MakeGirdexKindDialog<ShoeUnitDialog, ShoeUnit>);
  InstallJointErrorDialogs(&ShowErrors, &ShowErrorsInDialog);
  return true;
}();

}  // namespace

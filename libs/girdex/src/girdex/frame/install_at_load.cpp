// Installs the dialogs of the model and of the joints, and the progress window, into their hooks when
// the library loads. Compiled into the plug-in and
// into every program that runs the whole library, never into a static library (nothing would pull
// this object in).
#include <cstdint>
#include <memory>
#include <utility>

#include "girdex/base/dialog_hooks.h"
#include "girdex/forms/control_dialogs.h"
#include "girdex/forms/detail_dialogs.h"
#include "girdex/forms/gauge_dialog.h"
#include "girdex/forms/profile_dialog.h"
#include "girdex/forms/scale_dialog.h"
#include "girdex/forms/step_dialog.h"
#include "girdex/joints/base/dialog_hooks.h"
#include "girdex/forms/joints/error_dialog.h"
#include "girdex/joints/butt/joint_unit.h"
#include "girdex/forms/joints/joint_unit_dialog.h"
#include "girdex/forms/joints/cross_dialog.h"
#include "girdex/joints/cross/cross_unit.h"
#include "girdex/forms/joints/fashion_dialog.h"
#include "girdex/joints/gusset/fashion_unit.h"
#include "girdex/forms/joints/shoe_dialog.h"
#include "girdex/joints/shoe/shoe_unit.h"
#include "girdex/forms/joints/simple_dialog.h"
#include "girdex/joints/simple/simple_unit.h"
#include "girdex/forms/joints/spider_dialog.h"
#include "girdex/joints/spider/spider_unit.h"
#include "girdex/members/sortament.h"

namespace {

// A joint's dialog as its unit's dialog loop sees it.
class GirdexJointWindow : public girdex::JointWindow {
 public:
  explicit GirdexJointWindow(std::unique_ptr<girdex1::LBaseDialog> dialog) : dialog_(std::move(dialog)) {}
  bool Execute() override { return dialog_->Execute() == ui::owl::TDialog::IDOK_CODE; }
  std::uint8_t& ModeFlags() override { return dialog_->modeFlags; }
  int& CurrentIndex() override { return dialog_->currentIndex; }

 private:
  std::unique_ptr<girdex1::LBaseDialog> dialog_;
};

// The hook hands over the work copy as its base; the kind installed under each key made it.
template <class Dialog, class Unit>
std::unique_ptr<girdex::JointWindow> MakeGirdexKindDialog(girdex::BaseUnit& workCopy) {
  return std::make_unique<GirdexJointWindow>(std::make_unique<Dialog>(nullptr, static_cast<Unit&>(workCopy)));
}

std::unique_ptr<girdex::JointWindow> MakeGirdexButtDialog(girdex::BaseUnit& workCopy) {
  auto& unit = static_cast<girdex::JointUnit&>(workCopy);
  return std::make_unique<GirdexJointWindow>(
      std::make_unique<girdex::JointUnitDialog>(nullptr, unit, unit.kind == girdex::kKindAngle));
}

girdex::DialogHooks GirdexModelDialogs() {
  using namespace girdex;
  DialogHooks hooks;
  hooks.profile = &RunProfileDialog;
  hooks.stepBolts = [](dt::reference line, dt::reference& preview) {
    StepDialog dialog(nullptr, line, preview);
    return dialog.Execute() == ui::owl::TDialog::IDOK_CODE;
  };
  hooks.control = &RunControlDialog;
  hooks.controlErrors = [](ErrorList& list, int& result) {
    TCheckErrorDialog dialog(nullptr, list, result);
    dialog.Execute();
  };
  hooks.detailing = &RunDetailDialog;
  hooks.cnc = &RunCncDialog;
  hooks.assemblyScale = &RunScaleDialog;
  return hooks;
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
  InstallDialogs(GirdexModelDialogs());
  InstallGaugeWindow(&OpenGaugeDialog);
  return true;
}();

}  // namespace

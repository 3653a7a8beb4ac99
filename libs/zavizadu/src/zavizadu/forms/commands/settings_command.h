#pragma once

#include <memory>

#include "zavizadu/base/arm_items.h"
#include "appbase/forms/dlg_base.h"

namespace appbase {
class CNumberEdit;
}

namespace zavizadu {

class CDlgChSetArmMdl_2;
class CDlgChSetupExtra;

// Command 105: the library's defaults (working and other bars, drawing options, the minimum step
// deviation, catalogue objects), modal; OK writes them to the settings file.
class CDlgSetup : public appbase::CDlgBase {
 public:
  static constexpr int kTemplateId = 8029;
  static constexpr int kMinStep = 8036, kMinStepLabel = 9032, kUseDO = 8087;
  static constexpr int kWordWorking = 8006, kWordOther = 8007;
  static constexpr const char* kMinStepLow = "1";
  static constexpr const char* kMinStepHigh = "99";

  CDlgSetup();
  ~CDlgSetup() override;

  bool CanClose(bool ok) override;

  CDlgChSetArmMdl_2* WorkPage() const { return work_.get(); }
  CDlgChSetArmMdl_2* OtherPage() const { return other_.get(); }
  CDlgChSetupExtra* Options() const { return options_.get(); }

 protected:
  bool OnInitDialog() override;

 private:
  CArmParam workBar_;
  CArmParam otherBar_;
  std::unique_ptr<CDlgChSetArmMdl_2> work_;
  std::unique_ptr<CDlgChSetArmMdl_2> other_;
  std::unique_ptr<CDlgChSetupExtra> options_;
  appbase::CNumberEdit* minStep_ = nullptr;
};

// The settings dialog while it is open.
CDlgSetup*& CurrentSetupDialog();

// Runs the dialog modally; true for OK.
bool RunSetupDialog();

}  // namespace zavizadu

#pragma once

#include "girdex/forms/joints/joint_dialog.h"
#include "ui/button.h"
#include "ui/combobox.h"

namespace girdex {

class SimpleUnit;

// Dialog 1000 "Простое соединение" over a work copy of the joint: designation, bolt diameter and
// count, the two cut sizes as multiples of the diameter, and the member to edit.
class TSimpleUnitDialog : public JointDialog {
 public:
  TSimpleUnitDialog(ui::owl::TWindow* parent, SimpleUnit& unit);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  void DiameterChosen();
  void Cut2Changed();
  void Cut3Changed();
  void DesignationChanged();
  void ProfileChosen();
  void Apply();
  void EditProfile();

 protected:
  void ConnectTable() override;

 private:
  bool EditsValid() const;
  void Changed() override;
  // The bolt count as the base's bolt handler reads and stores it.
  MemberHoles CurrentHoles() const override;
  void StoreHoles(const MemberHoles& m) override;

  SimpleUnit& unit_;
  bool leaderStale_ = false;
  ui::owl::TEdit *designation_, *cut2_, *cut3_;
  ui::TComboBox *diameter_, *bolts_, *profiles_;
  ui::TButton* apply_;
  MemberPage boltsPage_;  // the bolt list only
};

}  // namespace girdex

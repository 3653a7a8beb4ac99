#pragma once

#include "girdex/forms/joints/joint_dialog.h"
#include "ui/button.h"
#include "ui/combobox.h"

namespace girdex {

class CrosUnit;

// Dialog 1012 "Крест" over a work copy of the joint: designation, bolt diameter and count, the edge
// distance of the end members, the member to edit and the cut-out with its gap.
class CrosUnitDialog : public JointDialog {
 public:
  CrosUnitDialog(ui::owl::TWindow* parent, CrosUnit& unit);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  void DiameterChosen();
  void EdgeChanged();
  void GapChanged();
  void DesignationChanged();
  void CutChosen();
  void ProfileChosen();
  void EditProfile();
  void Apply();

 protected:
  void ConnectTable() override;

 private:
  bool EditsValid(bool report) const;
  void Changed() override;
  // The bolt count as the base's bolt handler reads and stores it.
  MemberHoles CurrentHoles() const override;
  void StoreHoles(const MemberHoles& m) override;
  void FillCutChoice();
  void ComputeCutRange();

  CrosUnit& unit_;
  bool leaderStale_ = false;
  bool lastValid_ = true;
  int cutFirst_ = -1, cutSecond_ = -1;  // the middle positions the cut-out choice offers
  ui::owl::TEdit *designation_, *edge_, *gap_;
  ui::TComboBox *diameter_, *bolts_, *profiles_, *cut_;
  ui::TButton* apply_;
  MemberPage boltsPage_;  // the bolt list only
};

}  // namespace girdex

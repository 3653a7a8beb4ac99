#pragma once

#include <array>
#include <vector>

#include "girdex/dialogs/joints/joint_dialog.h"
#include "girdex/dialogs/joints/member_page.h"
#include "ui/button.h"
#include "ui/combobox.h"

namespace girdex {

class ShoeUnit;

// Dialog 1014 "Башмак" over a work copy of the joint, in three pages: the joint (designation,
// marking, belt, contour, gusset and rib), the base plate, and the members' bolts.
class ShoeUnitDialog : public JointDialog {
 public:
  ShoeUnitDialog(ui::owl::TWindow* parent, ShoeUnit& unit);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  void TextsChanged();
  void NumberChanged();
  void SteelChosen();
  void BeltChosen();
  void LeftClicked();
  void MemberChosen();
  void DiameterChosen();
  void MemberNumberChanged();
  void EditProfile();
  void NewContour();
  void Apply();

 protected:
  void ConnectTable() override;

 private:
  void ShowPage(int page);
  bool PageValid(int page, bool report);
  void Changed() override;
  void FillMember();
  void ThicknessRanges();
  MemberHoles CurrentHoles() const override;
  void StoreHoles(const MemberHoles& m) override;

  ShoeUnit& unit_;
  bool leaderStale_ = false;
  bool lastValid_ = true;
  int page_ = 0;
  std::array<std::vector<ui::TControl*>, 3> pages_;
  ui::owl::TTabControl* tabs_;
  ui::owl::TEdit *designation_, *marking_, *gussetThickness_, *ribThickness_;
  ui::owl::TEdit *holeDiameter_, *holeDistance_, *offset_, *height_, *width_, *weld_, *endDistance_;
  ui::TComboBox *belt_, *gussetSteel_, *ribSteel_, *plateSteel_, *members_;
  ui::TCheckBox* left_;
  MemberPage member_;
  ui::TButton* apply_;
};

}  // namespace girdex

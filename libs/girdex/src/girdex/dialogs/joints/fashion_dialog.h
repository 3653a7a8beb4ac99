/*
 * Lets the user edit a FashionUnit through three tab pages. Set-up copies the unit into the
 * controls; from then on the change handlers write accepted input straight back into it, and Apply
 * builds the joint from it. The overridden CurrentHoles and StoreHoles give the base dialog access
 * to the chosen member's holes. Requests such as a new contour leave the dialog as flags.
 */
#pragma once

#include <array>
#include <vector>

#include "girdex/dialogs/joints/joint_dialog.h"
#include "girdex/dialogs/joints/member_page.h"
#include "ui/button.h"
#include "ui/combobox.h"

namespace girdex {

class FashionUnit;

// Dialog 1018 "Фасонное соединение" over a work copy of the joint: the joint and its plate, the
// members' bolts and, for the butt gusset joint, the connecting angle.
class FashionUnitDialog : public JointDialog {
 public:
  FashionUnitDialog(ui::owl::TWindow* parent, FashionUnit& unit);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  void TextsChanged();
  void ThicknessChanged();
  void SteelChosen();
  void MemberChosen();
  void DiameterChosen();
  void MemberNumberChanged();
  void JoinedChosen();
  void ChooseAngle();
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
  void FillJoined();
  void ShowAngleTexts();
  bool IsEndMember(int i) const;
  MemberHoles CurrentHoles() const override;
  void StoreHoles(const MemberHoles& m) override;

  FashionUnit& unit_;
  // Set when thickness, bend, diameter or angle changed and the leader text was not yet remade.
  bool leaderStale_ = false;
  bool lastValid_ = true;
  int page_ = 0;
  // The controls of each page, indexed by page number.
  std::array<std::vector<ui::TControl*>, 3> pages_;
  ui::owl::TTabControl* tabs_;
  ui::owl::TEdit *designation_, *thickness_, *plateMarking_, *plateDesignation_;
  ui::owl::TEdit *endDistance_, *offset_, *angleDesignation_, *angleMarking_, *angleGost_, *angleSize_, *bend_;
  ui::TComboBox *plateSteel_, *members_, *joinedFirst_, *joinedSecond_, *angleSteel_;
  ui::TCheckBox* reverse_;
  ui::TLabel *endLabel_, *offsetLabel_;
  MemberPage member_;
  ui::TButton* apply_;
};

}  // namespace girdex

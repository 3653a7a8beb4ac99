#pragma once

#include "girdex/forms/joints/member_unit_dialog.h"
#include "girdex/joints/shoe/shoe_unit.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"

namespace girdex {

// Dialog 1014 "Башмак" over a work copy of the joint, in three pages: the joint (designation,
// marking, belt, contour, gusset and rib), the base plate, and the members' bolts.
class ShoeUnitDialog : public MemberUnitDialog<ShoeUnit> {
 public:
  ShoeUnitDialog(ui::owl::TWindow* parent, ShoeUnit& unit);
  void SetupWindow() override;
  int GetIdTopicHelp() override;

  void TextsChanged();
  void NumberChanged();
  void SteelChosen();
  void BeltChosen();
  void LeftClicked();

 protected:
  void ConnectTable() override;

 private:
  bool PageValid(int page, bool report) override;
  void PageShown(int page) override;
  // An Apply with nothing pending does nothing at all.
  bool ApplyOnlyWhenPending() const override { return true; }
  // Cut sizes in whole millimetres; edits store what the user typed; the member page is checked
  // before another member is shown.
  double CutSize(double d, double factor) const override;
  bool TypedOnly() const override { return true; }
  bool MayLeaveMember() override { return PageValid(page_, true); }
  void DiameterTaken() override { ThicknessRanges(); }
  const char* FactorFormat() const override { return "%g"; }
  void ShowMemberEnd() override;
  void StoreMemberEnd() override;
  void ThicknessRanges();

  ui::owl::TEdit *designation_, *marking_, *gussetThickness_, *ribThickness_;
  ui::owl::TEdit *holeDiameter_, *holeDistance_, *offset_, *height_, *width_, *weld_, *endDistance_;
  ui::TComboBox *belt_, *gussetSteel_, *ribSteel_, *plateSteel_;
  ui::TCheckBox* left_;
};

}  // namespace girdex

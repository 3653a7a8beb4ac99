#pragma once

#include "girdex/forms/joints/member_unit_dialog.h"
#include "girdex/joints/gusset/fashion_unit.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"

namespace girdex {

// Dialog 1018 "Фасонное соединение" over a work copy of the joint: the joint and its plate, the
// members' bolts and, for the butt gusset joint, the connecting angle.
class FashionUnitDialog : public MemberUnitDialog<FashionUnit> {
 public:
  FashionUnitDialog(ui::owl::TWindow* parent, FashionUnit& unit);
  void SetupWindow() override;
  int GetIdTopicHelp() override;

  void TextsChanged();
  void ThicknessChanged();
  void SteelChosen();
  void JoinedChosen();
  void ChooseAngle();

 protected:
  void ConnectTable() override;

 private:
  bool PageValid(int page, bool report) override;
  void PageShown(int page) override;
  // The drawing is refreshed after each Apply.
  void AfterApply() override;
  const char* FactorFormat() const override { return "%.2f"; }
  // An end member shows its end distance and direction, the middle member the holes' offset.
  void ShowMemberEnd() override;
  void StoreMemberEnd() override;
  void FillJoined();
  void ShowAngleTexts();
  bool IsEndMember(int i) const;

  ui::owl::TEdit *designation_, *thickness_, *plateMarking_, *plateDesignation_;
  ui::owl::TEdit *endDistance_, *offset_, *angleDesignation_, *angleMarking_, *angleGost_, *angleSize_, *bend_;
  ui::TComboBox *plateSteel_, *joinedFirst_, *joinedSecond_, *angleSteel_;
  ui::TCheckBox* reverse_;
  ui::TLabel *endLabel_, *offsetLabel_;
};

}  // namespace girdex

#pragma once

#include "girdex/forms/joints/unit_dialog.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/radiobutton.h"

namespace girdex {

class JointUnit;

// Dialog 1005 "Стыковое соединение" over a work copy of the joint: the joint's holes and rows, the
// joint angle (angles only) and the splice plates, each on its own page.
class JointUnitDialog : public UnitDialog {
 public:
  JointUnitDialog(ui::owl::TWindow* parent, JointUnit& unit, bool angles);
  void SetupWindow() override;
  int GetIdTopicHelp() override;

  void DiameterChosen();
  void NumberChanged();
  void TextsChanged();
  void SteelChosen();
  void ChooseAngle();
  void ProfileChosen();
  void EditProfile();

 protected:
  void ConnectTable() override;

 private:
  bool PageValid(int page, bool report) override;
  bool ReadyToCreate() override;
  void ShowAngleTexts();
  // The joint's holes, bolts and arrangement as the base's hole handlers read and store them.
  MemberHoles CurrentHoles() const override;
  void StoreHoles(const MemberHoles& m) override;

  JointUnit& unit_;
  bool angles_;
  ui::owl::TEdit *designation_, *cut1_, *cut2_, *gap_, *a1_, *a2_, *pitch_;
  ui::owl::TEdit *angleDesignation_, *angleMarking_, *angleGost_, *angleSize_;
  ui::owl::TEdit *plateDesignation_, *plateMarking_, *plateThickness_;
  ui::TComboBox *diameter_, *holes_, *bolts_, *profiles_, *angleSteel_, *plateSteel_, *plateCount_;
  ui::TRadioButton *oneRow_, *twoRows_, *staggered_;
  ui::TCheckBox* swapRows_;
  MemberPage joint_;
};

}  // namespace girdex

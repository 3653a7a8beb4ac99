#pragma once

#include "forms/dlg.h"
#include "shells/obech.h"
#include "validedit/validedit.h"

namespace ziru {

// The cylindrical shell's dialog, on a working copy; "Развертка" (modal result 6) asks for the
// development instead of the placement.
class TObechDlg : public TBaseDlg {
 public:
  TObechDlg(ui::TComponent* owner, Obech& element);

  ui::TGroupBox* diamGroup;
  ui::TRadioButton* outerDiamRadio;
  ui::TRadioButton* internalDiamRadio;
  ui::TLabel* diamLabel;
  valvia::TValidEdit* diamValidEdit;
  ui::TLabel* heightLabel;
  valvia::TValidEdit* heightValidEdit;
  ui::TLabel* thicknLabel;
  valvia::TValidEdit* thicknValidEdit;
  ui::TCheckBox* secCheck;
  ui::TCheckBox* sizeCheck;
  ui::TCheckBox* axisCheck;
  ui::TCheckBox* spcCheck;
  ui::TGroupBox* bindingGroup;
  ui::TRadioButton* point1Radio;
  ui::TRadioButton* point2Radio;
  ui::TGroupBox* attrGroup;
  ui::TLabel* anglLabel;
  valvia::TValidEdit* anglEdit;
  ui::TLabel* stepLabel;
  valvia::TValidEdit* stepEdit;
  ui::TButton* Button1;

  void EnableHatch();

 private:
  bool CancelFocused() const { return ActiveControl() == pButtonCancel; }
  Obech& element_;
  bool guard_ = false;
};

}  // namespace ziru

#pragma once

#include <string>
#include <vector>

#include "ziru/forms/supports/support_dlg.h"
#include "ziru/supports/opr26_2091.h"

namespace ziru {

// The OST 26-2091-93 support's parameters dialog, on a working copy of the element.
class TOpr26_2091Dlg : public TSupportDlg {
 public:
  TOpr26_2091Dlg(ui::TComponent* owner, Opr26_2091& element);

  ui::TGroupBox* paramGroup;
  ui::TComboBox* TypeCombo;
  ui::TComboBox* IspCombo;
  ui::TRadioButton* DinRadio;
  ui::TComboBox* DinCombo;
  ui::TRadioButton* DoutButton;
  ui::TComboBox* DoutCombo;
  ui::TComboBox* RCombo;
  ui::TCheckBox* ScopeCheck;
  ui::TCheckBox* MoveCheck;
  ui::TCheckBox* PutCheck;
  ui::TComboBox* sCombo;
  ui::TGroupBox* viewGroup;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* leftRadio;
  ui::TRadioButton* axisRadio;
  ui::TCheckBox* secCheck;

 private:
  void Fill(ui::TComboBox* combo, const std::vector<std::string>& items, const std::string& selected);
  void FillDiameters();
  void FillRadii();
  void FillThicknesses();
  void FillExecutions(bool fromRows);
  void SelectKind(bool inner);
  void FillGrid();
  void EnableHatch();
  void SetView(int view);
  void Redraw(int ispBefore);
  void TypeComboChange(ui::TObject*);
  void IspComboChange(ui::TObject*);
  void DiameterChange(ui::TComboBox* combo);
  void RComboChange(ui::TObject*);
  void sComboChange(ui::TObject*);

  Opr26_2091& element_;
};

}  // namespace ziru

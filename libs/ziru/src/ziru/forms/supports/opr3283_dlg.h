#pragma once

#include "ziru/forms/supports/support_dlg.h"
#include "ziru/supports/opr3283.h"

namespace ziru {

// The saddle support's parameters dialog (variant 427), on a working copy of the element.
class TOpr3283Dlg : public TSupportDlg {
 public:
  TOpr3283Dlg(ui::TComponent* owner, Opr3283& element);

  ui::TGroupBox* paramGroup;
  ui::TLabel* radLabel;
  ui::TComboBox* radCombo;
  ui::TLabel* tipLabel;
  ui::TComboBox* sCombo;
  ui::TLabel* LabelIsp;
  ui::TComboBox* ispCombo;
  ui::TGroupBox* viewGroup;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* leftRadio;
  ui::TRadioButton* axisRadio;
  ui::TCheckBox* secCheck;

  void FillGrid();
  void ApplyRules();

 protected:
  // The pad-plate form: the hole version out of sight, its own caption and help.
  TOpr3283Dlg(ui::TComponent* owner, Opr3283& element, bool pad);

 private:
  void Build(bool pad);
  void FillThicknesses();
  void SelectKeys();
  void SetView(int view);
  void radComboChange(ui::TObject*);
  void sComboChange(ui::TObject*);
  void ispComboChange(ui::TObject*);

  Opr3283& element_;
  int helpTopic_ = 60;
};

class TOpr3283_428Dlg : public TOpr3283Dlg {
 public:
  TOpr3283_428Dlg(ui::TComponent* owner, Opr3283& element) : TOpr3283Dlg(owner, element, true) {}
};

}  // namespace ziru

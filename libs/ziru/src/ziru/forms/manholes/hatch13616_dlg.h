#pragma once

#include <string>
#include <vector>

#include "ziru/forms/dlg.h"
#include "ziru/manholes/hatch13616.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/radiobutton.h"

namespace ziru {

// The manhole's parameters dialog on a working copy. This class serves the 13533 manholes; the
// derived THatch13533Dlg the 13616-13618 ones (the names are the forms' own, scripts address them).
class THatch13616Dlg : public TBaseDlg {
 public:
  THatch13616Dlg(ui::TComponent* owner, Hatch13616& manhole);
  ~THatch13616Dlg() override;

  ui::TGroupBox* paramGroup;
  ui::TLabel* tipLabel;
  ui::TLabel* execLabel;
  ui::TCheckBox* gummingCheck;
  ui::TComboBox* tipCombo;
  ui::TComboBox* diamCombo;
  ui::TComboBox* pyCombo;
  ui::TGroupBox* viewGroup;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* topRadio;
  ui::TCheckBox* spcCheck;
  ui::TCheckBox* axisCheck;
  ui::TGroupBox* pointGroup;
  ui::TRadioButton* point1Radio;
  ui::TRadioButton* point2Radio;

  void FillHatchGrid();
  void pyComboChange(ui::TObject*);

 protected:
  // Builds the controls; the derived form rearranges them before Init.
  THatch13616Dlg(ui::TComponent* owner, Hatch13616& manhole, bool withPressure);
  void Init();
  void FillPyCombo();

  Hatch13616& hatch_;
  bool withPressure_ = false;

 private:
  void tipComboChange(ui::TObject*);
  void diamComboChange(ui::TObject*);
  void gummingCheckClick(ui::TObject*);
  void viewRadioClick(ui::TObject*);
  void topRadioClick(ui::TObject*);
  void pButtonHelpClick(ui::TObject*);

  void FillStandardCombo();
  void FillDyCombo();
  void UpdateGummingCheck();
  void Build();
};

// The 13616-13618 manholes' dialog: the pressure list shown.
class THatch13533Dlg : public THatch13616Dlg {
 public:
  THatch13533Dlg(ui::TComponent* owner, Hatch13616& manhole);
  ui::TLabel* pyLabel;
};

}  // namespace ziru

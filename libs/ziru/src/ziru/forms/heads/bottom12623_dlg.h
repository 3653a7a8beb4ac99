#pragma once

#include "ziru/forms/heads/head_dlg.h"
#include "ziru/heads/bottom12623.h"
#include "validedit/validedit.h"

namespace ziru {

// The flat unflanged head's parameters dialog, on a working copy of the element.
class Tbottom12623Dlg : public THeadDlg {
 public:
  Tbottom12623Dlg(ui::TComponent* owner, Bottom12623& element);

  ui::TGroupBox* diamGroup;
  ui::TRadioButton* Ispol1Radio;
  ui::TRadioButton* Ispol2Radio;
  ui::TLabel* DiamLabel;
  ui::TComboBox* diamCombo;
  ui::TLabel* thicknLabel;
  ui::TComboBox* thicknCombo;

  void FillGrid();

 private:
  void IspolClick(int isp);
  void diamComboChange(ui::TObject*);
  void thicknComboChange(ui::TObject*);
  void FillLists();

  Bottom12623& element_;
};

}  // namespace ziru

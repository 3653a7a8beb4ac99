#pragma once

#include <string>
#include <vector>

#include "ziru/forms/heads/head_dlg.h"
#include "ziru/heads/bottom6533.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/radiobutton.h"
#include "ui/updating.h"
#include "validedit/validedit.h"

namespace ziru {

// The elliptic head's parameters dialog, on a working copy of the element.
class Tbottom6533Dlg : public TDiameterHeadDlg {
 public:
  Tbottom6533Dlg(ui::TComponent* owner, Bottom6533& element);
  ~Tbottom6533Dlg() override;

  ui::TComboBox* heightCombo;
  ui::TComboBox* thicknCombo;

  void FillDiameterControls();
  void FillGrid();

 private:
  void outerDiamRadioClick(ui::TObject*);
  void internalDiamRadioClick(ui::TObject*);
  void SwitchKind(bool inner);
  void outerDiamComboChange(ui::TObject*);
  void internalDiamComboChange(ui::TObject*);
  void DiameterChange(bool inner);
  void heightComboChange(ui::TObject*);
  void thicknComboChange(ui::TObject*);
  void pButtonHelpClick(ui::TObject*);

  bool Inner() const { return !outerDiamCombo->Enabled(); }

  Bottom6533& element_;
  bool init_ = false;  // set while the form is made: the kind's radio click then does no table work
};

}  // namespace ziru

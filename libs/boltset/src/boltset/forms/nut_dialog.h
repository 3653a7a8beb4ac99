#pragma once

#include "boltset/core/nut.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/listview.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiogroup.h"
#include "ui/updating.h"

namespace boltset {

// The nut's parameters, edited on a working copy.
class TfrmGaykaDlg : public ui::TForm {
 public:
  TfrmGaykaDlg(ui::TComponent* owner, TGayka& copy);

  void FillListView();
  void SetHathEdit();
  void CheckControl();

  ui::TComboBox* cmbDm = nullptr;
  ui::TRadioGroup* rdgDrawType = nullptr;
  ui::TEdit* edtAngHatch = nullptr;
  ui::TEdit* edtStepHatch = nullptr;
  ui::TCheckBox* chbStepType = nullptr;
  ui::TCheckBox* chbSpcObj = nullptr;
  ui::TLabel* Label4 = nullptr;
  ui::TCheckBox* chbDrawAxis = nullptr;
  ui::TListView* lsvObjPar = nullptr;
  ui::TPanel* Panel1 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;

 private:
  void FillDiameters();
  void cmbDmChange(ui::TObject*);
  void rdgDrawTypeClick(ui::TObject*);
  void chbStepTypeClick(ui::TObject*);
  void edtAngHatchChange(ui::TObject*);
  void Repaint();

  TGayka& copy_;
  ui::TUpdating updating;
};

// The thing's parameter dialog over a copy, applied to the thing on OK (the hook of TGayka::Edit).
bool RunNutDialog(TGayka& thing);

}  // namespace boltset

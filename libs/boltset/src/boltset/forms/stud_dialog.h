#pragma once

#include "boltset/core/stud.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/listview.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiogroup.h"
#include "ui/updating.h"

namespace boltset {

// The stud's parameters, edited on a working copy.
class TfrmShplkDlg : public ui::TForm {
 public:
  TfrmShplkDlg(ui::TComponent* owner, Shpilka& copy);

  void FillListView();
  void CheckControl();

  ui::TComboBox* cmbSType = nullptr;
  ui::TRadioGroup* rdgIsp = nullptr;
  ui::TComboBox* cmbDm = nullptr;
  ui::TComboBox* cmbLen = nullptr;
  ui::TRadioGroup* rdgDrawType = nullptr;
  ui::TComboBox* cmbBuildType = nullptr;
  ui::TCheckBox* chbDrawAxis = nullptr;
  ui::TCheckBox* chbSpcObj = nullptr;
  ui::TCheckBox* chbStepType = nullptr;
  ui::TListView* lsvObjPar = nullptr;
  ui::TPanel* Panel2 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;

 private:
  void DiameterChange();
  void FillDiameters();
  void Changed();
  void Repaint() { PaintBox1->Invalidate(); }

  Shpilka& copy_;
  ui::TUpdating updating;
};

// The thing's parameter dialog over a copy, applied to the thing on OK (the hook of Shpilka::Edit).
bool RunStudDialog(Shpilka& thing);

}  // namespace boltset

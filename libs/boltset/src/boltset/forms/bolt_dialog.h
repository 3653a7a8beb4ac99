#pragma once

#include "boltset/core/bolt.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/form.h"
#include "ui/listview.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiogroup.h"
#include "ui/spinedit.h"
#include "ui/updating.h"

namespace boltset {

// The bolt's parameters, edited on a working copy.
class TfrmBoltDlg : public ui::TForm {
 public:
  TfrmBoltDlg(ui::TComponent* owner, TBolt& copy);

  ui::TComboBox* cmbDm = nullptr;
  ui::TComboBox* cmbLen = nullptr;
  ui::TComboBox* cmbIsp = nullptr;
  ui::TRadioGroup* rgDrawType = nullptr;
  ui::TCheckBox* chbDrawSter = nullptr;
  ui::TCheckBox* chbAxis = nullptr;
  ui::TSpinEdit* spnRMinMax = nullptr;
  ui::TComboBox* cmbChoiceBuild = nullptr;
  ui::TCheckBox* chbSpcObj = nullptr;
  ui::TListView* lsvObjPar = nullptr;
  ui::TPanel* Panel1 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;

 private:
  void FillLengths();
  void FillSizes();
  void Refresh();
  static void Fill(ui::TComboBox& box, const std::vector<std::string>& items, const std::string& selected);

  TBolt& copy_;
  ui::TUpdating updating;
};

// The thing's parameter dialog over a copy, applied to the thing on OK (the hook of TBolt::Edit).
bool RunBoltDialog(TBolt& thing);

}  // namespace boltset

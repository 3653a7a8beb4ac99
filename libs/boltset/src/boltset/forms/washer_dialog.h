#pragma once

#include "boltset/core/washer.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/listview.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiogroup.h"
#include "ui/updating.h"

namespace boltset {

// The washer's parameters, edited on a working copy. "Вид справа" is view 12 (three circles) and
// "Вид слева" view 14 (two circles), the same way when the dialog opens and when an item is chosen.
class TfrmShbDlg : public ui::TForm {
 public:
  TfrmShbDlg(ui::TComponent* owner, TShayba& copy);

  void FillListView();
  static int ItemOfView(std::int16_t view);
  static std::int16_t ViewOfItem(int item);

  ui::TComboBox* ComboBox1 = nullptr;
  ui::TRadioGroup* rdgDrawType = nullptr;
  ui::TEdit* Edit1 = nullptr;  // hatch step
  ui::TEdit* Edit2 = nullptr;  // hatch angle
  ui::TCheckBox* chbDrawAxis = nullptr;
  ui::TCheckBox* chbSpcObj = nullptr;
  ui::TListView* ListView1 = nullptr;
  ui::TPanel* Panel1 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;

 private:
  void HatchChange(ui::TEdit& edit, double& field);
  void Repaint() { PaintBox1->Invalidate(); }

  TShayba& copy_;
  ui::TUpdating updating;
};

// The thing's parameter dialog over a copy, applied to the thing on OK (the hook of TShayba::Edit).
bool RunWasherDialog(TShayba& thing);

}  // namespace boltset

#pragma once

#include "manway/cover/lid.h"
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

namespace manway {

// The cover's parameter dialog: execution, nominal pressure and diameter from the lists the cover's
// table gives, the view, the section hatch, the axis lines and the specification object, with a
// slide of the execution and a one-line table of the sizes. It edits the working copy directly.
class TfrmLid : public ui::TForm {
 public:
  TfrmLid(ui::TComponent* owner, TLid& copy);

  void FillCol();
  void FillLV();
  void FillCombo();
  void CheckControl();

  // The size columns a kind and execution shows (bit i: column i), and the slide of its picture.
  static std::uint16_t ColumnsOf(std::int16_t kind, std::int32_t execution);
  static int SlideOf(std::int16_t kind, std::int32_t execution);

  ui::TPanel* Panel1 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;
  ui::TCheckBox* chbDrawAxis = nullptr;
  ui::TCheckBox* chbSpcObj = nullptr;
  ui::TComboBox* cmbDu = nullptr;
  ui::TComboBox* cmbIsp = nullptr;
  ui::TComboBox* cmbDm = nullptr;
  ui::TListView* lsvObjPar = nullptr;
  ui::TRadioGroup* rdgDrawType = nullptr;
  ui::TLabel* Label3 = nullptr;
  ui::TLabel* Label4 = nullptr;
  ui::TEdit* edtAngl = nullptr;
  ui::TEdit* edtStep = nullptr;
  int PaintedSlide = 0;  // the slide last painted into the preview

 private:
  void HatchChange();
  void Repaint();

  TLid& copy_;
  ui::TUpdating updating;
};

// Runs the dialog on a cover's working copy; the modal result (ui::mrOk on OK).
int RunLidDialog(TLid& copy);

}  // namespace manway

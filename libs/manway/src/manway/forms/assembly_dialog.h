#pragma once

#include <string>
#include <vector>

#include "boltset/core/abstract_thing.h"
#include "hostapi/types.h"
#include "ui/button.h"
#include "ui/column_grid.h"
#include "ui/form.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/splitter.h"

namespace manway {

// The parameter dialog of parts and assemblies: a grid whose rows the dialog object gives (its own
// rows, then one for each child that offers one) beside a preview the host draws. It edits the
// working copy directly; the caller takes the copy over on OK.
class TfrmAssmLid : public ui::TForm {
 public:
  TfrmAssmLid(ui::TComponent* owner, boltset::TabstractThing& object);
  ~TfrmAssmLid() override;

  // Fills the grid from the object's rows.
  void FillAdvGrid();

  // The grid's columns.
  static constexpr int kText = 0;
  static constexpr int kData = 1;
  static constexpr int kNumberPart = 2;
  static constexpr int kNumber = 3;

  ui::TPanel* Panel3 = nullptr;
  ui::TColumnGrid* paramGrid = nullptr;
  ui::TSplitter* dfsSplitter1 = nullptr;
  ui::TPanel* Panel1 = nullptr;
  ui::TPanel* Panel2 = nullptr;
  ui::TPaintBox* pnbDrawAssm = nullptr;
  ui::TPanel* Panel4 = nullptr;
  ui::TButton* btnOk = nullptr;
  ui::TButton* btnCancel = nullptr;
  ui::TButton* btnHelp = nullptr;

 private:
  void GetEditorType(int row, ui::TColumnEditor& editor);
  void EditingDone();
  void PaintPreview();
  void Recaption();
  void PlaceButtons();

  boltset::TabstractThing& object_;
  dt::reference preview_ = 0;
  int editedRow_ = -1;
  bool editByList_ = false;
};

// Runs the dialog on a working copy; the modal result (ui::mrOk on OK).
int RunPartDialog(boltset::TabstractThing& copy);

}  // namespace manway

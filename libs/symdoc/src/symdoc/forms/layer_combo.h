#pragma once

#include "ui/canvas.h"
#include "ui/combobox.h"

namespace symdoc {

// The layer box of the symbol dialogs: the document's current layer alone, two state pictures before
// its name, disabled.
class CLayerComboBox : public ui::TComboBox {
 public:
  static constexpr int kItemHeight = 16;
  // An entry's data: bit 0 picture 305 (else 306) in the first cell, bit 1 picture 307 (else 308).
  static constexpr int kFirstCellOn = 1, kSecondCellOn = 2;

  explicit CLayerComboBox(ui::TComponent* owner);

  void LoadStateBitmaps();
  // Always false: the box only shows the layer.
  bool FillCurrentLayer();
  void DrawItem(ui::TCanvas& canvas, int index, ui::TRect rect, unsigned state);

 private:
  ui::TBitmap pictures_[4];
};

}  // namespace symdoc

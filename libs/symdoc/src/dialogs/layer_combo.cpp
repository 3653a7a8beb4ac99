/*
 * Shows the name of the current layer as the one entry of a disabled, owner-drawn combo box, with
 * two small state pictures left of the text. FillCurrentLayer stores the state bits as the entry's
 * object value, and DrawItem reads them back to choose the pictures.
 */
#include "dialogs/layer_combo.h"

#include "base/ids.h"
#include "app/layer_views.h"

namespace symdoc {
namespace {

constexpr int kPictureSize = 16;
constexpr int kTextIndent = 32, kTextGap = 7;

}  // namespace

CLayerComboBox::CLayerComboBox(ui::TComponent* owner) : ui::TComboBox(owner) {
  SetStyle(ui::csOwnerDrawFixed);
  SetItemHeight(kItemHeight);
  LoadStateBitmaps();
  // The closed part of the box is painted on the control's own canvas, the dropped rows on the
  // canvas of the list.
  OnDrawItem = [this](ui::TWinControl*, int index, ui::TRect rect, unsigned state) {
    DrawItem((state & ui::odComboBoxEdit) ? Canvas() : ListCanvas(), index, rect, state);
  };
}

void CLayerComboBox::LoadStateBitmaps() {
  const int ids[] = {kBmpLayerFirstOn, kBmpLayerFirstOff, kBmpLayerSecondOn, kBmpLayerSecondOff};
  // The order of the ids matters: DrawItem takes pictures 0 and 1 for the first cell on and off, 2
  // and 3 for the second.
  for (int k = 0; k < 4; ++k) {
    pictures_[k].LoadFromResourceID(0, ids[k]);
    pictures_[k].SetSize(kPictureSize, kPictureSize);
  }
}

bool CLayerComboBox::FillCurrentLayer() {
  LoadStateBitmaps();
  Items().Clear();
  std::string name;
  std::int16_t state = 0;
  Items().AddObject(CurrentLayerName(name, state), kFirstCellOn | kSecondCellOn);
  SetItemIndex(0);
  SetEnabled(false);
  return false;
}

void CLayerComboBox::DrawItem(ui::TCanvas& canvas, int index, ui::TRect rect, unsigned state) {
  if (index < 0 || index >= Items().Count()) return;
  const std::string text = Items()[index];
  ui::TRect textRect = rect;
  textRect.Left += kTextIndent;
  if (state & ui::odSelected) {
    canvas.Font().SetColor(ui::clHighlightText);
    canvas.Brush().Color = ui::clHighlight;
    canvas.FillRect(textRect);
  } else {
    canvas.Font().SetColor(Enabled() ? ui::clWindowText : ui::clGrayText);
    canvas.Brush().Color = Enabled() ? ui::clWindow : ui::clScrollBar;
    canvas.FillRect(rect);
  }
  const int data = static_cast<int>(Items().Objects(index));
  canvas.Draw(0, rect.Top, pictures_[(data & kFirstCellOn) ? 0 : 1]);
  canvas.Draw(kPictureSize, rect.Top, pictures_[(data & kSecondCellOn) ? 2 : 3]);
  // The text starts 32 + 7 = 39 pixels from the row's left edge.
  textRect.Left += kTextGap;
  canvas.TextOut(textRect.Left, rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2, text);
}

}  // namespace symdoc

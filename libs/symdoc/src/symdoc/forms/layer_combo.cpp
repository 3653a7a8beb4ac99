#include "symdoc/forms/layer_combo.h"

#include "symdoc/app/layer_views.h"
#include "symdoc/base/ids.h"
#include "appbase/forms/layer_combo.h"

namespace symdoc {
namespace {

constexpr int kPictureSize = 16;

}  // namespace

CLayerComboBox::CLayerComboBox(ui::TComponent* owner) : ui::TComboBox(owner) {
  SetStyle(ui::csOwnerDrawFixed);
  SetItemHeight(kItemHeight);
  LoadStateBitmaps();
  OnDrawItem = [this](ui::TWinControl*, int index, ui::TRect rect, unsigned state) {
    DrawItem((state & ui::odComboBoxEdit) ? Canvas() : ListCanvas(), index, rect, state);
  };
}

void CLayerComboBox::LoadStateBitmaps() {
  const int ids[] = {kBmpLayerFirstOn, kBmpLayerFirstOff, kBmpLayerSecondOn, kBmpLayerSecondOff};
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
  const int data = static_cast<int>(Items().Objects(index));
  appbase::DrawLayerLine(*this, canvas, index, rect, state, pictures_[(data & kFirstCellOn) ? 0 : 1],
                         pictures_[(data & kSecondCellOn) ? 2 : 3]);
}

}  // namespace symdoc

/*
 * A combo box that draws its own items with a picture before the text. The picture numbers, one
 * normal and one selected, lie in pictures_ parallel to Items(), so items must be added and
 * removed through InsertItem and DeleteItem to stay in step.
 */
#include "ui/mfc/combo_box_ex.h"

#include "ui/toolbar.h"

namespace ui::mfc {

CComboBoxEx::CComboBoxEx(TComponent* owner) : TComboBox(owner) {
  SetStyle(csOwnerDrawFixed);
  OnDrawItem = [this](TWinControl*, int index, TRect rect, unsigned state) {
    // The closed box is painted on the control's canvas, the rows of the open list on the list's.
    DrawExItem((state & odComboBoxEdit) ? Canvas() : ListCanvas(), index, rect, state);
  };
}

int CComboBoxEx::InsertItem(int index, const std::string& text, int image, int selectedImage) {
  // An index out of range appends: -1 with three items inserts at 3, and 3 is returned.
  if (index < 0 || index > Items().Count()) index = Items().Count();
  Items().Insert(index, text);
  pictures_.insert(pictures_.begin() + index, {image, selectedImage});
  return index;
}

bool CComboBoxEx::DeleteItem(int index) {
  if (index < 0 || index >= Items().Count()) return false;
  Items().Delete(index);
  pictures_.erase(pictures_.begin() + index);
  return true;
}

int CComboBoxEx::ItemImage(int index, bool selected) const {
  if (index < 0 || index >= static_cast<int>(pictures_.size())) return -1;
  return selected ? pictures_[static_cast<std::size_t>(index)].selected : pictures_[static_cast<std::size_t>(index)].image;
}

void CComboBoxEx::DrawExItem(TCanvas& canvas, int index, TRect rect, unsigned state) {
  if (index < 0 || index >= Items().Count()) return;
  int x = rect.Left;
  // The text moves right only when a picture was really drawn.
  if (images_ != nullptr && images_->Draw(canvas, x, rect.Top, ItemImage(index, (state & odSelected) != 0)))
    x += images_->Width() + kImageGap;
  canvas.TextOut(x, rect.Top + (rect.Height() - canvas.TextHeight(Items()[index])) / 2, Items()[index]);
}

}  // namespace ui::mfc

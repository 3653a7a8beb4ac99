#pragma once

#include <vector>

#include "ui/control.h"
#include "ui/export.h"
#include "ui/strings.h"

namespace ui {

// List box.
//   SetItemIndex from code fires nothing. A person's click on an item selects it and fires OnClick.
//   Clearing the items sets ItemIndex to -1.
//   A horizontal extent wider than the client area shows a horizontal scroll bar along the foot, and
//   the items scroll sideways across that width (ScrollLeft), as a list box with a horizontal extent
//   does; an extent that fits shows no bar and the items stand at 0.
class UI_API TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool sorted) { items_.SetSorted(sorted); }
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value) { multiSelect_ = value; }
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  void Clear() { items_.Clear(); }
  // A person's click on an item.
  void SelectByUser(int index);
  // A click with Ctrl held: in a multi-select list the item joins the selection (the others stay).
  void AddSelectionByUser(int index);
  // The width in pixels the items can be scrolled across; 0 (none) at first.
  int HorizontalExtent() const { return horizontalExtent_; }
  void SetHorizontalExtent(int pixels);
  bool HorizontalScrollBarShown() const { return horizontalExtent_ > ClientWidth(); }
  // How far the items are scrolled to the left, 0 up to MaxScrollLeft.
  int ScrollLeft() const { return scrollLeft_; }
  int MaxScrollLeft() const;
  void SetScrollLeft(int pixels);
  // The room between the frame and an item's text on either side.
  static constexpr int kTextMargin = 3;
  unsigned WantKeys() const override { return wkArrows; }
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  std::string DisplayValue() const override;

 private:
  void ItemsChanged(int index);
  TStrings items_;
  int itemIndex_ = -1;
  bool multiSelect_ = false;
  int horizontalExtent_ = 0;
  int scrollLeft_ = 0;
  std::vector<bool> selected_;
};

}  // namespace ui

#pragma once

#include <vector>

#include "ui/control.h"
#include "ui/export.h"
#include "ui/strings.h"

namespace ui {

// List box.
//   SetItemIndex from code fires nothing. A person's click on an item selects it and fires OnClick.
//   Clearing the items sets ItemIndex to -1.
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
  unsigned WantKeys() const override { return wkArrows; }
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  std::string DisplayValue() const override;

 private:
  void ItemsChanged(int index);
  TStrings items_;
  int itemIndex_ = -1;
  bool multiSelect_ = false;
  std::vector<bool> selected_;
};

}  // namespace ui

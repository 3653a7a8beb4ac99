#pragma once

#include <string>

#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/export.h"
#include "ui/owner_draw.h"
#include "ui/strings.h"

namespace ui {

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed };

// Combo box: an editable drop-down (csDropDown), a drop-down list (csDropDownList), sorted or not.
//   SetItemIndex and SetText from code fire nothing (no OnChange).
//   A person's choice of an item: OnDropDown, the item is selected, OnClick, then OnSelect when set,
//   else OnChange, then OnCloseUp. Typing into an editable combo fires OnChange per change.
//   Clearing the items sets ItemIndex to -1 (and the text of a drop-down list to "").
//   Owner drawing (csOwnerDrawFixed, a drop-down list): a paint hands the selected item to OnDrawItem
//   in the edit part (odComboBoxEdit); opening the list (a person's choice) hands the first
//   DropDownCount items to OnDrawItem on the list's canvas, ItemHeight each, the selected one odSelected.
//   A drop-down box shows only its edit part until a person opens it: a height set beyond its edit's
//   (a dialog template's rectangle reaches down to the bottom of the opened list) is the list's, and
//   the box keeps its edit's height, as the window does.
class UI_API TComboBox : public TWinControl {
 public:
  // The tallest a closed box stands: the edit part of the largest font the dialogs use.
  static constexpr int kMaxClosedHeight = 24;

  explicit TComboBox(TComponent* AOwner);
  void SetBounds(int left, int top, int width, int height) override;
  void DrawWireframe(const WirePaint& paint) override;
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool sorted) { items_.SetSorted(sorted); }
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count; }
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height) { itemHeight_ = height > 0 ? height : itemHeight_; Invalidate(); }
  // The edit part and the dropped-down list of an owner-drawn combo.
  TCanvas& Canvas() { return canvas_; }
  TCanvas& ListCanvas() { return listCanvas_; }
  TCanvas* GetCanvas() override { return &canvas_; }
  // Item i's rectangle in the dropped-down list.
  TRect ListItemRect(int index) const { return {0, index * itemHeight_, Width(), (index + 1) * itemHeight_}; }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = length; }
  void Clear();

  // A person's choice of an item (see above).
  void SelectByUser(int index);

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;
  TDrawItemEvent OnDrawItem;

  void SetText(const std::string& text) override;
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  void DefaultChar(TChar key) override;
  unsigned WantKeys() const override { return wkArrows; }
  void CMEnter() override;
  // Selects the whole text of the edit part (typing then replaces it).
  void SelectAll() { selectAll_ = true; }

 protected:
  virtual void Change();
  void Paint() override;

 private:
  void ItemsChanged(int index);
  bool IsList() const { return style_ == csDropDownList || style_ == csOwnerDrawFixed; }
  void PaintList();
  TStrings items_;
  int itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
  bool selectAll_ = false;
  int itemHeight_ = 16;
  TCanvas canvas_;
  TCanvas listCanvas_;
};

}  // namespace ui

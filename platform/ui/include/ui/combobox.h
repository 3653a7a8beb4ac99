#pragma once

#include <string>

#include "ui/control.h"
#include "ui/export.h"
#include "ui/strings.h"

namespace ui {

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

// Combo box: an editable drop-down (csDropDown), a drop-down list (csDropDownList), sorted or not.
//   SetItemIndex and SetText from code fire nothing (no OnChange).
//   A person's choice of an item: OnDropDown, the item is selected, OnClick, then OnSelect when set,
//   else OnChange, then OnCloseUp. Typing into an editable combo fires OnChange per change.
//   Clearing the items sets ItemIndex to -1 (and the text of a drop-down list to "").
class UI_API TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* AOwner);
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style) { style_ = style; }
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool sorted) { items_.SetSorted(sorted); }
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count; }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = length; }
  void Clear();

  // A person's choice of an item (see above).
  void SelectByUser(int index);

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

  void SetText(const std::string& text) override;
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  void DefaultChar(TChar key) override;
  unsigned WantKeys() const override { return wkArrows; }
  void CMEnter() override;
  // Selects the whole text of the edit part (typing then replaces it).
  void SelectAll() { selectAll_ = true; }

 protected:
  virtual void Change();

 private:
  void ItemsChanged(int index);
  TStrings items_;
  int itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
  bool selectAll_ = false;
};

}  // namespace ui

#pragma once

#include <functional>
#include <vector>

#include "ui/canvas.h"
#include "ui/listbox.h"
#include "ui/owner_draw.h"

namespace ui {

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };

// A list box with a check box before each item.
//   SetChecked from code fires nothing. A person's click on an item's check box (ClickCheck) selects
//   the item, flips its mark and fires OnClickCheck. Items keep their check marks when others are added or removed; sorted
//   lists keep each mark with its item.
//   Owner drawing (lbOwnerDrawFixed): each paint clears the canvas and hands every item to OnDrawItem
//   with its rectangle right of the check box (ItemHeight high).
class UI_API TCheckListBox : public TListBox {
 public:
  explicit TCheckListBox(TComponent* AOwner);
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  void ClickCheck(int index);
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle style) { style_ = style; Invalidate(); }
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height) { itemHeight_ = height > 0 ? height : itemHeight_; Invalidate(); }
  // The item's rectangle in the client area, right of its check box.
  TRect ItemRect(int index) const;
  TCanvas& Canvas() { return canvas_; }
  TCanvas* GetCanvas() override { return &canvas_; }
  std::string DisplayValue() const override;

  TNotifyEvent OnClickCheck;
  TDrawItemEvent OnDrawItem;

 protected:
  void Paint() override;

 private:
  void Rebind(int index);
  std::vector<std::pair<std::string, bool>> marks_;  // item text and its mark, in item order
  TListBoxStyle style_ = lbStandard;
  int itemHeight_ = 16;
  TCanvas canvas_;
};

}  // namespace ui

#pragma once

#include "ui/control.h"
#include "ui/export.h"
#include "ui/strings.h"

namespace ui {

// Group of radio items kept as a list.
//   SetItemIndex to another item fires OnClick (the VCL's group button clicks); to -1 or to the same
//   item fires nothing. Clearing the items sets ItemIndex to -1.
class UI_API TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns) { columns_ = columns < 1 ? 1 : columns; }
  TRect ClientRect() const override;
  std::string DisplayValue() const override;

 private:
  TStrings items_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

}  // namespace ui

#pragma once

#include "appbase/forms/number_combo.h"

namespace zavizadu {

// A numeric combo box without a range check, for lists whose items are names (the formwork
// designations, the lintel marks): typing is not filtered, leaving never warns, keys and clicks go
// to the box as to a plain one. A chosen item is told as the value, as in the base.
class CPlainNumberComboBox : public appbase::CNumberComboBox {
 public:
  using appbase::CNumberComboBox::CNumberComboBox;
  bool CheckValue(ui::TWinControl* /*target*/) override { return true; }
  bool ValidateOnClose(bool /*ok*/) override { return true; }
  void OnEditChange() override {}
  void KeyDown(ui::WORD& key, ui::TShiftState shift) override { ui::TComboBox::KeyDown(key, shift); }
  void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override {
    ui::TComboBox::MouseUp(button, shift, x, y);
  }
  void CMExit(ui::TWinControl* next) override { ui::TComboBox::CMExit(next); }
};

}  // namespace zavizadu

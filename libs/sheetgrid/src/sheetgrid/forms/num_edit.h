#pragma once

#include "ui/edit.h"

namespace sheetgrid {

enum TNumEditValueType { vtNmFloat = 0, vtNmInteger = 1 };

// A one-line edit for numbers: lets through only the keys a number needs, shows input outside its
// range in red, and shows its value with at most `Decimals` decimals and no trailing zeros. Limits
// that are equal (both 0 at first) mean no limits.
class TNumEdit : public ui::TEdit {
 public:
  explicit TNumEdit(ui::TComponent* AOwner);

  double MaxValue() const { return HighLimit; }
  void SetMaxValue(double value);
  double MinValue() const { return LowLimit; }
  void SetMinValue(double value);
  int Decimals() const { return DecimalCount; }
  void SetDecimals(int decimals);
  // The number in the text, not clamped.
  double Value();
  void SetValue(double value);
  TNumEditValueType ValueType() const { return KindOfValue; }
  void SetValueType(TNumEditValueType type);
  bool InputValid() const { return Valid; }

  double Clamp(double value) const;

  void KeyPress(ui::TChar& key) override;
  void CMEnter() override;

 protected:
  void Change() override;

 private:
  // The text for the value as the kind of value shows it.
  std::string ShownText(double value) const;

  TNumEditValueType KindOfValue = vtNmFloat;
  double StoredValue = 0;
  double LowLimit = 0;
  double HighLimit = 0;
  int DecimalCount = 3;
  ui::TColor NormalColor;
  bool Valid = true;
};

}  // namespace sheetgrid

/*
 * Keeps a number and its text in step, with the text as the source: Value() parses it into
 * StoredValue, and SetValue writes a clamped number back. Typing passes through KeyPress, which
 * filters single keys, and then Change, which marks a number outside the limits but leaves it in
 * the text. Such a number is therefore pulled into range by SetValue or a change of limits, not
 * while the user types.
 */
#include "sheetgrid/forms/num_edit.h"

#include <cmath>

#include "sheetgrid/plate/number_text.h"
#include "platform/numtext.h"

namespace sheetgrid {

TNumEdit::TNumEdit(ui::TComponent* AOwner) : ui::TEdit(AOwner), NormalColor(Font().Color()) {
  SetWidth(55);
  SetText("0.00");
}

void TNumEdit::SetMaxValue(double value) {
  if (value == HighLimit) return;
  HighLimit = value;
  // Value() puts the unclamped number into StoredValue first, so SetValue rewrites the text just
  // when the new limit cuts it: 150 under a limit of 100 becomes 100, while 80 keeps its text as
  // typed.
  SetValue(Value());
}

void TNumEdit::SetMinValue(double value) {
  if (value == LowLimit) return;
  LowLimit = value;
  SetValue(Value());
}

void TNumEdit::SetDecimals(int decimals) {
  if (decimals == DecimalCount) return;
  DecimalCount = decimals;
  if (KindOfValue == vtNmFloat) SetText(ShownText(StoredValue));
  Invalidate();
}

double TNumEdit::Value() {
  StoredValue = TextToNumber(Text());
  return StoredValue;
}

void TNumEdit::SetValue(double value) {
  const double clamped = Clamp(value);
  if (clamped == StoredValue) return;
  StoredValue = clamped;
  SetText(FormatValue(FixedText(20, DecimalCount, StoredValue)));
  Invalidate();
}

void TNumEdit::SetValueType(TNumEditValueType type) {
  if (type == KindOfValue) return;
  KindOfValue = type;
  SetText(ShownText(Value()));
}

double TNumEdit::Clamp(double value) const {
  if (HighLimit == LowLimit) return value;
  if (value < LowLimit) return LowLimit;
  if (value > HighLimit) return HighLimit;
  return value;
}

std::string TNumEdit::ShownText(double value) const {
  // In the default rounding mode halves go to the even number: 2.5 shows as 2 and 3.5 as 4.
  if (KindOfValue == vtNmInteger) return platform::FormatInt(static_cast<long long>(std::nearbyint(value)));
  return FormatValue(FixedText(20, DecimalCount, value));
}

void TNumEdit::KeyPress(ui::TChar& key) {
  const std::string& text = Text();
  const bool hasPoint = text.find('.') != std::string::npos;
  const bool hasMinus = text.find('-') != std::string::npos;
  // Runs before the tests below, so a comma typed after "1.5" is refused as a second point.
  if (KindOfValue == vtNmFloat && key == U',') key = U'.';
  if ((key == U'.' && (hasPoint || KindOfValue == vtNmInteger)) || (key == U'-' && hasMinus)) {
    key = 0;
  } else if (key != 8 && key != U'-' && key != U'.' && !(key >= U'0' && key <= U'9')) {
    key = 0;
  }
  if (key != 0) ui::TEdit::KeyPress(key);
}

void TNumEdit::Change() {
  const double x = TextToNumber(Text());
  // The limits themselves are valid: with 10 to 50, 50 equals its clamped value, while 60 clamps
  // to 50 and turns red.
  Valid = x == Clamp(x);
  Font().SetColor(Valid ? NormalColor : ui::clRed);
  ui::TEdit::Change();
}

void TNumEdit::CMEnter() {
  SetText(ShownText(Value()));
  ui::TEdit::CMEnter();
}

}  // namespace sheetgrid

/*
 * Implements the numeric edit over ui::TEdit, with the text as the only store of the value:
 * GetValue parses it and SetValue formats it. Keys and pasted text are filtered by character
 * before the base class sees them, so the text may still be out of range or malformed while it is
 * being edited. CMExit makes the final decision and hands over to the base class only when the
 * focus may go.
 */
#include "validedit/validedit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "numbertext.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/messagebox.h"

namespace valvia {

namespace {

// The constructor reads this shared source, so a later change does not reach controls that already
// exist.
std::function<std::string(int)>& StringSource() {
  static std::function<std::string(int)> source;
  return source;
}

std::string LoadText(int id, const char* fallback) {
  return StringSource() ? StringSource()(id) : std::string(fallback);
}

// Height of the system font's character cell and of a window border under the headless metrics.
constexpr int kSystemFontHeight = 16;
constexpr int kBorderHeight = 1;

int TruncToInt(double value) {
  // Converting NaN or a double outside the int range to int is undefined, so both are dealt with
  // before the cast.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

void TValidEdit::SetStringSource(std::function<std::string(int id)> source) { StringSource() = std::move(source); }

TValidEdit::TValidEdit(ui::TComponent* AOwner) : ui::TEdit(AOwner) {
  errCaption_ = LoadText(kCaptionText, "Сообщение библиотеки");
  rangeErr_ = LoadText(kRangeText, "Значение выходит за границы диапазона");
  convertErr_ = LoadText(kSyntaxText, "Синтаксическая ошибка в выражении");
  SetValue(0);
  // While the base constructor runs, virtual calls cannot reach this class's SetBounds. Passing
  // the bounds through it here applies the minimum height.
  SetBounds(Left(), Top(), Width(), Height());
}

void TValidEdit::SetDataType(TTDataType type) {
  // Setting the same type again keeps an Increment chosen by the caller.
  if (type == dataType_) return;
  dataType_ = type;
  increment_ = type == dtFloat ? 0.1 : 1.0;
  SetValue(GetValue());
}

double TValidEdit::GetValue() const {
  double value = 0;
  std::size_t used = 0;
  if (!detail::ReadNumberPrefix(Text(), value, used)) return CheckValue(0);
  return value;
}

void TValidEdit::SetValue(double value) {
  if (dataType_ == dtInteger) {
    // "%g" would write 1234567 as 1.23457e+06 and lose digits: an integer is written whole.
    const double whole = std::trunc(value);
    // The limit keeps the cast within long long. Larger or infinite values fall through to the
    // "%g" form.
    if (std::isfinite(whole) && std::fabs(whole) < 1e15) {
      SetText(whole == 0 ? "0" : std::to_string(static_cast<long long>(whole)));
      return;
    }
    value = whole;
  }
  SetText(detail::FormatG(value));
}

double TValidEdit::CheckValue(double value) const {
  if (dataType_ == dtInteger) value = std::trunc(value);
  if (value < minValue_) return minValue_;
  if (value > maxValue_) return maxValue_;
  return value;
}

bool TValidEdit::IsValidChar(ui::TChar key) const {
  // Signs pass at any position, so "-15+3" can be typed; CMExit refuses it because the number ends
  // before the text does.
  if (key == U'+' || key == U'-' || (key >= U'0' && key <= U'9')) return true;
  return dataType_ == dtFloat && (key == U'.' || key == U'E' || key == U'e');
}

bool TValidEdit::IsValidString(const std::string& text) const {
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(),
                     [this](char c) { return static_cast<unsigned char>(c) < 0x80 && IsValidChar(static_cast<ui::TChar>(c)); });
}

bool TValidEdit::IsValid(bool report) {
  const double value = GetValue();
  // Clamping and cutting must leave the value practically unchanged. An integer edit holding "5.5"
  // fails, since 5 differs from 5.5 by 0.5.
  if (std::fabs(CheckValue(value) - value) < 1e-6) return true;
  if (report) {
    if (!rangeErr_.empty()) {
      const std::string range = dataType_ == dtFloat
                                    ? detail::FormatG(minValue_) + " .. " + detail::FormatG(maxValue_)
                                    : std::to_string(TruncToInt(minValue_)) + " .. " + std::to_string(TruncToInt(maxValue_));
      ui::MessageBox(rangeErr_ + ": \n" + range, errCaption_, ui::MB_OK | ui::MB_ICONWARNING);
    }
    if (CanFocus()) SetFocus();
  }
  return false;
}

bool TValidEdit::CheckKeyForMore(ui::TChar key) const {
  const std::string text = Text();
  return key >= 0x80 || text.find(static_cast<char>(key)) == std::string::npos;
}

int TValidEdit::GetMinHeight() const {
  const int fontHeight = Font().CharHeight();
  // The quarter is taken from the smaller of the two heights, so a large font adds at most 16 / 4
  // = 4 here.
  return 4 * kBorderHeight + fontHeight + std::min(fontHeight, kSystemFontHeight) / 4 + 2;
}

void TValidEdit::SetBounds(int left, int top, int width, int height) {
  ui::TEdit::SetBounds(left, top, width, std::max(height, GetMinHeight()));
}

void TValidEdit::KeyDown(ui::WORD& key, ui::TShiftState shift) {
  if (ReadOnly()) {
    ui::MessageBeep(0);
  } else if (keyIncrement_) {
    if (key == ui::VK_UP) SetValue(GetValue() + increment_);
    else if (key == ui::VK_DOWN) SetValue(GetValue() - increment_);
  }
  ui::TEdit::KeyDown(key, shift);
}

void TValidEdit::KeyPress(ui::TChar& key) {
  const bool editingKey = key == 26 || key == 24 || key == 3 || key == 22 || key == 8;
  if (!IsValidChar(key) && !editingKey) {
    ui::MessageBeep(0);
    // The key is passed by reference; zeroing it drops the character.
    key = 0;
    return;
  }
  ui::TEdit::KeyPress(key);
}

void TValidEdit::WMPaste() {
  if (ReadOnly() || !ui::Clipboard().HasText()) return;
  if (IsValidString(ui::Clipboard().AsText())) ui::TEdit::WMPaste();
}

void TValidEdit::CMExit(ui::TWinControl* next) {
  if (auto* button = dynamic_cast<ui::TButton*>(next); button != nullptr && button->ModalResult() == ui::mrCancel) {
    ui::TEdit::CMExit(next);
    return;
  }
  // Returning without the base call is what keeps the focus here. The range comes first, so a text
  // with both faults shows only the range message.
  if (!IsValid(true)) return;
  double value = 0;
  std::size_t used = 0;
  // Catches what IsValid lets through: "12e" counts as 12 there, and an empty text as the clamped
  // zero.
  if (!detail::ReadNumberPrefix(Text(), value, used) || used != Text().size()) {
    ui::MessageBox(convertErr_, errCaption_, ui::MB_OK | ui::MB_ICONWARNING);
    if (CanFocus()) SetFocus();
    return;
  }
  ui::TEdit::CMExit(next);
}

}  // namespace valvia

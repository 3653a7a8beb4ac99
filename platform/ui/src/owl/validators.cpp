/*
 * Checks text against a numeric range or a set of allowed characters. IsValid only tests, while
 * Error shows the wording from ErrorText in a message box and returns false.
 */
#include "ui/owl/validators.h"

#include <cmath>

#include "platform/codepage.h"
#include "platform/numtext.h"
#include "ui/messagebox.h"

namespace ui::owl {

TValidator::~TValidator() = default;

bool TValidator::Error() const {
  MessageBox(ErrorText(), "Ошибка ввода", MB_OK | MB_ICONERROR);
  return false;
}

TRangeValidator::TRangeValidator(double low, double high, bool whole) : low_(low), high_(high), whole_(whole) {}

bool TRangeValidator::IsValid(const std::string& text) const {
  double value = 0;
  // Whole-number ranges parse the text as an integer first, so text that ParseInt refuses fails
  // whatever the limits are.
  if (whole_) {
    long long whole = 0;
    if (!platform::ParseInt(text, whole)) return false;
    value = static_cast<double>(whole);
  } else if (!platform::ParseDouble(text, value)) {
    return false;
  }
  // The limits were given in single precision: compare as the edit's owner stores the value.
  return std::isfinite(value) && value >= low_ && value <= high_;
}

std::string TRangeValidator::ErrorText() const {
  return "Значение должно быть в пределах от " + platform::FormatG(low_, 10) + " до " + platform::FormatG(high_, 10);
}

// Both sides are compared as code points, not bytes, so a Cyrillic letter of two UTF-8 bytes
// counts as one character.
TFilterValidator::TFilterValidator(std::string allowed) : allowed_(platform::Utf8ToCodePoints(allowed)) {}

bool TFilterValidator::IsValid(const std::string& text) const {
  for (char32_t c : platform::Utf8ToCodePoints(text))
    if (allowed_.find(c) == std::u32string::npos) return false;
  // Empty text has no character to refuse and passes.
  return true;
}

std::string TFilterValidator::ErrorText() const { return "Недопустимый символ"; }

}  // namespace ui::owl

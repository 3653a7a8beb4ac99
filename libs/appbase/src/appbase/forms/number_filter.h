#pragma once

#include <string>

namespace appbase {

// What FilterNumberText did, which tells the caller where the caret goes.
enum FilterResult : int { kFilterUnchanged = 0, kFilterRemoved = 1, kFilterComma = 2 };

// Cleans a typed number: blanks go, then from the last character to the first the digits stay, a "-"
// only as the first character while minus is allowed, and only the last decimal separator (a comma
// becomes a point) while fractions are allowed. With clamp and three non-empty texts the number is pulled
// into min..max (0.00001 tolerance). The change nearest the start of the text decides the result.
int FilterNumberText(std::string& text, bool minusAllowed, bool fractionAllowed, const std::string& minText,
                     const std::string& maxText, bool clamp);

// The caret after filtering: the end of the selection before, one less when characters were removed.
inline int CaretAfterFilter(int selectionEnd, int result) {
  return result == kFilterRemoved ? selectionEnd - 1 : selectionEnd;
}

// A typed value counts as in range within the first tolerance; leaving the control checks it within the
// second, finer one.
inline constexpr double kTypingTolerance = 0.00001;
inline constexpr double kLeavingTolerance = 0.000001;

// The text for which no range warning has been shown ("@$@$@" is no number anyone writes).
inline constexpr const char* kNotWarned = "@$@$@";

}  // namespace appbase

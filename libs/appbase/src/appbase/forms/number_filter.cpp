/*
 * Reduces typed text to a plain number in one backward pass and, if asked, pulls it into a range,
 * reporting what kind of change was made.
 */
#include "appbase/forms/number_filter.h"

#include <algorithm>

#include "appbase/text/number_text.h"

namespace appbase {

int FilterNumberText(std::string& text, bool minusAllowed, bool fractionAllowed, const std::string& minText,
                     const std::string& maxText, bool clamp) {
  int result = kFilterUnchanged;
  // Blanks go first, so the minus in " -5" is at index 0 when it is judged.
  if (std::erase(text, ' ') > 0) result = kFilterRemoved;
  bool minus = minusAllowed;
  bool fraction = fractionAllowed;
  // Going backwards, an erase does not shift characters still to be visited. "1.2,5" turns its
  // comma into a point, then loses the earlier point and ends as "12.5" with kFilterRemoved.
  for (std::size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (c >= '0' && c <= '9') continue;
    if (c == '-' && minus && i == 0) {
      minus = false;
      continue;
    }
    if ((c == ',' || c == '.') && fraction) {
      fraction = false;
      if (c == ',') {
        text[i] = '.';
        result = kFilterComma;
      }
      continue;
    }
    text.erase(i, 1);
    result = kFilterRemoved;
  }
  if (clamp && !minText.empty() && !maxText.empty() && !text.empty()) {
    const double v = StrToReal(text);
    if (v + 0.00001 < StrToReal(minText)) {
      text = minText;
      result = kFilterRemoved;
    } else if (StrToReal(maxText) + 0.00001 < v) {
      text = maxText;
      result = kFilterRemoved;
    }
  }
  return result;
}

}  // namespace appbase

/*
 * Converts numbers to text and back for display and for table conditions; of these functions only
 * StrToDouble reports a failure to the user.
 */
#include "ziru/base/number_text.h"

#include "hostapi/tables.h"
#include "platform/numtext.h"

#include <cstring>

#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "platform/numtext.h"

namespace ziru {

void CheckDecimelPart(char* text, unsigned comma) {
  if (text == nullptr) return;
  char* point = std::strchr(text, '.');
  if (point == nullptr) return;
  char* end = point + std::strlen(point);
  // An exponent form is left whole: trimming its zeros would change the value ("1.0e10").
  if (std::strpbrk(point, "eE") != nullptr) return;
  bool allZero = true;
  for (const char* p = point + 1; p < end; ++p) allZero = allZero && *p == '0';
  // Also true when nothing follows the point, so "12." becomes "12".
  if (allZero) {
    *point = '\0';
    return;
  }
  while (end > point + 1 && end[-1] == '0') *--end = '\0';
  if (comma != 0) *point = ',';
}

std::string DoubleToStr(double value) { return platform::Format("%g", value); }

double StrToDouble(const std::string& text) {
  double value = 0;
  if (platform::ParseDouble(text, value)) return value;
  MessageById(ids::kCannotConvert, kIconError);
  return 0;
}

}  // namespace ziru

namespace ziru {

std::string ConditionTerm(const char* column, double value) {
  double shown = 0;
  // "%g" keeps six significant digits, so 1234.567 is searched for as 1234.57. Parsing the text
  // back gives ConditionNumber the rounded value instead of the full double.
  platform::ParseDouble(platform::Format("%g", value), shown);
  return std::string(column) + "=" + dt::ConditionNumber(shown);
}

}  // namespace ziru

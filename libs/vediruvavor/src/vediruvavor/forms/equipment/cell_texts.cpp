/*
 * Turns numbers into grid cell text; the cutting helpers expect a decimal comma, which RealText
 * writes.
 */
#include "vediruvavor/forms/equipment/cell_texts.h"

#include <cstdio>
#include "libkit/whole_number.h"

namespace vent::equip {

std::string CutAfterComma(const std::string& text) {
  const std::size_t comma = text.find(',');
  // Two or fewer characters after the comma leave the text whole: in "12,34" the comma is at 2,
  // and 2 + 3 reaches the length 5.
  if (comma == std::string::npos || comma + 3 >= text.size()) return text;
  return text.substr(0, comma + 3);
}

std::string DataCellText(const std::string& text) {
  const std::string cut = CutAfterComma(text);
  // Only the exact text "0" becomes a dash; "0,004" is cut to "0,00" and stays.
  return cut == "0" ? "-" : cut;
}

std::string PairCellText(const std::string& a, const std::string& separator, const std::string& b) {
  const std::string ca = CutAfterComma(a), cb = CutAfterComma(b);
  if (ca == "0" && cb == "0") return " - ";
  return ca + separator + cb;
}

std::string RealText(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  std::string out(text);
  for (char& c : out)
    if (c == '.') c = ',';
  return out;
}

std::string IntText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%i", libkit::WholeOr0<int>(value));
  return text;
}

std::string FixedText3(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace vent::equip

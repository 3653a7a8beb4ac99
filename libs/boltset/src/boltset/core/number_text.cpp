/*
 * Converts numbers to text and back, and searches lists of numbers kept as text. Listed compares
 * texts, so an entry must be spelled exactly as NumberText writes the value, whereas FirstNear
 * compares parsed numbers.
 */
#include "boltset/core/number_text.h"

#include <algorithm>
#include <cmath>

#include "platform/numtext.h"

namespace boltset {

std::string FloatToStrDot(double value) { return platform::FloatToStr(value, '.'); }

bool StrToFloatDot(std::string_view text, double& out) { return platform::ParseDouble(text, out, true); }

std::string NumberText(double value) { return platform::FloatToStr(value, '.'); }

std::string SystemNumberText(double value) { return platform::FloatToStr(value, ','); }

bool Listed(const std::vector<std::string>& list, double value) {
  return std::find(list.begin(), list.end(), NumberText(value)) != list.end();
}

double ListValue(const std::string& text) {
  double v = 0;
  StrToFloatDot(text, v);
  return v;
}

// The first entry within reach wins, not the nearest: for the list 20, 24 with x = 23 and reach 4
// the answer is 20.
std::optional<double> FirstNear(const std::vector<std::string>& list, double x, double reach, bool inclusive) {
  for (const std::string& text : list) {
    const double value = ListValue(text);
    const double distance = std::fabs(value - x);
    if (distance < reach || (inclusive && distance == reach)) return value;
  }
  return std::nullopt;
}

}  // namespace boltset

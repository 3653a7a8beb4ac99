/*
 * Makes axis names in sequence, either numbers or letters that repeat once the alphabet runs out.
 * LabelIndexOf and MakeLabel are inverses for valid labels, and GenerateLabels uses them to find
 * the start and then step from it. Letters are compared as whole UTF-8 characters, so alphabets of
 * multi-byte letters work.
 */
#include "roda/grids/grid_labels.h"

#include <algorithm>
#include <cstdlib>

namespace roda {

std::vector<std::string> Utf8Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length; a stray continuation byte counts as one character, so the
    // scan always advances.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A character cut off at the end of the text is taken as the bytes that remain.
    length = std::min(length, text.size() - i);
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

int LabelIndexOf(const std::string& symbol, const std::string& alphabet) {
  const std::vector<std::string> s = Utf8Characters(symbol), letters = Utf8Characters(alphabet);
  if (s.empty() || letters.empty()) return 0;
  const auto at = std::find(letters.begin(), letters.end(), s.front());
  if (at == letters.end()) return 0;
  if (std::any_of(s.begin(), s.end(), [&](const std::string& c) { return c != s.front(); })) return 0;
  const int n = static_cast<int>(letters.size());
  // With the alphabet ABC, "BB" is 1 + (2 - 1) * 3 = 4, and MakeLabel(4) gives "BB" back.
  return static_cast<int>(at - letters.begin()) + (static_cast<int>(s.size()) - 1) * n;
}

std::string MakeLabel(int k, const std::string& alphabet) {
  const std::vector<std::string> letters = Utf8Characters(alphabet);
  if (letters.empty() || k < 0) return {};
  const int n = static_cast<int>(letters.size());
  std::string label;
  for (int i = 0; i <= k / n; ++i) label += letters[static_cast<std::size_t>(k % n)];
  return label;
}

std::vector<std::string> GenerateLabels(LabelKind kind, const std::string& start, bool reverse, int count,
                                        const std::string& alphabet) {
  std::vector<std::string> labels(static_cast<std::size_t>(std::max(count, 0)));
  // A start that is no number counts from 0, and one that is no valid label starts at the first
  // letter.
  const long first = kind == LabelKind::kNumbers ? std::strtol(start.c_str(), nullptr, 10)
                                                 : LabelIndexOf(start, alphabet);
  for (int i = 0; i < count; ++i) {
    // Reversed, the start lands on the last row: start 5 with three rows gives 7, 6, 5.
    const long k = first + (reverse ? count - 1 - i : i);
    std::string& label = labels[static_cast<std::size_t>(i)];
    if (kind == LabelKind::kNumbers) label = std::to_string(k);
    else if (kind != LabelKind::kClear) label = MakeLabel(static_cast<int>(k), alphabet);
  }
  return labels;
}

}  // namespace roda

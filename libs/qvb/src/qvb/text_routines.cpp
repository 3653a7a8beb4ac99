/*
 * Helpers for UTF-8 text: taking out a delimited part, replacing, reading Windows-1251 files, and
 * reading or range-checking a leading number. Between works on decoded code points, so its
 * positions count characters, while Replace works directly on bytes.
 */
#include "qvb/text_routines.h"

#include <cmath>
#include <vector>

#include "qvb/between_impl.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "qvb/ports.h"
#include "qvb/system_formats.h"
#include "qvb/texts.h"

namespace qvb {

std::string Between(std::string_view text, std::int32_t& start, std::string_view left,
                    std::string_view right, ArgCursor& cursor) {
  const std::u32string t = platform::Utf8ToCodePoints(text);
  const std::u32string l = platform::Utf8ToCodePoints(left);
  const std::u32string r = platform::Utf8ToCodePoints(right);
  const std::u32string_view token = detail::BetweenUnits<char32_t>(t, start, l, r, cursor.value);
  return platform::CodePointsToUtf8(token);
}

std::string Replace(std::string_view text, std::string_view searched,
                    std::string_view replacement) {
  // Inserted text is searched again, so a replacement that holds the searched text would never
  // come to an end; the text is returned unchanged.
  if (searched.empty() || replacement.find(searched) != std::string_view::npos) {
    return std::string(text);
  }
  // The text still to search is `head` (the last inserted replacement) followed by `tail`.
  // A replacement never holds `searched`, so a match that starts in `head` runs into `tail`.
  std::string out;
  std::string_view head;
  std::string_view tail = text;
  for (;;) {
    std::size_t inHead = std::string_view::npos;
    if (!head.empty()) {
      std::string joint(head);
      // One byte short of a full match, so a match in joint has to start in head. With "abc"
      // replaced by "a", "abcbc" first leaves "a" before "bc", which matches again and gives "a".
      joint.append(tail.substr(0, searched.size() - 1));
      inHead = joint.find(searched);
      if (inHead != std::string::npos && inHead >= head.size()) inHead = std::string::npos;
    }
    if (inHead != std::string::npos) {
      out.append(head.substr(0, inHead));
      // The match has head.size() - inHead bytes in head; only the rest comes off tail. That rest
      // is at least one byte, so the loop always advances.
      tail.remove_prefix(searched.size() - (head.size() - inHead));
      head = replacement;
      continue;
    }
    const std::size_t q = tail.find(searched);
    out.append(head);
    if (q == std::string_view::npos) {
      out.append(tail);
      return out;
    }
    out.append(tail.substr(0, q));
    tail.remove_prefix(q + searched.size());
    head = replacement;
  }
}

std::string ReplaceChar(std::string_view text, unsigned char from, unsigned char to) {
  // The arguments are Windows-1251 codes, converted below because one such character can take
  // several bytes in UTF-8.
  if (from == to) return std::string(text);
  return Replace(text, platform::FromCp1251(std::string(1, static_cast<char>(from))),
                 platform::FromCp1251(std::string(1, static_cast<char>(to))));
}

std::optional<std::string> ReadFile(std::string_view path) {
  std::string bytes;
  if (!platform::ReadFile(path, bytes)) return std::nullopt;
  return platform::FromCp1251(bytes);
}

double LeadingNumber(std::string_view text) {
  // This 0 is the answer whenever the parser sets nothing.
  double value = 0;
  platform::ParseLeadingDouble(text, value);
  return value;
}

void CheckRange(std::string_view value, double lower, double upper, UiPort& ui) {
  // The value is held with four decimal places, as the fixed-point type of the editor does.
  constexpr double kFixedPointLimit = 922337203685477.5807;
  const double x = LeadingNumber(value);
  // Values that the fixed-point range can't hold are passed over without a message.
  if (!std::isfinite(x) || std::fabs(x) > kFixedPointLimit) return;
  // Rounding comes before the comparison, so 10.00004 is accepted for an upper bound of 10. Both
  // bounds are inclusive.
  const double fixed = std::nearbyint(x * 10000.0) / 10000.0;
  if (lower <= fixed && fixed <= upper) return;
  ui.ShowMessage("Значение должно быть в пределах от " + FormatReal(lower) + " до " +
                     FormatReal(upper) + " !",
                 kWarningTitle);
}

}  // namespace qvb

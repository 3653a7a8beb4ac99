/*
 * Cuts catalogue text into lines, labels each with the section it stands in, and gathers comment
 * blocks and parameter names along the way. SplitLinesIn does this in three passes: non-empty
 * pieces up to the closing [END], then a section for each piece, then comments apart from
 * significant lines. The passes share one index, so raw[i] and sections[i] describe the same
 * piece. Pieces are views into the caller's text, while the result holds its own copies.
 */
#include "qvb/split_lines.h"

#include <climits>
#include <cmath>
#include <vector>

#include "qvb/between_impl.h"
#include "platform/codepage.h"
#include "qvb/limits.h"
#include "qvb/text_routines.h"
#include "qvb/split_lines_impl.h"

namespace qvb {
namespace detail {
namespace {

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool Contains(std::string_view line, std::string_view what) {
  return line.find(what) != std::string_view::npos;
}

}  // namespace

std::string_view LineBetween(std::string_view line, int& start, std::string_view left,
                             std::string_view right, int& cursor, bool utf8) {
  // An ASCII line has one byte per character, so byte positions already are character positions
  // and no decoding is needed.
  if (!utf8 || IsAscii(line)) {
    return BetweenUnits<char>(line, start, left, right, cursor);
  }
  // Count in characters, answer in bytes of the line.
  std::vector<std::size_t> offsets;
  offsets.reserve(line.size() + 1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Continuation bytes (10xxxxxx) are skipped, leaving one offset per character start. For "aЖb"
    // the offsets are 0, 1, 3 and the final 4, so the token "Ж" (first = 1, size 1) becomes bytes
    // 1 to 3 of the line.
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) offsets.push_back(i);
  }
  offsets.push_back(line.size());
  const std::u32string t = platform::Utf8ToCodePoints(line);
  const std::u32string l = platform::Utf8ToCodePoints(left);
  const std::u32string r = platform::Utf8ToCodePoints(right);
  const std::u32string_view token = BetweenUnits<char32_t>(t, start, l, r, cursor);
  // This must come before the pointer subtraction, which is valid only for a token that points
  // into t.
  if (token.empty()) return {};
  const auto first = static_cast<std::size_t>(token.data() - t.data());
  const std::size_t from = offsets[first];
  return line.substr(from, offsets[first + token.size()] - from);
}

int LeadingInt(std::string_view text) {
  const double v = std::nearbyint(LeadingNumber(text));
  // The negated comparisons also catch NaN, which ends up as INT_MIN. The cast below then sees
  // only values inside the int range, outside which it would be undefined.
  if (!(v > INT_MIN)) return INT_MIN;
  if (!(v < INT_MAX)) return INT_MAX;
  return static_cast<int>(v);
}

QvbLines SplitLinesIn(std::string_view text, bool utf8) {
  QvbLines out;

  // Pieces between runs of CR LF, up to the closing [END] line.
  std::vector<std::string_view> raw;
  std::size_t pos = 0;
  while (pos <= text.size() && static_cast<int>(raw.size()) < kMaxLines) {
    std::size_t end = text.find("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(pos, end - pos);
    if (!piece.empty()) {
      raw.push_back(piece);
      if (Contains(piece, "[END]")) {
        // Sections end with [END] too, so only an [END] with little text after it closes the
        // catalogue. The tail starts at the line break itself: "[END]" followed by two CR LF pairs
        // has a tail of 4.
        const std::string_view tail = text.substr(end);
        const std::size_t tailChars = utf8 ? platform::Utf8CharacterCount(tail) : tail.size();
        if (tailChars <= static_cast<std::size_t>(kEndTailLength)) {
          out.complete = true;
          break;
        }
      }
    }
    if (end == text.size()) break;
    pos = end + 2;
  }
  // The line limit was reached without a closing [END]. Such text is still processed below; text
  // that is neither complete nor cut comes back without lines.
  out.cut = !out.complete && static_cast<int>(raw.size()) == kMaxLines;
  if (!out.complete && !out.cut) return out;

  // Sections.
  std::vector<Section> sections(raw.size());
  Section current;
  int specification = -1;
  // For "[DATA_12]" this gives 12. Both s and cursor are fresh on each call because LineBetween
  // takes them by reference.
  auto headerNumber = [&](std::string_view line) {
    int s = 1;
    int cursor = 0;
    return LeadingInt(LineBetween(line, s, "_", "]", cursor, utf8));
  };
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::string_view line = raw[i];
    if (line.find('[') != std::string_view::npos) {
      // The tests are not exclusive: the last one that matches decides. A section stays in force
      // until the next header, and [END] switches to Dropped, so lines between sections are left
      // out of the result.
      if (Contains(line, "[ID]")) current = {SectionKind::Id, 0};
      if (Contains(line, "[END]")) current = {SectionKind::Dropped, 0};
      if (Contains(line, "[TREE]")) current = {SectionKind::Tree, 0};
      if (Contains(line, "[DATA_")) current = {SectionKind::Data, headerNumber(line)};
      if (Contains(line, "[PROPERTIES_")) current = {SectionKind::Properties, headerNumber(line)};
      // Specifications are numbered from 0 in order of appearance; the text in their header plays
      // no part.
      if (Contains(line, "[SPECIFICATION_")) current = {SectionKind::Specification, ++specification};
      if (Contains(line, "[SMETA]")) current = {SectionKind::Skipped, 0};
    }
    sections[i] = current;
  }

  // Comments, then the significant lines.
  out.lines.reserve(raw.size());
  out.sections.reserve(raw.size());
  bool inComment = false;
  Section commentSection;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::string_view line = raw[i];
    const Section section = sections[i];
    bool commentLine = false;
    bool opener = false;
    if (Contains(line, "/*")) {
      // Assignment replaces an earlier block, so a section keeps only its last comment. The
      // section is remembered at the opener, and the following lines of the block go there even if
      // a header occurs inside it.
      out.comments[section] = std::string(line);
      commentSection = section;
      inComment = true;
      opener = true;
    }
    if (inComment) {
      commentLine = true;
      const bool closer = Contains(line, "*/");
      if (!opener) {
        std::string& block = out.comments[commentSection];
        block += "\r\n";
        block += line;
      }
      if (!opener && !closer && section.kind == SectionKind::Data && section.number >= 1 &&
          section.number <= 99 && Contains(line, " - ")) {
        int s = 0;
        int cursor = 0;
        const std::string_view column = LineBetween(line, s, "", " - ", cursor, utf8);
        // The first call leaves its end position in cursor, and the name is searched from there,
        // so the two calls can't be swapped.
        s = cursor;
        const std::string_view name = LineBetween(line, s, " - ", " !", cursor, utf8);
        out.parameterNames.push_back({section.number, LeadingInt(column), std::string(name)});
      }
      if (closer) inComment = false;
    }
    // Skipped sections, unlike Dropped ones, do keep their lines here.
    if (commentLine || section.kind == SectionKind::Dropped) continue;
    std::string kept(line);
    for (char& c : kept) {
      if (c == '\t') c = ' ';
    }
    // Both vectors grow together, so lines[i] always belongs to sections[i].
    out.lines.push_back(std::move(kept));
    out.sections.push_back(section);
  }
  return out;
}

}  // namespace detail

// The reference leads either to the shared empty string or into this object's own comments, so it
// must not outlive the object.
const std::string& QvbLines::Comment(Section section) const {
  static const std::string kNone;
  const auto it = comments.find(section);
  return it == comments.end() ? kNone : it->second;
}

QvbLines SplitLines(std::string_view text) { return detail::SplitLinesIn(text, true); }

}  // namespace qvb

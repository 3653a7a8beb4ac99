/*
 * Turns the lines of a text file into room specification records, each with a style, two section
 * numbers and an ordered list of column kinds. Every line is first stripped of brackets and
 * blanks, then fed to a small state machine that expects the section, first part, second part and
 * columns in that order. A record is kept only once its END line is reached. The parser works on
 * lines already in memory; the reading function adds the file access and the error text.
 */
#include "roda/rooms/room_specifications.h"

#include <cctype>
#include <cerrno>

#include "roda/rooms/room_files.h"

namespace roda {
namespace {

// The keywords and where each one's value begins (one separator character after the keyword).
constexpr const char* kSpecSection = "ROOM_SPECIFICATION";
// Blanks are gone before this offset is applied, so the separator must be another character:
// "ROOM_SPECIFICATION=12" gives 12, but with a blank the 1 would be skipped and 2 read.
constexpr std::size_t kSpecSectionValue = 19;
constexpr const char* kSpecFirst = "FIRST_PART";
constexpr std::size_t kSpecFirstValue = 11;
constexpr const char* kSpecSecond = "SECOND_PART";
constexpr std::size_t kSpecSecondValue = 12;
constexpr const char* kSpecColumn = "COLUMN";
// Three characters are skipped after the keyword here, as in "COLUMN_1=NAME", which yields "NAME".
constexpr std::size_t kSpecColumnValue = 9;

bool SpecStartsWith(const std::string& line, const char* keyword) { return line.rfind(keyword, 0) == 0; }

// The bound check matters because substr throws when the start lies past the end; a bare keyword
// gives an empty value, read as 0.
std::string SpecAfter(const std::string& line, std::size_t at) { return at < line.size() ? line.substr(at) : std::string(); }

// The leading decimal digits with an optional sign; 0 without digits.
int SpecLeadingInt(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Further digits are passed over once the value reaches 1000000000, so it stays within ten
    // digits and long long cannot overflow; 9999999999 is then cut to 2147483647 below.
    if (value < 1000000000LL) value = value * 10 + (text[i] - '0');
  }
  if (value > 2147483647LL) value = 2147483647LL;
  return static_cast<int>(negative ? -value : value);
}

// The match is exact and case-sensitive; 0 means unknown, so no column kind may itself be 0.
int SpecColumnKind(const std::string& keyword) {
  if (keyword == "NUMBER") return kSpecColumnNumber;
  if (keyword == "NAME") return kSpecColumnName;
  if (keyword == "S") return kSpecColumnArea;
  if (keyword == "FIRE") return kSpecColumnFire;
  return 0;
}

// Brackets at both ends go first, then every blank; tabs stay.
std::string SpecNormalised(std::string line) {
  // Only brackets at the very ends go: a blank before "[" shields it, and the line then matches no
  // keyword.
  const std::size_t first = line.find_first_not_of("[]");
  if (first == std::string::npos) return {};
  line = line.substr(first, line.find_last_not_of("[]") - first + 1);
  std::string out;
  for (const char c : line) {
    if (c != ' ') out += c;
  }
  return out;
}

}  // namespace

std::vector<RoomSpecification> ParseRoomSpecifications(const std::vector<std::string>& lines) {
  std::vector<RoomSpecification> found;
  enum class State { kOutside, kSpecFirst, kSpecSecond, kColumns } state = State::kOutside;
  bool inComment = false;
  RoomSpecification current;
  for (const std::string& raw : lines) {
    const std::string line = SpecNormalised(raw);
    // A comment is whole lines: the one that opens it never closes it.
    if (inComment) {
      if (line.find("*/") != std::string::npos) inComment = false;
      continue;
    }
    // Text before the opening mark is dropped with the line, as is text after the closing one.
    if (line.find("/*") != std::string::npos) {
      inComment = true;
      continue;
    }
    // A line that does not fit the current state is ignored, so a new section heading inside an
    // unfinished record does not restart it.
    switch (state) {
      case State::kOutside:
        if (SpecStartsWith(line, kSpecSection)) {
          current = RoomSpecification{};
          current.style = SpecLeadingInt(SpecAfter(line, kSpecSectionValue));
          state = State::kSpecFirst;
        }
        break;
      case State::kSpecFirst:
        if (SpecStartsWith(line, kSpecFirst)) {
          current.firstSection = SpecLeadingInt(SpecAfter(line, kSpecFirstValue));
          state = State::kSpecSecond;
        }
        break;
      case State::kSpecSecond:
        if (SpecStartsWith(line, kSpecSecond)) {
          current.secondSection = SpecLeadingInt(SpecAfter(line, kSpecSecondValue));
          state = State::kColumns;
        }
        break;
      case State::kColumns:
        if (line == "END") {
          found.push_back(current);
          state = State::kOutside;
        } else if (SpecStartsWith(line, kSpecColumn)) {
          // Unknown column names leave no gap: NUMBER, X, S gives two kinds.
          if (const int kind = SpecColumnKind(SpecAfter(line, kSpecColumnValue))) current.columns.push_back(kind);
        }
        break;
    }
  }
  return found;
}

bool ReadRoomSpecifications(const std::string& path, std::vector<RoomSpecification>& out, std::string& error) {
  out.clear();
  std::vector<std::string> lines;
  if (!ReadRoomFileLines(path, lines)) {
    // errno is still that of the failed open, so nothing that could change it may come between.
    error = FileOpenErrorText(path, errno);
    return false;
  }
  out = ParseRoomSpecifications(lines);
  return true;
}

}  // namespace roda

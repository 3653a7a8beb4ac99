#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qvb {

// A QVB text cut into its significant lines, each with its section, and the comment blocks of
// the sections. The first layer of every QVB reader of the system.

enum class SectionKind : unsigned char {
  FileHeader,     // before [ID]
  Id,             // [ID]
  Tree,           // [TREE]
  Data,           // [DATA_n]
  Properties,     // [PROPERTIES_n]
  Specification,  // [SPECIFICATION_...]: number = slot, 0 for the first such section
  Skipped,        // [SMETA]
  Dropped,        // an [END] line and what follows it up to the next header
};

struct Section {
  SectionKind kind = SectionKind::FileHeader;
  int number = 0;

  friend bool operator==(const Section&, const Section&) = default;
  friend auto operator<=>(const Section&, const Section&) = default;
};

// A " - " line inside the comment of [DATA_n] (n from 1 to 99): the name of parameter `column`.
struct ParameterName {
  int database = 0;
  int column = 0;
  std::string name;
};

struct QvbLines {
  // A line holding "[END]" and ending at most 25 characters before the end of the text was met.
  // Without it (and without `cut`) nothing else is filled: the text is not a catalogue database.
  bool complete = false;
  // The line limit ended the text before such a line: the lines taken are filled all the same
  // (complete stays false), so a reader can tell an over-long catalogue by its content.
  bool cut = false;
  std::vector<std::string> lines;  // comments and dropped sections removed, tabs as blanks
  std::vector<Section> sections;   // one per line
  // The comment block of each section that has one (the last block counts), its lines joined
  // with CR LF; the block of FileHeader is the catalogue information.
  std::map<Section, std::string> comments;
  std::vector<ParameterName> parameterNames;  // in file order; a later one overrides

  // The comment block of a section, "" when it has none.
  const std::string& Comment(Section section) const;
};

// Cuts a UTF-8 text. Runs of CR LF separate lines (a lone CR or LF stays inside its line); at
// most 20000 lines are taken. Section headers are found anywhere in their line; of several in one
// line the last in the order [ID], [END], [TREE], [DATA_, [PROPERTIES_, [SPECIFICATION_, [SMETA]
// wins, and the line belongs to it. n of [DATA_n] and [PROPERTIES_n] is the number between the
// line's first "_" and "]".
QvbLines SplitLines(std::string_view text);

}  // namespace qvb

/*
 * Interprets the section lines of a catalogue text and fills a fresh model. Files and UTF-8 texts
 * both end up as Windows-1251 bytes in ReadCatalogueBytes, which cuts them into lines and hands
 * these to the Interpreter. Run sends each line to the handler of its section, and Finish then
 * attaches the comment blocks and puts the tree and defaults in order. Handlers share counters for
 * the current row, group and property, so lines must arrive in file order. Any handler can end the
 * read by throwing ReadFailure, which becomes the status of the outcome.
 */
#include "qvb/reader.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "qvb/between_impl.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "qvb/base_line.h"
#include "qvb/split_lines.h"
#include "qvb/text_routines.h"
#include "qvb/texts.h"
#include "qvb/split_lines_impl.h"

namespace qvb {
namespace {

// The reader works on the file's own bytes, where one byte is one character, and turns texts
// into UTF-8 as it stores them.
std::string U(std::string_view cp1251) { return platform::FromCp1251(cp1251); }

// Thrown from any depth of the interpreter and caught in ReadCatalogueBytes, so it never reaches
// the callers of this module.
struct ReadFailure {
  ReadStatus status;
  ErrorCode error;
};

[[noreturn]] void Fail(ErrorCode error) { throw ReadFailure{ReadStatus::Failed, error}; }

// Numbers are parsed as int but stored in 16 bits: 40000 ends the read with Overflow instead of
// wrapping to a negative number.
std::int16_t ToInt16(int v) {
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) {
    Fail(ErrorCode::Overflow);
  }
  return static_cast<std::int16_t>(v);
}

void CheckIndex(int v, int last) {
  if (v < 0 || v > last) Fail(ErrorCode::OutOfRange);
}

// Between over a line of single-byte characters, with its own cursor.
struct Cut {
  std::string_view line;
  std::int32_t cursor = 0;

  // The cursor is cleared first because BetweenUnits leaves it alone when the left delimiter is
  // not found; an old value would look like a hit and keep the loops over fields going. start is a
  // copy, so the caller's position does not move. The token views the line, which must outlive it.
  std::string_view operator()(std::int32_t start, std::string_view left, std::string_view right) {
    cursor = 0;
    return detail::BetweenUnits<char>(line, start, left, right, cursor);
  }
};

std::size_t FindFrom(std::string_view line, std::string_view what, std::size_t from) {
  return from > line.size() ? std::string_view::npos : line.find(what, from);
}

class Interpreter {
 public:
  explicit Interpreter(ReadOutcome& out) : out_(out), m_(out.catalogue) {}

  void Run(const QvbLines& lines) {
    // A text cut by the line limit is still read up to the limit: a database of too many type
    // sizes stops there with its own refusal rather than the missing [END].
    if (!lines.complete && !lines.cut) Fail(ErrorCode::NoDatabase);
    // A later name for the same column overwrites an earlier one. The names stand in comments,
    // which are not among the lines handled below.
    for (const ParameterName& p : lines.parameterNames) {
      CheckIndex(p.column, kParameterCount - 1);
      m_.DatabaseSlot(p.database).names[static_cast<std::size_t>(p.column)] = U(p.name);
    }
    Section previous{SectionKind::Dropped, -1};
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
      const Section section = lines.sections[i];
      // True on the first line of a run of lines with the same section, which is when the handlers
      // restart their counters. Two [DATA_5] headers in direct succession form one run, so their
      // rows are numbered on.
      const bool fresh = section != previous;
      previous = section;
      const std::string_view line = lines.lines[i];
      switch (section.kind) {
        case SectionKind::Id:
          IdLine(line);
          break;
        case SectionKind::Tree:
          if (line.find('#') != std::string_view::npos) TreeLine(line);
          break;
        case SectionKind::Data:
          DataLine(section.number, fresh, line);
          break;
        case SectionKind::Properties:
          PropertyLine(section.number, fresh, line);
          break;
        case SectionKind::Specification:
          SpecificationLine(section.number, line);
          break;
        default:
          break;
      }
    }
    if (!lines.complete) Fail(ErrorCode::NoDatabase);
    Finish(lines);
  }

 private:
  void IdLine(std::string_view line) {
    Cut cut{line};
    if (line.starts_with("BASE_TYPE=")) {
      m_.databaseId = U(cut(1, "=", " "));
    } else if (line.starts_with("BASE_LINE=")) {
      // The value ends at the first blank. It is passed as UTF-8 because the unscrambling converts
      // it back to bytes itself.
      const auto time = UnscrambleEditingTime(U(cut(1, "=", " ")));
      if (!time) Fail(ErrorCode::BadEditingTime);
      m_.editingTime = *time;
    }
  }

  void TreeLine(std::string_view line) {
    Cut cut{line};
    // "12#3#Pipe#x01#DATA_5#" gives record 12, parent 3, name "Pipe", view 1 = "x01" and link 5.
    // Start 0 takes the number before the first "#"; each later cut starts at the "#" that ended
    // the field before, which serves as its left delimiter.
    const int record = detail::LeadingInt(cut(0, "", "#"));
    CheckIndex(record, kTempSlot);
    std::string_view parent;
    std::string_view name;
    if (cut.cursor != 0) parent = cut(cut.cursor, "#", "#");
    if (cut.cursor != 0) name = cut(cut.cursor, "#", "#");
    TreeRow& row = m_.tree[static_cast<std::size_t>(record)];
    row.record = static_cast<std::int16_t>(record);
    row.parent = ToInt16(detail::LeadingInt(parent));
    row.name = U(name);
    // Further fields end with "#"; what follows the last "#" is no field.
    while (cut.cursor != 0) {
      const std::string_view field = cut(cut.cursor, "#", "#");
      if (cut.cursor == 0) break;
      if (field.starts_with("DATA")) continue;
      // The last two characters of a view text name its column, and the text is stored with them.
      const int column = detail::LeadingInt(field.substr(field.size() < 2 ? 0 : field.size() - 2));
      CheckIndex(column, kViewColumns - 1);
      row.views[static_cast<std::size_t>(column)] = U(field);
    }
    // A second cut from the start of the line, because the DATA_ field may stand at any place
    // among the fields and the loop above skips it.
    Cut link{line};
    row.link = ToInt16(detail::LeadingInt(link(1, "DATA_", "#")));
  }

  void DataLine(int n, bool fresh, std::string_view line) {
    if (fresh) {
      CheckIndex(n, kMaxDatabaseNumber);
      // Rows are numbered from 0 again, so a section that comes back after another one writes over
      // its earlier rows.
      rowCounter_ = 0;
    }
    Database& db = m_.DatabaseSlot(n);
    Cut cut{line};
    // The header line itself comes through here and adds the database to the list, so the list and
    // the entries shown keep the order of the headers in the file.
    if (line.find("[DATA_") != std::string_view::npos) {
      CheckIndex(listCount_, kDatabaseListSize - 1);
      m_.databaseList[static_cast<std::size_t>(listCount_++)] = static_cast<std::int16_t>(n);
      out_.databaseEntries.push_back(kDatabaseEntryPrefix + std::to_string(n) + "]");
    }
    if (line.starts_with("TYPES=")) {
      // The place of a letter is its column: "TYPES=SF I" sets columns 0, 1 and 3 and leaves 2 as
      // it was. Other characters are passed over before the range check, so they may run beyond
      // the last column.
      for (std::size_t i = 6; i < line.size(); ++i) {
        ParamFormat format = ParamFormat::None;
        switch (line[i]) {
          case 'I': format = ParamFormat::Integer; break;
          case 'F': format = ParamFormat::Real; break;
          case 'S': format = ParamFormat::Text; break;
          default: continue;
        }
        const int column = static_cast<int>(i - 6);
        CheckIndex(column, kParameterCount - 1);
        db.formats[static_cast<std::size_t>(column)] = format;
      }
    } else if (line.starts_with("CONTROL_PARAM=A")) {
      // The prefix has 15 characters, and at most two digits follow: "CONTROL_PARAM=A07" gives 7.
      db.controlParam = ToInt16(detail::LeadingInt(line.substr(15, 2)));
    } else if (line.starts_with("COMMENT_FIELD1=")) {
      db.commentField1 = U(line.substr(15, kCommentFieldLength));
    } else if (line.starts_with("COMMENT_FIELD2=")) {
      db.commentField2 = U(line.substr(15, kCommentFieldLength));
    } else if (line.starts_with("EDIT_1=P") || line.starts_with("EDIT_2=P") ||
               line.starts_with("EDIT_3=P")) {
      // "EDIT_2=P[D*2]" puts "D*2" into editFields[1]; position 9 is the character after the P.
      db.editFields[static_cast<std::size_t>(line[5] - '1')] = U(cut(9, "[", "]"));
    }
    if (!line.starts_with("\"")) return;

    // A type size. A pair of quotes is a quoted blank.
    const std::string row = Replace(line, "\"\"", "\" \"");
    Cut value{row};
    std::int32_t pos = 1;
    for (int c = 0; c < kParameterCount; ++c) {
      // The formats decide how the line is cut, so TYPES= has to come before the rows. A row met
      // earlier stores nothing but still takes a row number.
      const ParamFormat format = db.formats[static_cast<std::size_t>(c)];
      if (format == ParamFormat::None) break;
      const bool text = format == ParamFormat::Text;
      const std::string_view token = text ? value(pos, "\"", "\"") : value(pos, " ", " ");
      if (!token.empty()) db.ValueSlot(rowCounter_, c) = U(token);
      if (value.cursor == 0) break;  // the line has no more values
      pos = text ? value.cursor + 1 : value.cursor;
    }
    // Checked after the row was stored: the first row beyond kMaxTypeSizes ends the whole read.
    // The error code has no meaning with this status.
    if (++rowCounter_ > kMaxTypeSizes) throw ReadFailure{ReadStatus::TooManyTypeSizes, {}};
  }

  void PropertyLine(int n, bool fresh, std::string_view line) {
    if (fresh) {
      CheckIndex(n, kMaxDatabaseNumber);
      group_ = 0;
      property_ = 0;
    }
    Database& db = m_.DatabaseSlot(n);
    if (line.starts_with("GROUP")) {
      CheckIndex(group_, kGroupSlots - 1);
      std::size_t after = 0;
      // Only an END line moves on to the next group; GROUP names the current slot and restarts its
      // properties at 0.
      db.GroupSlot(group_).name = U(Quoted(line, 0, after));
      property_ = 0;
      return;
    }
    if (line.starts_with("END")) {
      ++group_;
      return;
    }
    PropertyKind kind = PropertyKind::None;
    if (line.starts_with("EDIT")) kind = PropertyKind::Edit;
    if (line.starts_with("CHECK")) kind = PropertyKind::Check;
    if (line.starts_with("COMBO")) kind = PropertyKind::Combo;
    if (kind == PropertyKind::None) return;
    CheckIndex(group_, kGroupSlots - 1);
    CheckIndex(property_, kPropertySlots - 1);
    // The slot is taken as soon as the kind is known, so a property with an empty name also uses
    // one up, and Count stops there.
    Property& prop = db.GroupSlot(group_).Slot(property_++);
    prop.kind = kind;
    std::size_t after = 0;
    prop.name = U(Quoted(line, 0, after));
    std::string_view extra;
    if (kind == PropertyKind::Combo) extra = Quoted(line, after, after);
    // The parameter: the number after the next "A", up to a blank.
    Cut cut{line};
    // The search starts behind the quoted parts, so an "A" in the name or in the value list is not
    // taken for the parameter. EDIT "Area" A12 P[2*B] gives parameter 12 and extra "2*B".
    const std::size_t a = FindFrom(line, "A", after);
    prop.parameter = ToInt16(detail::LeadingInt(
        a == std::string_view::npos ? "" : cut(static_cast<std::int32_t>(a + 1), "A", " ")));
    const std::size_t rest = a == std::string_view::npos ? after : a + 1;
    if (kind == PropertyKind::Edit) {
      const std::size_t p = FindFrom(line, "P[", rest);
      if (p != std::string_view::npos) {
        prop.extra = U(cut(static_cast<std::int32_t>(p + 1), "P[", "]"));
        return;
      }
      // Without a P text, a G counts only within the last six characters and behind the
      // parameter's "A": EDIT "H" A4 [G15] gives "[G]=15".
      const std::size_t tail = line.size() < 6 ? 0 : line.size() - 6;
      const std::size_t g = FindFrom(line, "G", std::max(tail, rest));
      if (g != std::string_view::npos) {
        std::string_view value = line.substr(g + 1);
        value = value.substr(0, value.find(']'));
        prop.extra = kGValuePrefix + U(value);
      }
      return;
    }
    if (kind == PropertyKind::Check) {
      // The L needs a blank before it, and its text runs to the next blank: CHECK "Lid" A5 L7
      // gives "7".
      const std::size_t l = FindFrom(line, " L", rest);
      if (l != std::string_view::npos) {
        std::string_view value = line.substr(l + 2);
        prop.extra = U(value.substr(0, value.find(' ')));
      }
      return;
    }
    prop.extra = U(extra);
  }

  void SpecificationLine(int k, std::string_view line) {
    CheckIndex(k, kSpecificationSlots - 1);
    Specification& spec = m_.specifications[static_cast<std::size_t>(k)];
    Cut cut{line};
    if (line.starts_with("[SPECIFICATION_")) {
      spec.title = U(cut(1, "_", "]"));
      auto& entries = out_.specificationEntries;
      // Entries are placed by slot number, so position k in the list matches specification k; a
      // slot without a header line stays an empty entry.
      if (entries.size() <= static_cast<std::size_t>(k)) entries.resize(static_cast<std::size_t>(k) + 1);
      entries[static_cast<std::size_t>(k)] = kSpecificationEntryPrefix + spec.title;
    } else if (line.starts_with("LIB_NAME=")) {
      spec.libName = U(cut(1, "=", " "));
    } else if (line.starts_with("FIRST_PART=")) {
      spec.firstPart = U(cut(1, "=", " "));
    } else if (line.starts_with("SECOND_PART=")) {
      spec.secondPart = U(cut(1, "=", " "));
    } else if (line.starts_with("COLUMN_")) {
      const int column = detail::LeadingInt(cut(1, "_", "="));
      CheckIndex(column, kSpecificationColumns - 1);
      const std::size_t eq = line.find('=');
      std::string_view cells = eq == std::string_view::npos ? "" : line.substr(eq + 1);
      // "COLUMN_2=Pipe[1]|Bend[3]" sets column 2 of this specification to "Pipe" in database 1 and
      // to "Bend" in database 3. Empty cells between bars are skipped.
      while (!cells.empty()) {
        const std::size_t bar = cells.find('|');
        const std::string_view cell = cells.substr(0, bar);
        cells = bar == std::string_view::npos ? "" : cells.substr(bar + 1);
        if (cell.empty()) continue;
        const std::size_t open = cell.find('[');
        std::string_view number;
        if (open != std::string_view::npos) {
          number = cell.substr(open + 1);
          number = number.substr(0, number.find(']'));
        }
        const int n = detail::LeadingInt(number);
        CheckIndex(n, kMaxDatabaseNumber);
        // The cell is stored with the database it names, not with the specification. This may
        // create a database that has no [DATA_n] section; it does not enter the database list.
        m_.DatabaseSlot(n).SpecCellSlot(k, column) = U(cell.substr(0, open));
      }
    }
  }

  // The text between the first quote at or after `from` and the next one (the rest of the line
  // when that one is missing); `after` becomes the position after the closing quote.
  static std::string_view Quoted(std::string_view line, std::size_t from, std::size_t& after) {
    const std::size_t open = FindFrom(line, "\"", from);
    if (open == std::string_view::npos) {
      // The end of the line makes the searches that start from here find nothing.
      after = line.size();
      return {};
    }
    const std::size_t close = line.find('"', open + 1);
    after = close == std::string_view::npos ? line.size() : close + 1;
    return line.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
  }

  void Finish(const QvbLines& lines) {
    if (out_.databaseEntries.empty()) Fail(ErrorCode::NoDatabase);
    m_.headerComment = U(lines.Comment({SectionKind::FileHeader, 0}));
    for (const auto& [section, text] : lines.comments) {
      // A comment block whose section number lies outside the tables is dropped without an error,
      // unlike a line of such a section.
      if (section.kind == SectionKind::Properties && section.number >= 0 &&
          section.number <= kMaxDatabaseNumber) {
        m_.DatabaseSlot(section.number).propertiesComment = U(text);
      } else if (section.kind == SectionKind::Specification &&
                 section.number < kSpecificationSlots) {
        m_.specifications[static_cast<std::size_t>(section.number)].comment = U(text);
      }
    }
    MoveTemporaryRow();
    for (int p = 0; p < listCount_; ++p) {
      // Only databases from the list get the default for a control parameter of 0.
      Database& db = m_.DatabaseSlot(m_.databaseList[static_cast<std::size_t>(p)]);
      if (db.controlParam == 0) db.controlParam = kDefaultControlParam;
    }
    // A parent of 0 means the root, so a row that was read into the root slot is discarded.
    m_.tree[kRootSlot] = TreeRow{};
  }

  // Record 1001 is only a temporary number: its row takes the first free slot, and its children
  // follow it.
  void MoveTemporaryRow() {
    TreeRow& temp = m_.tree[kTempSlot];
    if (!temp.InUse()) return;
    int slot = 1;
    while (slot <= kMaxObjects && m_.tree[static_cast<std::size_t>(slot)].InUse()) ++slot;
    if (slot > kMaxObjects) Fail(ErrorCode::TreeFull);
    TreeRow& row = m_.tree[static_cast<std::size_t>(slot)];
    row = std::move(temp);
    row.record = static_cast<std::int16_t>(slot);
    // Moving a row copies its numbers, so the old slot would still count as in use. With slots 1
    // to 41 taken, the row becomes record 42, and each row whose parent was 1001 then gets parent
    // 42.
    temp = TreeRow{};
    for (TreeRow& child : m_.tree) {
      if (child.InUse() && child.parent == kTempSlot) child.parent = static_cast<std::int16_t>(slot);
    }
  }

  ReadOutcome& out_;
  Catalogue& m_;
  // Runs through the whole file, while the three counters below belong to the current section and
  // restart with it.
  int listCount_ = 0;
  int rowCounter_ = 0;
  int group_ = 0;
  int property_ = 0;
};

}  // namespace

ReadOutcome ReadCatalogueBytes(std::string_view cp1251) {
  ReadOutcome out;
  try {
    Interpreter(out).Run(detail::SplitLinesIn(cp1251, false));
  } catch (const ReadFailure& failure) {
    // The catalogue may be half filled at this point, so callers have to look at the status before
    // using it.
    out.status = failure.status;
    out.error = failure.error;
  }
  return out;
}

ReadOutcome ReadCatalogueText(std::string_view utf8) {
  return ReadCatalogueBytes(platform::ToCp1251(utf8));
}

ReadOutcome ReadCatalogueFile(std::string_view path) {
  std::string bytes;
  if (!platform::ReadFile(path, bytes)) {
    ReadOutcome out;
    out.status = ReadStatus::Failed;
    // The existence check comes only after the failed read and just chooses between the two
    // messages.
    out.error = platform::FileExists(path) ? ErrorCode::FileAccess : ErrorCode::FileNotFound;
    return out;
  }
  return ReadCatalogueBytes(bytes);
}

}  // namespace qvb

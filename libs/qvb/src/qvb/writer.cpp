/*
 * Turns a catalogue in memory into its text form and, as a separate step, into Windows-1251 bytes.
 * BuildCatalogueText sends the header, tree, data, properties and specifications, in that order,
 * to one Output, which ends each line with CR LF. The text is UTF-8 until ToFileBytes encodes it.
 * Building can change the catalogue, because WriteData fills blank real values in place.
 */
#include "qvb/writer.h"

#include <cmath>
#include <vector>

#include "platform/codepage.h"
#include "platform/numtext.h"
#include "qvb/base_line.h"
#include "qvb/system_formats.h"
#include "qvb/text_routines.h"
#include "qvb/texts.h"

namespace qvb {
namespace {

constexpr const char* kNoBreakSpace = "\u00A0";

// Removes blanks only, not tabs. Text made up of blanks alone gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

void AppendValue(std::string& out, ParamFormat format, std::string_view value) {
  switch (format) {
    case ParamFormat::Integer: {
      const double v = std::floor(LeadingNumber(value));
      // The limit keeps the cast within long long; NaN and larger values go through FormatReal.
      // Rounding is downward, so -2.5 is written as -3.
      out += std::fabs(v) < 9e18 ? platform::FormatInt(static_cast<long long>(v)) : FormatReal(v);
      return;
    }
    case ParamFormat::Real: {
      if (TrimBlanks(value).empty()) {
        out += '0';
        return;
      }
      // LeadingNumber gets a decimal point, and FormatReal puts the comma back: "1,50" is written
      // as 1,5.
      std::string point(value);
      for (char& c : point) {
        if (c == ',') c = '.';
      }
      out += FormatReal(LeadingNumber(point));
      return;
    }
    default: {
      const std::string_view trimmed = TrimBlanks(value);
      out += '"';
      // A blank value is written as one blank between the quotes, never as an empty pair.
      out += trimmed.empty() ? std::string_view(" ") : trimmed;
      out += '"';
      return;
    }
  }
}


std::string Dashes() { return std::string(76, '-'); }

class Output {
 public:
  void Line(std::string_view line) {
    text_.append(line);
    text_.append("\r\n");
  }
  // Adds the final empty line and moves the text out, so this is the last call on an Output.
  std::string Take() {
    text_.append("\r\n");
    return std::move(text_);
  }

 private:
  std::string text_;
};

void WriteTree(const Catalogue& m, Output& out) {
  out.Line("[TREE]");
  out.Line("");
  // The upper bound is inclusive, so the tree must hold kMaxObjects + 1 rows.
  for (int slot = 0; slot <= kMaxObjects; ++slot) {
    const TreeRow& row = m.tree[static_cast<std::size_t>(slot)];
    if (!row.InUse()) continue;
    // A row with record 5, parent 2, name Bolts, no views and link 12 becomes
    // "5#2#Bolts#DATA_12#". Empty views are left out altogether, so a view's place in the line
    // doesn't tell its index.
    std::string line = platform::FormatInt(row.record) + "#" + platform::FormatInt(row.parent) +
                       "#" + std::string(TrimBlanks(row.name)) + "#";
    for (const std::string& view : row.views) {
      if (!view.empty()) line += view + "#";
    }
    if (row.link != 0) line += "DATA_" + platform::FormatInt(row.link) + "#";
    out.Line(line);
  }
  out.Line("");
  out.Line("[END]");
  out.Line("");
}

// The column names go inside the comment block, where SplitLinesIn picks up names from lines
// containing " - ". They need lines of their own, since the opening and closing lines of a block
// are not searched for names.
void WriteData(int n, Database& db, const std::string& date, Output& out) {
  out.Line("[DATA_" + platform::FormatInt(n) + "]");
  out.Line("/* " + Dashes());
  out.Line(std::string(13, ' ') + kEditorName + " (" + kMakerName + ")  " + date);
  out.Line("   " + Dashes());
  const int columns = db.ParameterCount();
  std::string types = "TYPES=";
  for (int c = 0; c < columns; ++c) {
    std::string line(" ");
    line += platform::FormatInt(c);
    line += " - ";
    line += db.names[static_cast<std::size_t>(c)];
    out.Line(line);
    // Letters are added in the same loop as the names, so the position in TYPES= is the column
    // number. Text, real and integer columns in that order give "TYPES=SFI".
    switch (db.formats[static_cast<std::size_t>(c)]) {
      case ParamFormat::Integer: types += 'I'; break;
      case ParamFormat::Real: types += 'F'; break;
      default: types += 'S'; break;
    }
  }
  out.Line("   " + Dashes());
  out.Line("*/");
  out.Line("");
  out.Line(types);
  out.Line("");
  out.Line("CONTROL_PARAM=A" + platform::FormatInt(db.controlParam));
  out.Line("");
  for (int i = 0; i < 3; ++i) {
    const std::string& field = db.editFields[static_cast<std::size_t>(i)];
    if (field.empty()) continue;
    // Fields are stored from 0 but numbered from 1 in the text; an empty field leaves a gap in the
    // numbers.
    out.Line("EDIT_" + platform::FormatInt(i + 1) + "=P[" + field + "]");
    out.Line("");
  }
  if (!db.commentField1.empty()) {
    out.Line("COMMENT_FIELD1=" + db.commentField1);
    out.Line("");
  }
  if (!db.commentField2.empty()) {
    out.Line("COMMENT_FIELD2=" + db.commentField2);
    out.Line("");
  }
  std::string line;
  // The first row with an empty column 0 ends the table, so rows behind such a gap are not
  // written.
  for (int r = 0; r <= kMaxTypeSizes && !db.Value(r, 0).empty(); ++r) {
    line.clear();
    for (int c = 0; c < columns; ++c) {
      const ParamFormat format = db.formats[static_cast<std::size_t>(c)];
      if (format == ParamFormat::Real && TrimBlanks(db.Value(r, c)).empty()) {
        // Stores the 0 in the database itself, so after writing, the value in memory agrees with
        // the text. This is why db can't be const.
        db.ValueSlot(r, c).assign(1, '0');
      }
      AppendValue(line, format, db.Value(r, c));
      line += ' ';
    }
    // No-break spaces leave as tabs, and SplitLinesIn turns tabs into plain blanks on reading.
    if (line.find(kNoBreakSpace) != std::string::npos) line = Replace(line, kNoBreakSpace, "\t");
    out.Line(line);
  }
  out.Line("");
  out.Line("[END]");
  out.Line("");
}

// Gives one line per property, or an empty string for kind None, which WriteProperties leaves out.
// A combo has its extra text quoted before the parameter, even when empty; the other kinds add
// theirs after it and only if there is any.
std::string PropertyLine(const Property& p) {
  const std::string name = "\"" + p.name + "\"";
  const std::string parameter = " A" + platform::FormatInt(p.parameter);
  switch (p.kind) {
    case PropertyKind::Edit:
      if (p.extra.starts_with(kGValuePrefix)) {
        // Of an extra with this prefix, only the part after the first '=' is written.
        return "EDIT " + name + parameter + " G" + p.extra.substr(p.extra.find('=') + 1);
      }
      return "EDIT " + name + parameter + (p.extra.empty() ? "" : " P[" + p.extra + "]");
    case PropertyKind::Check:
      return "CHECK " + name + parameter + (p.extra.empty() ? "" : " L" + p.extra);
    case PropertyKind::Combo:
      return "COMBO " + name + " \"" + p.extra + "\"" + parameter;
    case PropertyKind::None:
      break;
  }
  return {};
}

void WriteProperties(int n, const Database& db, Output& out) {
  out.Line("[PROPERTIES_" + platform::FormatInt(n) + "]");
  out.Line(db.propertiesComment);
  out.Line("");
  for (int g = 0; g < db.GroupCount(); ++g) {
    const PropertyGroup& group = db.Group(g);
    out.Line("GROUP \"" + group.name + "\"");
    for (int p = 0; p < group.Count(); ++p) {
      const std::string line = PropertyLine(group.At(p));
      if (!line.empty()) out.Line(line);
    }
    out.Line("END");
    out.Line("");
  }
  out.Line("[END]");
  out.Line("");
}

void WriteSpecification(const Catalogue& m, int k, Output& out) {
  const Specification& spec = m.specifications[static_cast<std::size_t>(k)];
  out.Line("[SPECIFICATION_" + spec.title + "]");
  out.Line(spec.comment);
  out.Line("");
  out.Line("LIB_NAME=" + spec.libName);
  out.Line("FIRST_PART=" + spec.firstPart);
  out.Line("SECOND_PART=" + spec.secondPart);
  out.Line("");
  const int databases = m.DatabaseListCount();
  for (int c = 0; c < kSpecificationColumns; ++c) {
    std::string cells;
    // Collects one column across all databases, each cell tagged with its database number: "A" in
    // database 3 and "B" in database 7 give "A[3]|B[7]" once the last separator is dropped.
    for (int p = 0; p < databases; ++p) {
      const int n = m.databaseList[static_cast<std::size_t>(p)];
      const std::string& cell = m.DatabaseAt(n).SpecCell(k, c);
      if (cell.empty()) continue;
      cells += cell + "[" + platform::FormatInt(n) + "]|";
    }
    // Besides leaving out empty columns, this guards pop_back, which needs a non-empty string.
    if (cells.empty()) continue;
    cells.pop_back();
    out.Line("COLUMN_" + platform::FormatInt(c) + "=" + cells);
  }
  out.Line("");
  out.Line("[END]");
}

}  // namespace

// Applies the same rules as the data rows, so the result is exactly the text a cell gets there,
// before no-break spaces are replaced.
std::string FormatValue(ParamFormat format, std::string_view value) {
  std::string out;
  AppendValue(out, format, value);
  return out;
}

std::string BuildCatalogueText(Catalogue& m, double editingTime,
                               platform::Clock::time_point today) {
  Output out;
  out.Line(m.headerComment);
  out.Line("");
  out.Line("[ID]");
  out.Line("BASE_TYPE=" + m.databaseId);
  out.Line("BASE_LINE=" + ScrambleEditingTime(editingTime));
  out.Line("[END]");
  out.Line("");
  WriteTree(m, out);

  const std::string date = FormatShortDate(today);
  const int databases = m.DatabaseListCount();
  for (int p = 0; p < databases; ++p) {
    const int n = m.databaseList[static_cast<std::size_t>(p)];
    Database& db = m.DatabaseSlot(n);
    // Data needs a filled first cell, while properties below depend on the first group's name. A
    // database can therefore appear in one kind of section and not in the other.
    if (!db.Value(0, 0).empty()) WriteData(n, db, date, out);
  }
  for (int p = 0; p < databases; ++p) {
    const int n = m.databaseList[static_cast<std::size_t>(p)];
    const Database& db = m.DatabaseAt(n);
    if (!db.Group(0).name.empty()) WriteProperties(n, db, out);
  }
  // The order matters on reading: SplitLinesIn numbers specifications by their place in the text,
  // so k comes back as the same number.
  for (int k = 0; k < m.SpecificationCount(); ++k) WriteSpecification(m, k, out);
  return out.Take();
}

// Answers nullopt for invalid UTF-8 or for the first character the code page lacks, so nothing is
// replaced silently and no partial result gets out.
std::optional<std::string> ToFileBytes(std::string_view utf8) {
  // The code page's characters above ASCII all lie below U+2200: a table of them, taken once
  // from the platform's conversion, turns a whole file at the speed of a lookup.
  constexpr char32_t kTableEnd = 0x2200;
  static const std::vector<unsigned char> table = [] {
    std::vector<unsigned char> t(kTableEnd, 0);
    for (char32_t c = 0x80; c < kTableEnd; ++c) {
      const std::string b = platform::ToCp1251(platform::CodePointToUtf8(c));
      // A zero entry means that no byte exists. A '?' for a character above ASCII is the
      // conversion's substitute, so it counts as missing too.
      if (b.size() == 1 && b[0] != '?') t[c] = static_cast<unsigned char>(b[0]);
    }
    return t;
  }();
  // The loop below relies on this check: it reads continuation bytes without testing for the end
  // of the text.
  if (!platform::IsValidUtf8(utf8)) return std::nullopt;
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. Bytes D0 96 give (0x10 << 6) | 0x16 = 0x416, the letter "Ж".
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += length;
    // The range test has to come first, because it protects the table lookup.
    if (c >= kTableEnd || table[c] == 0) return std::nullopt;
    bytes.push_back(static_cast<char>(table[c]));
  }
  return bytes;
}

}  // namespace qvb

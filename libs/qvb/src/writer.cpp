#include "qvb/writer.h"

#include <cmath>

#include "platform/codepage.h"
#include "platform/numtext.h"
#include "qvb/base_line.h"
#include "qvb/system_formats.h"
#include "qvb/text_routines.h"
#include "qvb/texts.h"

namespace qvb {
namespace {

constexpr const char* kNoBreakSpace = "\u00A0";

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

std::string Dashes() { return std::string(76, '-'); }

class Output {
 public:
  void Line(std::string_view line) {
    text_.append(line);
    text_.append("\r\n");
  }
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
  for (int slot = 0; slot <= kMaxObjects; ++slot) {
    const TreeRow& row = m.tree[static_cast<std::size_t>(slot)];
    if (!row.InUse()) continue;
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

void WriteData(int n, Database& db, const std::string& date, Output& out) {
  out.Line("[DATA_" + platform::FormatInt(n) + "]");
  out.Line("/* " + Dashes());
  out.Line(std::string(13, ' ') + kEditorName + " (" + kMakerName + ")  " + date);
  out.Line("   " + Dashes());
  const int columns = db.ParameterCount();
  std::string types = "TYPES=";
  for (int c = 0; c < columns; ++c) {
    out.Line(" " + platform::FormatInt(c) + " - " + db.names[static_cast<std::size_t>(c)]);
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
  for (int r = 0; r <= kMaxTypeSizes && !db.Value(r, 0).empty(); ++r) {
    std::string line;
    for (int c = 0; c < columns; ++c) {
      const ParamFormat format = db.formats[static_cast<std::size_t>(c)];
      if (format == ParamFormat::Real && TrimBlanks(db.Value(r, c)).empty()) {
        db.ValueSlot(r, c) = "0";
      }
      line += FormatValue(format, db.Value(r, c));
      line += ' ';
    }
    if (line.find(kNoBreakSpace) != std::string::npos) line = Replace(line, kNoBreakSpace, "\t");
    out.Line(line);
  }
  out.Line("");
  out.Line("[END]");
  out.Line("");
}

std::string PropertyLine(const Property& p) {
  const std::string name = "\"" + p.name + "\"";
  const std::string parameter = " A" + platform::FormatInt(p.parameter);
  switch (p.kind) {
    case PropertyKind::Edit:
      if (p.extra.starts_with(kGValuePrefix)) {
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
    for (int p = 0; p < databases; ++p) {
      const int n = m.databaseList[static_cast<std::size_t>(p)];
      const std::string& cell = m.DatabaseAt(n).SpecCell(k, c);
      if (cell.empty()) continue;
      cells += cell + "[" + platform::FormatInt(n) + "]|";
    }
    if (cells.empty()) continue;
    cells.pop_back();
    out.Line("COLUMN_" + platform::FormatInt(c) + "=" + cells);
  }
  out.Line("");
  out.Line("[END]");
}

}  // namespace

std::string FormatValue(ParamFormat format, std::string_view value) {
  switch (format) {
    case ParamFormat::Integer: {
      const double v = std::floor(LeadingNumber(value));
      if (std::fabs(v) < 9e18) return platform::FormatInt(static_cast<long long>(v));
      return FormatReal(v);
    }
    case ParamFormat::Real: {
      if (TrimBlanks(value).empty()) return "0";
      std::string point(value);
      for (char& c : point) {
        if (c == ',') c = '.';
      }
      return FormatReal(LeadingNumber(point));
    }
    default: {
      const std::string_view trimmed = TrimBlanks(value);
      return trimmed.empty() ? "\" \"" : "\"" + std::string(trimmed) + "\"";
    }
  }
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
    if (!db.Value(0, 0).empty()) WriteData(n, db, date, out);
  }
  for (int p = 0; p < databases; ++p) {
    const int n = m.databaseList[static_cast<std::size_t>(p)];
    const Database& db = m.DatabaseAt(n);
    if (!db.Group(0).name.empty()) WriteProperties(n, db, out);
  }
  for (int k = 0; k < m.SpecificationCount(); ++k) WriteSpecification(m, k, out);
  return out.Take();
}

std::optional<std::string> ToFileBytes(std::string_view utf8) {
  std::string bytes = platform::ToCp1251(utf8);
  if (platform::FromCp1251(bytes) != utf8) return std::nullopt;
  return bytes;
}

}  // namespace qvb

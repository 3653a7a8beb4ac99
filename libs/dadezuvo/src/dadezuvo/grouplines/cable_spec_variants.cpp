/*
 * Turns the catalogue data behind a calculated cable into the specification variants written for
 * it. FindCableSource searches the cable rows stored on the boards for the library and section a
 * mark came from, and that pair is the key for the other two functions. CatalogueCableVariants
 * reads the section's definitions, fetches the cable's database row through CableRecordOf and
 * expands each column formula against it. A failed read gives an empty result or a row holding the
 * mark alone, so callers see no separate error.
 */
#include "dadezuvo/grouplines/cable_spec_variants.h"

#include "dadezuvo/boards/board_records.h"
#include "dadezuvo/cables/cable_catalogue.h"
#include "appbase/files/host_paths.h"
#include "appbase/files/qvb_file.h"
#include "dadezuvo/grouplines/cable_rows.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "appbase/host/spec_objects.h"
#include "appbase/text/text_lines.h"

namespace dadezuvo {

namespace {

constexpr int kVariantCableStyle = 900;
constexpr std::size_t kStoredSection = 1;  // grid column 8 among the stored texts 7..11

class CRowFields final : public appbase::CFieldSource {
 public:
  // Holds a reference, so the row must outlive this object. A column number outside the row reads
  // as an empty text.
  explicit CRowFields(const std::vector<std::string>& row) : row_(row) {}
  std::string Field(int n) override {
    return n >= 0 && static_cast<std::size_t>(n) < row_.size() ? row_[static_cast<std::size_t>(n)] : std::string();
  }

 private:
  const std::vector<std::string>& row_;
};

// The fields of one data line of the database: a text in double quotes, a number up to the next blank.
std::vector<std::string> DataFields(const std::string& line) {
  // For example, the line "AB 3x1" 12.5 "x y" gives three fields: AB 3x1, 12.5 and x y. Blanks
  // inside quotes stay in the field, and a quote left open takes the rest of the line.
  std::vector<std::string> fields;
  std::size_t at = line.find_first_not_of(" \t");
  while (at != std::string::npos) {
    const bool quoted = line[at] == '"';
    const std::size_t from = quoted ? at + 1 : at;
    const std::size_t end = quoted ? line.find('"', from) : line.find_first_of(" \t", from);
    fields.push_back(line.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    at = line.find_first_not_of(" \t", quoted ? end + 1 : end);
  }
  return fields;
}

bool NamesStyleLibrary(const std::string& name) {
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".lyt") == 0;
}

}  // namespace

std::vector<std::string> CableRecordOf(const CCableSource& source, const std::string& mark) {
  // The fallback has the full column count, so a formula that reads another column gets an empty
  // text instead of a wrong field.
  std::vector<std::string> fallback(kCableColumns);
  fallback[kCableMarkColumn] = mark;
  std::string folder, database;
  if (!appbase::GetQvbPaths(source.library, folder, database)) return fallback;
  const auto lines = appbase::ReadTextLines(database);
  if (!lines) return fallback;
  const std::string header = "[" + source.section + "]";
  bool inside = false;
  for (const std::string& line : *lines) {
    if (!inside) {
      // The header line is not read as data: rows start on the line after it and end at the first
      // line holding [END].
      inside = line.find(header) != std::string::npos;
      continue;
    }
    if (line.find("[END]") != std::string::npos) break;
    if (line.empty() || line.front() != '"') continue;
    std::vector<std::string> row = DataFields(line);
    if (row.size() > static_cast<std::size_t>(kCableMarkColumn) && row[kCableMarkColumn] == mark) return row;
  }
  return fallback;
}

CCableSource FindCableSource(const std::string& mark) {
  std::string root;
  if (!appbase::GetHostRootDir(root)) root.clear();
  for (const dt::reference board : AttrCarriers(boardattr::kCableRows)) {
    for (const CStoredCableRow& row : ReadStoredCableRows(board)) {
      if (row.mark != mark) continue;
      std::string library = row.library;
      appbase::MakeRootPath(library, root);
      // The first stored row with the mark decides; later boards are not compared with it.
      return {library, row.texts[kStoredSection]};
    }
  }
  return {};
}

std::vector<CCableSpecVariant> CatalogueCableVariants(const CCableSource& source, const std::string& mark,
                                                      const std::string& ownStyles) {
  std::vector<CCableSpecVariant> variants;
  if (source.library.empty() || source.section.empty()) return variants;
  std::vector<appbase::CTextList> definitions;
  std::string section = source.section;
  if (!appbase::ReadSpecDefs(source.library, section, definitions, true)) return variants;
  const std::vector<std::string> record = CableRecordOf(source, mark);
  CRowFields fields(record);
  for (const appbase::CTextList& definition : definitions) {
    CCableSpecVariant variant;
    // A definition that names no .lyt file takes the caller's styles together with style 900,
    // whatever number it carries. Otherwise library and number both come from the definition,
    // since a style number belongs to its library.
    const bool own = !NamesStyleLibrary(definition.libName);
    variant.library = own ? ownStyles : definition.libName;
    variant.style = own ? kVariantCableStyle : definition.number;
    variant.section = definition.firstPart;
    variant.subsection = definition.secondPart;
    variant.byPosition = true;
    for (const appbase::CStrIdItem& column : definition.columns) {
      std::string text;
      appbase::ExpandTemplate(text, column.formula, fields);
      variant.columns.emplace_back(column.column, text);
    }
    variants.push_back(std::move(variant));
  }
  return variants;
}

}  // namespace dadezuvo

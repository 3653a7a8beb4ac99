/*
 * Reads a catalogue database into sections of rows and answers lookups on them. Load resolves the
 * file and runs the base reader, which drives the steps here: a wanted section opens current_, its
 * type line sets columnCount_, data lines are split and checked against the conditions, and the
 * section's end moves current_ into sections_. Filters must therefore be set before Load, while
 * FindRow applies the conditions of the moment to rows already loaded. Derived classes see each
 * accepted row through OnRecord. PlaceCatalogueObject finally ties a stored row to a drawing
 * object.
 */
#include "zavizadu/catalogue/qvb_section_reader.h"

#include <algorithm>
#include <cstdlib>

#include "appbase/binding/dtobject_lib.h"
#include "appbase/text/text_lines.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/paths.h"

namespace zavizadu {
namespace {

bool LineHas(const std::string& line, const char* what) { return line.find(what) != std::string::npos; }

// The integer after the line's first "_".
int NumberAfterFirstUnderscore(const std::string& line) {
  // "[DATA_12]" gives 12, as atoi stops at the bracket; a line with no "_" or no digits after it
  // gives 0.
  const auto at = line.find('_');
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 1);
}

// The text after the last break counts as a line too, so "A\nB\n" gives "A", "B" and an empty line
// that an empty field matches. Dropping "\r" lets texts with Windows line ends match.
std::vector<std::string> ConditionLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  lines.push_back(line);
  return lines;
}

// Empty fields are kept so that positions stay fixed: "5##Name" gives "5", "" and "Name".
std::vector<std::string> TreeRowFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (auto at = line.find('#'); at != std::string::npos; at = line.find('#', start)) {
    fields.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The tree texts a node carries after its number, its parent's and its name.
constexpr int kTreeRowTexts = 11;
constexpr int kTreeRowName = 2, kTreeRowParent = 1, kTreeRowFirstText = 3;
// The row fields the catalogue library takes as the object's sizes.
constexpr int kCatalogueSizeFields[] = {5, 6, 7};

// A field past the end of the row gives 0, so short rows need no check by the caller.
double CatalogueFieldReal(const std::vector<std::string>& row, int field) {
  double value = 0;
  if (static_cast<std::size_t>(field) < row.size()) platform::ParseLeadingDouble(row[static_cast<std::size_t>(field)], value, true);
  return value;
}

}  // namespace

CQvbSectionReader::~CQvbSectionReader() = default;

void CQvbSectionReader::SetSectionFilter(std::int32_t number, bool replace) {
  if (replace) sectionFilter_.clear();
  // Duplicates are kept out because StopAfterSection counts the entries: the same number twice
  // would look like two wanted sections.
  if (std::find(sectionFilter_.begin(), sectionFilter_.end(), number) == sectionFilter_.end())
    sectionFilter_.push_back(number);
}

void CQvbSectionReader::SetTypeFilter(const std::string& types, bool replace) {
  if (replace) typeFilter_.clear();
  if (std::find(typeFilter_.begin(), typeFilter_.end(), types) == typeFilter_.end()) typeFilter_.push_back(types);
}

// With at most one number and one type string the read can end at the first finished section. A
// second entry in either filter means that another section may still match, so reading goes on.
bool CQvbSectionReader::StopAfterSection() const { return sectionFilter_.size() < 2 && typeFilter_.size() < 2; }

void CQvbSectionReader::AddCondition(const std::string& text, std::int32_t column, bool clear) {
  if (clear) conditions_.clear();
  const auto lineBreak = text.find('\n');
  // "A\nB" matches a field equal to either line, whereas a text that begins with its only break is
  // compared whole.
  conditions_.push_back({text, column, lineBreak != std::string::npos && lineBreak > 0});
}

bool CQvbSectionReader::Holds(const CQvbCondition& c, const std::string& field) const {
  if (!c.multi) return field == c.text;
  const auto lines = ConditionLines(c.text);
  return std::find(lines.begin(), lines.end(), field) != lines.end();
}

// Conditions on other columns are passed over, and several on the same column must all hold.
bool CQvbSectionReader::Match(const std::string& field, std::int32_t column) const {
  for (const auto& c : conditions_) {
    if (c.column == column && !Holds(c, field)) return false;
  }
  return true;
}

void CQvbSectionReader::OnRecord(std::vector<std::string> row) {
  if (current_) current_->rows.push_back(std::move(row));
}

bool CQvbSectionReader::IsWantedSection(const std::string& line) {
  if (!LineHas(line, "[DATA_")) return false;
  const int n = NumberAfterFirstUnderscore(line);
  if (!sectionFilter_.empty() && std::find(sectionFilter_.begin(), sectionFilter_.end(), n) == sectionFilter_.end())
    return false;
  current_ = std::make_unique<CQvbSection>();
  current_->number = n;
  current_->name = line;
  // No type line has been read for this section yet; 0 leaves its rows uncut until IsWantedTypes
  // sets the width.
  columnCount_ = 0;
  return true;
}

bool CQvbSectionReader::IsWantedTypes(const std::string& line) {
  if (!current_) return false;
  // The keyword, "=" and spaces are stripped, so "TYPES = SFF" becomes "SFF". Each remaining
  // character stands for one column, which makes columnCount_ 3.
  std::string value = line;
  for (const char* what : {"TYPES", "="}) {
    for (auto at = value.find(what); at != std::string::npos; at = value.find(what))
      value.erase(at, std::char_traits<char>::length(what));
  }
  std::erase(value, ' ');
  if (!typeFilter_.empty() && std::find(typeFilter_.begin(), typeFilter_.end(), value) == typeFilter_.end())
    return false;
  columnCount_ = value.size();
  current_->types = value;
  return true;
}

void CQvbSectionReader::OnDataRow(const std::string& line) {
  if (!current_) return;
  std::vector<std::string> row;
  std::string text = line;
  std::string token;
  int length = 0;
  for (int index = 0; GetToken(token, text, length, index, true); ++index) {
    // One failing field drops the whole row. A condition on a column the row does not reach is not
    // tested here, whereas FindRow counts it as failed.
    if (!Match(token, index)) return;
    row.push_back(token);
    if (columnCount_ != 0 && row.size() >= columnCount_) break;
  }
  OnRecord(std::move(row));
}

bool CQvbSectionReader::StopAtSectionEnd() {
  // Sections without rows are not stored, so an index into sections_ is not the section's number:
  // if 1 and 3 have rows and 2 has none, section 3 is at index 1. A derived OnRecord has to call
  // the base one, or its sections count as empty.
  if (current_ && !current_->rows.empty()) sections_.push_back(std::move(current_));
  current_.reset();
  return StopAfterSection();
}

int CQvbSectionReader::OnComment(const std::string& line) {
  if (!current_) return 0;
  if (LineHas(line, "COMMENT_FIELD1")) {
    current_->commentField1 = line;
    return 1;
  }
  // Each further comment line replaces the one before, so the last one stays.
  current_->comment = line;
  return 2;
}

int CQvbSectionReader::OnEdit(const std::string& line) {
  const int k = NumberAfterFirstUnderscore(line);
  if (current_ && k >= 1 && k <= 3) current_->edit[k - 1] = line;
  return k;
}

bool CQvbSectionReader::Load(bool readTree) {
  // Cleared before the path is checked, so a failed load leaves nothing of the previous library
  // behind.
  sections_.clear();
  treeRows_.clear();
  current_.reset();
  std::string folder, database;
  if (libraryPath_.empty() || !appbase::GetQvbPaths(libraryPath_, folder, database)) return false;
  database = platform::ResolvePath(database);
  if (!platform::FileExists(database)) return false;
  if (!ReadData(database)) {
    sections_.clear();
    return false;
  }
  // A section still open when the read ends is dropped.
  current_.reset();
  if (readTree) {
    // The tree needs its own pass over the file, as the data pass may have stopped after one
    // section. If this pass cannot read the file, the tree stays empty and the load still
    // succeeds.
    if (const auto lines = appbase::ReadTextLines(database)) {
      bool inTree = false;
      for (const std::string& line : *lines) {
        if (LineHas(line, "[TREE]")) inTree = true;
        else if (inTree && LineHas(line, "[END]")) break;
        else if (inTree && LineHas(line, "#")) treeRows_.push_back(line);
      }
    }
  }
  return true;
}

void CQvbSectionReader::TreePath(std::string& out, int row, int extra) const {
  if (row < 0 || row >= static_cast<int>(treeRows_.size()) || extra < 0 || extra >= kTreeRowTexts) return;
  const auto fields = TreeRowFields(treeRows_[static_cast<std::size_t>(row)]);
  const auto field = [](const std::vector<std::string>& f, int n) {
    return static_cast<std::size_t>(n) < f.size() ? f[static_cast<std::size_t>(n)] : std::string();
  };
  // Names are gathered from the node upwards and written in reverse. With rows "1#0#Root" and
  // "2#1#Bars#T0", row 1 and extra 0 collect "T0", "Bars", "Root" and append "|Root|Bars|T0".
  std::vector<std::string> names{field(fields, extra + kTreeRowFirstText), field(fields, kTreeRowName)};
  int parent = std::atoi(field(fields, kTreeRowParent).c_str());
  // Each row once: a ring of parents ends.
  std::vector<bool> used(treeRows_.size(), false);
  used[static_cast<std::size_t>(row)] = true;
  // Each pass searches from the first row again, because a parent may stand after its child in the
  // file. The climb ends when no unused row has the wanted number.
  for (bool found = true; found;) {
    found = false;
    for (std::size_t i = 0; i < treeRows_.size(); ++i) {
      if (used[i]) continue;
      const auto up = TreeRowFields(treeRows_[i]);
      if (std::atoi(field(up, 0).c_str()) != parent) continue;
      used[i] = found = true;
      names.push_back(field(up, kTreeRowName));
      parent = std::atoi(field(up, kTreeRowParent).c_str());
      break;
    }
  }
  for (auto it = names.rbegin(); it != names.rend(); ++it) out += "|" + *it;
}

void CQvbSectionReader::PlaceCatalogueObject(const appbase::DocumentDriver& document, dt::reference object,
                                             const std::string& library, int column, int section, int row,
                                             double value, int flag) const {
  if (!document || object == 0 || !document->Exists(object)) return;
  const CQvbSection* data = nullptr;
  std::vector<std::string> fields;
  // A section or row out of range does not stop the call: the object is placed with empty fields,
  // zero sizes and, without a section, number 0.
  if (section >= 0 && section < static_cast<int>(sections_.size())) {
    data = sections_[static_cast<std::size_t>(section)].get();
    if (row >= 0 && row < static_cast<int>(data->rows.size())) fields = data->rows[static_cast<std::size_t>(row)];
  }
  const dt::reference columnObject =
      data && column >= 0 && column < static_cast<int>(data->columnObjects.size()) ? data->columnObjects[static_cast<std::size_t>(column)] : 0;
  // The library part of the text as the catalogue library keeps paths: relative to its folder, so that a
  // drawing does not carry the installation's place.
  std::string name = library;
  // From "a.lfr|Root|Bars" only "a.lfr" is rewritten, and "|Root|Bars" is put back behind it;
  // without a bar the whole text is the path.
  const auto bar = name.find('|');
  std::string path = name.substr(0, bar);
  appbase::MakeDtobjectRelativePath(path);
  name = bar != std::string::npos ? path + name.substr(bar) : path;
  // Each edit line ends with its own bar, so three parts are present even when they are empty.
  const std::string edits = data ? data->edit[0] + "|" + data->edit[1] + "|" + data->edit[2] + "|" : "|||";
  appbase::SetDtobjectObject(object, name, libraryPath_, data ? data->number : 0, static_cast<int>(columnObject),
                             CatalogueFieldReal(fields, kCatalogueSizeFields[0]), CatalogueFieldReal(fields, kCatalogueSizeFields[1]),
                             CatalogueFieldReal(fields, kCatalogueSizeFields[2]), value, data ? data->commentField1 : std::string(),
                             data ? data->comment : std::string(), edits, flag, 0, &fields);
}

void CQvbSectionReader::SetColumnObject(const appbase::DocumentDriver& document, dt::reference object,
                                        dt::reference columnObject, const std::string& library, int column,
                                        int section, int row, double value, int flag) {
  // Stored first, since PlaceCatalogueObject reads the column object back from the section. A
  // column outside the 12 slots is not kept, and the object is then placed with column object 0.
  if (section >= 0 && section < static_cast<int>(sections_.size()) && column >= 0 &&
      column < static_cast<int>(sections_[static_cast<std::size_t>(section)]->columnObjects.size()))
    sections_[static_cast<std::size_t>(section)]->columnObjects[static_cast<std::size_t>(column)] = columnObject;
  PlaceCatalogueObject(document, object, library, column, section, row, value, flag);
}

int CQvbSectionReader::FindRow(int section) const {
  // Without conditions each row would pass and the first would look like a match, hence -1.
  if (conditions_.empty() || section < 0 || section >= static_cast<int>(sections_.size())) return -1;
  const auto& rows = sections_[static_cast<std::size_t>(section)]->rows;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    bool all = true;
    for (const auto& c : conditions_) {
      const auto column = static_cast<std::size_t>(c.column);
      // A row too short for a condition's column fails it.
      if (c.column < 0 || column >= rows[r].size() || !Holds(c, rows[r][column])) {
        all = false;
        break;
      }
    }
    if (all) return static_cast<int>(r);
  }
  return -1;
}

// A position out of range and an empty field both give an empty text, so the caller cannot tell
// them apart.
std::string CQvbSectionReader::GetRowField(int section, int row, int column) const {
  if (section < 0 || section >= static_cast<int>(sections_.size())) return {};
  const auto& rows = sections_[static_cast<std::size_t>(section)]->rows;
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  const auto& fields = rows[static_cast<std::size_t>(row)];
  if (column < 0 || column >= static_cast<int>(fields.size())) return {};
  return fields[static_cast<std::size_t>(column)];
}

}  // namespace zavizadu

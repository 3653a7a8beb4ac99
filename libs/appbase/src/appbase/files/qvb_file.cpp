/*
 * Reads the text database that lies beside a fragment library: its tree of elements, the rows of
 * its data sections and its specification definitions. GetQvbPaths turns the library path into the
 * database path for all of them. CQvbFile::ReadData walks the lines and hands descriptions and
 * rows to OnComment, OnEdit and OnDataRow, through which CQvbTree filters and collects them;
 * wanted sections and types have to be set before that walk. CQvbItems loads the tree into indexed
 * rows, which the find methods search afterwards, so LoadTree has to come first. The remaining
 * functions scan the database on their own.
 */
#include "appbase/files/qvb_file.h"

#include <algorithm>
#include <cstdlib>

#include "appbase/files/host_paths.h"
#include "appbase/files/replace_text.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "appbase/text/text_lines.h"
#include "ui/treeview.h"

namespace appbase {
namespace {

std::string WithoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// The whole number after the first occurrence of `mark`; 0 when there is none.
int NumberAfter(const std::string& line, char mark) {
  const auto at = line.find(mark);
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 1);
}

std::string TextAfter(const std::string& line, char mark) {
  const auto at = line.find(mark);
  return at == std::string::npos ? std::string() : line.substr(at + 1);
}

// Gives at least one part and keeps empty ones, so "a##b" yields "a", "" and "b" and the position
// of a field stays its meaning.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// A tree row of the "[TREE]" section: id # parent # name # columns ... # DATA_n.
CQvbTreeItem ParseTreeRow(const std::string& line) {
  // "5#2#Bolts#M6#DATA_12" gives id 5, parent 2, name "Bolts", first column "M6" and data section
  // "DATA_12". State 2 marks a row that has a data section; the fields after that section are not
  // read, and columns beyond the array's size are dropped.
  CQvbTreeItem item;
  const std::vector<std::string> fields = Split(line, '#');
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i >= 3 && Contains(fields[i], "DATA_")) {
      item.dataSection = WithoutBlanks(fields[i]);
      item.state = 2;
      break;
    }
    if (i == 0) item.id = std::atoi(fields[i].c_str());
    else if (i == 1) item.parent = std::atoi(fields[i].c_str());
    else if (i == 2) item.name = fields[i];
    else if (i - 3 < item.columns.size()) item.columns[i - 3] = fields[i];
  }
  return item;
}

}  // namespace

// Splits at blanks and tabs, but a value that begins with a quote runs to the next quote: 12 "a b"
// 3 gives the values 12, a b and 3. A quote that is never closed takes the rest of the line, and
// "" gives an empty value.
std::vector<std::string> QvbRowValues(const std::string& line) {
  std::vector<std::string> values;
  std::size_t at = line.find_first_not_of(" \t");
  while (at != std::string::npos) {
    const bool quoted = line[at] == '"';
    const std::size_t from = quoted ? at + 1 : at;
    const std::size_t end = quoted ? line.find('"', from) : line.find_first_of(" \t", from);
    values.push_back(line.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    at = line.find_first_not_of(" \t", quoted ? end + 1 : end);
  }
  return values;
}

// "C:\Lib\Bolts.lfr" gives the folder "C:\Lib\Bolts\" and the database "C:\Lib\Bolts\bolts.qvb";
// the database name is lower-cased, the folder is not. On false both results stay as they were.
bool GetQvbPaths(const std::string& libraryPath, std::string& folder, std::string& database) {
  if (libraryPath.size() < 4) return false;
  const std::string tail = platform::ToLowerUtf8(libraryPath.substr(libraryPath.size() - 4));
  if (!Contains(tail, "lfr")) return false;
  const std::string stem = libraryPath.substr(0, libraryPath.size() - 4);
  folder = stem + "\\";
  const auto slash = stem.find_last_of("/\\");
  database = folder + platform::ToLowerUtf8(slash == std::string::npos ? stem : stem.substr(slash + 1)) + ".qvb";
  return true;
}

// The wanted names stand in one string, such as "[DATA_1][DATA_2]", which IsWantedSection
// searches. The brackets keep "[DATA_1]" from matching inside "[DATA_12]".
void CQvbFile::AddSectionName(const std::string& name, bool clearFirst) {
  if (clearFirst) wantedSections_.clear();
  std::string bracketed = name;
  if (bracketed.empty() || bracketed.front() != '[') bracketed.insert(0, "[");
  if (bracketed.back() != ']') bracketed += "]";
  wantedSections_ += bracketed;
}

void CQvbFile::AddTypes(const std::string& types, bool clearFirst) {
  if (clearFirst) wantedTypes_.clear();
  // Types lines are compared with their blanks removed.
  const std::string text = WithoutBlanks(types);
  if (!Contains(text, "TYPES=")) wantedTypes_ += "TYPES=";
  wantedTypes_ += text + "\n";
}

bool CQvbFile::IsWantedSection(const std::string& line) {
  const auto start = line.find("[DATA_");
  if (start == std::string::npos || wantedSections_.empty()) return false;
  const auto end = line.find(']', start);
  // The name is stored before it is known to be wanted, and set back to kNoSection when it is not.
  // Blanks inside the brackets do not count, and without a closing bracket the rest of the line is
  // the name.
  sectionName_ = WithoutBlanks(line.substr(start, end == std::string::npos ? std::string::npos : end - start + 1));
  if (wantedSections_.find(sectionName_) != std::string::npos) return true;
  sectionName_ = kNoSection;
  return false;
}

bool CQvbFile::IsWantedTypes(const std::string& line) {
  if (!Contains(line, "TYPES")) return false;
  lastTypes_ = WithoutBlanks(line);
  if (!Contains(lastTypes_, "TYPES=")) return false;
  // With no types added, the first types line of the section is accepted. The comparison uses the
  // text without blanks, while typesLine_ keeps the line as it stands in the file.
  if (!wantedTypes_.empty() && wantedTypes_.find(lastTypes_) == std::string::npos) return false;
  typesLine_ = line;
  return true;
}

// The whole line is stored, key included. The number returned tells an override which field was
// filled, with 0 for a line that is neither.
int CQvbFile::OnComment(const std::string& line) {
  if (Contains(line, "COMMENT_FIELD1")) {
    comment1_ = line;
    return 1;
  }
  if (Contains(line, "COMMENT_FIELD2")) {
    comment2_ = line;
    return 2;
  }
  return 0;
}

int CQvbFile::OnEdit(const std::string& line) {
  if (Contains(line, "EDIT_1")) {
    edit1_ = line;
    return 1;
  }
  if (Contains(line, "EDIT_2")) {
    edit2_ = line;
    return 2;
  }
  if (Contains(line, "EDIT_3")) {
    edit3_ = line;
    return 3;
  }
  return 0;
}

void CQvbFile::ClearDescription() {
  comment1_.clear();
  comment2_.clear();
  edit1_.clear();
  edit2_.clear();
  edit3_.clear();
}

// Moves through three stages: find a wanted section, find a wanted types line in it, then take its
// rows. True means that the file was read, not that a section matched.
bool CQvbFile::ReadData(const std::string& databasePath) {
  const auto lines = ReadTextLines(databasePath);
  if (!lines) return false;
  ClearDescription();
  bool sectionTaken = false, typesTaken = false, inBlock = false;
  for (const std::string& line : *lines) {
    if (line.empty()) continue;
    const int kind = Classify(line);
    // Lines of a block are skipped before any other test, so a section heading or "[END]" inside
    // one has no effect.
    if (inBlock) {
      inBlock = kind != kBlockEnd;
      continue;
    }
    if (kind == kBlockStart) {
      inBlock = true;
      continue;
    }
    if (platform::Utf8CharacterCount(line) < 2) continue;
    if (!sectionTaken) {
      sectionTaken = IsWantedSection(line);
      continue;
    }
    if (!typesTaken) {
      // A wanted section of another structure ends unread: the search for a types line must not run
      // on into the next section and take its rows for this one's.
      if (Contains(line, "[END]")) {
        sectionTaken = false;
        sectionName_ = kNoSection;
        continue;
      }
      typesTaken = IsWantedTypes(line);
      continue;
    }
    if (Contains(line, "CONTROL_PARAM") || Contains(line, "TYPES")) continue;
    if (Contains(line, "COMMENT_")) {
      OnComment(line);
    } else if (Contains(line, "EDIT_")) {
      OnEdit(line);
    } else if (Contains(line, "[END]")) {
      // When reading goes on, the search starts again at the section stage, and the description is
      // cleared so that one section's texts do not pass to the next.
      if (StopAtSectionEnd()) break;
      sectionTaken = typesTaken = false;
      ClearDescription();
    } else {
      OnDataRow(line);
      if (StopAfterRow()) break;
    }
  }
  return true;
}

// Loads the rows between "[TREE]" and "[END]", marks the groups that lead to elements and fills
// the view when one is given. An empty library path reads the database of the earlier call again.
// The old rows are gone even when the result is false.
bool CQvbItems::LoadTree(ui::TTreeView* tree, const std::string& libraryPath, const std::string& currentSection) {
  treeRows_.clear();
  rowsOfId_.clear();
  rowsOfParent_.clear();
  markedIds_.clear();
  firstElement_ = nullptr;
  tree_ = tree;
  if (tree && tree->Count() > 0) tree->Clear();
  if (!libraryPath.empty() && !GetQvbPaths(libraryPath, databaseFolder_, databasePath_)) return false;
  currentSection_ = currentSection;
  const auto lines = ReadTextLines(databasePath_);
  if (!lines) return false;
  groupIds_.clear();
  bool inTree = false;
  for (const std::string& line : *lines) {
    if (!inTree) {
      inTree = Contains(line, "[TREE]");
      continue;
    }
    if (Contains(line, "[END]")) break;
    if (Contains(line, "#")) treeRows_.push_back(ParseTreeRow(line));
  }
  for (std::size_t i = 0; i < treeRows_.size(); ++i) {
    // Positions are stored, not pointers, and several rows may share an id or a parent.
    rowsOfId_[treeRows_[i].id].push_back(i);
    rowsOfParent_[treeRows_[i].parent].push_back(i);
  }
  for (std::size_t i = 0; i < treeRows_.size(); ++i) {
    if (treeRows_[i].state == 2) MarkGroups(treeRows_[i].parent);
  }
  // The marked ids include a topmost parent that has no row of its own. With row 1 under 0 and
  // element 2 under 1, the ids 1 and 0 are marked, the smallest is 0, and filling starts with the
  // children of 0, which is row 1.
  const std::int32_t root = groupIds_.empty() ? 0 : *std::min_element(groupIds_.begin(), groupIds_.end());
  ui::TTreeNode* selected = nullptr;
  if (tree) {
    std::vector<bool> seen(treeRows_.size(), false);
    FillTree(root, selected, nullptr, seen);
    if (firstElement_) tree->SetSelected(selected ? selected : firstElement_);
  }
  return true;
}

// Climbs from an element's parent to the top and gives each row on the way state 1. Rows left at
// state 0 lead to no element, and FillTree leaves them out.
void CQvbItems::MarkGroups(std::int32_t id) {
  // Each id once, so a ring of parents ends.
  std::vector<std::int32_t> pending{id};
  while (!pending.empty()) {
    const std::int32_t next = pending.back();
    pending.pop_back();
    if (!markedIds_.insert(next).second) continue;
    groupIds_.push_back(next);
    const auto rows = rowsOfId_.find(next);
    if (rows == rowsOfId_.end()) continue;
    for (const std::size_t r : rows->second) {
      // An element that is itself a parent turns into a group here. The loop in LoadTree may then
      // pass it by, but its own parent is queued below, so the climb is still complete.
      treeRows_[r].state = 1;
      pending.push_back(treeRows_[r].parent);
    }
  }
}

void CQvbItems::FillTree(std::int32_t parent, ui::TTreeNode*& selected, ui::TTreeNode* parentItem,
                         std::vector<bool>& seen) {
  // Depth first, each parent's rows in file order, as a recursion over the rows would go.
  struct Level {
    const std::vector<std::size_t>* rows;
    std::size_t next;
    ui::TTreeNode* item;
  };
  static const std::vector<std::size_t> kNone;
  const auto childrenOf = [this](std::int32_t id) -> const std::vector<std::size_t>* {
    const auto it = rowsOfParent_.find(id);
    return it == rowsOfParent_.end() ? &kNone : &it->second;
  };
  std::vector<Level> levels{{childrenOf(parent), 0, parentItem}};
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next >= level.rows->size()) {
      levels.pop_back();
      continue;
    }
    // The position moves on before a push further down, because the push may move the levels in
    // memory and leave this reference invalid.
    const std::size_t i = (*level.rows)[level.next++];
    const CQvbTreeItem& row = treeRows_[i];
    if (row.state == 0 || seen[i]) continue;
    // A row met again lies on a ring of parents: shown once.
    seen[i] = true;
    ui::TTreeNode* under = level.item;
    ui::TTreeNode* item = tree_->Add(under, "", row.name);
    // An element carries its row's position as data and opens its direct group; a group carries -1
    // and has its children visited next. The current section may be given with or without
    // brackets.
    if (row.state == 2 && !row.dataSection.empty()) {
      if (under) under->SetExpanded(true);
      item->SetData(static_cast<std::intptr_t>(i));
      if (!firstElement_) firstElement_ = item;
      if (row.dataSection == currentSection_ || "[" + row.dataSection + "]" == currentSection_) selected = item;
    } else {
      item->SetData(-1);
      levels.push_back({childrenOf(row.id), 0, item});
    }
  }
}

// Climbs from the row to its topmost ancestor and joins the names from the top down, as in
// "|Fasteners|Bolts|M6|". Of several rows with the parent's id, the first not yet used is taken,
// so a ring of parents ends.
std::string CQvbItems::PathOf(std::size_t found) const {
  std::vector<std::size_t> chain{found};
  std::vector<bool> seen(treeRows_.size(), false);
  seen[found] = true;
  for (;;) {
    const auto rows = rowsOfId_.find(treeRows_[chain.back()].parent);
    if (rows == rowsOfId_.end()) break;
    const auto next = std::find_if(rows->second.begin(), rows->second.end(), [&](std::size_t i) { return !seen[i]; });
    if (next == rows->second.end()) break;
    seen[*next] = true;
    chain.push_back(*next);
  }
  std::string path = "|";
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += treeRows_[*it].name + "|";
  return path;
}

bool CQvbItems::FindBySection(const std::string& section, std::string& first, std::string& second,
                              std::string& path) const {
  first.clear();
  second.clear();
  path.clear();
  for (std::size_t i = 0; i < treeRows_.size(); ++i) {
    const CQvbTreeItem& row = treeRows_[i];
    if (row.dataSection.empty() || (row.dataSection != section && "[" + row.dataSection + "]" != section)) continue;
    first = row.columns[0];
    second = row.columns[1];
    path = PathOf(i);
    return true;
  }
  return false;
}

// Takes the first row in file order with exactly this name, be it a group or an element, shown in
// the tree or not.
bool CQvbItems::FindByName(const std::string& name, std::string& path) const {
  path.clear();
  for (std::size_t i = 0; i < treeRows_.size(); ++i) {
    if (treeRows_[i].name != name) continue;
    path = PathOf(i);
    return true;
  }
  return false;
}

void CQvbTree::AddFilter(const std::string& text, int column, bool clearFirst) {
  if (clearFirst) filters_.clear();
  adding_ = {text, column, Contains(text, "\n"), -1, 0};
  filters_.push_back(adding_);
}

// Filters on one column are alternatives, so one match is enough, and a column without filters
// takes any value. A filter text "M6\nM8" accepts M6 or M8. OnDataRow drops a row at its first
// refused column, so different columns have to match together.
bool CQvbTree::CheckField(const std::string& token, int column) const {
  bool columnHasFilters = false;
  for (const CTextRef& filter : filters_) {
    if (filter.column != column) continue;
    columnHasFilters = true;
    if (filter.text == token) return true;
    if (filter.alternatives) {
      for (const std::string& alternative : Split(filter.text, '\n')) {
        if (alternative == token) return true;
      }
    }
  }
  return !columnHasFilters;
}

void CQvbTree::OnDataRow(const std::string& line) {
  row_.SetSize(columns_, true);
  std::string copy = line;
  int length = static_cast<int>(copy.size());
  std::string token;
  for (int index = 0; index < columns_ && GetToken(token, copy, length, index, true); ++index) {
    if (!CheckField(token, index)) {
      row_.RemoveAll();
      return;
    }
    row_.SetAt(index, token);
  }
  // The row and its description are added together, so the same position in collected_ and
  // records_ belongs to one element; clearing has to empty both as well.
  collected_.AddRow(row_);
  records_.push_back(description_);
  row_.Reset();
}

int CQvbTree::OnComment(const std::string& line) {
  const int n = CQvbFile::OnComment(line);
  // Each stored record is a copy of description_, so this text reaches the rows that follow it and
  // not those already collected.
  if (n == 1) description_.texts[CObjLibRecord::kComment1] = line;
  if (n == 2) description_.texts[CObjLibRecord::kComment2] = line;
  return n;
}

int CQvbTree::OnEdit(const std::string& line) {
  const int n = CQvbFile::OnEdit(line);
  if (n >= 1 && n <= 3) description_.texts[static_cast<std::size_t>(CObjLibRecord::kEdit1 + n - 1)] = line;
  return n;
}

bool CQvbTree::ReadRecords(const CObjLibRecord& record, bool clearFirst, int columns) {
  if (columns == 0) return false;
  columns_ = columns;
  columnsFixed_ = true;
  if (clearFirst) {
    collected_.RemoveAll(true);
    records_.clear();
  }
  // Has to precede ReadData, which writes the description lines into this copy and stores it with
  // each accepted row. A record without a library path uses the database path set before.
  description_ = record;
  if (!record.LibraryPath().empty() && !GetQvbPaths(record.LibraryPath(), databaseFolder_, databasePath_))
    return false;
  return ReadData(databasePath_);
}

bool QvbSectionHasText(const std::string& libraryPath, const std::string& section, const std::string& text) {
  std::string folder, database;
  if (!GetQvbPaths(libraryPath, folder, database) || !platform::FileExists(database)) return false;
  const auto lines = ReadTextLines(database);
  if (!lines) return false;
  bool inSection = false;
  for (const std::string& line : *lines) {
    // The heading line itself is not searched for the text. After "[END]" the search for the
    // section starts again, so a later section with the same heading is searched too.
    if (!inSection) {
      inSection = Contains(line, section.c_str());
      continue;
    }
    if (Contains(line, "[END]")) {
      inSection = false;
      continue;
    }
    if (Contains(line, text.c_str())) return true;
  }
  return false;
}

bool ReadSpecDefs(const std::string& libraryPath, std::string& section, std::vector<CTextList>& definitions,
                  bool clearFirst) {
  if (clearFirst) definitions.clear();
  // "DATA_X" stands for the first line that contains "DATA_". The section is also a result: once
  // found, it becomes the heading line as read.
  if (Contains(section, "DATA_X")) {
    section = "DATA_";
  } else {
    if (section.empty() || section.front() != '[') section.insert(0, "[");
    if (section.back() != ']') section += "]";
  }
  std::string folder, database;
  if (!GetQvbPaths(libraryPath, folder, database) || !platform::FileExists(database)) return false;
  const auto lines = ReadTextLines(database);
  if (!lines) return false;
  bool inside = false, inBlock = false, read = false;
  std::string marker;
  for (const std::string& line : *lines) {
    const int kind = ClassifyLine(line);
    if (inBlock) {
      inBlock = kind != kBlockEnd;
      continue;
    }
    if (kind == kBlockStart) {
      inBlock = true;
      continue;
    }
    if (kind != kDataLine) continue;
    if (!inside) {
      if (!Contains(line, section.c_str())) continue;
      inside = true;
      section = line;
      // "[DATA_12]" gives the marker "[12]", which picks this section's part out of each column
      // line below. Definitions are then taken up to the end of the file, not just up to an
      // "[END]".
      marker = "[" + std::to_string(NumberAfter(line, '_')) + "]";
      continue;
    }
    if (Contains(line, "SPECIFICATION_")) {
      CTextList definition;
      definition.number = NumberAfter(line, '_');
      definitions.push_back(definition);
      read = true;
      continue;
    }
    // Lines before the first definition of this call are passed over; without this test they could
    // change a definition kept from an earlier call.
    if (!read) continue;
    CTextList& definition = definitions.back();
    if (Contains(line, "LIB_NAME")) {
      std::string path = platform::ToLowerUtf8(TextAfter(line, '='));
      // The lower-cased name becomes a full path in the host's system folder, whether or not the
      // file exists.
      GetHostPath(path, kHostSystemFolder, false);
      definition.libName = path;
    } else if (Contains(line, "FIRST_PART")) {
      definition.firstPart = std::atoi(TextAfter(line, '=').c_str());
    } else if (Contains(line, "SECOND_PART")) {
      definition.secondPart = std::atoi(TextAfter(line, '=').c_str());
    } else if (Contains(line, "COLUMN_")) {
      CStrIdItem item;
      item.column = NumberAfter(line, '_');
      // For the marker "[12]", "COLUMN_3=[12]a|[13]b" gives column 3 the formula "a". A column
      // with no part for this section is still added, without a formula from the line.
      for (std::string part : Split(TextAfter(line, '='), '|')) {
        if (!Contains(part, marker.c_str())) continue;
        ReplaceAll(part, marker, "");
        item.formula = part;
      }
      definition.columns.push_back(item);
    }
  }
  return read;
}

}  // namespace appbase

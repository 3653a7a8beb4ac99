/*
 * Edits the tables of an internal database in place: type-size rows, parameter columns, property
 * groups and specification slots. Insertions shift later entries towards the end and deletions
 * shift them back, through shared slot and column helpers. A column change must reach the cells,
 * formats, names and property references together, and a specification change must reach every
 * database and the column counts. The last functions turn stored texts into what the boxes and
 * tables show.
 */
#include "qvbedit/database_table.h"

#include <algorithm>
#include <cmath>

#include "qvb/text_routines.h"
#include "qvbcalc/numbers.h"
#include "qvbedit/text_lists.h"

namespace qvbedit {

using qvb::Database;
using qvb::ParamFormat;

namespace {

constexpr const char* kNewGroupName = "Новая группа";
constexpr int kLastMovableColumn = qvb::kParameterCount - 2;  // column 99 moves into 100

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// Inserts `item` at p into a list of `slots` slots: the last slot is dropped.
template <typename T>
void InsertSlot(std::vector<T>& items, int slots, int p, T item) {
  // Padding first makes p a valid position in a short list. With 4 slots, [a, b] and x at 1, the
  // list becomes [a, b, -, -], then [a, x, b, -, -], and is cut to [a, x, b, -].
  if (static_cast<int>(items.size()) < slots) items.resize(At(slots));
  items.insert(items.begin() + p, std::move(item));
  items.resize(At(slots));
}

// Removes the slot p of a list of `slots` slots: the last slot keeps its contents.
template <typename T>
void RemoveSlot(std::vector<T>& items, int slots, int p) {
  // With 4 slots, removing 1 from [a, b, c, d] gives [a, c, d] and then [a, c, d, d], so the
  // length stays fixed.
  if (static_cast<int>(items.size()) < slots) items.resize(At(slots));
  items.erase(items.begin() + p);
  items.push_back(items.back());
}

// The item is taken by value, so a copy of column p survives the shift. Moving backward keeps the
// overlapping range from overwriting entries not yet moved.
template <typename T, std::size_t N>
void InsertColumn(std::array<T, N>& items, int p, T item) {
  std::move_backward(items.begin() + p, items.end() - 1, items.end());
  items[At(p)] = std::move(item);
}

template <typename T, std::size_t N>
void RemoveColumn(std::array<T, N>& items, int p) {
  // Copied before the shift, which moves the last entry out of its place.
  const T last = items[N - 1];
  std::move(items.begin() + p + 1, items.end(), items.begin() + p);
  items[N - 1] = last;
}

void RenumberProperties(Database& db, int from, int delta) {
  for (qvb::PropertyGroup& group : db.groups)
    for (qvb::Property& property : group.properties) {
      const int v = property.parameter;
      // Inserting at 5 turns 5 into 6; deleting 5 turns 6 into 5 and leaves 5 itself alone. A
      // parameter of 0 is not renumbered, even when inserting at column 0.
      if (delta > 0 ? (v > 0 && v >= from) : v > from) property.parameter = static_cast<std::int16_t>(v + delta);
    }
}

void ShiftColumnsRight(Database& db, int p, bool copy) {
  for (auto& cells : db.rows) {
    // A row may hold fewer cells than there are columns; one that ends before p has nothing to
    // shift.
    if (static_cast<int>(cells.size()) <= p) continue;
    cells.insert(cells.begin() + p, copy ? cells[At(p)] : std::string());
    if (cells.size() > At(qvb::kParameterCount)) cells.resize(At(qvb::kParameterCount));
  }
  InsertColumn(db.formats, p, copy ? db.formats[At(p)] : ParamFormat::None);
  InsertColumn(db.names, p, copy ? db.names[At(p)] : std::string());
}

}  // namespace

void StoreCell(Database& db, int row, int column, std::string_view text) {
  db.ValueSlot(row, column) = text.empty() ? std::string(" ") : std::string(text);
}

std::vector<std::string> TypeSizeLabels(const Database& db) {
  std::vector<std::string> labels;
  // The first empty control cell ends the list, even if later rows are filled. A cell holding one
  // blank still counts as set.
  for (int r = 0; r < kTypeSizeRows && !db.Value(r, db.controlParam).empty(); ++r)
    labels.push_back(db.Value(r, db.controlParam));
  return labels;
}

std::optional<int> AddDatabase(qvb::Catalogue& model) {
  const int count = model.DatabaseListCount();
  if (count >= qvb::kDatabaseListSize) return std::nullopt;
  const auto inList = [&model](int n) {
    return std::find(model.databaseList.begin(), model.databaseList.end(), n) != model.databaseList.end();
  };
  int number = 1;
  while (number <= qvb::kMaxDatabaseNumber && inList(number)) ++number;
  if (number > qvb::kMaxDatabaseNumber) return std::nullopt;
  // This must be a copy: when the free number is 1, the reset below clears the very database the
  // formats come from.
  const auto formats = model.DatabaseAt(1).formats;
  Database& db = model.DatabaseSlot(number);
  db = Database{};
  // Formats are copied up to the first None, so columns after a gap are not taken over.
  for (int c = 0; c < qvb::kParameterCount && formats[At(c)] != ParamFormat::None; ++c) db.formats[At(c)] = formats[At(c)];
  model.databaseList[At(count)] = static_cast<std::int16_t>(number);
  return number;
}

void RemoveDatabaseAt(qvb::Catalogue& model, int position) {
  auto& list = model.databaseList;
  if (position < 0 || position >= qvb::kDatabaseListSize) return;
  // Closing the gap keeps the used entries together: removing position 1 from 3, 1, 2, 0 leaves 3,
  // 2, 0, 0.
  std::move(list.begin() + position + 1, list.end(), list.begin() + position);
  list.back() = 0;
}

void ShiftTypeSizesDown(Database& db, int p) {
  if (p < 0 || p >= static_cast<int>(db.rows.size())) return;
  // Row p is duplicated rather than blanked, so callers wanting an empty row must clear it, as
  // InsertBlankTypeSize does. The table grows by one row until it is full.
  std::vector<std::string> copy = db.rows[At(p)];
  db.rows.insert(db.rows.begin() + p, std::move(copy));
  if (db.rows.size() > At(kTypeSizeRows)) db.rows.resize(At(kTypeSizeRows));
}

void ShiftTypeSizesUp(Database& db, int p) {
  if (p < 0 || p >= static_cast<int>(db.rows.size())) return;
  // Only a full table repeats its last row; a shorter one simply loses a row.
  if (static_cast<int>(db.rows.size()) >= kTypeSizeRows) {
    RemoveSlot(db.rows, kTypeSizeRows, p);
  } else {
    db.rows.erase(db.rows.begin() + p);
  }
}

void InsertBlankTypeSize(Database& db, int p) {
  ShiftTypeSizesDown(db, p);
  // Clears the duplicate left by the shift, so cells beyond the formatted columns do not keep the
  // old values.
  if (p < static_cast<int>(db.rows.size())) db.rows[At(p)].clear();
  for (int c = 0; c < db.ParameterCount(); ++c) db.ValueSlot(p, c) = " ";
  if (p == 0) db.ValueSlot(0, 0) = " ";
}

void InsertParameter(Database& db, int p, int typeSizes) {
  if (p < 0 || p > kLastMovableColumn) return;
  ShiftColumnsRight(db, p, false);
  // The shift leaves the new column's format at None, which would end the run of formatted columns
  // here.
  db.formats[At(p)] = ParamFormat::Text;
  for (int r = 0; r < typeSizes; ++r) db.ValueSlot(r, p) = " ";
  RenumberProperties(db, p, +1);
}

void CopyParameter(Database& db, int p) {
  if (p < 0 || p > kLastMovableColumn) return;
  ShiftColumnsRight(db, p, true);
  // Properties that named p now name p + 1, the original column; the copy at p starts with no
  // property pointing to it.
  RenumberProperties(db, p, +1);
}

void DeleteParameter(Database& db, int p) {
  if (p < 0 || p >= qvb::kParameterCount - 1) return;
  for (auto& cells : db.rows) {
    if (static_cast<int>(cells.size()) <= p) continue;
    // A full row keeps its length and repeats its last cell, while a shorter row shrinks by one.
    if (cells.size() >= At(qvb::kParameterCount)) {
      cells.resize(At(qvb::kParameterCount));
      RemoveSlot(cells, qvb::kParameterCount, p);
    } else {
      cells.erase(cells.begin() + p);
    }
  }
  RemoveColumn(db.formats, p);
  RemoveColumn(db.names, p);
  RenumberProperties(db, p, -1);
}

std::string NormaliseValue(std::string_view text, ParamFormat format) {
  if (format == ParamFormat::Text) return std::string(text);
  std::string value(text);
  std::replace(value.begin(), value.end(), ',', '.');
  value = Trim(value);
  // Rounding goes down, not towards zero: "12,7" gives 12 and "-2,5" gives -3.
  if (format == ParamFormat::Integer) value = qvbcalc::WriteNumber(std::floor(qvbcalc::ReadNumber(value)));
  return value;
}

void InsertGroup(Database& db, int g, bool copy) {
  // The last slot is outside the range, since an insertion there would have no slot to move into.
  if (g < 0 || g >= qvb::kGroupSlots - 1) return;
  qvb::PropertyGroup group;
  if (copy) group = db.Group(g);
  else group.name = kNewGroupName;
  InsertSlot(db.groups, qvb::kGroupSlots, g, std::move(group));
}

void DeleteGroup(Database& db, int g) {
  if (g < 0 || g >= qvb::kGroupSlots - 1) return;
  RemoveSlot(db.groups, qvb::kGroupSlots, g);
}

void InsertProperty(qvb::PropertyGroup& group, int p, bool copy) {
  if (p < 0 || p >= qvb::kPropertySlots - 1) return;
  qvb::Property property;
  if (copy) property = group.At(p);
  else property.name = " ";
  InsertSlot(group.properties, qvb::kPropertySlots, p, std::move(property));
}

void DeleteProperty(qvb::PropertyGroup& group, int p) {
  if (p < 0 || p >= qvb::kPropertySlots - 1) return;
  RemoveSlot(group.properties, qvb::kPropertySlots, p);
}

std::string ValueListLines(std::string_view extra) {
  std::string lines;
  std::size_t start = 0;
  while (start <= extra.size()) {
    const std::size_t bar = std::min(extra.find('|', start), extra.size());
    // Empty pieces are skipped, so "a||b" becomes two lines and comes back from ValueListExtra as
    // "a|b".
    if (bar > start) lines += (lines.empty() ? "" : "\r\n") + std::string(extra.substr(start, bar - start));
    start = bar + 1;
  }
  return lines;
}

std::string ValueListExtra(std::string_view lines) {
  std::string extra;
  for (const std::string& line : SplitTextLines(lines))
    if (!line.empty()) extra += (extra.empty() ? "" : "|") + line;
  return extra;
}

namespace {

// Copies every field of specification slot `from` into slot `to`.
void CopySpecificationSlot(qvb::Catalogue& model, std::vector<int>& counts, int from, int to) {
  model.specifications[At(to)] = model.specifications[At(from)];
  counts[At(to)] = counts[At(from)];
  for (int n = 0; n < model.DatabaseTableSize(); ++n) {
    Database& db = model.DatabaseSlot(n);
    db.specCells[At(to)] = db.specCells[At(from)];
  }
}

}  // namespace

void InsertSpecification(qvb::Catalogue& model, std::vector<int>& counts, int k, bool copy) {
  if (k < 0 || k >= qvb::kSpecificationSlots - 1) return;
  counts.resize(At(qvb::kSpecificationSlots));
  // Runs from the end down so that a slot is read before it is overwritten: for k = 8, 9 goes to
  // 10, then 8 to 9. Slot k keeps its contents, which already makes it the copy.
  for (int j = qvb::kSpecificationSlots - 2; j >= k; --j) CopySpecificationSlot(model, counts, j, j + 1);
  if (copy) return;
  qvb::Specification& blank = model.specifications[At(k)];
  blank = qvb::Specification{};
  blank.title = blank.libName = blank.firstPart = blank.secondPart = " ";
  counts[At(k)] = 0;
  for (int n = 0; n < model.DatabaseTableSize(); ++n) model.DatabaseSlot(n).specCells[At(k)].clear();
}

void DeleteSpecification(qvb::Catalogue& model, std::vector<int>& counts, int k) {
  if (k < 0 || k >= qvb::kSpecificationSlots) return;
  counts.resize(At(qvb::kSpecificationSlots));
  // Runs upward for the same reason. The last slot is not cleared, and deleting it changes
  // nothing.
  for (int j = k; j < qvb::kSpecificationSlots - 1; ++j) CopySpecificationSlot(model, counts, j + 1, j);
}

namespace {

// The value of one reference: the type size's text in the column read after the item's first "A".
std::string ReferenceValue(std::string_view item, const Database& db, int row) {
  std::size_t a = item.find('A');
  if (a == std::string_view::npos) return {};
  while (a < item.size() && item[a] == 'A') ++a;
  const std::string_view rest = item.substr(a);
  if (rest.empty()) return {};
  const std::string trimmed = Trim(rest);
  // With no digit after the "A", the reference means column 0. "A3" reads column 3, "AA3" does
  // too, and a lone "A" gives an empty text.
  if (trimmed.empty() || trimmed[0] < '0' || trimmed[0] > '9') return db.Value(row, 0);
  const double column = qvb::LeadingNumber(rest);
  if (column < 0 || column >= qvb::kParameterCount) return {};
  return db.Value(row, static_cast<int>(column));
}

}  // namespace

// Joins the items between plus signs: A1+" x "+A2 with 10 and 20 in those columns gives "10 x 20".
// A cell without a plus is read as a single reference.
std::string SpecCellValue(std::string_view cell, const Database& db, int row) {
  if (cell.find('+') == std::string_view::npos) return ReferenceValue(cell, db, row);
  std::string value;
  std::size_t start = 0;
  while (start <= cell.size()) {
    const std::size_t plus = std::min(cell.find('+', start), cell.size());
    const std::string_view item = cell.substr(start, plus - start);
    start = plus + 1;
    if (item.empty()) continue;
    const std::size_t quote = item.find('"');
    if (quote == std::string_view::npos) {
      value += ReferenceValue(item, db, row);
      continue;
    }
    // Without a closing quote, the text runs to the end of the item.
    const std::size_t close = item.find('"', quote + 1);
    value += item.substr(quote + 1, close == std::string_view::npos ? std::string_view::npos : close - quote - 1);
  }
  return value;
}

}  // namespace qvbedit

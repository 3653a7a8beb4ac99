/*
 * Moves a group's cable rows between the grid's row of texts, the typed stored row and one
 * attribute on the board that holds the rows of all its groups. Reading takes the whole attribute
 * and leaves the choice of group to the caller; writing and deleting touch the rows of one group
 * only. A grid row's origin, read or newly chosen, decides whether it is stored when unticked and
 * whether a new choice replaces it.
 */
#include "dadezuvo/grouplines/cable_rows.h"

#include <cstdio>

#include "dadezuvo/boards/board_records.h"
#include "appbase/files/obj_lib_record.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/host/lib_attr.h"
#include "platform/codepage.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

// The group number, 12 columns of the row and three spares: 1 + 12 + 3 = 16.
constexpr int kCableRowColumns = 16;

std::string CableFixed2(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Each call with -1 adds the next column, so the order here fixes the types: integer 0, texts 1 to
// 6, integer 7, text 8, doubles 9 and 10, integers 11 to 15. CableRowPut and CableRowGet rely on
// these positions, and a change here must be made in both.
void CableRowLayout(appbase::CLibAttr& attr) {
  attr.SetInt(0, -1);
  for (int c = 1; c <= 6; ++c) attr.SetText("", -1);
  attr.SetInt(0, -1);
  attr.SetText("", -1);
  attr.SetDouble(0.0, -1);
  attr.SetDouble(0.0, -1);
  for (int c = 11; c < kCableRowColumns; ++c) attr.SetInt(0, -1);
}

void CableRowPut(appbase::CLibAttr& attr, const CStoredCableRow& row) {
  attr.SetInt(row.group, 0);
  attr.SetText(row.library.c_str(), 1);
  for (int c = 0; c < 5; ++c) attr.SetText(row.texts[static_cast<std::size_t>(c)].c_str(), 2 + c);
  attr.SetInt(row.check, 7);
  attr.SetText(row.mark.c_str(), 8);
  attr.SetDouble(row.current, 9);
  attr.SetDouble(row.length, 10);
  attr.SetInt(row.mainCores, 11);
  attr.SetInt(row.extraCores, 12);
  // The spare columns are written as zero whatever the row held before; CableRowGet does not read
  // them.
  for (int c = 13; c < kCableRowColumns; ++c) attr.SetInt(0, c);
}

CStoredCableRow CableRowGet(appbase::CLibAttr& attr) {
  CStoredCableRow row;
  row.group = attr.GetColumnInt(0);
  attr.GetText(row.library, 1);
  for (int c = 0; c < 5; ++c) attr.GetText(row.texts[static_cast<std::size_t>(c)], 2 + c);
  row.check = attr.GetColumnInt(7);
  attr.GetText(row.mark, 8);
  row.current = attr.GetColumnDouble(9);
  row.length = attr.GetColumnDouble(10);
  row.mainCores = attr.GetColumnInt(11);
  row.extraCores = attr.GetColumnInt(12);
  return row;
}

}  // namespace

// Index 0 is the first data row; at() throws for an index outside the list.
bool CGroupCables::Checked(int index) const { return rows.at(static_cast<std::size_t>(index))[cablecol::kCheck] == "1"; }

int CGroupCables::Cores(int index) const {
  const CableRow& row = rows.at(static_cast<std::size_t>(index));
  // An empty text counts as 0, so "3" and "" give 3 cores.
  return std::atoi(row[cablecol::kMainCores].c_str()) + std::atoi(row[cablecol::kExtraCores].c_str());
}

CableRow RowFromStored(const CStoredCableRow& stored, const std::string& absoluteLibrary) {
  CableRow row;
  row[cablecol::kLibrary] = absoluteLibrary;
  for (int c = 0; c < 5; ++c) row[static_cast<std::size_t>(cablecol::kFolder + c)] = stored.texts[static_cast<std::size_t>(c)];
  row[cablecol::kCheck] = std::to_string(stored.check);
  row[cablecol::kMark] = stored.mark;
  // The grid holds two decimals, so a current of 12.346 becomes "12.35" and is stored that way
  // when the row is written back.
  row[cablecol::kCurrent] = CableFixed2(stored.current);
  // The limit is tested before rounding: 0.014 shows as "0.01", while 0.01 itself shows empty.
  row[cablecol::kLength] = stored.length > 0.01 ? CableFixed2(stored.length) : "";
  row[cablecol::kMainCores] = std::to_string(stored.mainCores);
  row[cablecol::kExtraCores] = std::to_string(stored.extraCores);
  row[cablecol::kOrigin] = "0";
  return row;
}

// The group comes from the caller, since a grid row does not carry it; the row number and the
// origin are not stored.
CStoredCableRow StoredFromRow(const CableRow& row, int group, const std::string& strippedLibrary) {
  CStoredCableRow stored;
  stored.group = group;
  stored.library = strippedLibrary;
  for (int c = 0; c < 5; ++c) stored.texts[static_cast<std::size_t>(c)] = row[static_cast<std::size_t>(cablecol::kFolder + c)];
  stored.check = std::atoi(row[cablecol::kCheck].c_str());
  stored.mark = row[cablecol::kMark];
  stored.current = appbase::StrToReal(row[cablecol::kCurrent]);
  stored.length = appbase::StrToReal(row[cablecol::kLength]);
  stored.mainCores = std::atoi(row[cablecol::kMainCores].c_str());
  stored.extraCores = std::atoi(row[cablecol::kExtraCores].c_str());
  return stored;
}

// This leaves out just the rows chosen now and unticked; a row read from the board is kept with
// its check at 0.
bool RowIsStored(const CableRow& row) { return row[cablecol::kCheck] == "1" || row[cablecol::kOrigin] == "0"; }

std::vector<CStoredCableRow> ReadStoredCableRows(dt::reference board) {
  std::vector<CStoredCableRow> rows;
  appbase::CLibAttr attr;
  CableRowLayout(attr);
  const int found = board != 0 ? attr.Find(board, boardattr::kCableRows, 0, 0, 0) : 0;
  if (found == 0) return rows;
  const int count = attr.GetRowCount(found);
  // Rows of every group are kept in the list, because the functions below use a position in it as
  // the row number in the attribute.
  for (int r = 0; r < count; ++r)
    if (attr.ReadRow(found, r) != 0) rows.push_back(CableRowGet(attr));
  return rows;
}

bool WriteGroupCableRows(dt::reference board, int group, const std::vector<CStoredCableRow>& rows) {
  appbase::CLibAttr attr;
  CableRowLayout(attr);
  int found = board != 0 ? attr.Find(board, boardattr::kCableRows, 0, 0, 0) : 0;
  // Nothing to replace and nothing to write, so no empty attribute is made on the board.
  if (found == 0 && rows.empty()) return true;
  bool made = false;
  if (found == 0) {
    found = attr.Create(board, App().settings.latPath.c_str(), boardattr::kCableRows, "", 0, 0, 0);
    if (found == 0) return false;
    made = true;
  }
  // Rows of the group, in order: each written row takes the next one, the rest are appended.
  std::vector<int> own;
  // The empty row of a new attribute is not read back, so it cannot be taken for a row of the
  // group.
  const std::vector<CStoredCableRow> existing = made ? std::vector<CStoredCableRow>{} : ReadStoredCableRows(board);
  for (std::size_t r = 0; r < existing.size(); ++r)
    if (existing[r].group == group) own.push_back(static_cast<int>(r));
  std::size_t next = 0;
  bool firstRowFree = made;
  for (const CStoredCableRow& row : rows) {
    CableRowPut(attr, row);
    // With own rows 1, 4 and 5 and two rows to write, 1 and 4 are overwritten and 5 is deleted
    // below; with four rows, the fourth is appended. Rows of other groups are not rewritten.
    if (next < own.size()) {
      attr.WriteRow(found, own[next++], "");
    } else if (firstRowFree) {
      attr.WriteRow(found, 0, "");  // a new attribute holds one empty row
      firstRowFree = false;
    } else {
      attr.AppendRow(found, "");
    }
  }
  // Runs from the highest row number down, because a deletion moves up the rows after it and would
  // make the remaining numbers wrong.
  for (std::size_t k = own.size(); k > next; --k) attr.DeleteRow(found, own[k - 1], "");
  if (firstRowFree) attr.DeleteAll(board, boardattr::kCableRows, 0, 0, 0, "");
  return true;
}

void DeleteGroupCableRows(dt::reference board, int group) {
  appbase::CLibAttr attr;
  CableRowLayout(attr);
  const int found = board != 0 ? attr.Find(board, boardattr::kCableRows, 0, 0, 0) : 0;
  if (found == 0) return;
  const std::vector<CStoredCableRow> existing = ReadStoredCableRows(board);
  // Goes backwards for the same reason: the numbers still to come lie before the deleted row.
  for (std::size_t r = existing.size(); r > 0; --r)
    if (existing[r - 1].group == group) attr.DeleteRow(found, static_cast<int>(r - 1), "");
}

void DeleteStoredCableRow(dt::reference board, int group, const std::string& mark) {
  appbase::CLibAttr attr;
  CableRowLayout(attr);
  const int found = board != 0 ? attr.Find(board, boardattr::kCableRows, 0, 0, 0) : 0;
  if (found == 0) return;
  const std::vector<CStoredCableRow> existing = ReadStoredCableRows(board);
  for (std::size_t r = 0; r < existing.size(); ++r) {
    if (existing[r].group != group || existing[r].mark != mark) continue;
    // Only the first row of that mark goes. Returning at once also matters because the list no
    // longer matches the attribute after a deletion.
    attr.DeleteRow(found, static_cast<int>(r), "");
    return;
  }
}

void FillRowsFromChoice(CGroupCables& cables, const std::vector<CChosenCable>& chosen) {
  std::vector<CableRow> rows;
  // Rows of an earlier choice are dropped here, so choosing again replaces them, while rows read
  // from the board stay in front.
  for (const CableRow& row : cables.rows)
    if (row[cablecol::kOrigin] == "0") rows.push_back(row);
  // A record shorter than the asked column gives an empty text, which Cores later counts as 0.
  const auto field = [](const std::vector<std::string>& r, std::size_t i) { return i < r.size() ? r[i] : std::string(); };
  for (const CChosenCable& c : chosen) {
    if (!c.source || !c.record) continue;
    const std::string mark = field(*c.record, 8);
    bool stored = false;
    // Only rows read from the board block a mark; two chosen entries of the same mark both become
    // rows.
    for (const CableRow& row : rows) stored = stored || (row[cablecol::kMark] == mark && row[cablecol::kOrigin] == "0");
    if (stored) continue;
    const auto& t = c.source->texts;
    CableRow row;
    row[cablecol::kCheck] = "1";
    row[cablecol::kMark] = mark;
    // A known current of 0 shows as "0.00", an unknown one of -1 as "+0".
    row[cablecol::kCurrent] = c.current >= 0 ? CableFixed2(c.current) : "+0";
    row[cablecol::kOrigin] = "1";
    row[cablecol::kLibrary] = t[0];
    row[cablecol::kFolder] = t[1];
    row[cablecol::kSection] = t[13];
    row[cablecol::kText15] = t[14];
    row[cablecol::kText16] = t[15];
    // Texts "a", "b" and "c" become "a|b|c", which fits the single stored text column.
    row[cablecol::kSourceTexts] = t[16] + "|" + t[17] + "|" + t[18];
    row[cablecol::kMainCores] = field(*c.record, 18);
    row[cablecol::kExtraCores] = field(*c.record, 20);
    rows.push_back(std::move(row));
  }
  cables.rows = std::move(rows);
}

namespace {
// Takes out every occurrence of the root, first with exact case. Only when there is none is the
// search repeated in lower case, and then the whole result is lower-cased: root "D:/Lib/" turns
// "d:/lib/Cu/A" into "cu/a".
std::string SelectionWithoutRoot(const std::string& path, const std::string& root) {
  // An empty root would be found at 0 each time and erase nothing, so the loop below would not
  // end.
  if (root.empty()) return path;
  std::string out = path;
  bool removed = false;
  for (std::size_t at = out.find(root); at != std::string::npos; at = out.find(root)) {
    out.erase(at, root.size());
    removed = true;
  }
  if (removed) return out;
  std::string lower = platform::ToLowerUtf8(path);
  const std::string lowerRoot = platform::ToLowerUtf8(root);
  if (lower.find(lowerRoot) == std::string::npos) return path;
  for (std::size_t at = lower.find(lowerRoot); at != std::string::npos; at = lower.find(lowerRoot))
    lower.erase(at, lowerRoot.size());
  return lower;
}
}  // namespace

// Paths are numbered from 0 in order of first appearance, after the root is removed. Rows with
// libraries A, B, A give the files "A|B|" and entries starting with 0, 1 and 0, so the two texts
// must be kept and read together.
CCableSelectionTexts CableSelectionTexts(const std::vector<CableRow>& rows, const std::string& root) {
  std::vector<std::string> paths;
  CCableSelectionTexts texts;
  for (const CableRow& row : rows) {
    const std::string path = SelectionWithoutRoot(row[cablecol::kLibrary], root);
    std::size_t index = 0;
    while (index < paths.size() && paths[index] != path) ++index;
    if (index == paths.size()) paths.push_back(path);
    texts.entries += std::to_string(index) + "|" + row[cablecol::kSection] + "|" + row[cablecol::kMark] + "|";
  }
  for (const std::string& path : paths) texts.files += path + "|";
  return texts;
}

}  // namespace dadezuvo

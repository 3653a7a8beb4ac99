/*
 * Moves distribution boards between the drawing's attributes and CBoardRecord values, and keeps
 * the link that ties a consumer group to its board. Loading collects the macro objects, keeps
 * those whose catalogue values match the kind, settles each board's number, and only then reads
 * its lines and cooling. Storing writes cooling first and then one row per line, so a line's
 * position is its identity when it is read back. Attribute access follows one pattern: lay out the
 * columns, find or create the attribute, then read or write rows.
 */
#include "dadezuvo/boards/board_records.h"

#include <cstdio>
#include <cstdlib>

#include "appbase/files/catalog_objects.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/boards/board_groups.h"
#include "dadezuvo/boards/connection_loads.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/obj_walkers.h"
#include "dadezuvo/records/attr_handles.h"
#include "appbase/text/number_text.h"
#include "appbase/text/unique_key.h"

namespace dadezuvo {

namespace {

// Stored coefficients from this value up count as cooling in use; the 0 that StoreBoardLines
// writes for an unused one falls below it.
constexpr double kBoardCoolingFloor = 0.99;
// Has to match the number of columns WriteBoardLink lays out, since reading and writing both
// refuse another count.
constexpr int kBoardLinkColumns = 4;

std::string BoardNumberText(double number) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", number);
  return text;
}

// A record too short for the field yields an empty text, which the count fields then read as 0.
// The result refers into `values`, so it must not outlive that list.
const std::string& BoardField(const std::vector<std::string>& values, int field) {
  static const std::string none;
  return field < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(field)] : none;
}

// Gathers the objects first, so LoadBoardsOfKind changes attributes only after the walk has ended.
class CBoardMacros final : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver&, dt::reference object) override {
    objects.push_back(object);
    return true;
  }
  std::vector<dt::reference> objects;
};

const char* BoardLat() { return App().settings.latPath.c_str(); }

// The board's identification number: column 0 of its object record, made when missing; `renew` gives
// it a new one.
double BoardIdentification(dt::reference object, bool renew) {
  ObjectRecord record{0, 0, 0, 0, 0, 0};
  if (!GetOrCreateObjectRecord(object, record, true)) return 0;
  if (!renew) return record[0];
  // Only column 0 changes; the other values are written back as they were read.
  record[0] = appbase::NewUniqueKey();
  appbase::CLibAttr attr;
  for (const double value : record) attr.SetDouble(value, -1);
  attr.WriteRow(attr.Find(object, attrtype::kObjectRecord, 0, 0, 0), 0, "");
  return record[0];
}

void DeleteBoardAttrs(dt::reference object, double type) {
  appbase::CLibAttr attr;
  attr.DeleteAll(object, type, 0, 0, 0, "");
}

}  // namespace

std::string CBoardRecord::Label(int groupNumber) const {
  return number + " (" + std::to_string(groupNumber) + ")";
}

// Leaves `board` untouched when it returns false. On success the object, number, lines and cooling
// are still for the caller to fill.
bool BoardFromValues(const std::vector<std::string>& values, const std::string& kind, CBoardRecord& board) {
  if (ClassCode(BoardField(values, boardfield::kClass)) != kBoardClass) return false;
  if (BoardField(values, boardfield::kKind) != kind) return false;
  board.name = BoardField(values, boardfield::kName);
  board.modules = std::atoi(BoardField(values, boardfield::kModules).c_str());
  board.firstCount = std::atoi(BoardField(values, boardfield::kFirstCount).c_str());
  board.firstDefault = {BoardField(values, boardfield::kFirstType), BoardField(values, boardfield::kFirstTrip)};
  board.secondCount = std::atoi(BoardField(values, boardfield::kSecondCount).c_str());
  board.secondDefault = {BoardField(values, boardfield::kSecondType), BoardField(values, boardfield::kSecondTrip)};
  return true;
}

std::vector<CBoardLine> ReadBoardLines(dt::reference board) {
  std::vector<CBoardLine> lines;
  appbase::CLibAttr attr;
  for (int c = 0; c < boardcell::kCount; ++c) attr.SetText("", -1);
  const int found = attr.Find(board, boardattr::kLines, 0, 0, 0);
  if (found == 0) return lines;
  const int rows = attr.GetRowCount(found);
  for (int r = 0; r < rows; ++r) {
    CBoardLine line;
    // A row that cannot be read still gives a line with empty cells, so the later lines keep their
    // numbers.
    if (attr.ReadRow(found, r) != 0)
      for (int c = 0; c < boardcell::kCount; ++c) attr.GetText(line.cells[static_cast<std::size_t>(c)], c);
    line.cells[boardcell::kLineNumber] = std::to_string(r + 1);
    line.groupNumber = r + 1;
    lines.push_back(std::move(line));
  }
  return lines;
}

void ReadBoardCooling(CBoardRecord& board) {
  appbase::CLibAttr attr(boardattr::kCooling, appbase::kAttrDouble);
  const int found = attr.Find(board.object, boardattr::kCooling, 0, 0, 0);
  // A missing or unreadable attribute counts as 0 and so ends as factor 1, which leaves a current
  // unchanged in LineLoad.
  const double stored = found != 0 && attr.ReadRow(found, 0) != 0 ? attr.GetColumnDouble(0) : 0.0;
  board.cooling = stored >= kBoardCoolingFloor;
  board.coolingFactor = board.cooling ? stored : 1.0;
}

bool ReadCatalogueValues(dt::reference object, std::vector<std::string>& values) {
  appbase::CQvbRecord reader;
  if (!reader.ReadFromObject(object)) return false;
  values.clear();
  for (int i = 0; i < reader.Values().GetCount(); ++i) values.push_back(reader.Values().GetAt(i));
  return true;
}

std::vector<CBoardRecord> LoadBoardsOfKind(const std::string& kind, const BoardValuesReader& read) {
  std::vector<CBoardRecord> boards;
  CBoardMacros walk;
  walk.Walk(appbase::GetDocument2D(), 0, dt::MACRO_OBJ);
  for (const dt::reference object : walk.objects) {
    std::vector<std::string> values;
    if (!read(object, values)) continue;
    CBoardRecord board;
    if (!BoardFromValues(values, kind, board)) continue;
    board.object = object;
    board.number = BoardNumberText(BoardIdentification(object, false));
    bool copy = false;
    for (const CBoardRecord& earlier : boards) copy = copy || earlier.number == board.number;
    if (copy) {
      // Has to happen before the lines and cooling are read below: the copy then finds nothing
      // stored and starts with the default lines of its catalogue record instead of the original's
      // groups.
      for (const double type : {boardattr::kLines, boardattr::kGroupLines, boardattr::kCableRows, boardattr::kCooling})
        DeleteBoardAttrs(object, type);
      board.number = BoardNumberText(BoardIdentification(object, true));
    }
    board.lines = ReadBoardLines(object);
    if (board.lines.empty())
      board.lines = NewBoardLines(board.firstCount, board.firstDefault, board.secondCount, board.secondDefault);
    // A board whose record gives no line counts still gets one line, so no returned board is
    // without lines.
    if (board.lines.empty()) board.lines = NewBoardLines(1, {}, 0, {});
    ReadBoardCooling(board);
    boards.push_back(std::move(board));
  }
  return boards;
}

void StoreBoardLines(const CBoardRecord& board) {
  if (board.object == 0) return;
  appbase::CLibAttr cooling(boardattr::kCooling, appbase::kAttrDouble);
  // Written ahead of the lines, so the coefficient is stored even when the board has none and the
  // function returns early.
  cooling.SetValueOf(board.object, board.cooling ? board.coolingFactor : 0.0, BoardLat(), 0, false, "");

  appbase::CLibAttr attr;
  for (int c = 0; c < boardcell::kCount; ++c) attr.SetText("", -1);
  int found = attr.Find(board.object, boardattr::kLines, 0, 0, 0);
  const int count = static_cast<int>(board.lines.size());
  if (count == 0) {
    if (found != 0) DeleteBoardAttrs(board.object, boardattr::kLines);
    return;
  }
  if (found == 0) {
    found = attr.Create(board.object, BoardLat(), boardattr::kLines, "", 0, 0, 0);
    if (found == 0) return;  // no attribute: this part of the storage is skipped
  }
  if (attr.GetRowCount(found) > count) attr.TrimRows(found, count, "");
  // Giving up on a failed append keeps this loop from running forever.
  while (attr.GetRowCount(found) < count)
    if (attr.AppendRow(found, "") == 0) break;
  for (int r = 0; r < count; ++r) {
    const CBoardLine& line = board.lines[static_cast<std::size_t>(r)];
    // The row is blanked rather than left out, which keeps the following lines at their positions.
    // Every column is set for each row because `attr` is reused and would otherwise carry over
    // texts of the row before.
    const bool empty = line.cells[boardcell::kGroupName].empty();
    for (int c = 0; c < boardcell::kCount; ++c)
      attr.SetText(empty ? "" : line.cells[static_cast<std::size_t>(c)].c_str(), c);
    attr.WriteRow(found, r, "");
  }
}

bool WriteBoardLink(dt::reference group, const CBoardRecord& board, int groupNumber, int row) {
  if (group == 0) return false;
  appbase::CLibAttr attr;
  attr.SetText(board.name.c_str(), -1);
  attr.SetText(board.number.c_str(), -1);
  attr.SetInt(groupNumber, -1);
  attr.SetInt(row, -1);
  int found = attr.Find(group, boardattr::kLink, 0, 0, 0);
  if (found == 0) found = attr.Create(group, BoardLat(), boardattr::kLink, "", 0, 0, 0);
  if (found == 0 || attr.ColumnCount() != kBoardLinkColumns) return false;
  // Set again by index after Find or Create, so the row gets these values whatever those calls
  // left in the columns.
  attr.SetText(board.name.c_str(), 0);
  attr.SetText(board.number.c_str(), 1);
  attr.SetInt(groupNumber, 2);
  attr.SetInt(row, 3);
  return attr.WriteRow(found, 0, "") != 0;
}

bool ReadBoardLink(dt::reference object, CBoardLink& link) {
  appbase::CLibAttr attr;
  const int found = object != 0 ? attr.Find(object, boardattr::kLink, 0, 0, 0) : 0;
  // `link` is filled only after all checks pass, so a false result leaves it as it was.
  if (found == 0 || attr.ReadRow(found, 0) == 0 || attr.ColumnCount() != kBoardLinkColumns) return false;
  attr.GetText(link.name, 0);
  attr.GetText(link.number, 1);
  link.groupNumber = attr.GetColumnInt(2);
  link.row = attr.GetColumnInt(3);
  return true;
}

bool WriteBoardLink(dt::reference object, const CBoardLink& link) {
  // A temporary record is enough, as the other overload uses only the board's name and number.
  CBoardRecord board;
  board.name = link.name;
  board.number = link.number;
  return WriteBoardLink(object, board, link.groupNumber, link.row);
}

bool CopyBoardLink(dt::reference from, dt::reference to) {
  CBoardLink link;
  return ReadBoardLink(from, link) && WriteBoardLink(to, link);
}

void DeleteBoardLink(dt::reference group) { DeleteBoardAttrs(group, boardattr::kLink); }

// Tests presence only; ReadBoardLink can still fail on an attribute with an unreadable row or
// another column count.
bool HasBoardLink(dt::reference object) {
  appbase::CLibAttr attr;
  return object != 0 && attr.Find(object, boardattr::kLink, 0, 0, 0) != 0;
}

}  // namespace dadezuvo

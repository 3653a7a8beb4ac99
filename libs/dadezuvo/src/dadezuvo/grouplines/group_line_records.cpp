/*
 * Keeps the laying data of a board's groups as rows of one board attribute and turns it into texts
 * for the groups grid. Reading yields a record per row; a group without a row yields one whose
 * bundle is below 0, which ApplyGroupLineDefaults then fills. The level and bundle helpers work on
 * values in memory, and StoreGroupLineRecords writes records back, matching rows by group number.
 * Reader and writer share one column layout, so a changed column must change in both. Levels are
 * held in millimetres but shown and typed in metres.
 */
#include "dadezuvo/grouplines/group_line_records.h"

#include <cstdio>
#include <cstdlib>

#include "dadezuvo/boards/board_groups.h"
#include "dadezuvo/boards/board_records.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/host/lib_attr.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

constexpr int kGroupLineColumns = 7;
constexpr std::size_t kLevelTextLimit = 10;

// The order of these calls fixes the column numbers 0 to 6 that GroupLinePut and
// ReadGroupLineRecords use, and their count must agree with kGroupLineColumns.
void GroupLineLayout(appbase::CLibAttr& attr) {
  attr.SetInt(0, -1);
  attr.SetInt(0, -1);
  attr.SetDouble(0.0, -1);
  attr.SetInt(0, -1);
  attr.SetText("", -1);
  attr.SetInt(0, -1);
  attr.SetInt(0, -1);
}

void GroupLinePut(appbase::CLibAttr& attr, const CGroupLineRecord& r) {
  attr.SetInt(r.group, 0);
  attr.SetInt(r.level, 1);
  attr.SetDouble(r.additional, 2);
  attr.SetInt(r.bundle, 3);
  attr.SetText(r.laying.c_str(), 4);
  attr.SetInt(r.first, 5);
  attr.SetInt(r.second, 6);
}

std::string GroupLineFixed3(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace

std::vector<CGroupLineRecord> ReadGroupLineRecords(dt::reference board) {
  std::vector<CGroupLineRecord> records;
  appbase::CLibAttr attr;
  GroupLineLayout(attr);
  const int found = board != 0 ? attr.Find(board, boardattr::kGroupLines, 0, 0, 0) : 0;
  // An attribute with fewer columns than the layout counts as none, so its groups come back as not
  // yet set instead of half read.
  if (found == 0 || attr.ColumnCount() < kGroupLineColumns) return records;
  const int rows = attr.GetRowCount(found);
  for (int r = 0; r < rows; ++r) {
    if (attr.ReadRow(found, r) == 0) continue;
    CGroupLineRecord record;
    record.group = attr.GetColumnInt(0);
    record.level = attr.GetColumnInt(1);
    record.additional = attr.GetColumnDouble(2);
    record.bundle = attr.GetColumnInt(3);
    attr.GetText(record.laying, 4);
    record.first = static_cast<std::uint8_t>(attr.GetColumnInt(5));
    record.second = static_cast<std::uint8_t>(attr.GetColumnInt(6));
    records.push_back(std::move(record));
  }
  return records;
}

CGroupLineRecord GroupLineRecordOf(dt::reference board, int group) {
  for (const CGroupLineRecord& record : ReadGroupLineRecords(board))
    if (record.group == group) return record;
  CGroupLineRecord record;
  record.group = group;
  return record;
}

bool StoreGroupLineRecords(dt::reference board, const std::vector<CGroupLineRecord>& records) {
  // An empty list succeeds on a real board without creating an attribute for it.
  if (board == 0 || records.empty()) return board != 0;
  const std::vector<CGroupLineRecord> existing = ReadGroupLineRecords(board);
  appbase::CLibAttr attr;
  GroupLineLayout(attr);
  int found = attr.Find(board, boardattr::kGroupLines, 0, 0, 0);
  bool freshRow = false;
  if (found == 0) {
    found = attr.Create(board, App().settings.latPath.c_str(), boardattr::kGroupLines, "", 0, 0, 0);
    if (found == 0) return false;  // the records stay in memory only
    freshRow = true;
  }
  for (const CGroupLineRecord& record : records) {
    GroupLinePut(attr, record);
    int row = -1;
    for (std::size_t r = 0; r < existing.size(); ++r)
      if (existing[r].group == record.group) row = static_cast<int>(r);
    if (row >= 0) {
      attr.WriteRow(found, row, "");
    } else if (freshRow) {
      // A just created attribute takes its first record in row 0, and only later ones are
      // appended: groups 3 and 5 stored on a bare board go to rows 0 and 1.
      attr.WriteRow(found, 0, "");
      freshRow = false;
    } else {
      attr.AppendRow(found, "");
    }
  }
  return true;
}

void ApplyGroupLineDefaults(CGroupLineRecord& record, const CGroupLineDefaults& defaults) {
  // Values already set win; the defaults are taken as a whole or not at all.
  if (record.Set()) return;
  record.additional = defaults.additional;
  record.bundle = std::abs(defaults.bundle);
  record.laying = defaults.laying;
  int level = defaults.level;
  if (!defaults.levelText.empty()) {
    char* end = nullptr;
    const double metres = std::strtod(defaults.levelText.c_str(), &end);
    // The text must be a number to its very end: "2.5" gives 2500 mm, while "2.5 m" stops at the
    // blank and leaves the default given in millimetres.
    if (end && *end == '\0') level = static_cast<int>(metres * 1000.0);
  }
  record.level = level;
}

std::string LevelText(int levelMm) { return GroupLineFixed3(levelMm * 0.001); }

bool LevelFromText(const std::string& text, int& levelMm) {
  if (text.empty() || text.size() >= kLevelTextLimit) return false;
  const double metres = appbase::StrToReal(text);
  // The bound keeps the result within an int: 100000 m is 100000000 mm.
  if (metres < -100000 || metres > 100000) return false;
  // The cast cuts towards zero, so half a millimetre is added away from zero first: 2.7506 gives
  // 2751 and -1.2346 gives -1235.
  levelMm = static_cast<int>(metres * 1000.0 + (metres < 0 ? -0.5 : 0.5));
  return true;
}

int SelectBundleItem(CGroupLineRecord& record, const std::vector<std::string>& items) {
  if (items.empty()) return -1;
  const std::string wanted = std::to_string(record.bundle);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == wanted) return static_cast<int>(i);
  // The record follows what the list will show, so a bundle of -1 is replaced here too and the
  // record counts as set once the item's number is 0 or more.
  record.bundle = std::atoi(items.front().c_str());
  return 0;
}

GroupLineRow GroupLineRowOf(const CBoardLine& line, const CGroupLineRecord& record, double cooling) {
  GroupLineRow row;
  row[glcol::kNumber] = std::to_string(line.groupNumber);
  row[glcol::kName] = line.cells[boardcell::kGroupName];
  row[glcol::kFirst] = record.first ? "1" : "0";
  row[glcol::kSecond] = record.second ? "1" : "0";
  row[glcol::kPhase] = line.cells[boardcell::kPhase];
  row[glcol::kBreaker] = line.cells[boardcell::kBreakerType];
  row[glcol::kTrip] = line.cells[boardcell::kTripCurrent];
  const double factor = appbase::StrToReal(line.cells[boardcell::kDemandFactor]);
  row[glcol::kPower] = GroupLineFixed3(line.powerSum);
  // The current sum already holds the division by U and the factor 1000.
  const CLineLoad load = LineLoad(line, factor, cooling);
  row[glcol::kDesignPower] = GroupLineFixed3(load.power);
  row[glcol::kDesignCurrent] = GroupLineFixed3(load.current);
  row[glcol::kLine] = line.cells[boardcell::kLineNumber];
  return row;
}

}  // namespace dadezuvo

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dadezuvo/boards/board_line.h"
#include "hostapi/types.h"

namespace dadezuvo {

// The laying data of one group of a board (attribute 264414387919 on the board, one row per group).
struct CGroupLineRecord {
  int group = 0;
  int level = 0;          // mm
  double additional = 0;  // m
  int bundle = -1;        // below 0: not yet set
  std::string laying;
  std::uint8_t first = 1, second = 0;
  bool Set() const { return bundle >= 0; }
};

// The row of a group number; a record with not-yet-set values when the board has none.
CGroupLineRecord GroupLineRecordOf(dt::reference board, int group);
std::vector<CGroupLineRecord> ReadGroupLineRecords(dt::reference board);
// Overwrites the row of each record's group, appends the others; false when the attribute cannot be made.
bool StoreGroupLineRecords(dt::reference board, const std::vector<CGroupLineRecord>& records);

// The library's defaults for a group shown the first time.
struct CGroupLineDefaults {
  double additional = 0;
  int bundle = 1;
  std::string laying;
  std::string levelText;  // metres; used when it reads as a number
  int level = 0;          // mm
};
// A record not yet set takes the defaults (the bundle count as an absolute value).
void ApplyGroupLineDefaults(CGroupLineRecord& record, const CGroupLineDefaults& defaults);

// The level edit's text ("%.3f" metres) and the millimetres a typed text gives (false: not taken).
std::string LevelText(int levelMm);
bool LevelFromText(const std::string& text, int& levelMm);
// The bundle item for the record: the exact "%i" text, else the first item (the record takes its number);
// -1 with an empty list.
int SelectBundleItem(CGroupLineRecord& record, const std::vector<std::string>& items);

// Columns of the group line groups grid.
namespace glcol {
inline constexpr int kNumber = 0, kName = 1, kFirst = 2, kSecond = 3, kPhase = 4, kBreaker = 5, kTrip = 6;
inline constexpr int kPower = 7, kDesignPower = 8, kDesignCurrent = 9, kLine = 10, kCount = 11;
}  // namespace glcol
using GroupLineRow = std::array<std::string, glcol::kCount>;
// A line's row: its texts, the record's flags, its installed and design power and its design current.
GroupLineRow GroupLineRowOf(const CBoardLine& line, const CGroupLineRecord& record, double cooling);

}  // namespace dadezuvo

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dadezuvo/boards/board_line.h"
#include "hostapi/types.h"

namespace dadezuvo {

// Attribute types of a board and of its lines' consumer groups (dovozoze.lat).
namespace boardattr {
inline constexpr double kLink = 334279250221.0;     // on a consumer group: board name, number, group, row
inline constexpr double kLines = 297422553389.0;    // on the board: a row of twelve texts per line
inline constexpr double kCooling = 249315460172.0;  // on the board: the cooling coefficient, 0 unused
inline constexpr double kGroupLines = 264414387919.0;
inline constexpr double kCableRows = 248745479335.0;
}  // namespace boardattr

// Catalogue record fields of a distribution board.
namespace boardfield {
inline constexpr int kName = 10;
inline constexpr int kClass = 11;
inline constexpr int kModules = 19;
inline constexpr int kFirstType = 24;
inline constexpr int kFirstCount = 26;
inline constexpr int kFirstTrip = 27;
inline constexpr int kSecondType = 28;
inline constexpr int kSecondCount = 30;
inline constexpr int kSecondTrip = 31;
inline constexpr int kKind = 32;
}  // namespace boardfield
inline constexpr const char* kBoardClass = "004";

// One board of the chosen kind on the plan with its outgoing lines.
struct CBoardRecord {
  dt::reference object = 0;
  std::string number;  // the identification number, "%.0f"
  std::string name;
  bool cooling = false;
  double coolingFactor = -1;  // below -0.1: not read yet
  int modules = 0;
  int firstCount = 0, secondCount = 0;
  CBreakerEntry firstDefault, secondDefault;
  std::vector<CBoardLine> lines;

  // The name of a line's consumer group: "%s (%i)" of the number and the group number.
  std::string Label(int groupNumber) const;
  // The default breaker of a line by its position: the first kind's for the first lines.
  const CBreakerEntry& DefaultFor(int lineIndex) const { return lineIndex < firstCount ? firstDefault : secondDefault; }
};

// The board of a catalogue record (name, counts, defaults); false when the record is no board of the kind.
bool BoardFromValues(const std::vector<std::string>& values, const std::string& kind, CBoardRecord& board);

// The boards of a kind in the active drawing, in drawing order, each with its stored lines (or its empty
// first lines) and cooling. A board with the number of an earlier one is a copy: its stored board data
// goes and it gets a number of its own.
// `read` gives an object's catalogue values (the catalogue library's by default).
using BoardValuesReader = std::function<bool(dt::reference, std::vector<std::string>&)>;
bool ReadCatalogueValues(dt::reference object, std::vector<std::string>& values);
std::vector<CBoardRecord> LoadBoardsOfKind(const std::string& kind, const BoardValuesReader& read = ReadCatalogueValues);

// The stored outgoing lines of a board, numbered by their row; none without the attribute.
std::vector<CBoardLine> ReadBoardLines(dt::reference board);
// The stored cooling coefficient: below 0.99 reads 1 with the flag cleared.
void ReadBoardCooling(CBoardRecord& board);

// Writes the board's lines and cooling coefficient into its attributes: the lines' rows follow the line
// count (no line: the attribute goes). A line without a group name writes an empty row, so no row keeps
// the data of a line deleted before it.
void StoreBoardLines(const CBoardRecord& board);

// The board link of a consumer group: one row of the board name, number, group number and row.
bool WriteBoardLink(dt::reference group, const CBoardRecord& board, int groupNumber, int row);
// The board link an object or group carries: board name, number, group number, row; false without one.
struct CBoardLink {
  std::string name, number;
  int groupNumber = 0, row = 0;
};
bool ReadBoardLink(dt::reference object, CBoardLink& link);
bool WriteBoardLink(dt::reference object, const CBoardLink& link);
// The board link of one object written on another; false when the first has none.
bool CopyBoardLink(dt::reference from, dt::reference to);
void DeleteBoardLink(dt::reference group);
bool HasBoardLink(dt::reference object);

}  // namespace dadezuvo

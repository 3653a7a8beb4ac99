#pragma once

#include <array>
#include <string>
#include <vector>

#include "hostapi/types.h"

namespace appbase {
struct CObjLibRecord;
}

namespace dadezuvo {

// Columns of the wires and cables grid.
namespace cablecol {
inline constexpr int kNumber = 0;
inline constexpr int kCheck = 1;
inline constexpr int kMark = 2;
inline constexpr int kCurrent = 3;
inline constexpr int kLength = 4;
inline constexpr int kOrigin = 5;  // "1" chosen now, "0" read from the board
inline constexpr int kLibrary = 6;
inline constexpr int kFolder = 7;
inline constexpr int kSection = 8;
inline constexpr int kText15 = 9;
inline constexpr int kText16 = 10;
inline constexpr int kSourceTexts = 11;  // three texts joined with "|"
inline constexpr int kMainCores = 12;
inline constexpr int kExtraCores = 13;
inline constexpr int kCount = 14;
}  // namespace cablecol

using CableRow = std::array<std::string, cablecol::kCount>;

// One row of the board's cable rows attribute (248745479335): the group number, 12 columns of the row
// and three spare integers.
struct CStoredCableRow {
  int group = 0;
  std::string library;  // with the root folder as "_ID_$$$$"
  std::array<std::string, 5> texts;  // grid columns 7..11
  int check = 1;
  std::string mark;
  double current = 0, length = 0;
  int mainCores = 0, extraCores = 0;
};

// The cable rows of one group as the grid holds them, and the stored rows it must not lose: rows whose
// fragment library is missing now are kept aside (never shown, never assigned) and written back as
// they were.
struct CGroupCables {
  std::vector<CableRow> rows;             // data rows, grid row 1 first
  std::vector<CStoredCableRow> keptAside;  // stored rows of the group whose library is missing
  bool Checked(int index) const;
  int Cores(int index) const;  // main + additional cores
};

// Grid texts of a stored row (origin "0"); lengths of 0.01 m or less show empty.
CableRow RowFromStored(const CStoredCableRow& stored, const std::string& absoluteLibrary);
// The stored form of a grid row for a group.
CStoredCableRow StoredFromRow(const CableRow& row, int group, const std::string& strippedLibrary);
// Rows worth storing: ticked ones and those read from the board.
bool RowIsStored(const CableRow& row);

// The attribute's rows (all groups), read in order; writing replaces the group's rows in place, appends
// the rest and deletes the group's left-over rows from the end.
std::vector<CStoredCableRow> ReadStoredCableRows(dt::reference board);
bool WriteGroupCableRows(dt::reference board, int group, const std::vector<CStoredCableRow>& rows);
void DeleteGroupCableRows(dt::reference board, int group);
// Deletes the group's stored row of a mark (a stored row deleted in the grid).
void DeleteStoredCableRow(dt::reference board, int group, const std::string& mark);

// ReadRows: the group's rows whose library exists become grid rows, the others are kept aside.
// `resolve` makes a stored library path absolute; `exists` tells whether a file is there.
template <class Resolve, class Exists>
CGroupCables ReadGroupCables(const std::vector<CStoredCableRow>& stored, int group, Resolve resolve, Exists exists) {
  CGroupCables cables;
  for (const CStoredCableRow& row : stored) {
    if (row.group != group) continue;
    const std::string path = resolve(row.library);
    if (!exists(path)) cables.keptAside.push_back(row);
    else cables.rows.push_back(RowFromStored(row, path));
  }
  return cables;
}
// WriteRows' list: the grid's stored rows, then the rows kept aside unchanged.
template <class Strip>
std::vector<CStoredCableRow> RowsToStore(const CGroupCables& cables, int group, Strip strip) {
  std::vector<CStoredCableRow> out;
  for (const CableRow& row : cables.rows)
    if (RowIsStored(row)) out.push_back(StoredFromRow(row, group, strip(row[cablecol::kLibrary])));
  for (const CStoredCableRow& row : cables.keptAside) out.push_back(row);
  return out;
}

// FillFromSet: the rows of a cable choice after the stored rows. A chosen mark that a stored row already
// holds is skipped; new rows are ticked, of origin "1", with their permissible current (or "+0").
struct CChosenCable {
  const appbase::CObjLibRecord* source = nullptr;
  const std::vector<std::string>* record = nullptr;
  double current = -1;  // below 0: none known
};
void FillRowsFromChoice(CGroupCables& cables, const std::vector<CChosenCable>& chosen);

// The saved cable selection of the rows: the distinct library paths, each followed by "|", and per row
// "index|section|mark|". The host root folder is removed from each path (compared ignoring case, the
// path then kept lower-cased); a path without it stays as it is.
struct CCableSelectionTexts {
  std::string files, entries;
};
CCableSelectionTexts CableSelectionTexts(const std::vector<CableRow>& rows, const std::string& root);

}  // namespace dadezuvo

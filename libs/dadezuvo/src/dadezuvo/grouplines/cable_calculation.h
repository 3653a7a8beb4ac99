#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dadezuvo/boards/board_line.h"
#include "dadezuvo/grouplines/cable_assignment.h"
#include "dadezuvo/grouplines/group_state.h"
#include "dadezuvo/grouplines/switch_marks.h"

namespace dadezuvo {

// The runs of a group: walking back from every chain end along the incoming links, one run per stretch
// of segments between two objects, carrying the conductors towards the board; a box passes the largest
// count of its branches on once every branch leaving it has arrived. Each run's segments are in a new
// temporary group (runGroup), its length in mm is the sum of its segments', its drops the objects at
// its ends other than the board.
// The length of each segment walked, mm (so the placing does not read the segments again).
using SegmentLengths = std::map<dt::reference, double>;
std::vector<CCableRunRecord> CollectGroupRuns(const CGroupState& state, SegmentLengths* lengths = nullptr);
// Frees the run groups (their segments stay).
void ReleaseRuns(std::vector<CCableRunRecord>& runs);

// The group-name prefix of the cable tables: "@@@" becomes "гр." for good.
std::string CableNamePrefix(std::string& prefix);

// What the cable calculation of a group needs from the dialog.
struct CCableCalcInput {
  dt::reference group = 0, board = 0;
  double boardValue = 0;
  bool markSwitching = false;  // check box 9040 and the group's first flag
  bool countFirst = true;      // the group's first flag (1 without a current row)
  bool secondFlag = false;     // column 3
  double additional = 0;       // m
  double level = 0;
  std::string groupNumber;     // column 0
  std::string* prefix = nullptr;
  double allowance = 0;        // dPercentDistCable, a fraction
  double dimC = 0, viewScale = 1;
  CGroupCables* cables = nullptr;
  std::function<bool(int row, CCableRunRecord& run)> findRecord;
  // Shows the missing-cores message while the runs' objects are lit.
  std::function<void(const std::string& text)> showMissing;
  CatalogueReader read = RecordOnlyReader;
};
enum class CableCalcStatus { Done, Unconnected, MissingCores, NoRuns };
struct CCableCalcResult {
  CableCalcStatus status = CableCalcStatus::NoRuns;
  std::vector<CCableRunRecord> runs;
  CCableAssignment assignment;
  std::string cableName;
  std::vector<CSwitchMarker::CWritten> marks;
};
CCableCalcResult RunCableCalculation(const CCableCalcInput& input);

// Writes each used row's length (the sum of its runs, metres with two decimals; unused rows empty) and
// puts the runs' segments (their lengths and conductors written by the result walk) under the board's
// cable group of their mark (the board of that number; one is made when it has none), the first
// segment of a run also carrying the additional length of its drops.
void PlaceCableLengths(std::vector<CCableRunRecord>& runs, CGroupCables& cables, double additional, double factor,
                       const std::string& boardNumber);

}  // namespace dadezuvo

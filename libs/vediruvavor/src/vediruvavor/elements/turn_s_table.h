#pragma once

#include <string>
#include <vector>

#include "vediruvavor/elements/elem_records.h"

namespace vent {

#pragma pack(push, 1)
// One row of the S-bend table as the host's text table delivers it: the section (s compared with A,
// with B when the orientation is 1), the offset range dR..dR2, the length dL, the execution (0 first,
// 1 second) and the catalogue values.
struct CSHturnS {
  double s, h, dR, dR2, dL;
  char Isp[10];
  char Mk[10];
  double t, m, p;
};
#pragma pack(pop)
static_assert(sizeof(CSHturnS) == 84);

// The rows of the S-bend list file (columns 2 to 11) in file order; false when it cannot be read.
bool LoadTurnSTable(const std::string& listFile, std::vector<CSHturnS>& rows);

// The candidate whose offset bound lies nearest to S (a later row within 0.1 of the best wins); S
// moves to that bound with writeBack. None for no candidates.
const CSHturnS* ChooseNearestOffsetRow(const std::vector<CSHturnS>& candidates, double& s, bool writeBack);

// What a table fit leaves for the S-bend: the rows of the section and execution, whether the other
// execution exists, and whether the list holds every row regardless of S.
struct TurnSFit {
  static constexpr int kCollect = -100;
  std::vector<CSHturnS> candidates;
  bool bothExecutions = false;
  bool listComplete = false;
};

// The table fit of a block: the row of its section (A x B in its orientation) and execution (variant
// above 180: the second) whose range holds S (`dimension2`), else the nearest bound; L, the sizes and
// the catalogue values from it. 1 when a row was applied, 0 when none fits; mode kCollect only
// gathers the candidates.
int FitTurnSRow(const std::vector<CSHturnS>& table, CElemData& block, float tolerance, int mode, TurnSFit& fit);

// S and L measured with the cursor: the offset moves to the nearest bound when no candidate's range
// holds it, then the row of the nearest length among those holding it gives L. False without rows.
bool MeasureTurnS(const std::vector<CSHturnS>& candidates, double offset, double length, CElemData& block);

}  // namespace vent

#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The flange plug (command 30): a row of the plug table, then the grade and its pressures (layout).
struct FlngPlugParams {
  float dy, i, d, d1, dHole, dEntry, d2, n, b, h, m;  // dHole: the pocket d; dEntry: the entry d1
  char mark[12];
  float pNominal, pTest;
  float hatchAngle, hatchStep;
  float pipeDn;
};
static_assert(sizeof(FlngPlugParams) == 76);
static_assert(offsetof(FlngPlugParams, mark) + 9 == 53);
static_assert(offsetof(FlngPlugParams, pipeDn) + 9 == 81);

// The flange plug with insert (command 33) (layout).
struct FpiParams {
  float dy, i, d, d1, dHole, dInsert, d2, n, d3, hInsert, b, h, m;
  char mark[12];
  float pNominal, pTest;
  float hatchAngle, hatchStep;
  float pipeDn;
};
static_assert(sizeof(FpiParams) == 84);
static_assert(offsetof(FpiParams, mark) + 9 == 61);
static_assert(offsetof(FpiParams, pipeDn) + 9 == 89);

// A row of the grade table: grade, execution, nominal and test pressure.
struct GradeRow {
  char mark[12];
  float ex, pc, pt;
};
static_assert(sizeof(GradeRow) == 24);

#pragma pack(pop)

void InitFlngPlugParams(FlngPlugParams& p);
void InitFpiParams(FpiParams& p);

}  // namespace valvia

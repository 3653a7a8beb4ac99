#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dadezuvo/boards/breaker_catalog.h"
#include "hostapi/types.h"

namespace dadezuvo {

// Cells of a board line, one for each column of the board groups grid.
namespace boardcell {
inline constexpr int kGroupName = 0;
inline constexpr int kPhase = 1;
inline constexpr int kHasBreaker = 2;
inline constexpr int kBreakerType = 3;
inline constexpr int kTripCurrent = 4;
inline constexpr int kHasRcd = 5;
inline constexpr int kRcdType = 6;
inline constexpr int kLeakage = 7;
inline constexpr int kDemandFactor = 8;
inline constexpr int kPower = 9;
inline constexpr int kCurrent = 10;
inline constexpr int kLineNumber = 11;
inline constexpr int kCount = 12;
}  // namespace boardcell

// One outgoing line (group) of a distribution board. A plain value: a copy owns its own candidate list,
// so copies neither share nor free each other's offers.
struct CBoardLine {
  std::array<std::string, boardcell::kCount> cells;
  std::int32_t groupNumber = -1;
  std::int32_t consumerLimit = 0;
  dt::reference consumerGroup = 0;
  double powerSum = 0.0;
  double currentSum = 0.0;
  // 1 the line carries a breaker type of its own, 0 the type is chosen automatically, -1 undecided.
  std::int16_t keepType = -1;
  std::string defaultType;
  std::string defaultTrip = "0";
  std::string text1, text2;
  std::vector<CBreakerEntry> candidates;

  void Clear() { *this = CBoardLine(); }
};

// One kind of cable run of a group line: its conductors, its cable and its accumulated length. The
// references are the cable calculation's, which deletes the template objects it made.
struct CCableRunRecord {
  dt::reference templateObject = 0;
  dt::reference referenceObject = 0;
  dt::reference runGroup = 0;
  std::int32_t assignedRow = 0;
  std::int32_t l = 0, n = 0, pe = 0, switched = 0;
  std::int32_t verticalRuns = 0;
  double length = 0;
  std::int32_t restyle = 0;
  double layingLevel = 0;
  std::string cableName;
  dt::reference catalogueData = 0;
  std::int32_t kind = -1;
  dt::reference templateGroup = 0;
  const void* sourceRecord = nullptr;
  const void* catalogueRecord = nullptr;

  // The conductor count that identifies the run; switched conductors count only when asked.
  int Conductors(bool countSwitched) const { return l + n + pe + (countSwitched ? switched : 0); }
};

}  // namespace dadezuvo

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dadezuvo/boards/board_line.h"

namespace dadezuvo {

// "%.3f", or "%.0f" for a value below 0.00001, as the load and current columns show them.
std::string FormatLoad(double value);

// The line's design load and current: Pp = installed power sum * Kc and
// Ip = Kc * cooling * sum(P / cos phi) * 1000 / U (the current sum already holds the division by U).
struct CLineLoad {
  double power = 0;
  double current = 0;
};
CLineLoad LineLoad(const CBoardLine& line, double demandFactor, double cooling);

// What a line's breaker says to a design current: 1 it protects (or there is none), 2 the current equals
// its trip current, 0 the user keeps the too small breaker, 3 the user wants it replaced.
inline constexpr int kBreakerDeclined = 0;
inline constexpr int kBreakerFits = 1;
inline constexpr int kBreakerAtLimit = 2;
inline constexpr int kBreakerReplace = 3;
// Only `ask` (mode 1) puts the question; without it a too small breaker stays silently (verdict 1).
int CheckBreakerForCurrent(CBoardLine& line, double current, const std::function<bool()>& ask);
// Whether the line's breaker is below its design current (kept silently after a load change): the grid
// marks such a cell.
bool BreakerTooSmall(const CBoardLine& line);

// The breakers offered to a line for its design current (cell Ip): the line's board default pair and its
// own pair, then every catalogue breaker not below the current. The chosen one becomes the line's breaker
// when its own type is not offered; `defaultTrip` receives the chosen trip current.
struct CBreakerChoice {
  std::vector<std::string> types, trips;
  bool chosen = false;
  CBreakerEntry choice;
};
CBreakerChoice SelectBreaker(CBoardLine& line, const std::vector<CBreakerEntry>& breakers);

// The smallest group number from 1 that is not used; 1000 after 999.
int NextFreeNumber(const std::vector<int>& used);

// A board's first lines: `firstCount` of the first kind and `secondCount` of the second, numbered from 1,
// each with its kind's default breaker type and trip current.
std::vector<CBoardLine> NewBoardLines(int firstCount, const CBreakerEntry& first, int secondCount,
                                      const CBreakerEntry& second);

}  // namespace dadezuvo

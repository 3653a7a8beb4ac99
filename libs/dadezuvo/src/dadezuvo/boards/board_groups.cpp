/*
 * Works out a board line's design load, judges and picks its breaker, and makes the lines of a
 * fresh board. Trip and design currents are text cells, so they are parsed before being compared,
 * with a small tolerance. The design current has to be in the line's Ip cell before
 * BreakerTooSmall or SelectBreaker runs, while CheckBreakerForCurrent takes it as an argument.
 */
#include "dadezuvo/boards/board_groups.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

// A flag or choice cell reading 0 (or nothing) means "none".
bool BoardHas(const std::string& cell) { return std::atoi(cell.c_str()) != 0; }

double BoardReal(const std::string& cell) { return appbase::StrToReal(cell); }

void AddOnce(std::vector<std::string>& list, const std::string& entry) {
  if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

}  // namespace

std::string FormatLoad(double value) {
  char text[64];
  std::snprintf(text, sizeof text, value < 0.00001 ? "%.0f" : "%.3f", value);
  return text;
}

CLineLoad LineLoad(const CBoardLine& line, double demandFactor, double cooling) {
  return {line.powerSum * demandFactor, line.currentSum * demandFactor * cooling};
}

// With a trip current of 16, a current of 15 fits and 16 is at the limit. A current of 20 fits
// silently without `ask`; with it, the answer decides between declined and replace.
int CheckBreakerForCurrent(CBoardLine& line, double current, const std::function<bool()>& ask) {
  if (!BoardHas(line.cells[boardcell::kHasBreaker])) return kBreakerFits;
  const double trip = BoardReal(line.cells[boardcell::kTripCurrent]);
  if (std::fabs(current - trip) < 0.00001) return kBreakerAtLimit;
  if (current < trip) return kBreakerFits;
  if (!ask) return kBreakerFits;
  if (!ask()) return kBreakerDeclined;
  // A yes hands the type back to automatic choice; the breaker cells themselves stay unchanged
  // here.
  line.keepType = 0;
  return kBreakerReplace;
}

bool BreakerTooSmall(const CBoardLine& line) {
  if (!BoardHas(line.cells[boardcell::kHasBreaker])) return false;
  const double trip = BoardReal(line.cells[boardcell::kTripCurrent]);
  const double current = BoardReal(line.cells[boardcell::kCurrent]);
  return current > trip && std::fabs(current - trip) >= 0.00001;
}

CBreakerChoice SelectBreaker(CBoardLine& line, const std::vector<CBreakerEntry>& breakers) {
  CBreakerChoice result;
  // The list is emptied before the catalogue is read, so `breakers` must not be this same list.
  line.candidates.clear();
  const auto offer = [&](const CBreakerEntry& pair) {
    AddOnce(result.types, pair.type);
    AddOnce(result.trips, pair.tripCurrent);
    line.candidates.push_back(pair);
  };
  bool offered = false;
  for (const CBreakerEntry& pair : {CBreakerEntry{line.defaultType, line.defaultTrip},
                                    CBreakerEntry{line.cells[boardcell::kBreakerType], line.cells[boardcell::kTripCurrent]}}) {
    if (pair.type.empty() || BoardReal(pair.tripCurrent) <= 0.0001) continue;
    offer(pair);
    offered = true;
  }
  const std::string& ownType = line.cells[boardcell::kBreakerType];
  const double current = BoardReal(line.cells[boardcell::kCurrent]);
  bool ownTypeSeen = false;
  double ownTypeTrip = 0;
  for (const CBreakerEntry& breaker : breakers) {
    const double trip = BoardReal(breaker.tripCurrent);
    // A trip current less than 0.0001 below the design current still qualifies: 16 is offered for
    // 16.00005.
    if (trip < current && std::fabs(trip - current) >= 0.0001) continue;
    const bool sameType = !ownType.empty() && breaker.type == ownType;
    // Without a default or own pair the first sufficient catalogue entry is chosen, until one of
    // the line's own type replaces it. With such a pair only an entry of the own type can be
    // chosen.
    if (!offered && !result.chosen) {
      result.chosen = true;
      result.choice = breaker;
    } else if (sameType && (!ownTypeSeen || trip < ownTypeTrip)) {
      result.chosen = true;
      result.choice = breaker;
    }
    if (sameType) {
      ownTypeSeen = true;
      ownTypeTrip = trip;
    }
    offer(breaker);
  }
  if (result.chosen) line.defaultTrip = result.choice.tripCurrent;
  // Decided before the type cell is assigned, because `ownType` refers to that very cell.
  const bool ownOffered = std::find(result.types.begin(), result.types.end(), ownType) != result.types.end();
  if (!ownOffered && result.chosen) line.cells[boardcell::kBreakerType] = result.choice.type;
  // Candidates stand in offer order (default pair, own pair, catalogue), so the first one of the
  // type sets the trip current.
  for (const CBreakerEntry& pair : line.candidates)
    if (pair.type == line.cells[boardcell::kBreakerType]) {
      line.cells[boardcell::kTripCurrent] = pair.tripCurrent;
      break;
    }
  return result;
}

int NextFreeNumber(const std::vector<int>& used) {
  // Gaps are filled first: with 1, 2 and 4 in use the result is 3.
  for (int i = 1; i <= 999; ++i)
    if (std::find(used.begin(), used.end(), i) == used.end()) return i;
  return 1000;
}

std::vector<CBoardLine> NewBoardLines(int firstCount, const CBreakerEntry& first, int secondCount,
                                      const CBreakerEntry& second) {
  std::vector<CBoardLine> lines;
  for (int i = 0; i < firstCount + secondCount; ++i) {
    const CBreakerEntry& kind = i < firstCount ? first : second;
    CBoardLine line;
    line.groupNumber = i + 1;
    line.cells[boardcell::kLineNumber] = std::to_string(i + 1);
    line.defaultType = kind.type;
    line.defaultTrip = kind.tripCurrent;
    line.cells[boardcell::kBreakerType] = kind.type;
    line.cells[boardcell::kTripCurrent] = kind.tripCurrent;
    line.keepType = kind.type.empty() ? 0 : 1;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace dadezuvo

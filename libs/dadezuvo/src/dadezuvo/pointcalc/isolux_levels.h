#pragma once

#include <string>
#include <vector>

namespace dadezuvo {

// The number of isolux levels the parameters dialog offers.
inline constexpr int kMinIsoluxLevels = 2, kMaxIsoluxLevels = 10;

// A stored level count within the dialog's range.
int ClampIsoluxLevels(int levels);

// The label of level i (1..levels) of the parameters dialog's grid: its share of Emax, every label
// but the last with a leading blank (" 25%Emax", ..., "100%Emax").
std::string IsoluxLevelLabel(int i, int levels);

// One cut of a relief: its level k (levels down to 0) and its share of Emax.
struct IsoluxLevel {
  int k = 0;
  double fraction = 0;
};

// The cuts of a relief with `levels` isolux levels, from 100 % of Emax down to 0 %: levels + 1 of
// them, so 10 levels give 11 cuts.
std::vector<IsoluxLevel> IsoluxCuts(int levels);

}  // namespace dadezuvo

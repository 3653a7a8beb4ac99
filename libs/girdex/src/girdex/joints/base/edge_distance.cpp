/*
 * Computes the least edge distance from a bolt table, the fillet radius and the flange thickness.
 */
#include "girdex/joints/base/edge_distance.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace girdex {
namespace {

struct EdgeRow {
  double d;
  double v;
};
constexpr std::array<EdgeRow, 7> kEdgeTable{{{12, 10.5}, {14, 12}, {16, 14}, {20, 17}, {24, 19.5}, {27, 22}, {30, 25}}};
constexpr double kMatch = 0.001;

double TabledValue(double d) {
  // Rows must stay in ascending order, as the first one not below d wins: 18 takes the row of 20
  // and gives 17.
  for (const EdgeRow& row : kEdgeTable)
    if (d < row.d + kMatch) return row.v;
  return kEdgeTable.back().v;
}

}  // namespace

double RadiusAllowance(double x) {
  if (x <= 50) return 1;
  if (x <= 80) return 2;
  if (x <= 140) return 3;
  return 4;
}

double MinEdgeDistance(double d, double R, double T) {
  const double k = RadiusAllowance(R);
  // For d 20, R 10 and T 0 this is max(17 + 10 - 1, 0 + 10 - 1) = 26; T decides only when it
  // exceeds the tabled value.
  return std::max(TabledValue(d) + R - k, T + R - k);
}

}  // namespace girdex

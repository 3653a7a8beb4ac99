/*
 * Works out the texts, lengths, extension line ends and text places of a chain's sizes from plain
 * numbers. Lengths multiplied by the scale are paper mm, and paper mm divided by it go back to
 * chain units. SetChainTextPosition stores a text's place as an offset from the size's start,
 * which ChainTextLeader later reads with the same 2 mm limit, so the two must change together.
 */
#include "symdoc/symbols/dim_chain_sizes.h"

#include <cmath>
#include <cstdio>

#include "symdoc/base/shared_functions.h"
#include "symdoc/symbols/slope_text.h"

namespace symdoc {
namespace {

constexpr double kChainHomeMm = 3, kChainSlideMm = 2;
constexpr double kChainSideSlack = 0.0001;
constexpr std::int32_t kChainSizeVertical = 1;

}  // namespace

std::string SizeNumberText(const DimChainSize& size, double measured) {
  const std::string before = size.textBefore.empty() ? "" : size.textBefore + " ";
  const std::string after = size.textAfter.empty() ? "" : " " + size.textAfter;
  if (!(size.value > 0)) return before + after;
  const double n = size.value == kChainBlank ? measured : size.value;
  char number[32];
  std::snprintf(number, sizeof number, "%.0f", RoundHalfUp(n));
  return before + number + after;
}

double ChainSizeLength(const std::vector<ChainPoint>& points, std::int32_t kind, int k) {
  if (k < 0 || k + 1 >= static_cast<int>(points.size())) return -1;
  // With points at x 0, 10 and 25, size 1 is 15 between neighbours and 25 from the first point.
  const double from = kind == kChainFromFirst ? points[0].x : points[static_cast<std::size_t>(k)].x;
  return points[static_cast<std::size_t>(k) + 1].x - from;
}

ExtensionEnd ChainExtension(double d, double y, double length, double scale, bool fixedLength) {
  const double sigma = d - y >= 0 ? 1 : -1;
  // For d 10, y 0, length 4 and scale 2, the fixed length gives {8, 4} and the fixed gap {2, 16}.
  if (fixedLength) return {d - sigma * length / scale, sigma * length};
  return {y + sigma * length / scale, (d - y) * scale - sigma * length};
}

void SetChainTextPosition(DimChainSize& size, double x0, double x1, double x, double y, double scale) {
  const double middle = x0 + (x1 - x0) / 2;
  // For a size from 0 to 20 at scale 1, a drop at (12, 1) goes home, (15, 1) slides to offset 15,
  // and (15, 5) keeps both offsets.
  if (scale * std::hypot(x - middle, y) < kChainHomeMm) {
    size.textOffsetX = kChainBlank;
    size.textOffsetY = 0;
  } else if (scale * std::fabs(y) < kChainSlideMm) {
    size.textOffsetX = x - x0;
    size.textOffsetY = 0;
  } else {
    size.textOffsetX = x - x0;
    size.textOffsetY = y;
  }
}

TextLeaderShape ChainTextLeader(const DimChainSize& size, double x0, double x1, double scale, std::int32_t orientation) {
  if (size.textOffsetX == kChainBlank) return {};
  const double d = (x1 - x0) / 2;
  // A slid text has side 0, and its length is the offset from the size's start, not from the
  // middle.
  if (std::fabs(size.textOffsetY) * scale < kChainSlideMm) return {size.textOffsetX, 0, 0};
  const Vec2 w{size.textOffsetX - d, size.textOffsetY};
  const bool beyond = d - kChainSideSlack <= size.textOffsetX;
  const int side = orientation == kChainSizeVertical ? (beyond ? 2 : 3) : (beyond ? 1 : -1);
  return {std::hypot(w.x, w.y), AngleOf(w) * 57.29577951308232, side};
}

}  // namespace symdoc

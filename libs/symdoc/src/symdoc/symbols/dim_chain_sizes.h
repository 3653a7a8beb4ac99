#pragma once

#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

// The sizes of a dimension chain: their records and the arithmetic that does not need the host.

namespace symdoc {

// The largest double: a size that shows its measured length, a text in its default place.
inline constexpr double kChainBlank = DBL_MAX;
// Chain kinds: each size between neighbours, or every size from the first point.
inline constexpr std::int32_t kChainNeighbours = 1, kChainFromFirst = 2;
// Two reference points closer than this in both coordinates are one.
inline constexpr double kChainSamePoint = 1e-6;

struct ChainPoint {
  double x = 0, y = 0;
};

struct DimChainSize {
  std::string textBefore;
  std::string textAfter;
  double value = kChainBlank;
  double textOffsetX = 0;
  double textOffsetY = 0;
  std::int32_t sizeTag = -1;
  std::int16_t startTerminator = 0;
  std::int16_t endTerminator = 0;
  std::int32_t extensionLength = 4;
};

// The text of a size of that measured length: its texts around the number, the number hidden when the
// value is 0 or less.
std::string SizeNumberText(const DimChainSize& size, double measured);
// Measured length of size k of the points (-1 out of range).
double ChainSizeLength(const std::vector<ChainPoint>& points, std::int32_t kind, int k);

// The start of an extension line towards the dimension line at y d from a point at y, length in paper
// mm at scale s (mode A: the length from the dimension line; mode B: the gap from the point), and the
// signed length from it to the dimension line in paper mm.
struct ExtensionEnd {
  double y = 0;
  double toLine = 0;
};
ExtensionEnd ChainExtension(double d, double y, double length, double scale, bool fixedLength);

// Where a size text dropped at (x, y) goes (x in the chain's frame, y from the dimension line): home
// within 3 mm of the size's middle, sliding along within 2 mm of the line, else on a leader.
void SetChainTextPosition(DimChainSize& size, double x0, double x1, double x, double y, double scale);

// The leader of a moved text: length, angle in degrees and side; no leader is the blank length.
struct TextLeaderShape {
  double length = kChainBlank;
  double angle = 0;
  int side = 0;
};
TextLeaderShape ChainTextLeader(const DimChainSize& size, double x0, double x1, double scale, std::int32_t orientation);

}  // namespace symdoc

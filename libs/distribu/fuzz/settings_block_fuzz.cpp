// The layout settings block the concrete library hands over (32 bytes, its stored form), then an object's
// size and a cursor distance as 16-bit numbers. Properties: the block as taken keeps the dialog's ranges;
// every layout ends with a bounded number of copies, each at a finite place.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "distribu/layout/contour_layout.h"
#include "distribu/layout/copy_layout.h"

namespace {

double Size(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)) * 0.5; }

// Copies laid per side here: a count's bound is checked on the count itself, and every place is the
// same product of its index and the step, whose farthest one the total length already checks.
constexpr int kLaidPerSide = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zavizadu::DistribParam handed;
  if (size < sizeof handed + 6) return 0;
  std::memcpy(&handed, data, sizeof handed);
  zavizadu::DistribParam settings = distribu::TakeDistribBlock(handed);
  if (settings.nCountObjInOneDirFix < 0 || settings.nCountObjInOneDirFix > distribu::kMostFixedCount) std::abort();
  const double width = Size(data + sizeof handed), height = Size(data + sizeof handed + 2);
  const double length = Size(data + sizeof handed + 4) * 40;
  for (int axis : {distribu::kAxisX, distribu::kAxisY}) {
    const int count = distribu::AxisCopyCount(settings, length, axis, width, height);
    if (count > distribu::kMostCopiesPerSide) std::abort();
    distribu::CountEditValue(settings, count);
    if (std::isnan(distribu::TotalLength(settings, count, axis, width, height))) std::abort();
    for (bool dropLast : {false, true}) {
      const int laid = count < 0 ? 0 : (count < kLaidPerSide ? count : kLaidPerSide);
      const auto positions = distribu::AxisPositions(settings, laid, 1, axis, width, height, dropLast);
      if (positions.size() > 2u * static_cast<unsigned>(laid) + 1) std::abort();
      for (const auto& p : positions)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
    }
  }
  const double along = distribu::ContourStep(settings, width), across = distribu::RowStep(settings, height);
  if (distribu::CopiesInExtent(length, along) > distribu::kMostCopiesPerSide ||
      distribu::CopiesInExtent(length, across) > distribu::kMostCopiesPerSide)
    std::abort();
  return 0;
}

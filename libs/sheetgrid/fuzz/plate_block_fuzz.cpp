// The tube plate's stored block: any bytes are refused or give parameters whose lattice lays out in
// bounded time and memory.
#include <cstdint>
#include <span>

#include "hostapi/geometry.h"
#include "sheetgrid/plate/lattice.h"
#include "sheetgrid/plate/plate_block.h"
#include "sheetgrid/plate/sheetgrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto block = sheetgrid::ReadPlateBlock(std::span<const std::uint8_t>(data, size));
  if (!block || block->Pitch == 0 || block->HoleDiameter <= 0) return 0;
  const sheetgrid::PlateParams& b = *block;
  const double spacing = b.Triangular ? b.Pitch : 2 * dt::CosD(45) * b.Pitch;
  const double alpha = (180 - b.Angle) / 2;
  const auto first = sheetgrid::LatticeFamily(b.Do / 2, b.OffsetX, spacing, alpha);
  const auto second = sheetgrid::LatticeFamily(b.Do / 2, b.OffsetX, spacing, -alpha);
  sheetgrid::LatticeCrossings(first, second, alpha, b.Do / 2);
  return 0;
}

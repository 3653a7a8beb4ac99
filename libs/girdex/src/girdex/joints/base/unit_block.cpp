/*
 * Gathers the header's numbers into one array and rejects the block at the first NaN or infinity.
 */
#include "girdex/joints/base/unit_block.h"

#include <cmath>

#include "girdex/base/records.h"

namespace girdex {

bool UnitBaseIsSound(const UnitBaseStruct& b) {
  const double reals[] = {b.id, b.boltDiameter, b.size2, b.size3, b.attachX, b.attachY, b.leaderDx, b.leaderDy, b.shelfDx};
  for (double v : reals)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace girdex

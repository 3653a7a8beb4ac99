/*
 * Brings a loaded shoe block up to the current version and tests blocks and member records before
 * they are used.
 */
#include "girdex/joints/shoe/shoe_block.h"

#include <cmath>
#include <cstring>

#include "girdex/base/records.h"
#include "girdex/joints/base/unit_block.h"
#include "girdex/joints/base/member_ranges.h"

namespace girdex {

void ShoeAfterLoad(ShoeBlock& block) {
  ShoeUnitStruct& s = block.shoe;
  if (block.base.version < kShoeBlockVersion) {
    const ShoeUnitStruct fresh;
    // All three grades start from the default plate grade.
    s.gussetSteel = s.ribSteel = s.plateSteel = fresh.plateSteel;
    std::memcpy(s.marking, fresh.marking, sizeof s.marking);
  }
  // Done for current blocks too, so a marking that fills its field to the last byte still ends.
  s.marking[sizeof s.marking - 1] = '\0';
  block.base.version = kShoeBlockVersion;
}

bool ShoeBlockIsSound(const ShoeBlock& block) {
  const ShoeUnitStruct& s = block.shoe;
  // The sizes are tested only for being finite, not for their ranges.
  const float reals[] = {s.plateWidth,   s.plateHeight,  s.centreOffset,   s.weldLeg,
                         s.holeDiameter, s.holeDistance, s.ribThickness,   s.gussetThickness};
  for (float v : reals)
    if (!std::isfinite(v)) return false;
  return UnitBaseIsSound(block.base) && s.offsetLeft <= 1 && SteelIndexSound(s.gussetSteel) &&
         SteelIndexSound(s.ribSteel) && SteelIndexSound(s.plateSteel);
}

bool ShoeRecordIsSound(const ShoeProfileStruct& r) {
  const double d = r.boltDiameter;
  // The cut size is kept as a whole number of millimetres of the factor times d.
  return (r.jointEnd == 1 || r.jointEnd == 2) && BoltDiameterOffered(d) && HoleCountOffered(r.holes) &&
         BoltCountOffered(r.bolts, r.holes) && ArrangementSound(r.arrangement) &&
         InRangeOf(r.cutSize, std::trunc(kCutFactorLow * d), kCutFactorHigh * d) &&
         InRangeOf(r.endDistance, 0, kShoeEndDistanceHigh) && InRangeOf(r.a1, kShoeGaugeLow, kShoeGaugeHigh) &&
         InRangeOf(r.a2, kShoeGaugeLow, kShoeGaugeHigh) && InRangeOf(r.pitch, kPitchLow, kPitchHigh);
}

}  // namespace girdex

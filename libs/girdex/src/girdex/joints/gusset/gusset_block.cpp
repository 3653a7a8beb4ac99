/*
 * Turns member records to and from the middle member's row, brings loaded blocks up to the current
 * version, and judges whether blocks and records can be used. GussetAfterLoad comes before the
 * soundness check for old blocks, since it supplies the material they lack.
 */
#include "girdex/joints/gusset/gusset_block.h"

#include <cmath>

#include "girdex/base/records.h"
#include "girdex/joints/base/member_ranges.h"
#include "girdex/joints/base/unit_block.h"

namespace girdex {
namespace {

constexpr float kGuDefaultSteel = 3.0f;
constexpr double kGuBendLow = 1, kGuBendHigh = 500;

}  // namespace

GussetMiddleRow GussetMiddleRowOf(double id, const FashionStruct& r, float position) {
  return {id, r.boltDiameter, r.holes, r.arrangement, r.cutSize, r.a1, r.a2, r.pitch, position, r.bolts};
}

void GussetRecordFromRow(const GussetMiddleRow& row, FashionStruct& r) {
  // The middle row names no joint end.
  r.boltDiameter = row.boltDiameter;
  // The row's position is not taken back: DrawBody works it out anew from the line and the block's
  // offset.
  r.holes = row.holes;
  r.arrangement = row.arrangement;
  r.cutSize = row.cutSize;
  r.a1 = row.a1;
  r.a2 = row.a2;
  r.pitch = row.pitch;
  r.bolts = row.bolts;
}

void GussetAfterLoad(GussetBlock& block) {
  if (block.base.version < kGussetBlockVersion) {
    block.plate.Init();
    block.base.size3 = kGuDefaultSteel;
  }
  // The last byte is forced to zero in every text, so a damaged block cannot make a reader run
  // past the field.
  block.plate.plateMarking[sizeof block.plate.plateMarking - 1] = '\0';
  block.plate.plateDesignation[sizeof block.plate.plateDesignation - 1] = '\0';
  block.angle.angleDesignation[sizeof block.angle.angleDesignation - 1] = '\0';
  block.angle.angleMarking[sizeof block.angle.angleMarking - 1] = '\0';
  block.base.version = kGussetBlockVersion;
}

bool GussetBlockIsSound(const GussetBlock& block, bool buttKind) {
  const float steel = block.base.size3;
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (!UnitBaseIsSound(block.base) || !(steel >= 0 && steel < kSteelGrades)) return false;
  // The gusset joint stores no angle, so that part must not decide.
  if (!buttKind) return true;
  const FashionJointStruct& a = block.angle;
  const float reals[] = {a.angleHeight, a.angleWidth,  a.angleThickness, a.angleRadius, a.angleRadius2,
                         a.lengthFirst, a.lengthSecond, a.massPerMetre,   a.memberInset};
  for (float v : reals)
    if (!std::isfinite(v)) return false;
  return SteelIndexSound(a.angleSteel) && a.firstMember >= 0 && a.secondMember >= 0 &&
         a.firstMember != a.secondMember && InRangeOf(a.bendRadius, kGuBendLow, kGuBendHigh);
}

bool GussetRecordIsSound(const FashionStruct& r) {
  const double d = r.boltDiameter;
  return r.jointEnd >= 0 && r.jointEnd <= 2 && BoltDiameterOffered(d) && HoleCountOffered(r.holes) &&
         BoltCountOffered(r.bolts, r.holes) && ArrangementSound(r.arrangement) &&
         InRangeOf(r.cutSize, kCutFactorLow * d - 0.001, kCutFactorHigh * d) &&
         InRangeOf(std::fabs(r.endDistance), 0, kGussetEndDistanceHigh) && InRangeOf(r.a1, kGussetGaugeLow, kGussetGaugeHigh) &&
         InRangeOf(r.a2, kGussetGaugeLow, kGussetGaugeHigh) && InRangeOf(r.pitch, kPitchLow, kPitchHigh);
}

}  // namespace girdex

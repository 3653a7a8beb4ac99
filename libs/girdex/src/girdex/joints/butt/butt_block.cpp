/*
 * Turns a butt joint's stored bytes into a current record and judges it. `ReadButtBlock` copies
 * the bytes, `ButtAfterLoad` fills in what an older version lacks, and `ButtBlockIsSound` tests
 * the result. The check belongs after the upgrade, which replaces fields such as `boltCount` and
 * `plateCount` that the check reads.
 */
#include "girdex/joints/butt/butt_block.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "girdex/joints/base/unit_block.h"

namespace girdex {
namespace {

constexpr std::int32_t kSteelDefault = 3;
constexpr float kAngleMassDefault = 1.85f;
// Girdex1's default marking "РС1", stored in Windows-1251.
constexpr const char* kMarkingDefault = "\xD0\xD1" "1";
constexpr const char* kDesignationDefault = "001";
constexpr std::int32_t kMaxHoles = 20, kMaxBoltsPerHole = 6, kMaxPlates = 4;

template <std::size_t N>
void Put(char (&field)[N], const char* text) {
  // Clearing the field first and copying at most N - 1 bytes keeps it zero-terminated, with
  // nothing left of a longer earlier text.
  std::memset(field, 0, N);
  std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

}  // namespace

void ButtAfterLoad(ButtBlock& block) {
  ButtRecord& j = block.joint;
  if (block.base.version < kButtBlockVersion) {
    j.boltCount = j.holes;
    j.angleSteel = kSteelDefault;
    j.plateSteel = kSteelDefault;
    Put(j.plateMarking, kMarkingDefault);
    Put(j.angleMarking, kMarkingDefault);
    Put(j.plateDesignation, kDesignationDefault);
    Put(j.angleDesignation, kDesignationDefault);
    j.angleMassPerMetre = kAngleMassDefault;
    j.plateCount = 0;
    // A zero right extent means one side was stored, so the left extent and member 1's size are
    // taken for member 2 as well.
    if (j.right == 0) {
      j.right = j.left;
      block.base.size3 = block.base.size2;
    }
  }
  block.base.version = kButtBlockVersion;
}

bool ButtBlockIsSound(const ButtBlock& block) {
  const ButtRecord& j = block.joint;
  const double reals[] = {j.gap, j.a1, j.a2, j.pitch, j.plateThickness, j.angleHeight, j.angleWidth, j.angleThickness,
                          j.angleRadius, j.angleRadius2, j.left, j.top, j.bottom, j.markOffset, j.axis.x1, j.axis.y1,
                          j.axis.x2, j.axis.y2, j.angleMassPerMetre, j.angleInner, j.angleOuter, j.right};
  for (double v : reals)
    if (!std::isfinite(v)) return false;
  if (!UnitBaseIsSound(block.base)) return false;
  // The hole count is bounded before it serves as a factor below: 8 holes allow 0 to 48 bolts.
  if (j.holes < 2 || j.holes > kMaxHoles || j.holes % 2 != 0) return false;
  if (j.arrangement < 1 || j.arrangement > 4) return false;
  if (j.boltCount < 0 || j.boltCount > kMaxBoltsPerHole * j.holes) return false;
  return j.plateCount >= 0 && j.plateCount <= kMaxPlates;
}

bool ReadButtBlock(const void* data, std::size_t size, ButtBlock& block) { return ReadUnitBlock(data, size, block); }

}  // namespace girdex

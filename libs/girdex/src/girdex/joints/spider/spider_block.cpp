/*
 * Upgrades stored spider blocks and judges whether their numbers can be used. The upgrade derives
 * bolt counts from hole counts and passes a bad count on as -1, which the soundness check then
 * rejects, so the upgrade has to run first.
 */
#include "girdex/joints/spider/spider_block.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "girdex/base/records.h"
#include "girdex/joints/base/unit_block.h"

namespace girdex {
namespace {

// The pair's count is stored halved: 10 here stands for 20 in the dialog.
constexpr std::int32_t kSpPairHolesMax = 10;    // the dialog offers 2..20 for the pair
constexpr std::int32_t kSpMiddleHolesMax = 9;   // and 1..9 for the middle member
constexpr std::int32_t kSpBlockSteelGrades = 6;
constexpr std::int32_t kSpBoltMultiplesMax = 6;  // bolts offered: 0 .. 6 times the holes

bool SpFinite(const float* v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

}  // namespace

void SpiderAfterLoad(SpiderBlock& block) {
  SpiderStruct& s = block.spider;
  if (block.base.version < kSpiderBlockVersion) {
    // A count beyond the dialog's lists gives no count either: the block is then judged damaged.
    auto both = [](std::int32_t holes) { return holes >= 0 && holes <= kSpPairHolesMax ? 2 * holes : -1; };
    // 5 stored holes give 10 bolts, while 11 give -1. The middle member's count is not halved, so
    // it is copied as it is.
    s.boltsUpper = both(s.holesUpper);
    s.boltsLower = both(s.holesLower);
    s.boltsMiddle = s.holesMiddle;
    // Plate steel, marking and designation are taken from a freshly initialised struct, replacing
    // whatever the older block held there.
    SpiderStruct fresh{};
    fresh.Init();
    s.plateSteel = fresh.plateSteel;
    std::memcpy(s.plateMarking, fresh.plateMarking, sizeof s.plateMarking);
    std::memcpy(s.plateDesignation, fresh.plateDesignation, sizeof s.plateDesignation);
  }
  block.base.version = kSpiderBlockVersion;
}

bool SpiderBlockIsSound(const SpiderBlock& block) {
  const SpiderStruct& s = block.spider;
  const float reals[] = {s.plateThickness, s.pitchUpper, s.pitchLower, s.pitchMiddle, s.gapUpper,  s.gapLower,
                         s.boltUpper,      s.boltLower,  s.edgeMiddle, s.plateLeft,   s.plateRight, s.plateTop,
                         s.plateBottom};
  for (int q = 0; q < 4; ++q)
    if (!std::isfinite(s.cutPointX[q]) || !std::isfinite(s.cutPointY[q])) return false;
  // The limit follows the holes: 3 stored for the upper pair mean 6 holes and at most 36 bolts.
  auto bolts = [](std::int32_t n, std::int32_t holes) { return n >= 0 && n <= kSpBoltMultiplesMax * holes; };
  // The hole ranges are tested before the bolt counts, and && stops at the first failure, so the
  // multiplications only see small numbers and cannot overflow.
  return UnitBaseIsSound(block.base) && SpFinite(reals, std::size(reals)) && s.holesUpper >= 1 &&
         s.holesUpper <= kSpPairHolesMax && s.holesLower >= 1 && s.holesLower <= kSpPairHolesMax && s.holesMiddle >= 1 &&
         s.holesMiddle <= kSpMiddleHolesMax && s.plateSteel >= 0 && s.plateSteel < kSpBlockSteelGrades &&
         bolts(s.boltsUpper, 2 * s.holesUpper) && bolts(s.boltsLower, 2 * s.holesLower) &&
         bolts(s.boltsMiddle, s.holesMiddle);
}

}  // namespace girdex

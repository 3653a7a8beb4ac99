#pragma once

#include <cstddef>
#include <cstdint>

#include "rizizi/cone/frustum_draft.h"

namespace rizizi {

#pragma pack(push, 1)
// The fields of the full conical branch pipe (type 4) after the buildable flag; its order differs
// from type 1 (no top diameter).
struct ConicParams {
  float S;  // sheet thickness
  float D;  // base diameter
  float A;  // full apex angle
  float H;  // height
  float C;  // sector angle
  std::int32_t curveDims;
  std::int32_t outerCount;
  float outerStep;
  std::int32_t innerCount;  // stored and validated; no chain runs along the inner arc
  float innerStep;
  std::int32_t below;
  std::uint8_t method;  // 0 by H and D, 1 by H and A, 2 by D and A
  std::uint8_t reserved45;
  std::uint8_t external;
  std::uint8_t wallShown;
  std::uint8_t section;
  std::uint8_t sector;
  std::uint8_t reserved50[26];
  std::int16_t reserved76;
};
#pragma pack(pop)
static_assert(sizeof(ConicParams) == 78);
static_assert(offsetof(ConicParams, curveDims) == 20);
static_assert(offsetof(ConicParams, below) == 40);
static_assert(offsetof(ConicParams, method) == 44);
static_assert(offsetof(ConicParams, external) == 46);
static_assert(offsetof(ConicParams, sector) == 49);
static_assert(offsetof(ConicParams, reserved76) == 76);

// Command 12: the development of a full right circular cone (base to apex), or of a sector of it.
class CConic : public CFrustumDraft<CConic, ConicParams> {
 public:
  static constexpr bool kApex = true;

  CConic();

  // The small diameter the apex stands for: the wall across the apex, 2 S cos(alpha).
  double ApexDiameter() const;
  double TopDiameter() const { return ApexDiameter(); }
  double TopRadius() const;
  // The form's arcs: the drawn pattern without the sector factor.
  FrustumPattern StepPattern() const;
  FrustumPattern ChainPattern() const { return StepPattern(); }
  bool Unrollable(FrustumPattern& layoutPattern) const;
  void Chains(FrustumDevelopmentView& v) const;
  void TakeTop(const CutConicEx&) {}  // the top diameter of the record has no place in a full cone
  bool LengthsInRange() const { return AllWithin({p.D, p.H}, kLengthRange); }
  void ApplyMethod();
};

}  // namespace rizizi

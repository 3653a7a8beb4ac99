#pragma once

#include <cstddef>
#include <cstdint>

#include "rizizi/cone/frustum_draft.h"

namespace rizizi {

#pragma pack(push, 1)
// The fields of the conical branch pipe of type 1 after the buildable flag (stored up to the low byte
// of the trailing reserved value).
struct CutConicParams {
  float S;  // sheet thickness
  float D;  // large (bottom) diameter
  float d;  // small (top) diameter
  float A;  // full apex angle
  float H;  // height
  float C;  // sector angle
  std::int32_t curveDims;
  std::int32_t outerCount;  // chain steps along the outer (bottom) arc
  float outerStep;
  std::int32_t innerCount;  // chain steps along the inner (top) arc
  float innerStep;
  std::int32_t below;   // chain dimensions below the contour (1) or above it (0)
  std::uint8_t method;  // 0 by H, D, d; 1 by H, D, A; 2 by D, d, A; 3 by H, d, A
  std::uint8_t reserved49;
  std::uint8_t external;  // the diameters are external
  std::uint8_t wallShown;
  std::uint8_t section;
  std::uint8_t sector;
  std::uint8_t reserved54[22];
  std::int16_t reserved76;
};
#pragma pack(pop)
static_assert(sizeof(CutConicParams) == 78);
static_assert(offsetof(CutConicParams, C) == 20);
static_assert(offsetof(CutConicParams, curveDims) == 24);
static_assert(offsetof(CutConicParams, innerStep) == 40);
static_assert(offsetof(CutConicParams, below) == 44);
static_assert(offsetof(CutConicParams, method) == 48);
static_assert(offsetof(CutConicParams, external) == 50);
static_assert(offsetof(CutConicParams, sector) == 53);
static_assert(offsetof(CutConicParams, reserved76) == 76);

// Command 4: the development of a frustum of a right circular cone, or of a sector of it.
class CCutConic : public CFrustumDraft<CCutConic, CutConicParams> {
 public:
  static constexpr bool kApex = false;

  CCutConic();

  double TopDiameter() const { return p.d; }
  double TopRadius() const { return p.d / 2.0; }
  // The layout's pattern, which only sizes the views on the sheet.
  FrustumPattern LayoutPattern(bool sectorFactor) const;
  FrustumPattern ChainPattern() const { return Pattern(); }
  bool Unrollable(FrustumPattern& layoutPattern) const;
  void Chains(FrustumDevelopmentView& v) const;
  void TakeTop(const CutConicEx& record) { p.d = record.d; }
  bool LengthsInRange() const { return AllWithin({p.D, p.d, p.H}, kLengthRange); }
  // The computed value of the building method.
  void ApplyMethod();
};

}  // namespace rizizi

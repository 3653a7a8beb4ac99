#pragma once

#include <cstddef>
#include <cstdint>

#include "cone/cone_geometry.h"
#include "base/params_draft.h"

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
class CCutConic : public CParamsDraft<CCutConic, CutConicParams> {
 public:
  CCutConic();

  bool HasView(int view) override { return view == kMainView || view == kDevelopmentView; }
  bool GetViewParams(int view, dt::ViewRecord& record) override;
  bool EditParams() override;
  bool ApplyExternal(const void* record) override;
  bool ParamsInRange() const override;
  void DrawView(int view) override;
  void DrawTitleBlock() override { WriteTitleBlock(mass, scale, false); }
  dt::reference PlaceSign() override { return 0; }

  double Alpha() const { return p.A / 2.0; }
  double K1() const;
  double K2() const;
  // Diameters of the neutral layer at the bottom and the top (NeutralDiameter).
  double NeutralD() const;
  double Neutrald() const;
  // The neutral layer's pattern (the sector's opening angle with the sector on).
  FrustumPattern Pattern() const;
  // The layout's diameters and pattern, which only size the views on the sheet.
  double LayoutD() const;
  FrustumPattern LayoutPattern(bool sectorFactor) const;
  // Chain steps from the drawn arcs: the outer half chord and the inner one.
  double OuterHalfChord() const;
  double InnerHalfChord() const;
  void RecalcSteps();
  // The computed value of the building method.
  void ApplyMethod();
  void SetThickness(float S) {
    p.S = S;
    block.material.thickness = S;
  }
};

}  // namespace rizizi

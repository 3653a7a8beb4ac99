#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rizizi/base/laid_out_draft.h"
#include "rizizi/base/params_draft.h"
#include "rizizi/skew_cone/skew_cut_geometry.h"

namespace rizizi {

#pragma pack(push, 1)
// The fields of the conical branch pipe of type 2 after the buildable flag (stored up to the low byte
// of the trailing reserved value).
struct CutConicSkewParams {
  float S;      // sheet thickness
  float D;      // base diameter
  float C;      // angle between the cut plane and the axis
  float alpha;  // half apex angle (the form shows A = 2 alpha)
  float H1;     // cut height on the left generatrix
  float H2;     // cut height on the right generatrix
  std::int32_t curveDims;
  std::int32_t bottomCount;  // chain along the base arc
  float bottomStep;
  std::int32_t topCount;  // dimensions of the cut edge
  float topStep;
  std::int32_t below;   // dimensions below the contour (1) or above it (0)
  std::int32_t N;       // build steps around the cone
  float buildStep;      // kept by the form
  float B;              // joint angle
  std::uint8_t alongX;  // top dimensions along the x axis (1) or along the curve (0)
  std::uint8_t method;  // 0 by D, A, H1, H2; 1 by D, A, H1, C; 2 by D, A, H2, C
  std::uint8_t reserved62;
  std::uint8_t outerDiameter;  // D is the outer diameter
  std::uint8_t wallShown;
  std::uint8_t section;
  std::uint8_t reserved66[30];
  std::int16_t reserved96;
};
#pragma pack(pop)
static_assert(sizeof(CutConicSkewParams) == 98);
static_assert(offsetof(CutConicSkewParams, curveDims) == 24);
static_assert(offsetof(CutConicSkewParams, below) == 44);
static_assert(offsetof(CutConicSkewParams, N) == 48);
static_assert(offsetof(CutConicSkewParams, B) == 56);
static_assert(offsetof(CutConicSkewParams, alongX) == 60);
static_assert(offsetof(CutConicSkewParams, outerDiameter) == 63);
static_assert(offsetof(CutConicSkewParams, section) == 65);
static_assert(offsetof(CutConicSkewParams, reserved96) == 96);

// Command 5: the development of a right circular cone cut off by an oblique plane.
class CCutConicSkew : public TLaidOutViews<CParamsDraft<CCutConicSkew, CutConicSkewParams>> {
 public:
  CCutConicSkew();

  bool HasView(int view) override { return view == kMainView || view == kTopView || view == kDevelopmentView; }
  bool GetViewParams(int view, dt::ViewRecord& record) override;
  bool ApplyExternal(const void* record) override;
  bool ParamsInRange() const override;
  void DrawTitleBlock() override { WriteTitleBlock(mass, scale, false); }
  dt::reference PlaceSign() override { return 0; }

  SkewCutCone Cone() const { return {p.D, p.alpha, p.C, p.H1, p.H2}; }
  double K() const;
  SkewNeutralCone Neutral() const { return NeutralCone(Cone(), p.S, K()); }
  std::vector<dt::MathPoint> CutEdge() const { return DevelopCutEdge(Neutral(), Cone(), p.N, p.B); }
  // Measures of the pattern that the form's steps use.
  double BaseHalfChord() const;
  double SeamChord() const;
  double CutEdgeLength() const;
  void RecalcSteps();
  // The computed value of the building method; false where it cannot be computed.
  bool ApplyMethod();
  void SetThickness(float S) {
    p.S = S;
    block.material.thickness = S;
  }

 private:
  void DrawMainView() override;
  void DrawTopView() override;
  void DrawDevelopment() override;
};

}  // namespace rizizi

#pragma once

#include <cstddef>
#include <cstdint>

#include "rizizi/base/laid_out_draft.h"
#include "rizizi/base/params_draft.h"
#include "rizizi/skew_cone/skew_axis_geometry.h"

namespace rizizi {

#pragma pack(push, 1)
// The fields of the conical branch pipe of type 3 (skew axis) after the buildable flag (stored up to
// the last reserved byte, which is not).
struct SkewAxisParams {
  float S;  // sheet thickness
  float H;  // height
  float D;  // base diameter
  float d;  // top diameter
  float X;  // offset of the top centre
  float C;  // axis angle, tan C = H / X
  std::int32_t bottomCount;
  float bottomStep;
  std::int32_t topCount;
  float topStep;
  std::uint8_t below;      // dimensions from a baseline below the contour (1) or above it (0)
  std::int32_t N;          // build steps around the circumference
  float stepAngle;         // 360 / N
  float B;                 // joint angle
  std::uint8_t alongX;     // dimensions at steps along x (1) or along the curve (0)
  std::uint8_t curveDims;  // dimension the development curves
  std::uint8_t reserved55;
  std::uint8_t wallShown;
  std::uint8_t section;
  std::uint8_t reserved58[32];
};
#pragma pack(pop)
static_assert(sizeof(SkewAxisParams) == 90);
static_assert(offsetof(SkewAxisParams, bottomCount) == 24);
static_assert(offsetof(SkewAxisParams, below) == 40);
static_assert(offsetof(SkewAxisParams, N) == 41);
static_assert(offsetof(SkewAxisParams, stepAngle) == 45);
static_assert(offsetof(SkewAxisParams, B) == 49);
static_assert(offsetof(SkewAxisParams, alongX) == 53);
static_assert(offsetof(SkewAxisParams, curveDims) == 54);
static_assert(offsetof(SkewAxisParams, wallShown) == 56);
static_assert(offsetof(SkewAxisParams, section) == 57);

// Command 6: the development of an oblique frustum between two parallel circles, by triangulation.
class CCutConSkewAxis : public TLaidOutViews<CParamsDraft<CCutConSkewAxis, SkewAxisParams>> {
 public:
  CCutConSkewAxis();

  bool HasView(int view) override { return view == kMainView || view == kTopView || view == kDevelopmentView; }
  bool GetViewParams(int view, dt::ViewRecord& record) override;
  bool ApplyExternal(const void* record) override;
  bool ParamsInRange() const override;
  void DrawTitleBlock() override { WriteTitleBlock(mass, scale, true); }
  dt::reference PlaceSign() override { return 0; }

  SkewAxisCone Cone() const;
  SkewAxisPattern Pattern() const { return SkewConeDevelopment(Cone()); }
  double Measure(int kind) const { return MeasureSkewPattern(Pattern(), kind); }

 private:
  void DrawMainView() override;
  void DrawTopView() override;
  void DrawDevelopment() override;
};

}  // namespace rizizi

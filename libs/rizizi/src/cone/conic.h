#pragma once

#include <cstddef>
#include <cstdint>

#include "cone/cone_geometry.h"
#include "base/params_draft.h"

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
class CConic : public CParamsDraft<CConic, ConicParams> {
 public:
  CConic();

  bool HasView(int view) override { return view == kMainView || view == kDevelopmentView; }
  bool GetViewParams(int view, dt::ViewRecord& record) override;
  bool EditParams() override;
  bool ApplyExternal(const void* record) override;
  bool ParamsInRange() const override;
  void DrawView(int view) override;
  void DrawTitleBlock() override { WriteTitleBlock(mass, scale, false); }
  dt::reference PlaceSign() override { return 0; }

  double Alpha() const { return p.A / 2.0; }
  // The small diameter the apex stands for: the wall across the apex, 2 S cos(alpha).
  double ApexDiameter() const;
  double K1() const;
  double K2() const;
  double NeutralD() const;
  double Neutrald() const;
  FrustumPattern Pattern() const;
  double LayoutD() const;
  // The form's arcs: the drawn pattern without the sector factor.
  FrustumPattern StepPattern() const;
  double OuterHalfChord() const;
  double InnerHalfChord() const;
  void RecalcSteps();
  void ApplyMethod();
  void SetThickness(float S) {
    p.S = S;
    block.material.thickness = S;
  }
};

}  // namespace rizizi

#pragma once

#include <cstddef>
#include <cstdint>

#include "rizizi/base/params_draft.h"

namespace rizizi {

#pragma pack(push, 1)
// The fields of the cylindrical branch pipe after the buildable flag (stored up to the work area's
// first 31 bytes).
struct CutCylParams {
  float S;   // sheet (wall) thickness
  float D;   // outer diameter
  float d;   // inner diameter, D - 2S
  float A;   // angle of the cut plane, 0 <= A < 90
  float H;   // height at the high side
  float h;   // height at the low side
  std::int32_t Qn;  // building steps of the curve
  float Qs;         // building step
  std::int32_t Sn;  // dimension steps of the curve
  float Ss;         // dimension step
  float B;          // joint angle: the seam on the circumference
  std::uint8_t curveDims;
  std::uint8_t method;  // 0 by H and h, 1 by H and A, 2 by h and A
  std::uint8_t reserved;
  std::uint8_t dimPlacement;  // 1 between the contour lines, else from an auxiliary line
  std::uint8_t wallShown;
  std::uint8_t section;
  std::uint8_t work[38];  // the computed mass (a double) at its start
};
#pragma pack(pop)
static_assert(sizeof(CutCylParams) == 88);
static_assert(offsetof(CutCylParams, Qn) == 24);
static_assert(offsetof(CutCylParams, B) == 40);
static_assert(offsetof(CutCylParams, curveDims) == 44);
static_assert(offsetof(CutCylParams, work) == 50);

// Command 3: the development of a cylindrical pipe cut at one end by an inclined plane.
// Its record is stored up to the work area's 31st byte.
class CCutCyl : public CParamsDraft<CCutCyl, CutCylParams, 82> {
 public:
  CCutCyl();

  bool HasView(int view) override;
  bool GetViewParams(int view, dt::ViewRecord& record) override;
  bool ApplyExternal(const void* record) override;
  bool ParamsInRange() const override;
  void DrawView(int view) override;
  void DrawTitleBlock() override;
  dt::reference PlaceSign() override;
  void CopyFrom(const CDraft& other) override;

  // Derived values.
  double K() const;
  double NeutralDiameter() const { return p.d + 2 * K() * p.S; }
  double Length() const;
  double Amplitude() const;
  double Mass() const;
  void SetMass(double mass);
  // d = D - 2S, and the heights by the method.
  void UpdateInner() { p.d = p.D - 2 * p.S; }
  void UpdateDependent();

 private:
  void DrawMain();
  void DrawTop();
  void DrawDevelopment();
};

}  // namespace rizizi

#pragma once

#include <cstddef>
#include <cstdint>

#include "rizizi/cylinder_type2/cut_cyl_type2_geometry.h"
#include "rizizi/base/laid_out_draft.h"
#include "rizizi/base/params_draft.h"

namespace rizizi {

#pragma pack(push, 1)
// The fields of the cylindrical branch pipe of type 2 after the buildable flag; the section switch at
// the end is not stored.
struct CutCylType2Params {
  float S;          // sheet thickness
  float D;          // diameter
  float A1;         // angle of the upper cutting plane
  float A2;         // angle of the lower cutting plane
  float h;          // shortest generatrix
  float H;          // longest generatrix
  float GG;         // rotation of the lower cutting plane
  std::int32_t Qn;  // build steps around the circumference
  float Qs;         // kept for the dimension calls, which ignore it
  std::int32_t Sn;  // dimension steps
  float Ss;         // dimension step
  float C;          // joint angle
  std::uint8_t curveDims;
  std::uint8_t method;   // 0 by h, A1, A2; 1 by H, A1, A2; 2 by H, h, A1
  std::uint8_t between;  // step dimensions between the contour lines (1) or from an auxiliary line (0)
  std::uint8_t wallShown;
  std::uint8_t section;
};
#pragma pack(pop)
static_assert(sizeof(CutCylType2Params) == 53);
static_assert(offsetof(CutCylType2Params, Qn) == 28);
static_assert(offsetof(CutCylType2Params, C) == 44);
static_assert(offsetof(CutCylType2Params, curveDims) == 48);
static_assert(offsetof(CutCylType2Params, between) == 50);
static_assert(offsetof(CutCylType2Params, section) == 52);

// Command 11: the development of a cylindrical pipe cut at both ends by inclined planes.
class CCutCylType2 : public TLaidOutViews<CParamsDraft<CCutCylType2, CutCylType2Params>> {
 public:
  static constexpr int kViewA = 10;

  CCutCylType2();

  bool HasView(int view) override;
  bool GetViewParams(int view, dt::ViewRecord& record) override;
  bool ApplyExternal(const void* record) override;
  bool ParamsInRange() const override;
  void DrawTitleBlock() override { WriteTitleBlock(mass, scale, true); }
  dt::reference PlaceSign() override;

  CutCylinder2 Pipe() const;
  double K() const;
  // The neutral layer's diameter: k S from the inner surface.
  double NeutralDiameter() const { return p.D - 2 * (1 - K()) * p.S; }
  double Length() const;

 private:
  void DrawMainView() override;
  void DrawTopView() override;
  void DrawViewA();
  void DrawOtherView(int view) override {
    if (view == kViewA) DrawViewA();
  }
  void DrawDevelopment() override;
  // The outline of the main view (mode 1) or of view A (mode 0), and its turned lower cut.
  void DrawOutline(int mode);
  void DrawCutCurve(const CutCylinder2& pipe, bool section);
};

}  // namespace rizizi

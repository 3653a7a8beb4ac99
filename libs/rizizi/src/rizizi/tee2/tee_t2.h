#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "rizizi/base/params_draft.h"
#include "rizizi/tee2/tee_t2_geometry.h"

namespace rizizi {

#pragma pack(push, 1)
// One branch of the tee of type 2 (stored in the settings file as part of the parameter block).
struct TeeBranchParam {
  float d1;  // diameter of a round outlet
  float A;   // side of a rectangular outlet across the plane of the main view
  float B;   // side in the plane of the main view
  float X1;  // distance of the outlet centre from the plane of symmetry
  float Y1;  // height of the outlet centre above the main section
  float C;   // turn of the outlet plane, degrees
  float S;   // sheet thickness
  std::uint8_t mode;      // material mode (laid out as the drawing base's material from here)
  char designation[255];  // Windows-1251
  float density;
  float k;
  std::uint8_t E;       // joint: 0 = "180", 1 = "0"
  std::uint8_t round;   // 1 round outlet, 0 rectangular
  std::int32_t Sn;      // dimension steps per quarter of the contour
  std::uint8_t curveDims;
  std::uint8_t textBetween;  // dimension text between the extension lines (1) or outside (0)
  double mass;
  std::uint8_t reserved[2];
};
static_assert(sizeof(TeeBranchParam) == 310);
static_assert(offsetof(TeeBranchParam, mode) == 28);
static_assert(offsetof(TeeBranchParam, density) == 284);
static_assert(offsetof(TeeBranchParam, E) == 292);
static_assert(offsetof(TeeBranchParam, Sn) == 294);
static_assert(offsetof(TeeBranchParam, curveDims) == 298);
static_assert(offsetof(TeeBranchParam, mass) == 300);

// The fields of the tee of type 2 after the buildable flag (stored but for the last reserved byte).
struct TeeT2Params {
  float D;          // outer diameter of the main pipe
  std::int32_t Qn;  // build steps per quarter of a branch's contour
  std::uint8_t symmetric;
  std::uint8_t sameMaterial;
  std::uint32_t detail;  // 0 the tee, 1 the left branch, 2 the right branch
  TeeBranchParam left;
  TeeBranchParam right;
};
#pragma pack(pop)
static_assert(sizeof(TeeT2Params) == 634);
static_assert(offsetof(TeeT2Params, left) == 14);
static_assert(offsetof(TeeT2Params, right) == 324);

// The branch record's material as the k lookup and the forms take it.
MaterialPart MaterialOf(const TeeBranchParam& branch);

// Command 10: the tee of type 2, a main pipe split into two branches, each a transition piece.
class CTeeT2 : public CParamsDraft<CTeeT2, TeeT2Params> {
 public:
  CTeeT2();

  bool HasView(int view) override {
    return view == kMainView || view == kTopView || view == kLeftView || view == kDevelopmentView;
  }
  bool GetViewParams(int view, dt::ViewRecord& record) override;
  bool ApplyExternal(const void*) override { return false; }
  bool ParamsInRange() const override;
  void DrawView(int view) override;
  void DrawTitleBlock() override;
  dt::reference PlaceSign() override { return 0; }

  // The record the drawing uses: the left branch for detail 1, else the right one.
  TeeBranchParam& DrawnBranch() { return p.detail == 1 ? p.left : p.right; }
  const TeeBranchParam& DrawnBranch() const { return p.detail == 1 ? p.left : p.right; }
  // The drawn branch with the left branch's thickness and material when one material serves all.
  TeeBranchParam PreparedBranch() const;
  // The neutral-layer surface of a branch.
  BranchSurface SurfaceOf(const TeeBranchParam& branch) const;
  static std::string Designation(const TeeBranchParam& branch);
  static void SetDesignation(TeeBranchParam& branch, const std::string& utf8);

 private:
  void DrawMainView(const TeeBranchParam& b);
  void DrawTopView(const TeeBranchParam& b);
  void DrawLeftView(const TeeBranchParam& b);
  void DrawDevelopment(const TeeBranchParam& b);
  void DrawRoundDevelopment(const TeeBranchParam& b);
  void DrawRectDevelopment(const TeeBranchParam& b);
  // The mass of the drawn branch from the area of its contour group.
  void Weigh(const TeeBranchParam& b, dt::reference group);
};

}  // namespace rizizi

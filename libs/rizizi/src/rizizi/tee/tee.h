#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rizizi/base/params_draft.h"
#include "rizizi/tee/tee_geometry.h"

namespace rizizi {

#pragma pack(push, 1)
// The fields of the tee of type 1 after the buildable flag (stored up to the 31st reserved byte).
struct TeeParams {
  float S;   // sheet thickness of the pipe
  float Sb;  // sheet thickness of the branch
  float d;   // outer diameter of the branch
  float D;   // outer diameter of the pipe
  float L1;  // length of the pipe
  float L2;  // from the pipe's left end to the branch axis
  float Z1;  // height of the branch's end face above the pipe axis
  float Z2;  // depth of the branch past the pipe's inner surface (variant 1)
  float X;   // gap between the branch and the hole (variant 1)
  float Y;   // sideways offset of the branch axis
  float A;   // angle between the axes, degrees
  float B;   // seam of the pipe, degrees
  float B2;  // seam of the branch, degrees
  std::int32_t detail;     // 0 tee, 1 pipe, 2 branch
  std::uint8_t variant;    // 0 variant 1 (through the wall), 1 variant 2 (on the pipe)
  std::int32_t QnPipe;     // steps of the hole curve
  std::int32_t QnBranch;   // steps around the branch
  std::uint8_t pipeCurveDims;
  std::uint8_t branchCurveDims;
  std::uint8_t branchDimBase;  // 0 between contour lines, 1 from an auxiliary line
  std::uint8_t holeDimPart;    // 0 a quarter, 1 half, 2 all of the hole
  std::uint8_t holeDimMode;    // 0 at the curve's points, 1 along OX at a step
  std::int32_t SnPipe;
  float SsPipe;
  std::int32_t SnBranch;
  float SsBranch;
  std::uint8_t branchMode;
  char branchName[255];  // Windows-1251
  float branchDensity;
  float branchK;
  std::uint8_t wallShown;  // the base form's switches; the tee hides them
  std::uint8_t section;
  std::uint8_t sameMaterial;
  std::uint8_t reserved[32];
};
#pragma pack(pop)
static_assert(sizeof(TeeParams) == 385);
static_assert(offsetof(TeeParams, detail) == 52);
static_assert(offsetof(TeeParams, variant) == 56);
static_assert(offsetof(TeeParams, QnPipe) == 57);
static_assert(offsetof(TeeParams, pipeCurveDims) == 65);
static_assert(offsetof(TeeParams, SnPipe) == 70);
static_assert(offsetof(TeeParams, branchMode) == 86);
static_assert(offsetof(TeeParams, branchName) == 87);
static_assert(offsetof(TeeParams, branchDensity) == 342);
static_assert(offsetof(TeeParams, sameMaterial) == 352);

// Command 7: the tee of a straight pipe and a branch at an angle, one part per drawing.
class CTee : public CParamsDraft<CTee, TeeParams> {
 public:
  CTee();

  bool HasView(int view) override { return view == kMainView || view == kTopView || view == kDevelopmentView; }
  bool GetViewParams(int view, dt::ViewRecord& record) override;
  bool ApplyExternal(const void* record) override;
  bool ParamsInRange() const override;
  void DrawView(int view) override;
  void DrawTitleBlock() override;
  dt::reference PlaceSign() override { return 0; }

  bool Branch() const { return p.detail == 2; }
  // The branch's thickness: the pipe's with one material for both.
  double SbEffective() const { return p.sameMaterial ? p.S : p.Sb; }
  // The parameters the intersection needs, with the step count of the current detail.
  TeeShape Shape() const;
  void BuildPoints(std::vector<Pointt>& right, std::vector<Pointt>& left) const;
  bool SeamCrossesHole(double phiDeg = 0) const;
  // mode 1: the hole's axial width; mode 0: the length of its outline.
  double HoleExtent(int mode, HoleExtremes* extremes = nullptr) const;
  // Neutral radius of the branch and of the pipe.
  double BranchNeutralRadius() const;
  double PipeNeutralDiameter() const;
  std::string BranchName() const;
  void SetBranchName(const std::string& utf8);
  MaterialPart BranchMaterial() const;

  double pipeMass = 0;
  double branchMass = 0;

 private:
  void DrawPipeMainView(const std::vector<Pointt>& right, const std::vector<Pointt>& left);
  void DrawBranchMainView(const std::vector<Pointt>& right);
  void DrawPipeTopView(const std::vector<Pointt>& right, const std::vector<Pointt>& left);
  void DrawBranchTopView();
  void DrawPipeDevelopment(const std::vector<Pointt>& right, const std::vector<Pointt>& left);
  void DrawBranchDevelopment(const std::vector<Pointt>& right);
  void DimHole(const HoleExtremes& h, bool seamInHole, const std::vector<Pointt>& right,
               const std::vector<Pointt>& left, double s0, double hc, double ratio);
};

}  // namespace rizizi

/*
 * Keeps the parameters of the tee and translates them for the geometry, the sheet and the title
 * block. Shape hands the intersection functions their input, with the branch thickness and the
 * step count already resolved for the current detail. GetViewParams chooses the scale and stores
 * it, and the title block prints that scale with the mass last stored for the part. A record from
 * outside replaces the dimensions, while its material data pass through working copies first.
 */
#include "rizizi/tee/tee.h"
#include "rizizi/base/param_ranges.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "rizizi/base/draft_copy.h"
#include "rizizi/base/external_material.h"
#include "rizizi/external_records.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/part_title_block.h"
#include "platform/codepage.h"
#include "rizizi/base/sheet_helpers.h"
#include "rizizi/base/standard_scale.h"
#include "rizizi/base/dialog_hooks.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

CTee::CTee() {
  // Has to come before the defaults: it also clears the name, the reserved bytes and the fields
  // not set below, so detail, variant and Y begin at zero.
  std::memset(&p, 0, sizeof p);
  p.S = 5;
  p.Sb = 5;
  p.d = 300;
  p.D = 400;
  p.L1 = 1300;
  p.L2 = 650;
  p.Z1 = 600;
  p.A = 90;
  p.B = 180;
  p.QnPipe = 50;
  p.QnBranch = 50;
  p.pipeCurveDims = 1;
  p.branchCurveDims = 1;
  p.holeDimPart = 2;
  p.SnPipe = 10;
  p.SnBranch = 10;
  p.branchDensity = 7.85f;
  p.branchK = 0.5f;
  p.wallShown = 1;
  p.sameMaterial = 1;
}

TeeShape CTee::Shape() const {
  TeeShape t;
  t.S = p.S;
  t.Sb = SbEffective();
  t.d = p.d;
  t.D = p.D;
  t.Z2 = p.Z2;
  t.X = p.X;
  t.Y = p.Y;
  t.A = p.A;
  t.B = p.B;
  t.B2 = p.B2;
  t.variant2 = p.variant != 0;
  // DrawBranchDevelopment takes point number QnBranch as the end of its curve, so for the branch
  // the hole is sampled with that count too.
  t.holeSteps = Branch() ? p.QnBranch : p.QnPipe;
  t.branchSteps = p.QnBranch;
  return t;
}

void CTee::BuildPoints(std::vector<Pointt>& right, std::vector<Pointt>& left) const {
  BuildTeePoints(Shape(), right, left);
}

// The qualified name reaches the free function, which the member of the same name would otherwise
// hide.
bool CTee::SeamCrossesHole(double phiDeg) const { return rizizi::SeamCrossesHole(Shape(), phiDeg); }

double CTee::HoleExtent(int mode, HoleExtremes* extremes) const {
  std::vector<Pointt> right, left;
  BuildPoints(right, left);
  const HoleExtremes h = HoleExtremesOf(right, left);
  if (extremes) *extremes = h;
  // A mode other than 1 gives the outline length; the extremes are filled in either way.
  return mode == 1 ? h.Width() : HoleOutlineLength(right, left);
}

MaterialPart CTee::BranchMaterial() const {
  MaterialPart m = DefaultMaterial();
  m.mode = p.branchMode;
  std::memcpy(m.designation, p.branchName, sizeof m.designation);
  // Density follows the shared material switch, as the thickness does through SbEffective; mode,
  // name and k stay the branch's own.
  m.density = p.sameMaterial ? block.material.density : p.branchDensity;
  m.k = p.branchK;
  m.thickness = static_cast<float>(SbEffective());
  return m;
}

double CTee::BranchNeutralRadius() const {
  const double Sb = SbEffective();
  const double k = GetKFactor(BranchMaterial(), Sb, p.d, p.branchK);
  // Steps inwards from the outer radius by (1 - k) Sb: d = 300, Sb = 5 and k = 0.5 give 147.5.
  return p.d / 2 + (k - 1) * Sb;
}

double CTee::PipeNeutralDiameter() const {
  const double k = GetKFactor(block.material, p.S, p.D, block.material.k);
  return p.D + 2 * p.S * (k - 1);
}

std::string CTee::BranchName() const { return platform::GetFixedCp1251(p.branchName, sizeof p.branchName); }

void CTee::SetBranchName(const std::string& utf8) {
  platform::PutFixedCp1251(p.branchName, sizeof p.branchName, utf8);
}

bool CTee::GetViewParams(int view, dt::ViewRecord& record) {
  double W = 0, H = 0;
  if (!GetSheetSize(W, H)) return false;
  const bool branch = Branch();
  const double w = branch ? std::numbers::pi * p.d + 2 * p.d : 2 * p.L1 + p.D;
  const double h = branch ? p.Z1 + p.d : std::numbers::pi * p.D;
  double s = 1, x0 = 0, y0 = 0;
  if (W >= 0.0001) {
    const ScaleFit fit = FitStandardScale(W, H, w, h, 100, branch ? 140 : 120);
    // Returns before the member scale is assigned, so a failed fit leaves the previous scale in
    // place.
    if (!fit.fits) return false;
    s = fit.scale;
    x0 = fit.gapX / 2 + (branch ? 50 : 40);
    y0 = (branch ? 0.5 : 0.6) * H;
  }
  scale = s;
  switch (view) {
    case kMainView:
      FillViewRecord(record, x0, y0, s, ids::kMainView);
      return true;
    case kTopView:
      FillViewRecord(record, x0, branch ? y0 - p.d * s : y0 - (p.D * s + 30), s, ids::kTopView);
      return true;
    case kDevelopmentView:
      // The pipe's development reaches L2 to the left of its own origin, hence L2 in the shift.
      // With the constructor's sizes at scale 0.1 the origin lands 275 to the right of x0 and the
      // left edge 210. The 40 is a gap on the sheet and is not scaled.
      FillViewRecord(record, branch ? x0 + p.d * s + 20 : x0 + (p.L1 + p.D + p.L2) * s + 40, y0, s,
                     ids::kDevelopmentView);
      return true;
    default:
      return false;
  }
}

bool CTee::ApplyExternal(const void* data) {
  TeeParamEx record;
  if (!ReadExternal(data, record)) return false;
  p.d = record.d;
  p.D = record.D;
  p.L1 = record.L1;
  p.L2 = record.L2;
  p.Z1 = record.Z1;
  p.Z2 = record.Z2;
  p.X = record.X;
  p.Y = record.Y;
  p.A = record.A;
  p.B = record.B;
  p.B2 = record.B2;
  p.variant = record.variant != 0 ? 1 : 0;
  p.QnPipe = record.holeSteps;
  p.QnBranch = record.branchSteps;
  MaterialPart pipe = block.material;
  pipe.thickness = p.S;
  MaterialPart branch = BranchMaterial();
  // While the material is shared, BranchMaterial reports the pipe's density and thickness. The
  // branch's stored values go back in here, so that the pipe's are not written over them below.
  branch.density = p.branchDensity;
  branch.thickness = p.Sb;
  MaterialPart* targets[] = {&pipe, &branch};
  // A refusal here leaves block.material and the branch's material fields as they were.
  if (!TakeExternalMaterials(record.materials, targets)) return false;
  block.material = pipe;
  p.S = pipe.thickness;
  p.branchMode = branch.mode;
  p.branchDensity = branch.density;
  p.branchK = branch.k;
  std::memcpy(p.branchName, branch.designation, sizeof p.branchName);
  p.Sb = branch.thickness;
  return true;
}

void CTee::DrawTitleBlock() {
  const bool branch = Branch();
  PartTitle title;
  title.designation = branch && !p.sameMaterial ? BranchName() : Designation(block.material);
  title.hasMass = block.material.density != 0;
  title.mass = branch ? branchMass : pipeMass;
  title.scale = scale;
  WritePartTitleBlock(title);
}

bool CTee::ParamsInRange() const {
  // The casts below are needed because an integer variable inside braces does not convert to
  // double implicitly.
  return CDraft::ParamsInRange() && AllWithin({p.S, p.Sb}, kThicknessRange) &&
         AllWithin({p.d, p.D, p.L1}, kLengthRange) && AllWithin({p.L2, p.Z1, p.Z2, p.X, p.Y}, kOffsetRange) &&
         Within(p.A, kApexRange) && AllWithin({p.B, p.B2}, kTurnRange) &&
         AllWithin({static_cast<double>(p.QnPipe), static_cast<double>(p.QnBranch)}, kBuildStepsRange) &&
         AllWithin({static_cast<double>(p.SnPipe), static_cast<double>(p.SnBranch)}, kDimensionStepsRange) &&
         Within(p.branchDensity, kDensityRange);
}

}  // namespace rizizi

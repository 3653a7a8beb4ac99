/*
 * Holds the parameters of a two-branch tee, places its views on the sheet and feeds the drawing
 * methods and the title block. GetViewParams fits a standard scale and stores it in scale, which
 * the drawing and the title block read later, so it has to run before them. DrawView then passes a
 * prepared copy of the chosen branch to the view's method. Results that must last, such as the
 * mass, belong in p and not in that copy.
 */
#include "rizizi/tee2/tee_t2.h"
#include "rizizi/base/param_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "rizizi/base/draft_copy.h"
#include "hostapi/documents.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/part_title_block.h"
#include "platform/codepage.h"
#include "rizizi/base/sheet_helpers.h"
#include "rizizi/base/standard_scale.h"
#include "rizizi/base/dialog_hooks.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {
namespace {

TeeBranchParam DefaultBranch() {
  TeeBranchParam b;
  // Zeroing first gives the fields not set below, such as the designation, the mass and the
  // reserved bytes, a fixed value.
  std::memset(&b, 0, sizeof b);
  b.d1 = 700;
  b.A = 550;
  b.B = 550;
  b.X1 = 400;
  b.Y1 = 500;
  b.C = 30;
  b.S = 5;
  b.density = 7.85f;
  b.k = 0.5f;
  b.E = 1;
  b.round = 1;
  b.Sn = 3;
  b.curveDims = 1;
  b.textBetween = 1;
  return b;
}

}  // namespace

MaterialPart MaterialOf(const TeeBranchParam& branch) {
  MaterialPart m = DefaultMaterial();
  m.mode = branch.mode;
  // Copies as many bytes as the target holds, so the designation in MaterialPart must not be
  // longer than the 255 bytes of the branch.
  std::memcpy(m.designation, branch.designation, sizeof m.designation);
  m.density = branch.density;
  m.k = branch.k;
  m.thickness = branch.S;
  return m;
}

CTeeT2::CTeeT2() {
  std::memset(&p, 0, sizeof p);
  p.D = 1000;
  p.Qn = 50;
  p.left = DefaultBranch();
  p.right = DefaultBranch();
}

std::string CTeeT2::Designation(const TeeBranchParam& branch) {
  return platform::GetFixedCp1251(branch.designation, sizeof branch.designation);
}

void CTeeT2::SetDesignation(TeeBranchParam& branch, const std::string& utf8) {
  platform::PutFixedCp1251(branch.designation, sizeof branch.designation, utf8);
}

TeeBranchParam CTeeT2::PreparedBranch() const {
  TeeBranchParam b = DrawnBranch();
  // The designation is not carried over here; DrawTitleBlock picks the left one itself when the
  // material is shared.
  if (p.sameMaterial) {
    b.S = p.left.S;
    b.mode = p.left.mode;
    b.density = p.left.density;
    b.k = p.left.k;
  }
  return b;
}

BranchSurface CTeeT2::SurfaceOf(const TeeBranchParam& b) const {
  const double S = b.S;
  const double k = GetKFactor(MaterialOf(b), S, p.D, b.k);
  // Moves outer sizes to the neutral layer: D - 2S + 2kS equals D + 2S(k - 1). With S 5 and k 0.5,
  // grow is -5, so D 1000 becomes 995 and d1 700 becomes 695. Offsets and the turn angle do not
  // depend on the sheet.
  const double grow = 2 * S * (k - 1);
  BranchSurface s;
  s.Dn = p.D + grow;
  s.d1n = b.d1 + grow;
  s.An = b.A + grow;
  s.Bn = b.B + grow;
  s.X1 = b.X1;
  s.Y1 = b.Y1;
  s.C = b.C;
  return s;
}

bool CTeeT2::GetViewParams(int view, dt::ViewRecord& record) {
  if (!HasView(view)) return false;
  const TeeBranchParam& b = DrawnBranch();
  const double w = b.round ? b.d1 : b.B;
  const double pp = w / 2 * std::cos(b.C * 3.14159265358979323846 / 180);
  const double q = w / 2 * std::sin(b.C * 3.14159265358979323846 / 180);
  const double across = b.round ? b.d1 : b.A, D = p.D;
  const double M = std::max(across, D);
  // A coarse pattern tells the development's size.
  const BranchSurface surface = SurfaceOf(b);
  std::vector<dt::MathPoint> points, inlet;
  if (b.round) {
    DevelopRound(surface, 3, b.E != 0, points, inlet);
    points.insert(points.end(), inlet.begin(), inlet.end());
  } else {
    points = DevelopRect(surface, 3, b.E != 0);
  }
  double Xmax = 0, Ymax = 0;
  for (const auto& pt : points) {
    Xmax = std::max(Xmax, pt.x);
    Ymax = std::max(Ymax, pt.y);
  }
  // Xmax counts twice because the pattern is mirrored about x = 0 when drawn.
  const double W = M + b.X1 + pp + 2 * Xmax;
  const double H = std::max(M + b.Y1 + q, 2 * Ymax);
  double sheetW = 0, sheetH = 0;
  if (!GetSheetSize(sheetW, sheetH)) return false;
  double s = 1, X0 = 0, Yc = 0;
  // A sheet width of zero skips the fit and leaves scale 1 with the origin at 0. When no scale
  // fits, the method returns before changing the stored scale.
  if (sheetW >= 0.0001) {
    const ScaleFit fit = FitStandardScale(sheetW, sheetH, W, H, 120, 120);
    if (!fit.fits) return false;
    s = fit.scale;
    X0 = fit.gapX / 2;
    Yc = sheetH / 2;
  }
  scale = s;
  switch (view) {
    case kMainView:
      FillViewRecord(record, X0 + 40, Yc + 30, s, ids::kMainView);
      return true;
    case kTopView:
      FillViewRecord(record, X0 + 40, Yc - s * M / 2, s, ids::kTopView);
      return true;
    case kLeftView:
      FillViewRecord(record, X0 + s * (M / 2 + b.X1 + pp) + 70, Yc + 30, s, ids::kLeftView);
      return true;
    default:
      FillViewRecord(record, X0 + s * (M + b.X1 + pp + Xmax) + 100, Yc + 30, s, ids::kDevelopmentView);
      return true;
  }
}

void CTeeT2::DrawView(int view) {
  const TeeBranchParam b = PreparedBranch();
  switch (view) {
    case kMainView:
      DrawMainView(b);
      break;
    case kTopView:
      DrawTopView(b);
      break;
    case kLeftView:
      DrawLeftView(b);
      break;
    case kDevelopmentView:
      DrawDevelopment(b);
      break;
    default:
      break;
  }
}

void CTeeT2::DrawTitleBlock() {
  const TeeBranchParam& tested = DrawnBranch();
  PartTitle title;
  const std::string shown = Designation(p.detail == 1 || p.sameMaterial ? p.left : p.right);
  if (!Designation(tested).empty()) title.designation = shown;
  // Weigh leaves the mass alone at zero density, so a stale figure must not be shown then.
  title.hasMass = tested.density != 0;
  title.mass = tested.mass;
  title.scale = scale;
  title.cleanScaleText = false;
  WritePartTitleBlock(title);
}

bool CTeeT2::ParamsInRange() const {
  if (!CDraft::ParamsInRange() || !Within(p.D, kRunRange) || !Within(p.Qn, kQuarterStepsRange)) return false;
  // Both branches are checked in full, whichever is drawn and whatever the outlet's shape, because
  // the other one can be selected later.
  for (const TeeBranchParam* b : {&p.left, &p.right}) {
    if (!AllWithin({b->d1, b->A, b->B}, kRunRange) || !AllWithin({b->X1, b->Y1}, kOffsetRange) ||
        !Within(b->C, kOffsetRange) || !Within(b->S, kThicknessRange) || !Within(b->density, kDensityRange) ||
        !Within(b->Sn, kQuarterStepsRange))
      return false;
  }
  return true;
}

}  // namespace rizizi

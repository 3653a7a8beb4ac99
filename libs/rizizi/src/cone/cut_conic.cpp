/*
 * Turns the sizes of a frustum into its flat pattern and draws both the cone and the pattern. The
 * diameters are first moved to the neutral layer with K factors taken from the material, then
 * developed into two arcs. GetViewParams uses a separate layout pattern to fit the views on the
 * sheet and refuses shapes that cannot be developed, while DrawView draws from the neutral pattern
 * and derives the mass from its area. The form calls ApplyMethod and then RecalcSteps to keep the
 * dependent values in step with the edited ones.
 */
#include "cone/cut_conic.h"
#include "base/param_ranges.h"

#include <cmath>
#include <cstring>

#include "cone/cut_conic_dlg.h"
#include "base/draft_copy.h"
#include "base/external_material.h"
#include "base/external_records.h"
#include "cone/frustum_views.h"
#include "hostapi/geometry.h"
#include "base/number_helpers.h"
#include "base/sheet_helpers.h"

namespace rizizi {

CCutConic::CCutConic() {
  std::memset(&p, 0, sizeof p);
  p.S = 5.0f;
  p.D = 3000.0f;
  p.d = 1500.0f;
  p.A = 28.0725f;
  p.H = 3000.0f;
  p.C = 180.0f;
  p.curveDims = 0;
  p.outerCount = 5;
  p.outerStep = 868.125f;
  p.innerCount = 5;
  p.innerStep = 441.178f;
  p.below = 1;
  p.external = 1;
  p.wallShown = 1;
}

double CCutConic::K1() const { return GetKFactor(block.material, p.S, p.D, block.material.k); }
double CCutConic::K2() const { return GetKFactor(block.material, p.S, p.d, block.material.k); }

double CCutConic::NeutralD() const { return NeutralDiameter(p.D, K1(), p.S, Alpha(), p.external != 0); }
double CCutConic::Neutrald() const { return NeutralDiameter(p.d, K2(), p.S, Alpha(), p.external != 0); }

FrustumPattern CCutConic::Pattern() const {
  return DevelopFrustumSector(NeutralD(), Neutrald(), p.H, p.sector != 0, p.C);
}

double CCutConic::LayoutD() const { return LayoutDiameter(p.D, K1(), p.S, dt::CosD(Alpha()), p.external != 0); }

// LayoutDiameter takes the cosine of the half angle, where NeutralDiameter takes the angle itself.
// With sectorFactor false the full pattern comes back even when the sector is on.
FrustumPattern CCutConic::LayoutPattern(bool sectorFactor) const {
  const double c = dt::CosD(Alpha());
  const double dpp = LayoutDiameter(p.d, K2(), p.S, c, p.external != 0);
  return DevelopFrustumSector(LayoutD(), dpp, p.H, sectorFactor && p.sector != 0, p.C);
}

// The steps divide the drawn arcs' half chords, so that n steps end at the arc's end.
double CCutConic::OuterHalfChord() const {
  // theta is half the opening angle, so R = 1000 and theta = 30 give a half chord of 500.
  const FrustumPattern f = Pattern();
  return f.R * dt::SinD(f.theta);
}

double CCutConic::InnerHalfChord() const {
  const FrustumPattern f = Pattern();
  return f.r * dt::SinD(f.theta);
}

void CCutConic::RecalcSteps() {
  // A count of 0 is divided as 1, which avoids a division by zero and makes the step the whole
  // half chord. A half chord of 500 with a count of 5 gives a step of 100.
  p.innerStep = static_cast<float>(InnerHalfChord() / (p.innerCount == 0 ? 1 : p.innerCount));
  p.outerStep = static_cast<float>(OuterHalfChord() / (p.outerCount == 0 ? 1 : p.outerCount));
}

// The sizes pass through doubles and back. A size the method leaves alone returns unchanged, since
// a float survives the trip to double exactly. RecalcSteps must follow, as the chords depend on
// these sizes.
void CCutConic::ApplyMethod() {
  FrustumSizes z{p.D, p.d, p.H, p.A};
  ApplyFrustumMethod(p.method, z);
  p.D = static_cast<float>(z.D);
  p.d = static_cast<float>(z.d);
  p.H = static_cast<float>(z.H);
  p.A = static_cast<float>(z.A);
}

namespace {

// A pattern that can be drawn: a real cone narrowing upwards.
bool Drawable(const FrustumPattern& f, double Dn, double dn) {
  // Equal diameters fail on Dn > dn, while a pointed top with dn = 0 passes. NaN fails too,
  // because every comparison with it is false.
  return std::isfinite(f.R) && std::isfinite(f.theta) && Dn > dn && dn >= 0 && f.r >= 0 && f.theta > 0;
}

}  // namespace

bool CCutConic::GetViewParams(int view, dt::ViewRecord& record) {
  double W = 0, Hs = 0;
  if (!GetSheetSize(W, Hs)) return false;
  const double c = dt::CosD(Alpha());
  const double Dn = NeutralD(), dn = Neutrald();
  // The sheet is laid out for the full pattern, so switching the sector on does not alter the
  // space reserved.
  const FrustumPattern layoutPattern = LayoutPattern(false);
  // A cylinder or a cone widening upwards has no pattern of this kind: refused, not drawn wrong.
  if (!Drawable(Pattern(), Dn, dn) || !std::isfinite(layoutPattern.R)) {
    buildable = 0;
    return false;
  }
  const FrustumLayout layout = LayoutFrustum(W, Hs, LayoutD(), layoutPattern, p.S, c);
  if (!layout.fits) {
    buildable = 0;
    return false;
  }
  return PlaceLaidOutView(view, layout, record);
}

void CCutConic::DrawView(int view) {
  if (view == kMainView) {
    FrustumMainView v;
    v.R1 = p.D / 2.0;
    v.r1 = p.d / 2.0;
    v.H = p.H;
    v.S = p.S;
    v.alpha = Alpha();
    v.scale = scale;
    v.wall = p.wallShown != 0;
    v.section = p.section != 0;
    v.sector = p.sector != 0;
    v.C = p.C;
    DrawFrustumMainView(v);
  } else if (view == kDevelopmentView) {
    FrustumDevelopmentView v;
    v.pattern = Pattern();
    v.S = p.S;
    v.scale = scale;
    v.curveDims = p.curveDims != 0;
    v.below = p.below != 0;
    v.inner = {p.innerCount, p.innerStep};
    v.outer = {p.outerCount, p.outerStep};
    // Without a sheet or a density the mass keeps its earlier value.
    const bool measure = sheet && block.material.density != 0;
    const double area = DrawFrustumDevelopment(v, measure);
    // With S in mm, the area in square mm and the density in g per cubic cm, the factor gives kg:
    // 5 * 1000000 * 7.85 * 0.000001 = 39.25.
    if (measure) mass = p.S * area * block.material.density * 0.000001;
  }
}

bool CCutConic::EditParams() { return EditWorkingCopy(*this, ShowCutConDlg); }

bool CCutConic::ApplyExternal(const void* data) {
  CutConicEx record;
  // Nothing is copied until the record has been read, so a failed read leaves the sizes as they
  // were.
  if (!ReadExternal(data, record)) return false;
  p.D = record.D;
  p.d = record.d;
  p.A = record.A;
  p.H = record.H;
  return TakeExternalMaterial(record.materials, *this);
}

bool CCutConic::ParamsInRange() const {
  // Each value is tested alone here; how D compares with d is decided in GetViewParams. The counts
  // are cast because int to double inside braces is a narrowing conversion.
  return CDraft::ParamsInRange() && Within(p.S, kThicknessRange) && AllWithin({p.D, p.d, p.H}, kLengthRange) &&
         Within(p.A, kApexRange) && Within(p.C, kTurnRange) &&
         AllWithin({static_cast<double>(p.outerCount), static_cast<double>(p.innerCount)}, kChainCountRange);
}

}  // namespace rizizi

/*
 * Models a full cone as a frustum whose top is a small circle set by the wall thickness, so the
 * shared frustum code can unroll, place and draw it. Sizes live in p, and the diameters and
 * patterns are worked out from it on each call. Only the dimension steps are stored results: after
 * a change of sizes, ApplyMethod must run first and RecalcSteps second.
 */
#include "cone/conic.h"
#include "base/param_ranges.h"

#include <cmath>
#include <cstring>

#include "cone/conic_dlg.h"
#include "base/draft_copy.h"
#include "base/external_material.h"
#include "base/external_records.h"
#include "cone/frustum_views.h"
#include "hostapi/geometry.h"
#include "base/number_helpers.h"
#include "base/sheet_helpers.h"

namespace rizizi {

CConic::CConic() {
  // Clears the whole record first, so what is not set below, such as sector and section, starts as
  // off.
  std::memset(&p, 0, sizeof p);
  p.S = 5.0f;
  p.D = 3000.0f;
  p.A = 28.0725f;
  p.H = 3000.0f;
  p.C = 180.0f;
  p.curveDims = 1;
  p.outerCount = 5;
  p.outerStep = 868.125f;
  p.innerCount = 5;
  p.innerStep = 441.178f;
  p.below = 1;
  p.external = 1;
  p.wallShown = 1;
}

// The wall's thickness, measured square to its slope, spans S cos(alpha) in radius. With S = 5 and
// alpha = 60 the circle is 2 * 5 * 0.5 = 5 wide.
double CConic::ApexDiameter() const { return 2 * p.S * dt::CosD(Alpha()); }
// Each end gets its own k, because the factor is asked for with that end's diameter.
double CConic::K1() const { return GetKFactor(block.material, p.S, p.D, block.material.k); }
double CConic::K2() const { return GetKFactor(block.material, p.S, ApexDiameter(), block.material.k); }

// Both ends of the wall, the base and the apex's stand-in circle, move in alike across the wall, so the
// pattern opens 360 sin(alpha) degrees and its inner radius stays above zero.
double CConic::NeutralD() const { return NeutralDiameter(p.D, K1(), p.S, Alpha(), p.external != 0); }
double CConic::Neutrald() const { return NeutralDiameter(ApexDiameter(), K2(), p.S, Alpha(), p.external != 0); }

FrustumPattern CConic::Pattern() const {
  return DevelopFrustumSector(NeutralD(), Neutrald(), p.H, p.sector != 0, p.C);
}

double CConic::LayoutD() const { return LayoutDiameter(p.D, K1(), p.S, dt::CosD(Alpha()), p.external != 0); }

// The drawn pattern without the sector factor: the drawing scales the stored step by C/360.
FrustumPattern CConic::StepPattern() const { return DevelopFrustum(NeutralD(), Neutrald(), p.H); }

double CConic::OuterHalfChord() const {
  const FrustumPattern f = StepPattern();
  return f.R * dt::SinD(f.theta);
}

double CConic::InnerHalfChord() const {
  const FrustumPattern f = StepPattern();
  return f.r * dt::SinD(f.theta);
}

// Divides each half chord by its number of steps; a count of 0 is taken as 1 to avoid dividing by
// zero. A half chord of 1000 gives 200 for 5 steps and 1000 for none.
void CConic::RecalcSteps() {
  p.innerStep = static_cast<float>(InnerHalfChord() / (p.innerCount == 0 ? 1 : p.innerCount));
  p.outerStep = static_cast<float>(OuterHalfChord() / (p.outerCount == 0 ? 1 : p.outerCount));
}

void CConic::ApplyMethod() {
  // The method works on a copy in double precision. D, H and A are taken back from it, while S is
  // input only.
  ConeSizes z{p.D, p.H, p.A, p.S};
  ApplyConeMethod(p.method, z);
  p.D = static_cast<float>(z.D);
  p.H = static_cast<float>(z.H);
  p.A = static_cast<float>(z.A);
}

bool CConic::GetViewParams(int view, dt::ViewRecord& record) {
  double W = 0, Hs = 0;
  if (!GetSheetSize(W, Hs)) return false;
  const double c = dt::CosD(Alpha());
  const FrustumPattern f = Pattern();
  const double Dn = NeutralD(), dn = Neutrald();
  // The base must be wider than the apex's wall, else there is no cone to unroll.
  if (!(Dn > dn) || !std::isfinite(f.R) || !std::isfinite(f.theta) || !(f.theta > 0) || f.r < 0) {
    // The conditions above are negated comparisons so that a NaN, which compares false, is refused
    // as well.
    buildable = 0;
    return false;
  }
  // The layout is made from the full pattern down to a true point, without the sector, so changing
  // C does not alter it.
  const FrustumPattern layoutPattern = DevelopFrustum(LayoutD(), 0, p.H);
  const FrustumLayout layout = LayoutFrustum(W, Hs, LayoutD(), layoutPattern, p.S, c);
  if (!layout.fits) {
    buildable = 0;
    return false;
  }
  return PlaceLaidOutView(view, layout, record);
}

void CConic::DrawView(int view) {
  if (view == kMainView) {
    FrustumMainView v;
    v.R1 = p.D / 2.0;
    // Half of ApexDiameter; with the wall hidden the cone is drawn to a point.
    v.r1 = p.wallShown ? p.S * dt::CosD(Alpha()) : 0;
    v.H = p.H;
    v.S = p.S;
    v.alpha = Alpha();
    v.scale = scale;
    v.wall = p.wallShown != 0;
    v.section = p.section != 0;
    v.sector = p.sector != 0;
    v.C = p.C;
    v.apex = true;
    DrawFrustumMainView(v);
  } else if (view == kDevelopmentView) {
    FrustumDevelopmentView v;
    v.pattern = Pattern();
    v.S = p.S;
    v.scale = scale;
    v.curveDims = p.curveDims != 0;
    v.below = p.below != 0;
    v.innerChain = false;
    // RecalcSteps ignores the sector, so the step is scaled here: 800 at C = 180 becomes 400.
    v.outer = {p.outerCount, p.sector ? p.outerStep * p.C / 360.0 : p.outerStep};
    const bool measure = sheet && block.material.density != 0;
    const double area = DrawFrustumDevelopment(v, measure);
    // With mm, mm2 and g/cm3 the factor gives kilograms: 5 * 1000000 * 7.85 * 0.000001 = 39.25.
    // Without a sheet or a density, mass keeps its former value.
    if (measure) mass = p.S * area * block.material.density * 0.000001;
  }
}

bool CConic::EditParams() { return EditWorkingCopy(*this, ShowConicDlg); }

bool CConic::ApplyExternal(const void* data) {
  // The full cone shares the record of command 4. Ranges are not tested here; a caller checks
  // ParamsInRange afterwards and can fall back on ResetParams.
  CutConicEx record;
  if (!ReadExternal(data, record)) return false;
  p.D = record.D;  // the top diameter of the record has no place in a full cone
  p.A = record.A;
  p.H = record.H;
  return TakeExternalMaterial(record.materials, *this);
}

bool CConic::ParamsInRange() const {
  // C has to be in range even while the sector is switched off.
  return CDraft::ParamsInRange() && Within(p.S, kThicknessRange) && AllWithin({p.D, p.H}, kLengthRange) &&
         Within(p.A, kApexRange) && Within(p.C, kTurnRange) &&
         AllWithin({static_cast<double>(p.outerCount), static_cast<double>(p.innerCount)}, kChainCountRange);
}

}  // namespace rizizi

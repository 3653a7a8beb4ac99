#include "rizizi/cone/cut_conic.h"

#include <cmath>
#include <cstring>

#include "rizizi/base/dialog_hooks.h"
#include "rizizi/base/draft_copy.h"
#include "hostapi/geometry.h"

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

FrustumPattern CCutConic::LayoutPattern(bool sectorFactor) const {
  const double c = dt::CosD(Alpha());
  const double dpp = LayoutDiameter(p.d, K2(), p.S, c, p.external != 0);
  return DevelopFrustumSector(LayoutD(), dpp, p.H, sectorFactor && p.sector != 0, p.C);
}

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
  return std::isfinite(f.R) && std::isfinite(f.theta) && Dn > dn && dn >= 0 && f.r >= 0 && f.theta > 0;
}

}  // namespace

// A cylinder or a cone widening upwards has no pattern of this kind: refused, not drawn wrong.
bool CCutConic::Unrollable(FrustumPattern& layoutPattern) const {
  const double Dn = NeutralD(), dn = Neutrald();
  layoutPattern = LayoutPattern(false);
  return Drawable(Pattern(), Dn, dn) && std::isfinite(layoutPattern.R);
}

// A chain along each arc.
void CCutConic::Chains(FrustumDevelopmentView& v) const {
  v.inner = {p.innerCount, p.innerStep};
  v.outer = {p.outerCount, p.outerStep};
}

}  // namespace rizizi

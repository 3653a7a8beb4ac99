#include "rizizi/cone/conic.h"

#include <cmath>
#include <cstring>

#include "rizizi/base/dialog_hooks.h"
#include "rizizi/base/draft_copy.h"
#include "hostapi/geometry.h"

namespace rizizi {

CConic::CConic() {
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

// Both ends of the wall, the base and the apex's stand-in circle, move in alike across the wall, so the
// pattern opens 360 sin(alpha) degrees and its inner radius stays above zero.
double CConic::ApexDiameter() const { return 2 * p.S * dt::CosD(Alpha()); }

double CConic::TopRadius() const { return p.wallShown ? p.S * dt::CosD(Alpha()) : 0; }

// The drawn pattern without the sector factor: the drawing scales the stored step by C/360.
FrustumPattern CConic::StepPattern() const { return DevelopFrustum(NeutralD(), Neutrald(), p.H); }

bool CConic::Unrollable(FrustumPattern& layoutPattern) const {
  const FrustumPattern f = Pattern();
  const double Dn = NeutralD(), dn = Neutrald();
  // The base must be wider than the apex's wall, else there is no cone to unroll.
  if (!(Dn > dn) || !std::isfinite(f.R) || !std::isfinite(f.theta) || !(f.theta > 0) || f.r < 0) return false;
  layoutPattern = DevelopFrustum(LayoutD(), 0, p.H);
  return true;
}

// One chain, along the base's arc.
void CConic::Chains(FrustumDevelopmentView& v) const {
  v.innerChain = false;
  v.outer = {p.outerCount, p.sector ? p.outerStep * p.C / 360.0 : p.outerStep};
}

void CConic::ApplyMethod() {
  ConeSizes z{p.D, p.H, p.A, p.S};
  ApplyConeMethod(p.method, z);
  p.D = static_cast<float>(z.D);
  p.H = static_cast<float>(z.H);
  p.A = static_cast<float>(z.A);
}

}  // namespace rizizi

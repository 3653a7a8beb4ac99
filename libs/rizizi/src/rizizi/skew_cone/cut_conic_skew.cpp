/*
 * Holds the parameters of a cone cut by an oblique plane and derives the measures that its form
 * and views need. The parameters start as defaults and can be replaced by a caller's record.
 * Measures are computed afresh from them through Cone and Neutral, but the two chain steps are
 * stored, so RecalcSteps has to follow a change that alters the pattern.
 */
#include "rizizi/skew_cone/cut_conic_skew.h"
#include "rizizi/base/param_ranges.h"

#include <cmath>
#include <cstring>

#include "rizizi/base/dialog_hooks.h"
#include "rizizi/base/draft_copy.h"
#include "rizizi/base/external_material.h"
#include "rizizi/external_records.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/sheet_helpers.h"

namespace rizizi {

CCutConicSkew::CCutConicSkew() {
  // Also zeroes the reserved bytes and the flags not set below, which gives building method 0, top
  // dimensions along the curve and no section.
  std::memset(&p, 0, sizeof p);
  p.S = 5.0f;
  p.D = 800.0f;
  p.C = 45.0f;
  p.alpha = 26.565052f;
  p.H1 = 200.0f;
  p.H2 = 600.0f;
  p.curveDims = 1;
  p.bottomCount = 5;
  p.bottomStep = 165.404f;
  p.topCount = 5;
  p.topStep = 32.1994f;
  p.below = 1;
  p.N = 12;
  p.buildStep = 10.108f;
  p.B = 180.0f;
  p.outerDiameter = 1;
  p.wallShown = 1;
}

double CCutConicSkew::K() const { return GetKFactor(block.material, p.S, p.D, block.material.k); }

// Half the chord between the base ends of the two seam edges, with theta as half the opening angle
// of the pattern. L = 900 and theta = 60 give 779.4.
double CCutConicSkew::BaseHalfChord() const {
  const SkewNeutralCone n = Neutral();
  return n.L * dt::SinD(n.theta);
}

double CCutConicSkew::SeamChord() const {
  const SkewNeutralCone n = Neutral();
  return 2 * SkewCutDistance(n.l1, p.alpha, p.C, 180 - p.B) * dt::SinD(n.theta);
}

double CCutConicSkew::CutEdgeLength() const {
  const std::vector<dt::MathPoint> points = CutEdge();
  // The host measures the smooth edge as it will be drawn; without a document the polyline stands in.
  if (const dt::reference group = dt::NewGroup(1)) {
    double length = 0;
    if (dt::Bezier(0, dt::kStyleMain)) {
      for (const auto& q : points) dt::Point(q.x, q.y, dt::kStyleMain);
      length = dt::CurveLength(dt::EndObj());
    }
    // The group is closed and deleted whether or not the curve was made, so the trial edge does
    // not stay in the document.
    dt::EndGroup();
    dt::DeleteGroup(group);
    if (length > 0) return length;
  }
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  }
  return length;
}

void CCutConicSkew::RecalcSteps() {
  // The base chain runs from the axis to one seam and so divides half the chord: 827.02 over 5
  // steps gives 165.404. The top chain spans the whole cut. A count of 0 divides by 1.
  p.bottomStep = static_cast<float>(BaseHalfChord() / (p.bottomCount == 0 ? 1 : p.bottomCount));
  const double top = p.alongX ? SeamChord() : CutEdgeLength();
  p.topStep = static_cast<float>(top / (p.topCount == 0 ? 1 : p.topCount));
}

bool CCutConicSkew::ApplyMethod() {
  // The method works on a copy, so a failure leaves C, H1 and H2 as they were. With an inner
  // diameter of 800 and S = 5, e is 810.
  SkewCutCone cone = Cone();
  const double e = p.outerDiameter ? p.D : p.D + 2.0 * p.S;
  if (!ApplySkewMethod(p.method, e, cone)) return false;
  p.C = static_cast<float>(cone.C);
  p.H1 = static_cast<float>(cone.H1);
  p.H2 = static_cast<float>(cone.H2);
  return true;
}

bool CCutConicSkew::GetViewParams(int view, dt::ViewRecord& record) {
  double W = 0, Hs = 0;
  if (!GetSheetSize(W, Hs)) return false;
  // A plane that does not cut every generatrix between the apex and the base has no pattern; the
  // form refuses it, an entry's record may still carry it.
  if (!SkewCutFits(Cone(), p.S, K(), p.outerDiameter != 0)) {
    buildable = 0;
    return false;
  }
  const SkewLayout layout = LayoutSkewCut(W, Hs, Cone(), p.S);
  if (!layout.fits) return false;
  return PlaceLaidOutView(view, layout, record);
}

bool CCutConicSkew::ApplyExternal(const void* data) {
  CutConicSkewEx record;
  if (!ReadExternal(data, record)) return false;
  p.D = record.D;
  p.C = record.C;
  p.alpha = record.alpha;
  p.H1 = record.H1;
  p.H2 = record.H2;
  p.N = record.N;
  p.B = record.B;
  return TakeExternalMaterial(record.materials, *this);
}

bool CCutConicSkew::ParamsInRange() const {
  return CDraft::ParamsInRange() && Within(p.S, kThicknessRange) && AllWithin({p.D, p.H1, p.H2}, kLengthRange) &&
         AllWithin({p.C, p.alpha}, kCutRange) && Within(p.N, kBuildStepsRange) && Within(p.B, kTurnRange) &&
         AllWithin({static_cast<double>(p.bottomCount), static_cast<double>(p.topCount)}, kChainCountRange);
}

}  // namespace rizizi

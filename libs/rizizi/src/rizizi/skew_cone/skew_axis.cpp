/*
 * Supplies the default parameters of the skew frustum, loads them from an external record, checks
 * their ranges and places the views on the sheet. Cone() turns the packed floats into the
 * geometry's input, so the pattern, its measures and the views start from the same numbers.
 * GetViewParams needs the pattern before the layout, because the layout sizes the development from
 * its points; a failure of either clears buildable.
 */
#include "rizizi/skew_cone/skew_axis.h"
#include "rizizi/base/param_ranges.h"

#include <cstring>

#include "rizizi/base/draft_copy.h"
#include "rizizi/base/external_material.h"
#include "rizizi/external_records.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/sheet_helpers.h"
#include "rizizi/base/dialog_hooks.h"

namespace rizizi {

CCutConSkewAxis::CCutConSkewAxis() {
  // Also zeroes the reserved bytes and section, which get no value below.
  std::memset(&p, 0, sizeof p);
  p.S = 5.0f;
  p.H = 700.0f;
  p.D = 820.0f;
  p.d = 620.0f;
  p.X = 200.0f;
  // Follows from H and X: atan(700 / 200) = 74.0546 degrees.
  p.C = 74.0546f;
  p.bottomCount = 5;
  p.bottomStep = 468.902f;
  p.topCount = 5;
  p.topStep = 353.526f;
  p.below = 1;
  p.N = 20;
  p.stepAngle = 18.0f;
  p.B = 0.0f;
  p.alongX = 1;
  p.curveDims = 1;
  p.wallShown = 1;
}

SkewAxisCone CCutConSkewAxis::Cone() const {
  SkewAxisCone c;
  c.D = p.D;
  c.d = p.d;
  c.H = p.H;
  c.X = p.X;
  c.S = p.S;
  c.k = GetKFactor(block.material, p.S, p.D, block.material.k);
  c.B = p.B;
  c.N = p.N;
  return c;
}

bool CCutConSkewAxis::GetViewParams(int view, dt::ViewRecord& record) {
  double W = 0, Hs = 0;
  // Without a sheet size the view is refused, but buildable keeps its value.
  if (!GetSheetSize(W, Hs)) return false;
  const SkewAxisPattern pattern = Pattern();
  // Circles of the triangulation that do not meet: no pattern can be drawn from these parameters.
  if (!pattern.built) {
    buildable = 0;
    return false;
  }
  const SkewAxisLayout layout = LayoutSkewAxis(W, Hs, Cone(), pattern);
  if (!layout.fits) {
    buildable = 0;
    return false;
  }
  return PlaceLaidOutView(view, layout, record);
}

bool CCutConSkewAxis::ApplyExternal(const void* data) {
  CutConicSkewAxisEx record;
  if (!ReadExternal(data, record)) return false;
  p.H = record.H;
  p.D = record.D;
  p.d = record.d;
  p.X = record.X;
  p.C = record.C;
  p.N = record.Qn;
  p.B = record.B;
  return TakeExternalMaterial(record.materials, *this);
}

bool CCutConSkewAxis::ParamsInRange() const {
  return CDraft::ParamsInRange() && Within(p.S, kThicknessRange) && AllWithin({p.H, p.D, p.d}, kLengthRange) &&
         Within(p.X, kRunRange) && Within(p.C, kCutRange) && Within(p.N, kBuildStepsRange) &&
         Within(p.B, kTurnRange) &&
         AllWithin({static_cast<double>(p.bottomCount), static_cast<double>(p.topCount)}, kChainCountRange);
}

}  // namespace rizizi

/*
 * Holds the state of the pipe cut at both ends: defaults, derived values, view placement, external
 * input and range check. Pipe() packs the sizes into one value, so layout and drawing work from
 * the same geometry. GetViewParams lays out all views together on each call and then hands back
 * the one asked for.
 */
#include "rizizi/cylinder_type2/cut_cyl_type2.h"
#include "rizizi/base/param_ranges.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "rizizi/base/dialog_hooks.h"
#include "rizizi/base/draft_copy.h"
#include "rizizi/base/external_material.h"
#include "rizizi/external_records.h"
#include "hostapi/draw.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/sheet_helpers.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

CCutCylType2::CCutCylType2() {
  std::memset(&p, 0, sizeof p);
  p.S = 5.0f;
  p.D = 1220.0f;
  p.A1 = 15.0f;
  p.A2 = 15.0f;
  p.h = 485.0f;
  p.H = 808.0f;
  p.GG = 0.0f;
  p.Qn = 12;
  p.Qs = 316.777f;
  p.Sn = 10;
  p.Ss = 380.133f;
  p.C = 180.0f;
  p.curveDims = 1;
  p.wallShown = 1;
}

CutCylinder2 CCutCylType2::Pipe() const { return {p.D, p.S, p.A1, p.A2, p.h, p.H, p.GG, p.C}; }

double CCutCylType2::K() const { return GetKFactor(block.material, p.S, p.D, block.material.k); }

// The circumference of the neutral layer: D = 1220, S = 5 and K = 0.5 give a diameter of 1215 and
// a length of about 3817.
double CCutCylType2::Length() const { return std::numbers::pi * NeutralDiameter(); }

bool CCutCylType2::HasView(int view) {
  // View A shows the tilt of a lower cut turned out of the main view's plane. At 0, 180 or 360 the
  // main view already shows it, and a square lower cut (A2 = 0) has no tilt to turn.
  if (view == kViewA) return p.GG != 0 && p.GG != 180 && p.GG != 360 && p.A2 != 0;
  return view == kMainView || view == kTopView || view == kDevelopmentView;
}

bool CCutCylType2::GetViewParams(int view, dt::ViewRecord& record) {
  double W = 0, Hs = 0;
  if (!GetSheetSize(W, Hs)) return false;
  const CutCyl2Layout layout = LayoutCutCyl2(W, Hs, Pipe(), Length());
  // A pipe too large for the sheet even at 1:1000 is reported, not left out silently.
  if (!layout.fits) {
    buildable = 0;
    return false;
  }
  // View A has its own origin in the layout and is placed here, with the scale stored by hand; the
  // other views go through PlaceLaidOutView.
  if (view == kViewA) {
    scale = layout.scale;
    FillViewRecord(record, layout.aX, layout.aY, scale, ids::kViewA);
    return true;
  }
  return PlaceLaidOutView(view, layout, record);
}

bool CCutCylType2::ApplyExternal(const void* data) {
  CutConicSkewAxisEx record;
  if (!ReadExternal(data, record)) return false;
  // A record of the skew cone's shape: H, D, d, X, C stand for D, A1, A2, h, H here.
  p.D = record.H;
  p.A1 = record.D;
  p.A2 = record.d;
  p.h = record.X;
  p.H = record.C;
  p.C = record.B;
  return TakeExternalMaterial(record.materials, *this);
}

dt::reference CCutCylType2::PlaceSign() { return dt::ViewSign(0, 0, 0, 1, "25"); }

bool CCutCylType2::ParamsInRange() const {
  return CDraft::ParamsInRange() && Within(p.S, kThicknessRange) && AllWithin({p.D, p.H}, kLengthRange) &&
         AllWithin({p.A1, p.A2}, kCutRange) && Within(p.h, kOffsetRange) && AllWithin({p.GG, p.C}, kTurnRange) &&
         Within(p.Qn, kBuildStepsRange) && Within(p.Sn, kDimensionStepsRange);
}

}  // namespace rizizi

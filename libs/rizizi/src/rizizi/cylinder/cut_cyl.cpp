/*
 * Holds the state of the pipe cut at one end: its defaults, the values derived from p, view
 * placement, and the intake, copying and range check of parameters. GetViewParams also stores the
 * chosen scale, which the drawing code and DrawTitleBlock read, so views are placed before they
 * are drawn. Length() follows from K and the inner diameter d, so d must be current before it is
 * called. The mass has no member of its own: it lies in p.work and travels with the copied bytes.
 */
#include "rizizi/cylinder/cut_cyl.h"
#include "rizizi/base/param_ranges.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "rizizi/base/dialog_hooks.h"
#include "rizizi/cylinder/cut_cyl_geometry.h"
#include "rizizi/base/draft_copy.h"
#include "rizizi/base/external_material.h"
#include "rizizi/external_records.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/sheet_helpers.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

CCutCyl::CCutCyl() {
  std::memset(&p, 0, sizeof p);
  p.S = 5.0f;
  p.D = 1220.0f;
  p.d = 1200.0f;
  p.A = 15.0f;
  p.H = 808.0f;
  p.h = 485.0f;
  p.Qn = 12;
  p.Qs = 316.78f;
  p.Sn = 10;
  p.Ss = 380.13f;
  p.B = 180.0f;
  p.curveDims = 1;
  p.wallShown = 1;
}

double CCutCyl::K() const { return GetKFactor(block.material, p.S, p.d, block.material.k); }

double CCutCyl::Length() const { return std::numbers::pi * NeutralDiameter(); }

// Half the rise of the cut across the pipe: D = 1220 and A = 15 give about 163.4, so the cut runs
// from h up to h + 326.9.
double CCutCyl::Amplitude() const { return dt::TanD(p.A) * p.D / 2; }

// The packed work area starts at offset 50, which is not aligned for a double, so the value is
// copied out byte by byte. After the constructor's memset it reads 0.
double CCutCyl::Mass() const {
  double mass = 0;
  std::memcpy(&mass, p.work, sizeof mass);
  return mass;
}

void CCutCyl::SetMass(double mass) { std::memcpy(p.work, &mass, sizeof mass); }

// Two of H, h and A are given and the third follows. With D = 1220 and A = 15, method 1 turns H =
// 808 into h = 481.1 and method 2 turns h = 485 into H = 811.9. The default turns 808 and 485 into
// A = 14.83; H below h gives a negative angle, which ParamsInRange refuses.
void CCutCyl::UpdateDependent() {
  switch (p.method) {
    case 1:
      p.h = static_cast<float>(p.H - dt::TanD(p.A) * p.D);
      break;
    case 2:
      p.H = static_cast<float>(p.h + dt::TanD(p.A) * p.D);
      break;
    default:
      p.A = static_cast<float>(dt::AtanD((p.H - p.h) / (p.D == 0 ? 1 : p.D)));
      break;
  }
}

bool CCutCyl::HasView(int view) { return view == kMainView || view == kTopView || view == kDevelopmentView; }

bool CCutCyl::GetViewParams(int view, dt::ViewRecord& record) {
  // Written as !(x > 0) so that a NaN is refused along with zero and negative sizes.
  if (!(p.D > 0) || !(p.H > 0) || !(p.h > 0) || p.D / 2 < p.S || p.Qn < 1 || !(Length() > 0)) {
    buildable = 0;
    return false;
  }
  // Sizes that stay 0 lead LayoutCutCyl into its fragment case: scale 1 at the origin.
  double W = 0, Hs = 0;
  GetSheetSize(W, Hs);
  const CutCylLayout layout = LayoutCutCyl(W, Hs, p.D, Length(), p.H);
  if (!layout.fits) return false;
  scale = layout.scale;
  const double s = layout.scale;
  switch (view) {
    case kMainView:
      FillViewRecord(record, layout.x0, layout.y0, s, ids::kMainView);
      return true;
    case kTopView:
      // The plan's centre lies under the pipe's axis and its top edge 40 mm below the main view: D
      // = 1220 at scale 0.1 puts it 61 right of and 101 below that view's origin.
      FillViewRecord(record, layout.x0 + p.D / 2 * s, layout.y0 - p.D / 2 * s - 40, s, ids::kTopView);
      return true;
    case kDevelopmentView:
      FillViewRecord(record, layout.x0 + p.D * s + 50, layout.y0, s, ids::kDevelopmentView);
      return true;
    default:
      return false;
  }
}

bool CCutCyl::ApplyExternal(const void* data) {
  CutCylinderEx record;
  if (!ReadExternal(data, record)) return false;
  p.D = record.D;
  p.A = record.A;
  p.H = record.H;
  p.h = record.h;
  p.Qn = record.Qn;
  p.B = record.B;
  if (!TakeExternalMaterial(record.materials, *this)) return false;
  // Length() below reads d, so d has to follow the new D first.
  UpdateInner();
  // The steps follow the new size: steps of the last parameters would dimension another pipe.
  if (p.Qn > 0) p.Qs = static_cast<float>(std::numbers::pi * p.D / p.Qn);
  if (p.Sn > 0) p.Ss = static_cast<float>(Length() / p.Sn);
  return true;
}

void CCutCyl::DrawTitleBlock() { WriteTitleBlock(Mass(), scale, true); }

dt::reference CCutCyl::PlaceSign() { return dt::ViewSign(0, 0, 0, 1, "25"); }

void CCutCyl::CopyFrom(const CDraft& other) {
  // The first 81 bytes of the own fields and the working material.
  if (const CCutCyl* o = CopyCommon(*this, other)) std::memcpy(&p, &o->p, kExtraSize - 1);
}

bool CCutCyl::ParamsInRange() const {
  return CDraft::ParamsInRange() && Within(p.S, kThicknessRange) && AllWithin({p.D, p.H, p.h}, kLengthRange) &&
         p.A >= 0 && p.A < 90 && Within(p.Qn, kBuildStepsRange) && Within(p.Sn, kDimensionStepsRange) &&
         Within(p.B, kTurnRange);
}

}  // namespace rizizi

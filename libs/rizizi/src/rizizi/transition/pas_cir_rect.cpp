/*
 * Connects the stored parameters with the geometry and the sheet. Shape and Neutral turn p and the
 * material into the geometry's inputs, and BuildDevelopment keeps the result in development.
 * GetViewParams reads that pattern to place the views and stores the scale that the drawing
 * methods use, so the pattern must be rebuilt after a parameter changes and before views are
 * placed.
 */
#include "rizizi/transition/pas_cir_rect.h"
#include "rizizi/base/param_ranges.h"

#include <cmath>
#include <cstring>

#include "rizizi/base/draft_copy.h"
#include "rizizi/base/external_material.h"
#include "rizizi/external_records.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/dialog_hooks.h"
#include "rizizi/base/part_title_block.h"
#include "rizizi/base/sheet_helpers.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

CPassCirRect::CPassCirRect() {
  std::memset(&p, 0, sizeof p);
  p.S = 5;
  p.A = 620;
  p.B = 620;
  p.D = 620;
  p.H = 700;
  p.N = 4;
  p.curveDims = 1;
  p.Sn = 4;
  p.wallShown = 1;
}

// Filled by position: the order must follow the fields of PasCirShape.
PasCirShape CPassCirRect::Shape() const { return {p.A, p.B, p.D, p.H, p.C, p.X, p.Y, p.N}; }

NeutralSizes CPassCirRect::Neutral() const {
  const MaterialPart& m = block.material;
  const double S = p.S;
  // Each size asks for its own K factor. For v = 620, S = 5 and a factor of 0.5 the result is 620
  // - 10 * 0.5 = 615.
  auto size = [&](double v) { return v - 2 * S * (1 - GetKFactor(m, S, v, m.k)); };
  return {size(p.A), size(p.B), size(p.D)};
}

void CPassCirRect::BuildDevelopment() { development = BuildPasCirDevelopment(Shape(), Neutral()); }

// The cosine of 90 degrees comes out as a tiny non-zero double, so a tolerance is used instead of
// a test for zero.
bool CPassCirRect::Buildable() const { return std::fabs(std::cos(p.C * 3.14159265358979323846 / 180)) > 1e-9; }

bool CPassCirRect::GetViewParams(int view, dt::ViewRecord& record) {
  if (!Buildable()) {
    buildable = 0;
    return false;
  }
  double W = 0, Hs = 0;
  if (!GetSheetSize(W, Hs)) return false;
  const PasCirShape s = Shape();
  const PatternExtent e = ExtentOf(development);
  const PasCirLayout layout = LayoutPasCir(W, Hs, s, e);
  if (!layout.fits) return false;
  scale = layout.scale;
  const double sc = layout.scale;
  const double cosC = std::cos(s.C * 3.14159265358979323846 / 180);
  double xl = s.A / 2;
  if (s.A / 2 <= std::fabs(s.X) + s.D / (2 * cosC) && s.X <= 0) xl = std::fabs(s.X) + s.D / (2 * cosC);
  switch (view) {
    case kMainView:
      FillViewRecord(record, xl * sc + layout.x0, layout.y0, sc, ids::kMainView);
      return true;
    case kTopView:
      // The top view draws the circle at -Y, so a negative Y pushes it up towards the main view;
      // the view is lowered by the same amount.
      FillViewRecord(record, xl * sc + layout.x0, layout.y0 - s.B / 2 * sc - 30 + (s.Y < 0 ? s.Y * sc : 0), sc,
                     ids::kTopView);
      return true;
    case kDevelopmentView:
      // Adding the reach left of the pattern's origin puts its leftmost point 40 beyond the room
      // kept for the two projections.
      FillViewRecord(record, (FrontWidth(s) + SideWidth(s) + std::fabs(e.minX.x)) * sc + layout.x0 + 40, layout.y0, sc,
                     ids::kDevelopmentView);
      return true;
    default:
      return false;
  }
}

bool CPassCirRect::ApplyExternal(const void* data) {
  PasCirEx record;
  if (!ReadExternal(data, record)) return false;
  p.A = record.A;
  p.B = record.B;
  p.D = record.D;
  p.H = record.H;
  p.C = record.C;
  p.X = record.X;
  p.Y = record.Y;
  p.N = record.steps;
  // Work on a copy, so block.material changes only once the materials are accepted. The current
  // thickness goes in, and p.S takes back whatever thickness the copy then holds.
  MaterialPart material = block.material;
  material.thickness = p.S;
  MaterialPart* targets[] = {&material};
  if (!TakeExternalMaterials(record.materials, targets)) return false;
  block.material = material;
  p.S = material.thickness;
  // The development is built from the record at once: values the form would refuse give the defaults first.
  if (!ParamsInRange()) ResetParams();
  BuildDevelopment();
  return true;
}

// The mass comes from DrawDevelopment and the scale from GetViewParams, so both have to run before
// the title shows figures for the current parameters.
void CPassCirRect::DrawTitleBlock() {
  PartTitle title;
  title.designation = Designation(block.material);
  title.hasMass = block.material.density != 0;
  title.mass = mass;
  title.scale = scale;
  WritePartTitleBlock(title);
}

void CPassCirRect::CopyFrom(const CDraft& other) {
  // The pattern is held outside p and is copied on its own, which spares a rebuild.
  if (const CPassCirRect* o = CopyDraft(*this, other)) development = o->development;
}

bool CPassCirRect::ParamsInRange() const {
  return CDraft::ParamsInRange() && Within(p.S, kThicknessRange) && AllWithin({p.A, p.B, p.D, p.H}, kLengthRange) &&
         AllWithin({p.C, p.X, p.Y}, kOffsetRange) && Within(p.N, kQuarterStepsRange) &&
         Within(p.Sn, kDimensionStepsRange);
}

}  // namespace rizizi

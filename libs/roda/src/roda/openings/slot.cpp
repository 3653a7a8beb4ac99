/*
 * Draws a window in plan and binds its record to the shared opening behaviour. DrawBody places
 * eight jamb points, flips them if needed and shifts them to the anchor, then takes one of two
 * paths: with quarters the glazing is measured from the quarter line, without them from the middle
 * of the depth. RedrawOpening sends a stored record through the same drawing and returns the new
 * object's reference.
 */
#include "roda/openings/slot.h"

#include "roda/app/dialog_hooks.h"
#include "roda/openings/opening_redraw.h"

#include <cmath>

#include "roda/app/context.h"
#include "roda/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "roda/geometry/plan_lines.h"

namespace roda {
namespace {

constexpr int kSlotMainStyle = 1, kSlotThinStyle = 11;
constexpr double kSlotNoQuarterScale = 0.005;
constexpr int kOrdinaryGlazing = 1, kDoubleGlazing = 2, kTripleGlazing = 3;

char g_slotHint[kHintSize];

}  // namespace

CSlot::CSlot(RodaContext& context) : COpening(context, kCmdWindow) {
  data = std::make_unique<CSlotData>();
  BindSlot();
  Declare();
}

CSlot::CSlot(RodaContext& context, const CSlotData& record, int wall) : COpening(context, kCmdWindow) {
  mode = kModeEdit;
  wallIndex = wall;
  data = std::make_unique<CSlotData>(record);
  BindSlot();
  Declare();
  if (params) params->SetProperty(3, std::int32_t{kCmdWindow});
}

// Runs after data is created, because the base class keeps the addresses of these fields.
void CSlot::BindSlot() {
  CSlotData& s = Slot();
  Bind({&s.anchor, &s.depth, &s.width, &s.thickOutline, &s.mark});
}

void CSlot::TakeDefaults() { Slot().CopyParams(context_.settings.slotDefaults); }
void CSlot::GiveDefaults() { context_.settings.slotDefaults.CopyParams(Slot()); }
char* CSlot::HintBuffer() { return g_slotHint; }

bool CSlot::EditParams() {
  const auto dialog = Dialogs().slot;
  return dialog && dialog(context_.settings, *this, Slot(), mode == kModeEdit, rebuildAfterPlacing);
}

void CSlot::DrawPreview(std::int32_t window, const CSlotData& record) {
  // Drawn from a copy: a dialog that is cancelled leaves the element's record as it was.
  const CSlotData kept = Slot();
  Slot() = record;
  ShowInWindow(window);
  Slot() = kept;
}

void CSlot::DrawBody() {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return;
  const CSlotData& r = Slot();
  const double T = r.depth, W = r.width, A1 = r.quarter1, A2 = r.quarter2, H = r.quarterDepth;
  const double scale = context_.settings.viewScale;
  // Points 0 to 3 form the jamb at x = 0 and 4 to 7 the one at x = W; with T 250, H 120 and A1 65,
  // point 2 is (65, 130).
  PlanPoint p[8] = {{0, 0}, {0, T - H}, {A1, T - H}, {A1, T}, {W, 0}, {W, T - H}, {W - A2, T - H}, {W - A2, T}};
  // Quarters are left out at a scale of 1:200 or smaller, and when H would take up the whole
  // depth.
  const bool quarter = std::fabs(r.value) >= kTolerance && std::fabs(H) >= kTolerance && H < T && scale > kSlotNoQuarterScale;
  if (!quarter) {
    p[1] = p[2] = p[3] = {0, T};
    p[5] = p[6] = p[7] = {W, T};
  }
  const bool hasA1 = std::fabs(A1) >= kTolerance, hasA2 = std::fabs(A2) >= kTolerance;
  const PlanPoint a = AnchorOffset();
  for (PlanPoint& q : p) {
    // Flipped before the anchor shift, because T - y is valid only while the faces are at 0 and T.
    if (r.flipped) q.y = T - q.y;
    q.x -= a.x;
    q.y -= a.y;
  }
  double g = 0;
  if (r.glazing == kDoubleGlazing) g = T / 4;
  if (r.glazing == kTripleGlazing) g = T / 5;
  if (r.glazing != kOrdinaryGlazing && g * scale < 1) g = 1.0;
  const int k = r.thickOutline ? kSlotMainStyle : kSlotThinStyle;
  const auto line = [&](const PlanPoint& u, const PlanPoint& v, int style) { doc->DrawLine(u.x, u.y, v.x, v.y, style); };
  if (quarter) {
    if (hasA1) {
      line(p[0], p[1], k);
      line(p[1], p[2], k);
      line(p[2], p[3], k);
    } else {
      line(p[0], p[3], k);
    }
    if (hasA2) {
      line(p[4], p[5], k);
      line(p[5], p[6], k);
      line(p[6], p[7], k);
    } else {
      line(p[4], p[7], k);
    }
    line(p[0], p[4], kSlotThinStyle);
    line(p[2], p[6], kSlotThinStyle);
    line(p[3], p[7], kSlotThinStyle);
    if (r.glazing != kDoubleGlazing && r.glazing != kTripleGlazing) return;
    // Flipping reverses the y order, so with the sign changed, subtracting g still leads from the
    // quarter towards the face of points 0 and 4.
    if (r.flipped) g = -g;
    // A glazing line stands only between the quarter and the outer face.
    const auto beyond = [&](double y) { return r.flipped ? y < p[0].y : y > p[0].y; };
    if (!beyond(p[2].y - g)) return;
    line({p[0].x, p[2].y - g}, {p[4].x, p[6].y - g}, kSlotThinStyle);
    // The quarter line drawn above counts as the first pane, so double glazing adds one line and
    // triple two. With T 250, H 120 and g 50 the triple lines lie at 80 and 30 before the anchor
    // shift.
    if (r.glazing == kTripleGlazing && beyond(p[2].y - 2 * g)) {
      line({p[0].x, p[2].y - 2 * g}, {p[4].x, p[6].y - 2 * g}, kSlotThinStyle);
    }
    return;
  }
  line(p[0], p[3], k);
  line(p[4], p[7], k);
  line(p[0], p[4], kSlotThinStyle);
  line(p[3], p[7], kSlotThinStyle);
  if (scale <= kSlotNoQuarterScale) return;
  const double ym = T / 2 - a.y;
  const auto across = [&](double y) { line({p[0].x, y}, {p[4].x, y}, kSlotThinStyle); };
  if (r.glazing == kDoubleGlazing || r.glazing == kTripleGlazing) {
    // Two panes stand half the spacing either side of the middle: T 250 with g 62.5 gives 93.75
    // and 156.25. Three panes keep the full spacing, so g 50 gives 75, 125 and 175.
    if (r.glazing == kDoubleGlazing) g /= 2;
    // Panes that would reach the faces are replaced by one middle line.
    if (T / 2 - g <= 0) {
      across(ym);
      return;
    }
    across(ym - g);
    if (r.glazing == kTripleGlazing) across(ym);
    across(ym + g);
    return;
  }
  across(ym);
}

}  // namespace roda

namespace roda {

// The reference is read after StoreParams, from the local record; the caller's own record is not
// changed.
dt::reference RedrawOpening(RodaContext& context, const CSlotData& record, int wall) {
  CSlot slot(context, record, wall);
  slot.redrawingStored = true;
  slot.Draw(false, false, 0);
  slot.StoreParams(0);
  return slot.Data().objectRef;
}

}  // namespace roda

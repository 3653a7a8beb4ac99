/*
 * Draws a door in plan and connects its record to the shared opening behaviour. Both constructors
 * create the record first, then bind its fields for the base class and declare the element, and
 * last ask the host for a line style. DrawBody computes ten key points in the opening's frame,
 * mirrors them if needed and shifts them so that the anchor falls on the origin, then draws jambs,
 * side panels, face lines and the door symbol from them. The preview runs the same routine on a
 * record put in place for the moment.
 */
#include "roda/openings/door.h"

#include <cmath>

#include "roda/app/dialog_hooks.h"
#include "roda/app/context.h"
#include "roda/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "roda/geometry/plan_lines.h"
#include "roda/openings/opening_redraw.h"

namespace roda {
namespace {

namespace param = dt::automation::param;

constexpr int kDoorMainStyle = 1, kDoorThinStyle = 11, kDoorSymbolStyle = 7, kDoorSwingStyle = 4,
              kDoorGateStyle = 8, kDoorAxisStyle = 2;
constexpr double kDoorNoQuarterScale = 0.005;
constexpr const char* kLineStyleFile = "\\Graphic.lcs";
constexpr std::int32_t kLineStyleNumber = 100;
constexpr int kLineStyleKind = 1, kLineStyleFlag = 1, kHostFolder = 0;
constexpr int kDescriptorFile = 1, kDescriptorNumber = 2, kDescriptorFromLibrary = 3;
constexpr double kCos30 = 0.8660254037844387;

// Door types by number.
enum : int {
  kSingle = 0, kDouble, kTwoWaySingle, kTwoWayDouble, kSwingSingle, kSwingDouble, kSlidingSingle, kSlidingDouble,
  kLifting, kFoldingSingle, kFoldingDouble, kRevolving, kGate, kEmpty, kInventoryStyle
};

// Static storage keeps the text alive after the hint call returns; doors share it, so a new hint
// overwrites the last.
char g_doorHint[kHintSize];

}  // namespace

CDoor::CDoor(RodaContext& context) : COpening(context, kCmdDoor) {
  data = std::make_unique<CDoorData>();
  BindDoor();
  Declare();
  LookUpLineStyle();
}

CDoor::CDoor(RodaContext& context, const CDoorData& record, int wall) : COpening(context, kCmdDoor) {
  mode = kModeEdit;
  wallIndex = wall;
  data = std::make_unique<CDoorData>(record);
  BindDoor();
  Declare();
  if (params) params->SetProperty(3, std::int32_t{kCmdDoor});
  LookUpLineStyle();
}

// The base class keeps pointers into the record, so data must exist before this call and must not
// be replaced by another object afterwards. Assigning new values into the same record keeps the
// pointers valid.
void CDoor::BindDoor() {
  CDoorData& d = Door();
  Bind({&d.anchor, &d.depth, &d.width, &d.thickOutline, &d.mark});
}

void CDoor::LookUpLineStyle() {
  // Set first, so that an early return on a missing host, document or descriptor, or on a nonzero
  // check, leaves the thin style in force.
  openingLineStyle = kDoorThinStyle;
  auto& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& doc = Document();
  const auto descriptor = host ? host->NewParamStruct(param::kCurveStyleDescriptor) : nullptr;
  if (!descriptor || !doc) return;
  descriptor->Init();
  descriptor->SetProperty(kDescriptorFile, host->AttributeTypeFolder(kHostFolder) + kLineStyleFile);
  descriptor->SetProperty(kDescriptorNumber, kLineStyleNumber);
  descriptor->SetProperty(kDescriptorFromLibrary, std::int32_t{1});
  if (doc->CheckCurveStyle(kLineStyleKind, *descriptor, kLineStyleFlag) != 0) return;
  const int number = doc->AttachCurveStyle(kLineStyleKind, *descriptor, kLineStyleFlag);
  // A style the host cannot lend draws as the thin outline.
  if (number > 0) openingLineStyle = number;
}

void CDoor::TakeDefaults() { Door().CopyParams(context_.settings.doorDefaults); }
void CDoor::GiveDefaults() { context_.settings.doorDefaults.CopyParams(Door()); }
char* CDoor::HintBuffer() { return g_doorHint; }

// With no dialog installed the answer is false, which Run treats like a cancelled dialog.
bool CDoor::EditParams() {
  const auto dialog = Dialogs().door;
  return dialog && dialog(context_.settings, *this, Door(), mode == kModeEdit, rebuildAfterPlacing);
}

void CDoor::DrawPreview(std::int32_t window, const CDoorData& record) {
  // Drawn from a copy: a dialog that is cancelled leaves the element's record as it was.
  const CDoorData kept = Door();
  // Assigned into the bound record, so the base class's field pointers see the preview's width,
  // depth and anchor while it is drawn.
  Door() = record;
  ShowInWindow(window);
  Door() = kept;
}

void CDoor::DrawBody() {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return;
  const CDoorData& r = Door();
  const double t = r.depth, W = r.width, A1 = r.quarter1, A2 = r.quarter2, H = r.quarterDepth;
  const double S1 = r.sidePanel1, S2 = r.sidePanel2;
  const double scale = context_.settings.viewScale;
  // Points 0 to 3 run along the jamb at x = 0, 4 to 7 along the one at x = W, and 8 and 9 are the
  // inner ends of the side panels. With t 250, W 900, both quarters 65 wide and H 120, point 2 is
  // (65, 130) and point 6 is (835, 130).
  PlanPoint p[10] = {{0, 0}, {0, t - H},  {A1, t - H}, {A1, t}, {W, 0}, {W, t - H},
                     {W - A2, t - H}, {W - A2, t}, {A1 + S1, t - H}, {W - A2 - S2, t - H}};
  const bool quarter = std::fabs(r.value) >= kTolerance && std::fabs(H) >= kTolerance && H < t && scale > kDoorNoQuarterScale;
  // Without quarters each jamb shrinks to one straight line and the side panels move to the face y
  // = t.
  if (!quarter) {
    p[1] = p[2] = p[3] = {0, t};
    p[5] = p[6] = p[7] = {W, t};
    p[8] = {S1, t};
    p[9] = {W - S2, t};
  }
  const bool hasS1 = std::fabs(S1) >= kTolerance, hasS2 = std::fabs(S2) >= kTolerance;
  if (!hasS1) p[8] = p[2];
  if (!hasS2) p[9] = p[6];
  const bool hasA1 = std::fabs(A1) >= kTolerance, hasA2 = std::fabs(A2) >= kTolerance;
  const bool mirrored = r.orientation == 1 || r.orientation == 3;
  const PlanPoint a = AnchorOffset();
  // Mirroring must come before the anchor shift, since t - y holds only in the unshifted frame.
  // The faces stay at 0 and t, merely swapped.
  for (PlanPoint& q : p) {
    if (mirrored) q.y = t - q.y;
    q.x -= a.x;
    q.y -= a.y;
  }
  const int K = r.thickOutline ? kDoorMainStyle : kDoorThinStyle;
  const auto line = [&](const PlanPoint& u, const PlanPoint& v, int style) { doc->DrawLine(u.x, u.y, v.x, v.y, style); };
  if (quarter) {
    if (hasA1) {
      line(p[0], p[1], K);
      line(p[1], p[2], K);
      line(p[2], p[3], K);
    } else {
      line(p[0], p[3], K);
    }
    if (hasA2) {
      line(p[4], p[5], K);
      line(p[5], p[6], K);
      line(p[6], p[7], K);
    } else {
      line(p[4], p[7], K);
    }
  } else {
    line(p[0], p[3], K);
    line(p[4], p[7], K);
  }
  if (hasS1) line(p[2], p[8], kDoorSymbolStyle);
  if (hasS2) line(p[6], p[9], kDoorSymbolStyle);
  // Thresholds are tied to points, so in a mirrored door they change sides with the jambs: 1 marks
  // the face of points 0 and 4, 2 that of points 3 and 7, and 3 both.
  line(p[0], p[4], (r.threshold == 1 || r.threshold == 3) ? kDoorThinStyle : openingLineStyle);
  line(p[3], p[7], (r.threshold == 2 || r.threshold == 3) ? kDoorThinStyle : openingLineStyle);
  // A stored block is outside input: no symbol for a span of nothing or a type the door has not.
  const double L = p[9].x - p[8].x;
  if (!(L > 0) || r.doorType < 0 || r.doorType >= kDoorTypes) return;
  const double c = kCos30;
  // Orientation combines two choices: 1 and 3 mirror the jambs, 2 and 3 send the symbol towards
  // negative y.
  const double sigma = (r.orientation == 2 || r.orientation == 3) ? -1.0 : 1.0;
  // The hand picks the end the leaf starts from, and rho points from there into the opening.
  const PlanPoint G = r.doorHand == 0 ? p[8] : p[9];
  const double rho = r.doorHand == 0 ? 1.0 : -1.0;
  const double xm = (p[8].x + p[9].x) / 2;
  // Level k lies k tenths of the span outside the face the symbol opens to. With L 770, t 250 and
  // sigma 1, level 1 is at y = 327 before the anchor shift.
  const auto level = [&](int k) { return sigma > 0 ? t + k * 0.1 * L - a.y : -k * 0.1 * L - a.y; };
  const double beyond = sigma > 0 ? -0.3 * L - a.y : t + 0.3 * L - a.y;
  const auto ray = [&](const PlanPoint& from, double length, double dx, double dy, int style = kDoorSymbolStyle) {
    line(from, {from.x + length * dx, from.y + length * dy}, style);
  };
  const auto across = [&](double x1, double x2, double y, int style) { line({x1, y}, {x2, y}, style); };
  const PlanPoint& P8 = p[8];
  const PlanPoint& P9 = p[9];
  switch (r.doorType) {
    // The leaf stands at 30 degrees to the wall: cosine kCos30 across and sine 0.5 away from it,
    // so the ray has the full length L.
    case kSingle: ray(G, L, rho * c, sigma * 0.5); break;
    case kDouble:
      ray(P8, L / 2, c, sigma * 0.5);
      ray(P9, L / 2, -c, sigma * 0.5);
      break;
    case kTwoWaySingle:
    case kSwingSingle:
      ray(G, L, rho * c, 0.5);
      ray(G, L, rho * c, -0.5, r.doorType == kSwingSingle ? kDoorSwingStyle : kDoorSymbolStyle);
      break;
    case kTwoWayDouble:
    case kSwingDouble: {
      const int second = r.doorType == kSwingDouble ? kDoorSwingStyle : kDoorSymbolStyle;
      ray(P8, L / 2, c, 0.5);
      ray(P8, L / 2, c, -0.5, second);
      ray(P9, L / 2, -c, 0.5);
      ray(P9, L / 2, -c, -0.5, second);
      break;
    }
    // Centred on the jamb end, so half of the leaf lies over the opening and half beside it.
    case kSlidingSingle: across(G.x - L / 2, G.x + L / 2, level(1), kDoorSymbolStyle); break;
    case kSlidingDouble:
      across(P8.x - L / 4, P8.x + L / 4, level(1), kDoorSymbolStyle);
      across(P9.x - L / 4, P9.x + L / 4, level(1), kDoorSymbolStyle);
      break;
    case kLifting: across(P8.x, P9.x, level(1), kDoorSymbolStyle); break;
    // Both halves are L / 2 long: the first leaves at 30 degrees and the second returns to the
    // starting level at L * c, short of the far end.
    case kFoldingSingle: {
      const PlanPoint M{G.x + (L / 2) * rho * c, G.y + (L / 2) * sigma * 0.5};
      line(G, M, kDoorSymbolStyle);
      line(M, {G.x + rho * L * c, G.y}, kDoorSymbolStyle);
      break;
    }
    case kFoldingDouble: {
      const PlanPoint M1{P8.x + (L / 4) * c, P8.y + (L / 4) * sigma * 0.5};
      const PlanPoint M2{P9.x - (L / 4) * c, P9.y + (L / 4) * sigma * 0.5};
      line(P8, M1, kDoorSymbolStyle);
      line(M1, {P8.x + L * c / 2, P8.y}, kDoorSymbolStyle);
      line(P9, M2, kDoorSymbolStyle);
      line(M2, {P9.x - L * c / 2, P9.y}, kDoorSymbolStyle);
      break;
    }
    // The crossed leaves end on the circle, as (L / 2) * c and L / 4 are the legs of a right
    // triangle with hypotenuse L / 2.
    case kRevolving: {
      const PlanPoint C{xm, t / 2 - a.y};
      doc->DrawCircle(C.x, C.y, L / 2, kDoorSymbolStyle);
      line({C.x - (L / 2) * c, C.y + L / 4}, {C.x + (L / 2) * c, C.y - L / 4}, K);
      line({C.x - (L / 2) * c, C.y - L / 4}, {C.x + (L / 2) * c, C.y + L / 4}, K);
      break;
    }
    case kGate: {
      across(P8.x, P9.x, level(1), kDoorSymbolStyle);
      across(P8.x, P9.x, level(2), kDoorSymbolStyle);
      across(P8.x, P9.x, level(3), kDoorGateStyle);
      across(P8.x, P9.x, beyond, kDoorGateStyle);
      // The axis lines reach 0.3 L past both faces whatever sigma is, so they end at the outermost
      // gate lines on either side.
      const double low = -0.3 * L - a.y, high = t + 0.3 * L - a.y;
      line({P8.x, low}, {P8.x, high}, kDoorAxisStyle);
      line({P9.x, low}, {P9.x, high}, kDoorAxisStyle);
      break;
    }
    case kEmpty: break;
    case kInventoryStyle: line({xm, -0.3 * L - a.y}, {xm, t + 0.3 * L - a.y}, kDoorAxisStyle); break;
    default: break;
  }
}

// Works on its own copy of the record, so the caller's record keeps its old reference and the new
// one must be taken from the result.
dt::reference RedrawOpening(RodaContext& context, const CDoorData& record, int wall) {
  CDoor door(context, record, wall);
  door.redrawingStored = true;
  door.Draw(false, false, 0);
  door.StoreParams(0);
  return door.Data().objectRef;
}

}  // namespace roda

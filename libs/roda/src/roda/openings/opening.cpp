/*
 * Carries the behaviour common to wall openings, from the dialog through placing to dragging by
 * hot points. Run collects the wall network first, because the cursor and hot-point handlers look
 * up walls in it by index. While the cursor moves, the opening follows the wall beneath it; a pick
 * snaps it to a face, stores it and draws the next phantom. A hot-point drag moves or redraws the
 * macro step by step, and EndEdit rebuilds the walls afterwards. Sizes are reached through the
 * bound field pointers, so a subclass must call Bind before these methods run.
 */
#include "roda/openings/opening.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "roda/app/context.h"
#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "roda/geometry/contour.h"
#include "roda/geometry/host_geometry.h"
#include "roda/rebuild/outlines.h"
#include "roda/rebuild/wall_network.h"

namespace roda {
namespace {

constexpr double kWallBorder = 0.05;  // share of the thickness a wall reaches beyond its body
constexpr int kOpeningPick = -1;
constexpr int kOpeningPhantomGroup = 2;
constexpr std::size_t kMarkBuffer = 50;
constexpr int kMoveInOwnFrame = 1;

bool IsFirstFace(int k) { return k == 1 || k == 3 || k == 5; }

// The body corners of a wall in the document, in the order (x0, y0), (x0, y2), (x2, y2), (x2, y0),
// grown by e on every side.
std::vector<PlanPoint> WallBody(const NetWall& w, double e) {
  PlanPoint p1, p2;
  WallBodyCorners(w.data, w.thickness, p1, p2);
  const CWallData& d = w.data;
  return {ToDocument({p1.x - e, p1.y - e}, d.x, d.y, d.angle), ToDocument({p1.x - e, p2.y + e}, d.x, d.y, d.angle),
          ToDocument({p2.x + e, p2.y + e}, d.x, d.y, d.angle), ToDocument({p2.x + e, p1.y - e}, d.x, d.y, d.angle)};
}

}  // namespace

COpening::COpening(RodaContext& context, int cmd) : CDrawElement(context), browser_(context.Styles()) {
  command = cmd;
}

PlanPoint COpening::AnchorOffset(int k) const {
  const double t = *f_.depth, w = *f_.width;
  // Odd anchors lie on the face y = 0 and even ones on y = depth, in pairs at the start, middle
  // and end of the width: anchor 4 with width 900 and depth 250 is (450, 250).
  switch (k == 0 ? *f_.anchor : k) {
    case 2: return {0, t};
    case 3: return {w / 2, 0};
    case 4: return {w / 2, t};
    case 5: return {w, 0};
    case 6: return {w, t};
    default: return {0, 0};
  }
}

bool COpening::Run(int cmd, int runMode) {
  const bool read = CDrawElement::Run(cmd, runMode);
  if (runMode == kModeExternal) return read;
  if (!browser_.Network().CollectElements()) return false;
  if (runMode == kModeHotPoints) return read;
  LibrarySettings& app = context_.settings;
  if (runMode == kModeNew) TakeDefaults();
  // The dialog edits this member copy; a cancel returns before the setting or the defaults are
  // written.
  rebuildAfterPlacing = app.rebuildAfterPlacing;
  if (!EditParams()) return false;
  StartInput();
  if (runMode == kModeNew) GiveDefaults();
  app.rebuildAfterPlacing = rebuildAfterPlacing;
  return true;
}

int COpening::FindWall(const PlanPoint& point) const {
  const auto& walls = browser_.Network().walls;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    PlanPoint p1, p2;
    WallBodyCorners(walls[i].data, walls[i].thickness, p1, p2);
    // For a wall 200 thick the border is 10, so a point just off the face still finds the wall.
    // Where walls overlap, the lower index wins.
    if (PointInPolygon(point, WallBody(walls[i], kWallBorder * (p2.y - p1.y)))) return static_cast<int>(i);
  }
  return -1;
}

PlanPoint COpening::SnapToFace(const PlanPoint& point, int k) const {
  const auto& walls = browser_.Network().walls;
  if (wallIndex < 0 || wallIndex >= static_cast<int>(walls.size())) return {};
  if (k == 0) k = *f_.anchor;
  const std::vector<PlanPoint> c = WallBody(walls[static_cast<std::size_t>(wallIndex)], 0);
  // Corners 0 and 3 bound the face of the odd anchors, corners 1 and 2 that of the even ones.
  const PlanPoint foot = IsFirstFace(k) ? PointOnLine(point, c[0], c[3]) : PointOnLine(point, c[1], c[2]);
  return {foot.x - point.x, foot.y - point.y};
}

void COpening::FollowWall(int w) {
  wallIndex = w;
  const auto& walls = browser_.Network().walls;
  if (w < 0 || w >= static_cast<int>(walls.size())) {
    // Depth and outline keep the values of the last wall; just the direction is reset.
    data->angle = 0;
    return;
  }
  const NetWall& wall = walls[static_cast<std::size_t>(w)];
  *f_.depth = wall.thickness;
  *f_.thickOutline = wall.data.thickOutline;
  data->angle = wall.data.angle;
}

int COpening::OnCursor(int cmd, double* px, double* py, IParamStruct* /*request*/, IParamStruct* phantom,
                       int dynamic) {
  if (!px || !py) return 1;
  const auto show = [&](dt::reference drawn) {
    if (phantom) phantom->SetProperty(kOpeningPhantomGroup, std::int32_t{static_cast<std::int32_t>(drawn)});
  };
  if (dynamic != 0 && cmd != kOpeningPick) {
    const int w = FindWall({*px, *py});
    // A move within the same wall needs no new drawing, since depth, outline and angle stay as
    // they are.
    if (w != wallIndex) {
      FollowWall(w);
      show(Draw(true, true, 0));
    }
    return 1;
  }
  if (cmd != kOpeningPick) return 1;
  // The pick uses the wall found by the last move; it is not searched for again here.
  const PlanPoint d = SnapToFace({*px, *py}, 0);
  SetPosition(*px + d.x, *py + d.y);
  show(Draw(true, false, 0));
  StoreParams(0);
  group = 0;  // stored: the document's now
  OnPlaced();
  SetPosition(0, 0);
  show(Draw(true, true, 0));
  return 1;
}

void COpening::OnPlaced() {
  if (rebuildAfterPlacing) browser_.RebuildWalls(kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, false);
}

void COpening::StartInput() {
  switch (data->inputType) {
    case kInputCursor: StartCursor(1, 1.0, 0, 0, 0); break;
    case kInputRedefine: Redefine(); break;
    default: break;
  }
}

bool COpening::GetHotPoint(HotPointRecord* record, int index) {
  if (!record || index < 0 || index >= kOpeningHotPoints) return false;
  const PlanPoint at = AnchorOffset(index + 1), here = AnchorOffset();
  record->x = at.x - here.x;
  record->y = at.y - here.y;
  record->name = nullptr;
  if (index + 1 == *f_.anchor) {
    // Reserving may move the string's buffer, so it comes before the pointer is taken.
    f_.mark->reserve(kMarkBuffer);
    record->name = f_.mark->c_str();
  }
  return true;
}

bool COpening::SetHotPoint(const double* point, int index) {
  const appbase::DocumentDriver& doc = Document();
  if (!point || !doc || index < 0 || index >= kOpeningHotPoints) return false;
  data->objectRef = 0;
  double X = 0, Y = 0, alpha = 0;
  doc->ReadPlacement(0, X, Y, alpha);
  const PlanPoint P{point[0], point[1]};
  const PlanPoint at = AnchorOffset(index + 1), here = AnchorOffset();
  // Where the opening's origin goes, in its current frame, when the dragged hot point lands on P.
  const PlanPoint h{P.x - (at.x - here.x), P.y - (at.y - here.y)};
  const PlanPoint A = ToDocument(P, X, Y, alpha);
  const int w = FindWall(A);
  movedByHotPoint_ = true;
  // The first step of a drag just notes the wall it is over, so that it is not taken for a change
  // of wall.
  if (firstMove) {
    firstMove = false;
    wallIndex = w;
  }
  if (w != wallIndex) {
    if (w != -1) {
      // Turning the origin about P keeps the dragged point where it is. From alpha 30 to a wall at
      // 90 the turn is 60 degrees.
      const double turn = browser_.Network().walls[static_cast<std::size_t>(w)].data.angle - alpha;
      PlanPoint turned = h;
      turned.RotateAbout(P, turn * kDegree);
      doc->SetMacroPlacement(0, turned.x, turned.y, turn, kMoveInOwnFrame);
      // The new wall may have another thickness, so moving the macro is not enough and the body is
      // drawn anew.
      FollowWall(w);
      data->angle = alpha;
      Draw(true, false, 0);
      StoreParams(1);
      redrawnByHotPoint_ = true;
      return true;
    }
    wallIndex = w;
    // Off the walls the opening turns back to angle 0, again about the dragged point.
    PlanPoint turned = h;
    turned.RotateAbout(P, -alpha * kDegree);
    doc->SetMacroPlacement(0, turned.x, turned.y, -alpha, kMoveInOwnFrame);
    return true;
  }
  if (w != -1) {
    PlanPoint s = SnapToFace(A, index + 1);
    // The snap comes in document axes while the placement is given in the opening's own frame,
    // hence the turn by -alpha.
    s.Rotate(-alpha * kDegree);
    doc->SetMacroPlacement(0, h.x + s.x, h.y + s.y, 0.0, kMoveInOwnFrame);
    return true;
  }
  doc->SetMacroPlacement(0, h.x, h.y, -alpha, kMoveInOwnFrame);
  return true;
}

int COpening::EndEdit(int /*value*/, void* /*pointer*/) {
  if (!movedByHotPoint_) return 1;
  movedByHotPoint_ = false;
  // Skipped when a change of wall during the drag has already drawn the replacement.
  if (!redrawnByHotPoint_) RedrawInEditedFrame();
  redrawnByHotPoint_ = false;
  browser_.RebuildWalls(kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, false);
  return 1;
}

bool COpening::GetHotPointHint(int index, const char** text) {
  const appbase::DocumentDriver& doc = Document();
  double X = 0, Y = 0, alpha = 0;
  if (!text || !doc || index < 0 || index >= kOpeningHotPoints || !doc->ReadPlacement(0, X, Y, alpha)) return false;
  const PlanPoint at = AnchorOffset(index + 1), here = AnchorOffset();
  const double dx = at.x - here.x, dy = at.y - here.y, c = std::cos(alpha * kDegree), s = std::sin(alpha * kDegree);
  char* buffer = HintBuffer();
  // The offset is turned by alpha before it is added: from (1000, 500) at 90 degrees, the offset
  // (450, 0) gives x = 1000.00 and y = 950.00.
  std::snprintf(buffer, kHintSize, "x = %.2f\ny = %.2f", X + dx * c - dy * s, Y + dx * s + dy * c);
  *text = buffer;
  return true;
}

void COpening::ShowInWindow(std::int32_t window) {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return;
  doc->BeginGroup(1);
  DrawBody();
  const dt::reference preview = doc->EndGroup();
  doc->DrawGroupInWindow(window, preview);
}

}  // namespace roda

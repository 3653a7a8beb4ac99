/*
 * Lets the user pick two places and joins them by rebuilding a straight duct, which is cut or
 * lengthened and, where the target lies far enough off its axis, given a bend or tee with further
 * duct. Run drives the host's cursor, whose callback leads to OnPickStep; that fills the shared
 * pick slots, and once two are filled Route tries them in both orders. RouteFromDuct works out the
 * geometry first and only then deletes the old duct and draws the new pieces. The picks hold
 * copies of the element data, so they describe the drawing as it stood before routing.
 */
#include "vediruvavor/routing/auto_draw.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "vediruvavor/elements/bends.h"
#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/tees.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "hostapi/documents.h"
#include "hostapi/geometry.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "hostapi/point_geometry.h"
#include "hostapi/types.h"
#include "vediruvavor/base/object_attr.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

using PlanPt = dt::MathPoint;

constexpr int kPointsMenuItem = 1;
constexpr const char* kTitle = "Укажите точки";
constexpr const char* kMenuText = "Укажите точки воздуховода";
constexpr const char* kPrompt = "Укажите характерную точку или элемент";
constexpr const char* kCursor = "4001";
constexpr int kAxisPoint = 4;  // a segment's end at the block's axis point
constexpr double kHitWidthFactor = 1.1;
// Largest difference in z at which two connections still count as level.
constexpr double kSameHeight = 1.0;
constexpr double kShortestRun = 1.0;
// Lengths below this count as zero, both for coinciding points and for a catalogue size that was
// left unset.
constexpr double kSamePoint = 0.1;
// A section height below this marks a round section, whose size is then in the width alone.
constexpr double kRoundHeight = 0.1;

// Null while no frame is loaded, so callers test the result before use.
CMainVent* RoutingCommand() {
  Frame* f = LoadedFrame();
  return f ? CurrentCommand(*f) : nullptr;
}

PlanPt Along(PlanPt p, double angle, double length) { return dt::MovePoint(p.x, p.y, angle, length); }

double Folded(double a) {
  CDrawParams::NormAngle180(a);
  return a;
}

// These eight types are the ones that the three kind tests below cover together. HitTest answers
// false for other types, so a type added here needs an outline there as well.
bool Takes(int type) {
  using namespace types;
  switch (type) {
    case kRectDuct:
    case kRectBend90:
    case kRectTee:
    case kRoundDuct:
    case kRoundBend90:
    case kRoundTee:
    case kRectBend45:
    case kRoundBend45:
      return true;
    default:
      return false;
  }
}

bool IsStraight(int type) { return type == types::kRectDuct || type == types::kRoundDuct; }
bool IsTeeKind(int type) { return type == types::kRectTee || type == types::kRoundTee; }
bool IsBendKind(int type) {
  return type == types::kRectBend90 || type == types::kRoundBend90 || type == types::kRectBend45 ||
         type == types::kRoundBend45;
}

// Any k other than 1 or 2 yields the third connection, so kAxisPoint has to be handled before
// calling this.
const CElemConn& ConnAt(const CElemData& d, int k) { return k == 1 ? d.conn1 : (k == 2 ? d.conn2 : d.conn3); }

// Answers from the connections rebuilt at the start of the pair. Without a command both ends of a
// duct read false, and RouteFromDuct then chooses the kept end by the pick.
bool OpenAt(PlanPt p) {
  CMainVent* c = RoutingCommand();
  ParamTest found{};
  return c && c->FindConnection(found, p.x, p.y);
}

// The stored angle keeps to 0 <= angle < 360: a bend turned back by 180 from 180 lies at 0, not 360.
double StoredAngle(double angle) {
  double a = std::fmod(angle, 360.0);
  if (a < 0) a += 360.0;
  // The test is made in float because a double such as 359.999999999 is below 360 but rounds to
  // 360.0f.
  if (static_cast<float>(a) >= 360.0f) a = 0;
  return a;
}

// A fitting is made of the sheet of the duct it continues, so that it weighs what it is.
void TakeMaterial(CElemData& fitting, const CElemData& duct) {
  fitting.materialIndex = duct.materialIndex;
  fitting.density = duct.density;
  fitting.thickness = duct.thickness;
}

// Draws the record as an element of its own class and carries the picked duct's link value over.
std::int32_t DrawPiece(CElement& element, CElemData record, PlanPt base, double angle, double length, double link) {
  record.anchor = 1;
  record.x = base.x, record.y = base.y;
  record.angle = StoredAngle(angle);
  // A negative length leaves the record's own, which is how fittings keep their catalogue length.
  if (length >= 0) record.length = length;
  const std::int32_t object = element.DrawFromRecord(record);
  if (object != 0 && link > 1.0) CAttr().SetValue(object, link);
  return object;
}

}  // namespace

CAutoDraw::CAutoDraw() {
  if (CMainVent* c = RoutingCommand()) c->usesConnections = 1;
}

void CAutoDraw::Run() {
  request = dt::RequestInfo{};
  request.title = kTitle;
  request.menu = {{kPointsMenuItem, kMenuText, 0}};
  request.prompt = kPrompt;
  request.cursor = kCursor;
  request.callback = &CallBackC4;
  request.libraryObject = this;
  std::memset(&phantom, 0, sizeof phantom);
  phantom.kind = dt::kPhantomGroupOnly;
  const dt::reference group = dt::NewGroup(1);
  // The group is closed while still empty; it only gives the phantom a group to own, which is
  // deleted after the loop.
  dt::EndGroup();
  dt::SetPhantomGroup(phantom, group);
  for (;;) {
    pickCount = 0;
    firstCall = 1;
    picks[0] = CAutoPick{};
    picks[1] = CAutoPick{};
    DeletePhantom();
    double x = 0, y = 0;
    dt::Cursor(request, x, y, &phantom);
    // The highlight goes off before the loop can end, so cancelling after one pick leaves nothing
    // lit, and before Route, which may delete the object.
    if (pickCount >= 1 && picks[0].object != 0) dt::LightObj(picks[0].object, 0);
    if (pickCount != 2) break;
    if (picks[1].object != 0) dt::LightObj(picks[1].object, 0);
    Route();
  }
  DeletePhantom();
  // The group is read back from the phantom and checked, so one that is already gone is not
  // deleted again.
  if (const dt::reference g = dt::PhantomGroup(phantom); g != 0 && dt::ExistObj(g)) dt::DeleteGroup(g);
}

int CAutoDraw::CallBackC4(int command, double* x, double* y, dt::RequestInfo* request, void*, int dynamic) {
  // The callback is static; the object comes back through the pointer that Run stored in the
  // request.
  auto* self = request ? static_cast<CAutoDraw*>(request->libraryObject) : nullptr;
  return self ? self->OnPickStep(command, x, y, dynamic) : 0;
}

int CAutoDraw::OnPickStep(int command, double* x, double* y, int dynamic) {
  CMainVent* c = RoutingCommand();
  if (firstCall) {
    picks[0] = CAutoPick{};
    picks[1] = CAutoPick{};
    firstCall = 0;
    // Done once per pair, so that pieces drawn for the previous pair are among the connections
    // searched for this one.
    if (c) c->RebuildConnections();
  }
  // While the cursor only moves, the marker follows the connection found there and no pick is
  // recorded.
  if (dynamic != 0) {
    ParamTest found{};
    if (c && c->FindConnection(found, *x, *y))
      ShowMarker(found.x, found.y);
    else
      DeletePhantom();
    return 1;
  }
  if (command != dt::kCommandPick) return 1;
  CAutoPick& scratch = picks[2];
  scratch = CAutoPick{};
  PlanPt point{*x, *y};
  bool taken = false;
  if (c && c->FindConnection(pickConn, *x, *y)) {
    // If the type is refused, the slot keeps object 0 but still gets the connection's exact point,
    // so Route treats it like a pick on empty space.
    taken = TakeElement(pickConn.type, pickConn.object, scratch);
    scratch.connAngle = static_cast<float>(pickConn.direction);
    point = {pickConn.x, pickConn.y};
  } else {
    taken = PickAt(*x, *y, scratch);
  }
  // pickCount is the index here and must be 0 or 1 on entry; slot 2 is the scratch pick.
  CAutoPick& slot = picks[pickCount];
  if (taken) {
    scratch.pickX = point.x, scratch.pickY = point.y;
    slot = scratch;
    dt::LightObj(slot.object, 1);
  } else {
    slot.pickX = point.x, slot.pickY = point.y;
  }
  if (pickCount == 0) {
    pickCount = 1;
    return 1;
  }
  pickCount = 2;
  cursorX = point.x, cursorY = point.y;
  // Zero ends the cursor request after the second pick; 1 keeps it going.
  return 0;
}

bool CAutoDraw::TakeElement(int type, std::int32_t object, CAutoPick& pick) {
  if (!Takes(type)) return false;
  ElementParamsOfObject(type, object, pick.data, 1);
  pick.type = type;
  pick.object = object;
  // Set only on this path. PickAt leaves it 0, so an element picked by its outline never reaches
  // Route's case 3.
  pick.atConnection = 1;
  return true;
}

bool CAutoDraw::PickAt(double x, double y, CAutoPick& pick) {
  // The candidates are the view's library macros whose extent holds the point.
  const int view = Host().CurrentView();
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, view >= 0 ? dt::ViewByNumber(view) : 0);
  if (it == 0) return false;
  bool found = false;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0 && !found;
       o = dt::MoveIterator(it, dt::kNextObject)) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The extent, widened by 1 on each side, is a cheap filter before the element data is read and
    // an outline drawn.
    if (!dt::GetObjGabaritRect(o, x1, y1, x2, y2) || x < x1 - 1 || x > x2 + 1 || y < y1 - 1 || y > y2 + 1) continue;
    const int type = VentObjectType(o);
    if (type < types::kFirstType) continue;
    CElemData block = EmptyElemData();
    ElementParamsOfObject(type, o, block, 1);
    if (!HitTest(type, block, x, y)) continue;
    pick.type = type;
    pick.object = o;
    pick.data = block;
    found = true;
  }
  // The loop ends through its condition rather than by a return, so the iterator is released on a
  // hit as well.
  dt::DeleteIterator(it);
  return found;
}

bool CAutoDraw::HitTest(int type, const CElemData& b, double x, double y) const {
  if (IsBendKind(type))
    return HitBend(b, x, y) || HitSegment(b, 1, 3, x, y) || HitSegment(b, 2, 3, x, y) || HitSegment(b, 1, 2, x, y);
  if (IsStraight(type)) return HitSegment(b, 1, 2, x, y);
  if (IsTeeKind(type)) return HitSegment(b, 1, 3, x, y) || HitSegment(b, 2, kAxisPoint, x, y);
  return false;
}

namespace {

// Draws an outline into a temporary group and asks the host whether the point lies inside it.
template <class Outline>
bool InsideOutline(double x, double y, Outline&& outline) {
  // The outline must be drawn between NewGroup and EndGroup to land in this group, which is
  // deleted once the host has answered.
  const dt::reference group = dt::NewGroup(1);
  outline();
  dt::EndGroup();
  const bool inside = dt::PointInContour(group, x, y) >= dt::kPointInside;
  dt::DeleteGroup(group);
  return inside;
}

}  // namespace

bool CAutoDraw::HitBend(const CElemData& b, double x, double y) const {
  // A bend that changes height has no such plan outline; HitTest goes on to the straight segments
  // between its connections.
  if (std::fabs(b.conn1.z - b.conn2.z) > kSameHeight) return false;
  return InsideOutline(x, y, [&] {
    CDrawParams d;
    d.BendPlan({b.conn1.x, b.conn1.y}, {b.conn2.x, b.conn2.y}, {b.conn3.x, b.conn3.y}, kHitWidthFactor * b.conn1.width,
               b.dimension2, true, 1);
  });
}

bool CAutoDraw::HitSegment(const CElemData& b, int start, int end, double x, double y) const {
  const CElemConn& s = ConnAt(b, start);
  const PlanPt from{s.x, s.y};
  const PlanPt to = end == kAxisPoint ? PlanPt{b.axisX, b.axisY} : PlanPt{ConnAt(b, end).x, ConnAt(b, end).y};
  return InsideOutline(x, y, [&] {
    CDrawParams d;
    // Points that coincide in plan, as on a vertical run, give no rectangle between them, so the
    // cross-section itself is tested: a rectangle or, without a height, a circle.
    if (CDrawParams::Distance(from, to) >= kSamePoint)
      d.RectBetween(from, to, s.width, 1);
    else if (s.height >= kRoundHeight)
      d.RectAt(from, s.height, s.width, b.angle, 1);
    else
      d.Circle(from, s.width);
  });
}

// Compares the distances from P3 to P2 and to a point 10 units to the right of P2 (for a = 90).
// With P1 (0, 0) and P2 (10, 0) that point is (10, -10): (20, 5) is 18.0 from it and 11.2 from P2,
// so left; (20, -20) is 14.1 and 22.4, so not. The dividing line lies halfway, 5 units right of
// the direction.
bool CAutoDraw::IsLeftOf(PlanPt p1, PlanPt p2, PlanPt p3, double a) {
  const double beta = CDrawParams::Angle(p1, p2);
  const PlanPt q = Along(p2, beta - a, 10);
  return CDrawParams::Distance(p3, q) >= CDrawParams::Distance(p3, p2);
}

int CAutoDraw::Route() {
  // The second pass runs with the picks swapped, so either one may be the straight duct. After two
  // failures they are back in their first order.
  for (int pass = 0; pass < 2; ++pass) {
    const CAutoPick& first = picks[0];
    const CAutoPick& second = picks[1];
    const PlanPt secondPoint{second.pickX, second.pickY};
    const bool straight = IsStraight(first.type);
    if (straight && second.object == first.object && RouteFromDuct(first, secondPoint, kInLine)) return 1;
    if (straight && second.object == 0 && RouteFromDuct(first, secondPoint, kBendOrTee)) return 2;
    const double alpha = Folded(first.data.angle);
    const double beta = Folded(second.connAngle);
    // Case 3 lengthens a duct only towards a connection of its own section shape, told by whether
    // the height is zero.
    const bool sameKind = (first.type == types::kRectDuct && second.data.conn1.height > kRoundHeight) ||
                          (first.type == types::kRoundDuct && second.data.conn1.height < kRoundHeight);
    if (straight && second.atConnection && std::fabs(alpha - beta) < 1 && sameKind &&
        RouteFromDuct(first, secondPoint, kInLine))
      return 3;
    if (straight) {
      // The duct is drawn anew by the first success: it is the last try with that pick.
      const int last = IsTeeKind(second.type) ? 3 : 2;
      for (int k = 1; k <= last; ++k) {
        const CElemConn& c = ConnAt(second.data, k);
        if (c.axisCode != 0 || std::fabs(Folded(c.direction) - alpha) >= 1) continue;
        if (RouteFromDuct(first, {c.x, c.y}, kInLine)) return 4;
      }
    }
    std::swap(picks[0], picks[1]);
  }
  return -1;
}

// Returns false before anything is drawn or deleted, so Route can go on to its next case with the
// drawing unchanged.
bool CAutoDraw::RouteFromDuct(const CAutoPick& pick, PlanPt target, int kind) {
  if (pick.object == 0) return false;
  const CElemData& duct = pick.data;
  PlanPt m{duct.conn1.x, duct.conn1.y}, q{duct.conn2.x, duct.conn2.y};
  // Works in plan, so a sloping or vertical duct is refused, as is one too short to give a
  // direction.
  if (std::fabs(duct.conn1.z - duct.conn2.z) > kSameHeight || CDrawParams::Distance(m, q) < kShortestRun) return false;
  PlanPt f{}, c{};
  if (!CDrawParams::FootOnLine(m, q, target, f)) return false;
  const double h = CDrawParams::Distance(f, target);
  if (!CDrawParams::FootOnLine(m, q, {pick.pickX, pick.pickY}, c)) c = f;
  const double a = duct.conn1.width, b = duct.conn1.height, ductLength = duct.length;
  const bool rect = b >= kRoundHeight;
  CElemData bend = EmptyElemData(), tee = EmptyElemData();
  for (CElemData* block : {&bend, &tee}) {
    block->conn1.width = block->conn2.width = block->conn3.width = a;
    block->conn1.height = block->conn2.height = block->conn3.height = b;
    std::memcpy(block->baseName, duct.baseName, sizeof block->baseName);
    TakeMaterial(*block, duct);
  }
  bend.variant = 90;
  std::unique_ptr<CElement> straightDuct(rect ? static_cast<CElement*>(new CConstRect())
                                              : static_cast<CElement*>(new CConstCir()));
  std::unique_ptr<CTurn> bendElement(rect ? static_cast<CTurn*>(new CTurn90Rect()) : new CTurn90Cir());
  std::unique_ptr<CElement> teeElement(rect ? static_cast<CElement*>(new CThreeRect()) : new CThreeCir());
  double r = 0, lt = 0;
  if (kind == kBendOrTee) {
    bendElement->FindRadius(bend);
    r = bend.dimension2;
    // A bend takes half the width plus the radius on each leg. With width 200 and radius 100 a
    // target 150 off the axis leaves no room, and the duct just runs to the foot of the
    // perpendicular.
    if (a / 2 + r > h) kind = kInLine;  // no room for a bend
  }
  if (kind == kBendOrTee) {
    // The tee is sized before the choice is made, because its length decides whether it fits near
    // the ends.
    FitParamsToCatalogue(*teeElement, 1, tee);
    lt = tee.length;
    if (lt < kSamePoint && tee.dimension2 < kSamePoint) return false;
  }
  // Which end of the duct stays.
  PlanPt keep = m, fittingEnd = q;
  // A foot inside the duct is no farther from either end than the duct's length; outside, one
  // distance exceeds it. Such a duct is lengthened from its far end, and a tee is ruled out.
  const bool beyond = ductLength < CDrawParams::Distance(f, m) || ductLength < CDrawParams::Distance(f, q);
  const bool freeM = OpenAt(m), freeQ = OpenAt(q);
  if (beyond) {
    if (CDrawParams::Distance(f, m) <= CDrawParams::Distance(f, q)) std::swap(keep, fittingEnd);
    if (kind == kBendOrTee) kind = kBend;
  } else if (freeM == freeQ) {
    // The duct keeps the part on which it was picked.
    if (std::fabs(CDrawParams::Angle(m, f) - CDrawParams::Angle(c, f)) >= 0.5) std::swap(keep, fittingEnd);
  } else if (freeM) {
    std::swap(keep, fittingEnd);
  }
  double phi = duct.angle, ell = CDrawParams::Distance(f, keep);
  // From here phi points from the foot to the kept end, so phi + 180 leads away from it. A foot on
  // the kept end gives no direction, and the duct's own angle stands.
  if (ell > kSamePoint) phi = CDrawParams::Angle(f, keep);
  const std::int16_t direction = IsLeftOf(keep, f, target, 90) ? 1 : 0;
  bend.direction = tee.direction = direction;
  const double sigma = direction == 1 ? 90.0 : -90.0;
  PlanPt start = f, branchEnd = f, reference = f;
  double branchAngle = 0;
  if (kind == kBendOrTee && (CDrawParams::Distance(f, m) < lt / 2 || CDrawParams::Distance(f, q) < lt / 2) && !freeM &&
      !freeQ) {
    // Both ends joined: the tee moves inward to fit on the duct, or a bend stands in on a short duct.
    if (CDrawParams::Distance(m, q) + kSamePoint < lt) {
      kind = kBend;
    } else {
      if (CDrawParams::Distance(f, q) >= lt && CDrawParams::Distance(f, m) < lt) {
        // With m at 0, q at 1000, a tee length of 300 and the foot at 100, the centre moves to
        // 150, so that the tee spans 0 to 300 and the duct beyond it is kept.
        f = Along(m, CDrawParams::Angle(m, q), lt / 2);
        keep = q;
      } else if (CDrawParams::Distance(f, q) < lt) {
        f = Along(q, CDrawParams::Angle(q, m), lt / 2);
        keep = m;
      }
      phi = CDrawParams::Angle(f, keep);
      ell = CDrawParams::Distance(f, keep);
    }
  }
  if (kind == kBendOrTee) {
    // A fitting longer than the kept part is shifted until its start falls on the kept end; the
    // test before drawing then returns false.
    if (lt / 2 > ell) f = Along(keep, phi + 180, lt / 2);
    start = Along(f, phi, lt / 2);
    branchEnd = Along(f, phi + 180 + sigma, tee.dimension3 > kSamePoint ? tee.dimension3 : tee.dimension2);
    branchAngle = CDrawParams::Angle(f, branchEnd);
    reference = Along(f, phi + 180, lt / 2);
    kind = kTee;
  } else if (kind == kBend) {
    // With width 200, radius 100, a duct from 0 to 1000 and the target at (1500, 400), the foot is
    // (1500, 0) and the tangent 200. The duct is lengthened to 1300, the bend's other end is
    // (1500, 200), and 200 remains for the branch duct.
    const double tangent = a / 2 + r;
    if (tangent > ell) f = Along(keep, phi + 180, tangent);
    start = Along(f, phi, tangent);
    branchEnd = Along(f, phi + 180 + sigma, tangent);
    branchAngle = CDrawParams::Angle(f, branchEnd);
    reference = f;
  }
  // Nothing is drawn when the duct would vanish: a fitting without its duct would stand alone.
  if (CDrawParams::Distance(start, keep) <= kSamePoint) return false;
  CAttr link;
  // Read before the object is deleted. Only the piece that replaces the duct takes the value over;
  // the others pass -1, which DrawPiece ignores.
  const double linkValue = link.GetValue(pick.object);
  phi = CDrawParams::Angle(start, keep);
  ell = CDrawParams::Distance(start, keep);
  if (ell > kShortestRun) {
    dt::DeleteObj(pick.object);
    DrawPiece(*straightDuct, duct, start, phi, ell, linkValue);
  }
  CElemData fitting = kind == kTee ? tee : bend;
  fitting.z = duct.z;
  // The fitting is placed at the new end of the kept duct and faces away from it, hence the half
  // turn.
  if (kind == kBend) DrawPiece(*bendElement, fitting, start, phi + 180, -1, -1);
  if (kind == kTee) DrawPiece(*teeElement, fitting, start, phi + 180, -1, -1);
  if (kind != kInLine && CDrawParams::Distance(reference, branchEnd) < h)
    DrawPiece(*straightDuct, duct, branchEnd, branchAngle, h - CDrawParams::Distance(reference, branchEnd), -1);
  // Redraws the rest of the duct beyond the tee: with a foot at 500 on a duct of 1000 and a tee of
  // 300, the piece from 650 to 1000. The angle test drops it when moving the tee inward has made
  // the fitting end the kept one, since the piece would then run back over the kept duct.
  if (kind == kTee && CDrawParams::Distance(reference, fittingEnd) > kShortestRun &&
      std::fabs(Folded(CDrawParams::Angle(reference, fittingEnd)) - Folded(phi + 180)) < 1)
    DrawPiece(*straightDuct, duct, reference, phi + 180, CDrawParams::Distance(reference, fittingEnd), -1);
  return true;
}

bool CMainVent2::ChangeLevels(int command) {
  // Other commands return true with nothing done. After the document check the result is true
  // however the picking ends, as Run reports nothing.
  if (command != cmd::kChangeLevels117) return true;
  if (!CheckDocKind(0, true)) return false;
  CAutoDraw routing;
  routing.Run();
  return true;
}

}  // namespace vent

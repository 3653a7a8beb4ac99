/*
 * Turns clicks, cursor moves and menu commands into route segments and the attribute rows that
 * link them with the objects at their ends. Start sorts the group and DecideNextStep chooses the
 * first state; OnPoint then acts by state, growing a run through FirstSegment and FollowingSegment
 * until ConnectEnd closes it on an object, after which Settle looks at what is still unreached.
 * While a run is open, points_ holds one point more than drawn_ and drawnIds_ hold segments.
 * Finish comes last: it discards an open run and hands on the segments of the closed ones.
 */
#include "dadezuvo/grouplines/route_machine.h"

#include <algorithm>
#include <cmath>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_strings.h"
#include "dadezuvo/boards/library_objects.h"
#include "dadezuvo/app/lib_strings_table.h"
#include "appbase/geometry/object_frames.h"
#include "dadezuvo/grouplines/chain_walker.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "hostapi/draw.h"
#include "hostapi/layers.h"
#include "hostapi/object_layer.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "appbase/text/unique_key.h"

namespace dadezuvo {

namespace {
constexpr int kTextNothingLeft = 9274;
constexpr int kTextPickStart = 9275;
constexpr int kTextBuilt = 9278;
constexpr int kTextPickNext = 9280;
constexpr int kTextPickSwitch = 9283;
constexpr int kTextPickDelete = 9310;
constexpr int kRouteSegmentStyle = 2;
constexpr double kRouteSegmentMark = 1.0;
constexpr double kRouteEndMark = 2.0;
constexpr double kRouteSameDirection = 0.1;

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -180
// becomes 180.
double RouteNormal(double degrees) {
  while (degrees > 180.0) degrees -= 360.0;
  while (degrees <= -180.0) degrees += 360.0;
  return degrees;
}

PointRec RoutePolar(const PointRec& from, double degrees, double distance) {
  PointRec out;
  libkit::PolarPointRec(from.x, from.y, degrees, distance, out);
  return out;
}

// Where the line through a and b meets the line through c in the direction `degrees`.
std::optional<PointRec> RouteMeet(const PointRec& a, const PointRec& b, const PointRec& c, double degrees) {
  const double rad = degrees * 3.14159265358979323846 / 180.0;
  const double dx = std::cos(rad), dy = std::sin(rad);
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double den = ex * dy - ey * dx;
  if (std::fabs(den) < 1e-12) return std::nullopt;
  // The meeting point may lie beyond a or b, which lets a caller lengthen the segment as well as
  // shorten it. For a = (0, 0), b = (10, 0), c = (4, 5) and 90 degrees, t is 0.4 and the point is
  // (4, 0).
  const double t = ((c.x - a.x) * dy - (c.y - a.y) * dx) / den;
  return PointRec{a.x + ex * t, a.y + ey * t};
}

// Several runs may leave a board or a box, so their outgoing rows are appended; for other kinds
// row 0 is overwritten.
bool RouteIsBranching(LineKind kind) { return kind == LineKind::Board || kind == LineKind::Box; }
}  // namespace

CRouteMachine::CRouteMachine(CRouteContext context) : ctx_(std::move(context)), switching_(state_groups_) {
  state_groups_.read = ctx_.read;
}

CRouteMachine::~CRouteMachine() = default;

void CRouteMachine::SetPrompt(int id) {
  // Either the number or the text is in force, and number 0 means the text. The comparison has to
  // come before the assignments, or no change would be seen.
  if (promptId_ != id || !promptText_.empty()) refresh_ = true;
  promptId_ = id;
  promptText_.clear();
}

void CRouteMachine::SetPromptText(const std::string& text) {
  if (promptText_ != text || promptId_ != 0) refresh_ = true;
  promptId_ = 0;
  promptText_ = text;
}

void CRouteMachine::SetMenu(int menu) {
  if (menu_ != menu) refresh_ = true;
  menu_ = menu;
}

std::string CRouteMachine::Prompt() const { return promptId_ != 0 ? LibraryString(promptId_) : promptText_; }

bool CRouteMachine::TakeRefresh() {
  const bool was = refresh_;
  refresh_ = false;
  return was;
}

bool CRouteMachine::Start() {
  points_.clear();
  drawn_.clear();
  drawnIds_.clear();
  segments_ = 0;
  DeleteAttrEverywhere(attrtype::kFrame);  // reference points are measured anew for every run
  state_groups_.Classify(ctx_.group, ctx_.board, ctx_.boardValue);
  if (!DecideNextStep(kTextNothingLeft)) return false;
  // The layer is remembered once, so the segments of this run stay on it even if the current layer
  // changes while the route is built.
  layer_ = dt::CurrentLayerNumber();
  return true;
}

void CRouteMachine::GoDeleting(int menu) {
  state_ = routestate::kDelete;
  SetMenu(menu);
  SetPrompt(kTextPickDelete);
}

// Chooses the next state from the categories that are still unreached. With nothing open it goes
// on to switching or to deleting; a single open box without open consumers or switches is reached
// from the board; otherwise the user picks a start. False means there is no step to take: Start
// then fails, and a switching decision answers the host with 0.
bool CRouteMachine::DecideNextStep(int message) {
  if (!ctx_.firstFlag) return false;
  deletedSinceDecision_ = false;
  const CGroupState& g = state_groups_;
  const bool noneOpen = g.Category(groupcat::kConsumerUnreached).empty() && g.Category(groupcat::kBoxUnreached).empty() &&
                        g.Category(groupcat::kSwitchUnreached).empty();
  if (noneOpen) {
    if (!ctx_.firstFlag()) {
      GoDeleting(0);
      return state_groups_.DeleteCandidates(true);
    }
    const bool reached = !g.Category(groupcat::kConsumerReached).empty();
    // When consumers are reached, a refused switching leads on to deleting, so no message is
    // wanted; when none is reached, switching is refused, the caller's message is shown if it is
    // not 0, and the step fails.
    if (StartSwitching(reached ? 0 : message)) return true;
    if (!reached) return false;
    GoDeleting(0);
    return state_groups_.DeleteCandidates(true);
  }
  if (g.Category(groupcat::kConsumerUnreached).empty()) {
    const std::size_t boxes = g.Category(groupcat::kBoxUnreached).size();
    const bool noSwitch = g.Category(groupcat::kSwitchUnreached).empty();
    if (boxes == 1 && noSwitch) {
      StartFromBoard();
      return true;
    }
    if (noSwitch && boxes <= 1) return true;
  }
  state_ = routestate::kPickStart;
  SetPrompt(kTextPickStart);
  SetMenu(routecmd::kMenuRoute);
  state_groups_.StartCandidates();
  return true;
}

bool CRouteMachine::StartSwitching(int message) {
  const auto& switches = state_groups_.Category(groupcat::kSwitchReached);
  if (switches.empty() || state_groups_.Category(groupcat::kConsumerReached).empty()) {
    if (message != 0) appbase::ShowHostMessage(message);
    return false;
  }
  // A single switch is taken without asking; several become the candidates for the next click.
  if (switches.size() == 1) {
    state_ = routestate::kSwitchGroup;
    switching_.PickSwitch(switches.front(), 1);
    SetPromptText(SwitchingPrompt(1));
  } else {
    state_ = routestate::kPickSwitch;
    SetPrompt(kTextPickSwitch);
    state_groups_.Clear(groupcat::kCandidates);
    // The loop runs over a copy because Add changes the group state that `switches` refers to.
    for (const dt::reference s : std::vector<dt::reference>(switches)) state_groups_.Add(groupcat::kCandidates, s);
  }
  SetMenu(routecmd::kMenuSwitching);
  return true;
}

// Selects the whole group again, puts the switching away and discards an open run before deciding,
// so that the next state starts from a settled drawing.
bool CRouteMachine::DecideSwitching() {
  state_ = routestate::kDeciding;
  dt::ClearSelection();
  if (ctx_.group != 0 && dt::ExistObj(ctx_.group))
    for (const dt::reference object : dt::GroupObjects(ctx_.group)) dt::SelectObject(object, true);
  Light(0);
  switching_.Release();
  DiscardRun();
  return DecideNextStep(kTextBuilt);
}

void CRouteMachine::Light(dt::reference object) { lit_.Light(object); }

RefPoints CRouteMachine::PointsOf(dt::reference object) const {
  // Round the object's frame as the host turned (or mirrored) it: the directions of the route are
  // snapped from that frame's sides, so a turned consumer is still met along its own axes.
  PointRec c1, c2, c3, c4;
  double turn = 0, width = 0, height = 0;
  if (object != 0 && appbase::GetObjectFrame(appbase::GetDocument2D(), object, c1, c2, c3, c4, turn, width, height, false))
    return RefPointsOfFrame(c1.x, c1.y, turn, width, height);
  PointRec a, b;
  // The fallbacks lose the turn: first the upright bounding box, then ten equal points at the
  // placement, or at (0, 0) without an object. Points without extent have no side that a ray could
  // cross.
  if (object == 0 || !appbase::GetGabaritPoints(appbase::GetDocument2D(), object, a, b, false)) {
    double x = 0, y = 0, angle = 0;
    if (object != 0) dt::GetMacroPlacement(object, x, y, angle);
    return RefPointsOfFrame(x, y, 0, 0, 0);
  }
  return RefPointsOfFrame(std::min(a.x, b.x), std::min(a.y, b.y), 0, std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

int CRouteMachine::ModeOf(double code) const {
  if (IsBoardKind(code)) return connmode::kCentre;
  return ctx_.connectionCode ? ctx_.connectionCode(code) : connmode::kCentre;
}

// A stored record wins, and `code` matters only when a new record has to be made. With `create`
// false an object without a record answers 0 and is left unmarked.
double CRouteMachine::IdOf(dt::reference object, double code, bool create) {
  ObjectRecord record{};
  if (ReadObjectRecord(object, record)) return record[0];
  if (!create) return 0;
  record = {appbase::NewUniqueKey(), code, 0, 0, 0, 0};
  WriteObjectRecord(object, record);
  return record[0];
}

// Looks only among the current candidates, so the categories decide what can be clicked in each
// state. The first match in list order wins; objects that are not macros or have no record, and so
// no kind code, are passed over. The bounding box is tested first and the turned frame only when
// the box is met.
std::optional<CRouteMachine::CPick> CRouteMachine::PickAt(double x, double y) const {
  for (const dt::reference object : state_groups_.Category(groupcat::kCandidates)) {
    if (!dt::ExistObj(object) || dt::ObjectType(object) != dt::MACRO_OBJ) continue;
    ObjectRecord record{};
    if (!ReadObjectRecord(object, record)) continue;
    PointRec a, b;
    if (!appbase::GetGabaritPoints(appbase::GetDocument2D(), object, a, b, false)) continue;
    const bool meets = std::max(a.x, b.x) >= x - kPickHalfSide && std::min(a.x, b.x) <= x + kPickHalfSide &&
                       std::max(a.y, b.y) >= y - kPickHalfSide && std::min(a.y, b.y) <= y + kPickHalfSide;
    if (meets && MeetsTurnedFrame(object, x, y)) return CPick{object, record[1]};
  }
  return std::nullopt;
}

bool CRouteMachine::MeetsTurnedFrame(dt::reference object, double x, double y) const {
  double ix = 0, iy = 0, turn = 0;
  if (!dt::GetMacroPlacement(object, ix, iy, turn)) return true;
  // Turned by a right angle the box is the frame; otherwise what is drawn lies in the turned frame.
  const double offRight = std::fabs(std::remainder(turn, 90.0));
  if (offRight < kRightAngleTolerance) return true;
  const RefPoints p = PointsOf(object);
  const double w = Dist(p[0], p[2]), h = Dist(p[0], p[6]);
  if (w <= 0 || h <= 0) return true;
  const double ux = (p[2].x - p[0].x) / w, uy = (p[2].y - p[0].y) / w;
  const double vx = (p[6].x - p[0].x) / h, vy = (p[6].y - p[0].y) / h;
  // Projecting the pick on the frame's two sides turns the question into an upright one, with the
  // same margin as the box test.
  const double along = (x - p[0].x) * ux + (y - p[0].y) * uy, across = (x - p[0].x) * vx + (y - p[0].y) * vy;
  return along >= -kPickHalfSide && along <= w + kPickHalfSide && across >= -kPickHalfSide && across <= h + kPickHalfSide;
}

// Opens a run at an object, giving it a record if it has none. start_ is reset before the checks,
// so a refused object leaves no earlier start behind. The one point stored is the centre;
// FirstSegment replaces it with the point where the route really leaves.
bool CRouteMachine::TakeStart(dt::reference object, double code) {
  start_ = {};
  if (object == 0 || !dt::ExistObj(object)) return false;
  start_.object = object;
  start_.code = code;
  start_.kind = KindOf(code);
  start_.points = PointsOf(object);
  start_.mode = ModeOf(code);
  start_.id = IdOf(object, code, true);
  points_.assign(1, start_.points[9]);
  drawn_.clear();
  drawnIds_.clear();
  state_groups_.CarryBoxList(object, start_.id, start_.kind, true);
  return true;
}

void CRouteMachine::StartFromBoard() {
  state_ = routestate::kFromBoard;
  SetPrompt(kTextPickStart);
  SetMenu(routecmd::kMenuRoute);
  start_ = {};
  start_.object = state_groups_.Board();
  start_.id = state_groups_.BoardId();
  start_.code = kBoardKindCode;
  start_.kind = LineKind::Board;
  start_.mode = connmode::kCentre;
  start_.points = PointsOf(start_.object);
  // No click chose the board, so its centre stands in for the point of leaving.
  start_.leave = start_.points[9];
  points_.assign(1, start_.points[9]);
  drawn_.clear();
  drawnIds_.clear();
  state_groups_.CarryBoxList(start_.object, start_.id, LineKind::Board, true);
  state_groups_.Clear(groupcat::kCandidates);
  // Only the unreached boxes can end this run. They are copied first because Add works on the same
  // group state.
  for (const dt::reference box : std::vector<dt::reference>(state_groups_.Category(groupcat::kBoxUnreached)))
    state_groups_.Add(groupcat::kCandidates, box);
}

std::optional<PointRec> CRouteMachine::Connection(const CEnd& end, const PointRec& toward, int* side) const {
  return ConnectionPoint(end.mode, end.points, toward, ctx_.viewScale, std::nullopt, side);
}

std::optional<CRouteMachine::CEnd> CRouteMachine::EndAt(const PointRec& t) const {
  const auto pick = PickAt(t.x, t.y);
  // The start object is not accepted as an end, so a run cannot close on the object it left.
  if (!pick || pick->object == start_.object) return std::nullopt;
  CEnd end;
  end.object = pick->object;
  end.code = pick->code;
  end.kind = KindOf(pick->code);
  end.mode = ModeOf(pick->code);
  end.points = PointsOf(pick->object);
  ObjectRecord record{};
  if (ReadObjectRecord(pick->object, record)) end.id = record[0];
  return end;
}

dt::reference CRouteMachine::DrawSegment(const PointRec& a, const PointRec& b, bool phantom) {
  const dt::reference segment = dt::LineSeg(a.x, a.y, b.x, b.y, kRouteSegmentStyle);
  // Preview segments stay out of segments_, since the group that Finish hands on must hold lasting
  // segments only.
  if (phantom || segment == 0) return segment;
  // The group is made with the first lasting segment, and again if it has disappeared from the
  // document since.
  if (segments_ == 0 || !dt::ExistObj(segments_)) {
    dt::NewGroup(0);
    segments_ = dt::EndGroup();
  }
  dt::AddObjGroup(segments_, segment);
  if (layer_ >= 0 && dt::ObjectLayer(segment) != layer_) dt::SetObjectLayer(segment, layer_);
  return segment;
}

double CRouteMachine::WriteSegmentRecords(dt::reference segment, const PointRec& q, bool firstOfRun) {
  const double id = appbase::NewUniqueKey();
  // The predecessor must be read before the new segment is pushed, while drawn_.back() still names
  // the one before. Each joint is stored from both sides: with a start of identifier 5 and
  // segments 11 and 12, the start points to 11, segment 11 points back to 5 and on to 12, and 12
  // points back to 11.
  const dt::reference from = firstOfRun ? start_.object : drawn_.back();
  const bool branching = firstOfRun && RouteIsBranching(start_.kind);
  WriteAttrRow(from, attrtype::kEndLinks, {id, q.x, q.y}, branching);
  WriteObjectRecord(segment, {id, chainkind::kSegment, 0, 0, 0, 0});
  WriteAttrRow(segment, attrtype::kStartLinks, {firstOfRun ? start_.id : drawnIds_.back(), q.x, q.y}, false);
  WriteAttrRow(segment, attrtype::kCableLinks1, {kRouteSegmentMark}, false);
  drawn_.push_back(segment);
  drawnIds_.push_back(id);
  return id;
}

// Closes the run on `end`: writes the links of the last segment and of both objects, then either
// waits for a new start or continues the chain from the object just reached. The connection is
// recorded first because the categories asked further down must already count this run.
void CRouteMachine::ConnectEnd(dt::reference segment, double segmentId, const PointRec& e, CEnd end,
                               const PointRec& clicked) {
  // start_ is replaced below, so the object that was left is kept in a copy.
  const CEnd from = start_;
  state_groups_.RecordConnection(from.object, from.kind, end.object, end.kind);
  end.id = IdOf(end.object, end.code, true);
  WriteAttrRow(segment, attrtype::kEndLinks, {end.id, e.x, e.y}, false);
  // Appended, because several runs may arrive at the same object.
  WriteAttrRow(end.object, attrtype::kStartLinks, {segmentId, e.x, e.y}, true);
  WriteAttrRow(segment, attrtype::kCableLinks2, {kRouteEndMark}, false);
  WriteAttrRow(from.object, attrtype::kBranchEnds, {from.id, from.leave.x, from.leave.y}, RouteIsBranching(from.kind));
  WriteAttrRow(end.object, attrtype::kChainLinks, {end.id, clicked.x, clicked.y}, false);
  state_groups_.CarryBoxList(end.object, end.id, end.kind, false);
  if (end.kind == LineKind::Switch && from.kind == LineKind::Box)
    WriteAttrRow(from.object, attrtype::kSwitchKeys, {end.id, 0}, true);
  // The run is complete; emptying the lists keeps a later DiscardRun from deleting its segments.
  points_.clear();
  drawn_.clear();
  drawnIds_.clear();
  // A chain stops at a switch or when no consumer is left unreached; otherwise `end` becomes the
  // next start.
  if (end.kind == LineKind::Switch || state_groups_.Category(groupcat::kConsumerUnreached).empty()) {
    start_ = end_ = {};
    state_ = routestate::kPickStart;
    SetPrompt(kTextPickStart);
    SetMenu(routecmd::kMenuRoute);
    state_groups_.StartCandidates();
    return;
  }
  // After a box was joined to an object of the same kind code the candidates stay as they were.
  // Codes are compared with a tolerance because they are stored as real numbers.
  if (!(from.kind == LineKind::Box && std::fabs(from.code - end.code) < 0.0005))
    state_groups_.EndCandidates(end.object, end.kind);
  // The next run's branch row takes the point clicked here as its point of leaving, not the
  // connection point on the outline.
  end.leave = clicked;
  start_ = end;
  end_ = {};
  state_ = routestate::kRun;
  points_.assign(1, start_.points[9]);
}

// Draws from the start object toward t, as a preview or, on a click, with its records. The target
// is first bent to the allowed directions and only then tested for an end object, so what is hit
// is what lies under the corrected point.
void CRouteMachine::FirstSegment(PointRec t, bool click) {
  int side = -1;
  auto from = Connection(start_, t, &side);
  if (!from) return;
  if (start_.mode == connmode::kSideSteps && side >= 0) {
    const PointRec& a = start_.points[side * 2];
    const PointRec& b = start_.points[side * 2 + 2];
    const double sideDir = DirectionDeg(a, b);
    const double len = Dist(a, b);
    const double along = len > 0 ? ((t.x - a.x) * (b.x - a.x) + (t.y - a.y) * (b.y - a.y)) / len : 0;
    const PointRec projection = len > 0 ? RoutePolar(a, sideDir, along) : a;
    // The route leaves the side at a right angle, outward, as far as t is from the side's line. On
    // a 10 by 4 frame at the origin with view scale 1, t = (3.2, -6) connects at (3, 0) and
    // becomes (3, -6).
    t = RoutePolar(*from, sideDir - 90.0, Dist(t, projection));
  }
  if (start_.mode == connmode::kHost) start_.points[9] = *from;
  if (ctx_.angleObject > 0 && start_.mode != connmode::kSideSteps) {
    const PointRec& p9 = start_.points[9];
    const double frame = DirectionDeg(start_.points[0], start_.points[2]);
    // Directions are counted from the frame's own side. With a frame turned by 30 and a step of
    // 90, a cursor at 50 degrees gives 30 and one at 80 gives 120.
    const double snapped = frame + SnapAngle(RouteNormal(DirectionDeg(p9, t) - frame), ctx_.angleObject);
    // At least half the diagonal, so that the target does not end up inside the object's outline.
    t = RoutePolar(p9, snapped, std::max(Dist(p9, t), Dist(start_.points[0], p9)));
    // Snapping has moved the ray, so the point of leaving is looked up again.
    from = Connection(start_, t);
    if (!from) return;
  }
  // Kept before t moves to the end object's connection point, because ConnectEnd needs the point
  // aimed at.
  const PointRec clicked = t;
  const auto end = EndAt(t);
  if (end) {
    if (!click) Light(end->object);
    if (const auto e = Connection(*end, *from)) t = *e;
  }
  const dt::reference segment = DrawSegment(*from, t, !click);
  // A preview ends here, before any record or run list is touched.
  if (!click || segment == 0) return;
  points_.front() = *from;
  const double id = WriteSegmentRecords(segment, *from, true);
  points_.push_back(t);
  if (end) ConnectEnd(segment, id, t, *end, clicked);
}

// Continues the run from its last point. Over an end object the approach is snapped to that
// object's frame and the last corner slides along the previous segment to fit; over empty space
// the segment is snapped against the previous direction.
void CRouteMachine::FollowingSegment(PointRec t, bool click) {
  const std::size_t c = points_.size() - 1;
  const PointRec rc = points_[c];
  if (Dist(t, rc) < kSameRoutePoint) return;
  if (const auto end = EndAt(t)) {
    if (!click) Light(end->object);
    const double frame = DirectionDeg(end->points[0], end->points[2]);
    const auto toC = Connection(*end, rc);
    if (!toC) return;
    // A pick at the object's centre or on its outline crosses no side toward it: the approach line then
    // runs through the point picked itself.
    const PointRec toT = Connection(*end, t).value_or(t);
    const double snapped = frame + SnapAngle(RouteNormal(DirectionDeg(*toC, rc) - frame), ctx_.angleObject);
    PointRec corner = rc;
    bool hasCorner = false;
    if (c >= 1) {
      // With the previous segment from (0, 0) to (10, 0), an unturned object connected at its
      // centre (14, 20) and a step of 90, the approach direction snaps to -90 and the corner moves
      // to (14, 0).
      if (const auto meet = RouteMeet(points_[c - 1], rc, toT, snapped)) {
        // The meeting point counts only if it lies from the object in the snapped direction; one
        // on the opposite side would lead the route through the object, so the old corner stays.
        const double diff = std::fabs(RouteNormal(DirectionDeg(toT, *meet) - snapped));
        if (diff < kRouteSameDirection || std::fabs(diff - 360.0) < kRouteSameDirection) {
          corner = *meet;
          hasCorner = true;
        }
      }
    }
    const PointRec e = Connection(*end, corner).value_or(*toC);
    if (click && hasCorner && c >= 1 && c - 1 < drawn_.size()) {
      // The segment before is drawn again up to the corner, keeping its records.
      const dt::reference old = drawn_[c - 1];
      // The rows are read before the old segment is deleted. Its identifier goes over to the new
      // one, so links that name it still hold.
      const auto record = ReadAttrRows(old, attrtype::kObjectRecord, 6);
      const auto incoming = ReadAttrRows(old, attrtype::kStartLinks, 3);
      const auto outgoing = ReadAttrRows(old, attrtype::kEndLinks, 3);
      if (dt::ExistObj(old)) dt::DeleteObj(old);
      const dt::reference again = DrawSegment(points_[c - 1], corner, false);
      if (!record.empty()) WriteAttrRow(again, attrtype::kObjectRecord, record[0], false);
      if (!incoming.empty()) WriteAttrRow(again, attrtype::kStartLinks, incoming[0], false);
      if (!outgoing.empty()) WriteAttrRow(again, attrtype::kEndLinks, {outgoing[0][0], corner.x, corner.y}, false);
      WriteAttrRow(again, attrtype::kCableLinks1, {kRouteSegmentMark}, false);
      // Must be replaced before WriteSegmentRecords, which writes the outgoing link on
      // drawn_.back().
      drawn_[c - 1] = again;
      points_[c] = corner;
    }
    if (!click) {
      if (hasCorner) {
        // The preview leaves the lasting segment as it is and shows only the piece between the old
        // corner and the new one.
        DrawSegment(rc, corner, true);
        dt::Point(corner.x, corner.y, 6);
      } else {
        dt::Point(corner.x, corner.y, 5);
      }
    }
    const dt::reference segment = DrawSegment(corner, e, !click);
    if (!click || segment == 0) return;
    const double id = WriteSegmentRecords(segment, corner, false);
    points_.push_back(e);
    ConnectEnd(segment, id, e, *end, t);
    return;
  }
  PointRec target = t;
  // A step below 0.6 leaves the direction free. With a previous direction of 90 and a step of 45,
  // a cursor at 120 degrees gives 135, and the length is kept.
  if (ctx_.angleLine >= 0.6 && c >= 1) {
    const double previous = DirectionDeg(points_[c - 1], rc);
    const double snapped = previous + SnapAngle(RouteNormal(DirectionDeg(rc, t) - previous), ctx_.angleLine);
    target = RoutePolar(rc, snapped, Dist(rc, t));
  }
  const dt::reference segment = DrawSegment(rc, target, !click);
  if (!click || segment == 0) return;
  WriteSegmentRecords(segment, rc, false);
  points_.push_back(target);
}

// Deletes the open run's segments and the start object's row that points to the first of them. It
// needs start_ as it was during the run, so callers reset start_ afterwards.
void CRouteMachine::DiscardRun() {
  if (points_.size() > 1 && !drawnIds_.empty() && start_.object != 0 && dt::ExistObj(start_.object)) {
    auto rows = ReadAttrRows(start_.object, attrtype::kEndLinks, 3);
    const double first = drawnIds_.front();
    // Only this run's row goes; rows of other runs leaving the same box or board are written back.
    std::erase_if(rows, [&](const AttrRow& row) { return std::fabs(row[0] - first) < 0.01; });
    WriteAttrRows(start_.object, attrtype::kEndLinks, 3, rows);
  }
  for (const dt::reference segment : drawn_)
    if (segment != 0 && dt::ExistObj(segment)) dt::DeleteObj(segment);
  drawn_.clear();
  drawnIds_.clear();
  points_.clear();
}

// Moves on once no consumer is unreached: one open box without open switches is started from the
// board, nothing open leads to switching, and anything else leaves the state alone. `result`
// becomes 0 when no further step is found.
void CRouteMachine::Settle(int& result) {
  if (state_ == routestate::kPickSwitch || state_ == routestate::kSwitchGroup || state_ == routestate::kFromBoard) return;
  const CGroupState& g = state_groups_;
  if (!g.Category(groupcat::kConsumerUnreached).empty()) return;
  const bool noSwitch = g.Category(groupcat::kSwitchUnreached).empty();
  if (g.Category(groupcat::kBoxUnreached).size() == 1 && noSwitch) {
    StartFromBoard();
  } else if (g.Category(groupcat::kBoxUnreached).empty() && noSwitch) {
    SetMenu(routecmd::kMenuSwitching);
    if (!DecideSwitching()) result = 0;
  }
}

int CRouteMachine::OnPoint(double x, double y) {
  int result = 1;
  const PointRec t{x, y};
  switch (state_) {
    case routestate::kPickStart: {
      const auto pick = PickAt(x, y);
      if (!pick || !TakeStart(pick->object, pick->code)) return 1;
      // TakeStart resets start_, so the clicked point can be stored only after it.
      start_.leave = t;
      state_ = routestate::kRun;
      state_groups_.EndCandidates(start_.object, start_.kind);
      SetPrompt(kTextPickNext);
      break;
    }
    case routestate::kRun:
    case routestate::kFromBoard:
      if (points_.empty()) return 1;
      if (points_.size() == 1) FirstSegment(t, true);
      else FollowingSegment(t, true);
      break;
    case routestate::kPickSwitch: {
      const auto pick = PickAt(x, y);
      if (!pick || KindOf(pick->code) != LineKind::Switch) return 1;
      if (switching_.PickSwitch(pick->object, 1)) state_ = routestate::kSwitchGroup;
      SetPromptText(SwitchingPrompt(1));
      return 1;
    }
    case routestate::kSwitchGroup: {
      const auto pick = PickAt(x, y);
      if (!pick) return 1;
      switching_.PickInGroup(pick->object, KindOf(pick->code));
      SetPromptText(switching_.Prompt());
      return 1;
    }
    case routestate::kDelete: {
      const auto pick = PickAt(x, y);
      if (!pick) return 1;
      CChainWalker walker;
      dt::reference collect = 0;
      // When the run was not deleted, nothing is sorted again and the user can pick another.
      if (!walker.SelectOrDeleteRun(pick->object, ctx_.askDeleteRun, true, collect)) return 1;
      deletedSinceDecision_ = true;
      // The deletion changes which objects are reached, so the group is sorted anew before
      // candidates are offered.
      state_groups_.Classify(ctx_.group, ctx_.board, ctx_.boardValue);
      SetMenu(routecmd::kMenuRoute);
      if (!state_groups_.DeleteCandidates(false)) return OnCommand(routecmd::kNewRoute);
      return 1;
    }
    default:
      return 1;
  }
  Settle(result);
  return result;
}

void CRouteMachine::OnPhantom(double x, double y, bool draw) {
  if (state_ == routestate::kRun || state_ == routestate::kFromBoard) {
    if (!draw || points_.empty()) return;
    if (points_.size() == 1) FirstSegment({x, y}, false);
    else FollowingSegment({x, y}, false);
    return;
  }
  const auto pick = PickAt(x, y);
  // Outside a run the cursor only lights the candidate under it.
  Light(pick ? pick->object : 0);
}

int CRouteMachine::OnCommand(int command) {
  switch (command) {
    case routecmd::kParameters:
      if (ctx_.parameters) ctx_.parameters();
      return 1;
    case routecmd::kNewRoute:
      if (state_ == routestate::kPickStart) return 1;
      if (deletedSinceDecision_) DecideNextStep(0);
      // The run is discarded while start_ still names its object.
      DiscardRun();
      start_ = end_ = {};
      state_ = routestate::kPickStart;
      state_groups_.StartCandidates();
      SetPrompt(kTextPickStart);
      SetMenu(routecmd::kMenuRoute);
      return 1;
    case routecmd::kDeleteFromSwitching:
    case routecmd::kDeleteRoute: {
      const bool fromSwitching = command == routecmd::kDeleteFromSwitching;
      if (fromSwitching) switching_.Release();
      if (state_ == routestate::kDelete) return 1;
      if (state_groups_.DeleteCandidates(true)) {
        DiscardRun();
        GoDeleting(fromSwitching ? routecmd::kMenuDeleteSwitching : routecmd::kMenuRoute);
        return 1;
      }
      // With nothing to delete the user has had the message and goes back to picking a start.
      return OnCommand(routecmd::kNewRoute);
    }
    case routecmd::kSwitchingGroups:
      SetMenu(routecmd::kMenuSwitching);
      return DecideSwitching() ? 1 : 0;
    default:
      return 1;
  }
}

void CRouteMachine::Finish() {
  Light(0);
  switching_.Release();
  DeleteAttrEverywhere(attrtype::kFrame);
  // Discarding before the handover below keeps the segments of an unfinished run from being
  // registered.
  DiscardRun();
  dt::ClearSelection();
  if (ctx_.group != 0 && dt::ExistObj(ctx_.group))
    for (const dt::reference object : dt::GroupObjects(ctx_.group)) dt::SelectObject(object, true);
  if (segments_ != 0 && dt::ExistObj(segments_)) {
    for (const dt::reference segment : dt::GroupObjects(segments_)) {
      // Each segment is registered and passed to the caller's hook while the group still lists it;
      // the group is cleared afterwards.
      AddLibraryObject(segment);
      if (ctx_.linkSegment) ctx_.linkSegment(segment);
    }
    dt::ClearGroup(segments_);
  }
  segments_ = 0;
}

}  // namespace dadezuvo

/*
 * Moves ventilation elements between plan views and section views of a drawing. BuildSectionView
 * lets the user choose a line and a viewing side, then rebuilds the plan elements that touch the
 * line in a section view; started from a section view, it hands over to ReturnToPlan, which
 * carries the elements back. Elements are rebuilt in the current view first, and their sources,
 * gathered in movedObjects, are deleted after the pass. The line, the fan inserts, the reversed
 * flag and the incomplete flag are members shared by these steps, so they must be set before
 * elements are moved.
 */
#include "vediruvavor/documents/plan_vent.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/documents/section_records.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/api2d.h"
#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/view_params.h"

namespace vent {
namespace {

// The one command object whose direction cursor runs; the callback finds it here.
CPlanVent* g_directionPicker = nullptr;

// Clears the callback's object on every way out of the direction cursor.
struct DirectionPickerScope {
  explicit DirectionPickerScope(CPlanVent* self) { g_directionPicker = self; }
  ~DirectionPickerScope() { g_directionPicker = nullptr; }
  DirectionPickerScope(const DirectionPickerScope&) = delete;
  DirectionPickerScope& operator=(const DirectionPickerScope&) = delete;
};

constexpr int kPlaneMenuPickDuct = 1;
constexpr int kPlaneMenuSectionPoints = 2;
constexpr double kPlanePickSize = 100;        // the host's search size, in tenths of a sheet millimetre
constexpr double kPlaneArrowLength = 15;      // sheet millimetres at zoom 1
constexpr double kPlaneArrowWing = 25;        // degrees
constexpr double kPlaneAuxLineHalf = 100000;  // the temporary line stands for an endless one
constexpr double kPlaneMoveArrow = 0.1;
constexpr double kPlaneSameAngle = 0.5, kPlaneSameOffset = 1.5;  // a section view to reuse
constexpr double kPlaneSameKey = 0.1;                       // views shown with the section
constexpr double kPlaneCutInDepth = 3;
constexpr std::int16_t kPlaneStateActive = 0, kPlaneStateOfPlane = 1, kPlaneStateOther = 2, kPlaneStateReference = 3;
constexpr int kPlanePlanViewKind = 1, kPlaneSectionViewKind = 2;

const char* const kPlaneTitle = "Построение нового вида";
const char* const kPlanePrompt = "Укажите точку на воздуховоде для построения нового вида";
const char* const kPlanePickDuct = "Укажите воздуховод";
const char* const kPlaneSectionPoints = "Укажите точки на разрезе";
const char* const kPlaneDirectionPrompt = "Укажите направление взгляда";
const char* const kPlaneFirstLinePoint = "Укажите первую точку вспомогательной прямой или введите ее координаты";
const char* const kPlaneSectionPoint = "Укажите точку для разреза";

// Transitions pull in the run beyond their far end.
bool PlaneIsTransition(int type) {
  // MoveToSection asks this when it collects points for the second pass.
  return type == types::kRectTransition || type == types::kCirRectTransition || type == types::kRadialFan ||
         type == types::kSBend;
}
bool PlaneIsCutIn(int type) { return type == types::kRectCutIn || type == types::kRoundCutIn; }

double PlaneDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

PlanPoint PlaneXy(const CElemConn& c) { return {c.x, c.y}; }

bool PlaneDeleteView(int number) {
  const dt::reference view = dt::ViewByNumber(number);
  return view != 0 && dt::DeleteObj(view);
}

// Picks the section line by two points: the first on it, the second its point for the section.
bool PlanePickSectionLine(PlanPoint& point, double& angle) {
  dt::RequestInfo request;
  request.title = kPlaneTitle;
  request.prompt = kPlaneFirstLinePoint;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (dt::Cursor(request, x1, y1, nullptr) != dt::kCommandPick) return false;
  request.prompt = kPlaneSectionPoint;
  if (dt::Cursor(request, x2, y2, nullptr) != dt::kCommandPick) return false;
  // Two equal points give no direction; the caller then asks again.
  if (std::hypot(x2 - x1, y2 - y1) <= 0) return false;
  point = {x2, y2};
  // The angle runs from the first point to the second: from (0, 0) to (100, 100) it is 45 degrees.
  angle = PlaneDegrees(std::atan2(y2 - y1, x2 - x1));
  return true;
}

}  // namespace

// The scale is read once, here. Without an active document or a positive scale viewScale keeps its
// default, which matters because pick sizes and arrow lengths are divided by it.
CPlanVent::CPlanVent(Frame& frame) : CMainVent(frame) {
  dt::ViewRecord view;
  if (dt::ActiveDocument() != 0 && dt::GetViewParam(dt::CurrentView(), view) && view.scale > 0) viewScale = view.scale;
}

// The host's callback must not find an object that is gone.
CPlanVent::~CPlanVent() { g_directionPicker = nullptr; }

// An element is on the line when one of its connections or its axis point lies near it, or when
// the line crosses between its first two connections. The end receives 1 or 2 for the connection
// touched, the first one winning, and 0 for the other cases. It may be null.
bool CPlanVent::OnLine(const CElemData& r, PlanPoint origin, double angle, int* end) {
  int touched = 0;
  bool on = true;
  if (PointNearLine(origin, angle, PlaneXy(r.conn1))) {
    touched = 1;
  } else if (PointNearLine(origin, angle, PlaneXy(r.conn2))) {
    touched = 2;
  } else if (!PointNearLine(origin, angle, PlaneXy(r.conn3)) && !PointNearLine(origin, angle, {r.axisX, r.axisY}) &&
             !SegmentCrossesLine(origin, angle, PlaneXy(r.conn1), PlaneXy(r.conn2))) {
    on = false;
  }
  if (end) *end = touched;
  return on;
}

// False means that an element belonging in the section could not be built there. True also covers
// objects that stay where they are: other objects, elements off the line, and inserts that travel
// with their fan.
bool CPlanVent::MoveToSection(std::int32_t object, PlanPoint origin, double angle, bool collect,
                              std::vector<PlanPoint>& points) {
  const int type = VentObjectType(object);
  if (type < types::kFirstType || fanInserts.all.contains(object)) return true;
  CElemData r = EmptyElemData();
  ElementParamsOfObject(type, object, r, 1);
  int end = 0;
  if (!OnLine(r, origin, angle, &end)) return true;
  // A transition touched at one end hands on its other end. With the line through its first
  // connection at (0, 0) and the second at (300, 50), the point (300, 50) is noted, so that the
  // offset run beyond it is taken as well.
  if (collect && PlaneIsTransition(type) && end != 0) points.push_back(end == 1 ? PlaneXy(r.conn2) : PlaneXy(r.conn1));
  std::unique_ptr<CElement> element(CreateElementByType(type));
  if (!element) return false;
  RecordToSection(r, *element, angle, sectionReversed);
  // A cut-in reaching across the plane stays with its duct in the plan.
  if (PlaneIsCutIn(type) && r.axisZ - r.conn1.z > kPlaneCutInDepth) return true;
  if (!element->RebuildFromRecord(object, r, true, -1)) return false;
  // Noted only after the rebuild succeeded, so an element that failed keeps its source in the
  // plan.
  movedObjects.push_back(object);
  TakeInsertsAlong(object, *element);
  return true;
}

bool CPlanVent::MoveToPlan(double angle, bool reversed, std::int32_t object, int type, const CElemData& data) {
  if (fanInserts.all.contains(object)) return true;
  std::unique_ptr<CElement> element(CreateElementByType(type));
  if (!element) return false;
  // The conversion changes the record, so it works on a copy of the caller's data.
  CElemData r = data;
  RecordToPlan(r, *element, angle, reversed);
  if (!element->RebuildFromRecord(object, r, true, -1)) return false;
  movedObjects.push_back(object);
  TakeInsertsAlong(object, *element);
  return true;
}

// The inserts of a fan are not converted one by one: their old objects are marked for deletion and
// new ones are given to the moved fan from its stored connections. Elements without inserts pass
// straight through.
void CPlanVent::TakeInsertsAlong(std::int32_t fan, CElement& moved) {
  const auto inserts = fanInserts.inserts.find(fan);
  if (inserts == fanInserts.inserts.end()) return;
  for (const std::int32_t i : inserts->second) movedObjects.push_back(i);
  GiveInsertsAnew(moved, fanInserts.connections[fan]);
}

// Called after a loop over a view's elements has ended, so that no reference still waiting in that
// loop is deleted. Clearing the list lets the next pass start afresh.
void CPlanVent::DeleteMovedObjects() {
  for (const std::int32_t o : movedObjects) {
    if (dt::ExistObj(o)) dt::DeleteObj(o);
  }
  movedObjects.clear();
}

void CPlanVent::DrawArrow(PlanPoint foot, double direction) {
  if (arrow != 0 && dt::ExistObj(arrow)) dt::DeleteObj(arrow);
  // The length stays constant on the sheet: at zoom 1 and scale 0.01 the shaft is 15 / 0.01 = 1500
  // units and a wing 375.
  const double length = kPlaneArrowLength / (zoom > 0 ? zoom : 1) / (viewScale > 0 ? viewScale : 1);
  const double a = direction * std::numbers::pi / 180.0;
  auto line = [&](double l, double turn) {
    const double t = a + turn * std::numbers::pi / 180.0;
    dt::LineSeg(foot.x, foot.y, foot.x + l * std::cos(t), foot.y + l * std::sin(t), dt::kStyleMain);
  };
  // Gathered in one macro, the three lines go away with a single reference. The wings start at the
  // foot like the shaft, so the arrowhead sits on the section line and the shaft runs out toward
  // the cursor.
  dt::Macro(0);
  line(length, 0);
  line(length / 4, kPlaneArrowWing);
  line(length / 4, -kPlaneArrowWing);
  arrow = dt::EndObj();
}

// Converts two points of the line and takes the angle anew from them, since the views may be
// turned against each other. If a conversion fails, the line and lineView stay as they were. The
// final addition of 0.0 turns a negative zero into a plain 0.
void CPlanVent::CarryLineIntoPlan(PlanPoint& origin, double& angle) {
  Dictionary& dic = frame_.Dic();
  const auto isPlan = [&dic](int number) {
    int view = number, flag = 0;
    double first = 0, second = 0;
    return GetViewKind(view, flag, first, second, dic) == kPlanePlanViewKind;
  };
  if (isPlan(Host().CurrentView())) return;
  for (const int number : Host().ViewNumbers()) {
    if (!isPlan(number)) continue;
    const dt::reference plan = dt::ViewByNumber(number);
    if (plan == 0) return;
    const double a = angle * std::numbers::pi / 180.0;
    constexpr double kBaseline = 1000;  // a long baseline keeps the direction's noise small
    double x1 = origin.x, y1 = origin.y;
    double x2 = origin.x + kBaseline * std::cos(a), y2 = origin.y + kBaseline * std::sin(a);
    if (!dt::PointInView(cursorView, plan, x1, y1) || !dt::PointInView(cursorView, plan, x2, y2)) return;
    origin = {x1, y1};
    // Carried through the views' turns the direction gathers noise: kept to 1e-9 degrees, so a line
    // along the plan's x stays at 0 exactly.
    angle = std::round(PlaneDegrees(std::atan2(y2 - y1, x2 - x1)) * 1e9) / 1e9 + 0.0;
    lineView = plan;
    return;
  }
}

// The line may belong to another view than the one the cursor moves in. This and InCursorView are
// the two directions of that conversion, and both return the point unchanged when the views are
// the same.
PlanPoint CPlanVent::InLineView(double x, double y) const {
  if (lineView != cursorView) dt::PointInView(cursorView, lineView, x, y);
  return {x, y};
}

PlanPoint CPlanVent::InCursorView(PlanPoint p) const {
  if (lineView != cursorView) dt::PointInView(lineView, cursorView, p.x, p.y);
  return p;
}

// A call with dynamic 0 ends the cursor and sets done, by which PickViewDirection knows that a
// side was given. Other calls redraw the arrow and go on.
int CPlanVent::OnDirectionStep(double x, double y, int dynamic) {
  if (dynamic == 0) {
    done = true;
    return 0;
  }
  // The line is its element's; the cursor and the arrow stand in the current view.
  const PlanPoint foot = InCursorView(FootOnLine(linePoint, lineAngle, InLineView(x, y)));
  // Within 0.1 of the line the direction from foot to cursor is mostly noise, so the arrow last
  // drawn stays. The first call draws one in any case.
  if (std::hypot(x - foot.x, y - foot.y) > kPlaneMoveArrow || arrow == 0)
    DrawArrow(foot, PlaneDegrees(std::atan2(y - foot.y, x - foot.x)));
  return 1;
}

int CPlanVent::CallBackCV(int command, double* x, double* y, dt::RequestInfo*, void*, int dynamic) {
  (void)command;
  if (!g_directionPicker || !x || !y) return 0;
  return g_directionPicker->OnDirectionStep(*x, *y, dynamic);
}

// Shows the line, runs the cursor with the arrow and answers the side of the line chosen, or -3
// when the cursor ended without a choice. The line is stored in members first, because the
// callback reads it from there.
int CPlanVent::PickViewDirection(PlanPoint origin, double angle) {
  linePoint = origin;
  lineAngle = angle;
  done = false;
  zoom = 1;
  const double c = std::cos(angle * std::numbers::pi / 180.0), s = std::sin(angle * std::numbers::pi / 180.0);
  const PlanPoint from = InCursorView({origin.x - kPlaneAuxLineHalf * c, origin.y - kPlaneAuxLineHalf * s});
  const PlanPoint to = InCursorView({origin.x + kPlaneAuxLineHalf * c, origin.y + kPlaneAuxLineHalf * s});
  const dt::reference line = dt::LineSeg(from.x, from.y, to.x, to.y, dt::kStyleThin);
  dt::LightObj(line, 1);
  double x = origin.x, y = origin.y;
  {
    // The inner block limits the time the callback can reach this object to the cursor call
    // itself.
    DirectionPickerScope scope(this);
    dt::RequestInfo request;
    request.title = kPlaneTitle;
    request.prompt = kPlaneDirectionPrompt;
    request.callback = &CPlanVent::CallBackCV;
    request.libraryObject = this;
    dt::SetCriticalProcess();
    dt::Cursor(request, x, y, nullptr);
  }
  // The helper line and the arrow are removed before the result is looked at, so an abandoned
  // choice leaves neither in the drawing.
  if (line != 0 && dt::ExistObj(line)) dt::DeleteObj(line);
  if (arrow != 0 && dt::ExistObj(arrow)) dt::DeleteObj(arrow);
  arrow = 0;
  if (!done) return -3;
  return SideOfLine(origin, angle, InLineView(x, y));
}

// Moves what touches the line from one plan view into the target section view and answers the
// number of objects made there. A 0 leaves no new view behind, so the caller can offer the same
// number to the next plan view.
int CPlanVent::MoveViewIntoSection(int view, int target, double angle, double offset, PlanPoint foot,
                                   int direction) {
  // Must be read before the target is made current, as that creates a missing view.
  const bool existed = dt::ViewByNumber(target) != 0;
  movedObjects.clear();
  Host().SetCurrentView(view);
  const std::vector<std::int32_t> macros = docs::MacrosOfView(view);
  fanInserts = InsertsOnFans(macros);
  dt::MakeViewNumberCurrent(target);
  // The group gathers what is drawn until EndGroup, and its size tells whether anything moved.
  const dt::reference group = dt::NewGroup(1);
  std::vector<PlanPoint> points;
  for (const std::int32_t o : macros) {
    if (!MoveToSection(o, linePoint, angle, true, points)) incomplete = true;
  }
  DeleteMovedObjects();
  for (const PlanPoint& p : points) {
    // The view is listed anew for each point, since the pass before deleted what it moved. Without
    // that, a duct lying on the lines of two points would be built twice. Nothing is collected
    // here, so runs beyond a further transition are not followed.
    for (const std::int32_t o : docs::MacrosOfView(view)) {
      std::vector<PlanPoint> unused;
      if (!MoveToSection(o, p, angle, false, unused)) incomplete = true;
    }
    DeleteMovedObjects();
  }
  dt::EndGroup();
  const std::size_t moved = dt::GroupObjects(group).size();
  if (moved == 0) {
    dt::DeleteGroup(group);
    // A view made for nothing goes again.
    if (!existed) PlaneDeleteView(target);
    return 0;
  }
  dt::StoreTmpGroup(group);
  dt::ClearGroup(group);
  SetSectionRecord(target, view, angle, offset, static_cast<float>(foot.x), static_cast<float>(foot.y), direction,
                   frame_.Dic());
  return static_cast<int>(moved);
}

// Answers 1 when the views were worked through, even if some elements could not be built, and 0
// when a check, the user or a refused return ended the command.
int CPlanVent::BuildSectionView() {
  if (!CheckDocKind(0, true)) return 0;
  Dictionary& dic = frame_.Dic();
  const int start = Host().CurrentView();
  {
    int view = start, flag = 0;
    double first = 0, second = 0;
    if (GetViewKind(view, flag, first, second, dic) == kPlaneSectionViewKind) return ReturnToPlan();
  }
  dt::RequestInfo request;
  request.title = kPlaneTitle;
  request.prompt = kPlanePrompt;
  request.menu = {{kPlaneMenuPickDuct, kPlanePickDuct, 0}, {kPlaneMenuSectionPoints, kPlaneSectionPoints, 0}};
  RefreshConnections();
  cursorView = lineView = dt::CurrentView();
  PlanPoint origin;
  double angle = 0;
  int direction = 0;
  for (;;) {
    double x = 0, y = 0;
    const int answer = dt::Cursor(request, x, y, nullptr);
    // The cursor's 0 ends the command before any element is moved.
    if (answer == 0) return 0;
    bool picked = false;
    if (answer == dt::kCommandPick) {
      const dt::reference object = dt::FindObjectNear(x, y, kPlanePickSize / 10 / viewScale);
      const int type = object != 0 ? VentObjectType(object) : 0;
      if (type < types::kFirstType) {
        ErrorMsg(docs::kNoElementFound);
        continue;
      }
      CElemData r = EmptyElemData();
      ElementParamsOfObject(type, object, r, 1);
      origin = {r.x, r.y};
      angle = r.angle;
      // Picked where it shows on the sheet, the element stands in its own view: the line is drawn
      // through its points there, and the eye picked in the current view is carried into it.
      lineView = dt::ObjectView(object);
      picked = true;
    } else if (answer == kPlaneMenuSectionPoints) {
      picked = PlanePickSectionLine(origin, angle);
      lineView = cursorView;
      // Points picked in a view of no plan are where the plan shows on the sheet: the line goes
      // into the first plan view's numbers, which the plan views of the drawing share.
      if (picked) CarryLineIntoPlan(origin, angle);
    }
    if (!picked) continue;
    angle = SectionAngle(angle);
    direction = PickViewDirection(origin, angle);
    // A missing side is no end: the user goes back to choosing the line.
    if (direction != -3) break;
  }
  // Any answer but -1 counts as the positive side. For -1 the angle is turned by half a turn, so
  // 30 becomes 210 and 180 becomes 0. The reversed flag and the offset below are computed from the
  // turned angle, so they have to follow it.
  const int sign = direction == -1 ? -1 : 1;
  // The other side's section keeps its angle within a turn too: its name and key read 0, not 360.
  if (sign == -1) angle = DegreesInTurn(angle + 180);
  sectionReversed = SectionXReversed(angle, sign);
  linePoint = origin;
  lineAngle = angle;
  PlanPoint foot;
  const double offset = SectionOffset(origin, angle, &foot);

  // Taken before any section is made, so the loop below does not run over views it creates itself.
  const std::vector<int> views = Host().ViewNumbers();
  const int pickedView = lineView != 0 ? dt::ViewNumber(lineView) : start;
  bool startIsPlan = false;
  {
    int view = start, flag = 0;
    double first = 0, second = 0;
    startIsPlan = GetViewKind(view, flag, first, second, dic) == kPlanePlanViewKind;
  }
  // The number of the section view to fill, or -1 when one must be looked up. It survives a plan
  // view that had nothing on the line and is given up once elements went into it.
  int pending = -1;
  int shown = start;
  incomplete = false;
  for (const int view : views) {
    ViewParams params{};
    if (Host().ReadViewParams(view, params) && (params.state == kPlaneStateOfPlane || params.state == kPlaneStateOther))
      SetViewState(view, kPlaneStateActive);
    int base = view, flag = 0;
    double first = 0, second = 0;
    if (GetViewKind(base, flag, first, second, dic) != kPlanePlanViewKind) continue;
    if (pending < 0) {
      for (const int candidate : views) {
        ViewRecord record{};
        int state = kNoRow;
        if (ReadViewRecord(candidate, state, record, dic) != 1 || state != kWithSystem || record.sectionFlag == 0)
          continue;
        // An existing section is reused when side, angle and offset agree closely: 30.3 degrees
        // matches 30, as 0.3 is below 0.5, while 30.5 does not.
        if (AngleGap(record.firstValue, angle) < kPlaneSameAngle && std::fabs(record.secondValue - offset) < kPlaneSameOffset &&
            record.sectionValue == sign) {
          pending = candidate;
          break;
        }
      }
      if (pending < 0) pending = docs::FreeViewNumber();
    }
    if (MoveViewIntoSection(view, pending, angle, offset, foot, sign) > 0) {
      // Picked from a view of no plan (a detail, a scratch view), the picked element's section shows.
      if (view == start || (view == pickedView && !startIsPlan)) shown = pending;
      pending = -1;
    }
  }
  Host().SetCurrentView(shown);
  // Listed again, as new section views have been added and now need their state. The current view
  // is left out.
  for (const int view : Host().ViewNumbers()) {
    if (view == shown) continue;
    ViewRecord record{};
    int state = kNoRow;
    // A narrower tolerance than for reuse is enough here: a view that received elements has just
    // been given this angle and offset as its record.
    const bool sameSection = ReadViewRecord(view, state, record, dic) == 1 && state == kWithSystem &&
                             record.sectionFlag != 0 && AngleGap(record.firstValue, angle) < kPlaneSameKey &&
                             std::fabs(record.secondValue - offset) < kPlaneSameKey && record.sectionValue == sign;
    SetViewState(view, sameSection ? kPlaneStateOfPlane : kPlaneStateOther);
  }
  ShowConnections();
  if (incomplete) ErrorMsg(docs::kNotAllBuilt);
  return 1;
}

// Takes the elements of the sections with the current view's angle and offset back to their plan
// views. A section view is deleted once it is empty; one with failed elements stays and is
// reported at the end.
int CPlanVent::ReturnToPlan() {
  Dictionary& dic = frame_.Dic();
  const int start = Host().CurrentView();
  ViewRecord current{};
  int currentState = kNoRow;
  if (ReadViewRecord(start, currentState, current, dic) != 1 || current.sectionFlag == 0) return 0;
  if (!AskMsg(docs::kBackToPlan)) return 0;
  struct SectionView {
    int view;
    int base;
    double angle;
    bool reversed;
  };
  std::vector<SectionView> sections;
  // The matching sections are gathered first, with their angle and direction, because the loop
  // after this deletes views.
  for (const int view : Host().ViewNumbers()) {
    ViewRecord record{};
    int state = kNoRow;
    if (ReadViewRecord(view, state, record, dic) != 1 || state != kWithSystem || record.sectionFlag == 0) continue;
    if (AngleGap(record.firstValue, current.firstValue) < kPlaneSameKey &&
        std::fabs(record.secondValue - current.secondValue) < kPlaneSameKey)
      sections.push_back(
          {view, record.baseView, record.firstValue, SectionXReversed(record.firstValue, record.sectionValue)});
  }
  incomplete = false;
  for (const SectionView& s : sections) {
    const std::vector<std::int32_t> macros = docs::MacrosOfView(s.view);
    if (macros.empty()) {
      Host().SetCurrentView(s.base);
      SetViewState(s.view, kPlaneStateActive);
      PlaneDeleteView(s.view);
      continue;
    }
    movedObjects.clear();
    // Worked out from the section's elements before they move, since MoveToPlan relies on it to
    // pass over inserts and give them to their fans again.
    fanInserts = InsertsOnFans(macros);
    SetViewState(s.base, kPlaneStateReference);
    Host().SetCurrentView(s.base);
    SetViewState(s.view, kPlaneStateOther);
    // Kept per section: it decides whether this view can be deleted, while incomplete remembers a
    // failure in any of them for the closing message.
    bool all = true;
    for (const std::int32_t o : macros) {
      const int type = VentObjectType(o);
      if (type < types::kFirstType) continue;
      CElemData r = EmptyElemData();
      ElementParamsOfObject(type, o, r, 1);
      if (!MoveToPlan(s.angle, s.reversed, o, type, r)) all = false;
    }
    DeleteMovedObjects();
    SetViewState(s.view, kPlaneStateActive);
    if (all) {
      PlaneDeleteView(s.view);
      continue;
    }
    incomplete = true;
    // The section keeps only the elements that did not go back.
    const dt::reference it = dt::CreateIterator(0, dt::ViewByNumber(s.view));
    // The references are collected first and deleted after the iterator is closed, so the walk
    // does not run over a list that is changing.
    std::vector<dt::reference> others;
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
      if (VentObjectType(o) < types::kFirstType) others.push_back(o);
    }
    dt::DeleteIterator(it);
    for (const dt::reference o : others) {
      if (dt::ExistObj(o)) dt::DeleteObj(o);
    }
  }
  // The plan of the section the user started from becomes current, whichever other plans received
  // elements.
  const int base = current.baseView;
  Host().SetCurrentView(base);
  for (const int view : Host().ViewNumbers()) SetViewState(view, view == base ? kPlaneStateOfPlane : kPlaneStateOther);
  if (incomplete) ErrorMsg(docs::kNotAllBuilt);
  return 1;
}

}  // namespace vent

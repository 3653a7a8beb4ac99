#include "vediruvavor/moves/move_vent.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "platform/codepage.h"
#include "vediruvavor/base/database_paths.h"
#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/documents.h"
#include "hostapi/geometry.h"
#include "hostapi/macro_edit.h"
#include "hostapi/object_moves.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "hostapi/types.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

std::unique_ptr<CMoveVent>& EditSeriesSlot() {
  static std::unique_ptr<CMoveVent> series;
  return series;
}

void DropEditSeries() { EditSeriesSlot().reset(); }

constexpr double kAttachRadius = 10.0;
constexpr double kAttachAngle = 10.0 / 3.0;
constexpr double kOppositeTolerance = 0.5;
constexpr double kOnAxis = 1.0;
constexpr double kSmallestMove = 0.1;
constexpr double kMoveShortestDuct = 2.1;
constexpr double kMoveRoundBelow = 0.1;
constexpr const char* kMovedSelection = "++";

bool IsStraightDuctType(int type) { return type == types::kRectDuct || type == types::kRoundDuct; }
bool IsTeeType(int type) { return type == types::kRectTee || type == types::kRoundTee; }

dt::MathPoint ConnPoint(const CElemConn& c) { return {c.x, c.y}; }
double MoveDistance(dt::MathPoint a, dt::MathPoint b) { return dt::DistancePntPnt(a.x, a.y, b.x, b.y); }

// The in-plane connections of an element that take part in a move: the first; the second unless the
// element is a ceiling diffuser; the third of tees only.
std::vector<int> TestedConnections(int type, const CElemData& data) {
  std::vector<int> out;
  const CElemConn* conns[] = {&data.conn1, &data.conn2, &data.conn3};
  for (int k = 1; k <= 3; ++k) {
    if (k == 2 && type == types::kDiffuser) continue;  // a diffuser takes part with its first end only
    if (k == 3 && !IsTeeType(type)) continue;
    if (conns[k - 1]->axisCode == 0) out.push_back(k);
  }
  return out;
}

const CElemConn& ConnOf(const CElemData& data, int k) {
  return k == 1 ? data.conn1 : (k == 2 ? data.conn2 : data.conn3);
}

// The macro objects of the current view.
std::vector<std::int32_t> ViewMacroObjects() {
  std::vector<std::int32_t> out;
  const int view = Host().CurrentView();
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, view >= 0 ? dt::ViewByNumber(view) : 0);
  if (it == 0) return out;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    out.push_back(o);
  dt::DeleteIterator(it);
  return out;
}

// Elements read while it lives do not make their databases current.
class QuietRead {
 public:
  QuietRead() {
    if (Frame* f = LoadedFrame()) f->followDatabase = 0;
  }
  ~QuietRead() {
    if (Frame* f = LoadedFrame()) f->followDatabase = 1;
  }
  QuietRead(const QuietRead&) = delete;
  QuietRead& operator=(const QuietRead&) = delete;
};

// The catalogue database of a record is the current one while it lives.
class RecordDatabase {
 public:
  explicit RecordDatabase(const CElemData& record) : frame_(LoadedFrame()) {
    if (!frame_ || !frame_->HasObjects()) return;
    auto& db = frame_->Config().record.project.database;
    kept_.assign(db, strnlen(db, sizeof db));
    const std::string name(record.baseName, strnlen(record.baseName, sizeof record.baseName));
    std::string path;
    if (!name.empty() && GetBasePath(frame_->Config(), name, path)) Write(path);
  }
  ~RecordDatabase() {
    if (frame_ && frame_->HasObjects()) Write(kept_);
  }
  RecordDatabase(const RecordDatabase&) = delete;
  RecordDatabase& operator=(const RecordDatabase&) = delete;

 private:
  void Write(const std::string& path) {
    auto& db = frame_->Config().record.project.database;
    platform::PutFixedUtf8(db, sizeof db, path);
  }
  Frame* frame_;
  std::string kept_;
};

// Draws an element from a record straight into the document. While the host has an object under edit
// a macro stored through a temporary group would take the edited object's place; the neighbours
// drawn anew must not.
std::int32_t DrawIntoDocument(CElement& element, const CElemData& record) {
  constexpr int kDocumentGroup = 0;
  element.data = record;
  element.cursorX = record.x, element.cursorY = record.y;
  const dt::reference group = dt::NewGroup(kDocumentGroup);
  dt::Macro(0);
  element.DrawShape(0);
  const dt::reference object = dt::EndObj();
  dt::EndGroup();
  dt::ClearGroup(group);
  if (object == 0) return 0;
  dt::SetMacroPlacement(object, record.x, record.y, record.angle);
  element.StoreParams(object);
  return object;
}

// Draws the record anew in place of the object: under edit the host takes the new macro for the
// edited one; any other object is deleted after, its link value kept.
std::int32_t ReplaceObject(CElement& element, std::int32_t object, const CElemData& record) {
  if (object != 0 && object == dt::MacroUnderEdit()) {
    // The edited element drawn again: the host puts the new macro in its place.
    const std::int32_t drawn = element.DrawFromRecord(record);
    if (drawn != 0 && drawn != object) dt::PutInPlaceOfEdited(drawn);
    return drawn;
  }
  CAttr link;
  const double value = link.GetValue(object);
  const std::int32_t drawn = DrawIntoDocument(element, record);
  if (drawn != 0) {
    if (value > 1.0) link.SetValue(drawn, value);
    if (object != 0) dt::DeleteObj(object);
  }
  return drawn;
}

}  // namespace

CMoveVent& MoveState() {
  std::unique_ptr<CMoveVent>& series = EditSeriesSlot();
  if (!series) {
    series = std::make_unique<CMoveVent>();
    Frame::DropOnUnload(&DropEditSeries);
  }
  return *series;
}

std::int32_t RebuildElement(int type, std::int32_t object, const CElemData& record, bool restore) {
  std::unique_ptr<CElement> element(CreateElementByType(type));
  if (!element) return 0;
  // The block's own part (a piece of equipment's catalogue row) is not in the record: it is kept.
  if (object != 0) element->ReadStored(object);
  CElemData at = record;
  double x = 0, y = 0, angle = 0;
  if (dt::GetMacroPlacement(object, x, y, angle)) at.x = x, at.y = y, at.angle = angle;
  const bool underEdit = object != 0 && object == dt::MacroUnderEdit();
  // The element is drawn anew in the view it stands in, whichever view is current.
  const dt::reference own = object != 0 && !underEdit ? dt::ObjectView(object) : 0;
  const dt::reference current = dt::CurrentView();
  const bool elsewhere = own != 0 && current != 0 && own != current;
  if (elsewhere) dt::MakeViewCurrent(own);
  const std::int32_t drawn = ReplaceObject(*element, object, at);
  if (elsewhere) dt::MakeViewCurrent(current);
  if (restore && underEdit) {
    element->RedrawAtStored();
    if (element->placedObject != 0) dt::PutInPlaceOfEdited(element->placedObject);
  }
  return drawn;
}

bool CMoveVent::WasAttached(dt::MathPoint p, dt::MathPoint q, dt::MathPoint o, double moved, double axisDirection) {
  double a = dt::AngleOf(p.x, p.y, o.x, o.y);
  NormAngle360(a);
  double gap = AngleGap(a, axisDirection);
  if (std::fabs(gap - 180.0) < kOppositeTolerance) gap = 0;  // the opposite direction is the same axis
  if (std::fabs(MoveDistance(p, o) - moved) >= kAttachRadius || gap >= kAttachAngle) return false;
  const double b = dt::AngleOf(p.x, p.y, q.x, q.y);
  dt::MathPoint foot{};
  if (!dt::IntersectLinLin(p.x, p.y, b, o.x, o.y, b + 90.0, foot)) return false;
  return MoveDistance(o, foot) <= kAttachRadius;
}

bool CMoveVent::FollowMove(double axisDirection, int callNumber, bool stamped) {
  std::int32_t object = dt::MacroUnderEdit();
  const int type = VentObjectType(object);
  if (type < types::kFirstType) return false;
  CElemData before = EmptyElemData();
  ElementParamsOfObject(type, object, before, 0);
  double x1 = 0, y1 = 0, angle = 0;
  dt::GetMacroPlacement(object, x1, y1, angle);
  double axisNow = axisDirection;
  NormAngle360(axisNow);
  dt::MathPoint foot{x1, y1};
  dt::IntersectLinLin(before.x, before.y, axisNow, x1, y1, axisNow + 90.0, foot);
  if (dt::DistancePntPnt(x1, y1, foot.x, foot.y) > kSmallestMove) {
    // A drag off the axis is put back onto it: the whole selection on the first call, later the object.
    const double dx = foot.x - x1, dy = foot.y - y1;
    if (callNumber == 1) {
      if (dt::SelectionCount() > 0) {
        const dt::reference group = dt::StoreSelection(kMovedSelection);
        dt::MoveGroup(group, dx, dy);
        dt::ClearGroup(group);
      }
    } else {
      dt::MoveObj(object, dx, dy);
    }
    x1 = foot.x, y1 = foot.y;
  }
  const double moved = dt::DistancePntPnt(before.x, before.y, x1, y1);
  if (moved < kSmallestMove) return false;
  CElemData now = EmptyElemData();
  ElementParamsOfObject(type, object, now, 1);
  RebuildElement(type, object, now, false);
  if (!stamped) return true;
  object = dt::MacroUnderEdit();
  if (IsStraightDuctType(type)) {
    if (now.conn1.axisCode != 0) return true;
    RefitMovedDuct(object, now, moved, axisNow);
  } else {
    RefitAttachedDucts(type, object, now, moved, axisNow);
  }
  return true;
}

void CMoveVent::RefitMovedDuct(std::int32_t duct, const CElemData& ductData, double moved, double axisDirection) {
  int considered = 0;
  const dt::MathPoint e1 = ConnPoint(ductData.conn1), e2 = ConnPoint(ductData.conn2);
  for (const std::int32_t o : ViewMacroObjects()) {
    if (o == duct || std::fabs(stamps.GetValue(o) - stamp2) >= kStampTolerance) continue;
    const int type = VentObjectType(o);
    if (type < types::kFirstType) continue;
    ++considered;
    CElemData other = EmptyElemData();
    ElementParamsOfObject(type, o, other, 1);
    for (const int k : TestedConnections(type, other)) {
      const dt::MathPoint p = ConnPoint(ConnOf(other, k));
      if (WasAttached(e1, e2, p, moved, axisDirection) || WasAttached(e2, e1, p, moved, axisDirection)) {
        StretchDuct(duct, ductData, other, k);
        return;
      }
    }
  }
  if (considered == 0) return;
  RebuildElement(ductData.conn1.height < kMoveRoundBelow ? types::kRoundDuct : types::kRectDuct, duct, ductData, false);
}

bool CMoveVent::RefitAttachedDucts(int type, std::int32_t object, const CElemData& data, double moved,
                                   double axisDirection) {
  struct Attached {
    std::int32_t duct = 0;
    CElemData data{};
  };
  Attached attached[3];
  int considered = 0;
  const std::vector<int> tested = TestedConnections(type, data);
  {
    QuietRead quiet;
    for (const std::int32_t o : ViewMacroObjects()) {
      const int t = VentObjectType(o);
      if (!IsStraightDuctType(t) || std::fabs(stamps.GetValue(o) - stamp2) >= kStampTolerance) continue;
      ++considered;
      CElemData duct = EmptyElemData();
      ElementParamsOfObject(t, o, duct, 1);
      const dt::MathPoint e1 = ConnPoint(duct.conn1), e2 = ConnPoint(duct.conn2);
      for (const int k : tested) {
        const dt::MathPoint p = ConnPoint(ConnOf(data, k));
        if (WasAttached(e1, e2, p, moved, axisDirection) || WasAttached(e2, e1, p, moved, axisDirection))
          attached[k - 1] = {o, duct};
      }
      if (attached[0].duct && attached[1].duct && attached[2].duct) break;
    }
  }
  if (considered == 0) return false;
  bool rebuilt = false;
  for (int k = 1; k <= 3; ++k) {
    if (attached[k - 1].duct == 0) continue;
    if (!rebuilt) {
      RebuildElement(type, object, data, true);
      rebuilt = true;
    }
    StretchDuct(attached[k - 1].duct, attached[k - 1].data, data, k);
  }
  return true;
}

void CMoveVent::StretchDuct(std::int32_t duct, CElemData ductData, const CElemData& other, int connection) {
  std::unique_ptr<CElement> piece(ductData.conn1.height < kMoveRoundBelow ? static_cast<CElement*>(new CConstCir())
                                                                      : static_cast<CElement*>(new CConstRect()));
  const CElemConn& joint = ConnOf(other, connection);
  const dt::MathPoint n = ConnPoint(joint);
  double facing = joint.direction;
  if (facing >= 360.0) facing -= 360.0;
  if (facing < 0) facing += 360.0;
  const dt::MathPoint e1 = ConnPoint(ductData.conn1), e2 = ConnPoint(ductData.conn2);
  const double a1 = dt::AngleOf(n.x, n.y, e1.x, e1.y), a2 = dt::AngleOf(n.x, n.y, e2.x, e2.y);
  // The duct keeps its far end and reaches back to the joint.
  const auto reachTo = [&](const dt::MathPoint& farEnd, int anchorAtJoint) {
    if (ductData.anchor == anchorAtJoint) ductData.x = n.x, ductData.y = n.y;
    ductData.length = MoveDistance(n, farEnd);
  };
  if (AngleGap(a1, facing) < kOnAxis && AngleGap(a2, facing) < kOnAxis) {
    if (MoveDistance(n, e2) < MoveDistance(n, e1))
      reachTo(e1, 2);
    else
      reachTo(e2, 1);
  } else if (AngleGap(a1, facing) < kOnAxis) {
    reachTo(e1, 2);
  } else {
    reachTo(e2, 1);
  }
  const RecordDatabase database(ductData);
  const double value = stamps.GetValue(duct);
  if (ductData.length <= kMoveShortestDuct) {
    // Too short to stay: the duct goes, unless the host is editing it.
    if (duct != dt::MacroUnderEdit()) dt::DeleteObj(duct);
    return;
  }
  const std::int32_t drawn = ReplaceObject(*piece, duct, ductData);
  if (drawn != 0 && value > 1.0) stamps.SetValue(drawn, value);
}

}  // namespace vent

#include "vediruvavor/moves/macro_exp.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vediruvavor/base/doc_kind.h"
#include "vediruvavor/elements/conn_array.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "hostapi/types.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/macro_edit.h"
#include "vediruvavor/base/records.h"
#include "vediruvavor/moves/copy_sources.h"
#include "vediruvavor/moves/fan_insert_sink.h"
#include "vediruvavor/moves/move_vent.h"

namespace vent {
namespace {

constexpr const char* kSelectionName = "+";
constexpr float kSeriesTolerance = 0.5f;
constexpr double kAxisSearch = 10.0;
constexpr double kNeighbourStampOffset = 5.0;
constexpr double kFillWindow = 0.0001;
constexpr double kOnDuct = 1.0;

bool IsStraightDuct(int type) { return type == types::kRectDuct || type == types::kRoundDuct; }

// The straight ducts among the moved elements, where they stand now.
std::vector<CElemData> SelectedStraightDucts(const std::vector<std::int32_t>& members) {
  std::vector<CElemData> out;
  for (const std::int32_t o : members) {
    const int type = VentObjectType(o);
    if (!IsStraightDuct(type)) continue;
    CElemData d = EmptyElemData();
    if (ElementParamsOfObject(type, o, d, 1) != 0) out.push_back(d);
  }
  return out;
}

// Whether the cut-in of the record stands on one of the ducts: its point on the duct's axis lies
// between the duct's ends.
bool OnSelectedDuct(const ParamTest& cutInEnd, const std::vector<CElemData>& ducts) {
  if (ducts.empty()) return false;
  CElemData cut = EmptyElemData();
  if (ElementParamsOfObject(cutInEnd.type, cutInEnd.object, cut, 1) == 0) return false;
  for (const CElemData& d : ducts) {
    const double length = dt::DistancePntPnt(d.conn1.x, d.conn1.y, d.conn2.x, d.conn2.y);
    if (length < kOnDuct) continue;
    const double along = dt::AngleOf(d.conn1.x, d.conn1.y, d.conn2.x, d.conn2.y);
    if (dt::DistancePntLine(cut.axisX, cut.axisY, d.conn1.x, d.conn1.y, along) > kOnDuct) continue;
    const double from1 = dt::DistancePntPnt(d.conn1.x, d.conn1.y, cut.axisX, cut.axisY);
    const double from2 = dt::DistancePntPnt(d.conn2.x, d.conn2.y, cut.axisX, cut.axisY);
    if (from1 <= length + kOnDuct && from2 <= length + kOnDuct) return true;
  }
  return false;
}

// Every method first makes the library-wide objects, the edit series' state among them.
Frame& Objects() {
  Frame& f = Frame::Instance();
  f.EnsureObjects();
  MoveState();
  return f;
}

}  // namespace

dt::com::HResult MacroExp::QueryInterface(dt::com::Iid iid, void** out) {
  Objects();
  if (!out) return dt::com::E_POINTER;
  // What is handed out carries its own reference, as every COM caller expects; IUnknown's id is
  // answered too.
  if (dt::com::SameIid(iid, dt::kIidLibHPObject) || dt::com::SameIid(iid, dt::com::kIidUnknown)) {
    *out = static_cast<dt::ILibExternalObject*>(this);
    AddRef();
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t MacroExp::AddRef() {
  Objects();
  return ++count_;
}

std::uint32_t MacroExp::Release() {
  Objects();
  const std::uint32_t left = --count_;
  if (left == 0) delete this;
  return left;
}

std::int32_t MacroExp::SelectionChanged() {
  Frame& f = Objects();
  CMoveVent& series = MoveState();
  bool follow = true;
  // A series the host left short (fewer calls than elements) ends at a call on an object outside
  // its selection: that call belongs to a new move with its own stamps and axis.
  const std::int32_t underEdit = dt::MacroUnderEdit();
  if (series.objects != 0 && underEdit != 0 && !series.IsMember(underEdit)) series.EndSeries();
  // The selection is stored once for a host edit, when its series starts: the later calls of the
  // series keep its members, and storing it again for each would make a move quadratic. The stored
  // group serves the start alone and goes with it: a user's move or copy leaves no group of its own
  // in the drawing.
  if (series.objects == 0) {
    const dt::reference selection = SelectionGroup(kSelectionName);
    if (selection == 0) return 1;
    const bool started = StartSeries(f, series, selection, follow);
    dt::ClearGroup(selection);
    if (!started) return 1;
  }
  ++series.calls;
  if (follow) {
    const std::int32_t edited = dt::MacroUnderEdit();
    if (series.HandleCount() != 0) {
      const bool stamped = std::fabs(series.stamps.GetValue(edited) - series.stamp1) < CMoveVent::kStampTolerance;
      series.FollowMove(series.axis, series.calls, stamped);
    } else {
      RebuildObject(edited);
    }
    if (series.calls >= series.objects && series.calls > 0) {
      series.EndSeries();
      dt::EndObjectEdit();
    }
  } else {
    series.EndSeries();
    dt::EndObjectEdit();
    RebuildEditedObject();
  }
  return 1;
}

bool MacroExp::StartSeries(Frame& f, CMoveVent& series, dt::reference selection, bool& follow) {
  DocKindRow row{};
  if (!f.Config().record.followHostEdits || DocKindAttr(row, true, f.Dic()) != kModel) return false;
  const dt::reference probe = dt::CreateIterator(dt::MACRO_OBJ, selection);
  if (probe == 0) return false;
  dt::DeleteIterator(probe);
  MarkViewsOfPlane(f.Dic());
  series.others = -1;
  // The moved elements, and whether a cut-in is among them.
  bool cutIn = false;
  series.objects = 0;
  std::vector<std::int32_t> members;
  for (const dt::reference o : dt::GroupObjects(selection)) {
    const int type = VentObjectType(o);
    if (type < types::kFirstType) continue;
    ++series.objects;
    members.push_back(o);
    cutIn = cutIn || type == types::kRectCutIn || type == types::kRoundCutIn;
  }
  series.SetMembers(members);
  CArrVent moved(kSeriesTolerance);
  if (cutIn)
    moved.CollectCutIns(selection, 0, false);
  else
    moved.Collect(selection, 0, false);
  // A cut-in's foot on its duct counts as a point of the duct's axis, across the cut-in, unless its
  // duct moves with it: then the cut-in goes where the duct goes (a move or a mirror of both).
  std::vector<ParamTest> feet;
  if (cutIn) {
    const std::vector<CElemData> ducts = SelectedStraightDucts(members);
    for (ParamTest p : moved.Records()) {
      if ((p.type != types::kRectCutIn && p.type != types::kRoundCutIn) || p.number != 1) continue;
      if (OnSelectedDuct(p, ducts)) continue;
      p.direction += 90.0;
      feet.push_back(p);
    }
  }
  const dt::reference view = dt::NewGroup(0);
  dt::EndGroup();
  dt::FillGroup(view, dt::kFillWholeView, 0, 0, 0, kFillWindow, kFillWindow);
  ExcludeMacroObjects(view, selection);
  // A fan's inserts the library took along with it are not neighbours left behind.
  for (const dt::reference o : dt::GroupObjects(view))
    if (CarriedWithFan(o)) dt::RemoveObjGroup(view, o);
  series.others = static_cast<int>(dt::GroupObjects(view).size());
  if (IsCopyOfOthers(selection, view)) {
    // A copy is a new element where it lies: each is drawn anew there from its block, joined to
    // nothing by the points it still shares with its source.
    series.ClearHandles();
    dt::ClearGroup(view);
    follow = true;
    return true;
  }
  CArrVent rest(kSeriesTolerance);
  rest.Collect(view, 1, true);
  for (const ParamTest& p : feet) rest.Append(p);
  follow = false;
  series.stamp1 = DateTimeStamp();
  for (const ParamTest& p : moved.Records()) {
    series.stamps.SetValue(p.object, series.stamp1);
    ParamTest near{};
    if (!follow && rest.FindNear(p.x, p.y, kAxisSearch, near)) {
      series.axis = near.direction;
      follow = true;
    }
  }
  series.ClearHandles();
  if (dt::GroupObjects(selection).empty() || follow) {
    series.stamp2 = DateTimeStamp() + kNeighbourStampOffset;
    for (const ParamTest& p : rest.Records()) {
      if (series.HandleCount() == 0) series.AddHandle(p);
      const bool isCutIn = p.type == types::kRectCutIn || p.type == types::kRoundCutIn;
      if (!isCutIn || std::fabs(series.stamps.GetValue(p.object) - series.stamp1) > CMoveVent::kStampTolerance)
        series.stamps.SetValue(p.object, series.stamp2);
    }
  }
  follow = true;
  dt::ClearGroup(view);
  return true;
}

dt::reference MacroExp::SelectionGroup(const std::string& name) {
  if (dt::SelectionCount() == 0) return 0;
  return dt::StoreSelection(name);
}

void MacroExp::ExcludeMacroObjects(dt::reference group, dt::reference selection) {
  for (const dt::reference o : dt::GroupObjects(selection))
    if (dt::ObjectType(o) == dt::MACRO_OBJ) dt::RemoveObjGroup(group, o);
}

std::int32_t MacroExp::Edited6() {
  Objects();
  return 1;
}

void MacroExp::RebuildObject(std::int32_t object) {
  const int type = VentObjectType(object);
  if (type < types::kFirstType) return;
  Frame& f = Objects();
  f.snap = 1;
  CElemData record = EmptyElemData();
  if (ElementParamsOfObject(type, object, record, 1) == 0) return;
  std::unique_ptr<CElement> element(CreateElementByType(type));
  if (!element) return;
  // The block's own part (a piece of equipment's catalogue row) is not in the record: it is kept.
  element->ReadStored(object);
  element->DrawFromRecord(record);
}

std::int32_t MacroExp::RebuildEditedObject() {
  Frame& f = Objects();
  f.snap = 1;
  RebuildObject(dt::MacroUnderEdit());
  return 1;
}

void LibObjectEntry(int kind, int, void** out) {
  Frame& f = Objects();
  f.RefreshEditState();
  if (!out || kind != dt::kLibObjectExternal) return;
  auto* object = new MacroExp();
  object->AddRef();
  *out = static_cast<dt::ILibExternalObject*>(object);
}

}  // namespace vent

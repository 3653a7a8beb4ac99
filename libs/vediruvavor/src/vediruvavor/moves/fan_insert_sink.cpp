#include "vediruvavor/moves/fan_insert_sink.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "hostapi/object_moves.h"
#include "hostapi/object_notify.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "hostapi/symmetry.h"
#include "libkit/macro_sink.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/elements/flex_inserts.h"
#include "vediruvavor/moves/move_vent.h"

namespace vent {
namespace {

constexpr double kSinkInsertOnFan = 1.0;  // an insert's base point on a fan's connection

bool IsSinkInsertType(int type) { return type == types::kFlexRect || type == types::kFlexRound; }

// The inserts standing on the fan's connections in its view, where they stand now; a copy's source
// stood `shift` before the copy. Inserts in `except` stay.
std::vector<std::int32_t> SinkTiedInserts(std::int32_t fan, const std::vector<dt::reference>& except, double shiftX = 0,
                                      double shiftY = 0) {
  std::vector<std::int32_t> found;
  const int type = VentObjectType(fan);
  if (!IsFanType(type)) return found;
  CElemData f = EmptyElemData();
  if (ElementParamsOfObject(type, fan, f, 1) == 0) return found;
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, dt::ObjectView(fan));
  if (it == 0) return found;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
    const int t = VentObjectType(o);
    if (!IsSinkInsertType(t) || std::find(except.begin(), except.end(), o) != except.end()) continue;
    CElemData i = EmptyElemData();
    if (ElementParamsOfObject(t, o, i, 1) == 0) continue;
    for (const CElemConn& c : {f.conn1, f.conn2})
      if (std::fabs(i.x - (c.x - shiftX)) < kSinkInsertOnFan && std::fabs(i.y - (c.y - shiftY)) < kSinkInsertOnFan) {
        found.push_back(o);
        break;
      }
  }
  dt::DeleteIterator(it);
  return found;
}

// The insert drawn anew where the host put it, so that its block names that place.
std::int32_t SinkRedraw(std::int32_t insert) {
  const int type = VentObjectType(insert);
  CElemData r = EmptyElemData();
  if (!IsSinkInsertType(type) || ElementParamsOfObject(type, insert, r, 1) == 0) return insert;
  const std::int32_t drawn = RebuildElement(type, insert, r, false);
  return drawn != 0 ? drawn : insert;
}

struct SinkPlace {
  double x = 0, y = 0, angle = 0;
};

SinkPlace SinkPlaceOf(std::int32_t object) {
  SinkPlace p;
  dt::GetMacroPlacement(object, p.x, p.y, p.angle);
  return p;
}

// A fan and the inserts on it, where they stood before the host's step.
struct SinkFanBefore {
  SinkPlace fan;
  std::vector<std::pair<std::int32_t, SinkPlace>> inserts;
};

std::set<std::int32_t>& SinkCarried() {
  static std::set<std::int32_t> carried;
  return carried;
}

// The host tells each selected object before its step and each changed one after it: the inserts
// told before are the host's to move.
class FanInsertSink final : public libkit::MacroSink {
 public:
  bool Notify(dt::reference object, const dt::Object2DNotifyResult& onSheet) override {
    // The inserts stand in the fan's view: the step is redone there.
    const dt::Object2DNotifyResult result = onSheet.copy ? onSheet : libkit::NoticeInViewOf(object, onSheet);
    switch (result.type) {
      case dt::kObjectBeforeMove:
      case dt::kObjectBeforeRotate:
      case dt::kObjectBeforeMirror:
      case dt::kObjectBeforeScale:
      case dt::kObjectBeforeDelete:
        Remember(object);
        break;
      case dt::kObjectDeleted:
        // The inserts of a fan that goes go with it: they join nothing else.
        Carry(object, [](std::int32_t i) { return dt::DeleteObj(i), false; });
        break;
      case dt::kObjectMoved:
        if (result.copy) CopyWith(result);
        else Carry(object, [&](std::int32_t i) { return dt::MoveObj(i, result.x0, result.y0); });
        break;
      case dt::kObjectRotated:
        Carry(object, [&](std::int32_t i) {
          return dt::RotateObj(i, result.x1, result.y1, result.angle * 180 / std::numbers::pi);
        });
        break;
      case dt::kObjectMirrored:
        // Mirrored in the fan's line, each insert stands at the mirrored fan's connection.
        Carry(object, [&](std::int32_t i) { return dt::SymmetryObj(i, result.x1, result.y1, result.x0, result.y0, false) != 0; });
        break;
      case dt::kObjectScaled:
        Reseat(object);
        break;
      default:
        break;
    }
    return true;
  }

 private:
  void Remember(dt::reference object) {
    if (afterSeen_) {
      // A new step.
      told_.clear(), pending_.clear();
      afterSeen_ = false;
    }
    if (told_.empty()) ForgetCarriedInserts();
    told_.push_back(object);
    if (!IsFanType(VentObjectType(object))) return;
    Frame::Instance().EnsureObjects();
    SinkFanBefore before{SinkPlaceOf(object), {}};
    for (const std::int32_t i : SinkTiedInserts(object, {})) before.inserts.emplace_back(i, SinkPlaceOf(i));
    pending_[object] = before;
  }
  template <class Act>
  void Carry(dt::reference fan, Act&& act) {
    afterSeen_ = true;
    const auto p = pending_.find(fan);
    if (p == pending_.end()) return;
    const SinkFanBefore before = p->second;
    pending_.erase(p);
    for (const auto& [i, at] : before.inserts)
      if (!Told(i) && dt::ExistObj(i) && act(i)) SinkCarried().insert(SinkRedraw(i));
  }
  // A scaled fan is drawn anew at its own size where its base point went: its inserts, scaled with
  // it or left where they were, go to its connections as they stand from that point, at their own
  // size. The host draws anew those it told the library of.
  void Reseat(dt::reference fan) {
    afterSeen_ = true;
    const auto p = pending_.find(fan);
    if (p == pending_.end()) return;
    const SinkFanBefore before = p->second;
    pending_.erase(p);
    const SinkPlace now = SinkPlaceOf(fan);
    const double turn = now.angle - before.fan.angle;
    const double c = std::cos(turn * std::numbers::pi / 180), s = std::sin(turn * std::numbers::pi / 180);
    for (const auto& [i, at] : before.inserts) {
      if (!dt::ExistObj(i)) continue;
      const double ox = at.x - before.fan.x, oy = at.y - before.fan.y;
      const double tx = now.x + ox * c - oy * s, ty = now.y + ox * s + oy * c;
      const SinkPlace was = SinkPlaceOf(i);
      dt::MoveObj(i, tx - was.x, ty - was.y);
      if (std::fabs(turn) > 1e-9) dt::RotateObj(i, tx, ty, turn);
      if (!Told(i)) SinkCarried().insert(SinkRedraw(i));
    }
  }
  bool Told(std::int32_t object) const { return std::find(told_.begin(), told_.end(), object) != told_.end(); }
  // A copy is told once, after it, its copies in a group and their sources still selected: each
  // copied fan takes copies of its source's inserts that the person did not copy with it.
  void CopyWith(const dt::Object2DNotifyResult& result) {
    ForgetCarriedInserts();
    afterSeen_ = true;
    const std::vector<dt::reference> sources = dt::SelectedObjects();
    for (const dt::reference copy : dt::GroupMembers(result.newObjects)) {
      if (!IsFanType(VentObjectType(copy))) continue;
      Frame::Instance().EnsureObjects();
      const dt::Object2DNotifyResult local = libkit::NoticeInViewOf(copy, result);
      for (const std::int32_t source : SinkTiedInserts(copy, sources, local.x0, local.y0)) {
        const dt::reference made = dt::CopyObj(source, 0, 0, 0, local.x0, local.y0);
        if (made != 0) SinkCarried().insert(SinkRedraw(made));
      }
    }
  }

  std::vector<dt::reference> told_;
  std::map<dt::reference, SinkFanBefore> pending_;
  bool afterSeen_ = false;
};

// At namespace scope, so it outlives whatever takes its advice back at unload.
FanInsertSink fanInsertSink;

}  // namespace

bool AdviseFanInsertSink() { return fanInsertSink.Advise(); }
void UnadviseFanInsertSink() { fanInsertSink.Unadvise(); }

bool CarriedWithFan(std::int32_t object) { return SinkCarried().contains(object); }
void ForgetCarriedInserts() { SinkCarried().clear(); }

}  // namespace vent

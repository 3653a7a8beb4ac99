/*
 * Makes the library's macros follow what the host's own tools do to them. HandleObjectNotice finds
 * the macros a notice concerns, builds an item for each, applies the change to its parameters in
 * the coordinates of its view, calls ConnectEnds and stores the result. Items to rebuild are
 * counted in the library state, and one request to the host covers them. The same state lists the
 * macros still to get their notice after a step, which AwaitsNotice answers from while a notice is
 * being handled.
 */
#include "utilnet/host/object_events.h"

#include <algorithm>
#include <vector>

#include "utilnet/commands/library_objects.h"
#include "utilnet/host/host_application.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "hostapi/com.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/object_picking.h"
#include "hostapi/records.h"
#include "hostapi/selection.h"
#include "utilnet/items/base_item.h"

namespace utilnet {

namespace {

struct EventsView {
  coord origin;
  double scale = 1;
  double angle = 0;
};

// With no view, a failed read or a scale not above 0, the defaults stay: the conversion then
// changes nothing, and the callers never divide by 0.
EventsView ViewOfObject(dt::reference object) {
  EventsView v;
  dt::ViewRecord record{};
  const dt::reference view = dt::ObjectView(object);
  if (view != 0 && dt::GetViewParam(view, record) && record.scale > 0) {
    v.origin = {record.x, record.y};
    v.scale = record.scale;
    v.angle = record.angle;
  }
  return v;
}

std::vector<dt::reference> MacrosOf(dt::reference object) {
  if (object == 0) return {};
  if (dt::ObjectType(object) == dt::MACRO_OBJ) return {object};
  std::vector<dt::reference> macros;
  for (const dt::reference o : dt::GroupObjects(object)) {
    if (dt::ObjectType(o) == dt::MACRO_OBJ) macros.push_back(o);
  }
  return macros;
}

void MarkAndCount(CBaseItem& item) {
  item.MarkForRebuild();
  ++Library().changedObjectCount;
}

// One rebuild is asked for the changes since the last one; a request that failed is asked again.
void AskForRebuild() {
  LibraryState& state = Library();
  if (state.changedObjectCount < 1 || state.rebuildAsked) return;
  try {
    if (PostRebuild(true)) state.rebuildAsked = true;
  } catch (const dt::com::ComError& error) {
    // The error ends here, so the caller's loop still reaches the remaining macros.
    ShowComError(error);
  }
}

}  // namespace

// Types 1 and 3 are odd but not counted, so they neither let a copy through nor cause a store.
bool IsChangingNotice(int type) { return type >= 5 && type <= 15 && type % 2 == 1; }

namespace {

bool IsBeforeNotice(int type) { return type >= 2 && type <= 14 && type % 2 == 0; }

// The host tells every object of a step before it acts and each one after: a macro told before waits
// for its own notice after, and the first notice before of the next step starts afresh.
void NoteAwaitedNotices(const std::vector<dt::reference>& macros, const ObjectNotice& n) {
  LibraryState& state = Library();
  std::vector<dt::reference>& awaiting = state.awaitingNotice;
  const bool before = !n.copy && IsBeforeNotice(n.type);
  // Notices before for macros 1 and 2 give the list 1, 2; the notice after for 1 leaves 2 waiting.
  // Whatever is left over is cleared by the first notice before that follows another sort.
  if (before && !state.lastNoticeBefore) awaiting.clear();
  state.lastNoticeBefore = before;
  // A copy leaves the list alone, but the line above has already let it end the run of notices
  // before.
  if (n.copy) return;
  for (const dt::reference m : macros) {
    const auto at = std::find(awaiting.begin(), awaiting.end(), m);
    if (before && at == awaiting.end()) awaiting.push_back(m);
    if (!before && at != awaiting.end()) awaiting.erase(at);
  }
}

}  // namespace

bool AwaitsNotice(dt::reference macro) {
  const LibraryState& state = Library();
  return state.noticeInHand &&
         std::find(state.awaitingNotice.begin(), state.awaitingNotice.end(), macro) != state.awaitingNotice.end();
}

void HandleObjectNotice(dt::reference object, const ObjectNotice& n) {
  if (!Library().eventsEnabled) return;
  if (n.copy && !IsChangingNotice(n.type)) return;
  const double degrees = RadToDeg(n.angle);
  // Puts back the earlier value rather than false, so a notice handled within another does not
  // clear the outer one's flag.
  struct NoticeInHand {
    bool before = Library().noticeInHand;
    NoticeInHand() { Library().noticeInHand = true; }
    ~NoticeInHand() { Library().noticeInHand = before; }
  } inHand;
  const std::vector<dt::reference> macros = MacrosOf(n.copy ? n.newObjects : object);
  // Must precede the loop: on a notice after, its macros have to be off the waiting list while
  // their items are built.
  NoteAwaitedNotices(macros, n);
  for (const dt::reference m : macros) {
    if (GetObjectCommand(m, -1) == -1) continue;
    const auto item = CreateItem(GetObjectCommand(m, -1), m);
    if (!item || !item->par) continue;
    const EventsView view = ViewOfObject(m);
    const coord s{view.scale, view.scale};
    coord q, p;
    // A transform takes off the scaled origin: with origin x 10, scale 2 and point x 30 it gets
    // (30 - 20) / 2 = 5, the others (30 - 10) / 2 = 10.
    if (n.type == kNoticeTransform) {
      q = (n.point1 - view.origin * s) / s;
      p = (n.point0 - view.origin * s) / s;
    } else {
      q = (n.point1 - view.origin) / s;
      p = (n.point0 - view.origin) / s;
    }
    q.Rotate({0, 0}, -view.angle);
    p.Rotate({0, 0}, -view.angle);
    const coord d = p - q;
    if (n.copy) item->par->NewId();
    CBasePar& par = *item->par;
    switch (n.type) {
      // Before an action the parameters are not moved and nothing is stored below; only
      // ConnectEnds runs, with false.
      case 2: case 4: case 6: case 8: case 10: case 12: case 14:
        if (item->ConnectEnds(false, -1)) MarkAndCount(*item);
        break;
      case kNoticeMove:
        par.MoveBy(d);
        if (item->ConnectEnds(true, -1)) MarkAndCount(*item);
        break;
      case kNoticeRotate:
        par.RotateAbout(q, degrees);
        item->Recompute();
        if (item->ConnectEnds(true, -1)) MarkAndCount(*item);
        break;
      case kNoticeScale:
        par.ScaleAbout(q, n.pair);
        // The answer is not used: a scaled item is marked and counted either way.
        item->ConnectEnds(true, -1);
        MarkAndCount(*item);
        break;
      case kNoticeTransform:
        // The scale is multiplied back in, so the 5 of the example above is passed as 10.
        par.TransformBy(d * s, p * s, n.pair, degrees);
        item->ConnectEnds(true, -1);
        MarkAndCount(*item);
        break;
      case kNoticeMirror:
        par.MirrorAbout(q, p);
        item->Recompute();
        if (item->ConnectEnds(true, -1)) MarkAndCount(*item);
        break;
      default:
        break;
    }
    // Storing comes last so that it includes what the case above changed.
    if (IsChangingNotice(n.type)) {
      item->Recompute();
      item->StoreParameters();
    }
    AskForRebuild();
  }
}

}  // namespace utilnet

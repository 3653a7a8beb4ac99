/*
 * Gathers or looks for objects of one type through the host's iterator, for a group, a view or the
 * whole document. The four functions share Walk, which owns the iterator and hands objects to a
 * callback until it answers false. They differ in what the callback checks and when it stops.
 */
#include "vediruvavor/documents/object_lists.h"

#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"
#include "vediruvavor/base/vent_host.h"

namespace vent::docs {
namespace {

// Steps the iterator over the group's objects of the type, handing each on until `take` says stop.
template <class Take>
void Walk(int type, std::int32_t group, Take&& take) {
  // Without an iterator the callback never runs, so the callers end up with an empty list or
  // false.
  const dt::reference it = dt::CreateIterator(type, group);
  if (it == 0) return;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
    if (!take(o)) break;
  }
  dt::DeleteIterator(it);
}

}  // namespace

bool CollectObjects(std::vector<std::int32_t>& list, int type, std::int32_t group) {
  list.clear();
  Walk(type, group, [&](dt::reference o) {
    // An object the host no longer knows ends the walk; it is not skipped, and whatever follows it
    // is not collected.
    if (!dt::ExistObj(o)) return false;
    list.push_back(static_cast<std::int32_t>(o));
    return true;
  });
  return !list.empty();
}

// The view's state is set to 0 for the walk and restored from the saved copy afterwards. When the
// parameters cannot be read the objects are collected without touching the state.
bool CollectViewObjects(std::vector<std::int32_t>& list, int type, int view) {
  ViewParams params{};
  const bool known = Host().ReadViewParams(view, params);
  const std::int16_t state = params.state;
  if (known && state != 0) {
    params.state = 0;
    Host().WriteViewParams(view, params);
  }
  const bool found = CollectObjects(list, type, static_cast<std::int32_t>(dt::ViewByNumber(view)));
  if (known && state != 0) {
    params.state = state;
    Host().WriteViewParams(view, params);
  }
  return found;
}

bool CollectAllOfType(std::vector<std::int32_t>& list, int type) {
  list.clear();
  Walk(type, 0, [&](dt::reference o) {
    list.push_back(static_cast<std::int32_t>(o));
    return true;
  });
  return !list.empty();
}

bool HasObjectOfType(std::int32_t group, int type) {
  bool found = false;
  Walk(type, group, [&](dt::reference o) {
    // One object settles the answer: the walk stops after the first, whether it exists or not.
    found = dt::ExistObj(o);
    return false;
  });
  return found;
}

}  // namespace vent::docs

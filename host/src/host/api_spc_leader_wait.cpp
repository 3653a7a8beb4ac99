/*
 * Remembers which specification objects still wait for a position leader, in one set shared by the
 * whole process. Marks go in when an object is marked and leave only when a query finds them
 * outdated.
 */
#include <unordered_set>

#include "hostapi/specification.h"
#include "hostapi/spc_leader_wait.h"
#include "host/leader_wait_marks.h"

namespace host {
namespace {

std::unordered_set<dt::reference>& Waiting() {
  static std::unordered_set<dt::reference> waiting;
  return waiting;
}

}  // namespace

void MarkWaitingForLeader(dt::reference spcObject) { Waiting().insert(spcObject); }

}  // namespace host

namespace dt {

bool SpcWaitsForPosLeader(reference spcObject) {
  auto& waiting = host::Waiting();
  // An unmarked object gives false even if it has no leader.
  if (!waiting.contains(spcObject)) return false;
  if (SpcTakesPosLeader(spcObject)) return true;
  waiting.erase(spcObject);  // its leader came, or the object went
  return false;
}

}  // namespace dt

#pragma once

#include <cstdint>
#include <vector>

#include "hostapi/types.h"
#include "utilnet/settings/lib_param.h"

// The library-wide state that lives from load to unload: the settings tree, the flag that keeps the
// library's own changes from being taken for host events, and the count of objects changed since the
// last rebuild.

namespace utilnet {

class CBaseItem;

struct LibraryState {
  CLibParam settings;
  std::uint8_t eventsEnabled = 1;
  // A host notice is being handled: the items it reads bring their stored points along themselves.
  bool noticeInHand = false;
  // The macros the host told it would change and has not yet told it changed: the sheet shows them
  // changed, their stored points are still as before. The host's next step starts the list afresh.
  std::vector<dt::reference> awaitingNotice;
  bool lastNoticeBefore = false;
  CBaseItem* currentItem = nullptr;
  std::int32_t changedObjectCount = 0;
  // The host took the request for a rebuild of the changes counted (cleared by the rebuild).
  bool rebuildAsked = false;
};

LibraryState& Library();
inline CLibParam& Settings() { return Library().settings; }

// Clears EventsEnabled for its lifetime and sets it back however the scope ends.
class EventsPaused {
 public:
  EventsPaused() { Library().eventsEnabled = 0; }
  ~EventsPaused() { Library().eventsEnabled = 1; }
  EventsPaused(const EventsPaused&) = delete;
  EventsPaused& operator=(const EventsPaused&) = delete;
};

}  // namespace utilnet

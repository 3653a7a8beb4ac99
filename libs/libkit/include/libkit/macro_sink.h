#pragma once

#include <cstdint>

#include "hostapi/object_notify.h"
#include "hostapi/types.h"

namespace libkit {

// A sink for the host's notices on macros in every 2D document, advised once. A library keeps one at
// namespace scope, so it outlives whatever takes its advice back at unload.
class MacroSink : public dt::IObject2DNotify {
 public:
  // Advises the sink once; true when it is advised.
  bool Advise();
  // Takes the advice back; nothing when none is given.
  void Unadvise();

 private:
  std::uint32_t cookie_ = 0;
};

// The host tells a step's numbers on the sheet, one notice for every view a selection spans. A sink
// that redoes the step on what it keeps of an object (its ends, its inserts) works in that object's
// view, and carries the notice there first: a move's shift and a copy's (point 0), a turn's or a
// scaling's centre (point 1) and a scaling's factors, a mirror line's two points.
dt::Object2DNotifyResult NoticeInViewOf(dt::reference object, const dt::Object2DNotifyResult& onSheet);

}  // namespace libkit

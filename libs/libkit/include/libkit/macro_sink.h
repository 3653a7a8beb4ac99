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

}  // namespace libkit

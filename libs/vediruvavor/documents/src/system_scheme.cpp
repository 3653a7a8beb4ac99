#include "system_scheme.h"

namespace vent {

// The scheme's drawing is not built yet: nothing is written.
bool BuildSystemScheme(CDocVent& command, const ViewRecord& system, int commandNumber) {
  (void)command, (void)system, (void)commandNumber;
  return false;
}

}  // namespace vent

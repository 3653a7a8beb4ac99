#pragma once

#include "vediruvavor/base/records.h"

namespace vent {

class CDocVent;

// The axonometric scheme of one system (107) or the scheme of its aerodynamic exchange (115), saved as a
// document named after the system; false when nothing was written.
bool BuildSystemScheme(CDocVent& command, const ViewRecord& system, int commandNumber);

}  // namespace vent

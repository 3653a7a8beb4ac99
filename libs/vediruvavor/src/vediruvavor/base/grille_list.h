#pragma once

namespace vent {

// True when the grille list of the current database holds a grille for the system of the current
// view: its flow kind (0 exhaust, 1 supply) is the system's or 2 (both). False without the list.
bool HasGrillesForSystem();

}  // namespace vent

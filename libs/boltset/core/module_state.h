#pragma once

// What one library module keeps between the calls of one command: each module that compiles the
// core (Boltset, Manway) has its own. One command runs at a time on the host's thread.

namespace boltset {

class TConfig;
class TabstractThing;

// The settings of the running command (LIBRARYENTRY, the hot-point object, or the caller of GETOBJ).
TConfig* CurrentConfig();
void SetCurrentConfig(TConfig* config);
// The thing an insertion runs for; the host's callbacks reach it only through this.
TabstractThing* CurrentThing();
void SetCurrentThing(TabstractThing* thing);
// An insertion asks its placement to restart with the angle input switched over.
bool ToggleRequest();
void SetToggleRequest(bool on);

// Whether the host runs the library while one of its macro objects is edited.
bool HostEditsMacro();

}  // namespace boltset

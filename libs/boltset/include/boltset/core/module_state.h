#pragma once

// What one library module keeps between the calls of one command: each module that compiles the
// core (Boltset, Manway) has its own. One command runs at a time on the host's thread.

#include <memory>

#include "hostapi/automation.h"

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

// The host's automation interfaces: the root, the active 2D document (empty when none) and the 2D
// mathematics object. LIBRARYENTRY binds them; the root is made on first use when still empty.
struct Automation {
  std::shared_ptr<dt::automation::IDraftonRoot> root;
  std::shared_ptr<dt::automation::IDocument2D> document;
  std::shared_ptr<dt::automation::IMathematic2D> mathematics;
};
Automation& HostAutomation();
// The root, made when none is bound yet.
dt::automation::IDraftonRoot& AutomationRoot();
// Binds the root and asks it for the active document and the mathematics object anew.
void BindAutomation();
// Lets them go, mathematics first (the module unloads).
void ReleaseAutomation();

}  // namespace boltset

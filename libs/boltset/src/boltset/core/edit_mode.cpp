/*
 * Turns the host's macro editing mode into a yes or no.
 */
#include "boltset/core/module_state.h"
#include "hostapi/macro_edit.h"

namespace boltset {

bool HostEditsMacro() { return dt::EditMacroMode() != 0; }

}  // namespace boltset

#include "core/module_state.h"

namespace boltset {

// The host's macro-edit state arrives with its macro-editing service.
bool HostEditsMacro() { return false; }

}  // namespace boltset

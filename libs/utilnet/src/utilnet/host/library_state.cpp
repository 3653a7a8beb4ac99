/*
 * Holds the one shared state object, constructed when Library is first called.
 */
#include "utilnet/host/library_state.h"

namespace utilnet {

LibraryState& Library() {
  static LibraryState state;
  return state;
}

}  // namespace utilnet

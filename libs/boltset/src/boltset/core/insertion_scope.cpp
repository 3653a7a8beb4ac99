/*
 * Sets EditMode and the module-wide current thing, then clears the latter on exit without
 * restoring an earlier one, so scopes must not nest.
 */
#include "boltset/core/insertion_scope.h"

#include "boltset/core/abstract_thing.h"
#include "boltset/core/module_state.h"
#include "boltset/core/spc_renewal.h"

namespace boltset {

InsertionScope::InsertionScope(TabstractThing& thing) {
  thing.EditMode = HostEditsMacro() ? 1 : 0;
  SetCurrentThing(&thing);
}

InsertionScope::~InsertionScope() {
  SetCurrentThing(nullptr);
  NoteEditedSpcObjects(false);
}

}  // namespace boltset

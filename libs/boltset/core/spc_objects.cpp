/*
 * Chooses between making a thing's specification objects and deleting those of its geometry.
 */
#include "core/abstract_thing.h"
#include "core/config.h"
#include "core/module_state.h"

namespace boltset {

bool TabstractThing::MakeSpcObjects(dt::reference geometry) {
  const TConfig* config = CurrentConfig();
  if (HasSpcObject() && Common().makeSpc == 1) {
    bool made = false;
    // The call stands before made, so a success doesn't stop the remaining objects from being
    // tried.
    for (std::int32_t i = 0; i < GetSpcObjectCount(); ++i) made = CreateSpcObject(geometry, i) || made;
    return made;
  }
  // The deletion is keyed by the library name and style in the settings.
  if (config != nullptr) DeleteSpcObjects(geometry, config->LibName, config->IndexStyle);
  return false;
}

// Specification objects arrive with the host's specification service.
bool TabstractThing::CreateSpcObject(dt::reference, std::int32_t) { return false; }
std::int32_t TabstractThing::DeleteSpcObjects(dt::reference, const std::string&, std::int32_t) { return 0; }

}  // namespace boltset

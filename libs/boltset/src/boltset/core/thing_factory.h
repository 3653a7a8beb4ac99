#pragma once

#include <memory>

#include "boltset/core/abstract_thing.h"

namespace boltset {

// A single thing of a command, created (reading the macro under edit when the host edits one),
// recalculated and carrying its command id; none for an id that is no single thing.
std::unique_ptr<TabstractThing> CreateThing(int command);
// The object of a single thing's class for a command, not created yet; none for another id.
std::unique_ptr<TabstractThing> NewThing(int command);

}  // namespace boltset

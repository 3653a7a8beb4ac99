#pragma once

#include <memory>

#include "boltset/core/abstract_thing.h"

namespace boltset {

// A thing of any command of the library, the fastener joint included (the hot-point object's
// thing); none for an id no class serves.
std::unique_ptr<TabstractThing> CreateAnyThing(int type);
// GETOBJ's thing for a request record, built with the classes' CreateFromParam; none for a type
// it does not build.
std::unique_ptr<TabstractThing> CreateFromRecord(const fAnyThingParam& record);

}  // namespace boltset

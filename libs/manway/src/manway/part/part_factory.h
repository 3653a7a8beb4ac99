#pragma once

#include <cstdint>
#include <memory>

#include "boltset/core/abstract_thing.h"

// The library's factory of parametric objects by command id: generic parts, covers, and the
// fasteners and joints that the Boltset library builds.

namespace manway {

// A new object of the id, or none (an id nobody makes, or Boltset handing back no object).
// `parent` is the attach point of an owning assembly, none for a part of its own.
std::unique_ptr<boltset::TabstractThing> CreatePart(std::int32_t id, boltset::THostPoint* parent, double diameter,
                                                    double pressure, double length);

}  // namespace manway

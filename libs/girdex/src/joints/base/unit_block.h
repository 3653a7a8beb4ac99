#pragma once

#include "records/records.h"

// The header every joint's stored block starts with, as outside input.
namespace girdex {

// Every number of the header is finite (texts are cut at the field's end when read).
bool UnitBaseIsSound(const UnitBaseStruct& base);

}  // namespace girdex

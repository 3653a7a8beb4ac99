#pragma once

#include "girdex/base/records.h"

// The spider's plate document: the plate with the middle member horizontal.
namespace girdex {

class SpiderUnit;

// Mass in kg of the plate rectangle (its sides measured from the joint point).
double SpiderPlateMass(const SpiderStruct& spider);

// False when the document could not be made.
bool DrawSpiderDetail(SpiderUnit& unit);

}  // namespace girdex

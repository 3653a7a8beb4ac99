#pragma once

#include "joint/joint.h"

namespace boltset {

// Shows the joint's dialog ("Крепежный элемент") modally on the working joint; true on OK.
bool RunJointDialog(TAssmFix& working);

}  // namespace boltset

#pragma once

#include "girdex/sarray.h"

// Which joints hold a member: the request keys joints write onto marking lines, each value starting
// with the joint's id.
namespace girdex {

inline constexpr double kJointAttrKey = 251355209417.0;

// Whether the attribute type key is one a joint writes on its members (within 0.1).
bool IsJointRequestKey(double key);
// Whether some id of the list lies within 0.001 of x.
bool ContainsId(const SArray<double>& ids, double x);

}  // namespace girdex

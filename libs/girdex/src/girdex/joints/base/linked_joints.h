#pragma once

#include <cstdint>
#include <vector>

#include "girdex1/sarray.h"
#include "hostapi/types.h"

// Which joints hold a member: the request keys joints write onto marking lines, each value starting
// with the joint's id.
namespace girdex {

// Whether the attribute type key is one a joint writes on its members (within 0.1).
bool IsJointRequestKey(double key);
// Whether some id of the list lies within 0.001 of x.
bool ContainsId(const girdex1::SArray<double>& ids, double x);

struct LinkedJoint {
  dt::reference macro;
  std::int32_t unitType;
};
// The ids of the joints whose requests the marking line carries (duplicates stay).
girdex1::SArray<double> JointIdsOnLine(dt::reference line);
// The joint macros of the document that hold the member of the marking line, each once, in the
// document's order; none for line 0.
std::vector<LinkedJoint> LinkedJointsOf(dt::reference line);

}  // namespace girdex

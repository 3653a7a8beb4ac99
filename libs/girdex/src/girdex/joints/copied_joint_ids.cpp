#include "girdex/joints/copied_joint_ids.h"

#include <algorithm>

#include "girdex1/attr_types.h"
#include "girdex/members/profile.h"

namespace girdex {

double CopiedJointIds::For(double sourceId) {
  const auto found = std::find_if(ids_.begin(), ids_.end(), [&](const auto& p) { return p.first == sourceId; });
  if (found != ids_.end()) return found->second;
  const double id = UnusedId({girdex1::attr::kJoint});
  ids_.emplace_back(sourceId, id);
  return id;
}

}  // namespace girdex

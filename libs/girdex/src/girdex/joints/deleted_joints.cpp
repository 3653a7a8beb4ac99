/*
 * Pairs the two notices of one deletion: rows read from joint macros before they go are kept in a
 * single shared list, and each is found again by its macro reference once the object has gone. The
 * first notice must come before the second, since JointMacroGone does nothing for an object it has
 * no entry for.
 */
#include "girdex/joints/deleted_joints.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/joints/delete_joint.h"
#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

struct GoingJoint {
  dt::reference macro = 0;
  JointAttrRow row{};
};

// The joints of the deletion under way; emptied as the host tells they went.
std::vector<GoingJoint>& Going() {
  static std::vector<GoingJoint> going;
  return going;
}

}  // namespace

void JointMacroGoing(dt::reference object) {
  if (object == 0 || dt::ObjectType(object) != dt::MACRO_OBJ) return;
  GoingJoint g{object, {}};
  if (MacroJointRow(object, g.row)) Going().push_back(g);
}

void JointMacroGone(dt::reference object) {
  std::vector<GoingJoint>& going = Going();
  const auto at = std::find_if(going.begin(), going.end(), [&](const GoingJoint& g) { return g.macro == object; });
  if (at == going.end()) return;
  // Copied out before the erase, which invalidates the iterator.
  const JointAttrRow row = at->row;
  going.erase(at);
  if (FindJointMacro(row.id) == 0) RemoveJointRequests(row.id, row.unitType);
}

void ForgetGoingJoints() { Going().clear(); }

}  // namespace girdex

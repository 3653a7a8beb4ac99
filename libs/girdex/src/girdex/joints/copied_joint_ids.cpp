#include "girdex/joints/copied_joint_ids.h"

#include <algorithm>
#include <cmath>

#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex1/attr_types.h"
#include "girdex/members/profile.h"
#include "hostapi/attributes.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kCopiedJointReach = 0.1;  // two joint points coincide within this

// The id of a joint of its own, of the source's kind, standing at the source's point moved by
// (dx, dy); 0 when none stands there.
double CopyStandingThere(double sourceId, double dx, double dy) {
  const dt::reference source = FindJointMacro(sourceId);
  JointAttrRow sourceRow{};
  Pt at;
  if (source == 0 || !MacroJointRow(source, sourceRow) || !MacroAttachPoint(source, at)) return 0;
  const double x = at.x + dx, y = at.y + dy;
  double found = 0;
  for (const dt::reference o : dt::ObjectsNear(x, y, kCopiedJointReach)) {
    JointAttrRow row{};
    Pt there;
    if (o == source || dt::ObjectType(o) != dt::MACRO_OBJ || !MacroJointRow(o, row) || row.id == sourceId ||
        row.unitType != sourceRow.unitType || !MacroAttachPoint(o, there) ||
        std::fabs(there.x - x) > kCopiedJointReach || std::fabs(there.y - y) > kCopiedJointReach ||
        FindJointMacro(row.id) != o)
      continue;
    if (found == 0 || row.id < found) found = row.id;
  }
  return found;
}

}  // namespace

double CopiedJointIds::For(double sourceId, double dx, double dy) {
  const auto found = std::find_if(ids_.begin(), ids_.end(), [&](const auto& p) { return p.first == sourceId; });
  if (found != ids_.end()) return found->second;
  double id = CopyStandingThere(sourceId, dx, dy);
  if (id == 0) id = UnusedId({attr::kJoint});
  ids_.emplace_back(sourceId, id);
  return id;
}

}  // namespace girdex

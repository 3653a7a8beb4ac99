#include "girdex/commands/step_holes.h"

#include <cmath>

#include "girdex/base/records.h"
#include "girdex/commands/step_bolts.h"
#include "hostapi/attributes.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"

namespace girdex {

std::vector<SizeCircle> ReadStepBolts(const ProfileStruct& member, Pt workStart, double acrossScale) {
  std::vector<SizeCircle> out;
  const double a = dt::AngleOf(member.x1, member.y1, member.x2, member.y2) * M_PI / 180;
  const double c = std::cos(a), s = std::sin(a);
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(kStepBoltKey));
  if (it == 0) return out;
  for (dt::reference attr = dt::MoveAttrIterator(it, dt::kFirstObject); attr != 0;
       attr = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(attr);
    StepBoltRow row{};
    dt::CircleParam circle{};
    if (dt::ObjectType(owner) != dt::CIRCLE_OBJ || !dt::ReadAttrRow(attr, 0, 0, &row, sizeof row) ||
        row.memberId != member.id || dt::GetObjParam(owner, &circle, sizeof circle, 0) == 0)
      continue;
    const double dx = circle.xc - workStart.x, dy = circle.yc - workStart.y;
    SizeCircle hole;
    hole.x = circle.xc;
    hole.y = circle.yc;
    hole.along = static_cast<float>(dx * c + dy * s);
    hole.across = static_cast<float>((-dx * s + dy * c) * acrossScale);
    hole.diameter = row.diameter;
    out.push_back(hole);
  }
  dt::DeleteAttrIterator(it);
  return out;
}

}  // namespace girdex

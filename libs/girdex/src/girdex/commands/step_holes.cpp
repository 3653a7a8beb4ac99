#include "girdex/commands/step_holes.h"

#include <algorithm>
#include <cmath>

#include "girdex/base/records.h"
#include "girdex/commands/step_bolts.h"
#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"

namespace girdex {
namespace {

// Two points coincide within 0.1 in the drawing.
constexpr double kStandTolerance = 0.1;

struct StepBolt {
  dt::reference attr = 0, circle = 0;
  StepBoltRow row{};
  dt::CircleParam at{};
};

// Every step-bolt circle of the member id, in the document's order.
std::vector<StepBolt> StepBoltsOf(double memberId) {
  std::vector<StepBolt> out;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(kStepBoltKey));
  if (it == 0) return out;
  for (dt::reference attr = dt::MoveAttrIterator(it, dt::kFirstObject); attr != 0;
       attr = dt::MoveAttrIterator(it, dt::kNextObject)) {
    StepBolt b;
    b.attr = attr;
    b.circle = dt::AttrOwner(attr);
    if (dt::ObjectType(b.circle) == dt::CIRCLE_OBJ && dt::ReadAttrRow(attr, 0, 0, &b.row, sizeof b.row) &&
        b.row.memberId == memberId && dt::GetObjParam(b.circle, &b.at, sizeof b.at, 0) != 0)
      out.push_back(b);
  }
  dt::DeleteAttrIterator(it);
  return out;
}

}  // namespace

bool StandsOnMember(const ProfileStruct& member, double x, double y) {
  const double lx = member.x2 - member.x1, ly = member.y2 - member.y1, length = std::hypot(lx, ly);
  if (!(length > 0)) return false;
  const double dx = x - member.x1, dy = y - member.y1;
  const double along = (dx * lx + dy * ly) / length, across = (-dx * ly + dy * lx) / length;
  const double section = std::max(std::fabs(member.width), std::fabs(member.height));
  return along >= -kStandTolerance && along <= length + kStandTolerance && std::fabs(across) <= section + kStandTolerance;
}

std::vector<SizeCircle> ReadStepBolts(const ProfileStruct& member, Pt workStart, double acrossScale) {
  std::vector<SizeCircle> out;
  const double a = dt::AngleOf(member.x1, member.y1, member.x2, member.y2) * M_PI / 180;
  const double c = std::cos(a), s = std::sin(a);
  // A circle of the member's id off the member is not one of its holes (a copy of its bolts that went
  // elsewhere without being told to).
  for (const StepBolt& b : StepBoltsOf(member.id)) {
    if (!StandsOnMember(member, b.at.xc, b.at.yc)) continue;
    const double dx = b.at.xc - workStart.x, dy = b.at.yc - workStart.y;
    SizeCircle hole;
    hole.x = b.at.xc;
    hole.y = b.at.yc;
    hole.along = static_cast<float>(dx * c + dy * s);
    hole.across = static_cast<float>((-dx * s + dy * c) * acrossScale);
    hole.diameter = b.row.diameter;
    out.push_back(hole);
  }
  return out;
}

int AdoptCopiedStepBolts(double sourceId, const ProfileStruct& copy, double dx, double dy,
                         const std::vector<dt::reference>* copies) {
  ProfileStruct source = copy;
  source.x1 = static_cast<float>(copy.x1 - dx), source.y1 = static_cast<float>(copy.y1 - dy);
  source.x2 = static_cast<float>(copy.x2 - dx), source.y2 = static_cast<float>(copy.y2 - dy);
  int taken = 0;
  for (StepBolt& b : StepBoltsOf(sourceId)) {
    if (!StandsOnMember(copy, b.at.xc, b.at.yc)) continue;
    // Copied along its own line a bolt stands on the source as well: there only the copy tool's word
    // tells a copy from the source's own.
    const bool copied = !StandsOnMember(source, b.at.xc, b.at.yc) ||
                        (copies && std::find(copies->begin(), copies->end(), b.circle) != copies->end());
    if (!copied) continue;
    b.row.memberId = copy.id;
    if (dt::WriteAttrRow(b.attr, 0, 0, &b.row, sizeof b.row, girdex1::attr::kPassword) != 0) ++taken;
  }
  return taken;
}

}  // namespace girdex

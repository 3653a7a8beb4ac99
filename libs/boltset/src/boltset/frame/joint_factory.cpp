#include "boltset/frame/joint_factory.h"

#include "boltset/core/resource_ids.h"
#include "boltset/core/thing_factory.h"
#include "boltset/joint/joint.h"

namespace boltset {

std::unique_ptr<TabstractThing> CreateAnyThing(int type) {
  if (type != cmd::kJoint) return CreateThing(type);
  auto joint = std::make_unique<TAssmFix>();
  joint->Create(0);
  return joint;
}

std::unique_ptr<TabstractThing> CreateFromRecord(const fAnyThingParam& record) {
  // Holes are for joints only; Manway gets the single fasteners and the joints.
  std::unique_ptr<TabstractThing> thing;
  if (record.type == kJointType || record.type == kStudJointType) {
    thing = std::make_unique<TAssmFix>();
  } else if (record.type != cmd::kHole) {
    thing = NewThing(record.type);
  }
  if (thing) thing->CreateFromParam(record);
  return thing;
}

}  // namespace boltset

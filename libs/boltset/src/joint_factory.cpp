/*
 * Two factories turn a command number or a stored record into an object on the heap that the
 * caller then owns. The first sets up new things, the second rebuilds one from its record.
 */
#include "joint_factory.h"

#include "core/bolt.h"
#include "core/nut.h"
#include "core/resource_ids.h"
#include "core/stud.h"
#include "core/thing_factory.h"
#include "core/washer.h"
#include "joint/joint.h"

namespace boltset {

// The joint takes its own branch with Create(0); any other type is left to CreateThing, whose null
// for an unserved command is passed on.
std::unique_ptr<TabstractThing> CreateAnyThing(int type) {
  if (type != cmd::kJoint) return CreateThing(type);
  auto joint = std::make_unique<TAssmFix>();
  joint->Create(0);
  return joint;
}

// The type picks only the class and, for nuts, studs and washers, the standard; the values come
// from CreateFromParam. An unlisted type gives null.
std::unique_ptr<TabstractThing> CreateFromRecord(const fAnyThingParam& record) {
  std::unique_ptr<TabstractThing> thing;
  switch (record.type) {
    case cmd::kBolt: thing = std::make_unique<TBolt>(); break;
    case cmd::kNut2038: thing = std::make_unique<TGayka>(kNut2038); break;
    case cmd::kNut2041: thing = std::make_unique<TGayka>(kNut2041); break;
    case cmd::kNut9064: thing = std::make_unique<TGayka>(kNut9064); break;
    case cmd::kStud2039: thing = std::make_unique<Shpilka>(kStud2039); break;
    case cmd::kStud2040: thing = std::make_unique<Shpilka>(kStud2040); break;
    case cmd::kWasher2042: thing = std::make_unique<TShayba>(kWasher2042); break;
    case cmd::kWasher9065: thing = std::make_unique<TShayba>(kWasher9065); break;
    case kJointType:
    case kStudJointType: thing = std::make_unique<TAssmFix>(); break;
    default: return nullptr;
  }
  thing->CreateFromParam(record);
  return thing;
}

}  // namespace boltset

/*
 * Turns a command id into a ready fastener object. NewThing picks the class, and for nuts, studs
 * and washers passes the kind that tells them apart; CreateThing builds on it by running Create,
 * Recalc and SetCommand. An unknown id gives null from both, so callers must test the result.
 */
#include "boltset/core/thing_factory.h"

#include "boltset/core/bolt.h"
#include "boltset/core/nut.h"
#include "boltset/core/hole.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/stud.h"
#include "boltset/core/washer.h"

namespace boltset {

std::unique_ptr<TabstractThing> NewThing(int command) {
  std::unique_ptr<TabstractThing> thing;
  switch (command) {
    case cmd::kBolt: thing = std::make_unique<TBolt>(); break;
    case cmd::kNut2038: thing = std::make_unique<TGayka>(kNut2038); break;
    case cmd::kNut2041: thing = std::make_unique<TGayka>(kNut2041); break;
    case cmd::kNut9064: thing = std::make_unique<TGayka>(kNut9064); break;
    case cmd::kStud2039: thing = std::make_unique<Shpilka>(kStud2039); break;
    case cmd::kStud2040: thing = std::make_unique<Shpilka>(kStud2040); break;
    case cmd::kWasher2042: thing = std::make_unique<TShayba>(kWasher2042); break;
    case cmd::kWasher9065: thing = std::make_unique<TShayba>(kWasher9065); break;
    case cmd::kHole: thing = std::make_unique<TApperture>(); break;
    default: return nullptr;
  }
  return thing;
}

std::unique_ptr<TabstractThing> CreateThing(int command) {
  std::unique_ptr<TabstractThing> thing = NewThing(command);
  if (!thing) return nullptr;
  thing->Create();
  // Works from the parameters that Create leaves, so it has to follow it. The result is dropped: a
  // thing whose sizes were not found is still returned.
  thing->Recalc();
  thing->SetCommand(command);
  return thing;
}

}  // namespace boltset

/*
 * Turns a stored unit type number into a joint object and runs joint commands through it. The
 * numbers are matched with the constants in the header, so a new joint kind needs a constant there
 * and a case here.
 */
#include "girdex/joints/unit_factory.h"

#include "girdex/joints/butt/joint_unit.h"
#include "girdex/joints/cross/cross_unit.h"
#include "girdex/joints/gusset/fashion_unit.h"
#include "girdex/joints/shoe/shoe_unit.h"
#include "girdex/joints/simple/simple_unit.h"
#include "girdex/joints/spider/spider_unit.h"

namespace girdex {

std::unique_ptr<BaseUnit> CreateUnitOfType(int unitType) {
  switch (unitType) {
    case kUnitSimple:
      return std::make_unique<SimpleUnit>();
    case kUnitButt:
      return std::make_unique<JointUnit>();
    case kUnitCross:
      return std::make_unique<CrosUnit>();
    case kUnitSpider:
      return std::make_unique<SpiderUnit>();
    case kUnitShoe:
      return std::make_unique<ShoeUnit>();
    case kUnitGusset:
      // One class serves both gusset types; the flag tells them apart.
      return std::make_unique<FashionUnit>(false);
    case kUnitButtGusset:
      return std::make_unique<FashionUnit>(true);
    default:
      return nullptr;
  }
}

void RunJointCommand(int unitType) {
  // An unknown type does nothing; otherwise the unit lives only for this call.
  if (std::unique_ptr<BaseUnit> unit = CreateUnitOfType(unitType)) unit->Run(unitType, false);
}

}  // namespace girdex

/*
 * Turns a command number into a new development object through one table of creating functions.
 * The number is written into the object after construction, since the constructors do not receive
 * it.
 */
#include "base/command_factory.h"

#include <functional>
#include <map>

#include "cone/conic.h"
#include "cone/cut_conic.h"
#include "skew_cone/cut_conic_skew.h"
#include "cylinder/cut_cyl.h"
#include "cylinder_type2/cut_cyl_type2.h"
#include "skew_cone/skew_axis.h"
#include "elbow/lead_cons.h"
#include "transition/pas_cir_rect.h"
#include "tee/tee.h"
#include "tee2/tee_t2.h"

namespace rizizi {
namespace {

// One line per development: later developments only add a line here.
const std::map<int, std::function<std::unique_ptr<CDraft>()>>& Table() {
  // Built on the first call and shared afterwards. It holds functions, not objects, so a
  // development is constructed only when asked for. The map sorts by number, so the order of lines
  // is free, but each number must be unique.
  static const std::map<int, std::function<std::unique_ptr<CDraft>()>> table{
      {3, [] { return std::make_unique<CCutCyl>(); }},
      {4, [] { return std::make_unique<CCutConic>(); }},
      {5, [] { return std::make_unique<CCutConicSkew>(); }},
      {6, [] { return std::make_unique<CCutConSkewAxis>(); }},
      {11, [] { return std::make_unique<CCutCylType2>(); }},
      {12, [] { return std::make_unique<CConic>(); }},
      {7, [] { return std::make_unique<CTee>(); }},
      {8, [] { return std::make_unique<CPassCirRect>(); }},
      {9, [] { return std::make_unique<CLeadCons>(); }},
      {10, [] { return std::make_unique<CTeeT2>(); }},
  };
  return table;
}

}  // namespace

std::unique_ptr<CDraft> CommandFactory(int command) {
  const auto& table = Table();
  auto it = table.find(command);
  // Numbers 1 and 2, for example, end here, so callers must test the result.
  if (it == table.end()) return nullptr;
  std::unique_ptr<CDraft> draft = it->second();
  draft->command = command;
  return draft;
}

}  // namespace rizizi

#include "vediruvavor/moves/copy_sources.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "vediruvavor/elements/element.h"
#include "hostapi/objects.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {
namespace {

constexpr double kSamePlace = 0.01;

std::string StoredBlock(dt::reference macro) {
  const int size = dt::GetMacroParamSize(macro);
  if (size <= 0) return {};
  std::string block(static_cast<std::size_t>(size), '\0');
  if (dt::GetMacroParam(macro, block.data(), size) != size) return {};
  return block;
}

// Whether the element stands where its stored block puts it.
bool AtStoredPlace(int type, dt::reference macro) {
  CElemData stored = EmptyElemData();
  if (ElementParamsOfObject(type, macro, stored, 0) == 0) return false;
  double x = 0, y = 0, angle = 0;
  if (!dt::GetMacroPlacement(macro, x, y, angle)) return false;
  return std::fabs(x - stored.x) < kSamePlace && std::fabs(y - stored.y) < kSamePlace;
}

}  // namespace

bool IsCopyOfOthers(dt::reference selection, dt::reference others) {
  // The selected elements' blocks, each waiting for a source; a selected element in its stored place
  // was not carried anywhere.
  std::unordered_map<std::string, bool> sourceFound;
  for (const dt::reference o : dt::GroupObjects(selection)) {
    const int type = VentObjectType(o);
    if (type < types::kFirstType) continue;
    if (AtStoredPlace(type, o)) return false;
    std::string block = StoredBlock(o);
    if (block.empty()) return false;
    sourceFound.emplace(std::move(block), false);
  }
  if (sourceFound.empty()) return false;
  // Only an element whose block matches is read further: a move of a few elements stays cheap.
  std::size_t waiting = sourceFound.size();
  for (const dt::reference s : dt::GroupObjects(others)) {
    const auto it = sourceFound.find(StoredBlock(s));
    if (it == sourceFound.end() || it->second) continue;
    const int type = VentObjectType(s);
    if (type < types::kFirstType || !AtStoredPlace(type, s)) continue;
    it->second = true;
    if (--waiting == 0) return true;
  }
  return false;
}

}  // namespace vent

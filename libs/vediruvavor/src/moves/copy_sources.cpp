/*
 * Decides whether every library element in a selection is a copy of an element outside it. A
 * copied element carries its source's parameter block but no longer stands at the coordinates
 * stored there, while the source still does. IsCopyOfOthers therefore uses AtStoredPlace to tell
 * the two apart and StoredBlock to match them byte for byte.
 */
#include "moves/copy_sources.h"

#include <cmath>
#include <string>
#include <unordered_set>

#include "elements/element.h"
#include "hostapi/objects.h"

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
  // The blocks of the other elements that stand in their stored places: a source keeps its place.
  std::unordered_set<std::string> sources;
  bool sourcesRead = false;
  bool any = false;
  for (const dt::reference o : dt::GroupObjects(selection)) {
    const int type = VentObjectType(o);
    if (type <= 0) continue;
    // One element still in its stored place settles the answer for the whole selection.
    if (AtStoredPlace(type, o)) return false;
    // The other group is read once, and only when a displaced element needs it.
    if (!sourcesRead) {
      for (const dt::reference s : dt::GroupObjects(others)) {
        const int sourceType = VentObjectType(s);
        if (sourceType > 0 && AtStoredPlace(sourceType, s)) sources.insert(StoredBlock(s));
      }
      sourcesRead = true;
    }
    const std::string block = StoredBlock(o);
    // An unreadable block comes back empty and must not match a source whose block was unreadable
    // too.
    if (block.empty() || sources.count(block) == 0) return false;
    any = true;
  }
  // Stays false for a selection without library elements.
  return any;
}

}  // namespace vent

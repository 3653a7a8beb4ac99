#include <algorithm>

#include "host_state.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"

namespace dt {
namespace {

// References are never reused, so a stale entry is recognised by its object being gone.
std::vector<reference>& Selection() {
  static std::vector<reference> selection;
  return selection;
}

}  // namespace

bool SelectObject(reference object, bool on) {
  auto& selection = Selection();
  if (!host::State::Get().FindObject(object)) return false;
  std::erase(selection, object);
  if (on) selection.push_back(object);
  return true;
}

std::vector<reference> SelectedObjects() {
  auto& selection = Selection();
  std::erase_if(selection, [](reference r) { return !host::State::Get().FindObject(r); });
  return selection;
}

void ClearSelection() { Selection().clear(); }

}  // namespace dt

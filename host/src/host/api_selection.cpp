#include <algorithm>

#include "host/api_model.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"

namespace dt {

bool SelectObject(reference object, bool on) {
  auto& selection = api::Session().selection;
  const host::ObjectRef ref = api::ObjectRef(object);
  if (!api::Docs().FindObject(ref)) return false;
  std::erase(selection, ref);
  if (on) selection.push_back(ref);
  return true;
}

std::vector<reference> SelectedObjects() {
  auto& selection = api::Session().selection;
  // References are never reused, so a stale entry is recognised by its object being gone.
  std::erase_if(selection, [](host::ObjectRef r) { return !api::Docs().FindObject(r); });
  std::vector<reference> out;
  for (host::ObjectRef r : selection) out.push_back(r.value());
  return out;
}

void ClearSelection() { api::Session().selection.clear(); }

}  // namespace dt

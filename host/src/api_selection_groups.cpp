#include <map>
#include <string>

#include "api_model.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "ui/driver.h"

namespace dt {
namespace {

std::map<std::string, reference>& Named() {
  static std::map<std::string, reference> groups;
  return groups;
}

}  // namespace

int SelectionCount() { return static_cast<int>(SelectedObjects().size()); }

reference StoreSelection(const std::string& name) {
  const std::vector<reference> selected = SelectedObjects();
  if (selected.empty()) return 0;
  auto& named = Named();
  if (const auto it = named.find(name); it != named.end()) {
    if (ExistObj(it->second)) ClearGroup(it->second);
    named.erase(it);
  }
  const reference group = NewGroup(0);
  EndGroup();
  if (!group) return 0;
  for (const reference o : selected) AddObjGroup(group, o);
  named[name] = group;
  return group;
}

reference NamedGroup(const std::string& name) {
  const auto& named = Named();
  const auto it = named.find(name);
  return it != named.end() && ExistObj(it->second) ? it->second : 0;
}

bool FillGroup(reference group, int mode, int, double, double, double, double) {
  if (mode != kFillWholeView || !ExistObj(group)) return false;
  const reference it = CreateIterator(0, CurrentView());
  if (!it) return true;
  for (reference o = MoveIterator(it, kFirstObject); o; o = MoveIterator(it, kNextObject)) AddObjGroup(group, o);
  DeleteIterator(it);
  return true;
}

void EndObjectEdit() { ui::TheDriver().Trace("end of object edit"); }

}  // namespace dt

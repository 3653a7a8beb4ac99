/*
 * Gives elements copied by the host groups like those their sources lie in. GroupElementCopies
 * maps sources to copies, visits a stored group once however many of its elements were copied, and
 * puts the copied members into a new group. FormworkTypesOf tells whether the old group carries a
 * formwork name; if so, the new one is stamped with the same designation and a fresh identity.
 * FormworkOfLoneView builds and stamps a group for a single view macro.
 */
#include "zavizadu/formwork/element_copies.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "appbase/geometry/object_frames.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/obj_walkers.h"
#include "zavizadu/formwork/formwork_names.h"
#include "zavizadu/formwork/placement_leftovers.h"
#include "zavizadu/objects/host_queries.h"

namespace zavizadu {

namespace {

constexpr FormworkAttrTypes kAllFormworkTypes[] = {kMeshFormworkTypes, kDrawingFormworkTypes, kCageFormworkTypes,
                                                   kOpeningFormworkTypes};

// The library's own groups: nothing but element macros and points (a group holding anything else is
// the user's, and a copy of its members is the user's affair).
bool IsElementGroup(const appbase::DocumentDriver& document, dt::reference group) {
  // The callback's answer is both the verdict and the signal to go on, so the walk ends at the
  // first foreign member. A group with no members counts as plain.
  bool plain = true;
  appbase::ForEachObject(document, group, appbase::kAnyObject, [&](dt::reference member) {
    plain = IsLibraryGrouped(document, member);
    return plain;
  });
  return plain;
}

}  // namespace

bool IsLibraryGrouped(const appbase::DocumentDriver& document, dt::reference object) {
  return document->ObjectType(object) == dt::POINT_OBJ || IsPlacedElement(document, object);
}

FormworkAttrTypes FormworkTypesOf(dt::reference group) {
  for (const FormworkAttrTypes& types : kAllFormworkTypes)
    if (appbase::CLibAttr(types.name).FindOwn(group) != 0) return types;
  // Both types stay 0 here, and callers take a name type below 1 to mean "not a formwork".
  return {};
}

std::vector<dt::reference> GroupElementCopies(const appbase::DocumentDriver& document,
                                              const std::vector<CopiedObject>& copied) {
  std::vector<dt::reference> made;
  if (!document) return made;
  std::unordered_map<dt::reference, dt::reference> copyOf;
  // emplace keeps the first pair, so a source listed twice is represented by its first copy.
  for (const CopiedObject& c : copied) copyOf.emplace(c.source, c.copy);
  std::vector<dt::reference> seen;
  for (const CopiedObject& c : copied) {
    if (!IsPlacedElement(document, c.copy)) continue;
    for (const dt::reference group : StoredGroupsHolding(document, c.source)) {
      // Three copied views of one formwork all lead to the same group; without this list it would
      // get three counterparts.
      if (std::find(seen.begin(), seen.end(), group) != seen.end()) continue;
      seen.push_back(group);
      if (!IsElementGroup(document, group)) continue;
      std::vector<dt::reference> members;
      appbase::ForEachObject(document, group, appbase::kAnyObject, [&](dt::reference member) {
        // Members that were not copied are passed over: copying two views of three gives a group
        // of two.
        if (const auto it = copyOf.find(member); it != copyOf.end()) members.push_back(it->second);
        return true;
      });
      if (members.empty() || !document->BeginGroup(0)) continue;
      const dt::reference own = document->EndGroup();
      if (own == 0) continue;
      for (const dt::reference member : members) document->AddToGroup(own, member);
      // A formwork's copy keeps what the user sees of its name, its designation; its identity is new.
      if (const FormworkAttrTypes types = FormworkTypesOf(group); types.name >= 1) {
        std::string name = StripIdentity(ReadFormworkName(group, types.name));
        StampFormworkName(own, name, types);
      }
      made.push_back(own);
    }
  }
  return made;
}

dt::reference FormworkOfLoneView(const appbase::DocumentDriver& document, dt::reference macro,
                                 const std::string& designation, const FormworkAttrTypes& types) {
  // All refusals come before a group is begun, so a macro without a view number leaves the
  // document unchanged.
  if (!ObjectExists(document, macro) || ReadViewNumber(macro) < 0 || types.name < 1) return 0;
  if (!document->BeginGroup(0)) return 0;
  const dt::reference group = document->EndGroup();
  if (group == 0) return 0;
  document->AddToGroup(group, macro);
  std::string name = StripIdentity(designation);
  StampFormworkName(group, name, types);
  return group;
}

}  // namespace zavizadu

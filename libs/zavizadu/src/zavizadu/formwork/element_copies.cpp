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

// A copy is its source moved: the same numbers plus the offset, so far apart at most.
constexpr double kCopyPlaceTolerance = 1e-6;

constexpr FormworkAttrTypes kAllFormworkTypes[] = {kMeshFormworkTypes, kDrawingFormworkTypes, kCageFormworkTypes,
                                                   kOpeningFormworkTypes};

bool Grouped(const appbase::DocumentDriver& document, dt::reference object) {
  return document->ObjectType(object) == dt::POINT_OBJ || IsPlacedElement(document, object);
}

struct Corner {
  double x = 0, y = 0;
};

Corner LowerLeft(const appbase::DocumentDriver& document, dt::reference object) {
  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(document, object, x1, y1, x2, y2, w, h, false);
  return {std::min(x1, x2), std::min(y1, y2)};
}

bool Moved(const Corner& from, const Corner& to, double dx, double dy) {
  const auto near = [](double a, double b) { return std::fabs(a - b) <= kCopyPlaceTolerance * std::max(1.0, std::fabs(b)); };
  return near(from.x + dx, to.x) && near(from.y + dy, to.y);
}

// The library's own groups: nothing but element macros and points (a group holding anything else is
// the user's, and a copy of its members is the user's affair).
bool IsElementGroup(const appbase::DocumentDriver& document, dt::reference group) {
  bool plain = true;
  appbase::ForEachObject(document, group, appbase::kAnyObject, [&](dt::reference member) {
    plain = Grouped(document, member);
    return plain;
  });
  return plain;
}

}  // namespace

std::vector<CopiedObject> PairCopies(const appbase::DocumentDriver& document, const std::vector<dt::reference>& sources,
                                     const std::vector<dt::reference>& copies, double dx, double dy) {
  std::vector<CopiedObject> pairs;
  if (!document) return pairs;
  std::vector<bool> taken(sources.size(), false);
  std::unordered_map<std::size_t, Corner> sourceCorners;
  const auto sourceCorner = [&](std::size_t i) {
    auto it = sourceCorners.find(i);
    if (it == sourceCorners.end()) it = sourceCorners.emplace(i, LowerLeft(document, sources[i])).first;
    return it->second;
  };
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const dt::reference copy = copies[i];
    if (!Grouped(document, copy)) continue;
    const int type = document->ObjectType(copy);
    const Corner at = LowerLeft(document, copy);
    const auto matches = [&](std::size_t j) {
      return !taken[j] && document->ObjectType(sources[j]) == type && Moved(sourceCorner(j), at, dx, dy);
    };
    // The copies come in the selection's order: the source at the same place is the first guess.
    std::size_t found = sources.size();
    if (i < sources.size() && matches(i)) {
      found = i;
    } else {
      for (std::size_t j = 0; j < sources.size() && found == sources.size(); ++j)
        if (matches(j)) found = j;
    }
    if (found == sources.size()) continue;
    taken[found] = true;
    pairs.push_back({sources[found], copy});
  }
  return pairs;
}

FormworkAttrTypes FormworkTypesOf(dt::reference group) {
  for (const FormworkAttrTypes& types : kAllFormworkTypes)
    if (appbase::CLibAttr(types.name).FindOwn(group) != 0) return types;
  return {};
}

std::vector<dt::reference> GroupElementCopies(const appbase::DocumentDriver& document,
                                              const std::vector<CopiedObject>& copied) {
  std::vector<dt::reference> made;
  if (!document) return made;
  std::unordered_map<dt::reference, dt::reference> copyOf;
  for (const CopiedObject& c : copied) copyOf.emplace(c.source, c.copy);
  std::vector<dt::reference> seen;
  for (const CopiedObject& c : copied) {
    if (!IsPlacedElement(document, c.copy)) continue;
    for (const dt::reference group : StoredGroupsHolding(document, c.source)) {
      if (std::find(seen.begin(), seen.end(), group) != seen.end()) continue;
      seen.push_back(group);
      if (!IsElementGroup(document, group)) continue;
      std::vector<dt::reference> members;
      appbase::ForEachObject(document, group, appbase::kAnyObject, [&](dt::reference member) {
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

#pragma once

#include <vector>

#include "appbase/binding/host_binding.h"

// What an element's placement made beside its macro: the corner points inserted with its view and the
// groups carrying them, its formwork among them (the formwork's name and identity are the group's
// attributes). The host's delete takes the macro alone; the library takes the rest once it has gone.
namespace zavizadu {

struct PlacementLeftovers {
  dt::reference macro = 0;
  // The corner points of the macro's view: the point members of its groups that lie nearer to it
  // than to any other view macro there.
  std::vector<dt::reference> points;
  // The groups holding the macro that hold nothing but element macros and points: each goes once
  // no element macro is left in it.
  std::vector<dt::reference> groups;
  bool Empty() const { return points.empty() && groups.empty(); }
};

// Whether the object is a macro of one of the library's placed elements (mesh, cage, formwork view,
// opening).
bool IsPlacedElement(const appbase::DocumentDriver& document, dt::reference object);

// Read while the macro still stands; empty for an object that is no placed element. A group holding
// anything else (a line, another library's macro) is the user's and is left as it is.
PlacementLeftovers FindPlacementLeftovers(const appbase::DocumentDriver& document, dt::reference macro);

// After the macro has gone: its corner points go, and a group left without an element macro goes with
// its other points and its library attributes. What no longer exists is passed over.
void TakePlacementLeftovers(const appbase::DocumentDriver& document, const PlacementLeftovers& leftovers);

}  // namespace zavizadu

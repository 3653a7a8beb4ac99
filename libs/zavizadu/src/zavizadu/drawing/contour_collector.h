#pragma once

#include <vector>

#include "appbase/binding/host_binding.h"
#include "zavizadu/drawing/side_view.h"
#include "appbase/host/obj_walkers.h"

namespace zavizadu {

// The outline records of a group's objects, macros descended: what the side views are built from.
// Segments, circles and arcs are read by their parameters, any other object by its extent. The host
// walks a macro's parts in the active document only, so the group's document must be the active one.
class CContourCollector : public appbase::CObjWalker {
 public:
  // Clears the list, walks the group, then every macro met (those inside them too).
  void Collect(const appbase::DocumentDriver& document, dt::reference group);
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override;

  std::vector<SideViewElement> elements;

 private:
  std::vector<dt::reference> macros_;
};

}  // namespace zavizadu

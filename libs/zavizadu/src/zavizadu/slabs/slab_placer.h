#pragma once

#include <cstdint>
#include <string>

#include "appbase/binding/host_binding.h"
#include "appbase/files/catalog_objects.h"
#include "appbase/host/group_walker.h"

namespace zavizadu {

// The kind of catalogue object a slab is told to the catalogue library as.
inline constexpr int kSlabObjectKind = 0;

// Inserts slabs as catalogue objects: a catalogue record reader holding the object placer, whose size
// values are the slab length and width.
class CSlabPlacer : public appbase::CQvbRecord {
 public:
  // The slabs are told to the catalogue library: the host's own is loaded when none is at hand.
  CSlabPlacer();
  ~CSlabPlacer() override;

  appbase::CGroupWalker& Walker() { return walker_; }
  // The catalogue object of the text at (x, y) turned by the angle; its reference, 0 when none came.
  dt::reference Insert(const appbase::DocumentDriver& document, const std::string& specification, double x, double y,
                       double angle);

 private:
  appbase::CGroupWalker walker_;
};

}  // namespace zavizadu

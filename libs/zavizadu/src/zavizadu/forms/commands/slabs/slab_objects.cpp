/*
 * Keeps the single shared set of slab layout objects, created on the first call of SlabObjects()
 * and emptied, but not destroyed, by ReleaseSlabObjects().
 */
#include "zavizadu/forms/commands/slabs/slab_objects.h"

#include "zavizadu/forms/commands/slabs/dlg_plate.h"
#include "zavizadu/forms/commands/slabs/plate_record.h"
#include "zavizadu/forms/commands/slabs/slab_catalogue.h"
#include "zavizadu/slabs/slab_placer.h"

namespace zavizadu {

// Defined here because the owned classes are only forward-declared in the header, and unique_ptr
// needs them complete to delete them.
SlabLayoutObjects::SlabLayoutObjects() = default;
SlabLayoutObjects::~SlabLayoutObjects() = default;

SlabLayoutObjects& SlabObjects() {
  static SlabLayoutObjects objects;
  return objects;
}

void ReleaseSlabObjects() {
  SlabLayoutObjects& objects = SlabObjects();
  objects.record.reset();
  objects.catalogue.reset();
  objects.placer.reset();
}

}  // namespace zavizadu

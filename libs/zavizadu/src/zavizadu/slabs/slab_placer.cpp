/*
 * Places slabs by passing the specification to the group walker with a fixed scale of 1 and fixed
 * mode values. Construction makes sure the catalogue library is loaded, so that happens before an
 * insertion can be asked for.
 */
#include "zavizadu/slabs/slab_placer.h"

#include <cstdlib>
#include <vector>

#include "appbase/binding/dtobject_lib.h"
#include "zavizadu/catalogue/qvb_section_reader.h"
#include "platform/numtext.h"

namespace zavizadu {
namespace {

constexpr double kSlabScale = 1.0;
constexpr int kSlabPlaced = 1;
constexpr int kSlabStyleKept = -1;

}  // namespace

CSlabPlacer::CSlabPlacer() { appbase::EnsureHostDtobjectLoaded(); }

CSlabPlacer::~CSlabPlacer() = default;

dt::reference CSlabPlacer::Insert(const appbase::DocumentDriver& document, const std::string& specification, double x,
                                  double y, double angle) {
  return walker_.InsertCatalogueObject(document, specification, x, y, angle, kSlabScale, kSlabPlaced, kSlabStyleKept);
}

}  // namespace zavizadu

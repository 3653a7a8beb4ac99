#include "rizizi/base/external_material.h"

#include <cstring>

#include "rizizi/external_records.h"
#include "hostapi/arrays.h"
#include "rizizi/base/lib_strings.h"
#include "ui/application.h"
#include "ui/messagebox.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

bool TakeExternalMaterials(dt::reference array, std::span<MaterialPart* const> materials) {
  if (dt::ArrayCount(array) != static_cast<int>(materials.size())) {
    ui::Application().MessageBox(LoadLibString(ids::kBadArrayPointer), LoadLibString(ids::kErrorCaption),
                                 ui::MB_ICONWARNING);
    return false;
  }
  // Items smaller than the record would be read past their end.
  if (dt::ArrayItemSize(array) < static_cast<int>(sizeof(MatParam))) return true;
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const void* address = dt::ArrayItemAddress(array, static_cast<int>(i));
    if (!address || !materials[i]) continue;
    MatParam item;
    std::memcpy(&item, address, sizeof item);
    MaterialPart& m = *materials[i];
    m.mode = NormalMode(item.mode);
    // The caller's text is zero-terminated; one that is not is cut at the field's end.
    std::memset(m.designation, 0, sizeof m.designation);
    std::memcpy(m.designation, item.designation, strnlen(item.designation, sizeof m.designation - 1));
    m.density = item.density;
    m.k = item.k;
    m.thickness = item.thickness;
  }
  return true;
}

}  // namespace rizizi

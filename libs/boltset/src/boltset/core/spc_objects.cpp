#include <set>

#include "boltset/core/abstract_thing.h"
#include "boltset/core/config.h"
#include "boltset/core/module_state.h"
#include "boltset/core/spc_renewal.h"
#include "hostapi/objects.h"
#include "hostapi/specification.h"

namespace boltset {

bool TabstractThing::MakeSpcObjects(dt::reference geometry) {
  const TConfig* config = CurrentConfig();
  if (HasSpcObject() && Common().makeSpc == 1) {
    bool made = false;
    for (std::int32_t i = 0; i < GetSpcObjectCount(); ++i) made = CreateSpcObject(geometry, i) || made;
    return made;
  }
  if (config != nullptr) DeleteSpcObjects(geometry, config->LibName, config->IndexStyle);
  return false;
}

bool TabstractThing::CreateSpcObject(dt::reference geometry, std::int32_t index) {
  const TConfig* config = CurrentConfig();
  if (config == nullptr || !(EditMode != 0 || Common().makeSpc != 0)) return false;
  // An edit writes the row into the object the thing had for it, keeping its position and leaders.
  const dt::reference kept = NextRenewedSpcObject();
  if (kept == 0 || !dt::SpcObjectEdit(kept)) {
    const auto section = static_cast<std::int16_t>(GetSpcSection());
    if (!dt::SpcObjectCreate(config->LibName, config->IndexStyle, section, 0, GetSpcAttrType(), 0)) return false;
  }
  FillSpcColumns(index);
  if (geometry != 0) dt::SpcIncludeReference(geometry, dt::kSpcGeometry);
  return SpcObjectDone(dt::SpcObjectEnd());
}

std::int32_t TabstractThing::DeleteSpcObjects(dt::reference geometry, const std::string& styleLibrary,
                                              std::int32_t style) {
  // Each lookup starts afresh; an object met again, or one that will not go, would come back forever.
  std::set<dt::reference> met;
  for (;;) {
    const dt::reference spc = dt::GetSpcObjForGeom(styleLibrary, style, geometry, 1, 1);
    if (spc == 0 || !met.insert(spc).second) break;
    if (!dt::ExistObj(spc) || !dt::DeleteObj(spc)) break;
  }
  return 0;
}

}  // namespace boltset

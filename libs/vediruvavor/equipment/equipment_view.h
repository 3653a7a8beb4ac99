#pragma once

#include "records.h"

namespace vent::equip {

// The record of the active drawing's current view; a plan's (section flag 0) when there is none.
ViewRecord CurrentViewRecord();
// Whether the library was entered to edit a placed object.
bool EditingPlacedObject();
inline bool IsSectionView(const ViewRecord& record) { return record.sectionFlag != 0; }

}  // namespace vent::equip

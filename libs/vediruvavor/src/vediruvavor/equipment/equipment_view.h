#pragma once

#include "vediruvavor/base/records.h"

namespace vent::equip {

// The record of the active drawing's current view; a plan's (section flag 0) when there is none.
ViewRecord CurrentViewRecord();
// The level (mm) of the base of a view: a section's base is looked up one step further.
double BaseLevelOf(const ViewRecord& record);
// Whether the library was entered to edit a placed object.
bool EditingPlacedObject();
inline bool IsSectionView(const ViewRecord& record) { return record.sectionFlag != 0; }

}  // namespace vent::equip

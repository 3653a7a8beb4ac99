#pragma once

#include "records.h"

namespace vent::equip {

// The record of the active drawing's current view; a plan's (section flag 0) when there is none.
ViewRecord CurrentViewRecord();
inline bool IsSectionView(const ViewRecord& record) { return record.sectionFlag != 0; }

}  // namespace vent::equip

#pragma once

#include "roda/elements/wall_records.h"
#include "hostapi/types.h"

namespace roda {

class RodaContext;

// The rebuild's redrawing of an opening fitted to wall `wall` of its list: a new object drawn and
// stored from the record; its reference.
dt::reference RedrawOpening(RodaContext& context, const CSlotData& record, int wall);
dt::reference RedrawOpening(RodaContext& context, const CDoorData& record, int wall);

}  // namespace roda

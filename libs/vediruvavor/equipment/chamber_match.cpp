// Fitting a chamber to a stored record, and its height at placement.

#include "chamber.h"

namespace vent::equip {

bool CCamera::MatchRecord(const CElemData& record) { return CElement::MatchRecord(record); }

bool CCamera::Place() { return CElement::Place(); }

}  // namespace vent::equip

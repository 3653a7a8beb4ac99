#pragma once

#include <functional>
#include <memory>

#include "hostapi/types.h"

// Command 4: the document's specification objects made to agree with its communications and
// elements, one per item and listed specification style.

namespace utilnet {

class CBaseItem;
class CSegmentPar;

// The item of a library object (the dispatcher's factory; tests give their own).
using ItemMaker = std::function<std::unique_ptr<CBaseItem>(int command, dt::reference object)>;

// Runs the command; false when the document refuses the specification or has no views.
bool UpdateSpecification();
bool UpdateSpecification(const ItemMaker& make);

// A communication's quantity: its length in metres (the manual one when set) with the section's
// allowance in percent, to a multiple of 0.01.
double CommunicationQuantity(const CSegmentPar& par, double lengthPercent);

}  // namespace utilnet

#pragma once

#include "vediruvavor/elements/element.h"

// An element's record carried between a plan and a section view of it: the one mapping the view
// plane command moves elements by and the documents read a section's elements through.

namespace vent {

// The record of a plan element as the section view of `angle` holds it: every point mapped, the
// angle 0, a rectangular element whose points do not carry its sides turned to the side it shows.
void RecordToSection(CElemData& r, const CElement& element, double angle, bool reversed);
// The record of a section view's element back in the plan axes, as the return to the plan
// rebuilds it: the section's angle, the points mapped back, the sides as they were.
void RecordToPlan(CElemData& r, const CElement& element, double angle, bool reversed);
// The record of a section view's element (`object`, read as `sectionRecord`) as the return to the
// plan leaves it there: the element drawn once from the mapped record, read back and deleted again,
// so that its angle, sides and codes are the plan's; the mapped record where no drawing reproduces it.
CElemData PlanRecordOf(CElement& element, std::int32_t object, const CElemData& sectionRecord, double angle,
                       bool reversed);

}  // namespace vent

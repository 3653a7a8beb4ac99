#pragma once

#include <vector>

#include "aerocalc/exchange_records.h"

namespace vent::aero {

using Section = aerocalc::CVentAerocalc;

// Ends of a section are 1 (start point) and 2 (end point).
inline int OtherEnd(int end) { return end == 1 ? 2 : 1; }

// Adds the link (number, part, far end) to an end: a link already held ends the call, the first empty
// slot takes it, the third is overwritten when all are taken; the end's link count becomes the slot's.
void AddSectionLink(Section& s, int end, int number, int part, int farEnd);

// Every announced link of both ends is there.
bool IsSectionComplete(const Section& s);

// Ends of sections of different elements lying within the tolerance of each other on every axis are
// linked through slot 1 of both ends, sections visited in list order; `visit(i)` runs after section i's
// scan. A grid of tolerance-sized cells gives each section only its neighbours, in list order, so that
// the links are those of the scan of every pair.
template <class Visit>
void LinkByPosition(std::vector<Section>& sections, double tolerance, Visit&& visit);

// The links the scan of every pair makes; kept as the reference of the grid's.
void LinkByPositionPairwise(std::vector<Section>& sections, double tolerance);
void LinkByPosition(std::vector<Section>& sections, double tolerance);

}  // namespace vent::aero

#include "vediruvavor/aerocalc/section_links_impl.h"

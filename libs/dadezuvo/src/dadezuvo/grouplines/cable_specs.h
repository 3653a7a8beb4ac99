#pragma once

#include <string>
#include <utility>
#include <vector>

#include "hostapi/types.h"

namespace dadezuvo {

// The specification section of a cable whose catalogue names none.
inline constexpr int kCableSpecSection = 25;

// A cable's length for the specification, whole metres: int((1 + reserve) * S * 0.001 + 0.999), S the
// sum of its segments in mm (a fraction below 0.001 m is dropped, any other goes up).
int CableSpecLength(double sumMm, double reserve);

// One specification variant of a cable: style library, style, section, subsection and column texts
// written into a new specification object, each by its column type or, for a catalogue definition, by
// its place in the style.
struct CCableSpecVariant {
  std::string library;
  int style = 0;
  int section = 0, subsection = 0;
  bool byPosition = false;
  std::vector<std::pair<int, std::string>> columns;
};
// The variant of a cable that carries no catalogue data of its own: style 900 of the library's styles,
// the mark as its type and metres as its unit.
CCableSpecVariant DefaultCableVariant(const std::string& styleLibrary, const std::string& mark);

struct CCableSpecEntry {
  std::string mark;
  dt::reference group = 0;          // the first cable of the mark: lit and read for its catalogue data
  std::vector<dt::reference> groups;  // every board's cable of the mark
  int length = 0;                   // 0: not computed yet
};
// The calculated cables of the drawing, one entry per mark.
std::vector<CCableSpecEntry> CollectCableSpecs();
// The mark's length: the sum of its boards' cables, each in whole metres as its specification takes it.
int CableLengthOf(CCableSpecEntry& cable, double reserve);
int CableGroupLength(dt::reference group, double reserve);

// Writes every cable of a length above 0, each board's cable of a mark with its own length: for each
// variant the specification object already linked to that cable gets the new quantity, else one is
// made (a copied plan's cables keep the specification objects the host copied with them). The number
// of objects written.
int WriteCableSpecifications(std::vector<CCableSpecEntry>& cables, double reserve,
                             const std::vector<std::vector<CCableSpecVariant>>& variants);

// A style library path as the dialog lists it: a relative one completed in the host's folder.
std::string CompleteStyleLibrary(const std::string& path);

}  // namespace dadezuvo

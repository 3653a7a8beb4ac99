#pragma once

#include <string>
#include <vector>

#include "dadezuvo/grouplines/cable_specs.h"

namespace dadezuvo {

// Where a calculated cable comes from: the fragment library and data section of the stored cable row of
// its mark on any board; empty when no board stores the mark.
struct CCableSource {
  std::string library, section;
};
CCableSource FindCableSource(const std::string& mark);

// The catalogue row of the mark in the section of the cable's database; the mark alone (field 8) when
// the database or the row cannot be read.
std::vector<std::string> CableRecordOf(const CCableSource& source, const std::string& mark);

// The specification variants the cable's catalogue section defines: each definition's style library (the
// library's own styles when it names none), style, section and subsection, and its column formulas
// filled from the cable's catalogue row (the mark alone when the row cannot be read). None when the
// catalogue defines none.
std::vector<CCableSpecVariant> CatalogueCableVariants(const CCableSource& source, const std::string& mark,
                                                      const std::string& ownStyles);

}  // namespace dadezuvo

#pragma once

#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "dadezuvo/catalog/lamp_type_data.h"
#include "dadezuvo/pointcalc/point_method.h"

namespace dadezuvo {

// One luminaire of a room as the point calculation lists it: its object, whether it is counted, its
// efficiency variant, its centre on the drawing and in the room's frame, and its type.
struct CLampGroupRecord {
  dt::reference objectRef = 0;
  std::string markText = "1";  // "0" leaves it out of the calculation
  int effVariant = 0;
  double x = 0, y = 0;
  double alongLength = 0, alongWidth = 0;
  CLampTypeData lamp;
  bool changed = false;  // its mounting height was edited: its catalogue object is placed again
};
using CLampGroupList = std::vector<CLampGroupRecord>;

// The entries of a list as the point method takes them (pointing into the list).
std::vector<PointLamp> PointLampsOf(const CLampGroupList& list);

// The catalogue code of a luminaire in field 1 of item 11 of its catalogue object.
inline constexpr const char* kLampCatalogueCode = "003";

// The luminaire type of a catalogue object placed through the catalogue library: its 70 column texts,
// its library and its mounting height (mm). False, with the record left as it was, for an object the
// library gives nothing for or one whose item 11 is not of a luminaire.
bool ReadLampFromObject(const appbase::DocumentDriver& document, dt::reference object, CLampTypeData& lamp);

}  // namespace dadezuvo

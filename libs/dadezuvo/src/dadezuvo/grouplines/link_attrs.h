#pragma once

#include <vector>

#include "hostapi/types.h"

namespace dadezuvo {

// Plain access to the real-valued library attributes of the group-line objects.
using AttrRow = std::vector<double>;
std::vector<AttrRow> ReadAttrRows(dt::reference object, double type, int columns);
bool HasAttr(dt::reference object, double type);
// Writes one row (the attribute made from the library's attribute-type file when missing): `append`
// adds it below the others, else row 0 is overwritten.
bool WriteAttrRow(dt::reference object, double type, const AttrRow& values, bool append);
// Replaces all rows; none deletes the attribute.
void WriteAttrRows(dt::reference object, double type, int columns, const std::vector<AttrRow>& rows);
void DeleteAttr(dt::reference object, double type);
// Deletes the attribute type from every object of the document.
void DeleteAttrEverywhere(double type);
// Every attribute of the type with its owner and first row, read through the attribute itself (one
// walk, no search per owner).
struct COwnedRow {
  dt::reference owner = 0;
  AttrRow row;
};
std::vector<COwnedRow> ReadAllAttrRows(double type, int columns);
// The objects that carry an attribute of the type.
std::vector<dt::reference> AttrCarriers(double type);

}  // namespace dadezuvo

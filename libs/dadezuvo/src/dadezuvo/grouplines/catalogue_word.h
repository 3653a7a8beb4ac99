#pragma once

#include <string>
#include <vector>

#include "dadezuvo/grouplines/group_state.h"

namespace dadezuvo {

// The kind code of a catalogue row: the second and third parts of its class value ("ЭО#002#001" gives
// 2.001); 0 when the row has no such parts.
double CatalogueKindCode(const std::vector<std::string>& values);
// The object record a catalogue row gives: 0, the kind code, columns 16 to 18 and the row's real value;
// a switch's column 2 is its switching groups + 1.
ObjectRecord CatalogueObjectRecord(const std::vector<std::string>& values, double realValue);
// The switching groups a switch's row offers (column 22; 0 reads 1).
int CatalogueSwitchGroups(const std::vector<std::string>& values);

// The catalogue binding's word on a placed object: a catalogue object is recognised with its row's
// record (a switch also gets its switching record when it has none). An object the binding does not
// know but that carries a record keeps it: a drawing opened again has records but no placement log.
CCatalogueWord CatalogueReaderWord(dt::reference object, const ObjectRecord* stored);

}  // namespace dadezuvo

#pragma once

#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "appbase/files/qvb_file.h"

namespace zavizadu {

class CArmItem;
struct CBarClass;

// The specification objects of one bar item for an object: for each specification definition of the
// bar catalogue, one object whose columns are the definition's formulas filled from the class's
// catalogue row (fields 17, 6 and 7 the item's diameter, 5 its whole length). Nothing for a count of 0
// or a length up to 1; with deleteOld the object's earlier ones of each definition go first. The
// objects made.
int CreateBarSpec(const appbase::DocumentDriver& document, dt::reference object, const CArmItem& item, bool deleteOld,
                  const CBarClass& barClass, const std::vector<appbase::CTextList>& definitions);

// The specification objects of one bar of an element, linked to the element's object, from the library's
// bar catalogue (loaded when it is not yet); the number made, -1 for a class the catalogue has not.
int MakeBarSpecification(const CArmItem& bar, dt::reference object);

}  // namespace zavizadu

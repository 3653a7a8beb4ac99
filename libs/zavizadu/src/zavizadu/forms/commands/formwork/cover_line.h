#pragma once

#include "appbase/binding/host_binding.h"

namespace zavizadu {

// The line at the cover's distance beside a captured formwork contour (the host's offset line, 50,
// broken up into its polyline): side 0 on the left of the contour's run, else the right. Null
// without a contour or when the host makes no offset line.
dt::reference MakeCoverLine(const appbase::DocumentDriver& document, dt::reference contour, double distance, int side);

// The cover line on the wanted side: inside the contour, or outside it. The distance's sign does not
// matter. The line is checked against the contour's box and made again on the other side when it lies
// on the wrong one.
dt::reference MakeCoverLineInside(const appbase::DocumentDriver& document, dt::reference contour, double distance,
                                  bool inside);

}  // namespace zavizadu

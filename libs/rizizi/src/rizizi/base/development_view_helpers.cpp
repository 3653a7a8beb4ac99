/*
 * Prepares the options of a host-measured dimension and computes a group's area under the wait
 * cursor.
 */
#include "rizizi/base/development_view_helpers.h"

#include "hostapi/documents.h"
#include "hostapi/geometry.h"
#include "ui/application.h"

namespace rizizi {

DimOptions MeasuredDim(bool diameter) {
  DimOptions o;
  o.hostValue = true;
  o.measured = true;
  o.suffix = true;
  o.diameterSign = diameter;
  return o;
}

double GroupAreaWithWaitCursor(dt::reference group) {
  if (!group) return 0;
  const int previous = ui::Screen().Cursor();
  ui::Screen().SetCursor(ui::crHourGlass);
  const double area = dt::GroupArea(group);
  // The cursor found on entry is put back, whichever it was.
  ui::Screen().SetCursor(previous);
  return area;
}

}  // namespace rizizi

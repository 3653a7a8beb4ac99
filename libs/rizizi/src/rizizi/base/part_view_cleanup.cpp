/*
 * Runs DeleteDevelopmentViews only under the caller's flag; false changes nothing.
 */
#include "rizizi/base/part_view_cleanup.h"

#include "rizizi/base/sheet_helpers.h"

namespace rizizi {

void ClearDevelopmentViewsOfOwnSheet(bool sheetIsOwn) {
  if (sheetIsOwn) DeleteDevelopmentViews();
}

}  // namespace rizizi

/*
 * Deletes the development views only when the caller owns the sheet.
 */
#include "part_view_cleanup.h"

#include "sheet_helpers.h"

namespace rizizi {

void ClearDevelopmentViewsOfOwnSheet(bool sheetIsOwn) {
  if (sheetIsOwn) DeleteDevelopmentViews();
}

}  // namespace rizizi

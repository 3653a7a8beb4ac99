/*
 * Deletes the development views only when the sheet is own.
 */
#include "base/part_view_cleanup.h"

#include "base/sheet_helpers.h"

namespace rizizi {

void ClearDevelopmentViewsOfOwnSheet(bool sheetIsOwn) {
  if (sheetIsOwn) DeleteDevelopmentViews();
}

}  // namespace rizizi

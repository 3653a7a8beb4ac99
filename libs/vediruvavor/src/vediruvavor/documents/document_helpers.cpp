/*
 * Answers small questions for the document builders: whether a document type is graphic, which
 * macros a view holds and which view number is free.
 */
#include "vediruvavor/documents/document_helpers.h"

#include "hostapi/objects.h"
#include "hostapi/documents.h"
#include "vediruvavor/documents/object_lists.h"
#include "hostapi/view_params.h"

namespace vent::docs {

bool IsGraphicDocumentType(int type) {
  return type == dt::kDocSheetStandard || type == dt::kDocSheetUser || type == dt::kDocFragment;
}

std::vector<std::int32_t> MacrosOfView(int view) {
  std::vector<std::int32_t> out;
  // A negative view number passes 0 in place of a view's reference.
  CollectObjects(out, dt::MACRO_OBJ, view >= 0 ? static_cast<std::int32_t>(dt::ViewByNumber(view)) : 0);
  return out;
}

int FreeViewNumber() {
  // View numbers may have gaps, so the count is only a starting point: with views 0, 1 and 3 it
  // starts at 3, finds it taken and returns 4.
  int number = dt::ViewCount();
  while (dt::ViewByNumber(number) != 0) ++number;
  return number;
}

}  // namespace vent::docs

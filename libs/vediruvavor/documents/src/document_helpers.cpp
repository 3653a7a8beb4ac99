/*
 * Answers questions about the host's documents and views: which document types are graphic, which
 * macro objects a view holds and which view number is free.
 */
#include "document_helpers.h"

#include "hostapi/objects.h"
#include "hostapi/documents.h"
#include "hostapi/view_params.h"

namespace vent::docs {

bool IsGraphicDocumentType(int type) {
  return type == dt::kDocSheetStandard || type == dt::kDocSheetUser || type == dt::kDocFragment;
}

std::vector<std::int32_t> MacrosOfView(int view) {
  std::vector<std::int32_t> out;
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, view >= 0 ? dt::ViewByNumber(view) : 0);
  if (it == 0) return out;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    out.push_back(o);
  dt::DeleteIterator(it);
  return out;
}

int FreeViewNumber() {
  // Counts up from the number of views: with 3 views and number 3 taken the answer is 4.
  int number = dt::ViewCount();
  while (dt::ViewByNumber(number) != 0) ++number;
  return number;
}

}  // namespace vent::docs

/*
 * Moves the document into the view of the first existing element when no element lies in the
 * current view, and moves it back on destruction only if that switch succeeded.
 */
#include "dadezuvo/app/plan_view.h"

#include "appbase/binding/host_binding.h"

namespace dadezuvo {

CInPlanView::CInPlanView(const std::vector<dt::reference>& elements) {
  const appbase::DocumentDriver& doc = appbase::GetDocument2D();
  if (!doc || elements.empty()) return;
  previous_ = doc->CurrentViewNumber(0);
  int first = -1;
  for (const dt::reference element : elements) {
    if (!doc->Exists(element)) continue;
    const int own = doc->CurrentViewNumber(element);
    // One element in the current view is enough: moved_ stays false and the destructor leaves the
    // view alone.
    if (own == previous_) return;
    if (first < 0) first = own;
  }
  if (first >= 0) moved_ = doc->MakeViewCurrent(first);
}

CInPlanView::~CInPlanView() {
  if (!moved_) return;
  if (const appbase::DocumentDriver& doc = appbase::GetDocument2D()) doc->MakeViewCurrent(previous_);
}

}  // namespace dadezuvo

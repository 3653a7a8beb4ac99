/*
 * Makes an object's own view current for the guard's lifetime; previous_ is set only after a
 * successful switch, so the destructor restores just what was changed.
 */
#include "libkit/own_view.h"

#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/records.h"

namespace libkit {

OwnViewCurrent::OwnViewCurrent(dt::reference object) {
  if (object == 0 || dt::DocumentType(dt::ActiveDocument()) == dt::kDocFragment) return;
  const dt::reference own = dt::ObjectView(object), current = dt::CurrentView();
  if (own == 0 || own == current || !dt::MakeViewCurrent(own)) return;
  previous_ = current;
}

OwnViewCurrent::~OwnViewCurrent() {
  if (previous_ != 0) dt::MakeViewCurrent(previous_);
}

}  // namespace libkit

/*
 * Puts a redrawn object in the place of its predecessor, and deletes the old one when that cannot
 * be done.
 */
#include "roda/elements/redraw_in_place.h"

#include "appbase/binding/host_binding.h"
#include "hostapi/macro_edit.h"

namespace roda {

void ReplaceDrawn(const appbase::DocumentDriver& doc, dt::reference made, dt::reference old) {
  if (!doc || old == 0 || old == made || !doc->Exists(old)) return;
  // With `made` zero or gone, the old object is still deleted below.
  if (made != 0 && doc->Exists(made) && dt::PutInPlaceOf(made, old)) return;
  doc->DeleteObject(old);
}

}  // namespace roda

#pragma once

#include "appbase/binding/host_binding.h"
#include "hostapi/types.h"

namespace roda {

// An element drawn anew from its record (a rebuild's redraw) takes the place of the object it was
// drawn as before: its place in the drawing's order, its stored groups and links, so that what the
// rebuild leaves as it was stays where it was. The document's old object goes; `made` is stored already.
void ReplaceDrawn(const appbase::DocumentDriver& doc, dt::reference made, dt::reference old);

}  // namespace roda

/*
 * Passes points through the host frame's own conversions, one method per direction, changing only
 * the point type on the way.
 */
#include "utilnet/items/macro_frame.h"

namespace utilnet {

coord MacroFrame::ToDocument(const coord& local) const {
  const dt::MathPoint d = dt::MacroFrame::ToDocument(local.x, local.y);
  return {d.x, d.y};
}

coord MacroFrame::ToLocal(const coord& document) const {
  const dt::MathPoint l = dt::MacroFrame::ToLocal(document.x, document.y);
  return {l.x, l.y};
}

}  // namespace utilnet

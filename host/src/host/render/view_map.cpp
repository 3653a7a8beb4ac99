#include "host/render/view_map.h"

namespace host::render {

ViewMap ViewMapFor(const Document& doc, ViewRef view) {
  const View* v = view ? doc.FindView(view) : nullptr;
  if (!v || v->number == 0) return {};
  // A view without a usable scale would collapse its objects to a point: draw them full size.
  const double scale = std::isfinite(v->scale) && v->scale > 0 ? v->scale : 1;
  return {{v->x, v->y}, scale, v->angle};
}

}  // namespace host::render

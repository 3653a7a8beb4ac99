/*
 * Keeps the session's zoom values and turns view coordinates into sheet coordinates, both only
 * while a document is active. ZoomScale stores what GetZoomScale later gives back; ViewToSheet
 * uses neither and works from the document's current view.
 */
#include <cmath>

#include "host/api_model.h"
#include "hostapi/view_zoom.h"

namespace dt {
namespace {

const host::View* CurrentViewOfActive() {
  const host::Document* doc = api::Docs().Active();
  if (doc == nullptr) return nullptr;
  for (const host::View& v : doc->views)
    if (v.ref == doc->currentView) return &v;
  return doc->views.empty() ? nullptr : &doc->views.front();
}

}  // namespace

bool GetZoomScale(double& x, double& y, double& scale) {
  if (api::Docs().Active() == nullptr) return false;
  auto& zoom = api::Session().viewZoom;
  if (!zoom.set) {
    zoom = {};
    zoom.set = true;
  }
  x = zoom.x;
  y = zoom.y;
  scale = zoom.scale;
  return true;
}

bool ZoomScale(double x, double y, double scale) {
  if (api::Docs().Active() == nullptr || !(scale > 0) || !std::isfinite(x) || !std::isfinite(y)) return false;
  api::Session().viewZoom = {true, x, y, scale};
  return true;
}

void ViewToSheet(double& x, double& y) {
  const host::View* v = CurrentViewOfActive();
  if (v == nullptr) return;
  const double a = v->angle * M_PI / 180.0;
  // Both offsets are taken before x is overwritten. With angle 90, scale 2 and the view at (10,
  // 5), point (3, 0) lands on (10, 11).
  const double sx = (x * std::cos(a) - y * std::sin(a)) * v->scale;
  const double sy = (x * std::sin(a) + y * std::cos(a)) * v->scale;
  x = v->x + sx;
  y = v->y + sy;
}

}  // namespace dt

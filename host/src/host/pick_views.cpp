#include "host/pick_views.h"

#include <algorithm>

#include "hostapi/view_params.h"

namespace host {
namespace {

bool SameMap(const render::ViewMap& a, const render::ViewMap& b) {
  return a.origin == b.origin && a.scale == b.scale && a.angle == b.angle;
}

}  // namespace

bool PickView::Holds(ViewRef view) const { return std::find(views.begin(), views.end(), view) != views.end(); }

std::vector<PickView> PickViews(const Document& document) {
  std::vector<PickView> out;
  const render::ViewMap current = render::ViewMapFor(document, document.currentView);
  out.push_back({CarryInto(document, document.currentView), 1, {document.currentView}});
  for (const View& v : document.views) {
    if (v.ref == document.currentView || v.state == dt::kViewSetAside) continue;
    const render::ViewMap map = render::ViewMapFor(document, v.ref);
    // A view placed as the current one is a layer of its drawing (a floor's underlay, its other
    // systems): only an active one is picked in, as its state says.
    if (SameMap(map, current) && v.state != dt::kViewActive) continue;
    const auto alike = std::ranges::find_if(out, [&](const PickView& p) { return SameMap(p.carry.to, map); });
    if (alike != out.end()) {
      alike->views.push_back(v.ref);
      continue;
    }
    out.push_back({CarryInto(document, v.ref), current.scale / map.scale, {v.ref}});
  }
  return out;
}

}  // namespace host

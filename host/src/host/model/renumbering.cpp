#include "host/model/renumbering.h"

#include <algorithm>

namespace host {

void RenumberRead(Document& doc, RefSource& refs) {
  Renumbering renumbering(refs);
  doc.ref = renumbering.Fresh(doc.ref);
  for (auto& v : doc.views) v.ref = renumbering.Fresh(v.ref);
  for (auto& o : doc.objects) o.ref = renumbering.Fresh(o.ref);
  if (doc.technicalDemand) doc.technicalDemand->ref = renumbering.Fresh(doc.technicalDemand->ref);
  for (auto& a : doc.attributes) a.ref = renumbering.Fresh(a.ref);
  for (auto& g : doc.groups) g.ref = renumbering.Fresh(g.ref);
  for (auto& l : doc.layers) l.ref = renumbering.Fresh(l.ref);

  const auto relink = [&](auto& r) { r = renumbering.Relink(r); };
  doc.currentView = renumbering.Relink(doc.currentView);
  for (auto& o : doc.objects) {
    ForEachObjectLink(o, relink);
    if (auto* spc = std::get_if<SpcObjectData>(&o.data)) {
      std::erase(spc->geometry, ObjectRef{});
      std::erase(spc->leaders, ObjectRef{});
    }
  }
  for (auto& a : doc.attributes) a.owner = renumbering.Relink(a.owner);  // a group's attributes too
  doc.AttributesChanged();
  for (auto& g : doc.groups) {
    for (auto& o : g.objects) o = renumbering.Relink(o);
    std::erase(g.objects, ObjectRef{});
  }
  if (!doc.currentView && !doc.views.empty()) doc.currentView = doc.views.front().ref;
}

}  // namespace host

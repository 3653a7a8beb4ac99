#include <map>

#include "api_model.h"
#include "host/object_notices.h"
#include "hostapi/documents.h"
#include "hostapi/object_notify.h"
#include "persist/document_json.h"

namespace dt {
namespace {

// A document read from a file gets fresh references: references are never reused within a run. The
// file's numbers keep the links between its parts (views, owners) and nothing else.
void Renumber(host::Document& doc) {
  auto& refs = api::Model().refs;
  std::map<reference, reference> map;
  auto fresh = [&]<typename R>(R old) {
    if (!old) return R{};
    auto it = map.find(old.value());
    if (it != map.end()) return R{it->second};
    const R made = refs.New<R>();
    map[old.value()] = made.value();
    return made;
  };
  auto relink = [&]<typename R>(R old) {
    auto it = map.find(old.value());
    return it == map.end() ? R{} : R{it->second};
  };
  doc.ref = fresh(doc.ref);
  for (auto& v : doc.views) v.ref = fresh(v.ref);
  for (auto& o : doc.objects) o.ref = fresh(o.ref);
  if (doc.technicalDemand) doc.technicalDemand->ref = fresh(doc.technicalDemand->ref);
  for (auto& a : doc.attributes) a.ref = fresh(a.ref);
  for (auto& g : doc.groups) g.ref = fresh(g.ref);
  for (auto& l : doc.layers) l.ref = fresh(l.ref);
  doc.currentView = relink(doc.currentView);
  for (auto& o : doc.objects) {
    o.view = relink(o.view);
    o.owner = relink(o.owner);
  }
  for (auto& a : doc.attributes) a.owner = relink(a.owner);  // a group's attributes too
  for (auto& g : doc.groups) {
    for (auto& o : g.objects) o = relink(o);
  }
  if (!doc.currentView && !doc.views.empty()) doc.currentView = doc.views.front().ref;
}

}  // namespace

reference OpenDocument(const std::string& path, bool hidden) {
  std::string error;
  auto loaded = host::LoadDocumentFile(path, &error);
  if (!loaded) return 0;
  auto doc = std::make_unique<host::Document>(std::move(*loaded));
  Renumber(*doc);
  doc->hidden = hidden;
  doc->path = path;
  const reference opened = api::Docs().Open(std::move(doc)).ref.value();
  host::NotifyApplication(kAppNotifyDocumentOpened, opened);
  return opened;
}

bool SaveDocument(reference document, const std::string& path) {
  host::Document* doc = api::Docs().Find(api::DocumentRef(document));
  if (!doc) return false;
  std::string error;
  api::Docs().SnapshotGroups(*doc);
  if (!host::SaveDocumentFile(*doc, path, &error)) return false;
  doc->path = path;
  return true;
}

}  // namespace dt

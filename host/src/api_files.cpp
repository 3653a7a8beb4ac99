#include <map>

#include "host_state.h"
#include "hostapi/documents.h"
#include "persist/document_json.h"

namespace dt {
namespace {

// A document read from a file gets fresh references: references are never reused within a run.
void Renumber(host::Document& doc) {
  auto& state = host::State::Get();
  std::map<reference, reference> map;
  auto fresh = [&](reference old) {
    if (old == 0) return reference{0};
    auto it = map.find(old);
    if (it != map.end()) return it->second;
    return map[old] = state.NewRef();
  };
  doc.ref = fresh(doc.ref);
  for (auto& v : doc.views) v.ref = fresh(v.ref);
  for (auto& o : doc.objects) o.ref = fresh(o.ref);
  if (doc.technicalDemand) doc.technicalDemand->ref = fresh(doc.technicalDemand->ref);
  for (auto& a : doc.attributes) a.ref = fresh(a.ref);
  auto relink = [&](reference old) {
    auto it = map.find(old);
    return it == map.end() ? reference{0} : it->second;
  };
  doc.currentView = relink(doc.currentView);
  for (auto& o : doc.objects) {
    o.view = relink(o.view);
    o.owner = relink(o.owner);
  }
  for (auto& a : doc.attributes) a.owner = relink(a.owner);
  if (doc.currentView == 0 && !doc.views.empty()) doc.currentView = doc.views.front().ref;
}

}  // namespace

reference OpenDocument(const std::string& path, bool hidden) {
  auto& state = host::State::Get();
  std::string error;
  auto loaded = host::LoadDocumentFile(path, &error);
  if (!loaded) return 0;
  auto doc = std::make_unique<host::Document>(std::move(*loaded));
  Renumber(*doc);
  doc->hidden = hidden;
  doc->path = path;
  const reference ref = doc->ref;
  state.documents[ref] = std::move(doc);
  state.active = ref;
  state.transforms.clear();
  return ref;
}

bool SaveDocument(reference document, const std::string& path) {
  host::Document* doc = host::State::Get().FindDocument(document);
  if (!doc) return false;
  std::string error;
  if (!host::SaveDocumentFile(*doc, path, &error)) return false;
  doc->path = path;
  return true;
}

}  // namespace dt

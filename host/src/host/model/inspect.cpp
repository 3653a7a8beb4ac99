#include "host/inspect.h"

#include <algorithm>

#include "host/automation/process_panel.h"
#include "host/model/model.h"

namespace host::inspect {

std::vector<const Document*> OpenDocuments() {
  const auto all = Model::Get().documents.All();
  return {all.begin(), all.end()};
}

const Document* ActiveDocument() { return Model::Get().documents.Active(); }

const Document* FindDocument(dt::reference document) { return Model::Get().documents.Find(DocumentRef{document}); }

const Object* FindObject(dt::reference object) { return Model::Get().documents.FindObject(ObjectRef{object}); }

std::vector<dt::reference> Groups() {
  std::vector<dt::reference> out;
  for (const auto& [ref, group] : Model::Get().documents.Groups()) out.push_back(ref.value());
  return out;
}

std::size_t RegistryCount() { return Model::Get().registries.Count(); }

OpenState OpenIn(dt::reference document) {
  const DrawingContext* c = Model::Get().documents.ContextOf(DocumentRef{document});
  if (!c) return {};
  return {c->transforms.size(), c->openGroups.size(), c->openObjects.size()};
}

std::vector<std::int32_t> PassedWindows() { return Model::Get().session.passedWindows; }

bool LibraryWindowOpen() { return Model::Get().session.libraryWindowOpen; }

int AutomationCalls(int id) {
  const auto& calls = Model::Get().session.automationCalls;
  const auto it = calls.find(id);
  return it == calls.end() ? 0 : it->second;
}

std::vector<const Object*> WindowDrawing(int window) {
  const auto& drawings = Model::Get().session.windowDrawings;
  const auto it = drawings.find(window);
  std::vector<const Object*> out;
  const Group* group = it == drawings.end() ? nullptr : Model::Get().documents.FindGroup(it->second);
  if (!group) return out;
  for (const Object& o : group->pending) out.push_back(&o);
  for (const ObjectRef ref : group->objects) {
    const Object* o = Model::Get().documents.FindObject(ref);
    if (o && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
  }
  return out;
}

void Reset() { Model::Get().Reset(); }

bool PanelOptionsOf(dt::com::IUnknown* process, PanelOptions& out) {
  ProcessHost* host = ProcessHostOf(process);
  if (!host) return false;
  const ProcessPanel& panel = host->Panel();
  out = {panel.caption, panel.layout, panel.setting18};
  return true;
}

}  // namespace host::inspect

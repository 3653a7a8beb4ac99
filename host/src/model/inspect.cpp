/*
 * Gives tests and tools a view of the Model singleton by plain references, mostly read-only.
 * Documents and objects come back as pointers into the live model, not copies, whereas groups and
 * windows are returned as lists of values. Reset is the one call here that changes the model.
 */
#include "host/inspect.h"

#include "model/model.h"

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
  // A document without a drawing context reports zero for all three counts.
  if (!c) return {};
  return {c->transforms.size(), c->openGroups.size(), c->openObjects.size()};
}

std::vector<std::int32_t> PassedWindows() { return Model::Get().session.passedWindows; }

bool LibraryWindowOpen() { return Model::Get().session.libraryWindowOpen; }

int AutomationCalls(int id) {
  const auto& calls = Model::Get().session.automationCalls;
  // Uses find because operator[] would add an entry for an id merely asked about.
  const auto it = calls.find(id);
  return it == calls.end() ? 0 : it->second;
}

void Reset() { Model::Get().Reset(); }

}  // namespace host::inspect

#include "api_model.h"
#include "hostapi/macro_edit.h"

namespace dt {
namespace {

bool IsMacro(reference macro) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(macro));
  return o && o->type == MACRO_OBJ;
}

}  // namespace

bool OpenMacro(reference macro) {
  host::DrawingContext* context = api::Context();
  if (!IsMacro(macro) || !context) return false;
  host::OpenObject open;
  open.type = MACRO_OBJ;
  open.macro = api::ObjectRef(macro);
  context->openObjects.push_back(open);
  return true;
}

bool AddObjectToMacro(reference macro, reference objectOrGroup) {
  auto& docs = api::Docs();
  if (!IsMacro(macro)) return false;
  const host::ObjectRef owner = api::ObjectRef(macro);
  std::vector<host::ObjectRef> adopted;
  if (const host::Group* g = docs.FindGroup(api::GroupRef(objectOrGroup))) {
    adopted = g->objects;
    for (const auto& o : g->pending) adopted.push_back(o.ref);
  } else {
    adopted.push_back(api::ObjectRef(objectOrGroup));
  }
  // Only top-level objects join: a part stays with its own macro.
  for (host::ObjectRef r : adopted) {
    host::Object* o = docs.FindObject(r);
    if (o && !o->owner && r != owner) docs.SetOwner(*o, owner);
  }
  return true;
}

}  // namespace dt

#include <algorithm>

#include "api_model.h"
#include "motion/object_motion.h"
#include "host/macro_editing.h"
#include "hostapi/macro_edit.h"
#include "macro_edit_state.h"

namespace dt {
namespace {

bool IsMacro(reference macro) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(macro));
  return o && o->type == MACRO_OBJ;
}

}  // namespace

int EditMacroMode() { return api::Session().macroUnderEdit ? 1 : 0; }

reference MacroUnderEdit() { return api::Session().macroUnderEdit.value(); }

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
  api::Docs().GeometryChanged();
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
  std::vector<host::ObjectRef> joined;
  for (host::ObjectRef r : adopted) {
    host::Object* o = docs.FindObject(r);
    if (o && !o->owner && r != owner) {
      docs.SetOwner(*o, owner);
      joined.push_back(r);
    }
  }
  // Parts live where their macro lives: a temporary group stored later takes them along.
  docs.MoveBeside(joined, owner);
  return true;
}

bool PutInPlaceOfEdited(reference macro) {
  host::SessionContext& session = api::Session();
  host::Documents& docs = api::Docs();
  const host::ObjectRef fresh{macro};
  const host::Object* o = docs.FindObject(fresh);
  if (!session.macroUnderEdit || !o || o->type != MACRO_OBJ || o->owner || fresh == session.macroUnderEdit)
    return false;
  if (host::Document* doc = docs.HolderOfAny(session.macroUnderEdit.value())) {
    for (host::Attribute& a : doc->attributes)
      if (a.owner == session.macroUnderEdit) a.owner = fresh;
  }
  host::ReplaceEditedMacro({fresh});
  return true;
}

}  // namespace dt

namespace host {

dt::reference EditedMacroOr(dt::reference macro) {
  return macro == 0 ? dt::api::Session().macroUnderEdit.value() : macro;
}

// A library that edits through the automation object draws the replacement in the edited macro's own
// frame and may store its record with object 0, the edited macro: the replacement is put into that
// frame and takes the record when it has none of its own.
void TakeOverAutomationRecord(ObjectRef edited, ObjectRef replacement) {
  Documents& docs = dt::api::Docs();
  Object* from = docs.FindObject(edited);
  Object* to = docs.FindObject(replacement);
  auto* old = from ? std::get_if<MacroData>(&from->data) : nullptr;
  auto* now = to ? std::get_if<MacroData>(&to->data) : nullptr;
  if (!old || !now || !old->userParams) return;
  if (!now->userParams) now->userParams = old->userParams;
  if (now->library.empty()) {
    now->library = old->library;
    now->command = old->command;
  }
  Motion frame;
  frame.angle = old->angle;
  frame.dx = old->placement.x;
  frame.dy = old->placement.y;
  MoveWithParts(docs, {replacement}, frame);
}

void ReplaceEditedMacro(const std::vector<ObjectRef>& stored) {
  SessionContext& session = dt::api::Session();
  Documents& docs = dt::api::Docs();
  if (!session.macroUnderEdit) return;
  for (ObjectRef r : stored) {
    const Object* o = docs.FindObject(r);
    if (!o || o->type != dt::MACRO_OBJ || o->owner || r == session.macroUnderEdit) continue;
    // The new macro is the edited one from now on: specification objects linked to it stay linked.
    if (Document* doc = docs.Active()) {
      for (Object* other : docs.SpcNaming(session.macroUnderEdit)) {
        const ObjectPlace place = docs.Locate(other->ref);
        if (place.document != doc || place.group) continue;
        std::ranges::replace(std::get<SpcObjectData>(other->data).geometry, session.macroUnderEdit, r);
        docs.NoteSpc(*other);
      }
    }
    TakeOverAutomationRecord(session.macroUnderEdit, r);
    docs.Delete(session.macroUnderEdit);
    session.macroUnderEdit = r;
    return;
  }
}

void EditMacro(dt::reference macro, const std::function<void()>& body) {
  SessionContext& session = dt::api::Session();
  const ObjectRef previous = session.macroUnderEdit;
  session.macroUnderEdit = ObjectRef{macro};
  struct Restore {
    SessionContext& session;
    ObjectRef previous;
    ~Restore() { session.macroUnderEdit = previous; }
  } restore{session, previous};
  body();
}

std::vector<dt::reference> LibraryMacros() {
  std::vector<dt::reference> out;
  const Document* doc = dt::api::Docs().Active();
  if (!doc) return out;
  for (const auto& o : doc->objects) {
    const auto* m = std::get_if<MacroData>(&o.data);
    if (m && !o.owner && !m->library.empty()) out.push_back(o.ref.value());
  }
  return out;
}

}  // namespace host

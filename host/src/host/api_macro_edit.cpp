#include <algorithm>

#include "host/api_model.h"
#include "host/macro_editing.h"
#include "hostapi/macro_edit.h"
#include "host/macro_edit_state.h"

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

bool PutInPlaceOfEdited(reference macro) { return host::PutInPlaceOfEditedMacro(host::ObjectRef{macro}); }

bool PutInPlaceOf(reference made, reference old) {
  return host::PutInPlaceOfMacro(host::ObjectRef{made}, host::ObjectRef{old});
}

}  // namespace dt

namespace host {

dt::reference EditedMacroOr(dt::reference macro) {
  return macro == 0 ? dt::api::Session().macroUnderEdit.value() : macro;
}

void EditMacro(dt::reference macro, const std::function<void()>& body) {
  SessionContext& session = dt::api::Session();
  // The edited macro's view is current while it is edited, as when the user edits it on the sheet:
  // a library reads the current view's records. The view current before comes back after, unless
  // the library chose one itself (after the edit has ended).
  struct CurrentViewBack {
    ViewRef before;
    ViewRef during;
    ~CurrentViewBack() {
      Document* doc = dt::api::Docs().Active();
      if (doc && during && doc->currentView == during && doc->FindView(before)) doc->currentView = before;
    }
  } viewBack;
  if (Document* doc = dt::api::Docs().Active()) {
    const ObjectPlace at = dt::api::Docs().Locate(ObjectRef{macro});
    if (at.document == doc && at.object->view && at.object->view != doc->currentView && doc->FindView(at.object->view)) {
      viewBack.before = doc->currentView;
      viewBack.during = at.object->view;
      doc->currentView = at.object->view;
    }
  }
  // An edit inside an edit comes back to the outer one.
  struct Restore {
    SessionContext& session;
    ObjectRef object0;
    SessionContext::MacroEdit edit;
    ~Restore() {
      EndMacroEdit();
      session.macroUnderEdit = object0;
      session.macroEdit = std::move(edit);
    }
  } restore{session, session.macroUnderEdit, session.macroEdit};
  BeginMacroEdit(ObjectRef{macro});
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

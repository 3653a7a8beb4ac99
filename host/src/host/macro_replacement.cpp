// One edit of a library macro has one replacement: the first macro the library stores while the
// edit runs (or the one it names). It takes the edited macro's place: its frame (unless the library
// placed it itself), its drawing order, view, layer, stored groups, attributes, and the
// specification objects that name it or its parts. Further macros of the edit are new objects.
#include <algorithm>

#include "host/api_model.h"
#include "host/macro_edit_state.h"
#include "host/motion/object_motion.h"
#include "ui/driver.h"

namespace host {
namespace {

using Place = SessionContext::MacroEdit::Place;
using Tree = std::vector<std::pair<ObjectRef, int>>;

Tree TreeOf(Documents& docs, ObjectRef root) {
  Tree tree;
  for (const Object* o : docs.WithParts({root})) tree.emplace_back(o->ref, o->type);
  return tree;
}

// A group holding attributes is a library's record (a named formwork, a set, a pipeline): a library
// may make its own for the new macro; an anonymous group is the user's or what stored the macro.
bool LibraryKeepsGroup(const Document& doc, GroupRef group) {
  return std::ranges::any_of(doc.attributes, [&](const Attribute& a) { return a.owner.value() == group.value(); });
}

// What the macro leaves its replacement, read while it stands.
Place PlaceOf(Documents& docs, ObjectRef macro) {
  Place place;
  const ObjectPlace at = docs.Locate(macro);
  const auto* m = at ? std::get_if<MacroData>(&at.object->data) : nullptr;
  if (!m) return place;
  place.document = at.document ? at.document->ref : DocumentRef{};
  place.view = at.object->view;
  place.layer = at.object->layer;
  place.placement = m->placement;
  place.angle = m->angle;
  place.mirrored = m->mirrored;
  place.userParams = m->userParams;
  place.library = m->library;
  place.command = m->command;
  place.tree = TreeOf(docs, macro);
  for (std::size_t i = 0; i < place.tree.size(); ++i) {
    const ObjectRef member = place.tree[i].first;
    for (GroupRef g : docs.StoredGroupsOf(member))
      place.groups.push_back({g, *docs.MemberIndex(g, member), i, at.document && LibraryKeepsGroup(*at.document, g)});
  }
  // Joined again in the order of their places, each group's members come back where they stood.
  std::ranges::stable_sort(place.groups, {}, &Place::Membership::index);
  return place;
}

// Specification objects naming what went (a macro with its parts) name the replacement's part in
// the same place of its tree, of the same type; else the replacement itself.
void RelinkSpecifications(Documents& docs, const Tree& gone, ObjectRef replacement) {
  const Tree now = TreeOf(docs, replacement);
  for (std::size_t i = 0; i < gone.size(); ++i) {
    const ObjectRef target = i < now.size() && now[i].second == gone[i].second ? now[i].first : replacement;
    for (Object* spc : docs.SpcNaming(gone[i].first)) {
      auto& geometry = std::get<SpcObjectData>(spc->data).geometry;
      std::ranges::replace(geometry, gone[i].first, target);
      // Two parts that became one are named once.
      std::vector<ObjectRef> once;
      for (ObjectRef g : geometry)
        if (std::ranges::find(once, g) == once.end()) once.push_back(g);
      geometry = std::move(once);
      docs.NoteSpc(*spc);
    }
  }
}

// The edited macro's attributes go to the replacement, but for one the library gave it anew.
void HandOverAttributes(Documents& docs, ObjectRef edited, ObjectRef replacement) {
  Document* doc = docs.HolderOfAny(edited.value());
  if (!doc) return;
  const auto same = [](const Attribute& a, const Attribute& b) {
    return a.typeLibrary == b.typeLibrary && a.key == b.key && a.keys == b.keys;
  };
  // Only what the library gave it counts: an edited macro holding several of a type (a row each)
  // hands them all over.
  std::vector<const Attribute*> givenAnew;
  for (const Attribute& b : doc->attributes)
    if (b.owner == replacement) givenAnew.push_back(&b);
  for (Attribute& a : doc->attributes) {
    if (a.owner != edited) continue;
    const bool given = std::ranges::any_of(givenAnew, [&](const Attribute* b) { return same(a, *b); });
    if (!given) a.owner = replacement;
  }
}

// A library that edits through the automation object and gives its new macro no placement of its
// own draws it in the edited macro's frame (at the origin, or shifted there in its own frame).
bool DrawnInEditedFrame(const SessionContext::MacroEdit& edit, ObjectRef replacement) {
  return edit.place.userParams && !edit.placedAbsolutely.count(replacement);
}

// A library draws a mirrored macro anew unmirrored, at the point and angle it reads back: a macro it
// placed in a frame of its own takes the mirror of the one whose place it takes, in that frame.
void KeepMirror(Documents& docs, bool mirrored, ObjectRef made) {
  Object* o = docs.FindObject(made);
  const auto* m = o ? std::get_if<MacroData>(&o->data) : nullptr;
  if (!mirrored || !m || m->mirrored || !dt::api::Session().placedMacros.count(made)) return;
  MirrorWithParts(docs, {made}, OwnAxis(*m));
  TurnFramesOver(docs, {made});
}

// The macro takes the place of what stood for the edited element so far: the edited macro, or a
// replacement the library replaced in its turn (alive) or deleted itself.
void TakePlace(ObjectRef replacement) {
  SessionContext& session = dt::api::Session();
  Documents& docs = dt::api::Docs();
  SessionContext::MacroEdit& edit = session.macroEdit;
  const ObjectRef predecessor = edit.replacement ? edit.replacement : edit.edited;
  const bool alive = docs.FindObject(predecessor) != nullptr;
  if (!edit.replacement && alive) edit.place = PlaceOf(docs, edit.edited);
  const Place& place = edit.place;
  Object* o = docs.FindObject(replacement);
  auto* made = o ? std::get_if<MacroData>(&o->data) : nullptr;
  if (!made) return;
  MacroData& m = *made;
  ui::TheDriver().Trace("edit: macro " + std::to_string(replacement.value()) + " replaces " +
                        std::to_string(predecessor.value()) +
                        (edit.placedAbsolutely.count(replacement)   ? ", placed by its library"
                         : edit.placedRelatively.count(replacement) ? ", placed in its own frame"
                                                                    : ", not placed"));
  // The record stored with object 0 was stored with the edited macro: the replacement takes it
  // when it has none of its own.
  if (place.userParams) {
    if (!m.userParams) m.userParams = place.userParams;
    if (m.library.empty()) {
      m.library = place.library;
      m.command = place.command;
    }
  }
  if (DrawnInEditedFrame(edit, replacement)) {
    // The edited frame, mirror included: what was drawn at the origin turns over first.
    if (place.mirrored && !m.mirrored) {
      MirrorWithParts(docs, {replacement}, Mirror{});
      TurnFramesOver(docs, {replacement});
    }
    Motion frame;
    frame.angle = place.angle;
    frame.dx = place.placement.x;
    frame.dy = place.placement.y;
    MoveWithParts(docs, {replacement}, frame);
  }
  const ObjectPlace at = docs.Locate(replacement);
  if (at.document && at.document->ref == place.document) {
    const ViewRef drawnIn = o->view;
    for (Object* part : docs.WithParts({replacement}))
      if (part->view == drawnIn) part->view = place.view;
    o->layer = place.layer;
  }
  if (alive) {
    docs.TakeListPlaces(replacement, predecessor);
    HandOverAttributes(docs, predecessor, replacement);
  }
  RelinkSpecifications(docs, edit.replacement ? edit.replacementTree : place.tree, replacement);
  if (alive) docs.Delete(predecessor);
  edit.replacement = replacement;
  edit.replacementTree = TreeOf(docs, replacement);
  edit.replacementLibrary = m.library;
  edit.replacementCommand = m.command;
  session.macroUnderEdit = replacement;
}

bool Replaceable(const SessionContext::MacroEdit& edit, ObjectRef macro) {
  Documents& docs = dt::api::Docs();
  const Object* o = docs.FindObject(macro);
  if (!edit.edited || !o || o->type != dt::MACRO_OBJ || o->owner) return false;
  if (macro == edit.edited || macro == edit.replacement) return false;
  // A macro a library keeps elsewhere while it edits (a hidden scratch document, a preview sheet)
  // stands for nothing in the edited drawing.
  const ObjectPlace at = docs.Locate(macro);
  if (!at.document || at.document->ref != edit.place.document) return false;
  if (!edit.replacement) return true;
  // One edit, one replacement. A replacement the library deleted itself (to draw the element anew)
  // gives way to the next macro of its library and command.
  if (docs.FindObject(edit.replacement)) return false;
  const auto* m = std::get_if<MacroData>(&o->data);
  return m && !m->library.empty() && m->library == edit.replacementLibrary && m->command == edit.replacementCommand;
}

}  // namespace

void ReplaceEditedMacro(const std::vector<ObjectRef>& stored, GroupRef carrier) {
  SessionContext::MacroEdit& edit = dt::api::Session().macroEdit;
  for (ObjectRef r : stored) {
    if (!Replaceable(edit, r)) continue;
    if (edit.replacement)
      ui::TheDriver().Trace("edit: replacement " + std::to_string(edit.replacement.value()) + " deleted, " +
                            std::to_string(r.value()) + " takes its place");
    TakePlace(r);
    if (carrier) edit.carriers.push_back(carrier);
    return;
  }
}

bool PutInPlaceOfEditedMacro(ObjectRef macro) {
  SessionContext::MacroEdit& edit = dt::api::Session().macroEdit;
  const Object* o = dt::api::Docs().FindObject(macro);
  // Asked by name, a macro takes the place of the edited one or of the replacement so far (a library
  // that draws the edited element again).
  if (!edit.edited || !o || o->type != dt::MACRO_OBJ || o->owner || macro == edit.edited || macro == edit.replacement)
    return false;
  TakePlace(macro);
  return true;
}

bool PutInPlaceOfMacro(ObjectRef made, ObjectRef old) {
  SessionContext::MacroEdit& edit = dt::api::Session().macroEdit;
  Documents& docs = dt::api::Docs();
  const Object* m = docs.FindObject(made);
  const Object* o = docs.FindObject(old);
  if (!m || !o || m->type != dt::MACRO_OBJ || m->owner || o->owner || made == old) return false;
  const ObjectPlace at = docs.Locate(made), was = docs.Locate(old);
  if (!at.document || at.document != was.document || at.group != was.group) return false;
  // It stands for the old object: the groups it was stored by are not its own.
  for (GroupRef g : docs.StoredGroupsOf(made))
    if (!LibraryKeepsGroup(*at.document, g)) docs.LeaveGroup(g, made);
  // The macro under edit drawn again is the edit's replacement (its groups come at the edit's end).
  if (edit.edited && old == (edit.replacement ? edit.replacement : edit.edited)) {
    TakePlace(made);
    return true;
  }
  std::vector<std::pair<GroupRef, std::size_t>> groups;
  for (GroupRef g : docs.StoredGroupsOf(old)) groups.emplace_back(g, *docs.MemberIndex(g, old));
  const Tree gone = TreeOf(docs, old);
  KeepMirror(docs, std::get<MacroData>(o->data).mirrored, made);
  docs.TakeListPlaces(made, old);
  HandOverAttributes(docs, old, made);
  RelinkSpecifications(docs, gone, made);
  docs.Delete(old);
  for (const auto& [g, index] : groups) docs.JoinGroupAt(g, made, index);
  return true;
}

bool TakesMirrorOfEdited(ObjectRef macro) {
  const SessionContext::MacroEdit& edit = dt::api::Session().macroEdit;
  return edit.edited && edit.replacement == macro && edit.place.mirrored;
}

void NoteMacroPlacement(ObjectRef macro, bool absolute) {
  dt::api::Session().placedMacros.insert(macro);
  SessionContext::MacroEdit& edit = dt::api::Session().macroEdit;
  if (!edit.edited) return;
  (absolute ? edit.placedAbsolutely : edit.placedRelatively).insert(macro);
}

void BeginMacroEdit(ObjectRef macro) {
  SessionContext& session = dt::api::Session();
  session.macroEdit = {};
  session.macroEdit.edited = macro;
  session.macroEdit.place = PlaceOf(dt::api::Docs(), macro);
  session.macroUnderEdit = macro;
}

void EndMacroEdit() {
  SessionContext::MacroEdit& edit = dt::api::Session().macroEdit;
  Documents& docs = dt::api::Docs();
  if (edit.replacement) KeepMirror(docs, edit.place.mirrored, edit.replacement);
  // Once the library is done with the groups it keeps, the replacement is in the stored groups the
  // edited macro was in, where it stood, and each part of it in those of the edited macro's part in
  // the same place of its tree (of the same type); a group that only carried it in goes (one that
  // holds attributes of its own is the library's and stays).
  if (const ObjectPlace at = docs.Locate(edit.replacement); at.document) {
    // A library that made its record anew for the replacement keeps it there alone; one that did
    // not (a pipeline's group of elements) finds the replacement in its record where the edited
    // macro stood.
    const bool recordMadeAnew = std::ranges::any_of(docs.StoredGroupsOf(edit.replacement), [&](GroupRef g) {
      return LibraryKeepsGroup(*at.document, g);
    });
    const Tree now = TreeOf(docs, edit.replacement);
    const Tree& was = edit.place.tree;
    for (const auto& m : edit.place.groups) {
      const bool same = m.inTree < now.size() && m.inTree < was.size() && now[m.inTree].second == was[m.inTree].second;
      const ObjectRef member = m.inTree == 0 ? edit.replacement : same ? now[m.inTree].first : ObjectRef{};
      const Group* g = docs.FindGroup(m.group);
      if (member && g && !g->temporary && !(m.record && recordMadeAnew)) docs.JoinGroupAt(m.group, member, m.index);
    }
  }
  for (GroupRef carrier : edit.carriers) {
    const Group* g = docs.FindGroup(carrier);
    Document* doc = g ? docs.Find(g->document) : nullptr;
    if (!g || g->temporary || !doc) continue;
    if (!LibraryKeepsGroup(*doc, carrier)) docs.ForgetGroup(carrier);
  }
}

}  // namespace host

/*
 * Carries out the calls that build, group, place, read and delete drawing objects, all named by
 * plain references. Drawing runs through the current context: Macro and ReopenMacro push an open
 * object and EndObj pops the innermost one and answers with its reference, while Mtr and DeleteMtr
 * push and pop coordinate frames. Macro parameters and placement are reached through MacroOf.
 * GetObjParam and SetObjParam copy fixed records through the caller's buffer after checking its
 * size. CreateIterator takes a list of references at once, and MoveIterator steps through that
 * list later.
 */
#include <algorithm>
#include <cstring>

#include "host/api_model.h"
#include "host/curve_boundary.h"
#include "hostapi/documents.h"
#include "host/macro_edit_state.h"
#include "hostapi/objects.h"
#include "host/motion/object_motion.h"
#include "host/object_numbers.h"
#include "platform/codepage.h"

namespace dt {
namespace {

host::Group* GroupOf(reference group) { return api::Docs().FindGroup(api::GroupRef(group)); }

// Null for a reference that names no object and for an object without macro data. The reference
// goes through EditedMacroOr first, so the calls built on this one agree on which macro they mean.
host::MacroData* MacroOf(reference macro) {
  host::Object* o = api::Docs().FindObject(api::ObjectRef(host::EditedMacroOr(macro)));
  return o ? std::get_if<host::MacroData>(&o->data) : nullptr;
}

}  // namespace

reference NewGroup(int temporary) {
  const host::Group* g = api::Docs().NewGroup(temporary != 0);
  return g ? g->ref.value() : 0;
}

reference EndGroup() { return api::Docs().EndGroup().value(); }

bool StoreTmpGroup(reference group) {
  if (!api::Docs().StoreTemporary(api::GroupRef(group))) return false;
  // Looked up only after storing, so the list read here is the one storing left behind.
  if (const host::Group* g = GroupOf(group)) {
    host::ReplaceEditedMacro(g->objects, g->ref);
    host::NumberStoredMacros(g->objects);
  }
  return true;
}

bool GroupStored(reference group) {
  const host::Group* g = GroupOf(group);
  return g && !g->temporary;
}

bool GroupStorable(reference group) {
  const host::Group* g = GroupOf(group);
  // A temporary group whose document has since closed has nowhere to be stored.
  return g && g->temporary && api::Docs().Find(g->document) != nullptr;
}

bool ClearGroup(reference group) { return api::Docs().ForgetGroup(api::GroupRef(group)); }

bool DeleteGroup(reference group) {
  host::Group* g = GroupOf(group);
  if (!g) return false;
  // Deleting takes the objects out of every group, this one included: hand over a copy.
  api::Docs().DeleteAll(std::vector<host::ObjectRef>(g->objects));
  // The objects are gone by now; the answer tells whether the group itself was forgotten.
  return ClearGroup(group);
}

bool AddObjGroup(reference group, reference object) {
  // A group given in place of an object is merged: its members join, its own drawing moves along.
  if (GroupOf(object) != nullptr) return api::Docs().MergeGroup(api::GroupRef(group), api::GroupRef(object));
  return api::Docs().JoinGroup(api::GroupRef(group), api::ObjectRef(object));
}

bool RemoveObjGroup(reference group, reference object) {
  return api::Docs().LeaveGroup(api::GroupRef(group), api::ObjectRef(object));
}

std::vector<reference> GroupObjects(reference group) {
  std::vector<reference> out;
  if (const host::Group* g = GroupOf(group)) {
    for (host::ObjectRef o : g->objects) out.push_back(o.value());
  }
  return out;
}

std::vector<reference> GroupMembers(reference group) { return api::Docs().GroupMembers(api::GroupRef(group)); }

bool Macro(int /*type*/) {
  host::DrawingContext* context = api::Context();
  if (!context) return false;
  host::Object o;
  o.type = MACRO_OBJ;
  o.data = host::MacroData{};
  // The macro object joins the document empty, before its parts are drawn. The open entry keeps
  // its reference, so EndObj has nothing left to build and only hands that reference back.
  const host::ObjectRef ref = api::Docs().Add(std::move(o));
  host::OpenObject open;
  open.type = MACRO_OBJ;
  open.macro = ref;
  context->openObjects.push_back(open);
  return static_cast<bool>(ref);
}

bool ReopenMacro(reference macro) {
  host::DrawingContext* context = api::Context();
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(macro));
  if (!context || !o || o->type != MACRO_OBJ) return false;
  // No new object is made: the open entry points at the existing macro, and EndObj returns the
  // same reference again.
  host::OpenObject open;
  open.type = MACRO_OBJ;
  open.macro = o->ref;
  context->openObjects.push_back(open);
  return true;
}

reference EndObj() {
  host::DrawingContext* context = api::Context();
  if (!context || context->openObjects.empty()) return 0;
  host::OpenObject open = std::move(context->openObjects.back());
  // Popped before the checks below, so a curve or hatch that is refused is dropped and does not
  // stay open.
  context->openObjects.pop_back();
  if (open.type == MACRO_OBJ || open.type == CONTOUR_OBJ) return open.macro.value();
  // Splines leave here, ahead of the hatch test, so the boundary branch below sees only curves
  // with no spline degree.
  if (open.splineDegree > 0) return api::EndSpline(std::move(open));
  // A curve drawn inside an open hatch is a piece of its boundary, followed by its chords.
  if (open.type == BEZIER_OBJ || open.type == POLYLINE_OBJ) {
    if (host::OpenObject* hatch = context->Innermost(HATCH_OBJ)) {
      if (open.curve.points.size() < 2) return 0;
      for (const host::SegmentData& chord : host::CurveChords(open.curve)) {
        host::BoundaryPiece piece;
        piece.segment = chord;
        hatch->hatch.boundary.push_back(piece);
      }
      // The curve became part of the hatch and has no object of its own, so 1 means success here
      // and is not a reference.
      return 1;
    }
  }
  host::Object o;
  o.type = open.type;
  o.style = open.style;
  if (open.type == HATCH_OBJ) {
    // A hatch with no boundary pieces makes no object, just as a curve of fewer than two points
    // makes none.
    if (open.hatch.boundary.empty()) return 0;
    o.data = std::move(open.hatch);
  } else {
    if (open.curve.points.size() < 2) return 0;
    o.data = std::move(open.curve);
  }
  return api::Docs().Add(std::move(o)).value();
}

bool SetMacroParam(reference macro, const void* block, int size, const std::string& library,
                   const std::string& title, int command, int flags) {
  host::MacroData* m = MacroOf(macro);
  // A null block is accepted only with size 0, which empties the stored parameters. The bytes are
  // copied below, so the caller may free the block afterwards.
  if (!m || size < 0 || (size > 0 && !block)) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  m->params.assign(bytes, bytes + size);
  m->library = library;
  m->title = title;
  m->command = command;
  m->paramFlags = flags;
  return true;
}

int GetMacroParamFlags(reference macro) {
  const host::MacroData* m = MacroOf(macro);
  return m ? m->paramFlags : 0;
}

int GetMacroParam(reference macro, void* block, int size) {
  host::MacroData* m = MacroOf(macro);
  if (!m || !block || size <= 0 || m->params.empty()) return 0;
  // A short buffer gets the beginning of the block: with 40 bytes stored and room for 16, 16 are
  // copied and returned. GetMacroParamSize tells the full length.
  const int n = std::min<int>(size, static_cast<int>(m->params.size()));
  std::memcpy(block, m->params.data(), n);
  return n;
}

int GetMacroParamSize(reference macro) {
  host::MacroData* m = MacroOf(macro);
  return m ? static_cast<int>(m->params.size()) : 0;
}

bool GetMacroLibrary(reference macro, std::string& library, std::string& title, int& command) {
  host::MacroData* m = MacroOf(macro);
  // A macro that no library stored its block in has no reference to give.
  if (!m || m->library.empty()) return false;
  library = m->library;
  title = m->title;
  command = m->command;
  return true;
}

bool SetMacroPlacement(reference macro, double x, double y, double angle, int mode) {
  const reference ref = host::EditedMacroOr(macro);
  // The pick index is told while the macro still has its old geometry, so this has to come before
  // the move.
  api::GeometryChanging(ref);
  const host::MacroData* m = MacroOf(ref);
  if (!m || (mode != kPlaceAbsolute && mode != kPlaceRelative)) return false;
  host::Motion motion;
  // The turn is about the macro's own placement point, so turning leaves that point where it is
  // and only dx and dy shift it.
  motion.centre = m->placement;
  if (mode == kPlaceAbsolute) {
    // The motion is the difference from the recorded placement: a macro at (10, 0) with angle 30,
    // sent to (25, 0) with angle 90, turns by 60 and shifts by 15 along x. The numbers are taken
    // as given; the current frame is not applied.
    motion.angle = angle - m->angle;
    motion.dx = x - m->placement.x;
    motion.dy = y - m->placement.y;
  } else {
    // A shift and a turn in the macro's own frame: turned by the angle it has, and the other way
    // round in a mirrored one.
    const host::Pt shift = host::FrameVector(*m, {x, y});
    motion.angle = m->mirrored ? -angle : angle;
    motion.dx = shift.x;
    motion.dy = shift.y;
  }
  host::NoteMacroPlacement(api::ObjectRef(ref), mode == kPlaceAbsolute);
  return host::MoveWithParts(api::Docs(), {api::ObjectRef(ref)}, motion);
}

bool RecordMacroPlacement(reference macro, double x, double y, double angle) {
  host::MacroData* m = MacroOf(host::EditedMacroOr(macro));
  if (!m) return false;
  // Only the record changes and no part moves. The point is given in the current frame and kept in
  // sheet coordinates: under a frame shifted by (100, 50), without turn or scale, (5, 5) is
  // recorded as (105, 55).
  const host::Transform t = api::Current();
  m->placement = t.Apply({x, y});
  m->angle = t.ApplyAngle(angle);
  host::NoteMacroPlacement(api::ObjectRef(host::EditedMacroOr(macro)), true);
  return true;
}

bool GetMacroPlacement(reference macro, double& x, double& y, double& angle) {
  host::MacroData* m = MacroOf(macro);
  if (!m) return false;
  x = m->placement.x;
  y = m->placement.y;
  angle = m->angle;
  return true;
}

bool GetMacroMirrored(reference macro) {
  const host::MacroData* m = MacroOf(macro);
  return m && (m->mirrored || host::TakesMirrorOfEdited(api::ObjectRef(host::EditedMacroOr(macro))));
}

bool Mtr(double x, double y, double angle, double scale) { return Mtr(x, y, angle, scale, scale); }

bool Mtr(double x, double y, double angle, double scaleX, double scaleY) {
  host::DrawingContext* context = api::Context();
  // Written as a negated comparison so that NaN is refused along with zero and negative scales.
  // Scales 2 and 2 give a frame with scale 2; scales 2 and 3 give scale 1 with the separate
  // factors 2 and 3.
  if (!(scaleX > 0) || !(scaleY > 0) || !context) return false;
  // A uniform frame keeps its scale as such; only a real stretch is kept apart.
  const host::Transform frame = scaleX == scaleY ? host::Transform{x, y, angle, scaleX}
                                                 : host::Transform{x, y, angle, 1, scaleX, scaleY};
  // The frame is tried on top of the current one and refused if the two cannot be combined. What
  // is pushed is the frame alone, not the product, so DeleteMtr undoes exactly one Mtr.
  if (!context->Current().Then(frame)) return false;
  context->transforms.push_back(frame);
  return true;
}

bool DeleteMtr() {
  host::DrawingContext* context = api::Context();
  if (!context || context->transforms.empty()) return false;
  context->transforms.pop_back();
  return true;
}

MathPoint PointToSheet(double x, double y) {
  const host::Pt p = api::Current().Apply({x, y});
  return {p.x, p.y};
}

// Groups exist too: libraries test a group before they delete it.
bool ExistObj(reference object) { return api::Docs().HolderOfAny(object) != nullptr || GroupOf(object) != nullptr; }

// The same number is tried as an object, then as a document's technical demand, then as a view;
// each later step runs only when the earlier one found nothing to delete.
bool DeleteObj(reference object) {
  auto& docs = api::Docs();
  if (docs.Delete(api::ObjectRef(object))) return true;
  if (host::Document* doc = docs.HolderOfDemand(api::ObjectRef(object))) {
    doc->technicalDemand.reset();
    return true;
  }
  return docs.RemoveView(api::ViewRef(object));
}

bool LightObj(reference object, int /*on*/) { return api::Docs().FindObject(api::ObjectRef(object)) != nullptr; }

bool MoveObj(reference object, double dx, double dy) {
  api::GeometryChanging(object);
  // The shift is used as given, without the current frame, while MoveGroup passes its shift
  // through that frame first.
  return host::MoveWithParts(api::Docs(), {api::ObjectRef(object)}, host::Motion{{}, 0, dx, dy});
}

int ObjectType(reference object) {
  auto& docs = api::Docs();
  if (const host::Object* o = docs.FindObject(api::ObjectRef(object))) return o->type;
  if (docs.HolderOf(api::ViewRef(object))) return VIEW_OBJ;
  if (docs.HolderOfDemand(api::ObjectRef(object))) return TECHNICAL_DEMAND_OBJ;
  // A temporary group is not reported as a group: it falls through to 0, like an unknown
  // reference.
  if (GroupStored(object)) return GROUP_OBJ;
  return 0;
}

int GetObjParam(reference object, void* buffer, int size, int kind) {
  auto& docs = api::Docs();
  if (!buffer) {
    // Without a buffer the call only tells the type.
    if (size != 0 || kind == -1) return 0;
    if (docs.HolderOf(api::ViewRef(object))) return VIEW_OBJ;
    if (GroupStored(object)) return GROUP_OBJ;
    const host::Object* o = docs.FindObject(api::ObjectRef(object));
    return o ? o->type : 0;
  }
  // With kind -1 the reference is read as a document's, so this must come before the lookups of
  // views and objects.
  if (kind == -1) {
    host::Document* doc = docs.Find(api::DocumentRef(object));
    if (!doc || size < static_cast<int>(sizeof(DocumentRecord))) return 0;
    DocumentRecord r;
    ZeroRecord(r);
    r.hidden = doc->hidden ? 1 : 0;
    r.type = static_cast<std::uint8_t>(doc->type);
    platform::PutFixedCp1251(r.fileName, sizeof r.fileName, doc->path);
    r.sheet = doc->sheet;
    // The caller's buffer is untyped and may have any alignment, so records are built locally and
    // copied as bytes rather than written through a cast pointer.
    std::memcpy(buffer, &r, sizeof r);
    return doc->type;
  }
  if (docs.HolderOf(api::ViewRef(object))) {
    if (size < static_cast<int>(sizeof(ViewRecord))) return 0;
    ViewRecord r;
    if (!GetViewParam(object, r)) return 0;
    std::memcpy(buffer, &r, sizeof r);
    return VIEW_OBJ;
  }
  const host::Object* o = docs.FindObject(api::ObjectRef(object));
  if (!o) return 0;
  // The size is a minimum, not an exact match: a larger buffer is accepted and only its first
  // sizeof(LineSegParam) bytes are written. The other kinds follow the same rule.
  if (const auto* s = std::get_if<host::SegmentData>(&o->data); s && size >= static_cast<int>(sizeof(LineSegParam))) {
    LineSegParam p{s->a.x, s->a.y, s->b.x, s->b.y, static_cast<std::int16_t>(o->style)};
    std::memcpy(buffer, &p, sizeof p);
  } else if (const auto* c = std::get_if<host::CircleData>(&o->data);
             c && size >= static_cast<int>(sizeof(CircleParam))) {
    CircleParam p{c->c.x, c->c.y, c->r, static_cast<std::int16_t>(o->style)};
    std::memcpy(buffer, &p, sizeof p);
  } else if (const auto* a = std::get_if<host::ArcData>(&o->data); a && size >= static_cast<int>(sizeof(ArcParam))) {
    ArcParam p{a->c.x, a->c.y, a->r, a->a1, a->a2, static_cast<std::int8_t>(a->dir),
               static_cast<std::int16_t>(o->style)};
    std::memcpy(buffer, &p, sizeof p);
  } else if (const auto* e = std::get_if<host::EllipseArcData>(&o->data);
             e && size >= static_cast<int>(sizeof(EllipseArcRecord))) {
    EllipseArcRecord p{e->c.x, e->c.y, e->a, e->b, e->angle, e->a1, e->a2, static_cast<std::int16_t>(e->dir),
                       static_cast<std::int16_t>(o->style)};
    std::memcpy(buffer, &p, sizeof p);
  } else if (const auto* pt = std::get_if<host::PointData>(&o->data);
             pt && size >= static_cast<int>(sizeof(PointParam))) {
    PointParam p{pt->p.x, pt->p.y, static_cast<std::int16_t>(o->style)};
    std::memcpy(buffer, &p, sizeof p);
  }
  return o->type;
}

bool SetObjParam(reference object, const void* buffer, int size, int kind) {
  api::GeometryChanging(object);
  auto& docs = api::Docs();
  if (!buffer) return false;
  if (kind == -1) {
    host::Document* doc = docs.Find(api::DocumentRef(object));
    if (!doc || size < static_cast<int>(sizeof(DocumentRecord))) return false;
    DocumentRecord r;
    std::memcpy(&r, buffer, sizeof r);
    if (r.type != doc->type) return false;  // a document does not change its kind
    // Only the sheet is taken over; the record's hidden flag and file name are ignored.
    doc->sheet = r.sheet;
    return true;
  }
  if (docs.HolderOf(api::ViewRef(object))) {
    if (size < static_cast<int>(sizeof(ViewRecord))) return false;
    ViewRecord r;
    std::memcpy(&r, buffer, sizeof r);
    return SetViewParam(object, r);
  }
  host::Object* o = docs.FindObject(api::ObjectRef(object));
  if (!o) return false;
  if (auto* s = std::get_if<host::SegmentData>(&o->data); s && size >= static_cast<int>(sizeof(LineSegParam))) {
    LineSegParam p;
    std::memcpy(&p, buffer, sizeof p);
    *s = {{p.x1, p.y1}, {p.x2, p.y2}};
    o->style = p.style;
    return true;
  }
  if (auto* c = std::get_if<host::CircleData>(&o->data); c && size >= static_cast<int>(sizeof(CircleParam))) {
    CircleParam p;
    std::memcpy(&p, buffer, sizeof p);
    // Refuses zero, negative and NaN radii before the circle or its style is touched, so a false
    // answer leaves the object unchanged.
    if (!(p.rad > 0)) return false;
    *c = {{p.xc, p.yc}, p.rad};
    o->style = p.style;
    return true;
  }
  if (auto* a = std::get_if<host::ArcData>(&o->data); a && size >= static_cast<int>(sizeof(ArcParam))) {
    ArcParam p;
    std::memcpy(&p, buffer, sizeof p);
    // The direction is reduced to its sign below: 0 and 5 both become 1, and -5 becomes -1.
    if (!(p.rad > 0)) return false;
    *a = {{p.xc, p.yc}, p.rad, p.ang1, p.ang2, p.dir >= 0 ? 1 : -1};
    o->style = p.style;
    return true;
  }
  if (auto* pt = std::get_if<host::PointData>(&o->data); pt && size >= static_cast<int>(sizeof(PointParam))) {
    PointParam p;
    std::memcpy(&p, buffer, sizeof p);
    pt->p = {p.x, p.y};
    o->style = p.style;
    return true;
  }
  // Reached by kinds with no record here, ellipse arcs among them, and by a buffer shorter than
  // the object's record.
  return false;
}

reference CreateIterator(int type, reference owner) {
  auto& docs = api::Docs();
  host::Document* doc = docs.Active();
  if (!doc) return 0;
  if (type == VIEW_OBJ) {
    // Views are listed for the whole active document; the owner plays no part.
    std::vector<host::ViewRef> views;
    for (const auto& v : doc->views) views.push_back(v.ref);
    return api::Registries().NewIterator(std::move(views)).value();
  }
  std::vector<host::ObjectRef> items;
  if (host::Group* g = GroupOf(owner)) {
    for (host::ObjectRef r : g->objects) {
      const host::Object* o = docs.FindObject(r);
      // A group may still list a reference that no longer finds an object; it is left out here.
      if (o && (type == ALL_OBJ || o->type == type)) items.push_back(r);
    }
  } else {
    // The owner is not a group, so it is tried as a view of the active document and otherwise
    // taken as a macro. Owner 0 is neither and leads to the walk over the whole drawing.
    const host::ViewRef view = api::ViewRef(owner);
    const bool byView = owner != 0 && doc->FindView(view);
    const host::ObjectRef macro = byView ? host::ObjectRef{} : api::ObjectRef(owner);
    if (macro) {
      // A macro's parts come from the index, not from a walk of the drawing.
      for (const host::Object* o : docs.PartsInList(macro, *doc))
        if (type == ALL_OBJ || o->type == type) items.push_back(o->ref);
      // A macro still waiting in a temporary group (a pasted one) has its parts waiting there with it.
      if (const host::ObjectPlace place = docs.Locate(macro); place && place.group) {
        for (const auto& o : place.group->pending)
          if (o.owner == macro && (type == ALL_OBJ || o.type == type)) items.push_back(o.ref);
      }
    } else {
      items.reserve(doc->objects.size());
      doc->objects.ForEach([&](const host::Object& o) {
        // Parts of macros are left out of a walk by view or document; a caller reaches them by
        // making another iterator with the macro as its owner.
        if (o.owner || (byView && o.view != view)) return;
        if (type == ALL_OBJ || o.type == type) items.push_back(o.ref);
      });
    }
  }
  return api::Registries().NewIterator(std::move(items)).value();
}

reference MoveIterator(reference iterator, int step) {
  if (step != kFirstObject && step != kNextObject) return 0;
  auto& docs = api::Docs();
  // Objects deleted since the iterator was made are skipped.
  struct Exists {
    host::Documents& docs;
    // An iterator may hold object, view or attribute references, and each kind is looked up in its
    // own way, hence one overload for each.
    bool operator()(host::ObjectRef o) const { return docs.Contains(o); }
    bool operator()(host::ViewRef v) const { return docs.HolderOf(v) != nullptr; }
    bool operator()(host::AttributeRef a) const { return docs.HolderOf(a) != nullptr; }
  };
  // The existence test runs at each step and not when the list is made, so a caller may delete
  // objects while iterating.
  return api::Registries().Step(api::IteratorRef(iterator), step == kFirstObject, Exists{docs});
}

bool DeleteIterator(reference iterator) { return api::Registries().DeleteIterator(api::IteratorRef(iterator)); }

reference MakeViewObject(reference group, double x, double y, double x0, double y0, double scale, double angle) {
  auto& docs = api::Docs();
  host::Group* g = GroupOf(group);
  host::Document* doc = g ? docs.Find(g->document) : nullptr;
  if (!g || !doc) return 0;
  host::Object view;
  view.ref = api::Model().refs.New<host::ObjectRef>();
  view.type = MACRO_OBJ;
  host::MacroData m;
  m.title = "view";
  // The placement is the sum of both points: x of 100 and x0 of 5 put it at 105.
  m.placement = {x + x0, y + y0};
  m.angle = angle;
  // The scale is kept in thousandths as a whole number, so 0.5 is stored as 500 and anything finer
  // than a thousandth is cut off.
  m.command = static_cast<int>(scale * 1000);
  view.data = std::move(m);
  view.view = doc->currentView;
  // The view object has to be in the document first, because the loops below make its reference
  // the owner of the group's objects.
  const host::ObjectRef ref = docs.Append(*doc, std::move(view)).ref;
  // The group's objects already carry the view's placement; they become parts of the view object.
  for (host::Object* o : docs.MovePending(*g)) {
    // Only top-level objects change owner. A part inside a macro keeps that macro, so the nesting
    // survives and the macro as a whole goes under the view.
    if (!o->owner) docs.SetOwner(*o, ref);
  }
  for (host::ObjectRef r : g->objects) {
    // Objects the group already had in the document are taken in too. The last test keeps the view
    // object from becoming its own owner.
    if (host::Object* o = docs.FindObject(r); o && !o->owner && o->ref != ref) docs.SetOwner(*o, ref);
  }
  return ref.value();
}

}  // namespace dt

/*
 * Holds the open documents and the indexes that lead from a reference to its object, parts, view,
 * attribute or group. New objects go into a document's list or a temporary group's pending list,
 * and are then indexed by address, so an object that changes lists must have its place set again.
 * Deleting runs the other way: the indexes are cleared while the objects still exist, and the
 * objects go last. The specification indexes may keep outdated entries, which their readers check
 * against the live object.
 */
#include "host/model/document_set.h"

#include "host/model/attribute_owners.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "host/model/ref_marks.h"

namespace host {

namespace {

// The two overloads let one UnindexAll template walk both a list of objects and a vector of
// pointers to them.
const Object& Deref(const Object& o) { return o; }
const Object& Deref(const Object* o) { return *o; }

}  // namespace

template <typename Objects>
void Documents::UnindexAll(const Objects& objects) {
  // The whole set is known before the first object is unindexed, so an owner that goes too can be
  // told from one that stays; the former's part list is erased whole and needs no editing.
  RefMarks<ObjectRef> going;
  for (const auto& o : objects) going.Insert(Deref(o).ref);
  UnindexAll(objects, going);
}

template <typename Objects>
void Documents::UnindexAll(const Objects& objects, const RefMarks<ObjectRef>& going) {
  // A part leaves its owner's list in one pass per owner that stays: one by one, parts of a large
  // macro would cost its size each.
  std::vector<ObjectRef> owners;
  RefMarks<ObjectRef> ownerSeen;
  for (const auto& item : objects) {
    const Object& object = Deref(item);
    // The position number is given back here, but entries naming this object in spcByGeometry_ and
    // spcByLeader_ stay behind until a reader of those indexes drops them.
    if (std::holds_alternative<SpcObjectData>(object.data)) spcNumbers_.Release(object.ref);
    objects_.Erase(object.ref);
    parts_.erase(object.ref);
    if (object.owner && !going.Contains(object.owner) && ownerSeen.Insert(object.owner)) owners.push_back(object.owner);
  }
  for (ObjectRef owner : owners) {
    const auto it = parts_.find(owner);
    if (it != parts_.end()) std::erase_if(it->second, [&](ObjectRef part) { return going.Contains(part); });
  }
}

void Documents::Clear() {
  groups_.clear();
  memberOf_.clear();
  docs_.clear();
  active_ = {};
  objects_.Clear();
  parts_.clear();
  views_.clear();
  attributes_.clear();
  spcByGeometry_.clear();
  spcByLeader_.clear();
  spcNumbers_.Clear();
  ForgetOwnerIndexes();
  // References start again: every pick index is made anew.
  pickTouched.clear();
  ++geometryChanges;
}

std::vector<Document*> Documents::All() const {
  std::vector<Document*> out;
  out.reserve(docs_.size());
  for (const auto& [ref, entry] : docs_) out.push_back(entry.doc.get());
  return out;
}

Document* Documents::Find(DocumentRef doc) const {
  auto it = docs_.find(doc);
  return it == docs_.end() ? nullptr : it->second.doc.get();
}

bool Documents::SetActive(DocumentRef doc) {
  if (!Find(doc)) return false;
  active_ = doc;
  return true;
}

DrawingContext* Documents::ContextOf(DocumentRef doc) {
  auto it = docs_.find(doc);
  return it == docs_.end() ? nullptr : &it->second.context;
}

// The indexes keep the raw pointer, which stays good when the unique_ptr moves into docs_. Groups
// are adopted last, when Find already knows the document.
Document& Documents::Open(std::unique_ptr<Document> doc) {
  Document* d = doc.get();
  for (auto& v : d->views) views_[v.ref] = d;
  for (auto& o : d->objects) Index(o, d, nullptr);
  for (auto& a : d->attributes) attributes_[a.ref] = d;
  active_ = d->ref;
  docs_[d->ref] = Entry{std::move(doc), DrawingContext{}};
  AdoptGroups(*d);
  return *d;
}

bool Documents::Close(DocumentRef ref) {
  auto it = docs_.find(ref);
  if (it == docs_.end()) return false;
  Document& doc = *it->second.doc;
  for (auto g = groups_.begin(); g != groups_.end();) {
    if (g->second.document != ref) {
      ++g;
      continue;
    }
    // Pending objects live in the group itself, so they are unindexed before erasing the group
    // destroys them.
    UnindexAll(g->second.pending);
    ForgetMembers(g->second);
    Unnest(g->second);
    g = groups_.erase(g);
  }
  UnindexAll(doc.objects);
  for (const auto& v : doc.views) views_.erase(v.ref);
  for (const auto& a : doc.attributes) attributes_.erase(a.ref);
  // Both calls below use the document's address as a key and so come before docs_.erase, which
  // destroys the document.
  spcNumbers_.ForgetDocument(&doc);
  ForgetOwnerIndex(doc);
  docs_.erase(it);
  // The last entry in the map's order becomes active, which need not be the document that was
  // active before this one.
  if (active_ == ref) active_ = docs_.empty() ? DocumentRef{} : docs_.rbegin()->first;
  return true;
}

// The place is set first because NoteSpc reads it back through Locate. Call this once for a new
// object: a second call would list it twice among its owner's parts, which is why moves between
// lists set the place themselves.
void Documents::Index(Object& object, Document* doc, Group* group) {
  objects_.Set(object.ref, ObjectPlace{&object, doc, group});
  if (!group) GeometryChanged(object.ref);
  if (object.owner) parts_[object.owner].push_back(object.ref);
  NoteSpc(object);
}

// Adds entries and takes none away: when a specification object stops naming some geometry, the
// old entry stays and is found outdated later. It can be called again for the same object, since a
// reference already listed is not added twice.
void Documents::NoteSpc(const Object& spc) {
  const auto* data = std::get_if<SpcObjectData>(&spc.data);
  if (!data) return;
  const auto note = [&](auto& index, const std::vector<ObjectRef>& named) {
    for (ObjectRef r : named) {
      auto& naming = index[r];
      if (std::find(naming.begin(), naming.end(), spc.ref) == naming.end()) naming.push_back(spc.ref);
    }
  };
  note(spcByGeometry_, data->geometry);
  note(spcByLeader_, data->leaders);
  const SpcStyleKey key = SpcStyleOf(*data, Locate(spc.ref));
  // An object pending in a group gets an empty key and so holds no number. Once MovePending or
  // MoveBeside puts it in a document, they call this again and the number is taken.
  if (key.document) spcNumbers_.Take(spc.ref, key, data->position);
  else spcNumbers_.Release(spc.ref);
}

SpcStyleKey Documents::SpcStyleOf(const SpcObjectData& data, const ObjectPlace& place) {
  if (!place || !place.document || place.group) return {};
  return SpcStyleKey{place.document, spcNumbers_.LibraryKey(data.styleLibrary), data.style};
}

int Documents::NextSpcPosition(const Document& doc, const std::string& styleLibrary, int style) {
  const SpcStyleKey key{&doc, spcNumbers_.LibraryKey(styleLibrary), style};
  // The callback checks a recorded number against the live object. One recorded at position 3 and
  // since changed to 5, moved to another style or deleted answers false for 3, so an outdated
  // record does not keep the number occupied.
  return spcNumbers_.LowestFree(key, [&](ObjectRef spc, const SpcStyleKey& k, int position) {
    const ObjectPlace place = Locate(spc);
    const auto* data = place ? std::get_if<SpcObjectData>(&place.object->data) : nullptr;
    return data && data->position == position && SpcStyleOf(*data, place) == k;
  });
}

// Collects and tidies in one pass: the predicate drops entries whose object is gone or no longer
// lists this geometry, and gathers the rest. An index entry left with nothing is erased.
std::vector<Object*> Documents::SpcNaming(ObjectRef geometry) {
  std::vector<Object*> out;
  const auto it = spcByGeometry_.find(geometry);
  if (it == spcByGeometry_.end()) return out;
  std::erase_if(it->second, [&](ObjectRef r) {
    Object* o = FindObject(r);
    const auto* data = o ? std::get_if<SpcObjectData>(&o->data) : nullptr;
    if (!data || std::find(data->geometry.begin(), data->geometry.end(), geometry) == data->geometry.end()) return true;
    out.push_back(o);
    return false;
  });
  if (it->second.empty()) spcByGeometry_.erase(it);
  return out;
}

std::size_t Documents::OrderInList(const Object& object) const {
  const ObjectPlace p = Locate(object.ref);
  if (!p) return 0;
  return (p.group ? p.group->pending : p.document->objects).OrderOf(object);
}

// Adds to the active document, filling in the view, owner and layer the caller left empty. Returns
// an empty reference when no document is active.
ObjectRef Documents::Add(Object object) {
  Document* doc = Active();
  DrawingContext* context = ActiveContext();
  if (!doc || !context) return {};
  object.ref = refs_.New<ObjectRef>();
  if (!object.view) object.view = doc->currentView;
  if (!object.owner) object.owner = context->InnermostMacro();
  // The reference and the top-level flag are read now because the object is moved from below.
  const ObjectRef ref = object.ref;
  const bool topLevel = !object.owner;
  // A part keeps layer 0; the current layer is filled in for top-level objects alone.
  if (topLevel && object.layer == 0) object.layer = doc->currentLayer;
  Group* temporary = nullptr;
  // Walks the open groups from the innermost outwards to the first temporary one. With temporary A
  // open and permanent B inside it, the object is stored in A's pending list, and a top-level one
  // is still listed as a member of both.
  for (auto it = context->openGroups.rbegin(); it != context->openGroups.rend() && !temporary; ++it) {
    Group* g = FindGroup(*it);
    if (g && g->temporary) temporary = g;
  }
  Object& added = temporary ? temporary->pending.Append(std::move(object)) : doc->objects.Append(std::move(object));
  Index(added, doc, temporary);
  // Parts of a macro belong to groups through the macro itself.
  if (topLevel) {
    for (GroupRef open : context->openGroups) {
      if (Group* g = FindGroup(open)) {
        g->objects.push_back(ref);
        // The group's list and the member index change together: DeleteAll finds the groups an
        // object must leave through memberOf_, so a membership not noted would outlive the object.
        NoteMember(open, ref);
      }
    }
  }
  return ref;
}

// Takes the object as it is: the reference must already be set, and no view, owner or layer is
// filled in, nor is any open group joined.
Object& Documents::Append(Document& doc, Object object) {
  Object& added = doc.objects.Append(std::move(object));
  Index(added, &doc, nullptr);
  return added;
}

// The new object goes to the end of the list that holds `besides`, be it a document's or a group's
// pending one. It gets a fresh reference but joins no group's member list.
ObjectRef Documents::AddBeside(Object object, ObjectRef besides) {
  const ObjectPlace place = Locate(besides);
  if (!place) return {};
  object.ref = refs_.New<ObjectRef>();
  const ObjectRef ref = object.ref;
  Object& added = place.group ? place.group->pending.Append(std::move(object))
                              : place.document->objects.Append(std::move(object));
  Index(added, place.document, place.group);
  return ref;
}

void Documents::MoveBeside(const std::vector<ObjectRef>& objects, ObjectRef besides) {
  const ObjectPlace target = Locate(besides);
  if (!target) return;
  ObjectList& to = target.group ? target.group->pending : target.document->objects;
  // The lists in the order their first object is met: an order by the lists' addresses would differ
  // from build to build, and so would the saved drawing.
  std::vector<std::pair<ObjectList*, std::unordered_set<ObjectRef>>> moving;
  for (const Object* o : WithParts(objects)) {
    const ObjectPlace p = Locate(o->ref);
    // Objects already in the target list keep their place in it, so naming them again does not
    // send them to the end.
    if (p.group == target.group && p.document == target.document) continue;
    ObjectList* from = p.group ? &p.group->pending : &p.document->objects;
    auto it = std::ranges::find(moving, from, [](const auto& entry) { return entry.first; });
    if (it == moving.end()) it = moving.insert(moving.end(), {from, {}});
    it->second.insert(o->ref);
  }
  // Extraction waits until the loop above has read the place of each object, since it walks
  // pointers into these same lists.
  for (auto& entry : moving) {
    const auto& refs = entry.second;  // a named reference: structured bindings cannot be captured by clang
    for (auto& o : entry.first->Extract([&](const Object& x) { return refs.count(x.ref) > 0; })) {
      Object& moved = to.Append(std::move(o));
      // The place is replaced rather than indexed anew: reference and owner are unchanged, so
      // parts_ already holds the right entry.
      objects_.Set(moved.ref, ObjectPlace{&moved, target.document, target.group});
      if (!target.group) GeometryChanged(moved.ref);
      NoteSpc(moved);
    }
  }
}

// Reorders within the anchor's own list. Parts travel with their roots, while anything living in
// another list is passed over.
bool Documents::PlaceBeneath(const std::vector<ObjectRef>& objects, ObjectRef anchor) {
  const ObjectPlace target = Locate(anchor);
  if (!target) return false;
  ObjectList& list = target.group ? target.group->pending : target.document->objects;
  std::vector<const Object*> moving;
  for (const Object* o : WithParts(objects)) {
    const ObjectPlace p = Locate(o->ref);
    if (p.group == target.group && p.document == target.document) moving.push_back(o);
  }
  return list.MoveBefore(std::move(moving), *target.object);
}

// Gives a new macro the drawing order of the one it replaces, parts included. Does nothing unless
// both are found in the same list. Places in objects_ are not rewritten, so this relies on
// ObjectList keeping objects at their addresses while their order changes.
void Documents::TakeListPlaces(ObjectRef macro, ObjectRef old) {
  const ObjectPlace target = Locate(old);
  const ObjectPlace made = Locate(macro);
  if (!target || !made || made.group != target.group || made.document != target.document) return;
  ObjectList& list = target.group ? target.group->pending : target.document->objects;
  // The parts below each root in list order (a part living in another list keeps its place).
  const auto partsInOrder = [&](ObjectRef root) {
    std::vector<const Object*> parts;
    for (const Object* o : WithParts({root})) {
      const ObjectPlace p = Locate(o->ref);
      if (o->ref != root && p.group == target.group && p.document == target.document) parts.push_back(o);
    }
    std::ranges::sort(parts, {}, [&](const Object* o) { return list.OrderOf(*o); });
    return parts;
  };
  // Both orders are taken before the first swap, because swapping changes what OrderOf answers.
  const std::vector<const Object*> oldParts = partsInOrder(old), newParts = partsInOrder(macro);
  list.Swap(*made.object, *target.object);
  // With 2 old parts and 5 new ones, paired is 2: new parts 0 and 1 take the old places, and parts
  // 2 to 4 follow part 1. With no old parts, the new ones go just before the macro. Old parts left
  // over stay where they are.
  const std::size_t paired = std::min(oldParts.size(), newParts.size());
  for (std::size_t i = 0; i < paired; ++i) list.Swap(*newParts[i], *oldParts[i]);
  if (newParts.size() > paired) {
    const std::vector<const Object*> rest(newParts.begin() + static_cast<std::ptrdiff_t>(paired), newParts.end());
    if (paired)
      list.MoveAfter(rest, *newParts[paired - 1]);
    else
      list.MoveBefore(rest, *made.object);
  }
}

// An unknown reference gives an empty place, which tests false; check it before using its object
// or document.
ObjectPlace Documents::Locate(ObjectRef object) const {
  const ObjectPlace* place = objects_.Find(object);
  return place ? *place : ObjectPlace{};
}

// Changes the owner field and the part lists together, so that PartsOf agrees with the objects. An
// empty macro makes the part top-level. The object stays in the list it lives in.
void Documents::SetOwner(Object& part, ObjectRef macro) {
  if (part.owner == macro) return;
  if (part.owner) {
    if (auto it = parts_.find(part.owner); it != parts_.end()) std::erase(it->second, part.ref);
  }
  part.owner = macro;
  if (macro) parts_[macro].push_back(part.ref);
  GeometryChanged(part.ref);  // its top-level object changed
}

// Has the effect of SetOwner on each part, but goes through each former owner's list once: taking
// 500 parts from one macro costs one pass, not 500.
void Documents::Reown(const std::vector<Object*>& parts, ObjectRef macro) {
  RefMarks<ObjectRef> moving;
  std::vector<ObjectRef> owners;
  RefMarks<ObjectRef> ownerSeen;
  for (const Object* part : parts) {
    // A part named twice is collected once. In the second loop its first turn sets the new owner,
    // so its second turn is skipped and the macro does not list it twice.
    if (part->owner == macro || !moving.Insert(part->ref)) continue;
    if (part->owner && ownerSeen.Insert(part->owner)) owners.push_back(part->owner);
  }
  for (ObjectRef owner : owners) {
    const auto it = parts_.find(owner);
    if (it != parts_.end()) std::erase_if(it->second, [&](ObjectRef part) { return moving.Contains(part); });
  }
  std::vector<ObjectRef>* into = macro ? &parts_[macro] : nullptr;
  for (Object* part : parts) {
    if (part->owner == macro) continue;
    part->owner = macro;
    if (into) into->push_back(part->ref);
    GeometryChanged(part->ref);  // its top-level object changed
  }
}

// Returns the live list, or a shared empty one. Copy it before changing owners or deleting parts,
// since both edit the list being walked.
const std::vector<ObjectRef>& Documents::PartsOf(ObjectRef macro) const {
  static const std::vector<ObjectRef> none;
  auto it = parts_.find(macro);
  return it == parts_.end() ? none : it->second;
}

std::vector<Object*> Documents::PartsInList(ObjectRef macro, const Document& doc) const {
  // parts_ keeps the order in which parts were attached, so the document's order is looked up once
  // for each part and sorted on.
  std::vector<std::pair<std::size_t, Object*>> found;
  for (ObjectRef part : PartsOf(macro)) {
    const ObjectPlace p = Locate(part);
    if (p && p.document == &doc && !p.group) found.emplace_back(doc.objects.OrderOf(*p.object), p.object);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Object*> out;
  out.reserve(found.size());
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

std::vector<Object*> Documents::WithParts(const std::vector<ObjectRef>& roots) const {
  RefMarks<ObjectRef> taken;
  return WithParts(roots, taken);
}

// Lists the roots first, then parts level by level. For roots M and N, where M owns a and b and a
// owns c, the result is M, N, a, b, c. References already in `taken` are skipped, so a root that
// is also a part of another root comes once and a loop of owners ends. On return the set also
// holds what was listed.
std::vector<Object*> Documents::WithParts(const std::vector<ObjectRef>& roots, RefMarks<ObjectRef>& taken) const {
  std::vector<Object*> out;
  out.reserve(roots.size());
  auto take = [&](ObjectRef r) {
    if (Object* o = FindObject(r); o && taken.Insert(r)) out.push_back(o);
  };
  for (ObjectRef r : roots) take(r);
  // The vector grows inside the loop, so it is walked by index; iterators would not survive the
  // growth.
  for (std::size_t i = 0; i < out.size(); ++i) {
    for (ObjectRef part : PartsOf(out[i]->ref)) take(part);
  }
  return out;
}

// Deletes the named objects with their parts, attributes and group memberships, then whatever
// loses its purpose through that. The result counts the named references that were found: a macro
// with ten parts gives 1, and the same macro named twice gives 2.
std::size_t Documents::DeleteAll(const std::vector<ObjectRef>& objects) {
  std::size_t found = 0;
  for (ObjectRef r : objects) found += Locate(r) ? 1 : 0;
  if (found == 0) return 0;
  // Everything below walks what goes, in the order named (roots, then their parts), never the drawing.
  RefMarks<ObjectRef> doomed;
  const std::vector<Object*> going = WithParts(objects, doomed);
  const std::vector<ObjectRef> emptied = ForgetInSpecifications(going, doomed);
  // Read before the specification objects go: their lists name the leaders.
  const std::vector<ObjectRef> leadersLeft = LeadersLeftAlone(going, doomed);
  ForgetLeaders(going, doomed);
  // Each list gives up the objects named, so deleting costs what goes, not what the drawing holds.
  std::vector<std::pair<ObjectList*, std::vector<const Object*>>> lists;
  std::vector<Document*> docs;
  std::vector<std::pair<const Object*, Document*>> homes;
  homes.reserve(going.size());
  for (const Object* o : going) {
    const ObjectPlace p = Locate(o->ref);
    // The document is remembered here because unindexing erases the place, and Locate could no
    // longer tell it when the attributes are removed.
    homes.emplace_back(o, p.document);
    ObjectList* list = p.group ? &p.group->pending : &p.document->objects;
    auto in = std::find_if(lists.begin(), lists.end(), [&](const auto& l) { return l.first == list; });
    if (in == lists.end()) {
      in = lists.insert(lists.end(), {list, {}});
      if (lists.size() == 1) in->second.reserve(going.size());  // mostly all live in one list
    }
    in->second.push_back(o);
    if (std::find(docs.begin(), docs.end(), p.document) == docs.end()) docs.push_back(p.document);
  }
  // Unindexed before the objects go: unindexing reads their owners.
  UnindexAll(going, doomed);
  // The doomed objects' own attributes go with them; the owner index finds them, and a document
  // whose doomed objects own none is not walked at all.
  for (Document* doc : docs) {
    std::vector<RemovedAttribute> owned;
    for (const auto& [o, home] : homes)
      if (home == doc)
        for (const AttributeRef a : AttributesOfOwner(*doc, o->ref))
          if (const Attribute* at = doc->FindAttribute(a)) owned.push_back({a, o->ref, at->key});
    if (owned.empty()) continue;
    // The owner index is told the length before the removal as well as what was removed, so it is
    // read before the erase.
    const std::size_t before = doc->attributes.size();
    std::erase_if(doc->attributes, [&](const Attribute& a) {
      if (!a.owner || !doomed.Contains(a.owner)) return false;
      attributes_.erase(a.ref);
      return true;
    });
    OwnerIndexRemoved(*doc, owned, before);
  }
  // Each doomed object leaves the groups it belongs to, and only those, each group in one pass.
  std::vector<GroupRef> left;
  RefMarks<GroupRef> leftSeen;
  for (const Object* o : going) {
    const auto member = memberOf_.find(o->ref);
    if (member == memberOf_.end()) continue;
    for (GroupRef group : member->second) {
      if (leftSeen.Insert(group)) left.push_back(group);
    }
    memberOf_.erase(member);
  }
  for (GroupRef group : left) {
    if (Group* g = FindGroup(group)) std::erase_if(g->objects, [&](ObjectRef o) { return doomed.Contains(o); });
  }
  // The objects themselves go last: `going` points at them.
  for (auto& [list, gone] : lists) {
    // A list that loses everything (a preview group redrawn) is emptied at once.
    if (gone.size() == list->size()) list->TakeAll();
    else list->ExtractObjects(gone);
  }
  // The first batch is completely gone by now, so these calls start from consistent indexes, and
  // an empty list returns at once. A leader also named by an emptied specification object is not
  // in leadersLeft, as that object was not doomed; the nested call finds it when the object itself
  // goes.
  DeleteAll(emptied);
  DeleteAll(leadersLeft);
  return found;
}

// Tells whether a specification object outside the doomed set still names the leader.
bool Documents::LeaderNamedBesides(ObjectRef leader, const RefMarks<ObjectRef>& doomed) {
  const auto entry = spcByLeader_.find(leader);
  if (entry == spcByLeader_.end()) return false;
  // Entries of specification objects gone or changed since are dropped on the way.
  bool named = false;
  std::erase_if(entry->second, [&](ObjectRef ref) {
    const Object* spc = FindObject(ref);
    const auto* data = spc ? std::get_if<SpcObjectData>(&spc->data) : nullptr;
    if (!data || std::find(data->leaders.begin(), data->leaders.end(), leader) == data->leaders.end()) return true;
    if (!doomed.Contains(ref)) named = true;
    return false;
  });
  if (entry->second.empty()) spcByLeader_.erase(entry);
  return named;
}

std::vector<ObjectRef> Documents::LeadersLeftAlone(const std::vector<Object*>& going, const RefMarks<ObjectRef>& doomed) {
  // A position leader goes with the last specification object naming it: one naming nothing would
  // point at empty space.
  std::vector<ObjectRef> alone;
  if (spcByLeader_.empty()) return alone;
  RefMarks<ObjectRef> seen;
  for (const Object* o : going) {
    const auto* data = std::get_if<SpcObjectData>(&o->data);
    if (!data) continue;
    for (ObjectRef leader : data->leaders) {
      // Skips leaders that are going anyway, were judged already through another specification
      // object, or no longer exist.
      if (doomed.Contains(leader) || !seen.Insert(leader) || !Locate(leader)) continue;
      if (!LeaderNamedBesides(leader, doomed)) alone.push_back(leader);
    }
  }
  return alone;
}

void Documents::ForgetLeaders(const std::vector<Object*>& going, const RefMarks<ObjectRef>& doomed) {
  // A leader that goes leaves the lists of the specification objects that stay.
  if (spcByLeader_.empty()) return;
  for (const Object* o : going) {
    const auto entry = spcByLeader_.find(o->ref);
    if (entry == spcByLeader_.end()) continue;
    // Outdated entries do no harm here: a missing object is passed over, and erasing a leader that
    // is not in the list changes nothing.
    for (ObjectRef ref : entry->second) {
      if (doomed.Contains(ref)) continue;
      Object* spc = FindObject(ref);
      if (auto* data = spc ? std::get_if<SpcObjectData>(&spc->data) : nullptr) std::erase(data->leaders, o->ref);
    }
    spcByLeader_.erase(entry);
  }
}

std::vector<ObjectRef> Documents::ForgetInSpecifications(const std::vector<Object*>& going,
                                                         const RefMarks<ObjectRef>& doomed) {
  // Each specification object is handled once: the first doomed object that finds it takes every
  // doomed one (and any gone before) out of its list. The doomed objects' index entries go with them,
  // so the cost is those entries and the lists they lead to.
  std::vector<ObjectRef> emptied;
  if (spcByGeometry_.empty()) return emptied;
  RefMarks<ObjectRef> handled;
  for (const Object* o : going) {
    const ObjectRef r = o->ref;
    const auto entry = spcByGeometry_.find(r);
    if (entry == spcByGeometry_.end()) continue;
    // The list is moved out and its entry erased first, since the doomed geometry will not be
    // looked up again.
    const std::vector<ObjectRef> naming = std::move(entry->second);
    spcByGeometry_.erase(entry);
    for (ObjectRef ref : naming) {
      if (doomed.Contains(ref) || handled.Contains(ref)) continue;
      Object* spc = FindObject(ref);
      auto* data = spc ? std::get_if<SpcObjectData>(&spc->data) : nullptr;
      // An outdated entry is passed over without marking the object handled, because a later
      // doomed object may really be in its list.
      if (!data || std::find(data->geometry.begin(), data->geometry.end(), r) == data->geometry.end()) continue;
      handled.Insert(ref);
      // For a list of g1, g2 and g3 with g1 and g2 doomed, g1's turn leaves g3 alone in it and
      // g2's turn is skipped as handled.
      std::erase_if(data->geometry, [&](ObjectRef g) { return doomed.Contains(g) || !Locate(g); });
      // A specification object left without geometry is to be deleted, unless it is open for
      // editing, when it stays with an empty list.
      if (data->geometry.empty() && !OpenForEdit(ref)) emptied.push_back(ref);
    }
  }
  return emptied;
}

// Looks at the draft of the document the object lives in, not of the active document.
bool Documents::OpenForEdit(ObjectRef spc) const {
  const ObjectPlace place = Locate(spc);
  if (!place) return false;
  const auto it = docs_.find(place.document->ref);
  if (it == docs_.end()) return false;
  const auto& draft = it->second.context.spcDraft;
  return draft && draft->existing == spc;
}

Document* Documents::HolderOf(ViewRef view) const {
  auto it = views_.find(view);
  return it == views_.end() ? nullptr : it->second;
}

Document* Documents::HolderOf(AttributeRef attribute) const {
  auto it = attributes_.find(attribute);
  return it == attributes_.end() ? nullptr : it->second;
}

// The technical demand is found by asking each open document, not through objects_. The empty
// reference is refused first.
Document* Documents::HolderOfDemand(ObjectRef demand) const {
  if (!demand) return nullptr;
  for (const auto& [ref, entry] : docs_) {
    if (entry.doc->technicalDemand && entry.doc->technicalDemand->ref == demand) return entry.doc.get();
  }
  return nullptr;
}

// The number does not say what kind of thing it names, so each kind is tried in turn and the first
// hit wins. A temporary group is passed over, as its contents are not yet in the document.
Document* Documents::HolderOfAny(dt::reference ref) const {
  if (ref == 0) return nullptr;
  if (Document* d = Find(DocumentRef{ref})) return d;
  if (const ObjectPlace p = Locate(ObjectRef{ref})) return p.document;
  if (Document* d = HolderOf(ViewRef{ref})) return d;
  if (Document* d = HolderOf(AttributeRef{ref})) return d;
  if (const auto g = groups_.find(GroupRef{ref}); g != groups_.end() && !g->second.temporary) {
    return Find(g->second.document);
  }
  return HolderOfDemand(ObjectRef{ref});
}

View& Documents::AddView(Document& doc, View view) {
  views_[view.ref] = &doc;
  doc.views.push_back(std::move(view));
  return doc.views.back();
}

bool Documents::RemoveView(ViewRef view) {
  Document* doc = HolderOf(view);
  const View* v = doc ? doc->FindView(view) : nullptr;
  // View number 0 cannot be removed.
  if (!v || v->number == 0) return false;
  // A view goes with everything drawn in it.
  std::vector<ObjectRef> inView;
  // References are gathered first because DeleteAll changes the list walked here. Top-level
  // objects are enough, since their parts follow them.
  for (const auto& o : doc->objects) {
    if (o.view == view && !o.owner) inView.push_back(o.ref);
  }
  DeleteAll(inView);
  // The current view is moved to the first in the list before the erase, so that it does not name
  // a view that is gone.
  if (doc->currentView == view) doc->currentView = doc->views.front().ref;
  std::erase_if(doc->views, [&](const View& x) { return x.ref == view; });
  views_.erase(view);
  return true;
}

Attribute& Documents::AddAttribute(Document& doc, Attribute attribute) {
  attributes_[attribute.ref] = &doc;
  doc.attributes.push_back(std::move(attribute));
  // The index gets the stored attribute, because the argument has been moved from.
  OwnerIndexAdded(doc, doc.attributes.back());
  return doc.attributes.back();
}

bool Documents::RemoveAttribute(AttributeRef attribute) {
  Document* doc = HolderOf(attribute);
  if (!doc) return false;
  // Kept in the order of their references mostly: the attribute is found by halving first.
  auto& list = doc->attributes;
  auto it = std::lower_bound(list.begin(), list.end(), attribute,
                             [](const Attribute& a, AttributeRef r) { return a.ref < r; });
  if (it == list.end() || it->ref != attribute)
    it = std::find_if(list.begin(), list.end(), [&](const Attribute& a) { return a.ref == attribute; });
  if (it != list.end()) {
    const std::size_t before = list.size();
    // Owner and key are copied while the attribute exists; the index needs them after the erase to
    // find its lists.
    const RemovedAttribute removed{attribute, it->owner, it->key};
    list.erase(it);
    OwnerIndexRemoved(*doc, {removed}, before);
  }
  attributes_.erase(attribute);
  return true;
}

Attribute* Documents::FindAttribute(AttributeRef attribute) const {
  Document* doc = HolderOf(attribute);
  return doc ? doc->FindAttribute(attribute) : nullptr;
}

// Opens a group in the active document. It goes to the back of openGroups, where EndGroup takes
// from, so groups close in the reverse order of opening.
Group* Documents::NewGroup(bool temporary) {
  DrawingContext* context = ActiveContext();
  if (!context) return nullptr;
  Group g;
  g.ref = refs_.New<GroupRef>();
  g.document = active_;
  g.temporary = temporary;
  auto [it, inserted] = groups_.emplace(g.ref, std::move(g));
  context->openGroups.push_back(it->first);
  return &it->second;
}

// Closes the group without deleting it: FindGroup still finds it, and a temporary one keeps its
// pending objects until StoreTemporary or ForgetGroup.
GroupRef Documents::EndGroup() {
  DrawingContext* context = ActiveContext();
  if (!context || context->openGroups.empty()) return {};
  const GroupRef ref = context->openGroups.back();
  context->openGroups.pop_back();
  return ref;
}

Group* Documents::FindGroup(GroupRef group) {
  auto it = groups_.find(group);
  return it == groups_.end() ? nullptr : &it->second;
}

// Turns a temporary group into a permanent one. Its objects move to the document under the same
// references, so its member list stays right as it is.
bool Documents::StoreTemporary(GroupRef group) {
  Group* g = FindGroup(group);
  Document* doc = g ? Find(g->document) : nullptr;
  if (!g || !doc || !g->temporary) return false;
  MovePending(*g);
  g->temporary = false;
  return true;
}

std::vector<Object*> Documents::MovePending(Group& group) {
  std::vector<Object*> out;
  Document* doc = Find(group.document);
  if (!doc) return out;
  for (auto& o : group.pending.TakeAll()) {
    Object& moved = doc->objects.Append(std::move(o));
    // Index is not used here, as it would add a part to its owner's list a second time; the place,
    // the geometry change and the specification entries are all that a move must renew.
    objects_.Set(moved.ref, ObjectPlace{&moved, doc, nullptr});
    GeometryChanged(moved.ref);
    NoteSpc(moved);
    out.push_back(&moved);
  }
  return out;
}

bool Documents::ForgetGroup(GroupRef group) {
  Group* g = FindGroup(group);
  if (!g) return false;
  std::vector<ObjectRef> own;
  // Gathered before deleting, since DeleteAll takes objects out of this same pending list. Their
  // parts follow through DeleteAll.
  for (const auto& o : g->pending) {
    if (!o.owner) own.push_back(o.ref);
  }
  DeleteAll(own);
  // Whatever is left in the group (parts of macros living elsewhere) goes with it.
  UnindexAll(g->pending);
  if (DrawingContext* context = ContextOf(g->document)) std::erase(context->openGroups, group);
  ForgetMembers(*g);
  Unnest(*g);
  // The group's own attributes go with it.
  if (Document* doc = Find(g->document)) {
    // Attributes name any owner by an ObjectRef, so the group's number is wrapped in one to ask
    // the owner index.
    const ObjectRef owner{group.value()};
    std::vector<RemovedAttribute> owned;
    for (const AttributeRef a : AttributesOfOwner(*doc, owner))
      if (const Attribute* at = doc->FindAttribute(a)) owned.push_back({a, owner, at->key});
    if (!owned.empty()) {
      const std::size_t before = doc->attributes.size();
      std::erase_if(doc->attributes, [&](const Attribute& a) {
        if (a.owner.value() != group.value()) return false;
        attributes_.erase(a.ref);
        return true;
      });
      OwnerIndexRemoved(*doc, owned, before);
    }
  }
  // The group goes last, because `g` points into it and is used up to here.
  groups_.erase(group);
  return true;
}

// Joining again succeeds without a second entry. An unknown group or object gives false.
bool Documents::JoinGroup(GroupRef group, ObjectRef object) {
  Group* g = FindGroup(group);
  if (!g || !Locate(object)) return false;
  if (!IsMember(group, object)) {
    g->objects.push_back(object);
    NoteMember(group, object);
  }
  return true;
}

}  // namespace host

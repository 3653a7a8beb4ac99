#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/model/document.h"
#include "hostapi/export.h"
#include "host/model/drawing_context.h"
#include "host/model/group.h"
#include "host/model/ref_marks.h"
#include "host/model/ref_source.h"
#include "host/model/ref_table.h"
#include "host/model/spc_numbering.h"

namespace host {

// Where an object lives: in a document, or waiting in a temporary group of that document.
struct ObjectPlace {
  Object* object = nullptr;
  Document* document = nullptr;
  Group* group = nullptr;  // set while the object waits in a temporary group
  explicit operator bool() const { return object != nullptr; }
};

// The open documents with their drawing contexts and groups, and one index from each reference to
// what it names, so that a lookup never walks a document. Every change to a document's objects, views
// or attributes goes through here to keep the index whole.
class DT_API Documents {
 public:
  static constexpr std::size_t kMaxPickTouched = std::size_t{1} << 20;
  explicit Documents(RefSource& refs) : refs_(refs) {}
  Documents(const Documents&) = delete;
  Documents& operator=(const Documents&) = delete;

  // What the pick indexes (pick_index.cpp) learn of changes once one is made: the objects placed in a
  // document's list or whose drawn geometry or owner changed (each stands for its parts too), and a
  // count of changes they do not follow object by object, after which each is made anew. pickScopes counts the
  // libraries' Begin/EndPickIndex, which the index no longer needs.
  int pickScopes = 0;
  // Moves change the objects, not the model, and tell it through a const model: the two lists are
  // the index's notes, not the documents' state.
  bool pickIndexLive = false;
  mutable std::vector<ObjectRef> pickTouched;
  mutable std::uint64_t geometryChanges = 0;
  void GeometryChanged() { ++geometryChanges; }
  void GeometryChanged(ObjectRef object) const {
    if (!pickIndexLive) return;
    // A long list unread costs more than making the index anew.
    if (pickTouched.size() >= kMaxPickTouched) {
      pickTouched.clear();
      ++geometryChanges;
    }
    pickTouched.push_back(object);
  }

  void Clear();

  // --- documents
  // Open documents in creation order.
  std::vector<Document*> All() const;
  bool Empty() const { return docs_.empty(); }
  Document* Find(DocumentRef doc) const;
  Document* Active() const { return Find(active_); }
  DocumentRef ActiveRef() const { return active_; }
  bool SetActive(DocumentRef doc);
  DrawingContext* ContextOf(DocumentRef doc);
  DrawingContext* ActiveContext() { return ContextOf(active_); }
  // Takes a document in with its views, objects and attributes (their references already given),
  // with a fresh drawing context, and makes it active.
  Document& Open(std::unique_ptr<Document> doc);
  // Closes a document with its groups; the last one opened becomes active when it was.
  bool Close(DocumentRef doc);

  // --- objects
  // Adds an object to the active document's current view, inside the open macro and groups; objects
  // of an open temporary group stay in that group. Gives the object its reference; none when no
  // document is open.
  ObjectRef Add(Object object);
  // Adds an object, its reference already given, at the end of a document (no context applies).
  Object& Append(Document& doc, Object object);
  ObjectPlace Locate(ObjectRef object) const;
  // A fresh object reference, for an object added with Append.
  ObjectRef NewObjectRef() { return refs_.New<ObjectRef>(); }
  // Inline, as a walk asks once per object.
  Object* FindObject(ObjectRef object) const {
    const ObjectPlace* place = objects_.Find(object);
    return place ? place->object : nullptr;
  }
  bool Contains(ObjectRef object) const { return objects_.Find(object) != nullptr; }
  // Adds an object into the list where `besides` lives (a document, or a temporary group waiting
  // to be stored), keeping the owner, view and layer it carries; none when `besides` is unknown.
  ObjectRef AddBeside(Object object, ObjectRef besides);
  // Moves objects with every part below them into the list where `besides` lives, so that parts
  // travel with their macro when its temporary group is stored or forgotten.
  void MoveBeside(const std::vector<ObjectRef>& objects, ObjectRef besides);
  // Moves objects with their parts to just before `anchor` in the list where it lives, so that they
  // are drawn beneath it; objects living elsewhere stay. False when the anchor is unknown.
  bool PlaceBeneath(const std::vector<ObjectRef>& objects, ObjectRef anchor);
  // Puts a macro and its parts into the places `old` and its parts hold in the list where both live:
  // the macro in the old macro's place, its parts (in list order) in the old parts' places; parts
  // beyond those go after the last of them (beneath the macro when the old one had none). The old
  // objects take the places left, so deleting them leaves the drawing order as it was.
  void TakeListPlaces(ObjectRef macro, ObjectRef old);
  // Makes an object a part of a macro (it leaves whatever macro held it).
  void SetOwner(Object& part, ObjectRef macro);
  // The same for many parts at once, each old owner's list walked once (they join in the order given).
  void Reown(const std::vector<Object*>& parts, ObjectRef macro);
  // The parts directly below a macro, in the order they joined it.
  const std::vector<ObjectRef>& PartsOf(ObjectRef macro) const;
  // The parts directly below a macro that live in a document's own list, in that list's order.
  std::vector<Object*> PartsInList(ObjectRef macro, const Document& doc) const;
  // The objects and every part below them, wherever they live; each once, roots first.
  std::vector<Object*> WithParts(const std::vector<ObjectRef>& roots) const;
  // Removes an object with its parts and attributes wherever it lives; false when not found.
  bool Delete(ObjectRef object) { return DeleteAll({object}) > 0; }
  // Removes objects with their parts and attributes in one pass over each list they live in; the
  // number of objects named that existed. The objects leave the specification objects that name
  // them, and one that then names nothing goes too (but the one open for editing); a position
  // leader goes with the last specification object naming it.
  std::size_t DeleteAll(const std::vector<ObjectRef>& objects);

  // --- specification objects by the geometry they name
  // Notes what a specification object names and its position; called again whenever its list of
  // geometry changes.
  void NoteSpc(const Object& spc);
  // The specification objects that name `geometry`, wherever they live. Entries left behind by a
  // deletion or a change are dropped here, so the index never needs to follow every change.
  std::vector<Object*> SpcNaming(ObjectRef geometry);
  // The number a new specification object of a style takes in a document: the lowest one no object
  // of that style in the document's own list holds (objects waiting in a temporary group hold none).
  int NextSpcPosition(const Document& doc, const std::string& styleLibrary, int style);
  // Where an object stands in its list (an order key among objects of one list, valid until the
  // list changes).
  std::size_t OrderInList(const Object& object) const;

  // --- views, attributes, requirements
  Document* HolderOf(ViewRef view) const;
  Document* HolderOf(AttributeRef attribute) const;
  Document* HolderOfDemand(ObjectRef demand) const;
  // The document an object, view, attribute, the requirements or the document itself is.
  Document* HolderOfAny(dt::reference ref) const;
  View& AddView(Document& doc, View view);
  // Removes a view (never the system view) with everything drawn in it.
  bool RemoveView(ViewRef view);
  Attribute& AddAttribute(Document& doc, Attribute attribute);
  bool RemoveAttribute(AttributeRef attribute);
  Attribute* FindAttribute(AttributeRef attribute) const;

  // --- groups
  // A new group of the active document, opened in its context; nullptr without a document.
  Group* NewGroup(bool temporary);
  // Closes the active document's innermost open group; none when none is open.
  GroupRef EndGroup();
  Group* FindGroup(GroupRef group);
  const std::map<GroupRef, Group>& Groups() const { return groups_; }
  // Moves a temporary group's objects into its document.
  bool StoreTemporary(GroupRef group);
  // Moves the objects waiting in a group to the end of its document; the objects moved.
  std::vector<Object*> MovePending(Group& group);
  // Forgets a group (its objects stay, except a temporary group's own, which go with it).
  bool ForgetGroup(GroupRef group);
  // Puts an object into a group; false for an unknown group or object.
  bool JoinGroup(GroupRef group, ObjectRef object);
  // Puts every member of one group into another; a temporary group's own objects move with them,
  // so the emptied group can be forgotten. False for an unknown group or one merged into itself.
  bool MergeGroup(GroupRef into, GroupRef from);
  // A group's members as they joined: a group merged into it is told as one member (its objects
  // within are not told again), the objects that joined on their own as themselves.
  std::vector<dt::reference> GroupMembers(GroupRef group);
  // Takes a member out of a group; the object stays. False when it was no member.
  bool LeaveGroup(GroupRef group, ObjectRef object);
  // The stored groups an object belongs to, in the order it joined them.
  std::vector<GroupRef> StoredGroupsOf(ObjectRef object) const;
  // Where an object stands among a group's members; none when it is no member.
  std::optional<std::size_t> MemberIndex(GroupRef group, ObjectRef object);
  // Puts an object into a group at a place among its members (at the end when past it); false for
  // an unknown group or object. A member stays where it is.
  bool JoinGroupAt(GroupRef group, ObjectRef object, std::size_t index);
  // The document's stored group of that name (the last stored where a file gave it twice); none when
  // no group has it.
  GroupRef NamedGroup(DocumentRef doc, const std::string& name) const;
  // A document's stored groups into its file form (Document::groups), and back into the model from
  // it when the document is opened (members that no longer exist are dropped).
  void SnapshotGroups(Document& doc) const;
  void AdoptGroups(Document& doc);

 private:
  struct Entry {
    std::unique_ptr<Document> doc;
    DrawingContext context;
  };

  void Index(Object& object, Document* doc, Group* group);
  // The groups each object belongs to, so that deleting an object visits only those.
  void NoteMember(GroupRef group, ObjectRef object);
  bool IsMember(GroupRef group, ObjectRef object) const;
  void ForgetMembers(const Group& group);
  // Unlinks a group that goes from the groups it joined and from those that joined it.
  void Unnest(const Group& group);
  // Takes objects out of the indexes (the marks: every object unindexed, so that an owner going too
  // is passed by).
  template <typename Objects>
  void UnindexAll(const Objects& objects);
  template <typename Objects>
  void UnindexAll(const Objects& objects, const RefMarks<ObjectRef>& going);
  // WithParts, marking what it takes.
  std::vector<Object*> WithParts(const std::vector<ObjectRef>& roots, RefMarks<ObjectRef>& taken) const;
  // The style and number a specification object holds where it lives now; no document when none.
  SpcStyleKey SpcStyleOf(const SpcObjectData& data, const ObjectPlace& place);
  // Takes the doomed objects out of the specification objects naming them; answers those left naming
  // nothing.
  std::vector<ObjectRef> ForgetInSpecifications(const std::vector<Object*>& going, const RefMarks<ObjectRef>& doomed);
  bool OpenForEdit(ObjectRef spc) const;
  // Whether a specification object that stays names the leader.
  bool LeaderNamedBesides(ObjectRef leader, const RefMarks<ObjectRef>& doomed);
  // The leaders of the doomed specification objects that no other one names.
  std::vector<ObjectRef> LeadersLeftAlone(const std::vector<Object*>& going, const RefMarks<ObjectRef>& doomed);
  // Takes the doomed leaders out of the lists of the specification objects that stay.
  void ForgetLeaders(const std::vector<Object*>& going, const RefMarks<ObjectRef>& doomed);

  RefSource& refs_;
  std::map<DocumentRef, Entry> docs_;  // references grow, so this is creation order
  DocumentRef active_;
  std::map<GroupRef, Group> groups_;
  RefTable<ObjectRef, ObjectPlace> objects_;
  std::unordered_map<ObjectRef, std::vector<ObjectRef>> parts_;
  std::unordered_map<ObjectRef, std::vector<GroupRef>> memberOf_;
  // Indexes of specification objects by geometry and by position leader (stale entries are dropped
  // by the lookups) and by style and position number.
  std::unordered_map<ObjectRef, std::vector<ObjectRef>> spcByGeometry_;
  std::unordered_map<ObjectRef, std::vector<ObjectRef>> spcByLeader_;
  SpcNumbering spcNumbers_;
  std::unordered_map<ViewRef, Document*> views_;
  std::unordered_map<AttributeRef, Document*> attributes_;
};

}  // namespace host

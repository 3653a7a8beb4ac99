// Groups kept in a document are saved and opened with it: the model keeps them apart from the
// document's objects, the file inside the document.
#include "host/model/document_set.h"

#include <algorithm>

namespace host {
namespace {

bool OwnsNoAttributes(const Document& doc, GroupRef group) {
  return std::none_of(doc.attributes.begin(), doc.attributes.end(),
                      [&](const Attribute& a) { return a.owner.value() == group.value(); });
}

}  // namespace

void Documents::SnapshotGroups(Document& doc) const {
  doc.groups.clear();
  for (const auto& [ref, g] : groups_) {
    if (g.document != doc.ref || g.temporary) continue;
    // A group is the set of its members: one its last member left is not kept, unless it is a
    // library's record (it owns attributes). A library redrawing an element leaves such groups.
    if (g.objects.empty() && g.nested.empty() && OwnsNoAttributes(doc, ref)) continue;
    doc.groups.push_back({ref, g.objects, g.name});
  }
}

void Documents::AdoptGroups(Document& doc) {
  for (Document::StoredGroup& saved : doc.groups) {
    if (!saved.ref || groups_.count(saved.ref)) continue;
    Group g;
    g.ref = saved.ref;
    g.document = doc.ref;
    g.temporary = false;
    g.name = saved.name;
    for (ObjectRef o : saved.objects) {
      if (!Locate(o)) continue;
      g.objects.push_back(o);
      NoteMember(saved.ref, o);
    }
    groups_.emplace(g.ref, std::move(g));
  }
  doc.groups.clear();
}

GroupRef Documents::NamedGroup(DocumentRef doc, const std::string& name) const {
  GroupRef found;
  for (const auto& [ref, g] : groups_)
    if (g.document == doc && !g.temporary && g.name == name) found = ref;
  return found;
}

void Documents::NoteMember(GroupRef group, ObjectRef object) { memberOf_[object].push_back(group); }

// An object belongs to few groups: its own list answers without walking the group's members.
bool Documents::IsMember(GroupRef group, ObjectRef object) const {
  const auto member = memberOf_.find(object);
  return member != memberOf_.end() && std::find(member->second.begin(), member->second.end(), group) != member->second.end();
}

bool Documents::LeaveGroup(GroupRef group, ObjectRef object) {
  Group* g = FindGroup(group);
  if (!g || std::erase(g->objects, object) == 0) return false;
  if (const auto member = memberOf_.find(object); member != memberOf_.end()) {
    std::erase(member->second, group);
    if (member->second.empty()) memberOf_.erase(member);
  }
  return true;
}

std::vector<GroupRef> Documents::StoredGroupsOf(ObjectRef object) const {
  std::vector<GroupRef> out;
  const auto member = memberOf_.find(object);
  if (member == memberOf_.end()) return out;
  for (GroupRef group : member->second) {
    const auto g = groups_.find(group);
    if (g != groups_.end() && !g->second.temporary) out.push_back(group);
  }
  return out;
}

std::optional<std::size_t> Documents::MemberIndex(GroupRef group, ObjectRef object) {
  const Group* g = FindGroup(group);
  if (!g || !IsMember(group, object)) return std::nullopt;
  return static_cast<std::size_t>(std::find(g->objects.begin(), g->objects.end(), object) - g->objects.begin());
}

bool Documents::JoinGroupAt(GroupRef group, ObjectRef object, std::size_t index) {
  Group* g = FindGroup(group);
  if (!g || !Locate(object)) return false;
  if (IsMember(group, object)) return true;
  g->objects.insert(g->objects.begin() + static_cast<std::ptrdiff_t>(std::min(index, g->objects.size())), object);
  NoteMember(group, object);
  return true;
}

void Documents::ForgetMembers(const Group& group) {
  for (ObjectRef o : group.objects) {
    const auto member = memberOf_.find(o);
    if (member == memberOf_.end()) continue;
    std::erase(member->second, group.ref);
    if (member->second.empty()) memberOf_.erase(member);
  }
}

}  // namespace host

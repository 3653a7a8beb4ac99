/*
 * Removes pipelines that a deletion has left without elements, in two phases that share one static
 * set of notes. Before the deletion, each macro is looked up in a member-to-groups map and the
 * groups holding it are marked as touched. Afterwards the touched groups are checked, and those
 * with no macro left are deleted with their records. The first phase has to run while the macros
 * still lie in their groups, since the second only looks at groups noted then.
 */
#include "valvia/pipeline/pipeline_deletes.h"

#include <set>
#include <unordered_map>
#include <vector>

#include "hostapi/attributes.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "valvia/pipeline/pipeline.h"

namespace valvia {

namespace {

// One deletion's notes: the pipeline groups by member, read at its first macro, and those touched.
struct DeletionNotes {
  bool read = false;
  std::unordered_map<dt::reference, std::vector<dt::reference>> groupsOf;
  std::set<dt::reference> touched;
};

DeletionNotes& Notes() {
  static DeletionNotes notes;
  return notes;
}

void ReadPipeLines(DeletionNotes& notes) {
  notes.read = true;
  const dt::reference iterator = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(kPipeLineAttrType));
  for (dt::reference attr = dt::MoveAttrIterator(iterator, dt::kFirstObject); attr;
       attr = dt::MoveAttrIterator(iterator, dt::kNextObject)) {
    const dt::reference group = dt::AttrOwner(attr);
    if (!group || !dt::ExistObj(group) || dt::ObjectType(group) != dt::GROUP_OBJ) continue;
    // An object may lie in several pipeline groups, so each member maps to a list.
    for (const dt::reference member : dt::GroupObjects(group)) notes.groupsOf[member].push_back(group);
  }
  dt::DeleteAttrIterator(iterator);
}

// The attributes are collected before any is deleted, so the iterator never walks a list that is
// changing. They go before the group because DeleteAttr needs it as their owner.
void DeletePipeLine(dt::reference group) {
  const std::string password = AttrPassword();
  std::vector<dt::reference> records;
  const dt::reference iterator = dt::CreateAttrIterator(group, static_cast<dt::attr_key>(kPipeLineAttrType));
  for (dt::reference attr = dt::MoveAttrIterator(iterator, dt::kFirstObject); attr;
       attr = dt::MoveAttrIterator(iterator, dt::kNextObject))
    records.push_back(attr);
  dt::DeleteAttrIterator(iterator);
  for (const dt::reference attr : records) dt::DeleteAttr(group, attr, password);
  dt::DeleteGroup(group);
}

}  // namespace

void PipeLineElementGoing(dt::reference macro) {
  DeletionNotes& notes = Notes();
  if (!notes.read) ReadPipeLines(notes);
  if (const auto it = notes.groupsOf.find(macro); it != notes.groupsOf.end())
    notes.touched.insert(it->second.begin(), it->second.end());
}

void PipeLineElementGone(dt::reference) {
  DeletionNotes& notes = Notes();
  for (const dt::reference group : notes.touched) {
    // The deletion may have taken the group itself, so it is checked again before its members are
    // read.
    if (!dt::ExistObj(group) || dt::ObjectType(group) != dt::GROUP_OBJ || !dt::GroupStored(group)) continue;
    bool element = false;
    for (const dt::reference member : dt::GroupObjects(group)) element = element || dt::ObjectType(member) == dt::MACRO_OBJ;
    if (!element) DeletePipeLine(group);
  }
  // Clears the read flag as well, so the next deletion builds its map anew instead of using stale
  // references. A further call in the same deletion finds nothing touched.
  notes = DeletionNotes{};
}

}  // namespace valvia

/*
 * Walks the active document's pipeline attributes and, for each pipeline with copied elements,
 * builds a new group from the copies and attaches the pipeline's record under a fresh id. All
 * pipelines are read into a list first, together with the set of ids in use; the groups are then
 * made from that list. The id set is shared by both steps and grows with each id handed out, so
 * two counterparts made in one run do not share an id while unused ones remain.
 */
#include "valvia/pipeline/pipeline_copies.h"

#include <unordered_map>
#include <unordered_set>

#include "hostapi/attributes.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "platform/clock.h"
#include "valvia/base/lib_files.h"
#include "valvia/pipeline/pipeline.h"
#include "valvia/pipeline/pipeline_record.h"

namespace valvia {

namespace {

struct StoredPipeLine {
  dt::reference group = 0;
  PipeLineRecord record{};
};

// The document's pipeline groups with their records, read before any counterpart is made.
std::vector<StoredPipeLine> StoredPipeLines(std::unordered_set<int>& ids) {
  std::vector<StoredPipeLine> found;
  const dt::reference iterator = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(kPipeLineAttrType));
  for (dt::reference attr = dt::MoveAttrIterator(iterator, dt::kFirstObject); attr;
       attr = dt::MoveAttrIterator(iterator, dt::kNextObject)) {
    StoredPipeLine p;
    p.group = dt::AttrOwner(attr);
    int key1 = 0, id = 0;
    // The id is noted before the checks below, so the id of a pipeline that is skipped still
    // counts as taken.
    if (dt::GetAttrKeys(attr, key1, id)) ids.insert(id);
    if (!p.group || !dt::ExistObj(p.group) || dt::ObjectType(p.group) != dt::GROUP_OBJ || !dt::GroupStored(p.group) ||
        !dt::ReadRecordAttr(attr, &p.record, sizeof p.record))
      continue;
    found.push_back(p);
  }
  dt::DeleteAttrIterator(iterator);
  return found;
}

// Draws from 1 to 32767 until the id is unused. The size test ends the loop once 32767 ids are
// noted, when a further search might never finish; the last draw is then accepted even if it
// repeats.
int FreshId(std::unordered_set<int>& ids) {
  int id = 0;
  do id = 1 + platform::Random(kMaxPipeLineId);
  while (ids.count(id) != 0 && ids.size() < static_cast<std::size_t>(kMaxPipeLineId));
  ids.insert(id);
  return id;
}

}  // namespace

std::vector<dt::reference> GroupPipeLineCopies(const std::vector<libkit::CopyPair>& copied) {
  std::vector<dt::reference> made;
  if (copied.empty()) return made;
  std::unordered_map<dt::reference, dt::reference> copyOf;
  // If a source is listed twice, emplace keeps its first copy.
  for (const libkit::CopyPair& c : copied) copyOf.emplace(c.source, c.copy);
  std::unordered_set<int> ids;
  const std::vector<StoredPipeLine> pipelines = StoredPipeLines(ids);
  if (pipelines.empty()) return made;
  const std::string latFile = FindLibFile(kAttrFileName);
  if (latFile.empty()) return made;
  for (const StoredPipeLine& pipeline : pipelines) {
    std::vector<dt::reference> members;
    bool element = false;
    for (const dt::reference member : dt::GroupObjects(pipeline.group)) {
      const auto it = copyOf.find(member);
      // Members that were not copied are left out, so copying two elements of a pipeline of five
      // gives a counterpart with two.
      if (it == copyOf.end()) continue;
      members.push_back(it->second);
      element = element || dt::ObjectType(it->second) == dt::MACRO_OBJ;
    }
    // A pipeline is its elements: a copy of its seed alone is no pipeline.
    if (!element) continue;
    // The group is opened and closed empty, then filled by reference, because the copies already
    // exist in the drawing.
    dt::NewGroup(0);
    const dt::reference own = dt::EndGroup();
    if (own == 0) continue;
    for (const dt::reference member : members) dt::AddObjGroup(own, member);
    // The copy keeps what the user named the pipeline: a pipeline copied and its original deleted is
    // the same pipeline moved. Its identity is its own.
    PipeLineRecord record = pipeline.record;
    if (dt::CreateRecordAttr(own, static_cast<dt::attr_key>(kPipeLineAttrType), latFile, 1, FreshId(ids), &record,
                             sizeof record, AttrPassword()) == 0) {
      dt::ClearGroup(own);
      continue;
    }
    made.push_back(own);
  }
  return made;
}

}  // namespace valvia

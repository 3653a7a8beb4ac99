/*
 * Visits host objects through the host's iterator and builds small searches and bulk steps on top.
 * WalkGroup drives the group walks: it opens an iterator, hands each reference to the virtual
 * OnObject and stops when that answers false, while Walk first switches collect_ on. The searches
 * leave their result in a member that is reset before the walk, so one walker can serve several
 * searches in turn.
 */
#include "appbase/host/obj_walkers.h"

#include <functional>

#include "appbase/host/host_documents.h"

namespace appbase {
namespace {

// A walker whose visit is a function.
class CallWalker final : public CObjWalker {
 public:
  explicit CallWalker(std::function<bool(const DocumentDriver&, dt::reference)> visit) : visit_(std::move(visit)) {}
  bool OnObject(const DocumentDriver& document, dt::reference object) override { return visit_(document, object); }

 private:
  std::function<bool(const DocumentDriver&, dt::reference)> visit_;
};

}  // namespace

CObjWalker::~CObjWalker() = default;

bool CObjWalker::Walk(const DocumentDriver& document, dt::reference group, int objectType) {
  collect_ = true;
  return WalkGroup(document, group, objectType);
}

// True means that the walk could start, even when it met no object or OnObject stopped it early.
// Prepare is given no document, so with group 0 the walk relies on the document passed in being
// the host's active one.
bool CObjWalker::WalkGroup(const DocumentDriver& document, dt::reference group, int objectType) {
  collected_.clear();
  const HostDriver& host = GetDraftonObject();
  if (!host || !document) return false;
  const auto iterator = host->NewIterator();
  if (!iterator || !iterator->Prepare(objectType, group)) return false;
  for (dt::reference ref = iterator->Step("F"); ref != 0 && document->Exists(ref); ref = iterator->Step("N")) {
    if (collect_) collected_.push_back(ref);
    else if (!OnObject(document, ref)) break;
  }
  iterator->Delete();
  if (collect_) {
    // Moved to a local before the visits, because OnObject may start another walk on this same
    // walker, which clears collected_. Existence was tested while gathering and is not tested
    // again here.
    const std::vector<dt::reference> objects = std::move(collected_);
    collected_.clear();
    for (const dt::reference ref : objects) {
      if (!OnObject(document, ref)) break;
    }
  }
  return true;
}

// Ignores collect_, so OnAttr runs while the iterator is still open. An owner with two matching
// attributes is handed over twice, once for each.
bool CObjWalker::WalkAttrs(double type) {
  const HostDriver& host = GetDraftonObject();
  if (!host || !host->AttributeObject()) return false;
  const auto iterator = host->NewIterator();
  if (!iterator || !iterator->PrepareAttributes(0, 0, 0, 0, 0, type)) return false;
  dt::reference owner = 0;
  for (dt::reference a = iterator->StepAttribute("F", &owner); a != 0; a = iterator->StepAttribute("N", &owner)) {
    if (!OnAttr(owner, a)) break;
  }
  iterator->Delete();
  return true;
}

bool CObjWalker::OnAttr(dt::reference object, dt::reference /*attribute*/) { return OnObject(GetDocument2D(), object); }

dt::reference CFilterWalker::FindByAttr(double type) {
  found = 0;
  WalkAttrs(type);
  return found;
}

bool CFilterWalker::OnObject(const DocumentDriver& /*document*/, dt::reference object) {
  if (!Accept(object)) return true;
  found = object;
  return false;
}

// The group made for the square is temporary and is dissolved after the walk, whether or not an
// object was accepted.
dt::reference CFilterWalker::FindInRect(const DocumentDriver& document, double x, double y, double halfSize,
                                        int objectType, bool secondSelection) {
  found = 0;
  const dt::reference group = NewRectGroup(document, x, y, halfSize, secondSelection);
  if (group == 0) return 0;
  WalkGroup(document, group, objectType);
  document->DissolveGroup(group, 0);
  return found;
}

bool CRefWalker::OnObject(const DocumentDriver& /*document*/, dt::reference object) {
  if (object != value) return true;
  found = true;
  return false;
}

bool CRefWalker::Run(const DocumentDriver& document, std::int32_t v, dt::reference group, int objectType) {
  value = v;
  found = false;
  WalkGroup(document, group, objectType);
  return found;
}

// The iteration ends at reference 0, so a value of 0 matches no object and the whole group is
// visited. Unlike Run, the answer tells whether the walk started.
bool CRefWalker::RunClear(const DocumentDriver& document, dt::reference group, int objectType) {
  value = 0;
  found = false;
  return WalkGroup(document, group, objectType);
}

dt::reference FindFirstMacro(const DocumentDriver& document, dt::reference group) {
  CFilterWalker walker;
  walker.WalkGroup(document, group, kMacroObject);
  return walker.found;
}

bool ForEachObject(const DocumentDriver& document, dt::reference group, int objectType,
                   const std::function<bool(dt::reference)>& visit) {
  CallWalker walker([&visit](const DocumentDriver&, dt::reference object) { return visit(object); });
  return walker.Walk(document, group, objectType);
}

dt::reference CollectToNewGroup(const DocumentDriver& document) {
  if (!document || !document->BeginGroup(0)) return 0;
  const dt::reference group = document->EndGroup();
  // The walk can meet the new group itself, which must not be added to itself. Walk gathers the
  // references first, so filling the group does not disturb the iteration.
  CallWalker walker([group](const DocumentDriver& doc, dt::reference object) {
    if (object != group) doc->AddToGroup(group, object);
    return true;
  });
  walker.Walk(document, 0, kAnyObject);
  return group;
}

bool CForwardWalker::OnObject(const DocumentDriver& document, dt::reference object) {
  if (hook_) hook_(document, object);
  return true;
}

bool GroupContains(const DocumentDriver& document, dt::reference object, dt::reference group, int objectType) {
  CRefWalker walker;
  return walker.Run(document, object, group, objectType);
}

}  // namespace appbase

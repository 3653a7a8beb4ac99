#include "dadezuvo/grouplines/deleted_ends.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dadezuvo/boards/library_objects.h"
#include "dadezuvo/grouplines/attr_reset.h"
#include "dadezuvo/grouplines/chain_walker.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "dadezuvo/records/attr_handles.h"
#include "hostapi/objects.h"

namespace dadezuvo {

namespace {

constexpr double kSameNumber = 0.01;

const CChainRecord* Numbered(const std::vector<CChainRecord>& records, double number) {
  for (const CChainRecord& r : records)
    if (std::fabs(r.number - number) < kSameNumber && dt::ExistObj(r.object)) return &r;
  return nullptr;
}

// The numbers the objects still there were reached from.
std::vector<double> ReachedFrom(const std::vector<CChainRecord>& records) {
  std::vector<double> numbers;
  for (const CChainRecord& r : records)
    for (const CChainLink& link : ReadChainLinks(r.object, attrtype::kStartLinks)) numbers.push_back(link.number);
  return numbers;
}

bool Named(const std::vector<double>& numbers, double number) {
  return std::any_of(numbers.begin(), numbers.end(), [&](double n) { return std::fabs(n - number) < kSameNumber; });
}

// The object's every outgoing link names one gone that ended its chain: nothing still there was reached
// from it. (A gap in the middle of a chain, a segment or a consumer with more beyond it, is left as it is:
// the chain ends at the gap.)
bool LeadsToAGoneEnd(const std::vector<CChainRecord>& records, const std::vector<double>& reached, dt::reference object) {
  const std::vector<CChainLink> out = ReadChainLinks(object, attrtype::kEndLinks);
  if (out.empty()) return false;
  for (const CChainLink& link : out)
    if (Numbered(records, link.number) || Named(reached, link.number)) return false;
  return true;
}

}  // namespace

int DropRunsToDeletedObjects() {
  const std::vector<CChainRecord> records = ReadChainRecords();
  const std::vector<double> reached = ReachedFrom(records);
  std::vector<dt::reference> gone;
  for (const CChainRecord& tail : records) {
    const bool segment = IsChainKind(tail.kind, chainkind::kSegment);
    if (!segment) {
      // An object linked straight to one deleted: only the link goes.
      for (const CChainLink& link : ReadChainLinks(tail.object, attrtype::kEndLinks))
        if (!Numbered(records, link.number) && !Named(reached, link.number)) {
          DropChainLink(tail.object, attrtype::kEndLinks, link.number);
          DropChainLink(tail.object, attrtype::kBranchEnds, link.number);
        }
      continue;
    }
    if (!LeadsToAGoneEnd(records, reached, tail.object)) continue;
    const double lost = ReadChainLinks(tail.object, attrtype::kEndLinks).front().number;
    // Back along the run to the object it leaves: every segment on the way goes.
    const CChainRecord* at = &tail;
    std::vector<const CChainRecord*> run{at};
    while (true) {
      const std::vector<CChainLink> in = ReadChainLinks(at->object, attrtype::kStartLinks);
      const CChainRecord* before = in.empty() ? nullptr : Numbered(records, in.front().number);
      if (!before) break;
      const bool passed = std::find(run.begin(), run.end(), before) != run.end();
      if (passed) break;
      if (!IsChainKind(before->kind, chainkind::kSegment) || ReadChainLinks(before->object, attrtype::kEndLinks).size() > 1) {
        DropChainLink(before->object, attrtype::kEndLinks, at->number);
        DropChainLink(before->object, attrtype::kBranchEnds, lost);
        break;
      }
      at = before;
      run.push_back(at);
    }
    for (const CChainRecord* r : run) gone.push_back(r->object);
  }
  for (const dt::reference segment : gone) {
    if (!dt::ExistObj(segment)) continue;
    ResetObjectAttrs(segment, false, false);
    RemoveLibraryObject(segment);
    DeleteAttr(segment, attrtype::kCatalogueLink);
    dt::DeleteObj(segment);
  }
  // A switching mark goes with the object it marks: one whose object is gone marks nothing.
  for (const dt::reference mark : AttrCarriers(attrtype::kMarkTexts)) {
    const std::vector<AttrRow> tag = ReadAttrRows(mark, attrtype::kMarkTexts, 1);
    if (!dt::ExistObj(mark) || (!tag.empty() && Numbered(records, tag[0][0]))) continue;
    DeleteAttr(mark, attrtype::kMarkTexts);
    dt::DeleteObj(mark);
  }
  return static_cast<int>(gone.size());
}

}  // namespace dadezuvo

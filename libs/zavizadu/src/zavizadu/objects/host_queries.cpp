/*
 * Answers questions about the host's drawing: what a group holds, which stored groups hold an
 * object, whether an object is a plain rectangle and how large a text is. Most answers come from
 * walking objects through the host; the text size comes from drawing the text and deleting it
 * again. The functions share no state, and the walkers live only for one call.
 */
#include "zavizadu/objects/host_queries.h"

#include <cmath>
#include <string>
#include <vector>

#include "appbase/geometry/object_frames.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/automation.h"

namespace zavizadu {
namespace {

constexpr int kAnyObject = 0;
constexpr int kSegmentObject = 1;
constexpr int kRectangleSides = 4;
constexpr double kSameCoordinate = 0.01;
constexpr int kMeasureGroup = 1;

// Values that differ by kSameCoordinate or more, each kept once.
void Note(std::vector<double>& values, double v) {
  // Each value is compared with the kept ones, not with its predecessor: of 0, 0.006 and 0.012 the
  // second is dropped and the third kept.
  for (const double kept : values)
    if (std::fabs(kept - v) < kSameCoordinate) return;
  values.push_back(v);
}

// Gathers the evidence for IsAxisRectangle: the number of parts, and the distinct x and y values
// of their boxes. Once rectangle is false nothing sets it back, so a walker serves one object
// only.
class SidesWalker final : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    ++count;
    if (count > kRectangleSides || document->ObjectType(object) != kSegmentObject) {
      rectangle = false;
      return true;
    }
    // A segment's box is spanned by its ends: their x and y values.
    auto box = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kBox);
    if (!box || document->ReadBox(object, *box) == 0) {
      rectangle = false;
      return true;
    }
    // A property that holds no double reads as 0.
    const auto real = [&](int id) {
      const auto value = box->Property(id);
      const auto* d = std::get_if<double>(&value);
      return d ? *d : 0.0;
    };
    Note(xs, real(1));
    Note(xs, real(3));
    Note(ys, real(2));
    Note(ys, real(4));
    return true;
  }
  int count = 0;
  bool rectangle = true;
  std::vector<double> xs, ys;
};

}  // namespace

// The host's switch means access allowed, so locking passes 0 and unlocking 1.
void LockHostWindow(bool lock) {
  if (const appbase::HostDriver& host = appbase::GetDraftonObject()) host->EnableTaskAccess(lock ? 0 : 1);
}

dt::reference FindFirstObject(const appbase::DocumentDriver& document, dt::reference group) {
  appbase::CFilterWalker walker;
  walker.WalkGroup(document, group, kAnyObject);
  return walker.found;
}

bool IsAxisRectangle(const appbase::DocumentDriver& document, dt::reference object) {
  if (!document || !appbase::GetDraftonObject()) return false;
  SidesWalker walker;
  walker.Walk(document, object, kAnyObject);
  // The count is tested as well because an object with fewer than four parts leaves the flag true.
  // Sides from 0 to 60 and 0 to 30 give xs {0, 60} and ys {0, 30}; a shape flattened to a line
  // gives a single value on one axis and is refused.
  return walker.rectangle && walker.count == kRectangleSides && walker.xs.size() == 2 && walker.ys.size() == 2;
}

void MeasureText(const appbase::DocumentDriver& document, double& width, double& height, const std::string& text,
                 int itemFlags, int value1, double value5, double value6) {
  // Cleared first, so that every early exit reports 0 by 0.
  width = height = 0;
  if (!document || !document->BeginGroup(kMeasureGroup)) return;
  const dt::reference drawn = appbase::InsertTextAt(document, 0, 0, 0, text, itemFlags, value1, value5, value6);
  // Closed even when no text was drawn, or later drawing would land in the group opened above.
  dt::reference group = document->EndGroup();
  if (drawn != 0 && group != 0) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    appbase::DocumentDriver measured = document;
    appbase::GetGroupGabarit(measured, group, x1, y1, x2, y2, width, height);
  }
  // Nothing measured stays in the drawing.
  if (drawn != 0 && document->Exists(drawn)) document->DeleteObject(drawn);
  if (group != 0 && document->Exists(group)) document->DeleteObject(group);
}

std::vector<dt::reference> StoredGroupsHolding(const appbase::DocumentDriver& document, dt::reference object) {
  std::vector<dt::reference> groups;
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const auto iterator = host ? host->NewIterator() : nullptr;
  if (!iterator || !iterator->Prepare(dt::automation::kStoredGroupType, 0)) return groups;
  // The references are collected and the iterator released before any group is searched, so the
  // search does not run inside an open iteration.
  std::vector<dt::reference> all;
  for (dt::reference g = iterator->Step("F"); g != 0; g = iterator->Step("N")) all.push_back(g);
  iterator->Delete();
  for (const dt::reference g : all)
    if (appbase::GroupContains(document, object, g, appbase::kMacroObject)) groups.push_back(g);
  return groups;
}

}  // namespace zavizadu

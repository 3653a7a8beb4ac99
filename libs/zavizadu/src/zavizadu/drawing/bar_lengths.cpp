/*
 * Measures drawn bars and brings their data into line with what is left of them. Run walks the
 * macros of a group, and for each one a nested CBarLengthWalker adds up the line segments inside.
 * The sum decides whether the bar is deleted, gets a new length and specification, or stays as it
 * is. The record's bar group is borrowed to pass values to the catalogue and is put back after
 * each bar.
 */
#include "zavizadu/drawing/bar_lengths.h"

#include <cmath>
#include <cstdio>

#include "appbase/binding/dtobject_lib.h"
#include "zavizadu/catalogue/bar_catalogue.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "appbase/host/param_values.h"
#include "hostapi/automation_params.h"
#include "libkit/plane_geometry.h"

namespace zavizadu {
namespace {

constexpr double kShortestBar = 1.0;
constexpr double kLengthTolerance = 1.0;
constexpr double kFirstGroupAngle = 1.0;
constexpr double kSameCoordinate = 0.1;
constexpr int kSideView = 2;
constexpr int kLengthParam = 5;

}  // namespace

bool CBarLengthWalker::OnObject(const appbase::DocumentDriver& document, dt::reference object) {
  if (document->ObjectType(object) != dt::LINESEG_OBJ) return true;
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const auto segment = host ? host->NewParamStruct(dt::automation::param::kSegmentParams) : nullptr;
  if (!segment || !document->ReadParams(object, *segment, -1)) return true;
  const double length = libkit::Distance2D(appbase::RealOf(segment->Property(1)), appbase::RealOf(segment->Property(2)),
                                           appbase::RealOf(segment->Property(3)), appbase::RealOf(segment->Property(4)));
  total += length;
  // A segment of 0.6 still adds to total, but it is neither counted nor listed.
  if (length > kShortestBar) {
    ++counted;
    lengths.push_back(length);
  }
  return true;
}

bool CBarLengthUpdater::OnObject(const appbase::DocumentDriver& document, dt::reference object) {
  double x, y, angle;
  if (!document->ReadPlacement(object, x, y, angle)) return true;
  if (!record_) return false;
  // The angle tells which of the record's two groups the bar belongs to: 0.5 takes arm1, 90 takes
  // arm2.
  CArmParam& group = std::fabs(angle) < kFirstGroupAngle ? record_->arm1 : record_->arm2;
  // Kept so that each bar is compared with the group's own length. With a group length of 6000, a
  // bar cut to 4200 is updated, and the next full one must meet 6000 again, not 4200.
  const std::int32_t count = group.nCount;
  const double length = group.dLength;
  CBarLengthWalker walker;
  walker.Walk(document, object, appbase::kAnyObject);
  // Such remnants are deleted even when update_ is off.
  if (walker.total <= kShortestBar) {
    document->DeleteObject(object);
    ++removed;
  } else if (std::fabs(walker.total - group.dLength) > kLengthTolerance && update_) {
    char text[48];
    // The text is rounded to whole units, while the placement and the specification get the
    // unrounded sum.
    std::snprintf(text, sizeof text, "%.0f", walker.total);
    appbase::CallDtobjectSetParamValue(object, kLengthParam, text);
    // The catalogue object's placement values carry its length and diameter too.
    const double diameter = group.nDiameter;
    appbase::SetDtobjectPlacement(object, walker.total, diameter, diameter, 0.0);
    // The specification is for this one object, so the group's count must not reach it.
    group.nCount = 1;
    group.dLength = walker.total;
    CBarCatalogue& catalogue = EnsureCfg().BarCatalogue();
    catalogue.EnsureLoaded();
    catalogue.CreateBarSpec(document, object, group, true);
    ++updated;
  }
  group.nCount = count;
  group.dLength = length;
  return true;
}

void CBarLengthUpdater::Run(const appbase::DocumentDriver& document, dt::reference group, CGridParam* record,
                            bool update, CSpecItemList* items) {
  // Done before the checks below, so the list is emptied even when nothing is walked. The removed
  // and updated totals are not reset and add up over several runs.
  if (items) items->Add(nullptr, true);
  record_ = record;
  update_ = update;
  // Group 0 would walk the whole drawing.
  if (!document || group == 0) return;
  Walk(document, group, appbase::kMacroObject);
}

int FindCoordinate(const std::vector<OutlinePoint>& points, double x, double y, int view, bool& notFound) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double d = view == kSideView ? points[i].y - y : points[i].x - x;
    if (std::fabs(d) < kSameCoordinate) {
      notFound = false;
      return static_cast<int>(i);
    }
  }
  notFound = true;
  return -1;
}

}  // namespace zavizadu

/*
 * Flattens a group into a list of outline elements, one for each readable object that is not a
 * macro. Collect walks the group, OnObject turns what it meets into elements or queues it as a
 * macro, and the queue is then walked in turn.
 */
#include "zavizadu/drawing/contour_collector.h"

#include <variant>

#include "appbase/geometry/object_frames.h"
#include "appbase/host/param_values.h"
#include "hostapi/automation_params.h"

namespace zavizadu {

namespace {

// A macro inside a macro inside ... : deeper than any drawing the library makes.
constexpr std::size_t kCollectorMaxMacros = 100000;

// Fills both extents first, then the parameters that segments, circles and arcs have. Returns
// false only when those parameters cannot be read.
bool ReadShape(const appbase::DocumentDriver& document, dt::reference object, int type, ShapeParams& s) {
  s.type = type;
  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(document, object, x1, y1, x2, y2, w, h, false);
  s.box[0] = x1, s.box[1] = y1, s.box[2] = x2, s.box[3] = y2;
  appbase::GetObjectGabarit(document, object, x1, y1, x2, y2, w, h, true);
  s.convertedBox[0] = x1, s.convertedBox[1] = y1, s.convertedBox[2] = x2, s.convertedBox[3] = y2;
  std::int16_t structure = 0;
  if (type == dt::LINESEG_OBJ) structure = dt::automation::param::kSegmentParams;
  if (type == dt::CIRCLE_OBJ) structure = dt::automation::param::kCircleParams;
  if (type == dt::ARC_OBJ) structure = dt::automation::param::kArcParams;
  // Other kinds of object have no parameters read here, so their extent alone describes them.
  if (structure == 0) return true;
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const auto params = host ? host->NewParamStruct(structure) : nullptr;
  if (!params || !document->ReadParams(object, *params, -1)) return false;
  const auto at = [&](int n) { return appbase::RealOf(params->Property(n)); };
  if (type == dt::LINESEG_OBJ) {
    s.x1 = at(1), s.y1 = at(2), s.x2 = at(3), s.y2 = at(4);
  } else {
    s.cx = at(1), s.cy = at(2), s.radius = at(3);
    // An arc shares centre and radius with a circle and adds its two angles.
    if (type == dt::ARC_OBJ) s.fromAngle = at(4), s.toAngle = at(5);
  }
  return true;
}

}  // namespace

void CContourCollector::Collect(const appbase::DocumentDriver& document, dt::reference group) {
  elements.clear();
  macros_.clear();
  // Group 0 would walk the whole drawing.
  if (!document || group == 0) return;
  Walk(document, group, appbase::kAnyObject);
  // Walking a macro may append nested ones to this list, so the size is tested afresh each time
  // and an index is used instead of an iterator.
  for (std::size_t i = 0; i < macros_.size() && i < kCollectorMaxMacros; ++i) Walk(document, macros_[i], appbase::kAnyObject);
}

bool CContourCollector::OnObject(const appbase::DocumentDriver& document, dt::reference object) {
  const int type = document->ObjectType(object);
  if (type == appbase::kMacroObject) {
    macros_.push_back(object);
    return true;
  }
  SideViewElement element;
  // An unreadable object is left out, but true keeps the walk going.
  if (!ReadShape(document, object, type, element.shape)) return true;
  element.outline = OutlineOfShape(element.shape, true);
  // Set after the assignment above, which replaces the whole outline.
  element.outline.object = object;
  elements.push_back(element);
  return true;
}

}  // namespace zavizadu

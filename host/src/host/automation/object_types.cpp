/*
 * Translates between the host's objects and the automation numbering. Type codes go both ways
 * through kTypes, and ParamsFor gives the structure that belongs to a host code together with the
 * property number of its style. ReadObjectParams and WriteObjectStyle both start from ParamsFor
 * and refuse a structure of another type. Reading fills in geometry and style, while writing takes
 * back the style alone.
 */
#include "host/automation/object_types.h"

#include <array>
#include <cmath>
#include <utility>

#include "host/automation/property_values.h"
#include "hostapi/types.h"

namespace host {
namespace {

namespace am = dt::automation;
namespace param = dt::automation::param;

// Host code and automation type where they differ.
constexpr std::array<std::pair<int, int>, 6> kTypes{{{dt::POLYLINE_OBJ, am::kPolylineObjectType},
                                                     {dt::LEADER_OBJ, am::kLeaderTextObjectType},
                                                     {dt::ELLIPSE_OBJ, am::kEllipseObjectType},
                                                     {dt::BEZIER_OBJ, am::kSplineObjectType},
                                                     {dt::ELLIPSE_ARC_OBJ, am::kEllipseArcObjectType},
                                                     {dt::CONTOUR_OBJ, am::kContourObjectType}}};

// The structure of an object's parameters and the number of its style property.
struct ParamsOf {
  // 0 marks a host code that has no parameter structure here.
  std::int16_t structure = 0;
  int style = 0;
};

// The style number must stay clear of the numbers ReadObjectParams gives to geometry. A circle
// uses 1 to 3 and has its style at 4; an arc uses 1 to 5 for reals and 6 for direction, so its
// style is 7.
ParamsOf ParamsFor(int hostCode) {
  switch (hostCode) {
    case dt::LINESEG_OBJ: return {param::kSegmentParams, 5};
    case dt::CIRCLE_OBJ: return {param::kCircleParams, 4};
    case dt::ARC_OBJ: return {param::kArcParams, 7};
    case dt::POINT_OBJ: return {param::kPointParams, 3};
    case dt::POLYLINE_OBJ: return {param::kPolylineParams, 1};
    case dt::RECTANGLE_OBJ: return {param::kRectangle, 6};
    case dt::AUXLINE_OBJ: return {param::kAuxLineParams, 1};
    case dt::ELLIPSE_OBJ: return {param::kEllipseParams, 6};
    case dt::BEZIER_OBJ: return {param::kSplineParams, 3};
    default: return {};
  }
}

}  // namespace

int AutomationTypeOf(int hostCode) {
  for (const auto& [host, automation] : kTypes) {
    if (host == hostCode) return automation;
  }
  // Codes missing from the table are the same on both sides, so they pass through unchanged,
  // unknown ones included.
  return hostCode;
}

int HostCodeOf(int automationType) {
  for (const auto& [host, automation] : kTypes) {
    if (automation == automationType) return host;
  }
  return automationType;
}

bool ReadObjectParams(const Object& object, am::IParamStruct& params) {
  const ParamsOf p = ParamsFor(object.type);
  // Tested before Init, so a structure of the wrong type keeps its contents.
  if (p.structure == 0 || params.Type() != p.structure) return false;
  params.Init();
  // Numbers the properties from 1 in list order, so the order of values in each call below is the
  // structure's layout.
  const auto reals = [&](std::initializer_list<double> values) {
    int id = 1;
    for (const double v : values) params.SetProperty(id++, v);
  };
  const auto* curve = std::get_if<CurveData>(&object.data);
  // A rectangle is held as a curve of four points, so it is recognised by object type and point
  // count together.
  if (object.type == dt::RECTANGLE_OBJ && curve && curve->points.size() == 4) {
    // The corner the sides start from, the first side's direction and length, and the second side
    // (signed: drawn to the right of the first it is negative).
    const Pt& a = curve->points[0];
    const Pt& b = curve->points[1];
    const Pt& d = curve->points[3];
    const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - a.x, vy = d.y - a.y;
    const double width = std::hypot(ux, uy), height = std::hypot(vx, vy);
    // The sign of the cross product tells the side. With a (0,0), b (10,0) and d (0,-5) it is 10 *
    // -5 - 0 * 0 = -50, so the values written are 0, 0, angle 0, height -5 and width 10.
    reals({a.x, a.y, std::atan2(uy, ux) * 180.0 / M_PI, ux * vy - uy * vx < 0 ? -height : height, width});
  } else if (const auto* s = std::get_if<SegmentData>(&object.data)) reals({s->a.x, s->a.y, s->b.x, s->b.y});
  else if (const auto* c = std::get_if<CircleData>(&object.data)) reals({c->c.x, c->c.y, c->r});
  else if (const auto* a = std::get_if<ArcData>(&object.data)) {
    reals({a->c.x, a->c.y, a->r, a->a1, a->a2});
    // Set apart from the reals because the direction is stored as an integer.
    params.SetProperty(6, std::int32_t{a->dir});
  } else if (const auto* pt = std::get_if<PointData>(&object.data)) reals({pt->p.x, pt->p.y});
  else if (const auto* e = std::get_if<EllipseData>(&object.data)) reals({e->c.x, e->c.y, e->a, e->b, e->angle});
  else if (const auto* l = std::get_if<AuxLineData>(&object.data)) {
    // Numbering starts at 2 here because property 1 is this structure's style.
    params.SetProperty(2, l->p.x);
    params.SetProperty(3, l->p.y);
    params.SetProperty(4, l->angle);
  }
  if (p.style != 0) params.SetProperty(p.style, std::int32_t{object.style});
  return true;
}

bool WriteObjectStyle(Object& object, const am::IParamStruct& params) {
  const ParamsOf p = ParamsFor(object.type);
  if (p.structure == 0 || params.Type() != p.structure) return false;
  if (p.style != 0) object.style = IntOf(params.Property(p.style));
  return true;
}

}  // namespace host

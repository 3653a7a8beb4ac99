/*
 * Reduces a host object's parameters to at most four characteristic points plus a closed flag. One
 * switch on the object type fills the points, and a later step puts the converted extent into the
 * last two for arcs and box-like types.
 */
#include "zavizadu/drawing/shape_outline.h"

#include "libkit/plane_geometry.h"

namespace zavizadu {

double DistancePoints(const OutlinePoint& p, const OutlinePoint& q) { return libkit::Distance2D(p.x, p.y, q.x, q.y); }

void GetArcEndPoints(double cx, double cy, double radius, double fromAngle, double toAngle, OutlinePoint& start,
                     OutlinePoint& end) {
  libkit::PolarPoint(cx, cy, fromAngle, radius, start.x, start.y);
  libkit::PolarPoint(cx, cy, toAngle, radius, end.x, end.y);
}

OutlineRecord OutlineOfShape(const ShapeParams& shape, bool convert) {
  OutlineRecord r;
  r.type = shape.type;
  switch (shape.type) {
    case dt::LINESEG_OBJ:
      r.p1 = {shape.x1, shape.y1, 0};
      r.p2 = {shape.x2, shape.y2, 0};
      break;
    case dt::CIRCLE_OBJ:
      r.closed = true;
      r.p1 = {shape.cx - shape.radius, shape.cy - shape.radius, 0};
      r.p2 = {shape.cx + shape.radius, shape.cy + shape.radius, 0};
      break;
    case dt::ARC_OBJ:
      GetArcEndPoints(shape.cx, shape.cy, shape.radius, shape.fromAngle, shape.toAngle, r.p1, r.p2);
      break;
    case kRectangleObjectType:
      r.closed = true;
      // The corners are not stored in walking order. With base (0, 0), angle 0, length 100 and
      // width 50, p1 is (100, 0), p2 (0, 50), p3 (100, 50) and p4 the base, so a walk round the
      // edges goes p4, p1, p3, p2.
      libkit::PolarPoint(shape.x1, shape.y1, shape.angle, shape.length, r.p1.x, r.p1.y);
      libkit::PolarPoint(shape.x1, shape.y1, shape.angle + 90.0, shape.width, r.p2.x, r.p2.y);
      libkit::PolarPoint(r.p2.x, r.p2.y, shape.angle, shape.length, r.p3.x, r.p3.y);
      r.p4 = {shape.x1, shape.y1, 0};
      break;
    default: {
      if (shape.type == dt::PARAGRAPH_OBJ) r.closed = true;
      const double* b = convert ? shape.convertedBox : shape.box;
      r.p1 = {b[0], b[1], 0};
      r.p2 = {b[0], b[3], 0};
      r.p3 = {b[2], b[3], 0};
      r.p4 = {b[2], b[1], 0};
      break;
    }
  }
  // An arc has only its two ends so far and gets its extent corners here. Flag 1 marks points
  // taken from the converted box.
  if (shape.type != dt::LINESEG_OBJ && shape.type != dt::CIRCLE_OBJ && shape.type != kRectangleObjectType) {
    r.p3 = {shape.convertedBox[0], shape.convertedBox[1], 1};
    r.p4 = {shape.convertedBox[2], shape.convertedBox[3], 1};
  }
  return r;
}

}  // namespace zavizadu

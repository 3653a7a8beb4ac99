#pragma once

#include <cstdint>

#include "hostapi/types.h"

// The outlines of the host objects the reinforcement drawing works on (millimetres, degrees).
namespace zavizadu {

// The host's rectangle object (document 3) as its object type reports it; a formwork's top view is
// such a rectangle when it is a plain one.
inline constexpr int kRectangleObjectType = 35;

struct OutlinePoint {
  double x = 0.0;
  double y = 0.0;
  std::int32_t flag = 0;
};

double DistancePoints(const OutlinePoint& p, const OutlinePoint& q);

// What a host object is, as read from the document (its type and the parameters of its kind); the
// boxes are its extent without and with the host's own conversion (flag 0 and 1).
struct ShapeParams {
  int type = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;       // segment ends
  double cx = 0, cy = 0, radius = 0;           // circle and arc
  double fromAngle = 0, toAngle = 0;           // arc
  double angle = 0, length = 0, width = 0;     // rectangle: base (x1, y1)
  double box[4] = {0, 0, 0, 0};                // extent, flag 0: x1, y1, x2, y2
  double convertedBox[4] = {0, 0, 0, 0};       // extent, flag 1
};

// The characteristic points of an object: the ends of a segment, the corners of a circle's square, an
// arc's ends and its extent, a rectangle's corners, else the extent's corners.
struct OutlineRecord {
  dt::reference object = 0;
  int type = 0;
  bool closed = false;
  OutlinePoint p1, p2, p3, p4;
};

OutlineRecord OutlineOfShape(const ShapeParams& shape, bool convert);
void GetArcEndPoints(double cx, double cy, double radius, double fromAngle, double toAngle, OutlinePoint& start,
                     OutlinePoint& end);

}  // namespace zavizadu

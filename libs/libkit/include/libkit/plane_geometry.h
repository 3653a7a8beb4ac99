#pragma once

// Plane geometry of the drawings (millimetres, degrees), the one copy the libraries call.

namespace libkit {

struct PointRec {
  double x = 0;
  double y = 0;
};

// An angle brought within one turn: [0, 360) degrees, [0, 2 pi) radians. A stored angle may have
// summed the host's turns past a full one (450, -270): whatever decides a side or a text's direction
// from it reads it through these, so that turns in steps read as one turn to the same place.
double DegreesInTurn(double degrees);
double RadiansInTurn(double radians);

double Distance2D(double x1, double y1, double x2, double y2);
double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2);
// The distance from (x, y) to the segment, its nearer end when the foot falls outside it (a segment of
// no length is its point).
double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2);
// The point at the distance from (x, y) in the direction of the angle (degrees); a negative distance
// goes the other way.
void PolarPoint(double x, double y, double angle, double distance, double& outX, double& outY);
void PolarPointRec(double x, double y, double angle, double distance, PointRec& out);
// Writes the polar point of points[index] behind it and advances the index; the caller gives room.
void AppendPolarPoint(PointRec* points, double angle, double distance, int& index);
// The point at the distance from the first point towards the second; the first point itself when the two
// coincide (no direction).
void PointAlongLine(double x1, double y1, double x2, double y2, PointRec& out, double distance);
// (x, y) moved by the distance in the direction from the first point to the second; (x, y) itself when
// the two coincide, never NaN.
void OffsetAlongLine(double x1, double y1, double x2, double y2, double x, double y, PointRec& out, double distance);

}  // namespace libkit

#pragma once

#include <cstdint>

#include "hostapi/types.h"

namespace vent {

// Outlines of round and rectangular sections, ducts and reducers as the axonometric scheme shows
// them: every section is drawn as if turned by the view angle. A height below 0.1 is a round
// section whose diameter is the width. They draw into whatever is open, except DrawReducerAxon and
// DrawDuctAxon, which make and return a group of their own.

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// The view angle of the library's oblique drawing of pieces perpendicular to a section view.
inline constexpr double kObliqueViewAngle = 45;

// The point of any record with x, y and z (a connection of an element).
template <class Record>
Point3 Point3Of(const Record& r) {
  return {r.x, r.y, r.z};
}

dt::reference DrawCircleAxes(double x, double y, double d);
// Half the ellipse of a round section: ahead of the point along the turned x axis for d >= 1,
// behind it for d <= -1.
dt::reference DrawHalfEllipse(double x, double y, double rotation, double viewAngle, double d, std::int16_t style);
dt::reference DrawHalfEllipseMain(double x, double y, double rotation, double viewAngle, double d);
dt::reference DrawEllipse(double x, double y, double rotation, double viewAngle, double d);
// The end edge of a rectangular section; side -1 behind the point, 1 ahead of it.
void DrawRectEnd(double x, double y, double rotation, double viewAngle, double w, double h, std::int16_t side,
                 bool full, int style);
void DrawDuctView(Point3 a, Point3 b, double d, double e, double viewAngle, bool fullFarEnd, bool noAxis, int style);
void DrawDuctViewD(Point3 a, Point3 b, double d, double viewAngle, bool fullFarEnd, bool noAxis, int style);
void DrawDuctViewDH(Point3 a, Point3 b, double d, double e, double viewAngle, bool fullFarEnd, bool noAxis,
                    int style);
dt::reference DrawReducerAxon(Point3 a, Point3 b, double dA, double eA, double dB, double eB, bool endFlag);
dt::reference DrawReducerAxonPts(const Point3* a, const Point3* b, double dA, double eA, double dB, double eB,
                                 bool endFlag);
dt::reference DrawDuctAxon(Point3 a, Point3 b, double d, double e, bool endFlag);

}  // namespace vent

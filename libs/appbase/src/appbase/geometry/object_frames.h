#pragma once

#include "appbase/binding/host_binding.h"
#include "libkit/plane_geometry.h"

namespace appbase {

// (x, y) moved `along` the angle and then `across` it (angle + 90) through the document's 153; a
// negative amount goes the other way and one of magnitude 0.001 or less is skipped.
void OffsetPoint(const DocumentDriver& document, double x, double y, double angle, double along, double across,
                 double& outX, double& outY);
// Whether the angles differ by less than 0.1; one within 0.1 of a full turn becomes 0 first.
bool SameAngle(double& angle1, double& angle2);

// The points round a measured frame (its corner (x, y), angle, width and height): 0 the corner, 1-8 the
// side midpoints and corners round it (8 = 0), 9 the centre; with more than 10 points the outer frame
// with the margins, 10 its corner, 11-18 round it (18 = 10). Relative margins are fractions of the half
// sizes; square margins that differ by more than 0.1 both become the smaller. Frames not yet measured are
// not measured here: false.
bool ComputeGabaritPoints(double marginX, double marginY, double multiplier, bool relative, bool square, double x,
                          double y, double angle, double width, double height, double& outerX, double& outerY,
                          double& outerWidth, double& outerHeight, libkit::PointRec* points, int count, bool measured);

// The two corners of an object's bounding box (the host's 88), converted into the current view's
// coordinates when asked and the document is no fragment; false without a box.
bool GetGabaritPoints(const DocumentDriver& document, dt::reference object, libkit::PointRec& first, libkit::PointRec& second,
                      bool convert);
bool GetObjectSize(const DocumentDriver& document, dt::reference object, double& width, double& height, bool convert);
// Both corners and the size; all 0 when the object does not exist.
void GetObjectGabarit(const DocumentDriver& document, dt::reference object, double& x1, double& y1, double& x2,
                      double& y2, double& width, double& height, bool convert);

// The box of a group, measured on a copy in a hidden scratch document that is closed unsaved; the
// caller's document is current again after. All 0 when the group cannot be carried over.
void GetGroupGabarit(DocumentDriver& document, dt::reference group, double& x1, double& y1, double& x2, double& y2,
                     double& width, double& height);
// The frame of a turned macro object: it is measured unturned (a copy turned back about its insertion
// point, removed again) and the corners come back turned about the insertion point, corner 1 the start,
// corner 3 the next along the frame, corner 2 the opposite one, corner 4 the last. With `align` the
// start is the first corner whose side runs in the macro's direction. For an object that is no macro the
// box as it lies, angle 0, and false.
bool GetObjectFrame(const DocumentDriver& document, dt::reference object, libkit::PointRec& corner1, libkit::PointRec& corner2,
                    libkit::PointRec& corner3, libkit::PointRec& corner4, double& angle, double& width, double& height, bool align);
bool GetObjectFrameCorner(const DocumentDriver& document, dt::reference object, double& x, double& y, double& angle,
                          double& width, double& height, bool align);
// ComputeGabaritPoints of an object, measuring its frame first unless already measured.
bool ComputeGabaritPoints(const DocumentDriver& document, dt::reference object, double marginX, double marginY,
                          double multiplier, bool relative, bool square, double& x, double& y, double& angle,
                          double& width, double& height, double& outerX, double& outerY, double& outerWidth,
                          double& outerHeight, libkit::PointRec* points, int count, bool measured);

// Draws the frame and the outer frame that ComputeGabaritPoints gives (into `points`, 20 of them) as
// rectangles of style 2 at the frame's angle, the boundary of a solid fill of the colour (a negative
// colour: green), and answers that fill; 0 when there is no document or the fill cannot begin.
inline constexpr int kFramePoints = 20;
dt::reference DrawObjectFrames(const DocumentDriver& document, dt::reference object, double marginX, double marginY,
                               double multiplier, bool relative, bool square, double& x, double& y, double& angle,
                               double& width, double& height, double& outerX, double& outerY, double& outerWidth,
                               double& outerHeight, libkit::PointRec (&points)[kFramePoints], bool measured,
                               std::int32_t colour);

// Where the segment from points[pointIndex] to (x, y) first crosses a side of the frame: sides run from
// points[first + k·step] to the point `step` further on (at most four, none past the count). The first
// side crossed gives its end indices; its crossing counts when it lies 0.01 or more from (x, y).
bool FindFrameCrossing(const libkit::PointRec* points, int count, int step, int pointIndex, int first, double x, double y,
                       double& outX, double& outY, int& sideStart, int& sideEnd);
// The first crossing of the line through (x, y) at the angle with the circle (cx, cy, r) of the
// mathematics object's 10; both outputs 0 when there is none.
bool LineCrossing(double x, double y, double angle, double cx, double cy, double r, double& outX, double& outY);
// The same from (x1, y1) towards (x2, y2).
bool LineCrossingByPoints(double x1, double y1, double x2, double y2, double cx, double cy, double r, double& outX,
                          double& outY);

}  // namespace appbase

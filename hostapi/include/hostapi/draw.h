#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/annotation.h"
#include "hostapi/export.h"
#include "hostapi/records.h"

// Drawing primitives. Coordinates are in the current local system; each returns the new object, 0 on
// failure. Inside an open hatch the primitives form its boundary instead.

namespace dt {

DT_API reference LineSeg(double x1, double y1, double x2, double y2, int style);
DT_API reference Circle(double xc, double yc, double radius, int style);
// Arc by centre, radius and two angles; direction +1 counter-clockwise, -1 clockwise.
DT_API reference ArcByAngle(double xc, double yc, double radius, double angle1, double angle2, int direction,
                            int style);
DT_API reference ArcByPoint(double xc, double yc, double radius, double x1, double y1, double x2, double y2,
                            int direction, int style);
DT_API reference ArcBy3Points(double x1, double y1, double x2, double y2, double x3, double y3, int style);
DT_API reference Ellipse(double xc, double yc, double a, double b, double angle, int style);
DT_API reference EllipseArc(const EllipseArcRecord& record);
DT_API reference Point(double x, double y, int style);  // inside an open curve: adds a curve point
// A mark of an open connection at (x, y): drawn, stored and read back like a point, but of its own
// type, so that a library can find and delete its marks apart from the drawing's points.
DT_API reference ConnectionMark(double x, double y, int style);
DT_API reference Line(double x, double y, double angle);  // auxiliary (construction) line
// A smooth curve through the points given next by Point; EndObj closes it.
DT_API bool Bezier(int closed, int style);
// A polyline through the points given next by Point; EndObj closes it.
DT_API bool Polyline(int closed, int style);
DT_API reference Text(double x, double y, double angle, double height, double widthFactor, int flags,
                      const std::string& text);
DT_API reference Paragraph(const ParagraphParam& param);
// Hatch whose boundary is drawn next (segments, arcs, circles) until EndObj.
DT_API bool Hatch(int style, double angle, double step, double width, double x0, double y0);
// Solid fill of a colour (0x00BBGGRR) whose boundary is drawn next until EndObj: a hatch that fills.
// kPaperColour fills in the paper's colour, covering what is drawn beneath it.
inline constexpr std::int32_t kPaperColour = -1;
DT_API bool ColourFill(std::int32_t rgb);
// Whether an object is such a fill (of a colour or the paper's), not a hatch of lines.
DT_API bool IsColourFill(reference object);
// Hatch of the closed area around an inner point, found from the objects of the current view.
DT_API reference HatchByPoint(double x, double y, double angle, double step);

DT_API reference LinDimension(const LinDimParam& param);
DT_API reference AngDimension(const AngDimParam& param);
DT_API reference RadDimension(const RadDimParam& param);
DT_API reference DiamDimension(const RadDimParam& param);
DT_API reference ArcDimension(const ArcDimParam& param);
DT_API reference Leader(const LeaderParam& param);
// Reads a leader's (or a position leader's) points and text lines back, in view coordinates.
DT_API bool GetLeaderParam(reference leader, LeaderParam& param);
// Reads/writes a dimension's parameters (any kind: the matching structure).
DT_API bool GetLinDimParam(reference dim, LinDimParam& param);
DT_API bool SetLinDimParam(reference dim, const LinDimParam& param);
// Measured value of a dimension (length, angle, radius or diameter).
DT_API double DimensionValue(reference dim);
// Sign record of kind 2 (52 bytes): a development or view mark at a point and direction.
DT_API reference ViewSign(double x, double y, double angle, int kind, const std::string& text);

}  // namespace dt

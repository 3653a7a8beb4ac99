#pragma once

#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/elements/geometry3d.h"
#include "hostapi/records.h"

// The scheme's single lines: the oblique projection of a model point and the rounded corner of a
// bend's axis (the radial fan's scheme symbol draws with the same corners).

namespace vent {

dt::MathPoint ProjectScheme(P3 p);
// One line between the projections of two model points.
dt::reference DrawSchemeLine(P3 p, P3 q, int style);

// The corner P1-C-P2 rounded with the radius of the shorter leg: an arc between the points at that
// distance from C on both legs and the straight rest of the longer leg. Coincident points give a leg
// no direction: then only the straight pieces that have a length are drawn.
void DrawBendAxis(dt::MathPoint p1, dt::MathPoint c, dt::MathPoint p2, int style);
// One three-point arc from P1 to P2 through the middle of the same rounding, without straight pieces.
void DrawBendArc(dt::MathPoint p1, dt::MathPoint c, dt::MathPoint p2, int style);
void DrawBendAxis3D(P3 p1, P3 c, P3 p2, int style);
// A bend element's axis: its first connection, the corner at the third, its second connection.
void DrawBendOfElement(const CElemData& r, int style);

P3 Conn1(const CElemData& r);
P3 Conn2(const CElemData& r);
P3 Conn3(const CElemData& r);
P3 AxisPoint(const CElemData& r);
void SetAxisPoint(CElemData& r, P3 p);

}  // namespace vent

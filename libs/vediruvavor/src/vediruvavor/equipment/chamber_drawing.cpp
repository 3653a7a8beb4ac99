// How the chamber draws itself: the plan cases, the axonometric pieces of the general case and the
// dialog's preview symbol.

#include <cmath>
#include <utility>

#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/equipment/chamber_math.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"
#include "vediruvavor/base/scheme_drawing.h"
#include "vediruvavor/base/vent_helpers.h"

namespace vent::equip {
namespace {


// Draws the chamber from connection points that must already be laid out. DrawPlan picks one of
// five cases by which spigots lie level with the centre or over it in plan, and the cases copy the
// block into shared work points, angles and sizes before using them. Four cases finish as flat
// outlines; the general one, for sloping spigots, prepares points for axonometric pieces and sets
// piecesReady. DrawPieces later turns those points into objects, which DrawGroup puts into the
// element's group and AttachParts into a macro.
constexpr int kChamberCentreLine = 3;
// Slots of the work array: 1 and 2 are the connections (exchanged by LoadWorkPointsReversed), 3
// the body's centre, 4 the axis point. 5 to 8 are derived and change meaning with the drawing
// case, so they hold nothing usable until that case has set them.
enum WorkPointIndex { kWp1, kWp2, kWp3, kWp4, kWp5, kWp6, kWp7, kWp8 };


void SetWork(double (&p)[3], double x, double y, double z) { p[0] = x, p[1] = y, p[2] = z; }
void SetWork(double (&p)[3], const CElemConn& c) { SetWork(p, c.x, c.y, c.z); }

// The point at distance d from p in plan at the angle, at p's height.
void WorkPolar(const double (&p)[3], double angle, double d, double (&out)[3]) {
  double x = 0, y = 0;
  PolarPoint(p[0], p[1], angle, d, x, y);
  SetWork(out, x, y, p[2]);
}

Point3 WorkPoint3(const double (&p)[3]) { return {p[0], p[1], p[2]}; }

void WorkOutline(const double (&a)[3], const double (&b)[3], double width, bool startEnd, bool endEnd, int style) {
  DrawSegmentOutline(a[0], a[1], b[0], b[1], width, startEnd, endEnd, true, true, style);
}

// A piece of the given width and length centred on a point along the angle, all four sides.
void WorkCentredPiece(const double (&c)[3], double angle, double length, double width, int style) {
  // The centre is stepped back and forth by half the length: length 200 at angle 0 around (0, 0)
  // runs from (-100, 0) to (100, 0).
  double a[3], b[3];
  WorkPolar(c, angle + 180, length / 2, a);
  WorkPolar(c, angle, length / 2, b);
  WorkOutline(a, b, width, true, true, style);
}

}  // namespace

// The angles run from a connection towards the centre, so stepping along angle13 or angle23 goes
// from the spigot's open end into the body.
void CCamera::LoadWorkPoints() {
  SetWork(work[kWp1], data.conn1);
  SetWork(work[kWp2], data.conn2);
  SetWork(work[kWp3], data.conn3);
  SetWork(work[kWp4], data.axisX, data.axisY, data.axisZ);
  angle13 = dt::AngleOf(data.conn1.x, data.conn1.y, data.conn3.x, data.conn3.y);
  angle23 = dt::AngleOf(data.conn2.x, data.conn2.y, data.conn3.x, data.conn3.y);
  angle34 = dt::AngleOf(data.conn3.x, data.conn3.y, data.axisX, data.axisY);
  spigot1 = data.dimension2, spigot2 = data.dimension3;
  size1A = data.conn1.width, size1B = data.conn1.height;
  size2A = data.conn2.width, size2B = data.conn2.height;
  bodyExtent = data.conn3.width;
  bodyA = data.length, bodyB = data.conn3.height;
  pointOrder = 1;
}

// The same points with the two ends exchanged, for a level connection 2 and a rising connection 1.
// The body is then crossed along the inlet's axis, so its extent becomes the length and the width
// moves into its cross-section.
void CCamera::LoadWorkPointsReversed() {
  LoadWorkPoints();
  std::swap(work[kWp1], work[kWp2]);
  std::swap(angle13, angle23);
  std::swap(spigot1, spigot2);
  std::swap(size1A, size2A);
  std::swap(size1B, size2B);
  bodyExtent = data.length;
  bodyA = data.conn3.width, bodyB = data.conn3.height;
  pointOrder = 2;
}

void CCamera::DrawPlan() {
  drawingCase = 0;
  // Clears what an earlier drawing left; otherwise DrawPieces could draw from points of a previous
  // shape.
  for (std::int32_t& p : pieces) p = 0;
  piecesReady = false;
  const std::int16_t e = data.variant;
  if (e != kExecutionBack && e != kExecutionSide && e != kExecutionTop) return;
  const CElemConn &c1 = data.conn1, &c2 = data.conn2, &c3 = data.conn3;
  const bool level13 = chamber::Level(c1.z, c3.z), level23 = chamber::Level(c2.z, c3.z);
  // A standing through-chamber has neither spigot level with the centre, so without this test it
  // would fall through to the general case.
  if (e == kExecutionBack && chamber::NearInPlan(c1, c2)) {
    DrawVertical();
  } else if (chamber::Level(c1.z, c2.z) && level13 && level23) {
    DrawLevel();
  } else if (level13 && !level23 && chamber::NearInPlan(c2, c3)) {
    DrawRisingOutlet();
  } else if (level23 && !level13 && chamber::NearInPlan(c1, c3)) {
    DrawRisingInlet();
  } else {
    drawingCase = 1;
    DrawGeneral();
  }
}

void CCamera::DrawInletAndBody() {
  LoadWorkPoints();
  // With an inlet at x = 0, a spigot of 50 and a length of 400, point 5 falls at x = 50 and point
  // 6 at x = 450. This needs the inlet away from the centre in plan, as angle13 gives the
  // direction.
  WorkPolar(work[kWp1], angle13, data.dimension2, work[kWp5]);
  WorkPolar(work[kWp5], angle13, data.length, work[kWp6]);
  DrawSegmentOutline(work[kWp1][0], work[kWp1][1], work[kWp5][0], work[kWp5][1], data.conn1.width, true, false, true,
                     true, lineStyle);
  WorkOutline(work[kWp5], work[kWp6], data.conn3.width, true, true, lineStyle);
  // A height of practically zero marks a round section, whose width is the diameter; round spigots
  // get a centre line.
  if (data.conn1.height < chamber::kSame) dt::LineSeg(work[kWp1][0], work[kWp1][1], work[kWp5][0], work[kWp5][1], kChamberCentreLine);
}

void CCamera::DrawOutletSpigot() {
  WorkPolar(work[kWp2], angle23, data.dimension3, work[kWp7]);
  // An air distributor on the outlet closes its end.
  DrawSegmentOutline(work[kWp2][0], work[kWp2][1], work[kWp7][0], work[kWp7][1], data.conn2.width, !distributor, false,
                     true, true, lineStyle);
  if (data.conn2.height < chamber::kSame) dt::LineSeg(work[kWp2][0], work[kWp2][1], work[kWp7][0], work[kWp7][1], kChamberCentreLine);
}

void CCamera::DrawLevel() {
  DrawInletAndBody();
  DrawOutletSpigot();
}

void CCamera::DrawRisingOutlet() {
  DrawInletAndBody();
  // An outlet below the body is hidden under it.
  if (data.conn2.z < data.conn3.z) return;
  // The outlet is seen end-on over the centre: a rectangle with its height along the inlet axis,
  // or a circle.
  if (data.conn2.height >= chamber::kSame) WorkCentredPiece(work[kWp2], angle13, data.conn2.height, data.conn2.width, lineStyle);
  else DrawCircleAxes(data.conn2.x, data.conn2.y, data.conn2.width);
}

void CCamera::DrawRisingInlet() {
  LoadWorkPoints();
  DrawOutletSpigot();
  // The body's length stands upright here, so the plan shows conn3.height along the outlet axis
  // and conn3.width across it.
  WorkPolar(work[kWp7], angle23, data.conn3.height, work[kWp8]);
  WorkOutline(work[kWp7], work[kWp8], data.conn3.width, true, true, lineStyle);
  // Seen from above, an inlet below the centre is covered by the body.
  if (data.conn1.z < data.conn3.z) return;
  if (data.conn1.height >= chamber::kSame) WorkCentredPiece(work[kWp3], angle23, data.conn1.height, data.conn1.width, lineStyle);
  else DrawCircleAxes(data.conn1.x, data.conn1.y, data.conn1.width);
}

void CCamera::DrawVertical() {
  LoadWorkPoints();
  double w1, h1, w2, h2, w3, h3;
  EffectiveSections(data, w1, h1, w2, h2, w3, h3);
  // The spigots and the centre coincide in plan and give no direction, so the axis point does: it
  // lies h3 / 2 to the side of the centre, which puts h3 along angle34 and w3 across.
  WorkCentredPiece(work[kWp3], angle34, h3, w3, lineStyle);
  // Only the upper spigot can be seen from above, so its section alone is drawn inside the body.
  const bool inletUp = data.conn1.z > data.conn2.z;
  const double w = inletUp ? w1 : w2, h = inletUp ? h1 : h2;
  if (h >= chamber::kSame) WorkCentredPiece(work[kWp3], angle34, h, w, lineStyle);
  else DrawCircleAxes(data.conn3.x, data.conn3.y, w);
}

void CCamera::DrawGeneral() {
  if (data.variant == kExecutionBack) {
    LoadWorkPoints();
    // Points 7 and 8 are the inner ends of the outlet and inlet spigots, measured along the
    // sloping lines to the centre. Nothing is drawn in plan for this execution; DrawPieces does it
    // all.
    PointAlong3D(work[kWp2][0], work[kWp2][1], work[kWp2][2], work[kWp3][0], work[kWp3][1], work[kWp3][2], spigot2,
                 work[kWp7][0], work[kWp7][1], work[kWp7][2]);
    PointAlong3D(work[kWp1][0], work[kWp1][1], work[kWp1][2], work[kWp3][0], work[kWp3][1], work[kWp3][2], spigot1,
                 work[kWp8][0], work[kWp8][1], work[kWp8][2]);
    piecesReady = true;
    return;
  }
  constexpr double kLevelForPieces = 1;
  const bool level1 = chamber::Level(data.conn1.z, data.conn3.z, kLevelForPieces);
  const bool level2 = chamber::Level(data.conn2.z, data.conn3.z, kLevelForPieces);
  // If both connections are level within this tolerance the second load wins, because it reloads
  // the points before exchanging them.
  if (level1) LoadWorkPoints();
  if (level2) LoadWorkPointsReversed();
  // A rectangular level connection leaves the pieces unprepared: none of them is drawn.
  if ((!level1 && !level2) || size1B >= chamber::kSame) return;
  WorkPolar(work[kWp1], angle13, spigot1, work[kWp5]);
  DrawSegmentOutline(work[kWp1][0], work[kWp1][1], work[kWp5][0], work[kWp5][1], size1A, true, false, true, true,
                     lineStyle);
  dt::LineSeg(work[kWp1][0], work[kWp1][1], work[kWp5][0], work[kWp5][1], kChamberCentreLine);
  PointAlong3D(work[kWp2][0], work[kWp2][1], work[kWp2][2], work[kWp3][0], work[kWp3][1], work[kWp3][2], spigot2,
               work[kWp7][0], work[kWp7][1], work[kWp7][2]);
  // Point 8 is the far face of the body on the same line: a spigot of 60 and an extent of 300 put
  // point 7 at 60 and point 8 at 360 from the rising end, with the centre midway at 210.
  PointAlong3D(work[kWp2][0], work[kWp2][1], work[kWp2][2], work[kWp3][0], work[kWp3][1], work[kWp3][2],
               spigot2 + bodyExtent, work[kWp8][0], work[kWp8][1], work[kWp8][2]);
  piecesReady = true;
}

// Works from the points the last DrawPlan left, so the shape must be drawn before this is called.
// In the other cases, or when no points were prepared, it does nothing.
void CCamera::DrawPieces(const std::function<void(std::int32_t piece, bool firstPass)>& attach) {
  if (drawingCase != 1 || !piecesReady) return;
  int count = 0;
  const auto draw = [&](const double (&a)[3], const double (&b)[3], double w, double h, bool firstPass) {
    const std::int32_t piece = DrawDuctAxon(WorkPoint3(a), WorkPoint3(b), w, h, firstPass);
    // The longest sequence below has five pieces, so the six slots suffice; a zero handle is
    // stored too but not attached.
    if (count < 6) pieces[count++] = piece;
    if (piece != 0) attach(piece, firstPass);
  };
  if (data.variant == kExecutionBack) {
    const double C = data.conn3.width, H = data.conn3.height;
    draw(work[kWp8], work[kWp7], C, H, true);
    draw(work[kWp7], work[kWp2], data.conn2.width, data.conn2.height, true);
    draw(work[kWp1], work[kWp8], data.conn1.width, data.conn1.height, false);
    draw(work[kWp8], work[kWp7], C, H, false);
    draw(work[kWp7], work[kWp2], data.conn2.width, data.conn2.height, false);
    return;
  }
  // The first pass draws the piece in front: the body unless point 2 rises above the centre.
  if (work[kWp2][2] <= work[kWp3][2] + chamber::kSame) draw(work[kWp7], work[kWp8], bodyA, bodyB, true);
  else draw(work[kWp2], work[kWp7], size2A, size2B, true);
  draw(work[kWp2], work[kWp7], size2A, size2B, false);
  draw(work[kWp7], work[kWp8], bodyA, bodyB, false);
}

std::int32_t CCamera::DrawGroup(int mode) {
  elementGroup = dt::NewGroup(1);
  DrawShape(mode);
  dt::EndGroup();
  // The pieces come after the element's group is closed, since they arrive as groups of their own;
  // their objects are added to it and the piece group is then cleared.
  DrawPieces([this](std::int32_t piece, bool) {
    for (const dt::reference o : dt::GroupObjects(piece)) dt::AddObjGroup(elementGroup, o);
    dt::ClearGroup(piece);
  });
  return elementGroup;
}

void CCamera::AttachParts(std::int32_t object) {
  DrawPieces([object](std::int32_t piece, bool) {
    dt::AddObjectToMacro(object, piece);
    dt::ClearGroup(piece);
  });
}

}  // namespace vent::equip

/*
 * Draws outlines through the host's dt calls, taking named ones from the parsed library. The
 * public functions fill an OutlinePlacement and pass it to DrawPlaced, which sends the primitives
 * in stored order to DrawPrimitive; the four record shapes go on to DrawRecordShape. The order
 * matters, because contour and macro markers open and close host objects around the primitives
 * between them. The parsed library is the one piece of shared state: it is built on first use and
 * only read afterwards.
 */
#include "valvia/outlines/outline_draw.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "hostapi/arrays.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/record_shapes.h"

namespace valvia {

// The static local is filled on the first call and lives until the program ends, so pointers into
// it from FindOutline stay valid. If the text is refused the list is empty, and every lookup by
// name then returns null.
const std::vector<Outline>& LibraryOutlines() {
  // A damaged text is refused whole; the outline test names the line.
  static const std::vector<Outline> outlines = ReadOutlines(LibraryOutlineText()).outlines;
  return outlines;
}

const Outline* FindOutline(std::string_view name) {
  for (const Outline& o : LibraryOutlines()) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

namespace {

constexpr double kOutlineDrawPi = 3.14159265358979323846;

// How an outline is placed: every point (x, y) goes to (sx x + dx, sy y + dy); stretch lines reach t
// higher; arcs take their ranges as the caller's placement wants them.
struct OutlinePlacement {
  int sx = 1, sy = 1;
  double dx = 0, dy = 0, t = 0;
  enum class Arcs { Kept, Quadrant, Mirrored } arcs = Arcs::Kept;
  double turn = 0;  // Quadrant: the turn of the arc ranges

  double X(double x) const { return sx * x + dx; }
  double Y(double y) const { return sy * y + dy; }
  // True when exactly one axis is negated. Negating both is a half turn, which keeps the sense of
  // rotation, so (-1, -1) is no flip.
  bool Flips() const { return sx * sy < 0; }
  // A direction (degrees) as the placement maps it.
  double Direction(double angle) const {
    // Without a sign change the angle passes through as written, even beyond 360. Otherwise atan2
    // brings it into -180 to 180: with sx = -1 and sy = 1, 30 degrees becomes 150.
    if (sx > 0 && sy > 0) return angle;
    const double a = angle * kOutlineDrawPi / 180;
    return std::atan2(sy * std::sin(a), sx * std::cos(a)) * 180 / kOutlineDrawPi;
  }
};

void DrawPlaced(const Outline& outline, const OutlinePlacement& at);

void DrawRecordShape(const OutlinePrimitive& p, const OutlinePlacement& at) {
  switch (p.kind) {
    case OutlineKind::Ellipse: {
      dt::EllipseRecord r;
      // Clears the whole record first, so that the fields not assigned below reach the host as
      // zero.
      std::memset(&r, 0, sizeof r);
      r.xc = at.X(p.v[0]), r.yc = at.Y(p.v[1]), r.a = p.v[2], r.b = p.v[3];
      r.angle = at.Direction(p.v[4]);
      r.style = static_cast<std::int16_t>(p.style);
      dt::EllipseByRecord(r);
      break;
    }
    case OutlineKind::EllipticArc: {
      dt::EllipseArcRecord r;
      std::memset(&r, 0, sizeof r);
      r.xc = at.X(p.v[0]), r.yc = at.Y(p.v[1]), r.a = p.v[2], r.b = p.v[3];
      r.angle = at.Direction(p.v[4]);
      // Measured from the first axis, the ends keep their angles under a turn and negate them under
      // a mirror, which also reverses the direction.
      const int flip = at.Flips() ? -1 : 1;
      r.angle1 = flip * p.v[5], r.angle2 = flip * p.v[6];
      r.direction = static_cast<std::int16_t>(flip * p.direction);
      r.style = static_cast<std::int16_t>(p.style);
      dt::EllipseArc(r);
      break;
    }
    case OutlineKind::Rectangle: {
      dt::RectangleRecord r;
      std::memset(&r, 0, sizeof r);
      const double a = p.v[2] * kOutlineDrawPi / 180;
      // A mirrored rectangle still runs counter-clockwise: it starts from the far end of its first side.
      const double fx = at.Flips() ? p.v[0] + p.v[3] * std::cos(a) : p.v[0];
      // Example: a rectangle at (0, 0), angle 0, sides 10 and 5, with sx = -1. The start (10, 0)
      // maps to (-10, 0) and the direction 180 maps to 0, so the sides run right and then up, as
      // in an unmirrored one.
      const double fy = at.Flips() ? p.v[1] + p.v[3] * std::sin(a) : p.v[1];
      r.x = at.X(fx), r.y = at.Y(fy);
      r.angle = at.Flips() ? at.Direction(p.v[2] + 180) : at.Direction(p.v[2]);
      // The trigonometry leaves tiny remainders where the angle should be 0, and an unmirrored 360
      // passes through Direction unchanged. Both are set to exactly 0.
      if (std::fabs(r.angle) < 1e-9 || std::fabs(std::fabs(r.angle) - 360) < 1e-9) r.angle = 0;
      r.first = p.v[3], r.second = p.v[4];
      r.style = static_cast<std::int16_t>(p.style);
      r.corners = static_cast<std::int32_t>(dt::CreateArray(dt::kArrayCorners, 0));
      dt::RectangleByRecord(r, 0);
      break;
    }
    case OutlineKind::Polygon: {
      dt::RegularPolygonRecord r;
      std::memset(&r, 0, sizeof r);
      // The cast drops nothing for outlines from ReadOutlines, which accepts only whole counts.
      r.count = static_cast<std::int32_t>(p.v[0]);
      r.xc = at.X(p.v[1]), r.yc = at.Y(p.v[2]);
      r.angle = at.Direction(p.v[3]);
      r.radius = p.v[4];
      r.onCircle = static_cast<std::int8_t>(p.v[5]);
      r.style = static_cast<std::int16_t>(p.style);
      r.corners = static_cast<std::int32_t>(dt::CreateArray(dt::kArrayCorners, 0));
      dt::PolygonByRecord(r, 0);
      break;
    }
    default:
      break;
  }
}

void DrawPrimitive(const OutlinePrimitive& p, const OutlinePlacement& at) {
  switch (p.kind) {
    case OutlineKind::Line:
      dt::LineSeg(at.X(p.v[0]), at.Y(p.v[1]), at.X(p.v[2]), at.Y(p.v[3]), p.style);
      break;
    case OutlineKind::Stretch:
      // The stretch is added before the placement, so it follows sy. Only DrawOutlineAt sets t,
      // and there sy is 1, so the second end moves up by t while the first stays put.
      dt::LineSeg(at.X(p.v[0]), at.Y(p.v[1]), at.X(p.v[2]), at.Y(p.v[3] + at.t), p.style);
      break;
    case OutlineKind::Arc:
      switch (at.arcs) {
        case OutlinePlacement::Arcs::Kept:
          dt::ArcByAngle(at.X(p.v[0]), at.Y(p.v[1]), p.v[2], p.v[3], p.v[4], p.direction, p.style);
          break;
        case OutlinePlacement::Arcs::Quadrant:
          // The range is turned, not mirrored, and keeps its direction: in the quadrant (-,+) a
          // quarter from 0 to 90 becomes 90 to 180.
          dt::ArcByAngle(at.X(p.v[0]), at.Y(p.v[1]), p.v[2], std::fmod(p.v[3] + at.turn, 360.0),
                         std::fmod(p.v[4] + at.turn, 360.0), p.direction, p.style);
          break;
        case OutlinePlacement::Arcs::Mirrored:
          // Mirroring about the vertical takes an angle a to 180 - a. Starting from 540 keeps the
          // result positive for angles below 540: 30 gives 510, then 150, and 270 gives 270.
          dt::ArcByAngle(at.X(p.v[0]), at.Y(p.v[1]), p.v[2], std::fmod(540 - p.v[3], 360.0),
                         std::fmod(540 - p.v[4], 360.0), -p.direction, p.style);
          break;
      }
      break;
    case OutlineKind::Circle:
      dt::Circle(at.X(p.v[0]), at.Y(p.v[1]), p.v[2], p.style);
      break;
    case OutlineKind::Ellipse:
    case OutlineKind::EllipticArc:
    case OutlineKind::Rectangle:
    case OutlineKind::Polygon:
      DrawRecordShape(p, at);
      break;
    case OutlineKind::Contour:
      // Opens a host object that stays open until EndContour. ReadOutlines lets through only
      // balanced pairs, so each EndObj below has its opening call.
      dt::Contour(p.style);
      break;
    case OutlineKind::EndContour:
    case OutlineKind::EndMacro:
      dt::EndObj();
      break;
    case OutlineKind::Macro:
      dt::Macro(0);
      break;
    // The detail is looked up in the library, even when the calling outline came from elsewhere,
    // and takes the caller's placement unchanged. A name the library lacks draws nothing.
    case OutlineKind::Detail:
      // The reader made sure the detail exists and draws one record shape: no deeper calls.
      if (const Outline* d = FindOutline(p.detail)) DrawPlaced(*d, at);
      break;
  }
}

void DrawPlaced(const Outline& outline, const OutlinePlacement& at) {
  for (const OutlinePrimitive& p : outline.primitives) DrawPrimitive(p, at);
}

}  // namespace

void DrawOutlineAt(const Outline& outline, double x, double y, double t) {
  OutlinePlacement at;
  at.dx = x, at.dy = y, at.t = t;
  DrawPlaced(outline, at);
}

void DrawOutlineInQuadrant(const Outline& outline, int sx, int sy) {
  OutlinePlacement at;
  at.sx = sx, at.sy = sy;
  at.arcs = OutlinePlacement::Arcs::Quadrant;
  // The turns go counter-clockwise through the quadrants: (+,+) 0, (-,+) 90, (-,-) 180, (+,-) 270.
  at.turn = sx > 0 ? (sy > 0 ? 0 : 270) : (sy > 0 ? 90 : 180);
  DrawPlaced(outline, at);
}

void DrawOutlineMirroredAt(const Outline& outline, double x, double y) {
  OutlinePlacement at;
  // sy stays 1 and t stays 0, so stretch lines are drawn at their written length.
  at.sx = -1, at.dx = x, at.dy = y;
  at.arcs = OutlinePlacement::Arcs::Mirrored;
  DrawPlaced(outline, at);
}

bool DrawOutlineMirroredAt(std::string_view name, double x, double y) {
  const Outline* o = FindOutline(name);
  if (o) DrawOutlineMirroredAt(*o, x, y);
  return o != nullptr;
}

bool DrawOutlineAt(std::string_view name, double x, double y, double t) {
  const Outline* o = FindOutline(name);
  if (o) DrawOutlineAt(*o, x, y, t);
  return o != nullptr;
}

bool DrawOutlineInQuadrant(std::string_view name, int sx, int sy) {
  const Outline* o = FindOutline(name);
  if (o) DrawOutlineInQuadrant(*o, sx, sy);
  return o != nullptr;
}

}  // namespace valvia

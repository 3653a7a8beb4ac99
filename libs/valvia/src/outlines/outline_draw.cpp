#include "outlines/outline_draw.h"

#include <cmath>

#include "hostapi/draw.h"

namespace valvia {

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

void DrawOutlineAt(const Outline& outline, double x, double y, double t) {
  for (const OutlinePrimitive& p : outline.primitives) {
    switch (p.kind) {
      case OutlineKind::Line:
        dt::LineSeg(x + p.v[0], y + p.v[1], x + p.v[2], y + p.v[3], p.style);
        break;
      case OutlineKind::Stretch:
        dt::LineSeg(x + p.v[0], y + p.v[1], x + p.v[2], y + p.v[3] + t, p.style);
        break;
      case OutlineKind::Arc:
        dt::ArcByAngle(x + p.v[0], y + p.v[1], p.v[2], p.v[3], p.v[4], p.direction, p.style);
        break;
      case OutlineKind::Circle:
        dt::Circle(x + p.v[0], y + p.v[1], p.v[2], p.style);
        break;
    }
  }
}

void DrawOutlineInQuadrant(const Outline& outline, int sx, int sy) {
  const double turn = sx > 0 ? (sy > 0 ? 0 : 270) : (sy > 0 ? 90 : 180);
  for (const OutlinePrimitive& p : outline.primitives) {
    switch (p.kind) {
      case OutlineKind::Line:
      case OutlineKind::Stretch:
        dt::LineSeg(sx * p.v[0], sy * p.v[1], sx * p.v[2], sy * p.v[3], p.style);
        break;
      case OutlineKind::Arc:
        dt::ArcByAngle(sx * p.v[0], sy * p.v[1], p.v[2], std::fmod(p.v[3] + turn, 360.0), std::fmod(p.v[4] + turn, 360.0),
                       p.direction, p.style);
        break;
      case OutlineKind::Circle:
        dt::Circle(sx * p.v[0], sy * p.v[1], p.v[2], p.style);
        break;
    }
  }
}

void DrawOutlineMirroredAt(const Outline& outline, double x, double y) {
  for (const OutlinePrimitive& p : outline.primitives) {
    switch (p.kind) {
      case OutlineKind::Line:
      case OutlineKind::Stretch:
        dt::LineSeg(x - p.v[0], y + p.v[1], x - p.v[2], y + p.v[3], p.style);
        break;
      case OutlineKind::Arc:
        dt::ArcByAngle(x - p.v[0], y + p.v[1], p.v[2], std::fmod(540 - p.v[3], 360.0), std::fmod(540 - p.v[4], 360.0),
                       -p.direction, p.style);
        break;
      case OutlineKind::Circle:
        dt::Circle(x - p.v[0], y + p.v[1], p.v[2], p.style);
        break;
    }
  }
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

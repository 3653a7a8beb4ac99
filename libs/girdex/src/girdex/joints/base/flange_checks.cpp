/*
 * Tests whether the flanges of two members at a joint collide and computes the flange edge lines
 * of an end member. Both jobs work in a frame laid along a marking segment, with x running from
 * its first point and y across it, so the side of a flange reduces to the sign of y.
 * CheckFlangeOverlap appends its findings to the caller's error list.
 */
#include "girdex/joints/base/flange_checks.h"

#include <cmath>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "girdex/joints/intersect/group_intersections.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

constexpr double kFramePi = 3.14159265358979323846;

bool Beam(const ProfileStruct& p) { return p.gost == kGost8239 || p.gost == kGost8240 || p.gost == kGost8278; }

// A point of the frame at `origin` turned by `angle` degrees, in document coordinates, and back.
Pt FromFrame(Pt origin, double angle, Pt p) {
  const double a = angle * kFramePi / 180, c = std::cos(a), s = std::sin(a);
  return {origin.x + p.x * c - p.y * s, origin.y + p.x * s + p.y * c};
}
// Inverse of FromFrame: it shifts first and then turns back, so both must keep the same angle
// sign.
Pt ToFrame(Pt origin, double angle, Pt p) {
  const double a = angle * kFramePi / 180, c = std::cos(a), s = std::sin(a);
  const double dx = p.x - origin.x, dy = p.y - origin.y;
  return {dx * c + dy * s, -dx * s + dy * c};
}

}  // namespace

void CheckFlangeOverlap(const FlangeOverlap& c, JointErrors& errors) {
  if (Beam(c.end)) return;
  // Members whose kInvisible flags differ are not compared at all.
  if ((c.end.flags & profile_flag::kInvisible) != (c.middle.flags & profile_flag::kInvisible)) return;
  const Segment& ms = c.middleSegment;
  const double angle = SegmentAngle(ms);
  const double len = std::hypot(ms.b.x - ms.a.x, ms.b.y - ms.a.y);
  // The end member's far end in the middle's frame.
  const Pt far = SamePoint(c.endSegment.a, c.attach) ? c.endSegment.b : c.endSegment.a;
  // The end that is not at the attach point shows which side the member runs to. The error needs a
  // positive y with kFlangeUp set or a negative y with it clear; a y of exactly 0 adds nothing.
  const double y = ToFrame(ms.a, angle, far).y;
  const bool up = (c.middle.flags & profile_flag::kFlangeUp) != 0;
  const int end = c.i + 1, middle = c.middleNumber;
  if ((y < 0 && !up) || (y > 0 && up))
    c.endFirst ? errors.Add(ids::kStrFlangesCross, end, middle) : errors.Add(ids::kStrFlangesCross, middle, end);
  if (c.endDrawing == 0) return;
  // The tested line is given in the middle segment's frame, from 0 to its length at height m. The
  // matrix must therefore be in place during the test and removed before anything else is done,
  // including a return.
  dt::Mtr(ms.a.x, ms.a.y, angle, 1.0);
  const bool hits = SegmentHitsGroup(0, c.m, len, c.m, c.endDrawing);
  dt::DeleteMtr();
  if (hits) errors.Add(ids::kStrCrossesFlange, end, middle);
}

Segment FlangeEdge(const ProfileStruct& p, const Segment& line, double lineOffset, double cutSize, Pt attach,
                   int edge) {
  const double angle = SegmentAngle(line);
  const double length = std::hypot(line.b.x - line.a.x, line.b.y - line.a.y);
  const double s = (p.flags & profile_flag::kFlangeUp) ? 1 : -1;
  // With offset 20, thickness 8 and the flange up, the inner edge lies at 12 and the marking side
  // at 20; without the flag both are negative.
  const double y = edge == 0 ? s * (lineOffset - p.thickness) : s * lineOffset;
  const bool atFirst = SamePoint(line.a, attach);
  // The cut size moves only the end at the attach point, outward when positive. With length 1000,
  // no notches and a cut size of 30 the edge runs from -30 to 1000, or from 0 to 1030 when
  // attached at the second point.
  const double from = atFirst ? p.end1.notchL1 - cutSize : p.end1.notchL1;
  const double to = atFirst ? length - p.end2.notchL1 : cutSize + length - p.end2.notchL1;
  return {FromFrame(line.a, angle, {from, y}), FromFrame(line.a, angle, {to, y})};
}

}  // namespace girdex

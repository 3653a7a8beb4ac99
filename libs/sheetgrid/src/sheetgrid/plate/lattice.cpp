#include "sheetgrid/plate/lattice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "hostapi/geometry.h"

namespace sheetgrid {
namespace {

// The chord of the line through (x, 0) at `angle`, when the line crosses the circle twice.
bool ChordThrough(double radius, double x, double angle, Chord& chord) {
  dt::MathPoint p[2];
  if (dt::IntersectCirLin(0, 0, radius, x, 0, angle, p) != 2) return false;
  const bool firstIsRight = p[0].x > p[1].x || (p[0].x == p[1].x && p[0].y > p[1].y);
  const dt::MathPoint& right = firstIsRight ? p[0] : p[1];
  const dt::MathPoint& left = firstIsRight ? p[1] : p[0];
  chord = {x, right.x, right.y, left.x, left.y};
  return true;
}

}  // namespace

std::vector<Chord> LatticeFamily(double radius, double offsetX, double spacing, double angle) {
  std::vector<Chord> chords;
  if (!(spacing > 0) || !(radius > 0)) return chords;
  Chord chord;
  for (double x = offsetX; ChordThrough(radius, x, angle, chord); x += spacing) chords.push_back(chord);
  for (double x = offsetX - spacing; ChordThrough(radius, x, angle, chord); x -= spacing) chords.push_back(chord);
  return chords;
}

double NearestCentreDistance(double spacing, double alpha) {
  if (!(spacing > 0) || !(alpha > 0 && alpha < 90)) return 0;
  // Neighbouring crossings along each family: (s/2, ±s tan(alpha)/2). The shortest lattice vector is a
  // small combination of these two once they are reduced (Lagrange-Gauss).
  const double h = spacing * dt::TanD(alpha) / 2;
  double ax = spacing / 2, ay = h, bx = spacing / 2, by = -h;
  for (int i = 0; i < 64; ++i) {
    if (ax * ax + ay * ay > bx * bx + by * by) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    const double aa = ax * ax + ay * ay;
    const double m = std::round((ax * bx + ay * by) / aa);
    if (m == 0) break;
    bx -= m * ax;
    by -= m * ay;
  }
  return std::min(std::hypot(ax, ay), std::hypot(bx, by));
}

std::vector<Point> LatticeCrossings(const std::vector<Chord>& first, const std::vector<Chord>& second, double alpha,
                                    double radius) {
  std::vector<Point> out;
  const double t = dt::TanD(alpha);
  const double r2 = radius * radius;
  for (const Chord& a : first) {
    for (const Chord& b : second) {
      // The line through (a, 0) at +alpha meets the one through (b, 0) at -alpha halfway between.
      const double x = (a.axisX + b.axisX) / 2;
      const double y = t * (b.axisX - a.axisX) / 2;
      if (x * x + y * y < r2) out.push_back({x, y});
    }
  }
  return out;
}

}  // namespace sheetgrid

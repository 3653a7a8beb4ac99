#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geometry/bbox.h"
#include "geometry/curve_hit.h"
#include "geometry/primitives.h"

namespace geom {

// A smooth curve through given points as the host draws its curves: a cubic spline in each
// coordinate over chord-length parameters (the parameter grows by the distance between
// neighbouring points). An open curve has natural ends (no bending at the first and last point);
// a closed one is periodic and returns smoothly to its first point. The parameter runs from 0 at
// the first point to ParameterEnd() at the last (at the first again when closed).
class Spline {
 public:
  // Consecutive repeated points are dropped, and for a closed curve a last point repeating the
  // first. Needs two distinct points when open, three when closed; none otherwise. Two points
  // give the straight segment.
  static std::optional<Spline> Through(std::span<const Point> points, bool closed);

  bool closed() const { return closed_; }
  // The points the curve passes, in order (without the closing repeat).
  const std::vector<Point>& points() const { return knots_; }
  double ParameterEnd() const;
  // The parameter at which the curve passes points()[i].
  double ParameterOfPoint(std::size_t i) const;

  Point At(double t) const;
  Point Derivative(double t) const;

  // A polyline within tol of the curve, passing every given point; closed curves end on the
  // first point again.
  std::vector<Point> Flatten(double tol) const;

  double Length() const;
  double ParameterAtLength(double s) const;
  Point AtLength(double s) const;
  // parts + 1 points that cut the curve into parts of equal length, from its start to its end.
  // No points for parts < 1.
  std::vector<Point> Divide(int parts) const;

  // Points where the curve meets the line, ordered along the curve (by parameter). A touching
  // point counts once.
  std::vector<CurveHit> IntersectLine(const Line& line) const;

  Box Bounds() const;

  // The curve as cubic Bezier pieces, exactly: start, two control points, end of each piece.
  struct Bezier {
    Point p0, c1, c2, p3;
  };
  std::vector<Bezier> BezierPieces() const;

 private:
  // x(u) = a + b u + c u^2 + d u^3 for u in [0, h], starting at parameter t0.
  struct Cubic {
    Point a, b, c, d;
    double t0 = 0;
    double h = 0;
    Point At(double u) const { return a + (b + (c + d * u) * u) * u; }
    Point Derivative(double u) const { return b + (c * 2 + d * (3 * u)) * u; }
  };

  std::size_t PieceAt(double t) const;
  double PieceLength(const Cubic& p, double u0, double u1) const;

  std::vector<Point> knots_;
  std::vector<Cubic> pieces_;
  std::vector<double> lengthBefore_;  // length up to the start of each piece
  double length_ = 0;
  bool closed_ = false;
};

}  // namespace geom

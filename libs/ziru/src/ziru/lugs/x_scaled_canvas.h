#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ziru/draw/canvas.h"

namespace ziru {

// A local frame whose x axis is scaled (a negative scale mirrors it): x' = x0 + sx·x, y' = y0 + y.
// The oblique views draw in such frames; circles and arcs become elliptic arcs.
class XScaledCanvas : public Canvas {
 public:
  XScaledCanvas(Canvas& target, double x0, double sx, double y0 = 0) : t_(target), x0_(x0), sx_(sx), y0_(y0) {}
  void Line(Pt a, Pt b, int style) override { t_.Line(M(a), M(b), style); }
  void Arc(const EllipticArc& arc) override {
    EllipticArc a = arc;
    const Pt c = M({arc.xc, arc.yc});
    a.xc = c.x, a.yc = c.y;
    a.a = arc.a * std::fabs(sx_);
    if (sx_ < 0) {
      // Mirrored: the angles are reflected and the arc turns the other way.
      a.angle1 = 180 - arc.angle1, a.angle2 = 180 - arc.angle2, a.direction = -arc.direction;
      a.rotation = -arc.rotation;
    }
    t_.Arc(a);
  }
  void CircArc(const CircularArc& arc) override {
    const double rad = 180 / std::numbers::pi;
    const double a1 = std::atan2(arc.from.y - arc.centre.y, arc.from.x - arc.centre.x) * rad;
    const double a2 = std::atan2(arc.to.y - arc.centre.y, arc.to.x - arc.centre.x) * rad;
    Arc({arc.centre.x, arc.centre.y, arc.r, arc.r, 0, a1, a2, arc.direction, arc.style});
  }
  void Circle(Pt centre, double r, int style) override {
    if (std::fabs(std::fabs(sx_) - 1) < 1e-12) t_.Circle(M(centre), r, style);
    else Arc({centre.x, centre.y, r, r, 0, 0, 360, 1, style});
  }
  void PointMark(Pt p, int style) override { t_.PointMark(M(p), style); }
  void Text(Pt p, double height, const std::string& text) override { t_.Text(M(p), height, text); }
  void Polyline(const std::vector<Pt>& points, int style) override {
    std::vector<Pt> mapped;
    for (Pt p : points) mapped.push_back(M(p));
    t_.Polyline(mapped, style);
  }
  void BeginHatch(double angle, double step) override { t_.BeginHatch(angle, step); }
  void EndHatch() override { t_.EndHatch(); }
  void Dimension(const LinearDim& dim) override { t_.Dimension(dim); }
  void Radius(const RadiusDim& dim) override { t_.Radius(dim); }
  void Angle(const AngleDim& dim) override { t_.Angle(dim); }

 private:
  Pt M(Pt p) const { return {x0_ + sx_ * p.x, y0_ + p.y}; }
  Canvas& t_;
  double x0_, sx_, y0_;
};

}  // namespace ziru

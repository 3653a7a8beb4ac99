#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ziru/draw/mapped_canvas.h"

namespace ziru {

// A local frame whose x axis is scaled (a negative scale mirrors it): x' = x0 + sx·x, y' = y0 + y.
// The oblique views draw in such frames; circles and arcs become elliptic arcs.
class XScaledCanvas : public MappedCanvas {
 public:
  XScaledCanvas(Canvas& target, double x0, double sx, double y0 = 0) : MappedCanvas(target), x0_(x0), sx_(sx), y0_(y0) {}
  void Arc(const EllipticArc& arc) override {
    EllipticArc a = arc;
    const Pt c = Map({arc.xc, arc.yc});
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
    if (std::fabs(std::fabs(sx_) - 1) < 1e-12) t_.Circle(Map(centre), r, style);
    else Arc({centre.x, centre.y, r, r, 0, 0, 360, 1, style});
  }
  void Dimension(const LinearDim& dim) override { t_.Dimension(dim); }
  void Radius(const RadiusDim& dim) override { t_.Radius(dim); }
  void Angle(const AngleDim& dim) override { t_.Angle(dim); }

 protected:
  Pt Map(Pt p) const override { return {x0_ + sx_ * p.x, y0_ + p.y}; }

 private:
  double x0_, sx_, y0_;
};

}  // namespace ziru

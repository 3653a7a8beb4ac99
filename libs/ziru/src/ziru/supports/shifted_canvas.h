#pragma once

#include <cmath>
#include <numbers>

#include "ziru/draw/mapped_canvas.h"

namespace ziru {

// Passes everything on turned by `angle` degrees about the origin, then moved by (dx, dy): a part of
// a view drawn in a local frame. Texts and linear dimensions keep their direction.
class ShiftedCanvas : public MappedCanvas {
 public:
  ShiftedCanvas(Canvas& target, double dx, double dy, double angle = 0)
      : MappedCanvas(target), dx_(dx), dy_(dy), angle_(angle),
        cos_(std::cos(angle * std::numbers::pi / 180)), sin_(std::sin(angle * std::numbers::pi / 180)) {}
  void Arc(const EllipticArc& arc) override {
    EllipticArc a = arc;
    const Pt c = Map({a.xc, a.yc});
    a.xc = c.x;
    a.yc = c.y;
    a.rotation += angle_;
    t_.Arc(a);
  }
  void CircArc(const CircularArc& arc) override {
    CircularArc a = arc;
    a.centre = Map(a.centre);
    a.from = Map(a.from);
    a.to = Map(a.to);
    t_.CircArc(a);
  }
  void Circle(Pt centre, double r, int style) override { t_.Circle(Map(centre), r, style); }
  void Dimension(const LinearDim& dim) override {
    LinearDim d = dim;
    d.p1 = Map(d.p1);
    d.p2 = Map(d.p2);
    t_.Dimension(d);
  }
  void Radius(const RadiusDim& dim) override {
    RadiusDim d = dim;
    d.centre = Map(d.centre);
    t_.Radius(d);
  }
  void Angle(const AngleDim& dim) override {
    AngleDim d = dim;
    d.centre = Map(d.centre);
    d.a1 += angle_;
    d.a2 += angle_;
    t_.Angle(d);
  }
  void Leader(const Callout& callout) override {
    Callout c = callout;
    c.centre = Map(c.centre);
    c.angle += angle_;
    t_.Leader(c);
  }

 protected:
  Pt Map(Pt p) const override { return {p.x * cos_ - p.y * sin_ + dx_, p.x * sin_ + p.y * cos_ + dy_}; }

 private:
  double dx_, dy_, angle_, cos_, sin_;
};

}  // namespace ziru

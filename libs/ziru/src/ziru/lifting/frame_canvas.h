#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ziru/draw/mapped_canvas.h"

namespace ziru {

// Draws into another canvas in a frame turned by an angle about the origin (the drawings that show one
// profile in another view).
class FrameCanvas : public MappedCanvas {
 public:
  FrameCanvas(Canvas& inner, double angle)
      : MappedCanvas(inner), angle_(angle), c_(std::cos(angle * std::numbers::pi / 180)),
        s_(std::sin(angle * std::numbers::pi / 180)) {}
  void Arc(const EllipticArc& arc) override {
    EllipticArc a = arc;
    const Pt centre = Map({arc.xc, arc.yc});
    a.xc = centre.x, a.yc = centre.y, a.rotation += angle_;
    t_.Arc(a);
  }
  void CircArc(const CircularArc& arc) override {
    CircularArc a = arc;
    a.centre = Map(arc.centre), a.from = Map(arc.from), a.to = Map(arc.to);
    t_.CircArc(a);
  }
  void Circle(Pt centre, double r, int style) override { t_.Circle(Map(centre), r, style); }
  void Dimension(const LinearDim& dim) override { t_.Dimension(dim); }
  void Radius(const RadiusDim& dim) override { t_.Radius(dim); }
  void Angle(const AngleDim& dim) override { t_.Angle(dim); }

 protected:
  Pt Map(Pt p) const override { return {p.x * c_ - p.y * s_, p.x * s_ + p.y * c_}; }

 private:
  double angle_, c_, s_;
};

}  // namespace ziru

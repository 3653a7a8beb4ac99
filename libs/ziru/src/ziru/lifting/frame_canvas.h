#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ziru/draw/canvas.h"

namespace ziru {

// Draws into another canvas in a frame turned by an angle about the origin (the drawings that show one
// profile in another view).
class FrameCanvas : public Canvas {
 public:
  FrameCanvas(Canvas& inner, double angle)
      : inner_(inner), angle_(angle), c_(std::cos(angle * std::numbers::pi / 180)),
        s_(std::sin(angle * std::numbers::pi / 180)) {}
  Pt Map(Pt p) const { return {p.x * c_ - p.y * s_, p.x * s_ + p.y * c_}; }
  void Line(Pt a, Pt b, int style) override { inner_.Line(Map(a), Map(b), style); }
  void Arc(const EllipticArc& arc) override {
    EllipticArc a = arc;
    const Pt centre = Map({arc.xc, arc.yc});
    a.xc = centre.x, a.yc = centre.y, a.rotation += angle_;
    inner_.Arc(a);
  }
  void CircArc(const CircularArc& arc) override {
    CircularArc a = arc;
    a.centre = Map(arc.centre), a.from = Map(arc.from), a.to = Map(arc.to);
    inner_.CircArc(a);
  }
  void Circle(Pt centre, double r, int style) override { inner_.Circle(Map(centre), r, style); }
  void PointMark(Pt p, int style) override { inner_.PointMark(Map(p), style); }
  void Text(Pt p, double height, const std::string& text) override { inner_.Text(Map(p), height, text); }
  void Polyline(const std::vector<Pt>& points, int style) override {
    std::vector<Pt> mapped;
    for (const Pt& p : points) mapped.push_back(Map(p));
    inner_.Polyline(mapped, style);
  }
  void BeginHatch(double angle, double step) override { inner_.BeginHatch(angle, step); }
  void EndHatch() override { inner_.EndHatch(); }
  void Dimension(const LinearDim& dim) override { inner_.Dimension(dim); }
  void Radius(const RadiusDim& dim) override { inner_.Radius(dim); }
  void Angle(const AngleDim& dim) override { inner_.Angle(dim); }

 private:
  Canvas& inner_;
  double angle_, c_, s_;
};

}  // namespace ziru

#pragma once

#include <cmath>
#include <numbers>

#include "ziru/draw/canvas.h"

namespace ziru {

// Passes everything on turned by `angle` degrees about the origin, then moved by (dx, dy): a part of
// a view drawn in a local frame. Texts and linear dimensions keep their direction.
class ShiftedCanvas : public Canvas {
 public:
  ShiftedCanvas(Canvas& target, double dx, double dy, double angle = 0)
      : t_(target), dx_(dx), dy_(dy), angle_(angle),
        cos_(std::cos(angle * std::numbers::pi / 180)), sin_(std::sin(angle * std::numbers::pi / 180)) {}
  void Line(Pt a, Pt b, int style) override { t_.Line(M(a), M(b), style); }
  void Arc(const EllipticArc& arc) override {
    EllipticArc a = arc;
    const Pt c = M({a.xc, a.yc});
    a.xc = c.x;
    a.yc = c.y;
    a.rotation += angle_;
    t_.Arc(a);
  }
  void CircArc(const CircularArc& arc) override {
    CircularArc a = arc;
    a.centre = M(a.centre);
    a.from = M(a.from);
    a.to = M(a.to);
    t_.CircArc(a);
  }
  void Circle(Pt centre, double r, int style) override { t_.Circle(M(centre), r, style); }
  void PointMark(Pt p, int style) override { t_.PointMark(M(p), style); }
  void Text(Pt p, double height, const std::string& text) override { t_.Text(M(p), height, text); }
  void Polyline(const std::vector<Pt>& points, int style) override {
    std::vector<Pt> moved;
    for (Pt p : points) moved.push_back(M(p));
    t_.Polyline(moved, style);
  }
  void BeginHatch(double angle, double step) override { t_.BeginHatch(angle, step); }
  void EndHatch() override { t_.EndHatch(); }
  void Dimension(const LinearDim& dim) override {
    LinearDim d = dim;
    d.p1 = M(d.p1);
    d.p2 = M(d.p2);
    t_.Dimension(d);
  }
  void Radius(const RadiusDim& dim) override {
    RadiusDim d = dim;
    d.centre = M(d.centre);
    t_.Radius(d);
  }
  void Angle(const AngleDim& dim) override {
    AngleDim d = dim;
    d.centre = M(d.centre);
    d.a1 += angle_;
    d.a2 += angle_;
    t_.Angle(d);
  }
  void Leader(const Callout& callout) override {
    Callout c = callout;
    c.centre = M(c.centre);
    c.angle += angle_;
    t_.Leader(c);
  }

 private:
  Pt M(Pt p) const { return {p.x * cos_ - p.y * sin_ + dx_, p.x * sin_ + p.y * cos_ + dy_}; }
  Canvas& t_;
  double dx_, dy_, angle_, cos_, sin_;
};

}  // namespace ziru

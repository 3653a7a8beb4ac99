#pragma once

#include <string>
#include <vector>

#include "ziru/draw/canvas.h"

namespace ziru {

// A local frame over another canvas: lines, point marks, texts and polylines go on with their points
// mapped by Map(), hatches as they are. The frame maps the curves and dimensions as it needs.
class MappedCanvas : public Canvas {
 public:
  explicit MappedCanvas(Canvas& target) : t_(target) {}

  void Line(Pt a, Pt b, int style) override { t_.Line(Map(a), Map(b), style); }
  void PointMark(Pt p, int style) override { t_.PointMark(Map(p), style); }
  void Text(Pt p, double height, const std::string& text) override { t_.Text(Map(p), height, text); }
  void Polyline(const std::vector<Pt>& points, int style) override {
    std::vector<Pt> mapped;
    for (Pt p : points) mapped.push_back(Map(p));
    t_.Polyline(mapped, style);
  }
  void BeginHatch(double angle, double step) override { t_.BeginHatch(angle, step); }
  void EndHatch() override { t_.EndHatch(); }

 protected:
  virtual Pt Map(Pt p) const = 0;

  Canvas& t_;
};

}  // namespace ziru

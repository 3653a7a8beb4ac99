/*
 * Carries the cover routines' drawing calls to the host, with y multiplied by the painter's side.
 * Segments and hatches are also reported to the hatch log while one is active. The free functions
 * place and draw the bolt holes for face views.
 */
#include "manway/cover/cover_drawing.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/point_geometry.h"
#include "manway/base/hatch_log.h"

namespace manway::cover {

void Painter::Seg(double x1, double y1, double x2, double y2, int style) const {
  dt::LineSeg(x1, s * y1, x2, s * y2, style);
  if (HatchLog* log = ActiveHatchLog()) log->Segment(x1, s * y1, x2, s * y2);
}

void Painter::Chain(std::initializer_list<Pt> points, int style) const { Chain(std::vector<Pt>(points), style); }

void Painter::Chain(const std::vector<Pt>& points, int style) const {
  // Starting at 1 makes an empty or one-point list draw nothing. The chain is not closed by
  // itself: a closed contour must repeat its first point.
  for (std::size_t i = 1; i < points.size(); ++i)
    Seg(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, style);
}

void Painter::ArcByPoint(double xc, double yc, double r, double x1, double y1, double x2, double y2, int direction,
                         int style) const {
  // Only the y values are mirrored; the caller must reverse the direction for s = -1.
  dt::ArcByPoint(xc, s * yc, r, x1, s * y1, x2, s * y2, direction, style);
}

bool Painter::Hatch(double angle, double x0, double y0) const {
  const bool made = dt::Hatch(0, angle, lid.HatchStep(), 1, x0, y0);
  if (HatchLog* log = ActiveHatchLog(); log && made) log->Open(angle, lid.HatchAngle(), lid.HatchStep());
  return made;
}

// Call this only after Hatch returned true, since it ends the host's open object.
void Painter::EndHatch() const {
  dt::EndObj();
  if (HatchLog* log = ActiveHatchLog()) log->Close();
}

dt::MathPoint FacePoint(double r, double phi) {
  double x = 0, y = r;
  dt::Rotate(x, y, 0, 0, phi);
  return {x, y};
}

// 360.0 keeps the division fractional: i = 1 of n = 16 gives 22.5.
double HoleAngle(int i, int n) { return n >= 1 ? 360.0 * i / n : 0.0; }

void BoltHoles(const LidPart& p, double radius, bool axes) {
  for (int i = 0; i < p.n; ++i) {
    const double phi = HoleAngle(i, p.n);
    if (axes) {
      const auto a = FacePoint(p.D1 / 2 + 26, phi), b = FacePoint(p.D1 / 2 - 26, phi);
      dt::LineSeg(a.x, a.y, b.x, b.y, kAxis);
    }
    const auto c = FacePoint(p.D1 / 2, phi);
    dt::Circle(c.x, c.y, radius, kMain);
  }
}

void DrawCoverCircle(const TLid& lid) { dt::Circle(0, 0, lid.Part().D / 2, kMain); }

}  // namespace manway::cover

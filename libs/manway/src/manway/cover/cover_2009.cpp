// Kind 1, OST 26-2009-83: a flange ring of thickness b1 (execution 2: shifted by 6 with a spigot)
// carrying a spherical dish of radius R; the dish apex lies at x = -a, its inner surface at h - a.
#include "manway/cover/cover_drawing.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/point_geometry.h"

namespace manway::cover {
namespace {

// Draws the kind 1 cover in side, section, face and back views. The side and section routines work
// through a Painter, which mirrors one half profile by its side s. They find the dish's end points
// by intersecting lines with a sphere about the origin, then shift the results by the centre cx.
// The face and back routines call the host directly and share the hole helper. One hole radius
// serves both the circles and the section's hole walls, so the views agree.
constexpr double kHoleRadius2009 = 11.5;

void Cross2009(const LidPart& p) {
  dt::LineSeg(0, p.D / 2 + 6, 0, -p.D / 2 - 6, kAxis);
  dt::LineSeg(p.D / 2 + 6, 0, -p.D / 2 - 6, 0, kAxis);
}

void Holes2009(const LidPart& p) {
  for (int i = 0; i < p.n; ++i) {
    const double phi = HoleAngle(i, p.n);
    const auto a = FacePoint(p.D1 / 2 + 26, phi), b = FacePoint(p.D1 / 2 - 26, phi);
    // The centre line runs 26 either way from the bolt circle, so it stands 14.5 clear of the 11.5
    // hole at both ends.
    dt::LineSeg(a.x, a.y, b.x, b.y, kAxis);
    const auto c = FacePoint(p.D1 / 2, phi);
    dt::Circle(c.x, c.y, kHoleRadius2009, kMain);
  }
}

// The first point where the sphere about the origin meets a line; the origin when they miss.
dt::MathPoint SphereMeets(double radius, double x, double y, double angle) {
  dt::MathPoint q[2] = {};
  dt::IntersectCirLin(0, 0, radius, x, y, angle, q);
  return q[0];
}

}  // namespace

void DrawCover2009(const Painter& pen) {
  const LidPart& p = pen.p;
  // The axis belongs to both halves, so only the half s > 0 draws it.
  if (pen.s > 0 && pen.AxisFlag()) pen.Seg(-p.a - 3, 0, 3, 0, kAxis);
  const double cx = p.R - p.a;  // the sphere's centre
  switch (pen.Execution()) {
    case 1: {
      pen.Seg(0, p.D2 / 2, -3, p.D2 / 2 + 3);
      pen.Chain({{-3, 0}, {-3, p.D / 2}, {-p.b1, p.D / 2}, {-p.b1, 0}});
      pen.Seg(0, p.D2 / 2, 0, 0);
      // The vertical line gives its upper point first.
      const auto q = SphereMeets(p.R, p.a - p.b1 - p.R, 0, 90);
      // Mirroring a half reverses the sense of its arc, hence the direction -s.
      pen.ArcByPoint(cx, 0, p.R, -p.a, 0, cx + q.x, q.y, -pen.s);
      pen.Seg(-p.b1 - 8, p.D1 / 2, 8, p.D1 / 2, kAxis);
      break;
    }
    case 2: {
      pen.Chain({{0, 0}, {0, p.D3 / 2}, {-6, p.D3 / 2}, {-6, p.D / 2}, {-p.b1 - 6, p.D / 2}, {-p.b1 - 6, 0}});
      pen.Seg(-6, p.D3 / 2, -6, 0);
      const auto q = SphereMeets(p.R, p.a - p.b1 - 6 - p.R, 0, 90);
      pen.ArcByPoint(cx, 0, p.R, -p.a, 0, cx + q.x, q.y, -pen.s);
      pen.Seg(-p.b1 - 14, p.D1 / 2, 3, p.D1 / 2, kAxis);
      break;
    }
    default: break;
  }
}

// Draws one half of the section: the flange outline with its bolt hole, the dish wall, then a
// separate hatch for each. An execution other than 1 or 2 gets at most the axis.
void DrawCoverSection2009(const Painter& pen) {
  const LidPart& p = pen.p;
  if (pen.s > 0 && pen.AxisFlag()) pen.Seg(-p.a - 3, 0, 3, 0, kAxis);
  const int execution = pen.Execution();
  if (execution != 1 && execution != 2) return;
  const double hole = kHoleRadius2009;
  // The hole's walls lie either side of the bolt circle: D1 = 700 gives lo = 338.5 and hi = 361.5.
  const double lo = p.D1 / 2 - hole, hi = p.D1 / 2 + hole;
  if (execution == 1) {
    pen.Seg(0, p.Dy / 2, -p.b1, p.Dy / 2);
    pen.Chain({{0, p.Dy / 2}, {0, p.D2 / 2}, {-3, p.D2 / 2 + 3}, {-3, p.D / 2}, {-p.b1, p.D / 2}, {-p.b1, p.Dy / 2}});
    pen.Seg(0, p.Dy / 2, 0, 0);
    pen.Seg(-p.b1, lo, -3, lo);
    pen.Seg(-p.b1, hi, -3, hi);
  } else {
    pen.Seg(-6, p.Dy / 2, -p.b1 - 6, p.Dy / 2);
    pen.Chain({{-6, p.Dy / 2},
               {-6, p.D4 / 2},
               {0, p.D4 / 2},
               {0, p.D3 / 2},
               {-6, p.D3 / 2},
               {-6, p.D / 2},
               {-p.b1 - 6, p.D / 2},
               {-p.b1 - 6, p.Dy / 2}});
    pen.Seg(-6, p.Dy / 2, -6, 0);
    pen.Seg(-p.b1 - 6, lo, -6, lo);
    pen.Seg(-p.b1 - 6, hi, -6, hi);
  }
  // The dish: the horizontal line gives its right point first, so the dish meets the flange.
  const double cx = p.R - p.a;
  // The dish lies left of the centre, so the right-hand point is used with its x negated. With R =
  // 1000 and Dy = 600, q1.x is about 953.9 and the edge stands about 46.1 from the apex along the
  // axis.
  const auto q1 = SphereMeets(p.R, 0, p.Dy / 2, 0);
  dt::MathPoint q2[2] = {};
  // The inner surface has the same radius R with its centre moved by h, so the wall is h thick on
  // the axis. Its edge is cut along the radius from the outer edge to the centre.
  dt::IntersectLinSCir(-q1.x, q1.y, 0, 0, p.h, 0, p.R, q2);
  const auto dish = [&] {
    pen.ArcByPoint(cx, 0, p.R, -p.a, 0, cx - q1.x, q1.y, -pen.s);
    pen.ArcByPoint(cx + p.h, 0, p.R, p.h - p.a, 0, cx + q2[0].x, q2[0].y, -pen.s);
  };
  dish();
  pen.Chain({{cx - q1.x, q1.y}, {cx + q2[0].x, q2[0].y}, {cx + q2[0].x, 0}});
  // The flange's hatch, then the dish's with the angle turned over.
  if (pen.Hatch(pen.lid.HatchAngle(), -p.b1 / 2, pen.s * p.D / 2)) {
    if (execution == 1) {
      pen.Seg(-p.b1, p.D / 2, -3, p.D / 2);
      pen.Seg(-p.b1, p.D / 2, -p.b1, hi);
      // The flange's hatch is bounded by two closed contours, above hi and below lo, which keeps
      // the bolt hole empty.
      pen.Chain({{-3, p.D / 2}, {-3, hi}, {-p.b1, hi}});
      pen.Chain(
          {{0, p.Dy / 2}, {0, p.D2 / 2}, {-3, p.D2 / 2 + 3}, {-3, lo}, {-p.b1, lo}, {-p.b1, p.Dy / 2}, {0, p.Dy / 2}});
    } else {
      pen.Seg(-p.b1 - 6, p.D / 2, -6, p.D / 2);
      pen.Seg(-p.b1 - 6, p.D / 2, -p.b1 - 6, hi);
      pen.Chain({{-6, p.D / 2}, {-6, hi}, {-p.b1 - 6, hi}});
      pen.Chain({{-6, p.Dy / 2},
                 {-6, p.D4 / 2},
                 {0, p.D4 / 2},
                 {0, p.D3 / 2},
                 {-6, p.D3 / 2},
                 {-6, lo},
                 {-p.b1 - 6, lo},
                 {-p.b1 - 6, p.Dy / 2},
                 {-6, p.Dy / 2}});
    }
    pen.EndHatch();
  }
  if (pen.Hatch(-pen.lid.HatchAngle())) {
    // Both arcs are drawn again as the hatch's border; the edge and the piece of the axis between
    // the surfaces close it.
    dish();
    pen.Seg(cx - q1.x, q1.y, cx + q2[0].x, q2[0].y);
    pen.Seg(-p.a, 0, p.h - p.a, 0);
    pen.EndHatch();
  }
  if (execution == 1) {
    pen.Seg(-p.b1 - 8, p.D1 / 2, 8, p.D1 / 2, kAxis);
  } else {
    pen.Seg(-p.b1 - 14, p.D1 / 2, 3, p.D1 / 2, kAxis);
  }
}

void DrawCoverFace2009(const TLid& lid) {
  const LidPart& p = lid.Part();
  dt::Circle(0, 0, p.D / 2, kMain);
  dt::Circle(0, 0, p.Dy / 2, kMain);
  dt::Circle(0, 0, p.D1 / 2, kAxis);
  Holes2009(p);
  if (!lid.InnerPart()) Cross2009(p);
}

void DrawCoverBack2009(const TLid& lid) {
  const LidPart& p = lid.Part();
  dt::Circle(0, 0, p.D / 2, kMain);
  dt::Circle(0, 0, p.D1 / 2, kAxis);
  Holes2009(p);
  const auto ring = [](double r) { dt::Circle(0, 0, r, kMain); };
  if (lid.Execution() == 1) {
    ring(p.D2 / 2);
    // The two circles 3 apart are the edges of the chamfer that the side view draws from D2/2 to
    // D2/2 + 3.
    ring(p.D2 / 2 + 3);
    ring(p.Dy / 2);
  } else if (lid.Execution() == 2) {
    ring(p.Dy / 2);
    ring(p.D4 / 2);
    ring(p.D3 / 2);
  }
  Cross2009(p);
}

}  // namespace manway::cover

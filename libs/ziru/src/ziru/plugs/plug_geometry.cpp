/*
 * Draws the groove, the hole layout and the plate's axial view from plain numbers, keeping no
 * state between calls. DrawGroove takes its side lines' end points from GrooveTangent, and
 * HoleCutAngle tells the caller how much of a circle the bolt holes cut away. Both hole views
 * place holes at 90 + (i + 0.5) * 360 / n degrees, so a change to that rule belongs in both. They
 * divide by n, which must be at least 1.
 */
#include "ziru/plugs/plug_geometry.h"

#include <cmath>
#include <numbers>

#include "hostapi/geometry.h"
#include "ziru/draw/angles.h"

namespace ziru::plugs {

bool GrooveTangent(double px, double py, double cx, double cy, double r, Pt& t) {
  dt::MathPoint points[2];
  const int n = dt::TanLinePointCircle(px, py, cx, cy, r, points);
  if (n < 1) return false;
  int best = 0;
  for (int i = 1; i < n; ++i)
    if (std::fabs(points[i].y - cy) > std::fabs(points[best].y - cy)) best = i;
  t = {points[best].x, points[best].y};
  return true;
}

void DrawGroove(Canvas& c, double x0, double R3, double w, double depth, double r) {
  // Puts the circle's far side at x0 + depth: x0 = 2, depth = 3.25 and r = 1.4 give a centre at
  // 3.85 and a bottom at 5.25.
  const double cx = x0 + depth - r;
  Pt t;
  // One tangent point, found for the outer side at +R3, serves all four side lines by mirroring.
  // If the mouth's corner lies inside the circle, nothing is drawn.
  if (!GrooveTangent(x0, R3 + w / 2, cx, R3, r, t)) return;
  for (int e : {1, -1}) {
    const double yc = e * R3;
    const Pt upper{t.x, yc + e * (t.y - R3)}, lower{t.x, yc - e * (t.y - R3)};
    c.Line({x0, yc + e * w / 2}, upper, kStyleMain);
    c.Line({x0, yc - e * w / 2}, lower, kStyleMain);
    // The bottom arc round the groove's far end, from its side nearer the plate's axis.
    c.CircArc({{cx, yc}, r, lower, upper, e, kStyleMain});
  }
}

void DrawHoleLayout(Canvas& c, const HoleLayout& l, const std::string& holesPrefix) {
  const double R1 = l.R1, rho = l.rho, alpha = 360.0 / l.n;
  c.CircArc({{0, 0}, R1, {0, -R1}, {0, R1}, -1, kStyleAxis});
  // Four holes take the first position, 135 degrees, because the second would be 225, below the
  // horizontal axis. Eight holes take the second, 157.5.
  const double theta = alpha == 90 ? 90 + 0.5 * alpha : 90 + 1.5 * alpha;
  const Pt hole{R1 * std::cos(DegToRad(theta)), R1 * std::sin(DegToRad(theta))};
  c.Circle(hole, rho, kStyleMain);
  // Dividing by 2.0 rounds the number of centre lines up for odd n: five holes give lines at 126,
  // 198 and 270 degrees.
  for (int i = 0; i < l.n / 2.0; ++i) {
    const double phi = DegToRad(90 + (i + 0.5) * alpha);
    c.Line({(R1 - rho - 2) * std::cos(phi), (R1 - rho - 2) * std::sin(phi)},
           {(R1 + rho + 2) * std::cos(phi), (R1 + rho + 2) * std::sin(phi)}, kStyleAxis);
  }
  c.Line({0, -R1 - 2}, {0, 0}, kStyleAxis);
  c.Line({0, 0}, {0, R1 + 2}, kStyleAxis);
  c.Line({-R1 - 2, 0}, {0, 0}, kStyleAxis);
  if (l.preview) {
    c.PointMark({0, 0}, kStylePointMark);
    c.Text({-10, 5}, 8, "1");
    c.Line({5, 0}, {5.001, 0}, kStyleAxis);
  }
  if (!l.sizes) return;
  RadiusDim holeDim;
  holeDim.centre = hole;
  holeDim.r = rho;
  holeDim.angle = 150;
  holeDim.diameter = true;
  if (l.preview) {
    holeDim.measured = false;
    holeDim.text = "n отв. d";
  } else {
    holeDim.prefix = holesPrefix;
    holeDim.textArgument = 1;  // the holes' diameter with its sign
  }
  c.Radius(holeDim);
  RadiusDim circle;
  circle.r = R1;
  circle.diameter = true;
  // n / 8 is an integer division, which turns the dimension by whole hole pitches from 180
  // degrees: eight holes give 225, midway between the centre lines at 202.5 and 247.5.
  circle.angle = alpha == 90 ? 250 : (l.n / 8) * alpha + 180;
  if (l.preview) {
    circle.measured = false;
    circle.text = "D1";
  }
  c.Radius(circle);
}

void DrawPlateView(Canvas& c, double R, double R1, double rho, int n, bool axis, bool preview) {
  c.Circle({0, 0}, R, kStyleMain);
  const double alpha = 360.0 / n;
  for (int i = 0; i < n; ++i) {
    const double phi = DegToRad(90 + (i + 0.5) * alpha), cs = std::cos(phi), sn = std::sin(phi);
    if (axis) c.Line({(R1 - rho - 2) * cs, (R1 - rho - 2) * sn}, {(R1 + rho + 2) * cs, (R1 + rho + 2) * sn}, kStyleAxis);
    c.Circle({R1 * cs, R1 * sn}, rho, kStyleMain);
  }
  if (axis) {
    c.Circle({0, 0}, R1, kStyleAxis);
    c.Line({0, -R - 2}, {0, 0}, kStyleAxis);
    c.Line({0, 0}, {0, R + 2}, kStyleAxis);
    c.Line({-R - 2, 0}, {0, 0}, kStyleAxis);
    c.Line({0, 0}, {R + 2, 0}, kStyleAxis);
  }
  if (preview) {
    c.PointMark({0, 0}, kStylePointMark);
    c.Text({10, -10}, 8, "1");
    c.Line({R + 5, 0}, {R + 5.001, 0}, kStyleAxis);
    c.Line({-R - 5, 0}, {-R - 5.001, 0}, kStyleAxis);
  }
}

// The hole is put on the x axis, so the two crossings mirror each other and the one above the axis
// gives the half-angle. Rc = 21.5, R1 = 25 and rho = 4.5 cross at x = 21.34, about 7 degrees.
// Circles that merely touch do so at y = 0 and also give 0.
double HoleCutAngle(double Rc, double R1, double rho) {
  dt::MathPoint points[2];
  const int n = dt::IntersectCirCir(0, 0, Rc, R1, 0, rho, points);
  for (int i = 0; i < n; ++i)
    if (points[i].y > 0) return std::atan2(points[i].y, points[i].x) * 180.0 / std::numbers::pi;
  return 0;
}

}  // namespace ziru::plugs

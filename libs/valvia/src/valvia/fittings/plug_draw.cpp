// Drawing the elliptic plugs: the outline standing on its open end, the cut with its hatched wall.
#include <cmath>
#include <numbers>

#include "valvia/fittings/plug.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kPlugMain = dt::kStyleMain;
constexpr int kPlugThin = 2;
constexpr int kPlugMark = 5;
constexpr double kPlugAxisOver = 2;

void PlugSeg(double x1, double y1, double x2, double y2) { dt::LineSeg(x1, y1, x2, y2, kPlugMain); }

// Cylinder height of a 1983 plug.
double CylinderHeight(float pass) { return pass > 100 ? 10 : 5; }

// Sides and head of a 1983 outline; the head only when it has a shape.
void PlugBody(double d, double t, double w, double hs) {
  PlugSeg(-d / 2, 0, -d / 2, hs);
  PlugSeg(d / 2, 0, d / 2, hs);
  PlugHead h{};
  if (!ComputePlugHead(d, t, w, hs, h)) return;
  dt::ArcByPoint(0, h.crownY, h.crownRadius, h.tangentX, h.tangentY, -h.tangentX, h.tangentY, 1, kPlugMain);
  dt::ArcByPoint(-(d / 2 - h.knuckle), hs, h.knuckle, -h.tangentX, h.tangentY, -d / 2, hs, 1, kPlugMain);
  dt::ArcByPoint(d / 2 - h.knuckle, hs, h.knuckle, h.tangentX, h.tangentY, d / 2, hs, -1, kPlugMain);
}

void PlugHalfEllipse(double yc, double a, double b) {
  dt::EllipseArcRecord e{0, yc, a, b, 0, 0, 180, 1, static_cast<std::int16_t>(kPlugMain)};
  dt::EllipseArc(e);
}

}  // namespace

bool ComputePlugHead(double d, double t, double w, double hs, PlugHead& head) {
  const double k = 2 * w, e = t - hs;
  if (std::fabs(e - k) < 1e-9) return false;
  const double R = (d * d / 4 - d * k + e * e) / (2 * (e - k));
  if (std::fabs(R - k) < 1e-9) return false;
  const double c = (R - e) / (R - k);
  if (!std::isfinite(c) || c < -1 || c > 1) return false;
  const double theta = std::acos(c);
  head = {R, t - R, R * std::sin(theta), hs + k * std::cos(theta), k};
  return std::isfinite(head.tangentX) && std::isfinite(head.tangentY) && std::isfinite(head.crownY);
}

void CPlug::Draw(int view) {
  const double D = rec_.di, s = rec_.s, H = rec_.h, hs = CylinderHeight(rec_.pass);
  auto wall = [&] {
    PlugBody(D, H, s, hs);
    PlugSeg(-D / 2 + s, 0, -D / 2 + s, hs);
    PlugSeg(D / 2 - s, 0, D / 2 - s, hs);
    PlugSeg(-D / 2 + s, 0, -D / 2, 0);
    PlugSeg(D / 2 - s, 0, D / 2, 0);
    PlugBody(D - 2 * s, H - s, s, hs);
  };
  if (view == 1) {
    PlugSeg(-D / 2 + s, 0, D / 2 - s, 0);
    wall();
    dt::Hatch(0, rec_.hatchAngle, rec_.hatchStep, 0, 5, 5);
    wall();
    dt::EndObj();
  } else {
    PlugBody(D, H, s, hs);
    PlugSeg(-D / 2, 0, D / 2, 0);
    dt::LineSeg(-D / 2, hs, D / 2, hs, kPlugThin);
  }
  if (GetAxis()) dt::LineSeg(0, -kPlugAxisOver, 0, H + kPlugAxisOver, dt::kStyleAxis);
}

void CPlug::DrawPreview(int view) {
  DrawOnDefaults(&InitPlugParams, [&] {
    Draw(view);
    dt::Point(0, 0, kPlugMark);
  });
}

void CPlug_01::Draw(int view) {
  const double D = rec_.di, s = rec_.s, K = rec_.h, yc = K - D / 4;
  auto body = [&](bool inner) {
    PlugSeg(-D / 2, 0, -D / 2, yc);
    PlugSeg(D / 2, 0, D / 2, yc);
    PlugHalfEllipse(yc, D / 2, D / 4);
    if (!inner) return;
    PlugSeg(-D / 2 + s, 0, -D / 2 + s, yc);
    PlugSeg(D / 2 - s, 0, D / 2 - s, yc);
    PlugSeg(-D / 2 + s, 0, -D / 2, 0);
    PlugSeg(D / 2 - s, 0, D / 2, 0);
    PlugHalfEllipse(yc, D / 2 - s, D / 4 - s);
  };
  if (view == 1) {
    PlugSeg(-D / 2 + s, 0, D / 2 - s, 0);
    body(true);
    dt::Hatch(0, rec_.hatchAngle, rec_.hatchStep, 0, 0, 0);
    body(true);
    dt::EndObj();
  } else {
    body(false);
    PlugSeg(-D / 2, 0, D / 2, 0);
    dt::LineSeg(-D / 2, yc, D / 2, yc, kPlugThin);
  }
  if (GetAxis()) dt::LineSeg(0, -kPlugAxisOver, 0, K + kPlugAxisOver, dt::kStyleAxis);
}

void CPlug_01::DrawPreview(int view) {
  DrawOnDefaults(&InitPlug01Params, [&] {
    Draw(view);
    dt::Point(0, 0, kPlugMark);
  });
}

}  // namespace valvia

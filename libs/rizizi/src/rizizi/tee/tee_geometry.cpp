/*
 * Computes, without drawing anything, where a branch pipe meets the main pipe and what follows
 * from that curve. RadiiOf picks the surfaces, BuildTeePoints samples both edges of the hole on
 * them, and the extent, outline and seam functions work on the resulting pair of lists. Nothing is
 * kept between calls, so lists built from one shape must not be combined with the radii of
 * another.
 */
#include "rizizi/tee/tee_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rizizi {
namespace {

double TeeRad(double deg) { return deg * std::numbers::pi / 180; }

}  // namespace

TeeRadii RadiiOf(const TeeShape& t) {
  TeeRadii q;
  // Variant 1 pairs the pipe's inner radius with the branch's outer one, variant 2 the reverse: D
  // 400, d 300 and both sheets 5 give R 195, r 150 against R 200, r 145.
  if (!t.variant2) {
    q.R = t.D / 2 - t.S;
    q.r = t.d / 2;
    q.e = q.r + t.X;
    q.Z2 = t.Z2;
  } else {
    q.R = t.D / 2;
    q.r = t.d / 2 - t.Sb;
    q.e = q.r;
  }
  return q;
}

void BuildTeePoints(const TeeShape& t, std::vector<Pointt>& right, std::vector<Pointt>& left) {
  right.clear();
  left.clear();
  const double sinA = std::sin(TeeRad(t.A)), cosA = std::cos(TeeRad(t.A));
  if (sinA < 0.0001) return;
  const TeeRadii q = RadiiOf(t);
  const double R = q.R == 0 ? 1 : q.R;
  // The hole spans the angles where R cos theta equals Y + e and Y - e. With R 195, e 150 and Y 0
  // these are about 39.7 and 140.3 degrees. Clamping keeps acos defined when the hole is wider
  // than the pipe.
  const double K = std::clamp((t.Y + q.e) / R, -1.0, 1.0);
  const double L = std::clamp((t.Y - q.e) / R, -1.0, 1.0);
  const double theta1 = std::acos(K), theta2 = std::acos(L);
  const int n = t.holeSteps;
  const int n1 = n == 0 ? 1 : n;
  const int m = t.branchSteps == 0 ? 1 : t.branchSteps;
  const double dTheta = (theta2 - theta1) / n1;
  right.reserve(static_cast<std::size_t>(std::max(n, 0)) + 1);
  left.reserve(right.capacity());
  for (int i = 0; i <= n; ++i) {
    const double theta = theta1 + i * dTheta;
    const double phi = TeeRad(t.B2 + 90 + i * 360.0 / m);
    const double psi = TeeRad(90 + i * 360.0 / m);
    const double tt = i * 2 * std::numbers::pi / m;
    const double sinT = std::sin(theta), cosT = std::cos(theta);
    // Half the hole's length at this angle. It falls to zero at an unclamped end, where rounding
    // could make the radicand slightly negative.
    const double w = std::sqrt(std::max(q.e * q.e - std::pow(t.Y - q.R * cosT, 2), 0.0));
    const double wPhi = std::sqrt(std::max(q.R * q.R - std::pow(t.Y - q.r * std::cos(phi), 2), 0.0));
    const double wPsi = std::sqrt(std::max(q.R * q.R - std::pow(t.Y - q.r * std::cos(psi), 2), 0.0));
    const bool hidden = theta > std::numbers::pi / 2 && t.Y <= 0;
    Pointt r;
    r.v[0] = static_cast<float>((q.R * sinT * cosA + w) / sinA);
    r.v[1] = static_cast<float>(q.R * theta);
    // -1 marks a point that the pipe's main view must drop; real heights are not negative.
    r.v[2] = static_cast<float>(hidden ? -1 : q.R * sinT);
    r.v[3] = static_cast<float>(q.R * cosT);
    r.v[4] = static_cast<float>(q.r * tt);
    r.v[5] = static_cast<float>((q.r * std::sin(phi) * cosA + wPhi) / sinA - q.Z2);
    r.v[7] = static_cast<float>((q.r * std::sin(psi) * cosA + wPsi) / sinA - q.Z2);
    r.v[10] = static_cast<float>(theta);
    Pointt l;
    l.v[0] = static_cast<float>((q.R * sinT * cosA - w) / sinA);
    l.v[1] = r.v[1];
    l.v[2] = r.v[2];
    l.v[3] = r.v[3];
    right.push_back(r);
    left.push_back(l);
  }
}

double HoleExtremes::Width() const { return std::fabs(out[6] - out[4]); }

HoleExtremes HoleExtremesOf(const std::vector<Pointt>& right, const std::vector<Pointt>& left) {
  HoleExtremes h;
  double minArc = 10000000, maxArc = -10000000, minX = 10000000, maxX = -10000000;
  for (const Pointt& p : left) {
    if (p.arc() < minArc) {
      minArc = p.arc();
      h.out[0] = p.x();
      h.out[1] = p.arc();
    }
    if (p.x() < minX) {
      minX = p.x();
      h.out[4] = p.x();
      h.out[5] = p.arc();
    }
  }
  for (const Pointt& p : right) {
    if (p.arc() > maxArc) {
      maxArc = p.arc();
      h.out[2] = p.x();
      h.out[3] = p.arc();
    }
    if (p.x() > maxX) {
      maxX = p.x();
      h.out[6] = p.x();
      h.out[7] = p.arc();
    }
  }
  return h;
}

double HoleOutlineLength(const std::vector<Pointt>& right, const std::vector<Pointt>& left) {
  double length = 0;
  for (const auto* list : {&right, &left}) {
    for (std::size_t i = 1; i < list->size(); ++i) {
      length += std::hypot((*list)[i].x() - (*list)[i - 1].x(), (*list)[i].arc() - (*list)[i - 1].arc());
    }
  }
  return length;
}

bool SeamCrossesHole(const TeeShape& t, double phiDeg) {
  std::vector<Pointt> right, left;
  BuildTeePoints(t, right, left);
  if (right.empty()) return false;
  const HoleExtremes h = HoleExtremesOf(right, left);
  const double phi = phiDeg == 0 ? t.B : phiDeg;
  // The arc of the generatrix on the surface the hole's arcs are measured on: measured on the outer
  // radius it slips past the hole's edge by S / R and a seam near the edge escapes the test.
  const double p = RadiiOf(t).R * std::numbers::pi * phi / 180;
  // The near edge counts as crossed, the far edge does not. With arcs from 135 to 477 at R 195, a
  // seam at 90 degrees (306) crosses and one at 180 degrees (613) does not.
  return h.out[3] - p > 0.0001 && h.out[1] - p < 0.0001;
}

}  // namespace rizizi

/*
 * Computes the pipe's flat pattern as plain numbers. PipeFrame fixes the neutral size, the arc of
 * the seam and the scaling ratio; PipeHole uses them to unroll and split the hole's edges.
 * PipeHoleArea needs the ratio alone, since it works on arcs that were never cut at the seam.
 */
#include "rizizi/tee/tee_development_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>


namespace rizizi {

PipeDevelopmentFrame PipeFrame(double D, double S, double k, double R, double B) {
  PipeDevelopmentFrame f;
  f.Dn = D + 2 * S * (k - 1);
  f.hc = std::numbers::pi * R;
  f.hn = std::numbers::pi * f.Dn / 2;
  // D = 400, S = 5 and k = 0.5 give Dn = 395, so R = 200 makes the ratio 0.9875.
  f.ratio = R == 0 ? 1 : (f.Dn / 2) / R;
  f.s0 = R * std::numbers::pi * B / 180;
  return f;
}

namespace {

// One edge from its last point to its first, wrapped below `limit` and split at the seam.
void EdgeOutline(const std::vector<Pointt>& edge, const PipeDevelopmentFrame& f, double limit, double x0, double x1,
                 PipeHoleOutline& out, bool right) {
  std::vector<dt::MathPoint> current;
  bool wrapped = false;
  dt::MathPoint previous{};
  for (std::size_t k = edge.size(); k-- > 0;) {
    const Pointt& q = edge[k];
    double v = q.arc() - f.s0;
    // A point before the seam moves up by a whole turn and lands near the top edge.
    const bool wraps = v < limit;
    const dt::MathPoint unwrapped{q.x(), v * f.ratio};
    if (wraps) v += 2 * f.hc;
    const dt::MathPoint point{q.x(), v * f.ratio};
    // Splits at the first step across the seam; an edge that begins wrapped is not split.
    if (wraps && !wrapped && !current.empty()) {
      wrapped = true;
      // A point that wraps just above the seam (within the wrap limit) lies on it.
      dt::MathPoint xs{unwrapped.x, 0};
      if (unwrapped.y < 0 && previous.y > unwrapped.y) {
        // Linear interpolation to height 0: from 3 to -1 it gives t = 0.75.
        const double t = previous.y / (previous.y - unwrapped.y);
        xs.x = previous.x + t * (unwrapped.x - previous.x);
      }
      // A crossing beyond the pipe's ends makes no split.
      if (xs.x >= std::min(x0, x1) && xs.x <= std::max(x0, x1)) {
        current.push_back({xs.x, 0});
        out.polylines.push_back(std::move(current));
        // The next piece resumes at the same x on the opposite edge.
        current = {{xs.x, 2 * f.hn}};
        if (right) {
          out.crossed = true;
          out.xsRight = xs.x;
        } else {
          out.xsLeft = xs.x;
        }
      }
    }
    if (wraps) wrapped = true;
    current.push_back(point);
    previous = point;
  }
  if (!current.empty()) out.polylines.push_back(std::move(current));
}

}  // namespace

PipeHoleOutline PipeHole(const std::vector<Pointt>& right, const std::vector<Pointt>& left,
                         const PipeDevelopmentFrame& f, double x0, double x1) {
  PipeHoleOutline out;
  // The right edge also wraps points less than 0.001 above the seam, the left one just those below
  // it.
  EdgeOutline(right, f, 0.001, x0, x1, out, true);
  EdgeOutline(left, f, 0, x0, x1, out, false);
  return out;
}

double PipeHoleArea(const std::vector<Pointt>& right, const std::vector<Pointt>& left, double ratio) {
  std::vector<dt::MathPoint> ring;
  for (const Pointt& q : right) ring.push_back({q.x(), q.arc() * ratio});
  for (std::size_t k = left.size(); k-- > 0;) ring.push_back({left[k].x(), left[k].arc() * ratio});
  double twice = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const auto& a = ring[i];
    const auto& b = ring[(i + 1) % ring.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  // The shoelace sum's sign depends on the direction of travel, hence the absolute value; empty
  // edges give 0.
  return std::fabs(twice) / 2;
}

}  // namespace rizizi

#include "rizizi/base/polyline_crossings.h"

#include <algorithm>
#include <cmath>

#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace rizizi {
namespace {

// Crossings of the segments with the line where coordinate `axis` equals c; the other coordinate.
std::vector<double> Crossings(const std::vector<dt::MathPoint>& pts, double c, bool closed, bool byY) {
  std::vector<double> out;
  const std::size_t n = pts.size();
  if (n < 2) return out;
  auto along = [&](const dt::MathPoint& p) { return byY ? p.y : p.x; };
  auto across = [&](const dt::MathPoint& p) { return byY ? p.x : p.y; };
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const dt::MathPoint& a = pts[i];
    const dt::MathPoint& b = pts[(i + 1) % n];
    const double da = along(a) - c, db = along(b) - c;
    if (da == 0 && db == 0) continue;  // lying on the line: no single crossing
    if ((da < 0 && db < 0) || (da > 0 && db > 0)) continue;
    // A crossing through a vertex is counted once: at the segment's start, or at the end of the last.
    if (db == 0 && !(i + 1 == segments && !closed)) continue;
    const double t = da / (da - db);
    out.push_back(across(a) + t * (across(b) - across(a)));
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end(), [](double x, double y) { return std::fabs(x - y) < 1e-9; }),
            out.end());
  return out;
}

}  // namespace

std::vector<double> CrossingsAtHeight(const std::vector<dt::MathPoint>& polyline, double c, bool closed) {
  return Crossings(polyline, c, closed, true);
}

std::vector<double> CrossingsAtAbscissa(const std::vector<dt::MathPoint>& polyline, double c, bool closed) {
  return Crossings(polyline, c, closed, false);
}

dt::reference DrawPolylineOf(const std::vector<dt::MathPoint>& points, bool closed, int style) {
  if (points.size() < 2 || !dt::Polyline(closed ? 1 : 0, style)) return 0;
  for (const auto& q : points) dt::Point(q.x, q.y, style);
  return dt::EndObj();
}

}  // namespace rizizi

#include "host/render/hatch_spans.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace host::render {
namespace {

// A line is looked at this far to either side: where the region lies on one side only (an edge
// along the line, a vertex it touches) the two looks differ and nothing is drawn, whatever side of
// the line rounding put that edge or vertex on.
constexpr double kSpanProbe = 1e-6;     // mm
constexpr double kShortestSpan = 1e-6;  // stretches shorter than this are left out, mm
// A pen end reaches past the boundary by half its width times the cotangent of the angle the line
// meets it at; a line grazing the boundary reaches no further than this many half widths.
constexpr double kFurthestSpanReach = 8;

// A piece of the boundary that runs one way across the lines, in their frame: s across, t along.
// A segment by its ends; an arc by its circle and the half of it (along the lines) it lies on.
struct SpanPiece {
  double sa = 0, sb = 0;
  bool arc = false;
  double ta = 0, tb = 0;
  double cs = 0, ct = 0, r = 0, side = 1;
};

struct SpanCrossing {
  double t = 0;
  double cot = 0;  // of the angle between the line and the boundary there
};

struct SpanStretch {
  SpanCrossing from, to;
};

class SpanPieces {
 public:
  explicit SpanPieces(const HatchLines& lines) : lines_(lines) {}
  const std::vector<SpanPiece>& all() const { return pieces_; }

  void Segment(Pt a, Pt b) {
    if (a.x == b.x && a.y == b.y) return;
    SpanPiece p;
    p.sa = S(a);
    p.sb = S(b);
    p.ta = T(a);
    p.tb = T(b);
    pieces_.push_back(p);
  }

  // An arc from a (at angle a1) over `sweep` degrees to b, cut where it runs along the lines.
  void Arc(Pt c, double r, double a1, double sweep, Pt a, Pt b) {
    if (!(r > 0) || !std::isfinite(a1) || !std::isfinite(sweep) || sweep == 0) return;
    std::vector<double> cuts{0};
    const double along = AngleOf(lines_.n), lo = std::min(a1, a1 + sweep), hi = std::max(a1, a1 + sweep);
    for (double m = std::ceil((lo - along) / 180); m <= std::floor((hi - along) / 180); m += 1) {
      const double at = along + 180 * m;
      if (at > lo && at < hi) cuts.push_back((at - a1) / sweep);
    }
    std::sort(cuts.begin() + 1, cuts.end());
    cuts.push_back(1);
    Pt from = a;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
      const Pt to = i + 1 == cuts.size() ? b : c + Dir(a1 + cuts[i] * sweep) * r;
      SpanPiece p;
      p.arc = true;
      p.sa = S(from);
      p.sb = S(to);
      p.cs = S(c);
      p.ct = T(c);
      p.r = r;
      p.side = Dot(Dir(a1 + (cuts[i - 1] + cuts[i]) / 2 * sweep), lines_.u) >= 0 ? 1 : -1;
      pieces_.push_back(p);
      from = to;
    }
  }

 private:
  double S(Pt p) const { return Dot(p - lines_.base, lines_.n); }
  double T(Pt p) const { return Dot(p - lines_.base, lines_.u); }
  const HatchLines& lines_;
  std::vector<SpanPiece> pieces_;
};

// The path's pieces as a fill sees them: every sub-path closed, an arc joined to the point before
// it by a line. Each piece starts where the one before ended, to the bit, so a line through a vertex
// crosses one of them there, not two or none.
void WalkSpanPieces(const Path& path, SpanPieces& pieces) {
  bool have = false;
  Pt start, current;
  const auto close = [&] {
    if (have) pieces.Segment(current, start);
    current = start;
  };
  for (const PathOp& op : path.ops) {
    switch (op.kind) {
      case PathOp::kMove:
        close();
        start = current = op.p;
        have = true;
        break;
      case PathOp::kLine:
      case PathOp::kCurve:  // not in a boundary: its chord stands for it
        if (have) pieces.Segment(current, op.p);
        if (!have) start = op.p;
        current = op.p;
        have = true;
        break;
      case PathOp::kArc: {
        // The sweep as the painters take it: a full turn stays one, else the way round it runs.
        double sweep = std::fmod(op.a2 - op.a1, 360.0);
        if (std::abs(op.a2 - op.a1) >= 360 - 1e-9) {
          sweep = op.ccw ? 360 : -360;
        } else if (op.ccw && sweep < 0) {
          sweep += 360;
        } else if (!op.ccw && sweep > 0) {
          sweep -= 360;
        }
        const Pt a = op.centre + Dir(op.a1) * op.r, b = op.centre + Dir(op.a1 + sweep) * op.r;
        if (have) pieces.Segment(current, a);
        if (!have) start = a;
        pieces.Arc(op.centre, op.r, op.a1, sweep, a, b);
        current = b;
        have = true;
        break;
      }
      case PathOp::kClose:
        close();
        break;
    }
  }
  close();
}

bool CrossAt(const SpanPiece& p, double s, SpanCrossing& out) {
  if ((p.sa > s) == (p.sb > s)) return false;
  if (p.arc) {
    const double ds = s - p.cs, h = std::sqrt(std::max(0.0, p.r * p.r - ds * ds));
    out.t = p.ct + p.side * h;
    out.cot = h > 0 ? std::abs(ds) / h : kFurthestSpanReach;
  } else {
    out.t = p.ta + (p.tb - p.ta) * ((s - p.sa) / (p.sb - p.sa));
    out.cot = std::abs((p.tb - p.ta) / (p.sb - p.sa));
  }
  out.cot = std::min(out.cot, kFurthestSpanReach);
  return std::isfinite(out.t);
}

// Crossings in order along the line, taken in pairs: in, out (even-odd).
std::vector<SpanStretch> StretchesInside(std::vector<SpanCrossing>& crossings) {
  std::sort(crossings.begin(), crossings.end(), [](const SpanCrossing& a, const SpanCrossing& b) { return a.t < b.t; });
  std::vector<SpanStretch> out;
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) out.push_back({crossings[i], crossings[i + 1]});
  return out;
}

}  // namespace

Path HatchSpans(const Path& boundary, const HatchLines& lines, double width) {
  Path out;
  if (!(lines.last >= lines.first) || !(lines.step > 0) || !std::isfinite(lines.last - lines.first)) return out;
  SpanPieces pieces(lines);
  WalkSpanPieces(boundary, pieces);
  const auto count = static_cast<std::size_t>(lines.last - lines.first) + 1;
  // Each line's crossings a little below and a little above it.
  std::vector<std::vector<SpanCrossing>> below(count), above(count);
  for (const SpanPiece& p : pieces.all()) {
    const double lo = std::min(p.sa, p.sb) - kSpanProbe, hi = std::max(p.sa, p.sb) + kSpanProbe;
    if (!std::isfinite(lo) || !std::isfinite(hi)) continue;
    const double k0 = std::max(lines.first, std::floor(lo / lines.step));
    const double k1 = std::min(lines.last, std::ceil(hi / lines.step));
    for (double k = k0; k <= k1; k += 1) {
      const double s = k * lines.step;
      const auto i = static_cast<std::size_t>(k - lines.first);
      SpanCrossing c;
      if (CrossAt(p, s - kSpanProbe, c)) below[i].push_back(c);
      if (CrossAt(p, s + kSpanProbe, c)) above[i].push_back(c);
    }
  }
  const double half = width / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<SpanStretch> a = StretchesInside(below[i]), b = StretchesInside(above[i]);
    const Pt at = lines.base + lines.n * ((lines.first + static_cast<double>(i)) * lines.step);
    // Where the region lies on both sides.
    for (std::size_t x = 0, y = 0; x < a.size() && y < b.size();) {
      const SpanCrossing& from = a[x].from.t > b[y].from.t ? a[x].from : b[y].from;
      const SpanCrossing& to = a[x].to.t < b[y].to.t ? a[x].to : b[y].to;
      if (to.t - from.t >= kShortestSpan) {
        // Cut to what can be seen, but never closer than an end's reach past it: the ends of one
        // boundary then do not depend on the box round it, which a turn or a mirror changes.
        const double t0 = std::max(lines.t0 - half * kFurthestSpanReach, from.t - half * from.cot);
        const double t1 = std::min(lines.t1 + half * kFurthestSpanReach, to.t + half * to.cot);
        if (t1 > t0) {
          out.MoveTo(at + lines.u * t0);
          out.LineTo(at + lines.u * t1);
        }
      }
      if (a[x].to.t < b[y].to.t) {
        ++x;
      } else {
        ++y;
      }
    }
  }
  return out;
}

}  // namespace host::render

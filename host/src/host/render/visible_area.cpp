#include "host/render/visible_area.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>
#include <vector>

#include "host/render/vec.h"

namespace host::render {
namespace {

constexpr double kAreaMargin = 20;      // mm round the page: pens, arrow heads, texts running over
constexpr double kArcFlatness = 0.01;   // largest gap between an arc and its chords where it shows, mm
constexpr double kMaxArcPieces = 4096;  // chords of the part of one arc that shows
constexpr double kFarArcStep = kPi / 32;  // chords of a region's arc where it cannot show, radians
constexpr int kCurvePieces = 32;
constexpr double kMaxTextHeights = 10;  // a text taller than this many page diagonals shows nothing readable

struct ShapeBox {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
  double x1 = -x0, y1 = -x0;
  void Add(Pt p, double r = 0) {
    x0 = std::min(x0, p.x - r);
    y0 = std::min(y0, p.y - r);
    x1 = std::max(x1, p.x + r);
    y1 = std::max(y1, p.y + r);
  }
};

bool FinitePt(Pt p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool FinitePath(const Path& path) {
  return std::all_of(path.ops.begin(), path.ops.end(), [](const PathOp& op) {
    return FinitePt(op.p) && FinitePt(op.c1) && FinitePt(op.c2) && FinitePt(op.centre) && std::isfinite(op.r) &&
           std::isfinite(op.a1) && std::isfinite(op.a2);
  });
}

// Arcs count with their whole circle.
ShapeBox ShapeBounds(const Path& path) {
  ShapeBox b;
  for (const PathOp& op : path.ops) {
    switch (op.kind) {
      case PathOp::kArc:
        b.Add(op.centre, std::abs(op.r));
        break;
      case PathOp::kCurve:
        b.Add(op.c1);
        b.Add(op.c2);
        b.Add(op.p);
        break;
      case PathOp::kClose:
        break;
      default:
        b.Add(op.p);
        break;
    }
  }
  return b;
}

bool BoxMeetsArea(const ShapeBox& b, const Area& a) { return b.x0 <= a.x1 && b.x1 >= a.x0 && b.y0 <= a.y1 && b.y1 >= a.y0; }

// Within the area grown by its own size on every side: small enough for any painter as it is.
bool BoxNearArea(const ShapeBox& b, const Area& a) {
  const double w = a.x1 - a.x0, h = a.y1 - a.y0;
  return b.x0 >= a.x0 - w && b.x1 <= a.x1 + w && b.y0 >= a.y0 - h && b.y1 <= a.y1 + h;
}

// The signed sweep of an arc in radians, as the painters draw it: counter-clockwise from a1 up to a2,
// clockwise down to it, at most one turn.
double SweepOf(const PathOp& op) {
  double s = std::fmod(op.a2 - op.a1, 360.0);
  if (op.ccw) {
    if (s < 0) s += 360;
    if (s == 0 && op.a2 != op.a1) s = 360;
  } else {
    if (s > 0) s -= 360;
    if (s == 0 && op.a2 != op.a1) s = -360;
  }
  return Radians(s);
}

// A path as outlines of points: arcs and curves by chords. Where an arc of a huge radius runs far
// from the area, a stroke lifts its pen and a region follows it by coarse chords, so the work done
// depends on the area, never on the radius.
class Outlines {
 public:
  Outlines(const Area& area, bool region) : region_(region) {
    centre_ = {(area.x0 + area.x1) / 2, (area.y0 + area.y1) / 2};
    reach_ = std::hypot(area.x1 - area.x0, area.y1 - area.y0) / 2 * 1.01;
  }

  void Take(const Path& path) {
    for (const PathOp& op : path.ops) {
      switch (op.kind) {
        case PathOp::kMove:
          Move(op.p);
          break;
        case PathOp::kLine:
          Line(op.p);
          break;
        case PathOp::kCurve:
          Curve(op);
          break;
        case PathOp::kArc:
          Arc(op);
          break;
        case PathOp::kClose:
          if (!lines_.empty() && open_) {
            closed_.back() = true;
            current_ = lines_.back().front();
            open_ = false;
          }
          break;
      }
    }
  }

  const std::vector<std::vector<Pt>>& lines() const { return lines_; }
  const std::vector<bool>& closed() const { return closed_; }

 private:
  void Move(Pt p) {
    lines_.push_back({p});
    closed_.push_back(false);
    current_ = p;
    started_ = open_ = true;
  }
  void Line(Pt p) {
    if (!open_) Move(started_ ? current_ : p);
    lines_.back().push_back(p);
    current_ = p;
  }
  // Where the outline goes unseen: a region keeps it, a stroke lifts the pen.
  void Unseen(Pt p) {
    if (region_) Line(p);
    else Move(p);
  }

  void Curve(const PathOp& op) {
    const Pt p0 = started_ ? current_ : op.p;
    for (int i = 1; i <= kCurvePieces; ++i) {
      const double t = static_cast<double>(i) / kCurvePieces, s = 1 - t;
      Line(p0 * (s * s * s) + op.c1 * (3 * s * s * t) + op.c2 * (3 * s * t * t) + op.p * (t * t * t));
    }
  }

  void Arc(const PathOp& op) {
    const double r = std::abs(op.r);
    const double sweep = SweepOf(op);
    const Pt toCentre = centre_ - op.centre;
    const double d = Length(toCentre);
    // Points by their turn phi from the direction towards the area's centre, so that where the arc
    // passes the area its points are exact whatever the radius.
    const Pt u = d > 0 ? toCentre * (1 / d) : Pt{1, 0};
    const Pt w = Perp(u);
    const Pt nearest = centre_ + u * (r - d);
    auto at = [&](double phi) {
      const double half = std::sin(phi / 2);
      return nearest + u * (-2 * r * half * half) + w * (r * std::sin(phi));
    };
    const double start = std::remainder(Radians(op.a1) - std::atan2(u.y, u.x), 2 * kPi);
    const Pt first = at(start);
    if (started_) Line(first);
    else Move(first);
    // The turns at which the circle is within reach of the area's centre: |phi| <= alpha.
    double alpha = -1;
    if (r > 0 && d + reach_ >= r && r + reach_ >= d) {
      if (d == 0) {
        alpha = kPi;
      } else {
        const double c = (r / d + d / r) / 2 - (reach_ / d) * (reach_ / r) / 2;
        alpha = std::acos(std::clamp(c, -1.0, 1.0));
      }
    }
    // The seen stretches of the sweep, in its own order (at most three: the window repeats each turn).
    const double lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    std::vector<std::pair<double, double>> seen;
    if (alpha >= 0) {
      for (int k = -1; k <= 1; ++k) {
        const double a = std::max(lo, -alpha + 2 * kPi * k), b = std::min(hi, alpha + 2 * kPi * k);
        if (a < b) seen.emplace_back(a, b);
      }
    }
    if (sweep < 0) {
      std::reverse(seen.begin(), seen.end());
      for (auto& [a, b] : seen) std::swap(a, b);
    }
    const double fine = 2 * std::sqrt(2 * kArcFlatness / std::max(r, kArcFlatness));
    double phi = start;
    for (const auto& [a, b] : seen) {
      Far(phi, a, at);
      const double pieces = std::clamp(std::ceil(std::abs(b - a) / fine), 1.0, kMaxArcPieces);
      for (int i = 1; i <= static_cast<int>(pieces); ++i) Line(at(a + (b - a) * i / pieces));
      phi = b;
    }
    Far(phi, start + sweep, at);
  }

  // From turn a to turn b out of sight of the area.
  template <typename At>
  void Far(double a, double b, const At& at) {
    if (a == b) return;
    if (!region_) {
      Unseen(at(b));
      return;
    }
    const double pieces = std::clamp(std::ceil(std::abs(b - a) / kFarArcStep), 1.0, 2 * kPi / kFarArcStep + 1);
    for (int i = 1; i <= static_cast<int>(pieces); ++i) Line(at(a + (b - a) * i / pieces));
  }

  bool region_;
  Pt centre_;
  double reach_ = 0;
  std::vector<std::vector<Pt>> lines_;
  std::vector<bool> closed_;
  Pt current_;
  bool started_ = false, open_ = false;
};

// The part of the segment a-b inside the area (Liang and Barsky); false when none is.
bool CutSegment(Pt& a, Pt& b, const Area& area) {
  const Pt d = b - a;
  double t0 = 0, t1 = 1;
  const double p[] = {-d.x, d.x, -d.y, d.y};
  const double q[] = {a.x - area.x0, area.x1 - a.x, a.y - area.y0, area.y1 - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const Pt from = a;
  a = from + d * t0;
  b = from + d * t1;
  return true;
}

// A ring cut by one side of the area (Sutherland and Hodgman): `inside` says which points stay,
// `cross` where an edge crosses the side.
template <typename Inside, typename Cross>
std::vector<Pt> CutRing(const std::vector<Pt>& ring, Inside inside, Cross cross) {
  std::vector<Pt> out;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Pt a = ring[i], b = ring[(i + 1) % ring.size()];
    const bool ina = inside(a), inb = inside(b);
    if (ina) out.push_back(a);
    if (ina != inb) out.push_back(cross(a, b));
  }
  return out;
}

Pt CrossX(Pt a, Pt b, double x) { return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
Pt CrossY(Pt a, Pt b, double y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

}  // namespace

Area VisibleAreaOf(const Page& page) {
  return {page.x0 - kAreaMargin, page.y0 - kAreaMargin, page.x1 + kAreaMargin, page.y1 + kAreaMargin};
}

Path CutStroke(const Path& path, const Area& area) {
  if (!FinitePath(path)) return path;  // the painters refuse it themselves
  const ShapeBox box = ShapeBounds(path);
  if (!BoxMeetsArea(box, area)) return {};
  if (BoxNearArea(box, area)) return path;
  Outlines outlines(area, false);
  outlines.Take(path);
  Path out;
  for (std::size_t k = 0; k < outlines.lines().size(); ++k) {
    std::vector<Pt> line = outlines.lines()[k];
    if (outlines.closed()[k] && line.size() > 1) line.push_back(line.front());
    bool joined = false;
    Pt last;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      Pt a = line[i], b = line[i + 1];
      if (!CutSegment(a, b, area)) {
        joined = false;
        continue;
      }
      if (!joined || !(a == last)) out.MoveTo(a);
      out.LineTo(b);
      last = b;
      joined = b == line[i + 1];
    }
  }
  return out;
}

Path CutRegion(const Path& path, const Area& area) {
  if (!FinitePath(path)) return path;
  const ShapeBox box = ShapeBounds(path);
  if (!BoxMeetsArea(box, area)) return {};
  if (BoxNearArea(box, area)) return path;
  Outlines outlines(area, true);
  outlines.Take(path);
  Path out;
  for (std::vector<Pt> ring : outlines.lines()) {
    ring = CutRing(ring, [&](Pt p) { return p.x >= area.x0; }, [&](Pt a, Pt b) { return CrossX(a, b, area.x0); });
    ring = CutRing(ring, [&](Pt p) { return p.x <= area.x1; }, [&](Pt a, Pt b) { return CrossX(a, b, area.x1); });
    ring = CutRing(ring, [&](Pt p) { return p.y >= area.y0; }, [&](Pt a, Pt b) { return CrossY(a, b, area.y0); });
    ring = CutRing(ring, [&](Pt p) { return p.y <= area.y1; }, [&](Pt a, Pt b) { return CrossY(a, b, area.y1); });
    if (ring.size() < 3) continue;
    out.MoveTo(ring.front());
    for (std::size_t i = 1; i < ring.size(); ++i) out.LineTo(ring[i]);
    out.Close();
  }
  return out;
}

void VisibleAreaSink::Add(DisplayItem item) {
  if (auto* s = std::get_if<Stroke>(&item.shape)) {
    s->path = CutStroke(s->path, area_);
    if (s->path.empty()) return;
  } else if (auto* f = std::get_if<Fill>(&item.shape)) {
    f->path = CutRegion(f->path, area_);
    if (f->path.empty()) return;
  } else if (auto* c = std::get_if<Clip>(&item.shape)) {
    c->path = CutRegion(c->path, area_);  // kept even when empty: its contents are then clipped away
  } else if (auto* t = std::get_if<TextRun>(&item.shape)) {
    const double diagonal = std::hypot(area_.x1 - area_.x0, area_.y1 - area_.y0);
    if (!(std::abs(t->height) <= kMaxTextHeights * diagonal) || !(std::abs(t->width) <= kMaxTextHeights * diagonal))
      return;
    const Pt u = Dir(t->angle), v = Perp(u);
    ShapeBox box;
    for (Pt corner : {t->p, t->p + u * t->width, t->p + v * t->height, t->p + u * t->width + v * t->height})
      box.Add(corner);
    if (!BoxMeetsArea(box, area_)) return;
  }
  next_.Add(std::move(item));
}

}  // namespace host::render

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "render/object_layout.h"

namespace host::render {
namespace {

constexpr double kJoin = 1e-6;            // pieces closer than this are joined, mm
constexpr double kMaxHatchLines = 20000;  // a step too fine for the area is widened to this many lines

struct Bounds {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
  double x1 = -x0, y1 = -x0;
  void Add(Pt p, double r = 0) {
    x0 = std::min(x0, p.x - r);
    y0 = std::min(y0, p.y - r);
    x1 = std::max(x1, p.x + r);
    y1 = std::max(y1, p.y + r);
  }
  bool valid() const { return std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1); }
};

bool Near(Pt a, Pt b) { return Length(a - b) < kJoin; }

// The ends of a piece in the model's coordinates; a circle has none.
bool PieceEnds(const BoundaryPiece& piece, Pt& a, Pt& b) {
  switch (piece.kind) {
    case BoundaryPiece::kSegment:
      a = piece.segment.a;
      b = piece.segment.b;
      return true;
    case BoundaryPiece::kArc:
      a = piece.arc.c + Dir(piece.arc.a1) * piece.arc.r;
      b = piece.arc.c + Dir(piece.arc.a2) * piece.arc.r;
      return true;
    default: return false;
  }
}

// The pieces in the order they join: where the next piece does not meet the end reached so far, the
// first later piece that does comes first, so a boundary drawn as loose segments still closes.
std::vector<const BoundaryPiece*> Chained(const std::vector<BoundaryPiece>& pieces) {
  std::vector<const BoundaryPiece*> order;
  std::vector<bool> used(pieces.size(), false);
  bool have = false;
  Pt current;
  const auto meets = [&](const BoundaryPiece& piece) {
    Pt a, b;
    return PieceEnds(piece, a, b) && (Near(current, a) || Near(current, b));
  };
  std::size_t next = 0;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    while (used[next]) ++next;
    std::size_t pick = next;
    if (have && !meets(pieces[pick])) {
      for (std::size_t j = pick + 1; j < pieces.size(); ++j) {
        if (!used[j] && meets(pieces[j])) {
          pick = j;
          break;
        }
      }
    }
    used[pick] = true;
    order.push_back(&pieces[pick]);
    Pt a, b;
    if (PieceEnds(pieces[pick], a, b)) {
      current = have && Near(current, b) && !Near(current, a) ? a : b;
      have = true;
    } else {
      have = false;
    }
  }
  return order;
}

// The boundary as closed sub-paths: pieces follow each other as they join (Chained), turned round
// where their end meets the previous piece; a gap starts a new sub-path.
Path BoundaryPath(const HatchData& hatch, const ViewMap& map, Bounds& bounds) {
  Path path;
  bool open = false;
  Pt current;
  auto jump = [&](Pt p) {
    if (open && Near(current, p)) return;
    if (open) path.Close();
    path.MoveTo(p);
    open = true;
  };
  for (const BoundaryPiece* chained : Chained(hatch.boundary)) {
    const BoundaryPiece& piece = *chained;
    switch (piece.kind) {
      case BoundaryPiece::kSegment: {
        Pt a = map.Apply(piece.segment.a), b = map.Apply(piece.segment.b);
        if (open && !Near(current, a) && Near(current, b)) std::swap(a, b);
        jump(a);
        path.LineTo(b);
        current = b;
        bounds.Add(a);
        bounds.Add(b);
        break;
      }
      case BoundaryPiece::kArc: {
        const ArcData& arc = piece.arc;
        if (!(arc.r > 0)) break;
        const Pt c = map.Apply(arc.c);
        const double r = map.Length(arc.r);
        double a1 = map.Angle(arc.a1), a2 = map.Angle(arc.a2);
        bool ccw = arc.dir >= 0;
        Pt start = c + Dir(a1) * r, end = c + Dir(a2) * r;
        if (open && !Near(current, start) && Near(current, end)) {
          std::swap(a1, a2);
          std::swap(start, end);
          ccw = !ccw;
        }
        jump(start);
        path.Arc(c, r, a1, a2, ccw);
        current = end;
        bounds.Add(c, r);
        break;
      }
      case BoundaryPiece::kCircle: {
        const CircleData& circle = piece.circle;
        if (!(circle.r > 0)) break;
        const Pt c = map.Apply(circle.c);
        const double r = map.Length(circle.r);
        if (open) path.Close();
        path.MoveTo(c + Pt{r, 0});
        path.Arc(c, r, 0, 360, true);
        path.Close();
        open = false;
        bounds.Add(c, r);
        break;
      }
    }
  }
  if (open) path.Close();
  return path;
}

}  // namespace

void DrawHatch(Canvas& canvas, const HatchData& hatch, const ViewMap& map) {
  Bounds bounds;
  Path boundary = BoundaryPath(hatch, map, bounds);
  if (boundary.empty() || !bounds.valid() || !(hatch.step > 0) || !std::isfinite(hatch.step)) return;
  const Pt u = Dir(hatch.angle), n = Perp(u);
  const Pt origin = map.Apply(hatch.origin);
  const Pt o = std::isfinite(origin.x) && std::isfinite(origin.y) ? origin : Pt{bounds.x0, bounds.y0};
  // Range of the corners across and along the lines.
  double s0 = std::numeric_limits<double>::infinity(), s1 = -s0, t0 = s0, t1 = -s0;
  for (Pt corner : {Pt{bounds.x0, bounds.y0}, Pt{bounds.x1, bounds.y0}, Pt{bounds.x0, bounds.y1},
                    Pt{bounds.x1, bounds.y1}}) {
    const double s = Dot(corner - o, n), t = Dot(corner - o, u);
    s0 = std::min(s0, s);
    s1 = std::max(s1, s);
    t0 = std::min(t0, t);
    t1 = std::max(t1, t);
  }
  const double step = std::max(hatch.step, (s1 - s0) / kMaxHatchLines);
  Path lines;
  for (double k = std::ceil(s0 / step); k * step <= s1; k += 1) {
    const Pt base = o + n * (k * step);
    lines.MoveTo(base + u * t0);
    lines.LineTo(base + u * t1);
  }
  canvas.Clip(std::move(boundary));
  canvas.Stroke(std::move(lines), ThinPen());
  canvas.Unclip();
}

}  // namespace host::render

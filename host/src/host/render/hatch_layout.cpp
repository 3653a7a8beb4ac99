#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "host/render/hatch_spans.h"
#include "host/render/object_layout.h"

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

// Piece ends by grid cell of the join distance, so finding a piece that meets an end looks at the
// nine cells around it instead of every piece (a boundary of loose pieces stays linear).
class EndIndex {
 public:
  explicit EndIndex(const std::vector<BoundaryPiece>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      Pt a, b;
      if (!PieceEnds(pieces[i], a, b)) continue;
      cells_.emplace(Key(Cell(a.x), Cell(a.y)), i);
      cells_.emplace(Key(Cell(b.x), Cell(b.y)), i);
    }
  }
  // Every piece with an end in a cell next to p's (and maybe others: callers check).
  template <typename Visit>
  void Around(Pt p, Visit visit) const {
    const std::int64_t cx = Cell(p.x), cy = Cell(p.y);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        const auto [from, to] = cells_.equal_range(Key(cx + dx, cy + dy));
        for (auto it = from; it != to; ++it) visit(it->second);
      }
    }
  }

 private:
  // Far or broken coordinates share the outermost cells: slower there, never wrong.
  static std::int64_t Cell(double v) {
    const double c = std::floor(v / kJoin);
    return std::isfinite(c) ? static_cast<std::int64_t>(std::clamp(c, -1e15, 1e15)) : 0;
  }
  static std::uint64_t Key(std::int64_t x, std::int64_t y) {
    return static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(y);
  }
  std::unordered_multimap<std::uint64_t, std::size_t> cells_;
};

// The pieces in the order they join: where the next piece does not meet the end reached so far, the
// first later piece that does comes first, so a boundary drawn as loose segments still closes.
std::vector<const BoundaryPiece*> Chained(const std::vector<BoundaryPiece>& pieces) {
  std::vector<const BoundaryPiece*> order;
  std::vector<bool> used(pieces.size(), false);
  const EndIndex ends(pieces);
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
      // Every piece before `next` is used, so the first later one that meets is the least unused one.
      std::size_t best = pieces.size();
      ends.Around(current, [&](std::size_t j) {
        if (j > pick && j < best && !used[j] && meets(pieces[j])) best = j;
      });
      if (best < pieces.size()) pick = best;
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
  if (hatch.paper) {
    if (!boundary.empty()) canvas.Fill(std::move(boundary), kPaperRgb);
    return;
  }
  if (hatch.fill >= 0) {
    // The model keeps the Windows order 0x00BBGGRR; the display list takes 0xRRGGBB.
    const auto c = static_cast<std::uint32_t>(hatch.fill);
    const std::uint32_t rgb = (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    if (!boundary.empty()) canvas.Fill(std::move(boundary), rgb);
    return;
  }
  if (boundary.empty() || !bounds.valid() || !(hatch.step > 0) || !std::isfinite(hatch.step)) return;
  // Lines are made only where they can be seen: a boundary far off the page makes none.
  if (canvas.area) {
    bounds.x0 = std::max(bounds.x0, canvas.area->x0);
    bounds.y0 = std::max(bounds.y0, canvas.area->y0);
    bounds.x1 = std::min(bounds.x1, canvas.area->x1);
    bounds.y1 = std::min(bounds.y1, canvas.area->y1);
    if (!(bounds.x0 <= bounds.x1 && bounds.y0 <= bounds.y1)) return;
  }
  const Pt u = Dir(hatch.angle), n = Perp(u);
  const Pt mid{(bounds.x0 + bounds.x1) / 2, (bounds.y0 + bounds.y1) / 2};
  const Pt origin = map.Apply(hatch.origin);
  const Pt o = std::isfinite(origin.x) && std::isfinite(origin.y) ? origin : mid;
  // Range of the corners across and along the lines, from the line nearest the middle: an origin far
  // away then costs no precision and no steps.
  const auto across = [&](double step) {
    const double phase = std::fmod(Dot(mid - o, n), step);
    return std::isfinite(phase) ? mid - n * phase : mid;
  };
  Pt base = across(hatch.step);
  double s0 = std::numeric_limits<double>::infinity(), s1 = -s0, t0 = s0, t1 = -s0;
  const auto range = [&] {
    s0 = t0 = std::numeric_limits<double>::infinity();
    s1 = t1 = -s0;
    for (Pt corner : {Pt{bounds.x0, bounds.y0}, Pt{bounds.x1, bounds.y0}, Pt{bounds.x0, bounds.y1},
                      Pt{bounds.x1, bounds.y1}}) {
      const double s = Dot(corner - base, n), t = Dot(corner - base, u);
      s0 = std::min(s0, s);
      s1 = std::max(s1, s);
      t0 = std::min(t0, t);
      t1 = std::max(t1, t);
    }
  };
  range();
  const double step = std::max(hatch.step, (s1 - s0) / kMaxHatchLines);
  if (step != hatch.step) {
    base = across(step);
    range();
  }
  HatchLines lines;
  lines.base = base;
  lines.u = u;
  lines.n = n;
  lines.step = step;
  lines.first = std::ceil(s0 / step);
  lines.last = std::min(std::floor(s1 / step), lines.first + kMaxHatchLines);
  lines.t0 = t0;
  lines.t1 = t1;
  // The lines are laid inside the boundary, so none is drawn where the hatch is not; the clip
  // trims their ends to it.
  Path strokes = HatchSpans(boundary, lines, ThinPen().width);
  canvas.Clip(std::move(boundary));
  canvas.Stroke(std::move(strokes), ThinPen());
  canvas.Unclip();
}

}  // namespace host::render

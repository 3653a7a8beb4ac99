/*
 * Finds the closed region around a point from loose curves. The curves become segments and arcs,
 * which are cut where they meet and joined at shared vertices into a graph; its faces are walked,
 * the smallest one holding the point becomes the outline, and separate figures inside become
 * holes. One distance, snap, decides throughout when points count as the same. RegionAroundPoint
 * tries this on the pieces near the point before it takes all of them.
 */
#include "geometry/contour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>

#include "geometry/angles.h"
#include "geometry/box_pairs.h"
#include "geometry/distance.h"
#include "geometry/intersect.h"
#include "geometry/tolerance.h"

namespace geom {
namespace {

constexpr std::size_t kWindowedFrom = 64;  // fewer pieces are solved whole at once

// ---- Collecting pieces ------------------------------------------------------------------

void AddPiece(const Piece& p, double snap, std::vector<Piece>& out) {
  if (const auto* s = std::get_if<Segment>(&p)) {
    // A segment no longer than snap could have both ends merged into one vertex, so it is left
    // out.
    if (Distance(s->a, s->b) > snap) out.push_back(*s);
    return;
  }
  Arc a = std::get<Arc>(p);
  // Written as a negated comparison so that a NaN radius is dropped too.
  if (!(a.radius > snap)) return;
  if (a.radius < 0) a.radius = -a.radius;
  // A closed arc has one end: cut it in two so that every edge joins two ends.
  if (Sweep(a) >= 360.0 || Distance(StartPoint(a), EndPoint(a)) <= snap) {
    // A full counter-clockwise circle from 0 becomes the arcs 0 to 180 and 180 to 360.
    const double sign = a.direction >= 0 ? 1 : -1;
    const double mid = a.start + sign * Sweep(a) / 2;
    out.push_back(Arc{a.centre, a.radius, a.start, mid, a.direction});
    out.push_back(Arc{a.centre, a.radius, mid, a.start + sign * Sweep(a), a.direction});
    return;
  }
  out.push_back(a);
}

std::vector<Piece> CollectPieces(std::span<const BoundaryCurve> curves, const ContourOptions& opt, double snap) {
  std::vector<Piece> out;
  for (const BoundaryCurve& c : curves) {
    if (const auto* s = std::get_if<Segment>(&c)) {
      AddPiece(*s, snap, out);
    } else if (const auto* a = std::get_if<Arc>(&c)) {
      AddPiece(*a, snap, out);
    } else if (const auto* ci = std::get_if<Circle>(&c)) {
      AddPiece(FullArc(*ci), snap, out);
    } else if (const auto* sp = std::get_if<Spline>(&c)) {
      // A spline enters as chords, so the outline follows it only within flattenTolerance. For a
      // closed spline the flattened points end on the first one, so the last chord closes it.
      const std::vector<Point> pts = sp->Flatten(opt.flattenTolerance);
      for (std::size_t i = 0; i + 1 < pts.size(); ++i) AddPiece(Segment{pts[i], pts[i + 1]}, snap, out);
    } else {
      for (const Piece& p : std::get<Path>(c)) AddPiece(p, snap, out);
    }
  }
  return out;
}

double SizeOf(std::span<const BoundaryCurve> curves) {
  Box box;
  for (const BoundaryCurve& c : curves) {
    if (const auto* s = std::get_if<Segment>(&c)) box.Merge(BoundsOf(*s));
    if (const auto* a = std::get_if<Arc>(&c)) box.Merge(BoundsOf(*a));
    if (const auto* ci = std::get_if<Circle>(&c)) box.Merge(BoundsOf(*ci));
    if (const auto* sp = std::get_if<Spline>(&c)) box.Merge(sp->Bounds());
    if (const auto* p = std::get_if<Path>(&c)) box.Merge(BoundsOf(*p));
  }
  // This is the largest absolute coordinate, not the extent: a figure 10 wide near x = 1000000 has
  // a size of about 1000000, in step with the rounding error of its coordinates.
  return box.empty() ? 1.0 : Scale(box.min.x, box.min.y, box.max.x, box.max.y);
}

// ---- Cutting pieces where they meet -----------------------------------------------------

Points2 Crossings(const Piece& a, const Piece& b) {
  const auto* sa = std::get_if<Segment>(&a);
  const auto* sb = std::get_if<Segment>(&b);
  if (sa && sb) {
    Points2 r;
    if (auto p = IntersectSegments(*sa, *sb)) r.push_back(*p);
    return r;
  }
  if (sa) return IntersectSegmentArc(*sa, std::get<Arc>(b));
  if (sb) return IntersectSegmentArc(*sb, std::get<Arc>(a));
  return IntersectArcs(std::get<Arc>(a), std::get<Arc>(b));
}

// Position 0..1 along a piece of a point on (or within snap of) it.
double PositionOn(const Piece& p, Point q, double snap) {
  // The ends are tested first because a point a hair before an arc's start has a fraction above 1,
  // which the clamp would put at the wrong end.
  if (Distance(q, StartOf(p)) <= snap) return 0;
  if (Distance(q, EndOf(p)) <= snap) return 1;
  if (const auto* s = std::get_if<Segment>(&p)) return std::clamp(SegmentParameter(q, *s), 0.0, 1.0);
  const Arc& a = std::get<Arc>(p);
  return std::clamp(ArcFractionOf(a, DirectionAngle(a.centre, q)), 0.0, 1.0);
}

// ---- Ends merged into vertices ----------------------------------------------------------

class VertexIndex {
 public:
  explicit VertexIndex(double snap) : snap_(snap) {}

  // Returns the id of a stored point within snap, or stores p as a new vertex. Cells are snap
  // wide, so the 3 by 3 block around p covers all candidates. The first point fixes the vertex
  // position: with snap 1, points at 0, 0.8 and 1.6 give vertices at 0 and 1.6.
  int Find(Point p) {
    const std::int64_t cx = Cell(p.x);
    const std::int64_t cy = Cell(p.y);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        auto it = cells_.find(Key(cx + dx, cy + dy));
        if (it == cells_.end()) continue;
        for (int v : it->second)
          if (Distance(points_[v], p) <= snap_) return v;
      }
    const int id = static_cast<int>(points_.size());
    points_.push_back(p);
    cells_[Key(cx, cy)].push_back(id);
    return id;
  }
  const std::vector<Point>& points() const { return points_; }

 private:
  std::int64_t Cell(double v) const { return static_cast<std::int64_t>(std::floor(v / snap_)); }
  // Cells that collide on a key share a list; Find still checks the real distance.
  static std::uint64_t Key(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(y);
  }
  double snap_;
  std::vector<Point> points_;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
};

// One cut piece between two different vertices. Edges are removed by clearing alive, not by
// erasing, so the indices held by the later steps stay valid.
struct Edge {
  Piece piece;  // runs from vertex u to vertex v
  int u = 0;
  int v = 0;
  bool alive = true;
};

// The piece cut between two positions, its ends put on the vertices.
Piece SubPiece(const Piece& p, double f0, double f1, Point a, Point b) {
  // A segment runs exactly between the vertices. An arc keeps its centre and radius and only has
  // its end angles turned towards them.
  if (std::holds_alternative<Segment>(p)) return Segment{a, b};
  Arc arc = std::get<Arc>(p);
  const double sign = arc.direction >= 0 ? 1 : -1;
  const double sweep = Sweep(arc);
  const double s = arc.start + sign * sweep * f0;
  const double e = arc.start + sign * sweep * f1;
  // A vertex on the centre has no direction, so the angle then comes from the position: an arc
  // from 0 over 180 counter-clockwise cut at 0.25 starts at 45.
  arc.start = Distance(a, arc.centre) > 0 ? DirectionAngle(arc.centre, a) : NormalizeAngle(s);
  arc.end = Distance(b, arc.centre) > 0 ? DirectionAngle(arc.centre, b) : NormalizeAngle(e);
  // A sub-arc never closes on itself; keep a tiny sweep from turning into a full circle.
  if (arc.start == arc.end) arc.end = NormalizeAngle(e);
  return arc;
}

// Gathers for each piece the positions where others meet it, sorts them and joins neighbours into
// edges. A segment from 0 to 10 crossed at 4 has cuts at 0, 0.4 and 1 and gives two edges.
std::vector<Edge> BuildEdges(const std::vector<Piece>& pieces, double snap, VertexIndex& vertices) {
  const std::size_t n = pieces.size();
  std::vector<Box> boxes(n);
  for (std::size_t i = 0; i < n; ++i) boxes[i] = BoundsOf(pieces[i]);
  std::vector<std::vector<std::pair<double, Point>>> cuts(n);
  for (std::size_t i = 0; i < n; ++i) {
    cuts[i].push_back({0, StartOf(pieces[i])});
    cuts[i].push_back({1, EndOf(pieces[i])});
  }
  // Only pieces whose boxes meet can cut each other; the pairs come in the order of a walk of all pairs.
  for (const auto& [i, j] : OverlappingPairs(boxes, snap)) {
    // Both pieces record the same point, so that Find leads them to the same vertex and the graph
    // connects there.
    for (const Point& p : Crossings(pieces[i], pieces[j])) {
      cuts[i].push_back({PositionOn(pieces[i], p, snap), p});
      cuts[j].push_back({PositionOn(pieces[j], p, snap), p});
    }
    // Ends lying on the other piece: T-joints and overlapping pieces.
    for (int k = 0; k < 2; ++k) {
      // Each piece is tested against the ends of the other. Collinear segments 0..10 and 4..14 are
      // thus cut at 4 and 10, and the shared part appears as two equal edges for DropDuplicates.
      const std::size_t a = k == 0 ? i : j;
      const std::size_t b = k == 0 ? j : i;
      for (const Point& end : {StartOf(pieces[b]), EndOf(pieces[b])})
        if (DistanceToPiece(end, pieces[a]) <= snap) cuts[a].push_back({PositionOn(pieces[a], end, snap), end});
    }
  }
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < n; ++i) {
    auto& c = cuts[i];
    std::sort(c.begin(), c.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // The list is never empty, since the piece's own two ends were entered first.
    int prevVertex = vertices.Find(c[0].second);
    double prevPos = c[0].first;
    for (std::size_t k = 1; k < c.size(); ++k) {
      const int vtx = vertices.Find(c[k].second);
      // Several cuts can land on one vertex, such as a crossing at a joint. Skipping them keeps
      // edges from starting and ending at the same vertex.
      if (vtx == prevVertex) continue;
      const Point a = vertices.points()[prevVertex];
      const Point b = vertices.points()[vtx];
      edges.push_back({SubPiece(pieces[i], prevPos, c[k].first, a, b), prevVertex, vtx, true});
      prevVertex = vtx;
      prevPos = c[k].first;
    }
  }
  return edges;
}

// Pieces drawn twice (shared sides, overlapping arcs) make one edge.
void DropDuplicates(std::vector<Edge>& edges, double snap) {
  // Equal ends alone do not make a duplicate: the two halves of a circle share both ends, but
  // their middles lie a diameter apart.
  auto middle = [](const Piece& p) {
    return std::holds_alternative<Segment>(p) ? Midpoint(StartOf(p), EndOf(p)) : MidPoint(std::get<Arc>(p));
  };
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> byEnds;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    // Taking the smaller id first gives the same key whichever way the edge was drawn.
    const auto lo = static_cast<std::uint64_t>(std::min(edges[i].u, edges[i].v));
    const auto hi = static_cast<std::uint64_t>(std::max(edges[i].u, edges[i].v));
    auto& same = byEnds[(lo << 32) | hi];
    const Point m = middle(edges[i].piece);
    for (std::size_t j : same)
      if (Distance(middle(edges[j].piece), m) <= snap * 10) edges[i].alive = false;
    // Only survivors are listed, so later copies are compared with the one that was kept.
    if (edges[i].alive) same.push_back(i);
  }
}

// Ends that stick out bound nothing: remove edges with a free end until none is left.
void PruneDangling(std::vector<Edge>& edges, std::size_t vertexCount) {
  // Works from the free ends inwards: removing an edge may leave its other end with one edge,
  // which is then queued too. A chain hanging on a loop goes link by link, while a link between
  // two loops stays.
  std::vector<int> degree(vertexCount, 0);
  std::vector<std::vector<std::size_t>> at(vertexCount);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (!edges[i].alive) continue;
    ++degree[edges[i].u];
    ++degree[edges[i].v];
    at[edges[i].u].push_back(i);
    at[edges[i].v].push_back(i);
  }
  std::vector<int> loose;
  for (std::size_t v = 0; v < vertexCount; ++v)
    if (degree[v] == 1) loose.push_back(static_cast<int>(v));
  while (!loose.empty()) {
    const int v = loose.back();
    loose.pop_back();
    for (std::size_t i : at[v]) {
      Edge& e = edges[i];
      // The lists in at keep removed edges, so they must be skipped here.
      if (!e.alive) continue;
      e.alive = false;
      const int other = e.u == v ? e.v : e.u;
      --degree[v];
      if (--degree[other] == 1) loose.push_back(other);
    }
  }
}

// ---- Faces ------------------------------------------------------------------------------

// Direction (degrees) in which a piece leaves its start, and its turning (1/radius, positive
// when it turns counter-clockwise) to tell apart pieces leaving in the same direction.
std::pair<double, double> Leaving(const Piece& p) {
  if (const auto* s = std::get_if<Segment>(&p)) return {DirectionAngle(s->a, s->b), 0.0};
  const Arc& a = std::get<Arc>(p);
  const double sign = a.direction >= 0 ? 1 : -1;
  // The tangent is a quarter turn from the radius: at angle 0 a counter-clockwise arc leaves
  // towards 90, a clockwise one towards 270.
  return {NormalizeAngle(a.start + sign * 90), sign / a.radius};
}

// One edge walked in one direction, with the angle and turning at which it leaves its from vertex.
struct HalfEdge {
  int edge;
  bool forward;
  int from;
  int to;
  double angle;
  double turn;
};

Piece Oriented(const Edge& e, bool forward) { return forward ? e.piece : Reversed(e.piece); }

// A closed walk with its signed area: positive when it bounds a face counter-clockwise, negative
// when it runs around the outside of a figure.
struct Face {
  Path path;
  double area = 0;
  int component = 0;
};

// Walks the half-edges into closed outlines. A lone square gives two: the inside with positive
// area and the outside with negative area.
std::vector<Face> WalkFaces(const std::vector<Edge>& edges, std::size_t vertexCount, const std::vector<int>& component) {
  std::vector<HalfEdge> halves;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (!edges[i].alive) continue;
    // Both directions are pushed one after the other, so they get indices 2k and 2k + 1; finding
    // the twin by h ^ 1 depends on this.
    for (bool fwd : {true, false}) {
      const Piece p = Oriented(edges[i], fwd);
      auto [angle, turn] = Leaving(p);
      // An angle just under 360 is the same direction as 0 and would otherwise sort to the far end
      // of the list.
      if (angle > 360.0 - 1e-9) angle = 0;
      halves.push_back({static_cast<int>(i), fwd, fwd ? edges[i].u : edges[i].v, fwd ? edges[i].v : edges[i].u, angle, turn});
    }
  }
  // Outgoing half-edges of each vertex in counter-clockwise order.
  std::vector<std::vector<int>> out(vertexCount);
  for (std::size_t h = 0; h < halves.size(); ++h) out[halves[h].from].push_back(static_cast<int>(h));
  std::vector<int> position(halves.size());
  for (auto& list : out) {
    std::sort(list.begin(), list.end(), [&](int a, int b) {
      const double da = halves[a].angle - halves[b].angle;
      if (std::abs(da) > 1e-9) return da < 0;
      // With equal directions the turning decides: an arc bending clockwise comes first, then a
      // straight segment, then an arc bending counter-clockwise.
      return halves[a].turn < halves[b].turn;
    });
    for (std::size_t k = 0; k < list.size(); ++k) position[list[k]] = static_cast<int>(k);
  }
  // Half-edges come in pairs: the twin of h is h ^ 1.
  std::vector<bool> used(halves.size(), false);
  std::vector<Face> faces;
  for (std::size_t start = 0; start < halves.size(); ++start) {
    if (used[start]) continue;
    Face f;
    f.component = component[halves[start].from];
    int h = static_cast<int>(start);
    // The step to the next half-edge is one-to-one, so the walk comes back to its start, and a
    // half-edge belongs to exactly one face.
    while (!used[h]) {
      used[h] = true;
      f.path.push_back(Oriented(edges[halves[h].edge], halves[h].forward));
      // Keep the face on the left: at the far end take the edge just clockwise of the way back.
      const auto& list = out[halves[h].to];
      const int back = h ^ 1;
      const int k = position[back];
      // Adding the size before subtracting 1 keeps the index from going negative: in a list of 4,
      // position 0 leads to 3.
      h = list[(k + static_cast<int>(list.size()) - 1) % static_cast<int>(list.size())];
    }
    f.area = SignedArea(f.path);
    faces.push_back(std::move(f));
  }
  return faces;
}

// Labels vertices joined by live edges with a common representative, by union-find. The label is
// just a vertex id; only equality between labels means something.
std::vector<int> Components(const std::vector<Edge>& edges, std::size_t vertexCount) {
  std::vector<int> parent(vertexCount);
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  for (const Edge& e : edges)
    if (e.alive) parent[find(e.u)] = find(e.v);
  std::vector<int> c(vertexCount);
  for (std::size_t i = 0; i < vertexCount; ++i) c[i] = find(static_cast<int>(i));
  return c;
}

// The region around a point that the pieces bound.
std::optional<Region> RegionOfPieces(const std::vector<Piece>& pieces, Point inner, double snap) {
  VertexIndex vertices(snap);
  std::vector<Edge> edges = BuildEdges(pieces, snap, vertices);
  const std::size_t vertexCount = vertices.points().size();
  // Duplicates go before pruning: a free end drawn twice would count two edges at its tip and
  // never be seen as loose.
  DropDuplicates(edges, snap);
  PruneDangling(edges, vertexCount);
  const std::vector<int> component = Components(edges, vertexCount);
  std::vector<Face> faces = WalkFaces(edges, vertexCount, component);

  // Walks with less area than a snap square are slivers or lines run there and back, not regions.
  const double minArea = snap * snap;
  const Face* best = nullptr;
  for (const Face& f : faces) {
    // Faces of nested figures can all hold the point, and the smallest is the one directly around
    // it. The area and box tests come before Locate to spare its cost.
    if (f.area <= minArea || (best && f.area >= best->area)) continue;
    if (!BoundsOf(f.path).Contains(inner)) continue;
    if (Locate(inner, f.path, snap) == Location::kInside) best = &f;
  }
  if (!best) return std::nullopt;

  Region region;
  region.outer = best->path;
  // Islands: the outlines (clockwise walks) of other figures lying inside, not inside each other.
  std::vector<const Face*> islands;
  for (const Face& f : faces) {
    // Negative walks are the outsides of figures. The one with the outline's own component runs
    // around the chosen figure itself and cannot be an island.
    if (f.area >= -minArea || f.component == best->component) continue;
    // One point decides for the whole figure, because figures that meet would have been joined
    // into one component.
    if (Locate(StartOf(f.path.front()), best->path, snap) != Location::kInside) continue;
    islands.push_back(&f);
  }
  for (const Face* f : islands) {
    bool nested = false;
    // An island of area 9 within one of area 25 is no hole of its own, since the larger one
    // already takes out that part.
    for (const Face* g : islands)
      if (g != f && -g->area > -f->area && Locate(StartOf(f->path.front()), g->path, snap) == Location::kInside)
        nested = true;
    if (!nested) region.holes.push_back(f->path);
  }
  return region;
}

}  // namespace

std::optional<Region> RegionAroundPoint(std::span<const BoundaryCurve> curves, Point inner,
                                        const ContourOptions& options) {
  const double size = Scale(SizeOf(curves), inner.x, inner.y);
  // Without a given snap, a size of 1000 yields 0.0001.
  const double snap = options.snap > 0 ? options.snap : 1e-7 * size;
  const std::vector<Piece> pieces = CollectPieces(curves, options, snap);
  // A point on a piece has no definite side, so there is no region, even if that piece bounds
  // nothing.
  for (const Piece& p : pieces)
    if (DistanceToPiece(inner, p) <= snap) return std::nullopt;
  // First the pieces near the point, in a window that grows: a region lying well inside the window
  // is bounded by what lies inside it, and the pieces past it cut only each other out there, so it is
  // the region all of them give. Else, all of them.
  std::vector<Box> boxes(pieces.size());
  Box all;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    boxes[i] = BoundsOf(pieces[i]);
    all.Merge(boxes[i]);
  }
  if (pieces.size() > kWindowedFrom && !all.empty()) {
    const double extent = std::max(all.width(), all.height());
    // 10000 pieces spread over 1000 start with half = 20; if evenly spread, a window 40 wide meets
    // around 16 of them.
    double half = 2 * extent / std::sqrt(static_cast<double>(pieces.size()));
    for (; half < extent; half *= 2) {
      Box window;
      window.Add({inner.x - half, inner.y - half});
      window.Add({inner.x + half, inner.y + half});
      std::vector<Piece> near;
      for (std::size_t i = 0; i < pieces.size(); ++i)
        if (boxes[i].Overlaps(window, snap)) near.push_back(pieces[i]);
      // The window already holds all pieces, so the full solution below does the same work.
      if (near.size() == pieces.size()) break;
      auto region = RegionOfPieces(near, inner, snap);
      // The boundary is not complete within this window, so a larger one is tried.
      if (!region) continue;
      Box inside;
      // The margin is an eighth of half: with half = 16 the outline must stay within 14 of the
      // point. An outline nearer the window's edge could change once pieces beyond it are
      // included.
      inside.Add({window.min.x + half / 8, window.min.y + half / 8});
      inside.Add({window.max.x - half / 8, window.max.y - half / 8});
      const Box got = BoundsOf(region->outer);
      if (inside.Contains(got.min) && inside.Contains(got.max)) return region;
    }
  }
  return RegionOfPieces(pieces, inner, snap);
}

Path ContourAroundPoint(std::span<const BoundaryCurve> curves, Point inner, const ContourOptions& options) {
  auto region = RegionAroundPoint(curves, inner, options);
  // An empty path means that no region was found. Holes are dropped here.
  return region ? std::move(region->outer) : Path{};
}

}  // namespace geom

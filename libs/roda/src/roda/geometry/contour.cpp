/*
 * Cuts closed plan outlines of straight and arc segments against one another and tells whether a
 * point lies inside one. Cut drives the rest: it builds the loops of both contours, splits each
 * segment at its crossings with the other outline, marks each piece by where its middle lies, and
 * reassembles the outlines from the marked pieces. The containment test turns each loop into a
 * polygon, with arcs replaced by chords. Loops hold plain pointers into the parts, so they must be
 * built again after parts are replaced and before Contains is asked.
 */
#include "roda/geometry/contour.h"

#include <algorithm>
#include <cmath>

#include "appbase/binding/host_binding.h"
#include "roda/geometry/plan_lines.h"

namespace roda {
namespace {

constexpr double kTwoPi = 2 * 3.14159265358979323846;
constexpr int kPerTurn = 30;
// The modes of DrawParts: everything, only segments the contour owns itself, or only those that a
// cut brought in from another contour.
constexpr int kDrawAll = 0, kDrawOwn = 1, kDrawOthers = 2;

double AngleAbout(const PlanPoint& centre, const PlanPoint& q) {
  return AngleFromTo({1, 0}, {q.x - centre.x, q.y - centre.y});
}

// Turns first and shifts afterwards. With origin (5, 0) and half a turn, (1, 0) becomes (4, 0);
// shifting first would give (-6, 0).
PlanPoint Map(const PlanPoint& p, const PlanPoint& origin, double theta) {
  PlanPoint q = p;
  q.Rotate(theta);
  return {q.x + origin.x, q.y + origin.y};
}

// Undoes Map, so the steps run in reverse: the shift is taken off before turning back.
PlanPoint Unmap(const PlanPoint& p, const PlanPoint& origin, double theta) {
  PlanPoint q{p.x - origin.x, p.y - origin.y};
  q.Rotate(-theta);
  return q;
}

// The points of a loop entry: an arc's polygon without its last point, a line's start.
void AppendEntry(const CBEPart& part, bool forward, std::vector<PlanPoint>& polygon) {
  if (const auto* arc = dynamic_cast<const CBEPartCirc*>(&part)) {
    CBEPartCirc run = *arc;
    // A loop may run an arc from its end to its start. Swapping the ends and turning clockwise
    // visits the same curve backwards; swapping alone would describe the rest of the circle.
    if (!forward) {
      std::swap(run.x1, run.x2);
      std::swap(run.y1, run.y2);
      run.dir = -1;
    }
    std::vector<PlanPoint> points = PolygoniseArc(run, kPerTurn);
    // The arc's last point is the start of the next entry in the loop and would otherwise stand in
    // the polygon twice.
    points.pop_back();
    polygon.insert(polygon.end(), points.begin(), points.end());
  } else {
    polygon.push_back(forward ? part.Start() : part.End());
  }
}

// Tests two points moved diagonally by the tolerance and accepts either. A point in the middle of
// a horizontal or vertical edge thus counts as inside, whichever side the interior is on.
bool PolygonHolds(const std::vector<PlanPoint>& polygon, const PlanPoint& p) {
  return PointInPolygon({p.x + kTolerance, p.y + kTolerance}, polygon) ||
         PointInPolygon({p.x - kTolerance, p.y - kTolerance}, polygon);
}

// Appends the crossings of a line or an arc with an arc, as found by the host. Without a host or a
// point array nothing is added, which callers see as no crossings.
void ArcCrossings(dt::automation::IMathematic2D& math, const CBEPart& part, const CBEPartCirc& arc,
                  std::vector<PlanPoint>& out) {
  auto& host = appbase::GetDraftonObject();
  const auto points = host ? host->NewArray(dt::automation::kPointArray) : nullptr;
  if (!points) return;
  const double from = AngleAbout(arc.Centre(), arc.Start()) * kRadian, to = AngleAbout(arc.Centre(), arc.End()) * kRadian;
  if (const auto* other = dynamic_cast<const CBEPartCirc*>(&part)) {
    const double from1 = AngleAbout(other->Centre(), other->Start()) * kRadian;
    const double to1 = AngleAbout(other->Centre(), other->End()) * kRadian;
    math.ArcArcCrossings(other->xc, other->yc, other->Radius(), from1, to1, static_cast<std::int16_t>(other->dir),
                         arc.xc, arc.yc, arc.Radius(), from, to, static_cast<std::int16_t>(arc.dir), *points);
  } else {
    math.LineArcCrossings(part.x1, part.y1, part.x2, part.y2, arc.xc, arc.yc, arc.Radius(), from, to,
                          static_cast<std::int16_t>(arc.dir), *points);
  }
  // One structure is reused for every point, so its coordinates are copied out before the next
  // read. Properties 1 and 2 are x and y and must hold doubles.
  const auto point = host->NewParamStruct(dt::automation::param::kPoint);
  for (int i = 0; point && i < points->Count(); ++i) {
    if (!points->Read(i, *point)) continue;
    const auto x = point->Property(1), y = point->Property(2);
    out.push_back({std::get<double>(x), std::get<double>(y)});
  }
}

// Pieces of a line or an arc between its crossings, owned by the contour when inside it.
template <class Part>
void SplitAt(const Part& part, std::vector<PlanPoint> points, const CBEContour& contour,
             std::vector<std::unique_ptr<CBEPart>>& out) {
  // Expects the points sorted along the part. Crossings at its own ends are dropped, as they would
  // make pieces without length: on a line from 0 to 10, crossings at 0 and 4 give the pieces 0 to
  // 4 and 4 to 10.
  std::erase_if(points, [&](const PlanPoint& p) { return Coincide(p, part.Start()) || Coincide(p, part.End()); });
  PlanPoint from = part.Start();
  points.push_back(part.End());
  for (const PlanPoint& to : points) {
    // Copying the whole part keeps its kind and, for an arc, its centre; only the ends, direction
    // and owner are set anew.
    auto piece = std::make_unique<Part>(part);
    piece->x1 = from.x, piece->y1 = from.y, piece->x2 = to.x, piece->y2 = to.y;
    if constexpr (std::is_same_v<Part, CBEPartCirc>) piece->dir = 1;
    // Between two neighbouring crossings a piece does not change sides, so its middle speaks for
    // all of it. A piece outside keeps the owner it had.
    piece->owner = contour.Contains(piece->MidPoint()) ? contour.id : part.owner;
    out.push_back(std::move(piece));
    from = to;
  }
}

}  // namespace

// How far beside a piece its two sides are probed: well past the tolerance of the containment test.
constexpr double kSideProbe = 0.01;

bool Coincide(const PlanPoint& a, const PlanPoint& b) {
  return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance;
}

// Direction does not matter for lines. Arcs with swapped ends match only when their directions
// differ: counter-clockwise from (1, 0) to (-1, 0) about the origin is the upper half circle,
// while the swapped ends in the same direction give the lower half. A line never equals an arc.
bool SameAs(const CBEPart& a, const CBEPart& b) {
  const auto* ca = dynamic_cast<const CBEPartCirc*>(&a);
  const auto* cb = dynamic_cast<const CBEPartCirc*>(&b);
  if (!ca && !cb) {
    return (Coincide(a.Start(), b.Start()) && Coincide(a.End(), b.End())) ||
           (Coincide(a.Start(), b.End()) && Coincide(a.End(), b.Start()));
  }
  if (!ca || !cb || !Coincide(ca->Centre(), cb->Centre())) return false;
  return (Coincide(a.Start(), b.Start()) && Coincide(a.End(), b.End()) && ca->dir == cb->dir) ||
         (Coincide(a.Start(), b.End()) && Coincide(a.End(), b.Start()) && ca->dir != cb->dir);
}

std::vector<PlanPoint> PolygoniseArc(const CBEPartCirc& arc, int perTurn) {
  const PlanPoint c = arc.Centre();
  const double r = arc.Radius();
  const double a1 = AngleAbout(c, arc.Start()), a2 = AngleAbout(c, arc.End());
  double start = a1, sweep = 0, sign = 1;
  if (arc.dir >= 0) {
    // An end angle not beyond the start gets a full turn added: from 350° to 10° the sweep is 20°.
    // Equal angles therefore mean a whole circle, not an empty arc.
    sweep = (a2 <= a1 ? a2 + kTwoPi : a2) - a1;
  } else {
    // Clockwise the start is raised instead: from 10° to 350° it becomes 370° and the sweep is
    // again 20°.
    start = a2 >= a1 ? a1 + kTwoPi : a1;
    sweep = start - a2;
    sign = -1;
  }
  // The count is cut to a whole number and includes both ends. At 30 per turn a quarter circle
  // gives 7.5, so 7 points 15° apart. The minimum of 2 keeps the step below from dividing by zero.
  const int n = static_cast<int>(std::max(2.0, perTurn * sweep / kTwoPi));
  const double step = sweep / (n - 1);
  std::vector<PlanPoint> points;
  for (int i = 0; i < n; ++i) {
    const double a = start + sign * i * step;
    points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return points;
}

// Even-odd test with a ray towards greater x: each edge met at or beyond the point flips the
// answer. In a square from 0 to 4, the point (1, 2) meets only the right edge, one flip, and is
// inside.
bool PointInPolygon(const PlanPoint& p, const std::vector<PlanPoint>& polygon) {
  const std::size_t n = polygon.size();
  bool inside = false;
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint &a = polygon[i], &b = polygon[(i + 1) % n];
    if (a.y == b.y) continue;
    if ((a.y > p.y && b.y > p.y) || (a.y < p.y && b.y < p.y)) continue;
    const PlanPoint& upper = a.y > b.y ? a : b;
    // A vertex exactly at the ray's height counts only for edges that have it as their upper end.
    // An outline passing through the height there flips once, a peak twice and a low point not at
    // all, so touching a vertex does not upset the parity.
    if (p.y == upper.y) {
      if (upper.x >= p.x) inside = !inside;
      continue;
    }
    if (p.y == std::min(a.y, b.y)) continue;
    const double t = (p.y - a.y) / (b.y - a.y);
    if (t > 0 && t < 1 && a.x + t * (b.x - a.x) >= p.x) inside = !inside;
  }
  return inside;
}

void CBEPartRect::Draw(const appbase::DocumentDriver& doc, int style) const {
  if (doc) doc->DrawLine(x1, y1, x2, y2, style);
}

void CBEPartCirc::Draw(const appbase::DocumentDriver& doc, int style) const {
  if (!doc) return;
  doc->DrawArcByPoints(xc, yc, Radius(), x1, y1, x2, y2, static_cast<std::int16_t>(dir), style);
}

PlanPoint CBEPartCirc::MidPoint() const {
  const double a1 = AngleAbout(Centre(), Start()), a2 = AngleAbout(Centre(), End());
  // When the arc passes the zero angle, a full turn is added before halving: 350° and 10° give
  // 360°, not 180°. For a whole circle the middle is the point opposite its start.
  const double m = a2 > a1 ? (a1 + a2) / 2 : (a1 + a2 + kTwoPi) / 2;
  const double r = Radius();
  return {xc + r * std::cos(m), yc + r * std::sin(m)};
}

std::vector<PlanPoint> Crossings(const CBEPart& part, const CBEContour& contour) {
  std::vector<PlanPoint> points;
  auto& math = appbase::GetMath2D();
  for (const auto& other : contour.parts) {
    const auto* arc = dynamic_cast<const CBEPartCirc*>(other.get());
    const auto* self = dynamic_cast<const CBEPartCirc*>(&part);
    if (!arc && !self) {
      PlanPoint x;
      // Two straight segments are solved here without the host; only pairs with an arc need its
      // mathematics, and without it those pairs give no points.
      if (SegmentIntersection(part.Start(), part.End(), other->Start(), other->End(), x)) points.push_back(x);
    } else if (math) {
      // One of the two is an arc: the host's mathematics, the arc second.
      if (arc) {
        ArcCrossings(*math, part, *arc, points);
      } else {
        ArcCrossings(*math, *other, *self, points);
      }
    }
  }
  return points;
}

void CBEPartRect::Split(const CBEContour& contour, std::vector<std::unique_ptr<CBEPart>>& out) const {
  std::vector<PlanPoint> points = Crossings(*this, contour);
  const PlanPoint s = Start();
  // SplitAt walks the points in order, and along a straight line the distance from the start gives
  // that order.
  std::stable_sort(points.begin(), points.end(), [&](const PlanPoint& a, const PlanPoint& b) {
    return std::hypot(a.x - s.x, a.y - s.y) < std::hypot(b.x - s.x, b.y - s.y);
  });
  SplitAt(*this, std::move(points), contour, out);
}

void CBEPartCirc::Split(const CBEContour& contour, std::vector<std::unique_ptr<CBEPart>>& out) const {
  std::vector<PlanPoint> points = Crossings(*this, contour);
  const PlanPoint from{x1 - xc, y1 - yc};
  // For an arc the order is the angle turned from its start about the centre; straight distance
  // would fail beyond half a turn, where points come nearer to the start again.
  const auto around = [&](const PlanPoint& q) { return AngleFromTo(from, {q.x - xc, q.y - yc}); };
  std::stable_sort(points.begin(), points.end(),
                   [&](const PlanPoint& a, const PlanPoint& b) { return around(a) < around(b); });
  SplitAt(*this, std::move(points), contour, out);
}

// The loops are not copied, since their entries point into the other contour's parts; the copy
// needs BuildLoops before Contains.
CBEContour::CBEContour(const CBEContour& other) : id(other.id) {
  for (const auto& p : other.parts) parts.push_back(p->Clone());
}

CBEContour& CBEContour::operator=(const CBEContour& other) {
  // Without this check, assigning a contour to itself would clear the very parts about to be
  // cloned.
  if (this == &other) return *this;
  id = other.id;
  parts.clear();
  for (const auto& p : other.parts) parts.push_back(p->Clone());
  return *this;
}

// Takes ownership of the part, which must not be null, and overwrites any owner id it carried.
void CBEContour::AddPart(std::unique_ptr<CBEPart> part) {
  part->owner = id;
  parts.push_back(std::move(part));
}

// An arc's centre moves with its ends, so its radius stays the same, and a rotation leaves its
// direction valid. The parts are changed in place, so pointers held by loops still hold.
void CBEContour::Place(const PlanPoint& origin, double theta) {
  for (auto& p : parts) {
    const PlanPoint s = Map(p->Start(), origin, theta), e = Map(p->End(), origin, theta);
    p->x1 = s.x, p->y1 = s.y, p->x2 = e.x, p->y2 = e.y;
    if (auto* arc = dynamic_cast<CBEPartCirc*>(p.get())) {
      const PlanPoint c = Map(arc->Centre(), origin, theta);
      arc->xc = c.x, arc->yc = c.y;
    }
  }
}

void CBEContour::Unplace(const PlanPoint& origin, double theta) {
  for (auto& p : parts) {
    const PlanPoint s = Unmap(p->Start(), origin, theta), e = Unmap(p->End(), origin, theta);
    p->x1 = s.x, p->y1 = s.y, p->x2 = e.x, p->y2 = e.y;
    if (auto* arc = dynamic_cast<CBEPartCirc*>(p.get())) {
      const PlanPoint c = Unmap(arc->Centre(), origin, theta);
      arc->xc = c.x, arc->yc = c.y;
    }
  }
}

void CBEContour::DrawParts(const appbase::DocumentDriver& doc, int mode, int style) const {
  for (const auto& p : parts) {
    if (mode == kDrawAll || (mode == kDrawOwn && p->owner == id) || (mode == kDrawOthers && p->owner != id)) {
      p->Draw(doc, style);
    }
  }
}

// Starts a walk from each segment in turn and follows touching ends until it returns to that
// segment. Where several segments touch, the first in storage order is taken. Chains that do not
// close within as many steps as there are parts give no loop.
void CBEContour::BuildLoops() {
  loops.clear();
  const std::size_t n = parts.size();
  std::vector<bool> used(n, false), saved(n, false);
  // The segment that goes on from the end of the current one (its start when run backwards).
  const auto next = [&](std::size_t current, bool forward, std::size_t& found, bool& foundForward) {
    const PlanPoint end = forward ? parts[current]->End() : parts[current]->Start();
    for (std::size_t k = 0; k < n; ++k) {
      if (k == current) continue;
      if (Coincide(parts[k]->Start(), end)) {
        found = k, foundForward = true;
      } else if (Coincide(parts[k]->End(), end)) {
        found = k, foundForward = false;
      } else {
        continue;
      }
      used[k] = true;
      return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<CBELoopEntry> loop{{parts[i].get(), true}};
    std::size_t current = i;
    bool forward = true, closed = false;
    for (std::size_t attempt = 0; attempt < n && !closed; ++attempt) {
      std::size_t k = 0;
      bool f = true;
      if (!next(current, forward, k, f)) continue;
      if (k == i) {
        closed = true;
        break;
      }
      loop.push_back({parts[k].get(), f});
      current = k;
      forward = f;
    }
    if (!closed) {
      // Segments touched by a failed walk are unmarked again, so that only closed loops count
      // towards the early stop below.
      used = saved;
      continue;
    }
    // Starting from another segment of a loop finds the same loop again. It is recognised by
    // holding the same parts, in whatever order.
    const bool known = std::any_of(loops.begin(), loops.end(), [&](const std::vector<CBELoopEntry>& other) {
      if (other.size() != loop.size() || loop.empty()) return false;
      return std::all_of(loop.begin(), loop.end(), [&](const CBELoopEntry& e) {
        return std::any_of(other.begin(), other.end(), [&](const CBELoopEntry& o) { return o.part == e.part; });
      });
    });
    if (!known) loops.push_back(std::move(loop));
    if (std::all_of(used.begin(), used.end(), [](bool b) { return b; })) break;
    saved = used;
  }
}

bool CBEContour::Contains(const PlanPoint& p) const {
  // A lone full circle is handled apart from the loops, because BuildLoops never joins a segment
  // to itself.
  if (parts.size() == 1 && Coincide(parts[0]->Start(), parts[0]->End())) {
    const auto* arc = dynamic_cast<const CBEPartCirc*>(parts[0].get());
    if (!arc) return false;
    std::vector<PlanPoint> polygon = PolygoniseArc(*arc, kPerTurn);
    polygon.pop_back();
    return PolygonHolds(polygon, p);
  }
  for (const auto& loop : loops) {
    std::vector<PlanPoint> polygon;
    for (const CBELoopEntry& e : loop) AppendEntry(*e.part, e.forward, polygon);
    // One loop is enough, so a point within an inner loop counts as inside as well.
    if (PolygonHolds(polygon, p)) return true;
  }
  return false;
}

bool CBEContour::OnOutline(const PlanPoint& p) const {
  for (const auto& part : parts) {
    if (part->IsArc()) continue;
    const double dx = part->x2 - part->x1, dy = part->y2 - part->y1, length2 = dx * dx + dy * dy;
    if (length2 <= 0) continue;
    // The nearest point is held to the segment itself: for a part from (0, 0) to (10, 0) and the
    // point (12, 0), t is 1.2, held to 1, and the distance is 2.
    const double t = std::clamp(((p.x - part->x1) * dx + (p.y - part->y1) * dy) / length2, 0.0, 1.0);
    if (std::hypot(part->x1 + t * dx - p.x, part->y1 + t * dy - p.y) < kTolerance) return true;
  }
  return false;
}

// Takes the other contour's area out of this one; when mutual, the other loses the same overlap
// too. Squares from (0, 0) to (4, 4) and from (2, 2) to (6, 6) then both keep L shapes of area 12.
// The two ids must differ, since the owner alone tells which side a piece fell on.
void CBEContour::Cut(CBEContour& other, bool mutual) {
  BuildLoops();
  other.BuildLoops();
  std::vector<std::unique_ptr<CBEPart>> pa, pb;
  // Both outlines are split before either is changed, as each split needs the other's uncut parts
  // and loops.
  for (const auto& p : parts) p->Split(other, pa);
  for (const auto& p : other.parts) p->Split(*this, pb);
  // A straight piece of the other outline lying on this one's own outline (a quarter's edge along a layer's
  // face) borders what is left only when the remainder lies on one side of it: else it would stand in the
  // outline as a stray edge, between two regions the cut leaves none of.
  if (!mutual) {
    std::erase_if(pb, [&](const std::unique_ptr<CBEPart>& p) {
      if (p->owner != id || p->IsArc()) return false;
      const PlanPoint m = p->MidPoint();
      if (!OnOutline(m)) return false;
      const double length = std::hypot(p->x2 - p->x1, p->y2 - p->y1);
      // Drops a piece without length, and so keeps the division below from a zero length.
      if (length < kTolerance) return true;
      const double nx = -(p->y2 - p->y1) / length * kSideProbe, ny = (p->x2 - p->x1) / length * kSideProbe;
      const auto left = [&](const PlanPoint& q) { return Contains(q) && !other.Contains(q); };
      // Equal answers mean that the remainder lies on both sides or on neither, so the piece
      // borders nothing. A piece from (0, 0) to (4, 0) is probed at (2, 0.01) and (2, -0.01).
      return left({m.x + nx, m.y + ny}) == left({m.x - nx, m.y - ny});
    });
  }
  std::vector<std::unique_ptr<CBEPart>> mine, theirs;
  for (auto& p : pa) {
    if (p->owner != other.id) {
      mine.push_back(std::move(p));
    } else if (mutual) {
      p->owner = id;
      theirs.push_back(std::move(p));
    }
  }
  for (auto& p : pb) {
    if (p->owner == id) {
      // The edge now closes this outline but carries the other contour's id, which lets DrawParts
      // tell cut edges from the contour's own.
      p->owner = other.id;
      mine.push_back(std::move(p));
    } else if (mutual) {
      theirs.push_back(std::move(p));
    }
  }
  parts = std::move(mine);
  // The loops pointed into the parts just replaced. When the cut is not mutual, the other contour
  // keeps both its parts and its loops.
  loops.clear();
  if (mutual) {
    other.parts = std::move(theirs);
    other.loops.clear();
  }
}

}  // namespace roda

/*
 * Works out part geometry in two stages: sketches become loft profiles in space, and a plane is
 * then cut through the surface between those profiles. PlaneOf and ToSpace place the sketch points
 * that ClosedOutline has chained, and BuildLoftProfiles stores the result in the loft.
 * SectionCurves reads only those stored profiles, so they must be built before a section is asked
 * for. Points of neighbouring profiles are matched by index, which is why the profiles need equal
 * point counts.
 */
#include "host/part3d/part_geometry.h"

#include <array>
#include <cmath>
#include <map>

namespace host::part_geometry {
namespace {

Vec3 Add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Scale(const Vec3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Sine and cosine of an angle in degrees, exact at the quarter turns the libraries use.
std::pair<double, double> SinCos(double angle) {
  const double quarters = angle / 90.0;
  if (quarters == std::floor(quarters) && std::fabs(quarters) < 1e9) {
    static constexpr std::array<std::pair<double, double>, 4> kQuarter{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    // The remainder of a negative number is negative in C++, hence the added 4: -90 degrees gives
    // q = -1, then 3, and the pair (-1, 0).
    const long long q = static_cast<long long>(quarters);
    return kQuarter[static_cast<std::size_t>(((q % 4) + 4) % 4)];
  }
  const double r = angle * M_PI / 180.0;
  return {std::sin(r), std::cos(r)};
}

bool Near(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y) <= kJoinTolerance; }

}  // namespace

// A number other than 2 or 3 gives the XY plane, so this lookup has no failing case.
PlaneFrame DefaultPlane(int number) {
  switch (number) {
    case 2:
      return {{0, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    case 3:
      return {{0, 0, 0}, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}};
    default:
      return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  }
}

std::optional<PlaneFrame> PlaneOf(const Part3D& part, int planeId) {
  // Signed sum of the offsets met on the way to the default plane. Offset planes are parallel to
  // their base, so one shift along its normal does for the whole chain: 10 forward and 4 back give
  // 6.
  double along = 0;
  // A chain of offsets is at most as long as the part has entities; a longer one is a ring.
  for (std::size_t steps = 0; steps <= part.entities.size(); ++steps) {
    const PartEntity* e = part.Find(planeId);
    const PartPlane* plane = e ? std::get_if<PartPlane>(&e->data) : nullptr;
    if (!plane) return std::nullopt;
    if (plane->base != 0) {
      PlaneFrame frame = DefaultPlane(plane->base);
      frame.origin = Add(frame.origin, Scale(frame.n, along));
      return frame;
    }
    along += plane->direction ? plane->offset : -plane->offset;
    planeId = plane->from;
  }
  return std::nullopt;
}

// The point is turned first and then laid along the axes: at 90 degrees (1, 0) becomes (0, 1), one
// unit along v.
Vec3 ToSpace(const PlaneFrame& plane, double angle, Pt p) {
  const auto [s, c] = SinCos(angle);
  const double x = p.x * c - p.y * s, y = p.x * s + p.y * c;
  return Add(plane.origin, Add(Scale(plane.u, x), Scale(plane.v, y)));
}

// Undoes ToSpace by turning the other way; the distance from the plane along n is lost.
Pt ToSketch(const PlaneFrame& plane, double angle, const Vec3& p) {
  const Vec3 d = Sub(p, plane.origin);
  const double x = Dot(d, plane.u), y = Dot(d, plane.v);
  const auto [s, c] = SinCos(angle);
  return {x * c + y * s, -x * s + y * c};
}

std::optional<std::vector<Pt>> ClosedOutline(const std::vector<SketchCurve>& curves) {
  if (curves.empty()) return std::nullopt;
  std::vector<Pt> outline;
  if (curves.size() == 1 && curves[0].closed) {
    outline = curves[0].points;
  } else {
    std::vector<bool> used(curves.size(), false);
    // Checked before any joining, because the search below takes front() and back() of the points.
    for (const SketchCurve& c : curves) {
      if (c.closed || c.points.empty()) return std::nullopt;
    }
    outline = curves[0].points;
    used[0] = true;
    for (std::size_t joined = 1; joined < curves.size(); ++joined) {
      bool found = false;
      // The outline grows only at its end and takes the first unused curve that touches it, so
      // where several curves meet in a point their order in the sketch decides.
      for (std::size_t k = 0; k < curves.size() && !found; ++k) {
        if (used[k]) continue;
        const auto& pts = curves[k].points;
        if (Near(pts.front(), outline.back())) {
          outline.insert(outline.end(), pts.begin() + 1, pts.end());
        } else if (Near(pts.back(), outline.back())) {
          // This curve runs against the outline, so it is added backwards; as in the case above,
          // the shared point is skipped.
          outline.insert(outline.end(), pts.rbegin() + 1, pts.rend());
        } else {
          continue;
        }
        used[k] = found = true;
      }
      if (!found) return std::nullopt;
    }
    if (outline.size() < 2 || !Near(outline.front(), outline.back())) return std::nullopt;
  }
  // The closing point repeats the first: four lines of a rectangle chain to five points and leave
  // four.
  if (outline.size() > 1 && Near(outline.front(), outline.back())) outline.pop_back();
  if (outline.size() < 3) return std::nullopt;
  return outline;
}

bool BuildLoftProfiles(const Part3D& part, PartLoft& loft) {
  loft.profiles.clear();
  if (loft.sketches.size() < 2 || loft.sketches.size() > kMaxLoftProfiles) return false;
  std::vector<std::vector<Vec3>> profiles;
  for (const int id : loft.sketches) {
    const PartEntity* e = part.Find(id);
    const PartSketch* sketch = e ? std::get_if<PartSketch>(&e->data) : nullptr;
    if (!sketch) return false;
    const auto plane = PlaneOf(part, sketch->plane);
    const auto outline = ClosedOutline(sketch->curves);
    if (!plane || !outline) return false;
    if (!profiles.empty() && outline->size() != profiles.front().size()) return false;
    std::vector<Vec3>& profile = profiles.emplace_back();
    for (const Pt& p : *outline) profile.push_back(ToSpace(*plane, sketch->angle, p));
  }
  // Stored only when each sketch has passed, so a failure part way leaves the loft with no
  // profiles.
  loft.profiles = std::move(profiles);
  return true;
}

std::vector<SpaceCurve> SectionCurves(const PartLoft& loft, const PlaneFrame& plane) {
  const std::size_t rows = loft.profiles.size();
  if (rows < 2) return {};
  const std::size_t cols = loft.profiles.front().size();
  for (const auto& p : loft.profiles) {
    if (p.size() != cols) return {};
  }
  const auto height = [&](std::size_t i, std::size_t j) { return Dot(Sub(loft.profiles[i][j], plane.origin), plane.n); };
  // A point exactly on the plane counts as outside. The ends of a crossed edge therefore never
  // have equal heights, and the division in `crossing` is never by zero.
  const auto inside = [&](std::size_t i, std::size_t j) { return height(i, j) > 0; };
  // Crossing nodes: an edge along profile i from point j to j + 1 is node i·cols + j; an edge between
  // profiles i and i + 1 at point j is node (rows + i)·cols + j.
  const auto alongNode = [&](std::size_t i, std::size_t j) { return i * cols + j % cols; };
  // With 2 profiles of 4 points, the edge along profile 1 from point 2 is node 6 and the edge
  // across at point 1 is node 9.
  const auto acrossNode = [&](std::size_t i, std::size_t j) { return (rows + i) * cols + j % cols; };
  std::map<std::size_t, Vec3> points;
  std::map<std::size_t, std::vector<std::size_t>> links;
  const auto crossing = [&](std::size_t node, std::size_t i1, std::size_t j1, std::size_t i2, std::size_t j2) {
    if (inside(i1, j1) == inside(i2, j2)) return false;
    // Neighbouring cells share an edge; its point is computed once, and the shared node number is
    // what joins their pieces into a curve.
    if (!points.count(node)) {
      const double h1 = height(i1, j1), h2 = height(i2, j2);
      const Vec3& a = loft.profiles[i1][j1];
      // Heights 3 and -1 put the crossing at 3 / 4 of the way from the first point to the second.
      points[node] = Add(a, Scale(Sub(loft.profiles[i2][j2], a), h1 / (h1 - h2)));
    }
    return true;
  };
  const auto link = [&](std::size_t a, std::size_t b) {
    links[a].push_back(b);
    links[b].push_back(a);
  };
  for (std::size_t i = 0; i + 1 < rows; ++i) {
    for (std::size_t j = 0; j < cols; ++j) {
      const std::size_t k = (j + 1) % cols;
      // The cell's edges in turn: along profile i, across at k, along profile i + 1, across at j.
      const std::array<std::size_t, 4> node{alongNode(i, j), acrossNode(i, k), alongNode(i + 1, j), acrossNode(i, j)};
      const std::array<bool, 4> crossed{crossing(node[0], i, j, i, k), crossing(node[1], i, k, i + 1, k),
                                        crossing(node[2], i + 1, j, i + 1, k), crossing(node[3], i, j, i + 1, j)};
      std::vector<std::size_t> hit;
      for (std::size_t e = 0; e < 4; ++e) {
        if (crossed[e]) hit.push_back(node[e]);
      }
      // Going round a cell the side changes an even number of times, so 0, 2 or 4 edges are
      // crossed.
      if (hit.size() == 2) {
        link(hit[0], hit[1]);
      } else if (hit.size() == 4) {
        // Heights 3, -1, 3, -1 in turn have the mean 1, on the side of corner (i, j), so the two
        // high corners stay joined.
        const double centre = (height(i, j) + height(i, k) + height(i + 1, k) + height(i + 1, j)) / 4;
        if ((centre > 0) == inside(i, j)) {
          // The corners at (i, j) and (i + 1, k) join through the centre: cut off the other two.
          link(node[0], node[1]);
          link(node[2], node[3]);
        } else {
          link(node[0], node[3]);
          link(node[1], node[2]);
        }
      }
    }
  }
  std::vector<SpaceCurve> curves;
  std::map<std::size_t, bool> done;
  // A node has one link on the first or last profile and two elsewhere, so a walk to the next node
  // not yet done never has to branch.
  const auto follow = [&](std::size_t start, bool closed) {
    SpaceCurve curve;
    curve.closed = closed;
    std::size_t at = start;
    for (;;) {
      done[at] = true;
      curve.points.push_back(points[at]);
      std::size_t next = at;
      for (const std::size_t n : links[at]) {
        if (!done[n]) {
          next = n;
          break;
        }
      }
      if (next == at) break;
      at = next;
    }
    curves.push_back(std::move(curve));
  };
  // Open curves go first, from an end: a start in the middle would follow one half only and mark
  // it closed.
  for (const auto& [node, linked] : links) {
    if (linked.size() == 1 && !done[node]) follow(node, false);
  }
  // What is left has two links at each node and so forms rings.
  for (const auto& [node, linked] : links) {
    if (!done[node]) follow(node, true);
  }
  return curves;
}

std::vector<SpaceCurve> SectionOf(const Part3D& part, const PartSection& section) {
  std::vector<SpaceCurve> curves;
  const auto plane = PlaneOf(part, section.plane);
  if (!plane) return curves;
  for (const PartEntity& e : part.entities) {
    const PartLoft* loft = std::get_if<PartLoft>(&e.data);
    if (!loft || !e.created) continue;
    for (SpaceCurve& c : SectionCurves(*loft, *plane)) curves.push_back(std::move(c));
  }
  return curves;
}

}  // namespace host::part_geometry

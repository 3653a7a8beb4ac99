#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "example_runs.h"

// Neighbouring parts of an assembly's section are hatched apart: two parts whose hatches share a
// stretch of boundary run in other directions or at other steps, where three parts meet each other
// too.

namespace manway_neighbour_hatches_examples {
namespace {

constexpr double kOnLine = 1e-3;
constexpr double kShared = 0.01;

struct Hatch {
  host::ObjectRef part;  // the macro the hatch lies in: one part's drawing or section
  double direction = 0;  // 0 to 180
  double step = 0;
  std::vector<host::SegmentData> segments;
};

double SharedLength(const host::SegmentData& s, const host::SegmentData& t) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, length = std::hypot(dx, dy);
  if (length < kOnLine) return 0;
  const double ux = dx / length, uy = dy / length;
  const auto off = [&](const host::Pt& p) { return std::fabs((p.x - s.a.x) * uy - (p.y - s.a.y) * ux); };
  if (off(t.a) > kOnLine || off(t.b) > kOnLine) return 0;
  const auto along = [&](const host::Pt& p) { return (p.x - s.a.x) * ux + (p.y - s.a.y) * uy; };
  const double a = along(t.a), b = along(t.b);
  return std::max(0.0, std::min(length, std::max(a, b)) - std::max(0.0, std::min(a, b)));
}

bool Meet(const Hatch& a, const Hatch& b) {
  for (const auto& s : a.segments)
    for (const auto& t : b.segments)
      if (SharedLength(s, t) > kShared) return true;
  return false;
}

bool Alike(const Hatch& a, const Hatch& b) {
  double d = std::fabs(a.direction - b.direction);
  d = std::min(d, 180 - d);
  return d < 1e-6 && std::fabs(a.step - b.step) < 1e-6;
}

double Perimeter(const Hatch& h) {
  double length = 0;
  for (const auto& s : h.segments) length += std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
  return length;
}

// Two hatches over one cut: their boundaries all but alike.
bool OneCut(const Hatch& a, const Hatch& b) {
  double shared = 0;
  for (const auto& s : a.segments)
    for (const auto& t : b.segments) shared += SharedLength(s, t);
  return shared > 0.9 * std::max(Perimeter(a), Perimeter(b));
}

// The hatches of every placement the example made (each a top-level macro: one assembly or part in
// one view), by placement.
std::map<host::ObjectRef, std::vector<Hatch>> PlacedHatches(const host::Document& doc) {
  std::map<host::ObjectRef, host::ObjectRef> owner;
  for (const host::Object& o : doc.objects) owner[o.ref] = o.owner;
  std::map<host::ObjectRef, std::vector<Hatch>> out;
  for (const host::Object& o : doc.objects) {
    const auto* h = std::get_if<host::HatchData>(&o.data);
    if (!h || !o.owner) continue;
    host::ObjectRef part = o.owner, top = o.owner;
    while (owner.at(top)) part = top, top = owner.at(top);
    Hatch hatch{part, std::fmod(std::fmod(h->angle, 180.0) + 180.0, 180.0), h->step, {}};
    for (const host::BoundaryPiece& piece : h->boundary)
      if (piece.kind == host::BoundaryPiece::kSegment) hatch.segments.push_back(piece.segment);
    out[top].push_back(std::move(hatch));
  }
  return out;
}

// Every assembly, cover and part that hatches, as its example places it in each of its views.
constexpr const char* kExamples[] = {
    "manway-4044", "manway-4045", "manway-4046", "manway-4047", "manway-4048", "manway-4049", "manway-4050",
    "manway-4051", "manway-4053", "manway-4054", "manway-4055", "manway-4017", "manway-4018", "manway-4019",
    "manway-1001", "manway-1002", "manway-1003", "manway-1004", "manway-1005", "manway-1006", "manway-1008",
    "manway-1013", "manway-1014", "manway-1018", "manway-1019", "manway-1023", "manway-1025", "manway-1026",
    "manway-1034", "manway-1036", "manway-1037", "manway-1038", "manway-1039",
};

// Parts whose hatches share a stretch of boundary run in other directions or at other spacings; no cut
// is hatched twice.
TEST(ManwayNeighbourHatches, NeighbouringPartsOfEveryPlacementAreHatchedApart) {
  for (const char* example : kExamples) {
    SCOPED_TRACE(example);
    const auto doc = drafton_examples::SavedByName(example);
    if (!doc) continue;
    const auto placed = PlacedHatches(*doc);
    EXPECT_FALSE(placed.empty()) << "nothing hatched";
    for (const auto& [placement, hatches] : placed)
      for (std::size_t i = 0; i < hatches.size(); ++i)
        for (std::size_t j = i + 1; j < hatches.size(); ++j) {
          const Hatch &a = hatches[i], &b = hatches[j];
          EXPECT_FALSE(OneCut(a, b)) << "one cut hatched twice, at " << a.direction << " and " << b.direction;
          EXPECT_FALSE(a.part != b.part && Meet(a, b) && Alike(a, b))
              << "hatches " << i << " and " << j << " of placement " << placement.value() << " meet and run alike at "
              << a.direction << " degrees, step " << a.step;
        }
  }
}

}  // namespace
}  // namespace manway_neighbour_hatches_examples

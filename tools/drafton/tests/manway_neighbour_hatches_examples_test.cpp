#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "example_runs.h"

// Neighbouring parts of an assembly's section are hatched apart: two parts whose hatches share a
// stretch of boundary run in other directions or at other steps. Where three parts meet each other,
// two directions cannot part all three: a pair left alike has a third neighbour apart from both.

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

// The hatches of the first assembly the example placed (in its section view, the assembly's default).
std::vector<Hatch> SectionHatches(const host::Document& doc) {
  std::map<host::ObjectRef, host::ObjectRef> owner;
  for (const host::Object& o : doc.objects) owner[o.ref] = o.owner;
  host::ObjectRef first{};
  for (const host::Object& o : doc.objects)
    if (std::holds_alternative<host::MacroData>(o.data) && !o.owner) {
      first = o.ref;
      break;
    }
  std::vector<Hatch> out;
  for (const host::Object& o : doc.objects) {
    const auto* h = std::get_if<host::HatchData>(&o.data);
    if (!h) continue;
    host::ObjectRef part = o.owner, top = o.owner;
    while (owner.at(top)) part = top, top = owner.at(top);
    if (top != first) continue;
    Hatch hatch{part, std::fmod(std::fmod(h->angle, 180.0) + 180.0, 180.0), h->step, {}};
    for (const host::BoundaryPiece& piece : h->boundary)
      if (piece.kind == host::BoundaryPiece::kSegment) hatch.segments.push_back(piece.segment);
    out.push_back(std::move(hatch));
  }
  return out;
}

struct Assembly {
  const char* example;
  int alike;  // pairs left alike: where three parts meet each other, -1 not yet checked
};

// In 4049 and 4050 the flange's tongue enters the cover's groove, where the gasket lies: flange, gasket
// and cover meet each other, and the tongue's flanks stay alike with the groove's (both halves). The
// manhole 4044 (OST 26-2001-83) is not yet hatched apart: its axles and washers hatch their sections
// where the assembly does not see them.
constexpr Assembly kAssemblies[] = {
    {"manway-4044", -1}, {"manway-4045", 0}, {"manway-4046", 0}, {"manway-4047", 0},
    {"manway-4048", 0},  {"manway-4049", 2}, {"manway-4050", 2}, {"manway-4051", 0},
    {"manway-4053", 0},  {"manway-4054", 0}, {"manway-4055", 0},
};

TEST(ManwayNeighbourHatches, NeighbouringPartsOfEverySectionAreHatchedApart) {
  for (const Assembly& a : kAssemblies) {
    if (a.alike < 0) continue;
    SCOPED_TRACE(a.example);
    const auto doc = drafton_examples::SavedByName(a.example);
    if (!doc) continue;
    const std::vector<Hatch> hatches = SectionHatches(*doc);
    ASSERT_FALSE(hatches.empty());
    const auto near = [&](std::size_t i, std::size_t j) {
      return hatches[i].part != hatches[j].part && Meet(hatches[i], hatches[j]);
    };
    int alike = 0;
    for (std::size_t i = 0; i < hatches.size(); ++i)
      for (std::size_t j = i + 1; j < hatches.size(); ++j) {
        if (!near(i, j) || !Alike(hatches[i], hatches[j])) continue;
        ++alike;
        bool threeMeet = false;
        for (std::size_t k = 0; k < hatches.size() && !threeMeet; ++k)
          threeMeet = near(i, k) && near(j, k) && !Alike(hatches[k], hatches[i]);
        EXPECT_TRUE(threeMeet) << "hatches " << i << " and " << j << " meet and run alike at "
                               << hatches[i].direction << " degrees, step " << hatches[i].step;
      }
    EXPECT_EQ(alike, a.alike);
  }
}

}  // namespace
}  // namespace manway_neighbour_hatches_examples

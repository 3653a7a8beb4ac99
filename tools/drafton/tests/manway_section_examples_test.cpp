#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "example_runs.h"

// A manhole part placed on its own in "Разрез" hatches the walls its section cuts: each part example
// places the part once in that view, and every kind with a section hatch shows it there, inside the
// lines the part drew.

namespace manway_section_examples {
namespace {

using drafton_examples::SavedByName;

constexpr std::size_t kPartBlockSize = 112;
constexpr std::size_t kViewOffset = 50;
constexpr std::int16_t kViewSection = 15;
constexpr double kOnThePartsLine = 1e-6;

// The example's part placed in the section view: the top-level macro whose block says so.
const host::Object* SectionPart(const host::Document& doc) {
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (!m || o.owner || m->params.size() != kPartBlockSize) continue;
    std::int16_t view = 0;
    std::memcpy(&view, m->params.data() + kViewOffset, sizeof view);
    if (view == kViewSection) return &o;
  }
  return nullptr;
}

using Owners = std::map<host::ObjectRef, host::ObjectRef>;

bool Within(const Owners& owners, const host::Object& o, host::ObjectRef top) {
  for (host::ObjectRef at = o.owner; at; at = owners.at(at))
    if (at == top) return true;
  return false;
}

struct Drawn {
  std::vector<host::SegmentData> segments;
  std::vector<std::pair<host::Pt, double>> rounds;  // arcs and circles: centre and radius
  std::vector<host::HatchData> hatches;
};

Drawn DrawnBy(const host::Document& doc, const host::Object& part) {
  Owners owners;
  for (const host::Object& o : doc.objects) owners[o.ref] = o.owner;
  Drawn d;
  for (const host::Object& o : doc.objects) {
    if (!Within(owners, o, part.ref)) continue;
    if (const auto* s = std::get_if<host::SegmentData>(&o.data)) d.segments.push_back(*s);
    if (const auto* a = std::get_if<host::ArcData>(&o.data)) d.rounds.push_back({a->c, a->r});
    if (const auto* c = std::get_if<host::CircleData>(&o.data)) d.rounds.push_back({c->c, c->r});
    if (const auto* h = std::get_if<host::HatchData>(&o.data)) d.hatches.push_back(*h);
  }
  return d;
}

bool OnSegment(const host::Pt& p, const host::SegmentData& s) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, length = std::hypot(dx, dy);
  if (length < kOnThePartsLine) return std::hypot(p.x - s.a.x, p.y - s.a.y) < kOnThePartsLine;
  const double across = ((p.x - s.a.x) * dy - (p.y - s.a.y) * dx) / length;
  const double along = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length;
  return std::fabs(across) < kOnThePartsLine && along > -kOnThePartsLine && along < length + kOnThePartsLine;
}

bool OnTheDrawing(const host::Pt& p, const Drawn& drawn) {
  return std::ranges::any_of(drawn.segments, [&](const host::SegmentData& s) { return OnSegment(p, s); }) ||
         std::ranges::any_of(drawn.rounds, [&](const auto& r) {
           return std::fabs(std::hypot(p.x - r.first.x, p.y - r.first.y) - r.second) < kOnThePartsLine;
         });
}

bool SameRound(const host::Pt& c, double r, const Drawn& drawn) {
  return std::ranges::any_of(drawn.rounds, [&](const auto& round) {
    return std::hypot(c.x - round.first.x, c.y - round.first.y) < kOnThePartsLine &&
           std::fabs(r - round.second) < kOnThePartsLine;
  });
}

host::Pt ArcEnd(const host::ArcData& a, double angle) {
  return {a.c.x + a.r * std::cos(angle * M_PI / 180), a.c.y + a.r * std::sin(angle * M_PI / 180)};
}

// Every end of a boundary piece meets an even number of ends: the hatch is closed.
bool Closed(const host::HatchData& hatch) {
  std::map<std::pair<long, long>, int> ends;
  const auto add = [&](const host::Pt& p) { ++ends[{std::lround(p.x * 1000), std::lround(p.y * 1000)}]; };
  for (const host::BoundaryPiece& piece : hatch.boundary) {
    if (piece.kind == host::BoundaryPiece::kSegment) add(piece.segment.a), add(piece.segment.b);
    if (piece.kind == host::BoundaryPiece::kArc) add(ArcEnd(piece.arc, piece.arc.a1)), add(ArcEnd(piece.arc, piece.arc.a2));
  }
  return std::ranges::all_of(ends, [](const auto& e) { return e.second % 2 == 0; });
}

// A boundary piece along a line the part drew (`along`), or one joining two of them; an arc or a
// circle on a drawn one either way.
bool BoundedByTheDrawing(const host::BoundaryPiece& piece, const Drawn& drawn, bool along) {
  switch (piece.kind) {
    case host::BoundaryPiece::kSegment:
      if (!along) return OnTheDrawing(piece.segment.a, drawn) && OnTheDrawing(piece.segment.b, drawn);
      return std::ranges::any_of(drawn.segments, [&](const host::SegmentData& s) {
        return OnSegment(piece.segment.a, s) && OnSegment(piece.segment.b, s);
      });
    case host::BoundaryPiece::kArc: return SameRound(piece.arc.c, piece.arc.r, drawn);
    case host::BoundaryPiece::kCircle: return SameRound(piece.circle.c, piece.circle.r, drawn);
  }
  return false;
}

struct Kind {
  const char* example;
  std::size_t hatches;  // the section's: each cut hatched once
  bool along;           // the hatch follows the drawn lines; else the part bounds it across its body
};

// Every part the menu offers whose drawing has a section hatch. The cover 1025 closes each half's
// hatch on the axis and steps across its collar; the bracket 1034 squares its cut off above the
// fillets.
constexpr Kind kKinds[] = {
    {"manway-1001", 4, true},  {"manway-1002", 1, true},  {"manway-1004", 1, true},  {"manway-1005", 1, true},
    {"manway-1008", 1, true},  {"manway-1014", 1, true},  {"manway-1018", 2, true},  {"manway-1019", 2, true},
    {"manway-1023", 2, true},  {"manway-1025", 2, false}, {"manway-1034", 1, false}, {"manway-1036", 1, true},
    {"manway-1037", 2, true},  {"manway-1038", 2, true},  {"manway-1039", 1, true},
};

TEST(ManwaySectionExamples, EveryStandAlonePartWithASectionHatchesItsCutWalls) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.example);
    const auto doc = SavedByName(kind.example);
    if (!doc) continue;
    const host::Object* part = SectionPart(*doc);
    ASSERT_NE(part, nullptr) << "no part placed in the section view";
    const Drawn drawn = DrawnBy(*doc, *part);
    EXPECT_EQ(drawn.hatches.size(), kind.hatches);
    for (const host::HatchData& hatch : drawn.hatches) {
      EXPECT_GT(hatch.step, 0);
      ASSERT_FALSE(hatch.boundary.empty());
      EXPECT_TRUE(Closed(hatch));
      for (std::size_t i = 0; i < hatch.boundary.size(); ++i)
        EXPECT_TRUE(BoundedByTheDrawing(hatch.boundary[i], drawn, kind.along)) << "boundary piece " << i;
    }
  }
}

}  // namespace
}  // namespace manway_section_examples

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "example_runs.h"

// Wall layers with openings as the examples draw them: each hatch fills one closed region of its layer,
// never the opening beside it.

namespace {

using drafton_examples::SavedByName;

std::vector<const host::HatchData*> Hatches(const host::Document& doc) {
  std::vector<const host::HatchData*> out;
  for (const host::Object& o : doc.objects)
    if (const auto* h = std::get_if<host::HatchData>(&o.data)) out.push_back(h);
  return out;
}

// Every end of a boundary piece meets exactly one other: the boundary closes, with no stray edge.
bool Closed(const host::HatchData& hatch) {
  std::map<std::pair<long, long>, int> ends;
  for (const host::BoundaryPiece& piece : hatch.boundary) {
    if (piece.kind != host::BoundaryPiece::kSegment) return false;
    for (const host::Pt& p : {piece.segment.a, piece.segment.b})
      ++ends[{std::lround(p.x * 1000), std::lround(p.y * 1000)}];
  }
  return !ends.empty() && std::ranges::all_of(ends, [](const auto& e) { return e.second == 2; });
}

std::pair<double, double> XRange(const host::HatchData& hatch) {
  double lo = 1e300, hi = -1e300;
  for (const host::BoundaryPiece& piece : hatch.boundary) {
    lo = std::min({lo, piece.segment.a.x, piece.segment.b.x});
    hi = std::max({hi, piece.segment.a.x, piece.segment.b.x});
  }
  return {lo, hi};
}

TEST(RodaHatchExamples, EveryLayerHatchOfAWallWithOpeningsIsOneClosedRegion) {
  for (const std::string name : {"roda-9-window", "roda-10-door", "roda-9-window-and-door"}) {
    SCOPED_TRACE(name);
    const auto doc = SavedByName(name);
    if (!doc) continue;
    const auto hatches = Hatches(*doc);
    ASSERT_FALSE(hatches.empty());
    for (std::size_t i = 0; i < hatches.size(); ++i) EXPECT_TRUE(Closed(*hatches[i])) << "hatch " << i;
  }
}

TEST(RodaHatchExamples, TheInnerLayerIsHatchedBetweenAWindowAndADoorAndNotInsideThem) {
  const auto doc = SavedByName("roda-9-window-and-door");
  ASSERT_TRUE(doc);
  // The 250 layer (hatch style 9) of the wall from x 2000 to 10000: a window at 3000-4200 and a door at
  // 6000-6900 leave three regions.
  std::vector<std::pair<double, double>> ranges;
  for (const host::HatchData* h : Hatches(*doc))
    if (h->style == 9) ranges.push_back(XRange(*h));
  std::ranges::sort(ranges);
  EXPECT_EQ(ranges, (std::vector<std::pair<double, double>>{{2000, 3000}, {4200, 6000}, {6900, 10000}}));
}

}  // namespace

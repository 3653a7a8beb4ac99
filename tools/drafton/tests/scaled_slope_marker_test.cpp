#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "example_runs.h"

// Slope markers keep their element's ends as document positions the macro's placement does not
// carry: the whole drawing scaled by the host's tool takes them along, and the host's move and copy
// after it still do.

// Named, since the unity build puts this file beside other example tests.
namespace scaled_slope_marker {
namespace {

constexpr const char* kExample = "symdoc-17-slope-scale";
constexpr double kScale = 1.5;
constexpr host::Pt kAbout{130, 160};
constexpr std::size_t kMarkerItems = 24;   // a slope marker's block ends in its 24 items
constexpr std::size_t kFirstEndItem = 7;   // items 7..10: the element's start and end

std::optional<host::Document> Saved(const std::string& file) {
  const auto path = std::filesystem::path(EXAMPLE_RUNS_DIR) / (std::string("example.") + kExample) / file;
  std::string error;
  auto doc = host::LoadDocumentFile(path, &error);
  if (!doc) ADD_FAILURE() << path << ": " << error;
  return doc;
}

// The stored element ends of every top-level slope marker, in list order, two per marker.
std::vector<host::Pt> StoredEnds(const host::Document& doc) {
  std::vector<host::Pt> ends;
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (!m || o.owner || m->library.empty()) continue;
    if (!m->userParams || m->userParams->values.size() < kMarkerItems) {
      ADD_FAILURE() << "macro " << o.ref << " keeps no slope marker's block";
      continue;
    }
    const auto& values = m->userParams->values;
    const std::size_t at = values.size() - kMarkerItems + kFirstEndItem;
    ends.push_back({values[at].real, values[at + 1].real});
    ends.push_back({values[at + 2].real, values[at + 3].real});
  }
  return ends;
}

void ExpectEnds(const std::vector<host::Pt>& now, const std::vector<host::Pt>& expected, const char* step) {
  ASSERT_EQ(now.size(), expected.size()) << step;
  for (std::size_t i = 0; i < now.size(); ++i) {
    EXPECT_NEAR(now[i].x, expected[i].x, 1e-6) << step << ": end " << i;
    EXPECT_NEAR(now[i].y, expected[i].y, 1e-6) << step << ": end " << i;
  }
}

template <class Map>
std::vector<host::Pt> Mapped(const std::vector<host::Pt>& ends, Map&& map) {
  std::vector<host::Pt> out;
  for (const host::Pt& p : ends) out.push_back(map(p));
  return out;
}

// A plan arrow on the level line and a section marker on the slanted one, the whole drawing (lines and
// markers) scaled by 1.5 about (130, 160): the stored ends are the scaled lines' ends, kept by an edit
// with OK; the drawing moved by (0, -20), then copied by (0, 60): the sources' ends moved, the
// copies' by the copy's offset too.
TEST(ScaledSlopeMarkers, StoredEndsFollowTheScaleAndTheStepsAfterIt) {
  const auto placed = Saved("placed.hdw");
  const auto scaled = Saved("scaled.hdw");
  const auto edited = Saved("edited.hdw");
  const auto moved = Saved("moved.hdw");
  const auto copied = drafton_examples::SavedByName(kExample);
  ASSERT_TRUE(placed && scaled && edited && moved && copied);
  const auto before = StoredEnds(*placed);
  ASSERT_EQ(before.size(), 4u);
  ExpectEnds(before, {{60, 200}, {200, 200}, {60, 100}, {200, 120}}, "placed");
  const auto after = Mapped(before, [](const host::Pt& p) {
    return host::Pt{kAbout.x + kScale * (p.x - kAbout.x), kAbout.y + kScale * (p.y - kAbout.y)};
  });
  ExpectEnds(StoredEnds(*scaled), after, "scaled");
  ExpectEnds(StoredEnds(*edited), after, "edited with OK");
  const auto down = Mapped(after, [](const host::Pt& p) { return host::Pt{p.x, p.y - 20}; });
  ExpectEnds(StoredEnds(*moved), down, "moved");
  auto both = down;
  for (const host::Pt& p : down) both.push_back({p.x, p.y + 60});
  ExpectEnds(StoredEnds(*copied), both, "copied");
}

}  // namespace
}  // namespace scaled_slope_marker

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

// The views of fragment and detail references the host mirrored or turned, after the library's rebuild
// or an edit with a change: each view holds what the boundary encloses as it is drawn.
class ViewRegionsTest : public testing::SymdocTest {
 protected:
  struct Box {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void Add(host::Pt p) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  };
  // Runs the example and boxes the lines its view took from the drawing (the parts of the macro that
  // holds the pasted region; the view's own break lines, marker and contour aside).
  static Box PastedInView(const std::string& example, const std::filesystem::path& folder, int& views) {
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(std::string(SYMDOC_EXAMPLES_DIR) + "/" + example + ".json",
                                              (folder / example).string(), true, log);
    EXPECT_TRUE(run.ok) << example << ": " << run.error << "\n" << log.str();
    const host::Document* doc = host::inspect::ActiveDocument();
    Box box;
    views = 0;
    if (!doc) return box;
    for (const host::View& v : doc->views) views += v.number != 0 ? 1 : 0;
    for (const host::Object& o : doc->objects) {
      if (!o.owner || !o.view) continue;
      const host::Object* owner = nullptr;
      for (const host::Object& m : doc->objects)
        if (m.ref == o.owner) owner = &m;
      const auto* macro = owner ? std::get_if<host::MacroData>(&owner->data) : nullptr;
      if (!macro || macro->command != 0 || !macro->library.empty()) continue;
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) box.Add(s->a), box.Add(s->b);
    }
    return box;
  }
};

TEST_F(ViewRegionsTest, AViewHoldsWhatItsMirroredOrTurnedBoundaryEncloses) {
  // View coordinates (drawing millimetres about the region's centre); a break line runs 3 beyond its
  // points and its zigzag 4 across it.
  struct Case {
    const char* example;
    Box expected;
    const char* why;
  } cases[] = {
      // Mirrored in y = 130 the frame marks y 75..125: the line y = 100 (80..140), not the line y = 160.
      {"symdoc-12-fragment-mirror-y-rebuild", {-33, -4, 33, 4}, "the line y = 100 with its zigzag, centred"},
      {"symdoc-12-fragment-mirror-y-edit", {-33, -4, 33, 4}, "the line y = 100 with its zigzag, centred"},
      // Mirrored in y = x the frame is x 135..185, y 55..165: the end of the line y = 160 (x 135..153),
      // turned with the brace (vertical in the drawing) to lie along the view's x axis.
      {"symdoc-12-fragment-mirror-slanted-rebuild", {-50, -25, -50, -7}, "an 18 mm stub, turned with the brace"},
      // The oval 30 x 15 at (120, 160) turned upright: the horizontal line across its 30 mm width and the
      // vertical line x = 125 (179..203) inside it.
      {"symdoc-5-detailref-rotate90-rebuild", {-15, -14, 15, 43}, "both lines inside the upright oval"},
      // Turned 30 degrees: the horizontal line from the oval's left end to its lower side, and only the
      // start of the vertical line.
      {"symdoc-5-detailref-rotate30-rebuild", {-40.12, -14, 12.68, 20.21}, "the pieces inside the turned oval"},
      // Mirrored in y = x the oval stands upright at (160, 120): 18 mm of the line y = 150 (x 145..163).
      {"symdoc-5-detailref-mirror-slanted-rebuild", {-15, 30, 3, 30}, "the line's end inside the upright oval"},
  };
  // The run's system folder holds the host's menu file with its scale lists.
  std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.pmn", Settings() / "graphic.pmn");
  const auto folder = Settings().parent_path();
  for (const Case& c : cases) {
    int views = 0;
    const Box box = PastedInView(c.example, folder, views);
    EXPECT_EQ(views, 1) << c.example;
    constexpr double kNear = 0.01;
    EXPECT_NEAR(box.minX, c.expected.minX, kNear) << c.example << ": " << c.why;
    EXPECT_NEAR(box.minY, c.expected.minY, kNear) << c.example << ": " << c.why;
    EXPECT_NEAR(box.maxX, c.expected.maxX, kNear) << c.example << ": " << c.why;
    EXPECT_NEAR(box.maxY, c.expected.maxY, kNear) << c.example << ": " << c.why;
  }
}

// A detail or fragment reference copied with the host's copy (with what it marks), the copy's break line
// moved and the rebuild run: the view the original made shows the original's region as it did before
// the copy, and the copy takes no view of its source's.
TEST_F(ViewRegionsTest, ACopiedReferenceNeverRefillsItsSourcesView) {
  struct Shown {
    int type, layer, style;
    host::Payload data;
    bool operator==(const Shown&) const = default;
  };
  // What each view other than the drawing's holds, in list order.
  const auto viewsOf = [](const std::string& example, const std::filesystem::path& folder) {
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(std::string(SYMDOC_EXAMPLES_DIR) + "/" + example + ".json",
                                              (folder / example).string(), true, log);
    EXPECT_TRUE(run.ok) << example << ": " << run.error << "\n" << log.str();
    std::map<std::string, std::vector<Shown>> views;
    const host::Document* doc = host::inspect::ActiveDocument();
    if (!doc) return views;
    for (const host::View& v : doc->views) {
      if (v.number == 0) continue;
      auto& shown = views[v.name];
      for (const host::Object& o : doc->objects)
        if (o.view == v.ref) shown.push_back({o.type, o.layer, o.style, o.data});
    }
    return views;
  };
  std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.pmn", Settings() / "graphic.pmn");
  const auto folder = Settings().parent_path();
  for (const auto& [placed, copied] : {std::pair{"symdoc-5-detailref", "symdoc-5-detailref-copy-rebuild"},
                                       std::pair{"symdoc-12-fragment", "symdoc-12-fragment-copy-rebuild"}}) {
    const auto before = viewsOf(placed, folder), after = viewsOf(copied, folder);
    ASSERT_EQ(before.size(), 1u) << placed;
    EXPECT_EQ(after.size(), 1u) << copied << ": the copy made no view of its source's";
    ASSERT_TRUE(after.count(before.begin()->first)) << copied;
    EXPECT_FALSE(before.begin()->second.empty());
    EXPECT_TRUE(after.at(before.begin()->first) == before.begin()->second) << copied << ": the original's view changed";
  }
}

}  // namespace
}  // namespace symdoc

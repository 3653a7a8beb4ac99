#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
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

// The whole sheet turned as one selection, then the library's rebuild: the detail or fragment view's
// region, contour or frame, break lines and marker stand where the turn put them (the view itself never
// moves), and its texts read from the bottom or the right of the sheet.
TEST_F(ViewRegionsTest, AViewRebuiltStaysWhereTheSheetsTurnPutIt) {
  struct Drawn {
    std::vector<host::Pt> points;  // ends of the view's segments and centres of its circles, on the sheet
    std::vector<double> textAngles;  // sheet degrees
  };
  // The placing example's script with `steps` run after its commands.
  const auto run = [](const std::string& example, const std::string& steps, const std::filesystem::path& out) {
    std::ifstream in(std::string(SYMDOC_EXAMPLES_DIR) + "/" + example + ".json");
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = script.find("\"commands\"");
    const std::size_t open = script.find('[', at), close = script.find(']', open);
    if (at == std::string::npos || close == std::string::npos) {
      ADD_FAILURE() << "no command list";
      return Drawn{};
    }
    script.insert(close, steps);
    std::filesystem::create_directories(out);
    std::ofstream(out / "script.json") << script;
    host::inspect::Reset();
    std::ostringstream log;
    const auto result = host::testing::RunScript((out / "script.json").string(), (out / "run").string(), true, log);
    EXPECT_TRUE(result.ok) << steps << ": " << result.error << "\n" << log.str();
    Drawn drawn;
    const host::Document* doc = host::inspect::ActiveDocument();
    if (!doc) return drawn;
    for (const host::View& v : doc->views) {
      if (v.number == 0) continue;
      const double a = v.angle * std::acos(-1.0) / 180;
      const auto sheet = [&](host::Pt p) {
        return host::Pt{v.x + v.scale * (p.x * std::cos(a) - p.y * std::sin(a)),
                        v.y + v.scale * (p.x * std::sin(a) + p.y * std::cos(a))};
      };
      for (const host::Object& o : doc->objects) {
        if (o.view != v.ref) continue;
        if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
          drawn.points.push_back(sheet(s->a)), drawn.points.push_back(sheet(s->b));
        } else if (const auto* c = std::get_if<host::CircleData>(&o.data)) {
          drawn.points.push_back(sheet(c->c));
        } else if (const auto* t = std::get_if<host::TextData>(&o.data)) {
          drawn.textAngles.push_back(std::fmod(std::fmod(v.angle + t->angle, 360) + 360, 360));
        }
      }
    }
    return drawn;
  };
  const auto turn = [](double cx, double cy, double degrees) {
    const double a = degrees * std::acos(-1.0) / 180;
    return [=](host::Pt p) {
      return host::Pt{cx + (p.x - cx) * std::cos(a) - (p.y - cy) * std::sin(a),
                      cy + (p.x - cx) * std::sin(a) + (p.y - cy) * std::cos(a)};
    };
  };
  struct Case {
    const char* step;
    std::function<host::Pt(host::Pt)> map;
  } cases[] = {
      {R"({"rotate": "selection", "about": [280, 170], "angle": -25})", turn(280, 170, -25)},
      {R"({"rotate": "selection", "about": [450, 120], "angle": 90})", turn(450, 120, 90)},
      {R"({"rotate": "selection", "about": [300, 150], "angle": 180})", turn(300, 150, 180)},
  };
  std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.pmn", Settings() / "graphic.pmn");
  const auto folder = Settings().parent_path() / "sheet-steps";
  for (const std::string example : {"symdoc-5-detailref", "symdoc-12-fragment", "symdoc-12-fragment-slanted-unturned"}) {
    const Drawn placed = run(example, "", folder / example / "placed");
    ASSERT_GT(placed.points.size(), 8u) << example;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      const std::string steps = std::string(R"(, {"select": "all"}, )") + c.step + ", 4";
      const Drawn rebuilt = run(example, steps, folder / example / std::to_string(i));
      EXPECT_EQ(rebuilt.points.size(), placed.points.size()) << example << ", " << c.step;
      for (const host::Pt& p : placed.points) {
        const host::Pt want = c.map(p);
        const bool found = std::any_of(rebuilt.points.begin(), rebuilt.points.end(), [&](const host::Pt& q) {
          return std::hypot(q.x - want.x, q.y - want.y) < 1e-6;
        });
        EXPECT_TRUE(found) << example << ", " << c.step << ": nothing of the rebuilt view at (" << want.x << ", "
                           << want.y << ")";
      }
      EXPECT_EQ(rebuilt.textAngles.size(), placed.textAngles.size()) << example << ", " << c.step;
      for (const double angle : rebuilt.textAngles)
        EXPECT_TRUE(angle <= 90 + 1e-6 || angle > 270 + 1e-6)
            << example << ", " << c.step << ": a text at " << angle << " degrees";
    }
  }
}

}  // namespace
}  // namespace symdoc

// A slab layout of one section through the host, picked from each of its corners in each direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

namespace fs = std::filesystem;

struct Extent {
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
};

class SlabPickOrderTest : public testing::ZavizaduRunsTest {};

// The same section lays the same slabs bearing on the same supports, whichever corner the picks start
// from and whichever way they go: the span measured never depends on the order of the picks.
TEST_F(SlabPickOrderTest, EveryCornerAndDirectionLaysTheSameSlabsOverTheSameExtent) {
  fs::create_directories(Out());
  fs::copy_file(fs::path(ZAVIZADU_EXAMPLES) / "zavizadu-slab-section.hdw", Out() / "zavizadu-slab-section.hdw",
                fs::copy_options::overwrite_existing);
  // The corners of the 6000 x 3000 section, counter-clockwise.
  const double corners[4][2] = {{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}};
  for (int start = 0; start < 4; ++start) {
    for (const int step : {1, 3}) {
      const double* a = corners[start];
      const double* b = corners[(start + step) % 4];
      const double* c = corners[(start + 2 * step) % 4];
      nlohmann::json input = nlohmann::json::array();
      input.push_back({{"request", "cursor"}, {"value", {{"pick", {a[0], a[1]}}}}});
      for (const double* p : {b, c}) {
        input.push_back({{"request", "cursor"}, {"value", {{"move", {p[0], p[1]}}}}});
        input.push_back({{"request", "cursor"}, {"value", {{"pick", {p[0], p[1]}}}}});
      }
      for (const nlohmann::json& s : nlohmann::json::parse(R"([{"form": "Раскладка плит"},
            {"choose": "#8006", "item": "Серия 1.141-1 Плиты пустотные"}, {"choose": "#8008", "item": "6"},
            {"choose": "#8072", "row": 1, "col": 1, "item": "1000"}, {"click": "#4"}, {"click": "#1"},
            {"panel": 123, "click": true}, {"panel": "cancel"}])"))
        input.push_back(s);
      const nlohmann::json script = {{"document", {{"open", "zavizadu-slab-section.hdw"}}},
                                     {"library", "Zavizadu"},
                                     {"commands", {110}},
                                     {"input", input}};
      const std::string name = "picks-" + std::to_string(start) + "-" + std::to_string(step);
      std::ofstream(Out() / (name + ".json")) << script.dump();
      host::inspect::Reset();
      std::ostringstream log;
      const auto run = host::testing::RunScript((Out() / (name + ".json")).string(), Out().string(), true, log);
      ASSERT_TRUE(run.ok) << name << ": " << run.error << "\n" << log.str();

      // The first edge picked is the length the slabs are laid along; they span the other way.
      const bool alongX = a[1] == b[1];
      const std::string where = "from (" + std::to_string(a[0]) + ", " + std::to_string(a[1]) + ") to (" +
                                std::to_string(b[0]) + ", " + std::to_string(b[1]) + ")";
      std::vector<std::string> slabs;
      Extent all;
      const auto& objects = host::inspect::ActiveDocument()->objects;
      for (const auto& m : objects) {
        const auto* macro = std::get_if<host::MacroData>(&m.data);
        if (!macro || m.owner || !macro->userParams) continue;
        const std::string& spec = macro->userParams->name;
        slabs.push_back(spec.substr(spec.rfind('|') + 1));  // the slab's view: its code and column
        for (const auto& o : objects) {
          const auto* s = std::get_if<host::SegmentData>(&o.data);
          if (!s || o.owner != m.ref) continue;
          for (const host::Pt& p : {s->a, s->b}) {
            all.x0 = std::min(all.x0, p.x), all.x1 = std::max(all.x1, p.x);
            all.y0 = std::min(all.y0, p.y), all.y1 = std::max(all.y1, p.y);
          }
        }
      }
      std::sort(slabs.begin(), slabs.end());
      constexpr double kNear = 1e-6;
      if (alongX) {
        EXPECT_EQ(slabs, (std::vector<std::string>{"331000", "331000", "331200", "331200", "331500"})) << where;
        EXPECT_NEAR(all.y0, -150, kNear) << where << ": 150 mm bearing below";
        EXPECT_NEAR(all.y1, 3150, kNear) << where << ": and above";
        EXPECT_NEAR(all.x1 - all.x0, 5940, kNear) << where;
        EXPECT_TRUE(std::fabs(all.x0) < kNear || std::fabs(all.x1 - 6000) < kNear) << where << ": from a corner";
      } else {
        EXPECT_EQ(slabs, (std::vector<std::string>{"631200", "631500"})) << where;
        EXPECT_NEAR(all.x0, -150, kNear) << where << ": 150 mm bearing on the left";
        EXPECT_NEAR(all.x1, 6150, kNear) << where << ": and on the right";
        EXPECT_NEAR(all.y1 - all.y0, 2710, kNear) << where;
        EXPECT_TRUE(std::fabs(all.y0) < kNear || std::fabs(all.y1 - 3000) < kNear) << where << ": from a corner";
      }
    }
  }
}

}  // namespace
}  // namespace zavizadu

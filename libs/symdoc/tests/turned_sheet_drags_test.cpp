// A sheet turned and mirrored whole, then every symbol's hot points dragged by nothing: the same drawing.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/testing/session_run.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

using nlohmann::json;

class TurnedSheetDragsTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    // The run's system folder holds the host's menu file with its scale lists.
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.pmn", Settings() / "graphic.pmn");
  }

  struct Drawing {
    std::vector<std::string> segments;  // every segment by its ends, either way round
    int libraryMacros = 0;
  };

  // Runs the example with the steps after its own, and reads what the run leaves.
  Drawing Run(const std::string& example, const json& steps, const std::string& name) {
    std::ifstream in(std::string(SYMDOC_EXAMPLES_DIR) + "/" + example + ".json");
    json script = json::parse(in);
    script.erase("save");
    script.erase("render");
    for (const json& s : steps) script["commands"].push_back(s);
    const auto folder = Settings().parent_path() / name;
    std::filesystem::create_directories(folder);
    const auto file = folder / "script.json";
    std::ofstream(file) << script.dump();
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(file.string(), (folder / "out").string(), true, log);
    EXPECT_TRUE(run.ok) << name << ": " << run.error << "\n" << log.str();
    Drawing d;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* m = std::get_if<host::MacroData>(&o.data)) {
        if (!o.owner && m->userParams) ++d.libraryMacros;
      } else if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
        char a[64], b[64];
        std::snprintf(a, sizeof a, "%.6f %.6f", s->a.x + 0.0, s->a.y + 0.0);
        std::snprintf(b, sizeof b, "%.6f %.6f", s->b.x + 0.0, s->b.y + 0.0);
        d.segments.push_back(std::min<std::string>(a, b) + " " + std::max<std::string>(a, b));
      }
    }
    std::sort(d.segments.begin(), d.segments.end());
    return d;
  }
};

// Break lines meet other lines at their ends and cross them inside their removal areas; turned and mirrored,
// the rounding of the sheet's frame must neither cut a line their areas leave whole nor spare one they cut.
TEST_F(TurnedSheetDragsTest, EverySymbolDraggedByNothingOnATurnedMirroredSheetDrawsTheSame) {
  struct Case {
    const char* example;
    double turn;  // the whole sheet, about (250, 170), after the example's own steps
    double x0, y0, x1, y1;  // the mirror's line
  } cases[] = {
      // A fragment view turned with its sheet: its two break lines meet at the frame's corner.
      {"symdoc-12-fragment-turn-rebuild", 0, 238.89297307551254, 154.66984214389572, 338.89297307551254, 154.66984214389572},
      {"symdoc-12-fragment-turn-rebuild", 0, 200, 0, 200, 100},
      {"symdoc-12-fragment-turn-rebuild", 0, 200, 150, 286.6025, 200},
      // A break line inside the removal area of a later one, mirrored twice before.
      {"symdoc-11-breakline-mirror-slanted-rebuild", 20, 0, 154.66984214389572, 100, 154.66984214389572},
      {"symdoc-11-breakline-mirror-slanted-rebuild", 30, 200, 0, 200, 100},
      {"symdoc-12-fragment-slanted-unturned", 20, 0, 154.66984214389572, 100, 154.66984214389572},
      {"symdoc-5-detailref-turn-rebuild", 0, 0, 154.66984214389572, 100, 154.66984214389572},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " turned " + std::to_string(c.turn) + ", mirror (" + std::to_string(c.x0) +
                 ", " + std::to_string(c.y0) + ")-(" + std::to_string(c.x1) + ", " + std::to_string(c.y1) + ")");
    json steps = json::array();
    if (c.turn != 0) {
      steps.push_back({{"select", "all"}});
      steps.push_back({{"rotate", "selection"}, {"about", {250, 170}}, {"angle", c.turn}});
    }
    steps.push_back({{"select", "all"}});
    steps.push_back({{"mirror", {c.x0, c.y0, c.x1, c.y1}}});
    const std::string name = "case-" + std::to_string(k++);
    const Drawing mirrored = Run(c.example, steps, name + "-mirrored");
    ASSERT_GT(mirrored.libraryMacros, 0);
    for (int i = 1; i <= mirrored.libraryMacros; ++i)
      for (int point : {0, 1}) steps.push_back({{"drag", i}, {"point", point}, {"by", {0, 0}}, {"optional", true}});
    const Drawing dragged = Run(c.example, steps, name + "-dragged");
    EXPECT_EQ(dragged.libraryMacros, mirrored.libraryMacros);
    EXPECT_EQ(dragged.segments, mirrored.segments);
  }
}

}  // namespace
}  // namespace symdoc

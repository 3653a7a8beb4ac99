/*
 * Plays whole level-mark scripts through the host and checks the marks left in the active
 * document. Run resets the host and plays one script; Marks then rebuilds each mark's value and
 * position from the objects its macro owns. The tests compare those values with the heights, which
 * tie together as thousandths: a level 40 higher reads 0.040 more.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

// The level-mark examples run as drafton run does: the host finds both cursor callbacks by name.
class LevelExamplesTest : public testing::SymdocTest {
 protected:
  // The output folder is named after the script, so two runs in one test do not share it. A failed
  // run is reported with its log but does not stop the test, so callers check the number of marks
  // before indexing them.
  void Run(const std::string& name, const std::string& folder = SYMDOC_EXAMPLES_DIR) {
    const auto out = Settings().parent_path() / ("run-" + name);
    // Clears the document of a previous run; the alignment test plays two scripts and would
    // otherwise count the marks of both.
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(folder + "/" + name, out.string(), true, log);
    EXPECT_TRUE(run.ok) << run.error << "\n" << log.str();
  }
  struct Mark {
    std::string value;
    double levelStartX = 0, levelY = 0, arrowX = 0;
  };
  // Each mark's value text, the start and height of its level line and its arrow's apex.
  static std::vector<Mark> Marks() {
    std::vector<Mark> out;
    const auto& objects = host::inspect::ActiveDocument()->objects;
    for (const auto& m : objects) {
      const auto* macro = std::get_if<host::MacroData>(&m.data);
      // Other macros are skipped; command 31 is the one the scripts use to place level marks.
      if (!macro || macro->command != 31) continue;
      Mark mark;
      int segments = 0;
      for (const auto& o : objects) {
        if (o.owner != m.ref) continue;
        if (const auto* t = std::get_if<host::TextData>(&o.data)) mark.value = t->lines[0].items[0].text;
        if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
          // Parts are told apart only by their order in the object list: the first segment owned
          // by the macro is the level line and the second begins at the arrow's apex. Changing the
          // order in which a mark draws its strokes breaks this reading.
          if (segments == 0) mark.levelStartX = s->a.x, mark.levelY = s->a.y;
          if (segments == 1) mark.arrowX = s->a.x;
          ++segments;
        }
      }
      out.push_back(mark);
    }
    return out;
  }
};

TEST_F(LevelExamplesTest, ASingleMarkThenAnArrayMeasuredFromIt) {
  Run("symdoc-31-levelmarks.json");
  const auto marks = Marks();
  std::vector<std::string> values;
  for (const Mark& m : marks) values.push_back(m.value);
  EXPECT_EQ(values, (std::vector<std::string>{"0.000", "+0.040", "+0.075", "+0.110", "-0.038"}));
  ASSERT_EQ(marks.size(), 5u);
  // The value of this mark is -0.038, so at a height of 62 its base lies at 62 + 38 = 100.
  EXPECT_NEAR(marks[4].levelY, 62, 1e-9);
}

TEST_F(LevelExamplesTest, AlignmentBringsTheFramedPointsOrArrowsToTheReference) {
  Run("symdoc-32-align-points.json");
  auto marks = Marks();
  ASSERT_EQ(marks.size(), 4u);
  for (const Mark& m : marks) EXPECT_NEAR(m.levelStartX, 100, 1e-9) << m.value;
  Run("symdoc-33-align-arrows.json");
  marks = Marks();
  ASSERT_EQ(marks.size(), 3u);
  for (const Mark& m : marks) EXPECT_NEAR(m.arrowX, 140, 1e-9) << m.value;
  EXPECT_EQ(marks.back().value, "+0.200") << "values measured again from the positions";
}

// A new base given to an edited mark: the marks framed afterwards measure from it, and every mark stays
// (each mark stored during the host's edit would otherwise have taken the edited one's place).
TEST_F(LevelExamplesTest, ANewBasePointRebasesTheFramedMarksAndKeepsThemAll) {
  const auto script = Settings().parent_path() / "rebase.json";
  // The stream is a temporary and closes at the end of this statement, so the script is complete
  // on disk before Run reads it.
  std::ofstream(script) << R"({
    "document": {"new": "sheet", "format": "A3", "orientation": "landscape"},
    "library": "Symdoc",
    "commands": [31, {"edit": 1}],
    "input": [
      {"request": "cursor", "value": {"pick": [100, 100]}},
      {"request": "cursor", "value": {"pick": [140, 112]}},
      {"form": "CdialAct"}, {"type": "#6000", "text": "0,000"}, {"click": "#1"},
      {"request": "cursor", "value": {"pick": [100, 140]}},
      {"request": "cursor", "value": {"pick": [100, 175]}},
      {"request": "cursor", "cancel": true},
      {"form": "CdialAct"}, {"click": "#9012"}, {"type": "#6000", "text": "1,000"}, {"click": "#1"},
      {"request": "cursor", "value": {"pick": [50, 50]}},
      {"request": "cursor", "value": {"pick": [260, 230]}},
      {"request": "cursor", "cancel": true}
    ]
  })";
  Run("rebase.json", Settings().parent_path().string());
  const auto marks = Marks();
  std::vector<std::pair<double, std::string>> levels;
  for (const Mark& m : marks) levels.push_back({m.levelY, m.value});
  // Sorting by height makes the comparison independent of where the edited mark ends up in the
  // object list.
  std::sort(levels.begin(), levels.end());
  // The edited mark at 100 now reads 1.000, so 140 gives 1 + 40 / 1000 = 1.040 and 175 gives
  // 1.075. Three entries also prove that no mark was lost.
  EXPECT_EQ(levels, (std::vector<std::pair<double, std::string>>{{100, "+1.000"}, {140, "+1.040"}, {175, "+1.075"}}));
}

}  // namespace
}  // namespace symdoc

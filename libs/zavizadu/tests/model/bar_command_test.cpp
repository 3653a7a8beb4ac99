// Command 112 as the installed library runs it in the host's process with its panel: the bar made
// from the points given, its one segment drawn as a band, a point on the last segment's line
// extending it, and what a cancel leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "host/hot_point_editing.h"
#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "zavizadu/base/commands.h"
#include "zavizadu/objects/bar_model.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

// Equality is exact and takes the direction into account: the same line drawn from its other end
// is a different segment. That is why coordinates are rounded before they are compared.
struct Segment {
  double x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};

class BarCommandTest : public testing::ZavizaduTest {
 protected:
  // Runs command 112 with the steps; the bar macros made and the segments of their parts (ends in
  // drawing order, rounded to 1e-6).
  void Run(const char* steps) {
    // The command draws into the active document, so the fragment must exist first, and the steps
    // are queued before the library runs because the command takes its input from them while
    // running.
    NewFragment();
    const auto library = host::testing::Library::Load("Zavizadu");
    ASSERT_TRUE(library);
    ui::TheDriver().Load(json::parse(steps));
    library->Run(kCmdBar);
    // A test may call Run several times, so the results of the previous run are cleared.
    macros = 0;
    segments.clear();
    // Removes the small errors of floating-point arithmetic that would otherwise fail the exact
    // comparison.
    const auto round = [](double v) { return std::round(v * 1e6) / 1e6; };
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* m = std::get_if<host::MacroData>(&o.data)) macros += m->command == kBarObjectType ? 1 : 0;
      if (const auto* s = std::get_if<host::SegmentData>(&o.data))
        segments.push_back({round(s->a.x), round(s->a.y), round(s->b.x), round(s->b.y)});
    }
  }
  int macros = 0;
  std::vector<Segment> segments;
};

TEST_F(BarCommandTest, PointsGivenMakeOneBarMacro) {
  struct Case {
    const char* name;
    const char* steps;
    std::vector<Segment> expected;
  };
  // The band runs 540 to each side of the line y = 100, from -440 to 640, and is drawn as four
  // sides starting up the left edge. The point (1600, 109) is 9 off that line, so the segment
  // grows to x = 1600 and the offset is dropped. In the next case the distance is exactly 10,
  // which is no longer near enough, and a second segment begins, so a polyline is drawn instead of
  // a band.
  const std::vector<Case> cases{
      {"two segments: a polyline",
       R"([{"request": "cursor", "value": {"pick": [100, 100]}}, {"request": "cursor", "value": {"pick": [1100, 100]}},
           {"request": "cursor", "value": {"pick": [1100, 600]}}, {"panel": "ok"}])",
       {{100, 100, 1100, 100}, {1100, 100, 1100, 600}}},
      {"one segment: the band of half width 540",
       R"([{"request": "cursor", "value": {"pick": [100, 100]}}, {"request": "cursor", "value": {"pick": [1100, 100]}},
           {"panel": "ok"}])",
       {{100, -440, 100, 640}, {100, 640, 1100, 640}, {1100, 640, 1100, -440}, {1100, -440, 100, -440}}},
      {"a point within 10 of the only segment's line extends it",
       R"([{"request": "cursor", "value": {"pick": [100, 100]}}, {"request": "cursor", "value": {"pick": [1100, 100]}},
           {"request": "cursor", "value": {"move": [1600, 109]}}, {"request": "cursor", "value": {"pick": [1600, 109]}},
           {"panel": "ok"}])",
       {{100, -440, 100, 640}, {100, 640, 1600, 640}, {1600, 640, 1600, -440}, {1600, -440, 100, -440}}},
      {"a point 10 away starts a new segment",
       R"([{"request": "cursor", "value": {"pick": [0, 0]}}, {"request": "cursor", "value": {"pick": [1000, 0]}},
           {"request": "cursor", "value": {"pick": [1500, 10]}}, {"panel": "ok"}])",
       {{0, 0, 1000, 0}, {1000, 0, 1500, 10}}},
      {"Esc keeps the points given",
       R"([{"request": "cursor", "value": {"pick": [0, 0]}}, {"request": "cursor", "value": {"pick": [0, 800]}},
           {"request": "cursor", "value": {"pick": [700, 800]}}, {"request": "cursor", "cancel": true}])",
       {{0, 0, 0, 800}, {0, 800, 700, 800}}},
  };
  for (const Case& c : cases) {
    // Drops the previous case's document and bar, so that one macro means the one made by this
    // case.
    host::inspect::Reset();
    Run(c.steps);
    EXPECT_EQ(macros, 1) << c.name;
    EXPECT_EQ(segments, c.expected) << c.name;
    EXPECT_EQ(ui::TheDriver().Pending(), 0u) << c.name;
    EXPECT_EQ(host::inspect::OpenIn(host::inspect::ActiveDocument()->ref.value()).transforms, 0u)
        << c.name << ": the local system at the origin is dropped";
  }
}

TEST_F(BarCommandTest, NoSegmentLeavesNoObject) {
  // Two ways to end without a segment: no point picked at all, and a single point confirmed with
  // "ok". One point has no length, so even the confirmed run must remove what it had begun.
  for (const char* steps : {R"([{"request": "cursor", "value": {"move": [5, 5]}}, {"panel": "cancel"}])",
                            R"([{"request": "cursor", "value": {"pick": [5, 5]}}, {"panel": "ok"}])"}) {
    host::inspect::Reset();
    Run(steps);
    EXPECT_EQ(macros, 0) << steps;
    EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty()) << steps;
    EXPECT_TRUE(host::inspect::Groups().empty()) << steps << ": the process's groups go with it";
  }
}

TEST_F(BarCommandTest, ThePanelShowsTheSegmentPage) {
  // 450 is within the limits of the length and is taken, while 400 is beyond those of the angle.
  // The refusal does not end the run: the button click after it is still traced.
  Run(R"([{"panel": 3215, "value": 450}, {"panel": 3245, "value": 400}, {"panel": 3255, "click": true},
          {"panel": "cancel"}])");
  EXPECT_TRUE(Traced("form TForm \"Арматурный стержень\" shown"));
  EXPECT_TRUE(Traced("panel 3215 \"&Длина участка, мм\" value 450"));
  EXPECT_TRUE(Traced("refused")) << "an angle outside -360..360";
  EXPECT_TRUE(Traced("panel click 3255 \"Указать угол раскладки\""));
  EXPECT_EQ(macros, 0);
}

TEST_F(BarCommandTest, DraggingTheStartMovesOnlyTheStartAndTheOtherPointsStay) {
  NewFragment();
  const auto library = host::testing::Library::Load("Zavizadu");
  ASSERT_TRUE(library);
  // Three points give two segments, which are drawn as plain lines, so the drawn ends are the
  // points themselves. A single segment would be drawn as a band and hide them.
  ui::TheDriver().Load(json::parse(R"([{"request": "cursor", "value": {"pick": [500, 500]}},
      {"request": "cursor", "value": {"pick": [3500, 500]}}, {"request": "cursor", "value": {"pick": [3500, 2000]}},
      {"panel": "ok"}])"));
  library->Run(kCmdBar);
  // Looks the bar up anew each time, because the drag edits the document and a pointer taken
  // before it may no longer hold.
  const auto bar = [] {
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == kBarObjectType) return &o;
    return static_cast<const host::Object*>(nullptr);
  };
  ASSERT_NE(bar(), nullptr);
  // Hot point 0 is the bar's start, moved here by 5 along x from (500, 500).
  ASSERT_TRUE(host::DragHotPoint(bar()->ref.value(), 0, 505, 500));
  ASSERT_NE(bar(), nullptr);
  const auto& macro = std::get<host::MacroData>(bar()->data);
  // The macro is placed at its first point, so the placement moves with the start. The remaining
  // points have to be shifted back against it: the second goes from 3000 to 2995 relative to the
  // placement to stay at x = 3500. Left as it was, it would be drawn at 3505.
  EXPECT_DOUBLE_EQ(macro.placement.x, 505);
  EXPECT_DOUBLE_EQ(macro.placement.y, 500);
  std::vector<Segment> drawn;
  // Only segments owned by this bar count. Rounding to whole units is fine enough here, as the
  // drag of 5 remains visible.
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (const auto* s = std::get_if<host::SegmentData>(&o.data); s && o.owner == bar()->ref)
      drawn.push_back({std::round(s->a.x), std::round(s->a.y), std::round(s->b.x), std::round(s->b.y)});
  EXPECT_EQ(drawn, (std::vector<Segment>{{505, 500, 3500, 500}, {3500, 500, 3500, 2000}}));
}

}  // namespace
}  // namespace zavizadu

/*
 * Runs the browser's wall commands (extend, join, break, trim) against a real drawing and checks
 * the base lines they leave. A test places walls, queues cursor answers in the UI driver, calls
 * the command, which takes the answers while it runs, and then collects the walls anew. The
 * answers therefore have to be loaded before the call. Refused picks show up only in the
 * platform's beep counter, which the fixture sets back to zero before each test.
 */
#include <algorithm>
#include <cmath>

#include "nlohmann/json.hpp"
#include "platform/beep.h"
#include "roda/rebuild/wall_network.h"
#include "ui/driver.h"
#include "wall_network_support.h"

namespace roda {
namespace {

using testing::WallNetworkTest;

class WallEditingTest : public WallNetworkTest {
 protected:
  void SetUp() override {
    WallNetworkTest::SetUp();
    AddWallStyle("W", {{1, 200}});
    platform::ResetBeepCount();
  }
  // Offset 0.5 puts the base line in the middle of the 200 thick body, so the body reaches 100 to
  // either side of it.
  dt::reference Wall(double x1, double y1, double x2, double y2) { return PlaceWall(x1, y1, x2, y2, "W", 0.5); }
  // The cursor answers: picks at the points, then a cancel.
  static void Picks(const std::vector<PlanPoint>& points, bool cancel = true) {
    nlohmann::json steps = nlohmann::json::array();
    for (const PlanPoint& p : points) steps.push_back({{"request", "cursor"}, {"value", {{"pick", {p.x, p.y}}}}});
    // Leave the cancel out for a command that ends by itself after its last pick; extending goes
    // on asking for walls until it is cancelled.
    if (cancel) steps.push_back({{"request", "cursor"}, {"cancel", true}});
    ui::TheDriver().Load(steps);
  }
  struct Segment {
    double x1, y1, x2, y2;
  };
  // The walls of the drawing as their base lines, in drawing order.
  std::vector<Segment> Walls() {
    EXPECT_TRUE(Browser().Network().CollectElements());
    std::vector<Segment> out;
    for (const NetWall& w : Browser().Network().walls) {
      const CWallData& d = w.data;
      // The record holds start, length and angle, so the end is derived: from (1300, 0), length
      // 2000 at 90 degrees gives (1300, 2000).
      out.push_back({d.x, d.y, d.x + d.value * std::cos(d.angle * kDegree), d.y + d.value * std::sin(d.angle * kDegree)});
    }
    return out;
  }
  // Start is compared with start, so a wall stored the other way round does not match. The
  // tolerance absorbs the rounding of the cosine and sine.
  static bool HasWall(const std::vector<Segment>& walls, Segment s) {
    return std::any_of(walls.begin(), walls.end(), [&](const Segment& w) {
      return std::fabs(w.x1 - s.x1) < 1e-6 && std::fabs(w.y1 - s.y1) < 1e-6 && std::fabs(w.x2 - s.x2) < 1e-6 &&
             std::fabs(w.y2 - s.y2) < 1e-6;
    });
  }
};

TEST_F(WallEditingTest, ExtendingMovesTheNearerEndToTheBoundaryAndKeepsTheDirection) {
  // The wall runs from 0 to 1000. A boundary at 1500 is 500 from its end and moves that; -200 is
  // nearer the start; 600 lies within the wall and cuts the end back, being 400 from it against
  // 600 from the start.
  struct Case {
    double boundaryX;
    Segment result;
  } cases[] = {{1500, {0, 0, 1500, 0}}, {-200, {-200, 0, 1000, 0}}, {600, {0, 0, 600, 0}}};
  for (const Case& c : cases) {
    NewSheet();
    ASSERT_TRUE(BindRodaHost());
    AddWallStyle("W", {{1, 200}});
    Wall(0, 0, 1000, 0);
    Wall(c.boundaryX, -1000, c.boundaryX, 1000);
    // The first pick names the boundary, the second the wall to extend.
    Picks({{c.boundaryX, 500}, {300, 0}});
    EXPECT_TRUE(Browser().ExtendWalls());
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    const auto walls = Walls();
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_TRUE(HasWall(walls, c.result)) << c.boundaryX;
  }
  EXPECT_EQ(platform::BeepCount(), 0);
}

TEST_F(WallEditingTest, ABoundaryStoppingShortOfTheWallsLineAndWrongPicksAreRefused) {
  Wall(0, 0, 1000, 0);
  Wall(3000, 500, 3000, 2000);  // its base line never reaches y = 0
  // Nothing at the first point; then the boundary; the wall is refused; nothing changes.
  Picks({{5000, 5000}, {3000, 1000}, {500, 0}});
  // The command reports true once it has a boundary, even if no wall changed; a cancel at the
  // first question gives false.
  EXPECT_TRUE(Browser().ExtendWalls());
  EXPECT_EQ(platform::BeepCount(), 2);
  const auto walls = Walls();
  EXPECT_TRUE(HasWall(walls, {0, 0, 1000, 0}));
  // A cancel at the first question changes nothing either.
  Picks({});
  EXPECT_FALSE(Browser().ExtendWalls());
  EXPECT_EQ(Walls().size(), 2u);
}

TEST_F(WallEditingTest, ALineBoundaryExtendsTheWallToItsNearestCrossing) {
  Wall(0, 0, 1000, 0);
  appbase::GetDocument2D()->DrawLine(2500, -500, 2500, 500, 1);
  Picks({{2500, 0}, {500, 0}});
  EXPECT_TRUE(Browser().ExtendWalls());
  EXPECT_TRUE(HasWall(Walls(), {0, 0, 2500, 0}));
}

TEST_F(WallEditingTest, JoiningMakesTwoWallsMeetAtTheirLinesCrossing) {
  Wall(0, 0, 1000, 0);
  Wall(1300, 300, 1300, 2000);
  // The lines cross at (1300, 0): the first wall grows by 300 and the second's start moves down
  // from y = 300.
  Picks({{500, 0}, {1300, 1000}}, false);
  EXPECT_TRUE(Browser().JoinWalls());
  const auto walls = Walls();
  EXPECT_TRUE(HasWall(walls, {0, 0, 1300, 0}));
  EXPECT_TRUE(HasWall(walls, {1300, 0, 1300, 2000}));
}

TEST_F(WallEditingTest, BreakingCutsAGapBetweenTheTwoPointsInEitherOrder) {
  for (const bool reversed : {false, true}) {
    NewSheet();
    ASSERT_TRUE(BindRodaHost());
    AddWallStyle("W", {{1, 200}});
    Wall(0, 0, 5000, 0);
    // Both points lie off the base line but within the body; only their position along the wall
    // counts, so the cuts fall at exactly 1000 and 2000.
    const PlanPoint first{1000, 80}, second{2000, -50};
    // A point beside the wall's ends is refused with a beep and asked again.
    Picks({{2500, 0}, {6000, 0}, reversed ? second : first, reversed ? first : second}, false);
    // The counter runs on through both passes, so the one refusal is measured as a difference.
    const int beeps = platform::BeepCount();
    EXPECT_TRUE(Browser().BreakWall());
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    const auto walls = Walls();
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_TRUE(HasWall(walls, {0, 0, 1000, 0}));
    EXPECT_TRUE(HasWall(walls, {2000, 0, 5000, 0}));
  }
}

TEST_F(WallEditingTest, TrimmingRemovesThePieceBetweenTheNeighbouringCrossings) {
  struct Case {
    double click;
    std::vector<Segment> pieces;
  } cases[] = {
      {2500, {{0, 0, 1500, 0}, {3500, 0, 6000, 0}}},
      {1000, {{1500, 0, 6000, 0}}},
      {5000, {{0, 0, 4500, 0}}},  // the line at 4500 counts as a crossing
  };
  for (const Case& c : cases) {
    NewSheet();
    ASSERT_TRUE(BindRodaHost());
    AddWallStyle("W", {{1, 200}});
    Wall(0, 0, 6000, 0);
    Wall(1500, -1000, 1500, 1000);
    Wall(3500, -1000, 3500, 1000);
    appbase::GetDocument2D()->DrawLine(4500, -500, 4500, 500, 1);
    Picks({{c.click, 0}}, false);
    EXPECT_TRUE(Browser().TrimWall());
    const auto walls = Walls();
    // The two crossing walls remain and the drawn line is no wall, so a click at 2500 leaves 2 + 2
    // walls.
    EXPECT_EQ(walls.size(), 2 + c.pieces.size()) << c.click;
    for (const Segment& s : c.pieces) EXPECT_TRUE(HasWall(walls, s)) << c.click << " " << s.x1;
  }
  // A wall without crossings goes.
  NewSheet();
  ASSERT_TRUE(BindRodaHost());
  AddWallStyle("W", {{1, 200}});
  Wall(0, 0, 6000, 0);
  Picks({{2500, 0}}, false);
  EXPECT_TRUE(Browser().TrimWall());
  EXPECT_TRUE(Walls().empty());
}

}  // namespace
}  // namespace roda

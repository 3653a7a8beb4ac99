/*
 * Checks how a run of ducts is planned from picked points and then built as elements. The plan
 * tests hand PlanRun a list of points, one flag per segment and the bend sizes, and look at the
 * steps it returns without a host. The DuctRunTest cases load a script of cursor answers into the
 * driver first, then call BuildRun, which uses up those answers, and finally read the placed
 * elements back from the document. Sizes worked out in the plan tests, such as a tangent of half
 * the width plus the radius, return there with the radius of the shipped catalogue. The last test
 * covers the mode in which an element's dialog is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "vediruvavor/elements/duct_run.h"
#include "vediruvavor/elements/duct_run_plan.h"
#include "fitting_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"

namespace {

using vent::CRubConst;
using vent::RunPlan;
using vent::RunStep;

TEST(DuctRunHeading, TheCursorSnapsToFiveDirections) {
  struct Case {
    double relative, heading;
  };
  // With a base heading of 0 the result is the turn itself. 315 still belongs to the -45 sector
  // while 315.5 already goes straight on, so this pair pins the border between the two.
  for (const Case& c : {Case{30, 45}, Case{70, 90}, Case{200, -90}, Case{300, -45}, Case{320, 0}, Case{10, 0},
                        Case{315, -45}, Case{315.5, 0}}) {
    SCOPED_TRACE(c.relative);
    EXPECT_EQ(CRubConst::SnapHeading(0, c.relative, CRubConst::kStraight), c.heading);
  }
  // Headings are not brought back into 0..360.
  EXPECT_EQ(CRubConst::SnapHeading(350, 70, CRubConst::kStraight), 440);
  // After an S-bend the run goes straight on.
  for (double relative : {30.0, 70.0, 200.0, 300.0})
    EXPECT_EQ(CRubConst::SnapHeading(90, relative, CRubConst::kOffset), 90);
}

// An L-shaped run of width 500: (0, 0) to (2000, 0), then `turn` to a point 2000 away.
RunPlan Corner(double turn, double r, std::vector<dt::MathPoint>* pts = nullptr) {
  // Each segment brings its own start and end, so the corner p1 stands in the list twice: four
  // points make two segments, and PlanRun gets two flags to match.
  const dt::MathPoint p0{0, 0}, p1{2000, 0};
  const dt::MathPoint p3 = dt::MovePoint(p1.x, p1.y, turn, 2000);
  std::vector<dt::MathPoint> points{p0, p1, p1, p3};
  if (pts) *pts = points;
  vent::RunBends bends;
  // The same radius serves 45 and 90 degree bends, so the turn alone decides which one is used. A
  // radius of 0 stands for a catalogue without a fitting row.
  bends.width = 500, bends.r45 = r, bends.r90 = r;
  return vent::PlanRun(points, {false, false}, bends);
}

double Length(const RunStep& s) { return dt::DistancePntPnt(s.from.x, s.from.y, s.to.x, s.to.y); }

TEST(DuctRunPlan, ACornerShortensBothPiecesByTheBendsTangent) {
  struct Case {
    double turn;
    int code;
    double tangent;
    std::int16_t direction;
  };
  const double r = 150;
  // A bend takes tan(turn / 2) * (half the width + radius) off each neighbour. For 90 degrees the
  // tangent factor is 1, giving 250 + 150 = 400; for 45 degrees it is about 0.4142, giving 165.69.
  const double t45 = std::tan(22.5 * M_PI / 180) * (250 + r);
  // 270 and 315 are the same bends turned the other way: code and tangent stay equal, and only the
  // direction changes from 1 to 0.
  for (const Case& c : {Case{90, 90, 250 + r, 1}, Case{270, 90, 250 + r, 0}, Case{45, 45, t45, 1},
                        Case{315, 45, t45, 0}}) {
    SCOPED_TRACE(c.turn);
    const RunPlan plan = Corner(c.turn, r);
    ASSERT_TRUE(plan.ok);
    // The order is fixed: the bend comes first, then the two straight pieces it shortens. The
    // indexes below rely on it.
    ASSERT_EQ(plan.steps.size(), 3u);
    EXPECT_EQ(plan.steps[0].kind, RunStep::kBend);
    EXPECT_EQ(plan.steps[0].code, c.code);
    EXPECT_EQ(plan.steps[0].direction, c.direction);
    EXPECT_NEAR(plan.steps[0].angle, 0, 1e-9);
    // The bend begins where the first duct now ends, for the 90 degree case at x = 2000 - 400 =
    // 1600, and still has the first segment's heading of 0.
    EXPECT_NEAR(plan.steps[0].from.x, 2000 - c.tangent, 1e-6);
    EXPECT_NEAR(Length(plan.steps[1]), 2000 - c.tangent, 1e-6);
    EXPECT_NEAR(Length(plan.steps[2]), 2000 - c.tangent, 1e-6);
    EXPECT_FALSE(plan.bendMissing);
  }
}

TEST(DuctRunPlan, CornersThatCannotBeBuiltRefuseTheWholeRun) {
  // Three segments; the last is shorter than the second corner's tangent (250 + 150).
  const std::vector<dt::MathPoint> points{{0, 0}, {2000, 0}, {2000, 0}, {2000, 2000}, {2000, 2000}, {1700, 2000}};
  vent::RunBends bends;
  bends.width = 500, bends.r45 = bends.r90 = 150;
  // The first corner alone would fit: it takes 400 from each segment of 2000. The last segment is
  // only 300 long against a tangent of 400, and that one failure must empty the whole plan.
  const RunPlan plan = vent::PlanRun(points, {false, false, false}, bends);
  EXPECT_FALSE(plan.ok);
  EXPECT_TRUE(plan.steps.empty());  // nothing of the first corner is built either
}

TEST(DuctRunPlan, AMiddlePieceNoLongerThanItsBendsIsLeftOut) {
  const double t = 250 + 150;
  // What remains of the middle segment after both tangents. A rest of 0 or 2 is not worth a duct,
  // while 2.2 is, so the limit lies between the last two values.
  for (double extra : {0.0, 2.0, 2.2}) {
    SCOPED_TRACE(extra);
    const double middle = 2 * t + extra;
    const std::vector<dt::MathPoint> points{{0, 0},         {2000, 0},      {2000, 0},
                                            {2000, middle}, {2000, middle}, {0, middle}};
    vent::RunBends bends;
    bends.width = 500, bends.r45 = bends.r90 = 150;
    const RunPlan plan = vent::PlanRun(points, {false, false, false}, bends);
    ASSERT_TRUE(plan.ok);
    int built = 0, bendsPlaced = 0;
    for (const RunStep& s : plan.steps) {
      // A straight step can be present in the plan with build unset, so counting the steps by kind
      // alone would not show that a piece is left out.
      built += s.kind == RunStep::kStraight && s.build;
      bendsPlaced += s.kind == RunStep::kBend;
    }
    EXPECT_EQ(bendsPlaced, 2);
    // The two outer ducts are built each time, with 2000 - 400 = 1600 left of them; the third is
    // the middle one, for a rest of 2.2 only.
    EXPECT_EQ(built, extra > 2.1 ? 3 : 2);
  }
}

TEST(DuctRunPlan, ACornerWithoutABendRowIsShortenedByHalfTheWidthAndReported) {
  // Radius 0 means no bend can be placed, yet the plan still succeeds: it has only the two
  // straight steps, each corner side losing 500 / 2 = 250, so 2000 becomes 1750. bendMissing lets
  // the caller tell this from a complete run.
  const RunPlan plan = Corner(90, 0);
  ASSERT_TRUE(plan.ok);
  EXPECT_TRUE(plan.bendMissing);
  ASSERT_EQ(plan.steps.size(), 2u);
  EXPECT_NEAR(Length(plan.steps[0]), 1750, 1e-6);
}

TEST(DuctRunPlan, NoBendBesideAnSBend) {
  // The middle segment goes from (1000, 0) to (1800, 300) and is marked as an S-bend by the second
  // flag. The run changes heading at both its ends, but no corner bend may be planned there.
  const std::vector<dt::MathPoint> points{{0, 0}, {1000, 0}, {1000, 0}, {1800, 300}, {1800, 300}, {1800, 2000}};
  vent::RunBends bends;
  bends.width = 500, bends.r45 = bends.r90 = 150;
  const RunPlan plan = vent::PlanRun(points, {false, true, false}, bends);
  ASSERT_TRUE(plan.ok);
  ASSERT_EQ(plan.steps.size(), 3u);
  EXPECT_EQ(plan.steps[1].kind, RunStep::kOffset);
  // The piece is the index of the segment in the run, here the middle one of 0, 1 and 2.
  EXPECT_EQ(plan.steps[1].piece, 1);
  // The full 1000 remains, which shows that no tangent was taken off beside the S-bend.
  EXPECT_NEAR(Length(plan.steps[0]), 1000, 1e-9);
}

// The run on the reference host with the shipped catalogue's ducts and bends.
class DuctRunTest : public FittingFixture {
 protected:
  void SetUp() override {
    FittingFixture::SetUp();
    // The shipped tables are copied under the name T into the test's own db folder. copy_file
    // makes no folders, so db has to exist by now and the base set-up must run first.
    const auto shipped = std::filesystem::path(__FILE__).parent_path() / ".." / "data" / "DBase";
    for (const char* ext : {".l01", ".l02", ".l06", ".l07", ".l13"})
      std::filesystem::copy_file(shipped / (std::string("Sample") + ext), folder_ / "db" / (std::string("T") + ext));
  }
  // Both ends get the same section. A height of 0 makes the run round, and the density must not be
  // 0, or the run ends after its first segment.
  static vent::CElemData Block(double width, double height) {
    vent::CElemData d = vent::EmptyElemData();
    d.conn1.width = d.conn2.width = width;
    d.conn1.height = d.conn2.height = height;
    d.length = 1000, d.anchor = 1;
    d.density = 7.85f, d.thickness = 0.7f;
    return d;
  }
  // Each point moved to and picked, then Esc.
  void Picks(const std::vector<dt::MathPoint>& points) {
    // A point gives two answers, a move and a pick, and the closing cancel gives one more, so
    // three points load seven steps. Without the cancel the run would have no scripted end.
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& p : points) {
      steps.push_back({{"request", "cursor"}, {"value", {{"move", {p.x, p.y}}}}});
      steps.push_back({{"request", "cursor"}, {"value", {{"pick", {p.x, p.y}}}}});
    }
    steps.push_back({{"request", "cursor"}, {"cancel", true}});
    ui::TheDriver().Load(steps);
  }
  // Loose segments: what a run could leave behind of its outlines.
  static int LooseSegments() {
    int n = 0;
    // Segments with an owner belong to another object, such as a placed element, and are not
    // counted.
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == dt::LINESEG_OBJ && !o.owner;
    return n;
  }
  static bool Near(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by) < 1e-3; }
};

TEST_F(DuctRunTest, ARunWithA90DegreeCornerGetsABendAndTwoShortenedDucts) {
  // The first segment rises by about 0.86 degrees, so the corner is not square to the axes. The
  // third point lies some 85 degrees to the left of it and snaps to a turn of 90, for a heading of
  // about 90.86.
  Picks({{0, 0}, {2000, 30}, {2100, 1500}});  // the second pick turns left: heading 90
  CRubConst run;
  vent::CElemData block = Block(500, 400);
  ASSERT_TRUE(run.BuildRun(block)) << Failure();
  const auto bends = PlacedOf(2);
  ASSERT_EQ(bends.size(), 1u);
  const double r = bends[0].dimension2;
  EXPECT_GT(r, 0.1);
  // The bend's dimension2 is used as the radius here, so the tangent is worked out as in the plan
  // tests: half of the width 500 plus r.
  const double tangent = 250 + r;
  const auto ducts = PlacedOf(1);
  ASSERT_EQ(ducts.size(), 2u);
  const double firstLength = std::hypot(2000, 30);
  EXPECT_NEAR(ducts[0].length, firstLength - tangent, 1e-3);
  // The second segment runs from the corner at heading 90 to the foot of the pick on that line.
  const double h = dt::AngleOf(0, 0, 2000, 30) + 90;
  // The vector from corner to pick is (100, 1470). Projected on the heading it gives about -1.50 +
  // 1469.83 = 1468.33, a little less than the distance to the pick itself.
  const double secondLength = 100 * dt::CosD(h) + 1470 * dt::SinD(h);
  EXPECT_NEAR(ducts[1].length, secondLength - tangent, 1e-3);
  // The bend joins both ducts' ends.
  const vent::CElemData& b = bends[0];
  // Either connection of the bend may be the one that meets a duct, so both are tried for each
  // joint.
  EXPECT_TRUE(Near(b.conn1.x, b.conn1.y, ducts[0].conn2.x, ducts[0].conn2.y) ||
              Near(b.conn2.x, b.conn2.y, ducts[0].conn2.x, ducts[0].conn2.y));
  EXPECT_TRUE(Near(b.conn1.x, b.conn1.y, ducts[1].conn1.x, ducts[1].conn1.y) ||
              Near(b.conn2.x, b.conn2.y, ducts[1].conn1.x, ducts[1].conn1.y));
  // The bend stores its own mass per metre, not the duct's it was built from.
  EXPECT_GT(b.massPerMetre, 0);
  EXPECT_EQ(StoredMacro(ObjectsOf(2).at(0)).massPerMetre, b.massPerMetre);
  EXPECT_NE(StoredMacro(ObjectsOf(2).at(0)).massPerMetre, StoredMacro(ObjectsOf(1).at(0)).massPerMetre);
  // The outlines drawn while picking are gone; the block is the last piece's.
  EXPECT_EQ(LooseSegments(), 0);
  EXPECT_NEAR(block.length, ducts[1].length, 1e-3);
}

TEST_F(DuctRunTest, APickWithinTenOfTheLastPointIsNotRecorded) {
  // The third point is only 8 away from the second, below the limit of 10, so the run keeps one
  // segment of 1000 and has no corner.
  Picks({{0, 0}, {1000, 0}, {1008, 0}});
  CRubConst run;
  vent::CElemData block = Block(500, 400);
  ASSERT_TRUE(run.BuildRun(block));
  const auto ducts = PlacedOf(1);
  ASSERT_EQ(ducts.size(), 1u);
  EXPECT_NEAR(ducts[0].length, 1000, 1e-6);
  EXPECT_TRUE(PlacedOf(2).empty());
}

TEST_F(DuctRunTest, ARunEndedBeforeItsFirstSegmentLeavesNothing) {
  const std::size_t before = host::inspect::ActiveDocument()->objects.size();
  // The first point, then a pick within 10 of it: its outline was stored, the segment is not.
  Picks({{0, 0}, {5, 0}});
  CRubConst run;
  vent::CElemData block = Block(500, 400);
  // A copy for a byte by byte comparison: a run that returns false must leave the caller's block
  // as it was.
  const vent::CElemData kept = block;
  EXPECT_FALSE(run.BuildRun(block));
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before);
  EXPECT_EQ(std::memcmp(&block, &kept, sizeof block), 0);
}

TEST_F(DuctRunTest, ACornerTooShortForItsBendBuildsNothingAndSaysSo) {
  dt::LineSeg(-500, -500, -400, -400, 1);  // the user's own segment stays
  // The second leg is 300 long, but a 90 degree bend takes 250 plus its radius from it. The
  // refusal covers the first leg too, although that one is long enough.
  Picks({{0, 0}, {2000, 0}, {2000, 300}});
  CRubConst run;
  vent::CElemData block = Block(500, 400);
  EXPECT_FALSE(run.BuildRun(block));
  EXPECT_TRUE(Traced("Воздуховод не построить!"));
  EXPECT_TRUE(PlacedOf(1).empty());
  EXPECT_TRUE(PlacedOf(2).empty());
  // The one segment left is the user's. Clearing the outlines must go by what the run itself drew
  // and not by the object type.
  EXPECT_EQ(LooseSegments(), 1);
}

TEST_F(DuctRunTest, WithoutDensityTheRunEndsAfterItsFirstSegment) {
  // The script still holds the pick for a corner. It must have no effect, as a density of 0 closes
  // the run once the first segment is in.
  Picks({{0, 0}, {1000, 0}, {1000, 1000}});
  CRubConst run;
  vent::CElemData block = Block(500, 400);
  block.density = 0;
  ASSERT_TRUE(run.BuildRun(block));
  EXPECT_EQ(PlacedOf(1).size(), 1u);
  EXPECT_TRUE(PlacedOf(2).empty());
}

TEST_F(DuctRunTest, ARunFromADuctsFreeEndFollowsItsDirectionAndSection) {
  vent::CConstRect duct;
  vent::CElemData d = Block(400, 300);
  ASSERT_NE(duct.DrawFromRecord(d), 0);  // from (0, 0) to (1000, 0)
  // A first pick away from every free end is refused while the system has elements.
  Picks({{500, 500}, {1000, 0}, {1500, 400}});
  CRubConst run;
  vent::CElemData block = Block(500, 400);
  ASSERT_TRUE(run.BuildRun(block));
  EXPECT_TRUE(Traced("Нет привязки"));
  const auto ducts = PlacedOf(1);
  ASSERT_EQ(ducts.size(), 2u);
  EXPECT_NEAR(ducts[1].conn1.x, 1000, 1e-6);
  EXPECT_NEAR(ducts[1].conn1.y, 0, 1e-6);
  EXPECT_NEAR(ducts[1].length, 500, 1e-6);  // straight on: the pick's foot on the duct's axis
  // The section is that of the duct joined to, 400 x 300, and not the 500 x 400 of the block
  // passed in.
  EXPECT_EQ(ducts[1].conn1.width, 400);
  EXPECT_EQ(ducts[1].conn1.height, 300);
}

TEST_F(DuctRunTest, ARoundRunGetsRoundBends) {
  Picks({{0, 0}, {2000, 0}, {2000, -1500}});
  CRubConst run;
  // Height 0 selects the round types: 6 for the ducts and 7 for the bend, where a rectangular run
  // places 1 and 2.
  vent::CElemData block = Block(250, 0);
  ASSERT_TRUE(run.BuildRun(block)) << Failure();
  EXPECT_EQ(PlacedOf(6).size(), 2u);
  EXPECT_EQ(PlacedOf(7).size(), 1u);
  EXPECT_TRUE(PlacedOf(1).empty());
}

TEST_F(DuctRunTest, AnEditedObjectsRunEndsAfterItsFirstSegmentAndLeavesNoOutline) {
  Picks({{0, 0}, {1000, 0}, {1000, 1000}});
  CRubConst run;
  // Any corner after the first segment is ignored while editingObject is set, the same outcome as
  // with a density of 0. The outline of the picks must go here as well.
  run.editingObject = 1;
  vent::CElemData block = Block(500, 400);
  ASSERT_TRUE(run.BuildRun(block));
  EXPECT_EQ(PlacedOf(1).size(), 1u);
  EXPECT_EQ(LooseSegments(), 0);
}

// Straight on, an S-bend measured after menu command 2, straight on again.
TEST_F(DuctRunTest, AnSBendChosenInTheRunIsBuiltBetweenItsStraightPieces) {
  Table(20, "\"U-1\"  200  100  100  300  500  0  1  0.5  0  0\r\n"
            "\"U-2\"  200  100  100  300  500  1  1  0.5  0  0\r\n");
  const std::size_t before = host::inspect::ActiveDocument()->objects.size();
  // Menu command 2 comes after the first segment is picked, so the next pick measures the S-bend.
  // (1400, 200) gives an offset of 200 from the run's axis, while the length of 500 comes from the
  // catalogue row and not from the 400 picked.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
      {"request": "cursor", "value": {"pick": [0, 0]}},
      {"request": "cursor", "value": {"move": [1000, 0]}},
      {"request": "cursor", "value": {"pick": [1000, 0]}},
      {"request": "cursor", "value": {"menu": 2}},
      {"request": "cursor", "value": {"move": [1400, 200]}},
      {"request": "cursor", "value": {"pick": [1400, 200]}},
      {"request": "cursor", "value": {"move": [2500, 900]}},
      {"request": "cursor", "value": {"pick": [2500, 900]}},
      {"request": "cursor", "cancel": true}])"));
  CRubConst run;
  vent::CElemData block = Block(200, 100);
  ASSERT_TRUE(run.BuildRun(block)) << Failure();
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(run.offsetAllowed, 1);
  const auto bends = PlacedOf(20);
  ASSERT_EQ(bends.size(), 1u);
  const vent::CElemData& s = bends[0];
  EXPECT_NEAR(s.conn1.x, 1000, 1e-3);
  EXPECT_NEAR(s.conn1.y, 0, 1e-3);
  EXPECT_NEAR(s.dimension2, 200, 1e-3);  // the offset measured, within the row's range
  EXPECT_NEAR(s.length, 500, 1e-3);
  // Its stored mass per metre is that of the offset and length measured.
  const double area = (2 * 200 + 2 * 100) * 1.05 * std::hypot(500, 200) * 1e-6;
  EXPECT_NEAR(StoredMacro(ObjectsOf(20).at(0)).massPerMetre, area * 0.7 * 7.85, 1e-4);
  const auto ducts = PlacedOf(1);
  ASSERT_EQ(ducts.size(), 2u);
  // After the S-bend the run goes straight on, whatever the cursor says, from the S-bend's far end.
  EXPECT_NEAR(ducts[1].conn1.x, 1500, 1e-3);
  EXPECT_NEAR(ducts[1].conn1.y, 200, 1e-3);
  EXPECT_NEAR(ducts[1].conn2.y, 200, 1e-3);
  // The S-bend ends at 1000 + 500 = 1500 at y = 200. The pick (2500, 900) has its foot at (2500,
  // 200), which leaves 1000.
  EXPECT_NEAR(ducts[1].length, 1000, 1e-3);
  EXPECT_TRUE(PlacedOf(2).empty());
  // What the process stored while measuring is gone: only the three elements are new.
  std::size_t added = 0;
  // Counting starts at the old size, so only new objects are seen, and those with an owner are
  // parts of an element. The three are two ducts and one S-bend.
  for (std::size_t i = before; i < host::inspect::ActiveDocument()->objects.size(); ++i)
    added += !host::inspect::ActiveDocument()->objects[i].owner;
  EXPECT_EQ(added, 3u);
  EXPECT_EQ(LooseSegments(), 0);
}

TEST_F(DuctRunTest, ARoundRunNeverOffersTheSBend) {
  // A table row for this width is supplied on purpose, so that a missing catalogue cannot be the
  // reason the S-bend is withheld; the height of 0 is.
  Table(20, "\"U-1\"  200  100  100  300  500  0  1  0.5  0  0\r\n");
  Picks({{0, 0}, {1000, 0}});
  CRubConst run;
  vent::CElemData block = Block(200, 0);
  ASSERT_TRUE(run.BuildRun(block));
  EXPECT_EQ(run.offsetAllowed, 0);
  EXPECT_NE(run.menu, 875);
}

TEST(EditDialogMode, ElementsJoinedToOthersAreEditedInMode10) {
  struct Case {
    int type;
    std::int16_t axis, orientation, axisCode;
    bool placeAgain;
    int mode;
  };
  // Which field counts depends on the type. Type 1 reacts to axis 2, type 3 to orientation 2 or a
  // nonzero axis, type 13 to the axis code. Type 17 gives 10 with all three at 0, and type 2 gives
  // 1 with all three set.
  for (const Case& c : {Case{1, 0, 0, 0, false, 1}, Case{1, 2, 0, 0, false, 10}, Case{20, 3, 0, 0, false, 10},
                        Case{29, 1, 0, 0, false, 1}, Case{3, 0, 2, 0, false, 10}, Case{3, 0, 1, 0, false, 1},
                        Case{3, 1, 1, 0, false, 10}, Case{13, 0, 0, 1, false, 10}, Case{14, 0, 0, 0, false, 1},
                        Case{16, 0, 0, 0, true, 1}, Case{17, 0, 0, 0, false, 10}, Case{2, 3, 3, 1, false, 1}}) {
    SCOPED_TRACE(c.type);
    // One class serves for all cases, because the mode follows from the type number and the data
    // set here.
    vent::CConstRect e;
    e.type = c.type;
    e.data.axis = c.axis, e.data.orientation = c.orientation, e.data.conn2.axisCode = c.axisCode;
    EXPECT_EQ(e.EditDialogMode(c.placeAgain, true), c.mode);
  }
}

}  // namespace

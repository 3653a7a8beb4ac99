/*
 * Checks the rectangular tee (type 3) and the round one (type 8) as data: connection points,
 * catalogue fitting, orientation, the stored block and rebuilding from a record. Most tests assign
 * the block's fields, run one step such as DrawShape(-1), FitCatalogRow or UnpackTail, and read
 * the result from the same block, since the steps work in place. Catalogue tests write a small
 * table file and point the element at it. Drawing is checked by the number of objects added to the
 * host document.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "vediruvavor/elements/tees.h"
#include "element_fixture.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

class TeesTest : public ElementFixture {
 protected:
  TeesTest() : ElementFixture("vent-tees-") {}
};

// The branch gets the main's height b, and l goes to dimension2. Connection 3 is left alone.
void RectMain(vent::CElemData& d, double a, double b, double s2, double l) {
  d.conn1.width = a, d.conn1.height = b, d.conn2.width = s2, d.conn2.height = b, d.dimension2 = l;
}

TEST_F(TeesTest, TheFactoryMakesBothTeesWithThreeConnections) {
  for (int t : {3, 8}) {
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(t));
    ASSERT_NE(e, nullptr) << t;
    EXPECT_EQ(e->BlockSize(), 106);
    e->data.conn1.width = 400, e->data.conn1.height = t == 3 ? 300 : 0;
    e->data.conn2.width = 200, e->data.length = 600, e->data.dimension2 = 300;
    EXPECT_EQ(e->DrawShape(-1), 3) << t;
  }
}

// The main is 200 + 2 * 100 = 400 long and the branch's end is 350 from its axis, so with the
// branch at the origin connections 1 and 3 lie at x = -200 and 200, y = 350. Anchored at 1 the
// same tee has its branch at y = -350.
TEST_F(TeesTest, AnchoringAtTheBranchPutsItAtTheOrigin) {
  vent::CThreeRect t;
  RectMain(t.data, 500, 400, 200, 100);  // Lm 400, h 100 + 250
  t.data.anchor = 2;
  t.data.direction = 0;  // branch toward -y
  t.DrawShape(-1);
  EXPECT_NEAR(t.data.conn2.x, 0, 1e-9);
  EXPECT_NEAR(t.data.conn2.y, 0, 1e-9);
  EXPECT_NEAR(t.data.conn1.x, -200, 1e-9);
  EXPECT_NEAR(t.data.conn1.y, 350, 1e-9);
  EXPECT_NEAR(t.data.conn3.x, 200, 1e-9);
  // A stored anchor 4 counts as 1.
  t.data.anchor = 4;
  t.DrawShape(-1);
  EXPECT_EQ(t.data.anchor, 1);
  EXPECT_NEAR(t.data.conn1.x, 0, 1e-9);
  EXPECT_NEAR(t.data.conn2.y, -350, 1e-9);
}

TEST_F(TeesTest, TheOtherFormTurnedOnceMoreFacesTheOtherWay) {
  vent::CThreeRect t;
  // The main is square, so half its side is 200 whichever side the branch leaves from and the two
  // positions can be compared by sign alone.
  RectMain(t.data, 400, 400, 200, 100);
  t.data.anchor = 1;
  t.DrawShape(-1);
  const double y0 = t.data.conn2.y, z0 = t.data.conn2.z;
  t.data.variant = 1, t.data.orientation = 1;
  t.DrawShape(-1);
  EXPECT_NEAR(t.data.conn2.y, -y0, 1e-9);
  EXPECT_NEAR(t.data.conn2.z, -z0, 1e-9);
  // The axis codes are set by a step of their own, after the form and orientation are chosen.
  t.SetAxisCodes();
  EXPECT_EQ(t.data.conn2.axisCode, 0);  // the other form turned once more lies in the plan again
}

// FitCatalogRow gives 2 for a row that fits main and branch, 1 for a candidate that fits the main
// alone, and 0 for none. A fit overwrites the block with the row's sizes, so each case sets its
// sizes anew.
TEST_F(TeesTest, TheRectangularTableTakesTheExactRowAndIsp2ServesBoth) {
  TabledElement<vent::CThreeRect> t;
  t.file = Table("T.l03", "1 500 400 300 150 0 1 0.7 0 0\n"
                          "2 500 400 200 120 2 2 0.7 0 0\n"
                          "3 500 400 250 130 1 3 0.7 0 0\n");
  // Each size is 1 off the second row (500, 400, 200) and still counts as exact; the size read
  // back is the row's 200. Its sixth column is 2, which serves variant 0 here.
  RectMain(t.data, 501, 399, 201, 0);
  ASSERT_EQ(t.FitCatalogRow(1), 2);
  EXPECT_EQ(t.data.dimension2, 120);
  EXPECT_EQ(t.GetSize2(), 200);
  t.data.variant = 1;
  // Variant 1 takes the third row, whose sixth column is 1: the branch's 250 is compared with the
  // height, and the width of 400 does not get in the way.
  RectMain(t.data, 500, 400, 400, 0);
  t.data.conn2.height = 250;  // form BxA: the branch size is the height
  ASSERT_EQ(t.FitCatalogRow(1), 2);
  EXPECT_EQ(t.data.dimension2, 130);
  // Only the section fits: the first row of it, a candidate.
  t.data.variant = 0;
  RectMain(t.data, 500, 400, 630, 0);
  EXPECT_EQ(t.FitCatalogRow(1), 1);
  EXPECT_EQ(t.GetSize2(), 300);
  RectMain(t.data, 800, 400, 630, 0);
  EXPECT_EQ(t.FitCatalogRow(1), 0);
  // The same fit made on a separate block: p has main 500 x 400 and branch 200, so it receives 120
  // from the second row.
  vent::CElemData p = t.data;
  p.conn1.width = 500, p.conn2.width = 200;
  EXPECT_TRUE(vent::FitParamsToCatalogue(t, 1, p));
  EXPECT_EQ(p.dimension2, 120);
}

TEST_F(TeesTest, TheRoundTableFallsBackToTheMainDiameter) {
  TabledElement<vent::CThreeCir> t;
  // The sixth column would be nonsense if it were read.
  t.file = Table("T.l08", "1 400 200 600 350 xx 1 0.6 0 0\n2 400 315 700 400 xx 2 0.6 0 0\n");
  // No row has a branch of 250, so the first row with main 400 is offered and its 200 replaces the
  // 250. The main may be 0.05 off.
  t.data.conn1.width = 400.05, t.data.conn2.width = 250;
  ASSERT_EQ(t.FitCatalogRow(1), 1);
  EXPECT_EQ(t.data.conn2.width, 200);
  EXPECT_EQ(t.data.length, 600);
  EXPECT_EQ(t.data.dimension2, 350);
  t.data.conn2.width = 316;
  ASSERT_EQ(t.FitCatalogRow(1), 2);
  EXPECT_EQ(t.data.length, 700);
  // Fitted with 2, a branch of 199 still finds the 200 row, but 100 gives 0: there is no fallback
  // to the main diameter as there is with 1.
  t.data.conn2.width = 199;
  ASSERT_EQ(t.FitCatalogRow(2), 2);
  EXPECT_EQ(t.data.rowCode, 1);
  t.data.conn2.width = 100;
  EXPECT_EQ(t.FitCatalogRow(2), 0);
}

// Two equal cylinders whose axes cross at a right angle meet in plane curves that look straight
// from the side; a thinner branch leaves a curved line. The document is not reset between the
// drawings, so the single arc at the end belongs wholly to the second tee.
TEST_F(TeesTest, ABranchAsWideAsTheMainMeetsItInStraightLines) {
  const auto arcs = [] {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == dt::ARC_OBJ;
    return n;
  };
  vent::CThreeCir t;
  t.data.conn1.width = 400, t.data.conn2.width = 400, t.data.length = 600, t.data.dimension2 = 400;
  dt::Macro(0);
  t.DrawShape(0);
  dt::EndObj();
  EXPECT_EQ(arcs(), 0);
  t.data.conn2.width = 200;
  dt::Macro(0);
  t.DrawShape(0);
  dt::EndObj();
  EXPECT_EQ(arcs(), 1);
}

TEST_F(TeesTest, RoundTeeCommandsAndDirection) {
  vent::CThreeCir t;
  t.data.axis = 1, t.data.orientation = 2, t.data.anchor = 1;
  t.OnParamChange(2);
  EXPECT_EQ(t.data.anchor, 2);
  t.data.angle = 30;
  // On the vertical main the branch ends are turned a quarter from the angle: 30 - 90 = -60 at
  // anchor 2, 30 + 90 = 120 at anchor 3. With axis 0 the angle is returned unchanged.
  EXPECT_EQ(t.DirectionAngle(), -60);
  t.data.anchor = 3;
  EXPECT_EQ(t.DirectionAngle(), 120);
  t.data.axis = 0;
  EXPECT_EQ(t.DirectionAngle(), 30);
  vent::ParamTest up{};
  up.axisCode = 1, up.direction = 10, up.a = 400;
  t.data.anchor = 2;
  t.data.conn1.width = 400, t.data.conn2.width = 200, t.data.conn3.width = 400;
  t.backup = t.data;
  // Joining by the branch to a vertical connection with direction 10 turns the tee to orientation
  // 1 and its angle to 10 + 90 = 100.
  EXPECT_EQ(t.FitGeometry(up), -1);
  EXPECT_EQ(t.data.orientation, 1);
  EXPECT_EQ(t.data.angle, 100);
  EXPECT_EQ(t.data.direction, 1);
}

TEST_F(TeesTest, ASquareMainNearTheDuctAxisTurnsItsBranchUp) {
  vent::CThreeRect t;
  RectMain(t.data, 400, 400, 200, 100);
  t.ductStart[0] = 0, t.ductStart[1] = 0, t.ductEnd[0] = 1000, t.ductEnd[1] = 0;
  // The half width is 200 and a third of it about 66.7. The duct runs along y = 0, so the cursor's
  // y is its distance from the axis: 50 is inside, 150 outside.
  t.ductWidth = 400;
  t.OrientToCursor(300, 50);  // within a third of the half width
  EXPECT_EQ(t.data.orientation, 1);
  t.OrientToCursor(300, 150);
  EXPECT_EQ(t.data.orientation, 0);
}

TEST_F(TeesTest, TheStoredBlockKeepsTheBranch) {
  vent::CThreeCir t;
  t.data.conn1.width = 400, t.data.conn2.width = 200, t.data.length = 600, t.data.dimension2 = 350;
  const auto bytes = t.WriteBlock();
  ASSERT_EQ(bytes.size(), 106u);
  vent::CThreeCir back;
  // The main's section is given before reading, and UnpackTail follows ReadBlock. Connection 3 is
  // not assigned anywhere in this test; its 400 equals the main's diameter.
  back.data.conn1.width = 400;
  back.ReadBlock(bytes);
  back.UnpackTail();
  EXPECT_EQ(back.data.conn2.width, 200);
  EXPECT_EQ(back.data.length, 600);
  EXPECT_EQ(back.data.dimension2, 350);
  EXPECT_EQ(back.data.conn3.width, 400);
  vent::CThreeRect r;
  RectMain(r.data, 500, 400, 200, 100);
  vent::CThreeRect rb;
  rb.data.conn1.width = 500, rb.data.conn1.height = 400;
  rb.ReadBlock(r.WriteBlock());
  rb.UnpackTail();
  EXPECT_EQ(rb.GetSize2(), 200);
  EXPECT_EQ(rb.data.conn2.height, 400);
}

TEST_F(TeesTest, EveryFormDrawsAndTheSketchIsAGroup) {
  for (int type : {3, 8}) {
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(type));
    // The cast is unchecked, so both factory types have to derive from CThreeRect.
    auto& t = static_cast<vent::CThreeRect&>(*e);
    for (int axis = 0; axis <= 2; ++axis) {
      // The round tee has four orientations and the rectangular one two: with three axes that
      // makes 12 and 6 drawings. The block is emptied for each, so no form inherits what the
      // previous one computed.
      for (int o = 0; o <= (type == 8 ? 3 : 1); ++o) {
        t.data = vent::EmptyElemData();
        t.data.conn1.width = 400, t.data.conn1.height = type == 3 ? 300 : 0;
        t.data.conn2.width = 200, t.data.conn2.height = type == 3 ? 300 : 0;
        t.data.length = 600, t.data.dimension2 = 300;
        t.data.axis = static_cast<std::int16_t>(axis), t.data.orientation = static_cast<std::int16_t>(o);
        const std::size_t before = ObjectCount();
        dt::Macro(0);
        t.DrawShape(0);
        dt::EndObj();
        EXPECT_GT(ObjectCount(), before) << type << " axis " << axis << " o " << o;
      }
    }
    vent::CElemData p = t.data;
    // The loops leave the last axis and orientation in the block; the sketch is asked for the
    // plain horizontal form.
    p.axis = 0, p.orientation = 0;
    EXPECT_NE(t.DrawSketch(p), 0) << type;
  }
}

}  // namespace

namespace {

TEST_F(TeesTest, ARoundTeeIsRebuiltFromItsRecordOrLeftAsItWas) {
  vent::CThreeCir placed;
  placed.data.conn1.width = 400, placed.data.conn2.width = 200, placed.data.conn3.width = 400;
  placed.data.length = 600, placed.data.dimension2 = 350;
  placed.data.axis = 1, placed.data.orientation = 2, placed.data.direction = 1, placed.data.anchor = 1;
  placed.data.x = 1000, placed.data.y = 500, placed.data.angle = 30;
  placed.UpdateGeometry(-1);
  // Copied after UpdateGeometry, because the search is judged by the connection points computed
  // there.
  const vent::CElemData stored = placed.data;
  vent::CThreeCir t;
  vent::CElemData record = stored;
  record.angle = 120;  // the view turned: the search finds the angle again
  ASSERT_TRUE(t.RebuildFromRecord(0, record, false, -1));
  EXPECT_NEAR(record.conn2.x, stored.conn2.x, 10);
  EXPECT_NEAR(record.conn2.z, stored.conn2.z, 10);
  record = stored;
  // A shift of 50 is well beyond the 10 allowed above. The rebuild reports failure, and the
  // element still holds the record's own point.
  record.conn2.z += 50;  // no form has its branch there
  vent::CThreeCir u;
  EXPECT_FALSE(u.RebuildFromRecord(0, record, false, -1));
  EXPECT_EQ(u.data.conn2.z, record.conn2.z);
}

}  // namespace

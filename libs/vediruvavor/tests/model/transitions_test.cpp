/*
 * Checks the three transitions: rectangular to rectangular (4), rectangular to round (5) and round
 * to round (9). Tests set the two sections and the form, run a placing, fitting, menu or drawing
 * step, and read the block or the host document. Types 4 and 5 fit from a table file named on the
 * element, while type 9 fits from a table shared through GetCirCirTable and CirCirTable. That
 * table outlives the element, so it must exist before a round fit and be freed after the test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "vediruvavor/elements/transitions.h"
#include "fake_host.h"
#include "element_fixture.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

class TransitionsTest : public ElementFixture {
 protected:
  TransitionsTest() : ElementFixture("vent-transitions-") {}
  // The shared round table is reached through free functions and belongs to no element; left in
  // place, its rows would be found by the next test.
  void TearDown() override {
    vent::FreeCirCirTable();
    ElementFixture::TearDown();
  }
};

// A height of 0 stands for a round end in these tests. Form, axis, orientation and anchor keep
// their values.
void SetSections(vent::CElemData& d, double a1, double b1, double a2, double b2, double l) {
  d.conn1.width = a1, d.conn1.height = b1, d.conn2.width = a2, d.conn2.height = b2, d.length = l;
}

TEST_F(TransitionsTest, TheFactoryMakesTheThreeTransitions) {
  for (int t : {4, 5, 9}) {
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(t));
    ASSERT_NE(e, nullptr) << t;
    EXPECT_EQ(e->type, t);
    EXPECT_EQ(e->BlockSize(), 106);
    EXPECT_EQ(e->orientationLimit, 3);
  }
}

TEST_F(TransitionsTest, TheFormsPlaceTheSecondSection) {
  vent::CRectRect t;
  SetSections(t.data, 600, 400, 400, 200, 300);
  // Concentric: on the axis of connection 1 whatever the orientation and axis.
  t.data.variant = 3;
  for (int axis : {0, 1}) {
    for (int o = 0; o < 4; ++o) {
      t.data.axis = static_cast<std::int16_t>(axis);
      t.data.orientation = static_cast<std::int16_t>(o);
      t.data.anchor = 1;
      t.DrawShape(-1);
      EXPECT_EQ(t.data.conn2.y, 0) << axis << " " << o;
      // The transition runs along x when horizontal and along z as a riser, so the coordinate
      // checked here is the one across the run.
      EXPECT_EQ(axis == 0 ? t.data.conn2.z : t.data.conn2.x, 0) << axis << " " << o;
    }
  }
  // One side flush, horizontal, orientation 0: offset only in height.
  t.data.variant = 1, t.data.axis = 0, t.data.orientation = 0;
  // Flush on one side, the centres differ by half the height difference: (400 - 200) / 2 = 100
  // downwards. Connection 3 is at half of the first height, 400 / 2 = 200.
  t.DrawShape(-1);
  EXPECT_EQ(t.data.conn2.x, 300);
  EXPECT_EQ(t.data.conn2.y, 0);
  EXPECT_EQ(t.data.conn2.z, -100);
  EXPECT_EQ(t.data.conn3.z, 200);  // the rim point above connection 1
  // Anchored at 2: connection 2 at the origin, connection 1 at -L.
  t.data.anchor = 2;
  t.DrawShape(-1);
  EXPECT_EQ(t.data.conn2.x, 0);
  EXPECT_EQ(t.data.conn1.x, -300);
  // A riser falling from connection 1.
  t.data.axis = 1, t.data.direction = 1, t.data.anchor = 1;
  // The run of 300 now goes down z, and the two ends get opposite axis codes.
  t.DrawShape(-1);
  EXPECT_EQ(t.data.conn2.z, -300);
  t.SetAxisCodes();
  EXPECT_EQ(t.data.conn1.axisCode, 1);
  EXPECT_EQ(t.data.conn2.axisCode, -1);
}

TEST_F(TransitionsTest, ASquareConcentricTransitionCannotTurn) {
  FakeHost host;
  vent::CRectRect t;
  SetSections(t.data, 400, 400, 300, 300, 300);
  t.data.variant = 3;
  t.SetRequestMenu();
  EXPECT_EQ(t.menu, 849);  // no "Повернуть"
  // Turning a square concentric piece would change nothing, so Rotate reports one error. With
  // variant 0 the second call must add none, hence the count stays at 1.
  t.Rotate();
  EXPECT_EQ(host.errors.size(), 1u);
  t.data.variant = 0;
  t.SetRequestMenu();
  EXPECT_EQ(t.menu, 850);
  t.Rotate();
  EXPECT_EQ(host.errors.size(), 1u);
  // Once the system has elements another pair of menus applies: 868 with turning, 848 for the
  // concentric square.
  t.systemHasElements = true;
  t.SetRequestMenu();
  EXPECT_EQ(t.menu, 868);
  t.data.variant = 3;
  t.SetRequestMenu();
  EXPECT_EQ(t.menu, 848);
}

TEST_F(TransitionsTest, TheRectangularTableFitsByEitherEnd) {
  TabledElement<vent::CRectRect> t;
  t.file = Table("T.l04", "1 600 400 400 200 300 7 0.7 0 0\n2 500 300 400 200 250 8 0.7 0 0\n");
  // 399 x 201 is close to the 400 x 200 that both rows have at their second end, but here it is on
  // connection 1 and nothing fits.
  SetSections(t.data, 399, 201, 0, 0, 0);
  EXPECT_EQ(t.FitCatalogRow(1), 0);  // end 1 has no such section
  t.data.conn2.width = 401, t.data.conn2.height = 199;
  // Fitting with 3 compares connection 2. Both rows end in 400 x 200 within the tolerance, and the
  // first is taken: 600 wide, code 7.
  ASSERT_EQ(t.FitCatalogRow(3), 1);
  EXPECT_EQ(t.data.conn1.width, 600);
  EXPECT_EQ(t.data.length, 300);
  EXPECT_EQ(t.data.rowCode, 7);
  // Turned: the table's first size is compared with the height.
  t.data.orientation = 1;
  // 300 x 500 is the second row's 500 x 300 on its side. The row's other end is turned as well, so
  // 400 x 200 comes back as 200 wide and 400 high.
  SetSections(t.data, 300, 500, 0, 0, 0);
  ASSERT_EQ(t.FitCatalogRow(2), 1);
  EXPECT_EQ(t.data.conn1.height, 500);
  EXPECT_EQ(t.data.conn2.width, 200);
  EXPECT_EQ(t.data.conn2.height, 400);
  // The sections now agree with a row, yet a request of 5 finds nothing; nor does a fit without a
  // table file.
  EXPECT_EQ(t.FitCatalogRow(5), 0);
  t.file.clear();
  EXPECT_EQ(t.FitCatalogRow(1), 0);
}

TEST_F(TransitionsTest, RoundToRectangularFitsTurnedAndTakesTheRightConnections) {
  TabledElement<vent::CCirRect> t;
  t.file = Table("T.l05", "1 500 300 400 300 9 0.7 0 0\n");
  t.data.orientation = 1;
  // The row's 500 x 300 is matched on its side and stays so: the fit does not turn connection 1
  // back.
  SetSections(t.data, 300, 500, 0, 0, 0);
  ASSERT_EQ(t.FitCatalogRow(1), 1);
  EXPECT_EQ(t.data.conn1.width, 300);
  EXPECT_EQ(t.data.conn1.height, 500);
  EXPECT_EQ(t.data.conn2.width, 400);
  EXPECT_EQ(t.data.length, 300);

  vent::ParamTest rect{}, round{};
  // With b left at 0 the second connection is round. Anchor 1 is the rectangular end and anchor 2
  // the round one, so each accepts just its own kind.
  rect.a = 500, rect.b = 300, round.a = 400;
  t.data.anchor = 1;
  EXPECT_TRUE(t.ConnectionAccepted(rect));
  EXPECT_FALSE(t.ConnectionAccepted(round));
  t.data.anchor = 2;
  EXPECT_FALSE(t.ConnectionAccepted(rect));
  EXPECT_TRUE(t.ConnectionAccepted(round));

  vent::CElemData p{};
  SetSections(p, 500, 300, 400, 0, 300);
  t.AreaAndMass(p);
  // 800 is the sum of the sides 500 and 300; the expected area comes to about 0.3677.
  EXPECT_NEAR(p.area, 1.1 * 300 * (400 * 3.1416 * 0.25 + 800) * 1e-6, 1e-7);
}

TEST_F(TransitionsTest, TheRoundTableIsSortedAndKeptForTheCommand) {
  vent::CReadDtaCirCir table;
  ASSERT_TRUE(table.LoadFile(Table("T.l09", "1 400 315 300 0 0 1 0.6 0 0\n"
                                            "2 315 250 300 0 0 2 0.6 0 0\n"
                                            "3 400 250 300 0 0 3 0.6 0 0\n"
                                            "4 400.05 200 300 0 0 4 0.6 0 0\n")));
  ASSERT_EQ(table.rows.size(), 4u);
  // Sorted by D and then by d, with D taken as equal within 0.1. So 400.05/200 comes before
  // 400/250 and 400/315, where a plain comparison of D would put it last.
  EXPECT_EQ(table.rows[0].D, 315);
  EXPECT_EQ(table.rows[1].d, 200);  // D within 0.1 of each other: by d
  EXPECT_EQ(table.rows[2].d, 250);
  EXPECT_EQ(table.rows[3].d, 315);
  EXPECT_FALSE(vent::CReadDtaCirCir().LoadFile((folder_ / "missing.l09").string()));
  // No command: no list file, so no cache rows; freeing forgets the cache.
  EXPECT_FALSE(vent::GetCirCirTable(9));
  EXPECT_NE(vent::CirCirTable(), nullptr);
  vent::FreeCirCirTable();
  EXPECT_EQ(vent::CirCirTable(), nullptr);
}

TEST_F(TransitionsTest, ARoundTransitionFitsFromTheCacheAndOffersTurningByForm) {
  // The result is ignored: the call is made for the empty table it leaves, which LoadFile then
  // fills. Without it CirCirTable() could be null.
  vent::GetCirCirTable(9);  // no command: an empty cache
  ASSERT_TRUE(vent::CirCirTable()->LoadFile(Table("T.l09", "1 400 315 300 0 0 1 0.6 0 0\n")));
  vent::CCirCir t;
  // Just the outlet is known, 1 off the row's 315; the fit supplies the inlet and the length.
  SetSections(t.data, 0, 0, 316, 0, 0);
  ASSERT_EQ(t.FitCatalogRow(2), 1);
  EXPECT_EQ(t.data.conn1.width, 400);
  EXPECT_EQ(t.data.length, 300);
  EXPECT_EQ(t.FitCatalogRow(3), 0);
  t.systemHasElements = true;
  t.data.axis = 1;
  t.data.variant = 3;
  t.SetRequestMenu();
  EXPECT_EQ(t.menu, 848);
  t.data.variant = 1;
  t.SetRequestMenu();
  EXPECT_EQ(t.menu, 868);
  // Forms other than 1 and 3 become concentric.
  t.data.variant = 0;
  // The form is corrected while the geometry is computed, so the block itself changes from 0 to 3.
  t.DrawShape(-1);
  EXPECT_EQ(t.data.variant, 3);
}

TEST_F(TransitionsTest, TheStoredBlockKeepsFormOutletAndLength) {
  vent::CRectRect t;
  SetSections(t.data, 600, 400, 400, 200, 300);
  t.data.variant = 2;
  t.data.thickness = 0.7f;
  const std::vector<std::uint8_t> bytes = t.WriteBlock();
  ASSERT_EQ(bytes.size(), 106u);
  vent::CRectRect back;
  back.ReadBlock(bytes);
  back.UnpackTail();
  EXPECT_EQ(back.data.variant, 2);
  EXPECT_EQ(back.data.conn2.width, 400);
  EXPECT_EQ(back.data.conn2.height, 200);
  // dimension2 was not set before writing; it comes back equal to the second width.
  EXPECT_EQ(back.data.dimension2, 400);
  EXPECT_EQ(back.data.length, 300);
  EXPECT_FLOAT_EQ(back.data.thickness, 0.7f);
}

TEST_F(TransitionsTest, RisersDrawTheirEndsAndTheSketchIsAGroup) {
  for (int type : {4, 5, 9}) {
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(type));
    auto& t = static_cast<vent::CRectRect&>(*e);
    SetSections(t.data, 600, type == 9 ? 0 : 400, 400, type == 4 ? 200 : 0, 300);
    t.data.axis = 1;
    t.data.variant = 1;
    const std::size_t before = host::inspect::ActiveDocument()->objects.size();
    dt::Macro(0);
    t.DrawShape(0);
    dt::EndObj();
    EXPECT_GT(host::inspect::ActiveDocument()->objects.size(), before) << type;
    vent::CElemData p = t.data;
    // The sketch is taken of the horizontal form here; a riser's sketch has the next test to
    // itself.
    p.axis = 0;
    EXPECT_NE(t.DrawSketch(p), 0) << type;
  }
}

TEST_F(TransitionsTest, ARisersSketchShowsItsSideViewWithTheLength) {
  for (int type : {4, 5, 9}) {
    host::inspect::Reset();
    NewDocument();
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(type));
    auto& t = static_cast<vent::CRectRect&>(*e);
    vent::CElemData p = vent::EmptyElemData();
    SetSections(p, 600, type == 9 ? 0 : 400, 400, type == 4 ? 200 : 0, 300);
    p.axis = 1;
    p.variant = 3;  // concentric: the axis runs straight up
    // The sketch's group is temporary: stored, its objects are the document's to look at.
    ASSERT_TRUE(dt::StoreTmpGroup(t.DrawSketch(p))) << type;
    EXPECT_TRUE(HasText("L")) << type;
    // The side view's axis rises from end 1 to end 2 beside the end view.
    int rising = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* s = std::get_if<host::SegmentData>(&o.data);
      // Counts style 3 segments that are vertical within 1e-6 and longer than 1. The bound on x
      // leaves out lines at or left of the origin, so the end view's own upright axis does not
      // count.
      if (s && o.style == 3 && std::fabs(s->a.x - s->b.x) < 1e-6 && std::fabs(s->b.y - s->a.y) > 1 && s->a.x > 1)
        ++rising;
    }
    EXPECT_EQ(rising, 1) << type;
  }
}

TEST_F(TransitionsTest, SketchLabelsStandOffByTheTypesFactors) {
  std::unique_ptr<vent::CElement> round(vent::CreateElementByType(9));
  const auto f9 = static_cast<vent::CRectRect&>(*round).LabelFactors();
  EXPECT_EQ(f9.end1, 1.4);
  EXPECT_EQ(f9.end2, 0.5);
  EXPECT_EQ(f9.length, 1.28);
  EXPECT_EQ(f9.side, 1.2);
  vent::CRectRect t;
  SetSections(t.data, 500, 300, 400, 200, 300);  // B1/A1 0.6
  EXPECT_EQ(t.LabelFactors().end1, 2.0);
  // The ratio drops from 300/500 = 0.6 to 250/500 = 0.5, and the second end's factor is read at
  // that ratio.
  t.data.conn1.height = 250;
  EXPECT_EQ(t.LabelFactors().end2, 1.4);
}

}  // namespace

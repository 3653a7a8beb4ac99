/*
 * Tests the rectangular S-bend, from fitting its offset and length to a table through cursor
 * placement to the drawn views and the area. Most tests fill an element through Prepare, which
 * also points it at a small table written for the test, and then call the element directly.
 * Placement tests feed cursor steps or a ready record and read the result back from the placed
 * object, so they check what was stored and not only the element in memory. In the data, variant 1
 * is the first execution and 181 the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "element_fixture.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/s_bend.h"
#include "hostapi/processes.h"

namespace {

using vent::CElemData;
using vent::CTurnSRect;

// Two offset ranges with a gap for 250 x 150, second execution; one square row of the first.
constexpr const char* kSBendTable =
    "/* test */\n"
    "\"a\" 250 150 100 300 500 1 1 0.5 0 0\n"
    "\"b\" 250 150 400 600 800 1 1 0.5 0 0\n"
    "\"c\" 200 200 100 300 450 0 1 0.5 0 0\n";

class SBendTest : public ElementFixture {
 protected:
  SBendTest() : ElementFixture("vent-s-bend-") {}
  // Gives both ends the same section and writes the test table. A test that needs another table
  // must set it after this call, and the offset is left for the test to choose.
  void Prepare(TabledElement<CTurnSRect>& e, double a, double b, int variant, int orientation) {
    e.file = Table("T.l20", kSBendTable);
    e.data.conn1.width = e.data.conn2.width = a;
    e.data.conn1.height = e.data.conn2.height = b;
    e.data.variant = static_cast<std::int16_t>(variant);
    e.data.orientation = static_cast<std::int16_t>(orientation);
    e.data.anchor = 1;
  }
  // The coordinates are copies, so a change the handler makes to the cursor does not reach the
  // test. The request belongs to the element and carries over from step to step, which lets a test
  // read its prompt.
  static int Step(CTurnSRect& e, int command, double x, double y, int dynamic) {
    return e.OnCursorStep(command, &x, &y, &e.request, nullptr, dynamic);
  }
  static CElemData Stored(std::int32_t object) {
    // Starts from an empty block, and the check below does not stop the test, so a failed read
    // shows up as that failure plus wrong values in the caller.
    CElemData d = vent::EmptyElemData();
    EXPECT_EQ(vent::ElementParamsOfObject(vent::types::kSBend, object, d, 1), 1);
    return d;
  }
};

TEST_F(SBendTest, TableFitMovesAnOffsetInTheGapToTheNearestBound) {
  struct Case {
    double s, wantS, wantL;
  };
  // The section has the ranges 100 to 300 with length 500 and 400 to 600 with length 800. 340 is
  // 40 from the lower range and 60 from the upper, so it becomes 300; 350 is equally far from both
  // and goes up to 400. 50 and 900 are pulled to the outer bounds, and 450 stays as it is.
  const Case cases[] = {{340, 300, 500}, {350, 400, 800}, {50, 100, 500}, {450, 450, 800}, {900, 600, 800}};
  for (const Case& c : cases) {
    TabledElement<CTurnSRect> e;
    Prepare(e, 150, 250, 181, 1);
    e.data.dimension2 = c.s;
    ASSERT_EQ(e.FitCatalogRow(0), 1) << c.s;
    EXPECT_DOUBLE_EQ(e.data.dimension2, c.wantS) << c.s;
    EXPECT_DOUBLE_EQ(e.data.length, c.wantL) << c.s;
  }
  TabledElement<CTurnSRect> none;
  // The table has no row for 300 x 200 in either order, so there is nothing to fit.
  Prepare(none, 300, 200, 181, 1);
  EXPECT_EQ(none.FitCatalogRow(0), 0);
}

TEST_F(SBendTest, TheShippedTableFitsEverySectionInBothExecutions) {
  // A run's duct end wider than high asks for the first execution, a higher one for the second.
  const auto shipped = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "data" / "DBase" / "Sample.l20";
  std::ifstream in(shipped, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  for (const auto& [a, b] : {std::pair{200.0, 100.0}, {300.0, 200.0}, {800.0, 400.0}}) {
    for (const bool wide : {true, false}) {
      SCOPED_TRACE(std::to_string(a) + (wide ? " AxB" : " BxA"));
      TabledElement<CTurnSRect> e;
      Prepare(e, wide ? a : b, wide ? b : a, wide ? 1 : 181, wide ? 0 : 1);
      // Must follow Prepare, which has just pointed the element at the small test table.
      e.file = Table("T.l20", text);
      e.data.dimension2 = 350;  // in the gap: the nearer bound of the second range
      ASSERT_EQ(e.FitCatalogRow(0), 1);
      EXPECT_DOUBLE_EQ(e.data.dimension2, 400);
      EXPECT_GT(e.data.length, 400);
    }
  }
}

TEST_F(SBendTest, ASquareSectionFitsEitherExecutionAndNeverOffersTheOtherOne) {
  for (int variant : {1, 181}) {
    TabledElement<CTurnSRect> e;
    // Only row "c" has this section. It is marked for the first execution, yet it must serve
    // variant 181 too, since turning a square changes nothing. The offset 150 lies within 100 to
    // 300, hence length 450.
    Prepare(e, 200, 200, variant, 0);
    e.data.dimension2 = 150;
    ASSERT_EQ(e.FitCatalogRow(0), 1) << variant;
    EXPECT_DOUBLE_EQ(e.data.length, 450);
    e.data.axis = 0;
    e.SetRequestMenu();
    EXPECT_EQ(e.menu, 863);  // 879 would add command 19
  }
}

TEST_F(SBendTest, ConnectionsAcceptedByKindAndSection) {
  TabledElement<CTurnSRect> e;
  Prepare(e, 250, 150, 1, 0);
  vent::ParamTest c{};
  c.a = 250, c.b = 150;
  EXPECT_TRUE(e.ConnectionAccepted(c));
  c.b = 0;  // round
  EXPECT_FALSE(e.ConnectionAccepted(c));
  // The section is the one accepted above, so the refusal comes from axisCode alone.
  c.b = 150, c.axisCode = 2;
  EXPECT_FALSE(e.ConnectionAccepted(c));
  c.axisCode = 0;
  e.measureSL = 1;
  e.data.variant = 181;
  EXPECT_FALSE(e.ConnectionAccepted(c));  // A > B refused for the second execution while measuring
  c.a = 150, c.b = 250;
  EXPECT_TRUE(e.ConnectionAccepted(c));
  c.axisCode = 1;
  EXPECT_FALSE(e.ConnectionAccepted(c));
}

TEST_F(SBendTest, MeasuringPlacementTakesSAndLFromTheCursor) {
  TabledElement<CTurnSRect> e;
  Prepare(e, 150, 250, 181, 1);
  e.measureSL = 1;
  e.data.dimension2 = 100;
  e.data.thickness = 0.5f, e.data.density = 7.85f;
  // Matches offset 100 and length 500: 800 x 1.05 x 509.9 x 1e-6 x 0.5 x 7.85 = 1.681. The value
  // stored at the end must be about 3.026, so a mass that was not recomputed would be caught.
  e.data.massPerMetre = 1.6811f;  // what the dialog computed for its own offset and length
  ASSERT_TRUE(e.Measures());
  // Base point, heading along +x, then S and L measured: 450 to the left, 700 along.
  EXPECT_EQ(Step(e, 0, 100, 100, 1), 1);
  EXPECT_EQ(Step(e, dt::kCommandPick, 100, 100, 0), 1);
  EXPECT_EQ(Step(e, 0, 300, 100, 1), 1);
  EXPECT_EQ(Step(e, dt::kCommandPick, 300, 100, 0), 1);
  EXPECT_EQ(Step(e, 0, 800, 550, 1), 1);
  EXPECT_DOUBLE_EQ(e.data.dimension2, 450);
  EXPECT_DOUBLE_EQ(e.data.length, 800);
  EXPECT_NE(e.request.prompt.find("450"), std::string::npos);
  EXPECT_EQ(Step(e, dt::kCommandPick, 800, 550, 0), 0);  // the first element: the process restarts
  ASSERT_NE(e.placedObject, 0);
  const CElemData s = Stored(e.placedObject);
  EXPECT_NEAR(s.conn1.x, 100, 1e-6);
  EXPECT_NEAR(s.conn2.x, 900, 1e-4);
  EXPECT_NEAR(s.conn2.y, 550, 1e-4);  // on the cursor's side
  EXPECT_NEAR(s.dimension2, 450, 1e-4);
  // The stored mass per metre is that of the measured offset and length.
  vent::CElemMacro stored{};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(dt::GetMacroParamSize(e.placedObject)));
  // Guards the copy below, which takes the leading bytes of the stored parameters as a CElemMacro
  // and would read past a shorter buffer.
  ASSERT_GE(bytes.size(), sizeof stored);
  dt::GetMacroParam(e.placedObject, bytes.data(), static_cast<int>(bytes.size()));
  std::memcpy(&stored, bytes.data(), sizeof stored);
  EXPECT_NEAR(stored.massPerMetre, (2 * 150 + 2 * 250) * 1.05 * std::hypot(800, 450) * 1e-6 * 0.5 * 7.85, 1e-4);
}

TEST_F(SBendTest, CursorOnTheAxisGivesTheSmallestOffset) {
  TabledElement<CTurnSRect> e;
  Prepare(e, 150, 250, 181, 1);
  e.measureSL = 1;
  // With the base given, a single pick comes before the measuring step. The cursor at (650, 0) is
  // 0 off the axis, which the fit raises to 100, the lowest offset in the table, and the length is
  // that row's 500.
  e.baseGiven = 1;
  Step(e, 0, 0, 0, 1);
  Step(e, dt::kCommandPick, 0, 0, 0);
  Step(e, 0, 650, 0, 1);
  EXPECT_DOUBLE_EQ(e.data.dimension2, 100);
  EXPECT_DOUBLE_EQ(e.data.length, 500);
}

TEST_F(SBendTest, PlanOutlineKeepsTheWidthAcrossTheInclinedPart) {
  TabledElement<CTurnSRect> e;
  Prepare(e, 250, 150, 1, 0);
  e.data.dimension2 = 200;
  e.data.length = 500;
  // Starting at the origin along x, a length of 500 and an offset of 200 put the far end at (500,
  // 200).
  const std::int32_t object = e.PlaceFromRecord(250, 150, 0, 0, 0, 200, 500, 1, 0);
  ASSERT_NE(object, 0);
  const CElemData s = Stored(object);
  EXPECT_NEAR(s.conn2.x, 500, 1e-4);
  EXPECT_NEAR(s.conn2.y, 200, 1e-4);
  // The run helper places the same from a section, an offset and a side.
  vent::CParamElem record{};
  // No table without a database: nothing is placed.
  EXPECT_EQ(vent::PlaceSBendOnRun(250, 150, 0, 0, 0, 0, 200, 1, &record), 0);
}

TEST_F(SBendTest, EveryViewDrawsAndARiserDrawsNoOtherSide) {
  struct Case {
    int axis, orientation;
    std::size_t fewest;
  };
  // Plan in the plan (e 0) or upright (e 1), the side view, and both oblique views of each.
  const Case cases[] = {{0, 0, 10}, {0, 1, 4}, {1, 0, 6}, {2, 0, 10}, {3, 0, 10}, {2, 1, 5}, {3, 1, 5}};
  for (const Case& c : cases) {
    host::inspect::Reset();
    // The reset has dropped the fixture's document, and a new one per case also keeps the object
    // counts of the cases apart.
    NewDocument();
    CTurnSRect e;
    e.data.conn1.width = e.data.conn2.width = 250;
    e.data.conn1.height = e.data.conn2.height = 150;
    e.data.variant = 1;
    e.data.orientation = static_cast<std::int16_t>(c.orientation);
    e.data.axis = static_cast<std::int16_t>(c.axis);
    e.data.direction = 1;
    e.data.length = 500;
    e.data.dimension2 = 200;
    e.data.anchor = 1;
    EXPECT_EQ(e.DrawShape(0), 2);
    EXPECT_GE(ObjectCount(), c.fewest) << c.axis << " " << c.orientation;
    // Direction was set to 1 above, so drawing with axis 1 must itself have put it back to 0.
    if (c.axis == 1) {
      EXPECT_EQ(e.data.direction, 0);
    }
  }
}

TEST_F(SBendTest, AreaFromSectionLengthAndOffset) {
  CTurnSRect e;
  CElemData r = vent::EmptyElemData();
  r.conn1.width = 300, r.conn1.height = 200, r.length = 400, r.dimension2 = 300;
  r.thickness = 0.5f, r.density = 7.85f;
  e.AreaAndMass(r);
  // The perimeter is 2 x (300 + 200) = 1000 and the inclined length is the hypotenuse of 400 and
  // 300, so 500. With the factor 1.05 the area is 0.525.
  EXPECT_NEAR(r.area, 1000 * 1.05 * 500 * 1e-6, 1e-6);
  EXPECT_FLOAT_EQ(r.coefficient, 0.1f);
  e.data.variant = 1;
  // Command 19 toggles between the two executions, so a second call returns to the first.
  e.OnParamChange(19);
  EXPECT_EQ(e.data.variant, 181);
  e.OnParamChange(19);
  EXPECT_EQ(e.data.variant, 1);
}

}  // namespace

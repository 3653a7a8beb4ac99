/*
 * Draws callouts and height marks on a fresh sheet from hand-made element records and reads the
 * resulting leaders and marks back from the host. Positions follow from the record's axis point or
 * connections, the scale 0.01, which turns a millimetre of the sheet into 100 in the model, and
 * the scheme's shift where a test gives one. Elements that take no callout or mark must return 0
 * and leave the sheet empty.
 */
#include "vediruvavor/documents/vent_callouts.h"

#include "vediruvavor/documents/height_marks.h"
#include "vediruvavor/documents/scheme_bends.h"
#include "platform/codepage.h"
#include "scheme_fixture.h"

namespace {

using vent::SchemeSettings;
using vent::SchemeShift;

class CalloutTest : public SchemeSheetTest {
 protected:
  // A level duct 2000 long at height 2850, with its axis point in the middle. The flow travels in
  // conn3.width, and optionFlag says whether the duct is marked to show it.
  static vent::CElemData Duct(double a, double b, double flow, bool marked) {
    auto r = Record();
    SetConn(r.conn1, 0, 0, 2850, a, b);
    SetConn(r.conn2, 2000, 0, 2850, a, b);
    r.conn3.width = flow;
    r.axisX = 1000, r.axisZ = 2850;
    r.optionFlag = marked ? 1 : 0;
    return r;
  }
  static std::string Texts(const std::vector<host::Line>& lines, std::size_t i) {
    std::string out;
    if (i >= lines.size()) return "<none>";
    for (const auto& item : lines[i].items) out += item.symbol ? "<d>" : item.text;
    return out;
  }
  static const host::LeaderData& OnlyLeader() {
    const auto leaders = Of<host::LeaderData>();
    // EXPECT_EQ does not stop on a failure; at() then throws if there is no leader at all.
    EXPECT_EQ(leaders.size(), 1u);
    return Data<host::LeaderData>(leaders.at(0));
  }
};

TEST_F(CalloutTest, DuctCalloutShowsItsSizeOnTheShelfAndItsFlowUnderIt) {
  const SchemeSettings s{0.01, 3.5, 6, 10};
  ASSERT_NE(vent::DrawCallout(s, {}, 1, Duct(400, 250, 1200, true), vent::kCalloutOnScheme, false, {}), 0);
  const auto& leader = OnlyLeader();
  EXPECT_EQ(Texts(leader.onShelf, 0), "400 x 250");
  EXPECT_EQ(Texts(leader.underShelf, 0), " L 1200 ");
  EXPECT_NEAR(leader.origin.x, 1000, 1e-9);
  EXPECT_NEAR(leader.origin.y, 2850, 1e-9);
  // The shelf 6 mm of the sheet away at 75 degrees.
  ASSERT_EQ(leader.points.size(), 1u);
  // 6 mm at 0.01 is 600, so the shelf starts near x 1155.3, y 3429.6.
  EXPECT_NEAR(leader.points[0].x, 1000 + 600 * dt::CosD(75), 1e-6);
  EXPECT_NEAR(leader.points[0].y, 2850 + 600 * dt::SinD(75), 1e-6);
  EXPECT_NEAR(leader.onShelf[0].items[0].height, 3.5, 1e-9);
  EXPECT_EQ(host::inspect::RegistryCount(), 0u);  // every array the callout used is gone
}

TEST_F(CalloutTest, RoundDuctGetsTheDiameterSignAndAnUnmarkedDuctNothing) {
  const SchemeSettings s{};
  // A section with height 0 is round, its width being the diameter.
  ASSERT_NE(vent::DrawCallout(s, {}, 6, Duct(315, 0, 900, true), vent::kCalloutOnScheme, false, {}), 0);
  EXPECT_EQ(Texts(OnlyLeader().onShelf, 0), "<d>315");
  // Starts again on an empty sheet; the first callout would otherwise spoil the count of objects
  // below.
  host::inspect::Reset();
  SetUp();
  EXPECT_EQ(vent::DrawCallout(s, {}, 1, Duct(400, 250, 1200, false), vent::kCalloutOnScheme, false, {}), 0);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), 0u);
}

TEST_F(CalloutTest, DamperShowsItsNameAndAnEmptySecondLine) {
  auto r = Duct(400, 250, 1200, false);
  // The callout text of a damper comes from text1, and unlike a duct it gets one without being
  // marked.
  platform::PutFixedCp1251(r.text1, sizeof r.text1, "КВР 400x250");
  ASSERT_NE(vent::DrawCallout({}, {}, 11, r, vent::kCalloutOnScheme, false, {}), 0);
  const auto& leader = OnlyLeader();
  EXPECT_EQ(Texts(leader.onShelf, 0), "КВР 400x250");
  // The line under the shelf exists but holds no items, which is not the same as having no line.
  ASSERT_EQ(leader.underShelf.size(), 1u);
  EXPECT_TRUE(leader.underShelf[0].items.empty());
}

TEST_F(CalloutTest, CalloutFromTheCursorLandsOnTheShiftedDuct) {
  const SchemeSettings s{0.01};
  const SchemeShift shift{30, 150};
  // The user picks beside the drawn duct, which lies shifted by 150 at 30 degrees.
  const dt::MathPoint drawn = shift.Apply({700, 2850});
  // The pick is 40 off the drawn duct, yet the leader must start on the duct. Using 700 and not
  // the axis point's 1000 shows that the start follows the cursor.
  const dt::MathPoint picked{drawn.x, drawn.y + 40};
  ASSERT_NE(vent::DrawCallout(s, shift, 1, Duct(400, 250, 1200, true), vent::kCalloutOnScheme, true, picked), 0);
  const auto& leader = OnlyLeader();
  EXPECT_NEAR(leader.origin.x, drawn.x, 1e-6);
  EXPECT_NEAR(leader.origin.y, drawn.y, 1e-6);
  // Without a cursor point nothing is made.
  EXPECT_EQ(vent::DrawCallout(s, shift, 1, Duct(400, 250, 1200, true), vent::kCalloutOnScheme, true, {}), 0);
}

TEST_F(CalloutTest, PlanCalloutStartsAtTheAxisPointWithItsShelfAt45Degrees) {
  ASSERT_NE(vent::DrawCallout({0.01}, {}, 1, Duct(400, 250, 1200, true), vent::kCalloutOnPlan, false, {}), 0);
  const auto& leader = OnlyLeader();
  EXPECT_NEAR(leader.origin.x, 1000, 1e-9);
  // On the plan the vertical coordinate is y, which is 0 here, and not the height 2850 as on the
  // scheme.
  EXPECT_NEAR(leader.origin.y, 0, 1e-9);
  // At 45 degrees x and y grow alike, so their difference stays at the origin's 1000 whatever the
  // leader's length.
  EXPECT_NEAR(leader.points[0].x - leader.points[0].y, 1000, 1e-6);
}

class HeightMarkTest : public CalloutTest {
 protected:
  static const host::LevelMarkData& OnlyMark() {
    const auto marks = Of<host::LevelMarkData>();
    EXPECT_EQ(marks.size(), 1u);
    return Data<host::LevelMarkData>(marks.at(0));
  }
};

TEST_F(HeightMarkTest, DuctMarkShowsTheBottomOfItsSectionInMetres) {
  struct Case {
    double axis;
    const char* text;
  };
  // The bottom is the axis height less half the section's 300: 2850 - 150 gives +2.700 and -150 -
  // 150 gives -0.300. Zero is written without a sign.
  for (const Case c : {Case{2850, "+2.700"}, Case{150, "0.000"}, Case{-150, "-0.300"}}) {
    // Each case needs a sheet of its own, since OnlyMark expects exactly one mark.
    host::inspect::Reset();
    SetUp();
    auto r = Duct(500, 300, 0, false);
    r.conn1.z = r.conn2.z = c.axis;
    ASSERT_NE(vent::PlaceSchemeHeightMark({0.01}, {}, 1, r, dt::MathPoint{500, c.axis + 30}), 0);
    const auto& mark = OnlyMark();
    EXPECT_EQ(mark.text, c.text);
    EXPECT_NEAR(mark.point.x, 500, 1e-9);
    EXPECT_NEAR(mark.point.y, c.axis, 1e-9);
    // A duct drawn level gets a third of the shelf: 10 mm / 3 at 1:100.
    EXPECT_NEAR(mark.shelfEnd.x - mark.point.x, 1000.0 / 3, 1e-6);
  }
}

TEST_F(HeightMarkTest, BendMarkStandsAQuarterFromItsLevelEndTowardsTheCorner) {
  // The leg from conn1 to the corner conn3 is level and 1000 long, so a quarter of it is x 250.
  // The other leg rises to 4000 and cannot carry the mark. The text is 3000 less half of 200, in
  // metres.
  auto r = Record();
  SetConn(r.conn1, 0, 0, 3000, 400, 200);
  SetConn(r.conn2, 1000, 0, 4000, 400, 200);  // the rising leg
  SetConn(r.conn3, 1000, 0, 3000);
  ASSERT_NE(vent::PlaceSchemeHeightMark({0.01}, {}, 2, r, {}), 0);
  const auto& mark = OnlyMark();
  EXPECT_NEAR(mark.point.x, 250, 1e-9);
  EXPECT_NEAR(mark.point.y, 3000, 1e-9);
  EXPECT_GT(mark.shelfEnd.x, mark.point.x);
  EXPECT_EQ(mark.text, "+2.900");
}

TEST_F(HeightMarkTest, DampersAndDuctsWithoutACursorPointGetNoMark) {
  EXPECT_FALSE(vent::TakesHeightMark(11));
  EXPECT_FALSE(vent::TakesHeightMark(27));
  // The damper is refused even with a cursor point, the duct for want of one.
  EXPECT_EQ(vent::PlaceSchemeHeightMark({0.01}, {}, 11, Duct(400, 250, 0, false), dt::MathPoint{500, 2850}), 0);
  EXPECT_EQ(vent::PlaceSchemeHeightMark({0.01}, {}, 1, Duct(400, 250, 0, false), {}), 0);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), 0u);
}

}  // namespace

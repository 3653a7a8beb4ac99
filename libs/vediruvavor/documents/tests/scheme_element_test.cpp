/*
 * Draws single pieces of a scheme on an empty sheet and compares the segments, arcs and circles
 * left in the active document with coordinates worked out by hand. A test fills a record through
 * SetConn, passes it to DrawSchemeElement with a type number and looks the result up with
 * HasSegment or Of. A connection's x and z become the sheet's x and y. Drawing also writes to the
 * record, so some tests read lowered heights or a computed axis point from it afterwards.
 */
#include "vediruvavor/documents/scheme_element.h"

#include "vediruvavor/documents/scheme_bends.h"
#include "vediruvavor/equipment/silencer_code.h"
#include "scheme_fixture.h"

namespace {

using vent::SchemeSettings;

class SchemeElementTest : public SchemeSheetTest {};

// The radius equals the shorter leg: legs of 1000 and 400 give r = 400, so the arc leaves the long
// leg at x = -400 and 1000 - 400 = 600 of it stays straight.
TEST_F(SchemeElementTest, BendAxisKeepsTheStraightRestOfTheLongerLeg) {
  vent::DrawBendAxis({-1000, 0}, {0, 0}, {0, 400}, dt::kStyleMain);
  EXPECT_TRUE(HasSegment({-1000, 0}, {-400, 0}));
  ASSERT_EQ(Of<host::ArcData>().size(), 1u);
  const auto& arc = Data<host::ArcData>(Of<host::ArcData>()[0]);
  EXPECT_NEAR(arc.r, 400, 1e-9);
  EXPECT_NEAR(arc.c.x, -400, 1e-9);
  EXPECT_NEAR(arc.c.y, 400, 1e-9);
  // The short arc of the corner, not the rest of the circle.
  const double span = arc.dir > 0 ? arc.a2 - arc.a1 : arc.a1 - arc.a2;
  // Adding a turn before fmod handles an arc that passes zero: from 270 to 0 degrees the raw span
  // is -270, which gives 90. The complementary arc would give 270.
  EXPECT_NEAR(std::fmod(span + 360, 360.0), 90, 1e-6);
  EXPECT_EQ(Of<host::SegmentData>().size(), 1u);
}

TEST_F(SchemeElementTest, BendAxisWithEqualLegsIsTheArcAlone) {
  vent::DrawBendAxis({0, 500}, {0, 0}, {500, 0}, dt::kStyleMain);
  EXPECT_EQ(Of<host::SegmentData>().size(), 0u);
  EXPECT_EQ(Of<host::ArcData>().size(), 1u);
}

// A first leg of zero length leaves no room for a radius, so the other leg is drawn straight.
TEST_F(SchemeElementTest, BendAxisWithACoincidentCornerDrawsOnlyTheLegThatHasALength) {
  vent::DrawBendAxis({0, 0}, {0, 0}, {300, 0}, dt::kStyleMain);
  EXPECT_EQ(Of<host::ArcData>().size(), 0u);
  EXPECT_TRUE(HasSegment({0, 0}, {300, 0}));
}

// A height b above zero marks a rectangular duct, lowered by b / 2: 3000 - 300 / 2 = 2850. With b
// = 0 the duct counts as round.
TEST_F(SchemeElementTest, RectangularDuctIsDrawnHalfItsHeightBelowAndARoundOneWhereItIs) {
  struct Case {
    double b;
    double drawnAt;
  };
  for (const Case c : {Case{300, 2850}, Case{0, 3000}}) {
    // HasSegment searches the whole active document, so each case needs a new sheet or it could
    // match lines of the case before.
    host::inspect::Reset();
    SetUp();
    auto r = Record();
    SetConn(r.conn1, 0, 0, 3000, 500, c.b);
    SetConn(r.conn2, 2000, 0, 3000, 500, c.b);
    ASSERT_TRUE(vent::DrawSchemeElement({}, 1, r, 1, dt::kStyleMain));
    EXPECT_TRUE(HasSegment({0, c.drawnAt}, {2000, c.drawnAt})) << c.b;
    EXPECT_DOUBLE_EQ(r.conn1.z, c.drawnAt);  // the record keeps the drawn height
  }
}

TEST_F(SchemeElementTest, BendWithARisingLegLowersOnlyItsLevelLeg) {
  auto r = Record();
  r.orientation = 1;  // a bend turned upwards
  SetConn(r.conn1, 0, 0, 3000, 500, 300);
  SetConn(r.conn2, 1000, 0, 4000, 500, 300);
  // The third connection is the corner. The level leg between conn1 and conn3 drops by 300 / 2;
  // the upper end of the rising leg keeps its height.
  SetConn(r.conn3, 1000, 0, 3000, 500, 300);
  ASSERT_TRUE(vent::DrawSchemeElement({}, 2, r, 0, dt::kStyleMain));
  EXPECT_DOUBLE_EQ(r.conn1.z, 2850);
  EXPECT_DOUBLE_EQ(r.conn3.z, 2850);
  EXPECT_DOUBLE_EQ(r.conn2.z, 4000);
}

TEST_F(SchemeElementTest, DamperStrokeFollowsItsRunAndFireDampersUseTheirOwnStyle) {
  struct Case {
    int type;
    double z2;
    bool vertical;
    int style;
  };
  for (const Case c : {Case{11, 0, true, dt::kStyleMain}, Case{11, 800, false, dt::kStyleMain}, Case{27, 0, true, 7}}) {
    host::inspect::Reset();
    SetUp();
    auto r = Record();
    SetConn(r.conn1, 0, 0, 0, 400);
    // With z2 = 0 the run goes 400 along x, with z2 = 800 straight up. The axis point set below is
    // its middle, (200, 0) or (0, 400), and the stroke crosses the run there.
    SetConn(r.conn2, 0 + (c.z2 > 0 ? 0 : 400), 0, c.z2, 400);
    r.axisX = c.z2 > 0 ? 0 : 200;
    r.axisZ = c.z2 > 0 ? 400 : 0;
    const SchemeSettings s{0.01};  // stroke half length 2 / scale = 200
    ASSERT_TRUE(vent::DrawSchemeElement(s, c.type, r, 0, dt::kStyleMain));
    const host::Pt q{r.axisX, r.axisZ};
    const host::Pt a = c.vertical ? host::Pt{q.x, q.y - 200} : host::Pt{q.x - 200, q.y};
    const host::Pt b = c.vertical ? host::Pt{q.x, q.y + 200} : host::Pt{q.x + 200, q.y};
    bool found = false;
    // HasSegment doesn't serve here, because the style belongs to the host object and not to the
    // segment data. This comparison also depends on the order of the ends.
    for (const auto* o : Of<host::SegmentData>()) {
      const auto& seg = Data<host::SegmentData>(o);
      if (std::hypot(seg.a.x - a.x, seg.a.y - a.y) < 1e-6 && std::hypot(seg.b.x - b.x, seg.b.y - b.y) < 1e-6) {
        found = true;
        EXPECT_EQ(o->style, c.style);
      }
    }
    EXPECT_TRUE(found) << c.type << " " << c.z2;
    EXPECT_EQ(Of<host::CircleData>().size(), c.type == 11 ? 1u : 0u);
  }
}

TEST_F(SchemeElementTest, DuctFanTriangleTipStopsATenthShortOfTheOutlet) {
  auto r = Record();
  SetConn(r.conn1, 0, 0, 0, 400, 0);
  SetConn(r.conn2, 1000, 0, 0, 400, 0);
  SetConn(r.conn3, 500, 0, 0);
  r.axisX = 500, r.axisZ = 100;
  ASSERT_TRUE(vent::DrawSchemeElement({}, 25, r, 0, dt::kStyleMain));
  // Base 200 from the centre towards the inlet, tip 70 short of the outlet.
  const double half = 0.8 * 500 * dt::CosD(30);
  // The base stands at 500 - 200 = 300, so the outlet is 700 away and a tenth of that is the gap:
  // 1000 - 70 = 930.
  EXPECT_TRUE(HasSegment({930, 0}, {300, half}));
  EXPECT_TRUE(HasSegment({930, 0}, {300, -half}));
  EXPECT_TRUE(HasSegment({0, 0}, {1000, 0}));
  EXPECT_EQ(Of<host::ArcData>().size(), 4u);  // the circle through both ends
}

TEST_F(SchemeElementTest, AxialFanBladesReachTwoThirdsOfTheRadius) {
  auto r = Record();
  SetConn(r.conn1, 0, 0, 0, 600);
  SetConn(r.conn2, 400, 0, 0, 600);
  // Seen from the second connection at (400, 0), this point gives v and the axis point gives u. M
  // is the middle of the run, (200, 0); a width of 600 gives radius 300, two thirds of which is
  // 200.
  SetConn(r.conn3, 400, 0, 100);  // v: up
  r.axisX = 500;                  // u: along x
  r.axisY = 0;
  ASSERT_TRUE(vent::DrawSchemeElement({}, 23, r, 0, dt::kStyleMain));
  EXPECT_TRUE(HasSegment({400, -100}, {0, 100}));   // M + 200u - 100v to M - 200u + 100v
  EXPECT_TRUE(HasSegment({400, 100}, {400, -100}));  // closing side at +200u
  const auto arcs = Of<host::ArcData>();
  ASSERT_EQ(arcs.size(), 4u);
  EXPECT_NEAR(Data<host::ArcData>(arcs[0]).r, 300, 1e-9);
}

TEST_F(SchemeElementTest, OffAxisSilencerBodyMovesAwayFromItsThirdConnection) {
  struct Case {
    int variant;
  };
  for (const Case c : {Case{20}, Case{21}}) {
    host::inspect::Reset();
    SetUp();
    auto r = Record();
    r.variant = vent::EncodeSilencerCode(1, 1, c.variant);
    SetConn(r.conn1, 0, 0, 0, 500);
    SetConn(r.conn2, 1000, 0, 0, 500);
    SetConn(r.conn3, 0, 0, 100, 800);
    r.length = 1000;
    ASSERT_TRUE(vent::DrawSchemeElement({}, 30, r, 0, dt::kStyleMain));
    // A body of 800 on a duct of 500 gives (800 - 500) / 2 = 150, downwards because the third
    // connection lies above. The upper edge is then -150 + 400 = 250, level with the duct's own
    // edge.
    const double shift = c.variant == 21 ? -150 : 0;
    EXPECT_TRUE(HasSegment({0, shift - 400}, {1000, shift - 400})) << c.variant;
    EXPECT_TRUE(HasSegment({0, shift + 400}, {1000, shift + 400})) << c.variant;
    EXPECT_DOUBLE_EQ(r.axisX, 500);  // the middle of the body
  }
}

TEST_F(SchemeElementTest, SupplyAndExhaustGrillesPointOppositeWays) {
  auto draw = [&](int kind) {
    host::inspect::Reset();
    SetUp();
    auto r = Record();
    SetConn(r.conn1, 0, 0, 0, 400, 0);
    SetConn(r.conn2, 0, 0, -100, 400, 0);  // a grille in a ceiling, facing down
    SetConn(r.conn3, 0, 0, -50);
    r.axisZ = -50;
    r.length = 100;
    // EXPECT and not ASSERT, which can't be used in a lambda that returns a value.
    EXPECT_TRUE(vent::DrawSchemeElement({0.01}, 21, r, kind, dt::kStyleMain));
    // The triangle's base is its horizontal side; its apex lies above or below it.
    double baseY = 0, apexY = 0;
    for (const auto* o : Of<host::SegmentData>()) {
      const auto& s = Data<host::SegmentData>(o);
      if (std::fabs(s.a.y - s.b.y) < 1e-6) baseY = s.a.y;
    }
    // A second pass, since the apex can be told from the base only once baseY is known.
    for (const auto* o : Of<host::SegmentData>()) {
      const auto& s = Data<host::SegmentData>(o);
      for (const host::Pt p : {s.a, s.b})
        if (std::fabs(p.y - baseY) > 1e-6) apexY = p.y;
    }
    return apexY - baseY;
  };
  const double exhaust = draw(0), supply = draw(1);
  EXPECT_NE(exhaust, 0);
  // Below zero only when the signs differ; a difference of 0 on either side fails too.
  EXPECT_LT(exhaust * supply, 0);
}

TEST_F(SchemeElementTest, RadialFanShowsItsConnectionsCasingAndInlet) {
  auto r = Record();
  SetConn(r.conn1, 0, 0, 500, 250);     // the inlet, d 250
  SetConn(r.conn2, 400, 0, 900, 300);   // the outlet, 300 wide
  r.conn3.width = 800;                  // the impeller
  r.axisX = 400, r.axisZ = 500;         // towards the outlet's side
  ASSERT_TRUE(vent::DrawSchemeElement({}, 15, r, 0, dt::kStyleMain));
  EXPECT_TRUE(HasSegment({0, 500}, {400, 900}));
  EXPECT_TRUE(HasSegment({250, 900}, {550, 900}));  // the mouth across the outlet
  // Three casing arcs and the inlet's four quarters; the casing stays inside 0.91 of the way to the
  // axis point.
  const auto arcs = Of<host::ArcData>();
  EXPECT_EQ(arcs.size(), 7u);
  for (const auto* a : arcs) {
    const auto& arc = Data<host::ArcData>(a);
    for (const double angle : {arc.a1, arc.a2}) {
      const double x = arc.c.x + arc.r * dt::CosD(angle), y = arc.c.y + arc.r * dt::SinD(angle);
      // The limit is 0.91 * 400 = 364 from the inlet at (0, 500), measured at the two ends of each
      // arc.
      EXPECT_LE(std::hypot(x, y - 500), 0.91 * 400 + 1e-6);
    }
  }
}

TEST_F(SchemeElementTest, UnknownTypeDrawsNothing) {
  auto r = Record();
  SetConn(r.conn2, 100, 0, 0);
  EXPECT_FALSE(vent::DrawSchemeElement({}, 31, r, 0, dt::kStyleMain));
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), 0u);
}

// The code is decimal: 1 * 1000 + 3 * 100 + 21 = 1321. A bare 21 has no thousands or hundreds, so
// purpose and design read as 0.
TEST(SilencerCode, DecodesThousandsHundredsAndRest) {
  const auto code = vent::DecodeSilencerCode(vent::EncodeSilencerCode(1, 3, 21));
  EXPECT_EQ(code.purpose, 1);
  EXPECT_EQ(code.design, 3);
  EXPECT_EQ(code.variant, 21);
  const auto small = vent::DecodeSilencerCode(21);
  EXPECT_EQ(small.purpose, 0);
  EXPECT_EQ(small.design, 0);
  EXPECT_EQ(small.variant, 21);
}

}  // namespace

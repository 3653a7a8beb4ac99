/*
 * Tests rectangular and round cut-ins, which are mounted on a duct already drawn in the document.
 * A typical test draws a duct, prepares a cut-in's sizes and code, calls PlaceCutInAt with a
 * picked point and reads the stored element back through Stored. The three-digit code drives the
 * behaviour: hundreds for the mounting, tens for the variant, units for the turn. DecodeCode
 * splits it into separate members, so it has to run after the variant is set and before placing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "element_fixture.h"
#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/elements/cut_ins.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace {

using vent::CCutCir;
using vent::CCutRect;
using vent::CElemData;

// The numbers after the name are A, B, the duct's diameter, heel, length and execution. A diameter
// of 0 marks a row for rectangular ducts, and execution 2 serves both executions.
constexpr const char* kCutTable =
    "/* test */\n"
    "\"a\" 300 200 400 50 200 0 1 0.7 1.3 0\n"
    "\"b\" 300 200 0 50 210 0 1 0.7 1.3 0\n"
    "\"c\" 300 200 500 50 220 2 1 0.7 1.3 0\n"
    "\"d\" 300 200 630 60 230 1 1 0.7 1.3 0\n"
    "\"e\" 400 200 800 50 240 0 1 0.7 1.3 0\n";

class CutInsTest : public ElementFixture {
 protected:
  CutInsTest() : ElementFixture("vent-cut-ins-") {}

  // A straight duct along x from the origin, 1000 long; round when b is 0.
  static std::int32_t DrawDuct(double a, double b) {
    // Both ends get the same section, and the height alone decides between the round and the
    // rectangular class.
    CElemData r = vent::EmptyElemData();
    r.conn1.width = r.conn2.width = a;
    r.conn1.height = r.conn2.height = b;
    r.length = 1000;
    r.anchor = 1;
    if (b < vent::kRoundBelow) {
      vent::CConstCir duct;
      return duct.DrawFromRecord(r);
    }
    vent::CConstRect duct;
    return duct.DrawFromRecord(r);
  }
  // A cut-in A x B with the code, on a duct of the mounting's kind.
  static void Prepare(CCutRect& c, double a, double b, int code, double heel = 50, double length = 200) {
    c.data.conn1.width = c.data.conn2.width = a;
    c.data.conn1.height = c.data.conn2.height = b;
    c.data.dimension2 = heel;
    c.data.length = length;
    c.data.variant = static_cast<std::int16_t>(code);
    c.DecodeCode();
  }
  static CElemData Stored(int type, std::int32_t object) {
    CElemData d = vent::EmptyElemData();
    // The check does not stop the test on failure; the caller then goes on with an empty record.
    EXPECT_EQ(vent::ElementParamsOfObject(type, object, d, 1), 1);
    return d;
  }
};

// The duct is 500 wide around the x axis, so its wall is at y = 250, and the cut-in of length 200
// ends at y = 450. The stored conn3 holds the duct's section, not the cut-in's.
TEST_F(CutInsTest, CodeOneHundredTenStandsBesideARectangularDuctAndIsStored) {
  const std::int32_t duct = DrawDuct(500, 300);
  CCutRect c;
  Prepare(c, 200, 100, 110);
  EXPECT_EQ(c.codeTurn, 0);
  EXPECT_EQ(c.codeVariant, 1);
  EXPECT_EQ(c.codeMounting, 1);
  const std::int32_t placed = vent::PlaceCutInAt(c, 500, 200);
  ASSERT_NE(placed, 0);
  EXPECT_NE(placed, duct);
  EXPECT_EQ(c.cursorId, 4001);
  const CElemData s = Stored(vent::types::kRectCutIn, placed);
  EXPECT_EQ(s.variant, 110);
  EXPECT_EQ(s.axis, 0);
  EXPECT_DOUBLE_EQ(s.conn3.width, 500);
  EXPECT_DOUBLE_EQ(s.conn3.height, 300);
  EXPECT_NEAR(s.length, 200, 1e-4);
  EXPECT_NEAR(s.dimension2, 50, 1e-4);
  // It stands on the duct's wall on the picked side and points away from the duct.
  EXPECT_NEAR(s.conn1.x, 500, 1e-6);
  EXPECT_NEAR(s.conn1.y, 250, 1e-6);
  EXPECT_NEAR(s.conn2.y, 450, 1e-6);
  const vent::CElemConn outlet = vent::CutInOutlet(c);
  EXPECT_NEAR(outlet.y, 450, 1e-6);
  // Execution BxA: B across the outlet in plan, A upright.
  EXPECT_NEAR(outlet.width, 100, 1e-6);
  EXPECT_NEAR(outlet.height, 200, 1e-6);
}

// A refused pick answers 0, adds no object and sets the cursor to 4000; an accepted one sets 4001.
// In the last case 255 lies just outside the half width of 250.
TEST_F(CutInsTest, BadPicksPlaceNothing) {
  struct Case {
    const char* what;
    double ductB;
    int code;
    double pickY;
    bool listed;
  };
  const Case cases[] = {
      {"off any duct", 300, 110, 900, true},
      {"a rectangular cut-in for a round duct on a rectangular one", 300, 10, 100, true},
      {"a rectangular cut-in for a rectangular duct on a round one", 0, 110, 100, true},
      {"a round duct whose diameter is not in the list", 0, 10, 100, false},
      {"too far from the axis", 300, 110, 255, true},
  };
  for (const Case& k : cases) {
    // Each case needs a document with just its own duct, or an earlier duct could accept the pick.
    host::inspect::Reset();
    NewDocument();
    DrawDuct(500, k.ductB);
    CCutRect c;
    Prepare(c, 200, 100, k.code);
    // The 500 duct is listed in all cases but one, so a missing diameter explains the refusal only
    // there.
    c.sizeList = {{k.listed ? 500.0 : 630.0, 180}};
    const std::size_t before = ObjectCount();
    EXPECT_EQ(vent::PlaceCutInAt(c, 500, k.pickY), 0) << k.what;
    EXPECT_EQ(c.cursorId, 4000) << k.what;
    EXPECT_EQ(ObjectCount(), before) << k.what;
  }
}

// The pick's distance from the axis, as a share of the diameter 500, picks the position: 25 stands
// on top, 100 leans on the shoulder and 200 lies to the side. Axis is 0 for the last two, so the
// difference in z between the ends tells them apart.
TEST_F(CutInsTest, PickDistanceOnARoundDuctChoosesTopShoulderOrSide) {
  struct Case {
    double offset;  // of W
    int axis;
    bool tilted;
  };
  const Case cases[] = {{0.05, 1, false}, {0.2, 0, true}, {0.4, 0, false}};
  for (const Case& k : cases) {
    host::inspect::Reset();
    NewDocument();
    DrawDuct(500, 0);
    CCutRect c;
    Prepare(c, 200, 100, 10);
    // Prepare set a length of 200, so finding 180 proves that the list entry for 500 replaced it.
    c.sizeList = {{400, 170}, {500, 180}};
    const std::int32_t placed = vent::PlaceCutInAt(c, 300, k.offset * 500);
    ASSERT_NE(placed, 0) << k.offset;
    const CElemData s = Stored(vent::types::kRectCutIn, placed);
    EXPECT_EQ(s.axis, k.axis) << k.offset;
    // The length comes from the list entry of the duct's diameter.
    EXPECT_NEAR(s.length, 180, 1e-4) << k.offset;
    const bool tilted = s.axis == 0 && std::fabs(s.conn2.z - s.conn1.z) > 1;
    EXPECT_EQ(tilted, k.tilted) << k.offset;
  }
}

// B is what decides: 200 is refused on a duct 150 high, while 151 still passes, so the limit has
// some slack.
TEST_F(CutInsTest, ARectangularCutInWiderThanTheDuctIsRefused) {
  DrawDuct(500, 150);
  CCutRect c;
  Prepare(c, 300, 200, 100);
  EXPECT_EQ(vent::PlaceCutInAt(c, 500, 200), 0);
  CCutRect fits;
  Prepare(fits, 300, 151, 100);
  EXPECT_NE(vent::PlaceCutInAt(fits, 500, 200), 0);
}

TEST_F(CutInsTest, SizeListTakesTheSectionsRowsOfTheExecutionAndBoth) {
  TabledElement<CCutRect> c;
  c.file = Table("T.l18", kCutTable);
  // The answer is not a row count. Rows a, b and c cover both round and rectangular ducts and give
  // 3; c and d, for round ducts only, give 1; no match or no table gives 0. Row b has no diameter
  // and goes to rectDuctBlock instead of sizeList.
  EXPECT_EQ(c.LoadSizeList(300, 200, 0, true), 3);
  ASSERT_EQ(c.sizeList.size(), 2u);
  EXPECT_DOUBLE_EQ(c.sizeList[0].D, 400);
  EXPECT_DOUBLE_EQ(c.sizeList[1].D, 500);  // execution "2" counts for both
  EXPECT_DOUBLE_EQ(c.rectDuctBlock.length, 210);
  EXPECT_DOUBLE_EQ(c.roundDuctBlock.length, 200);
  EXPECT_EQ(c.LoadSizeList(300, 200, 1, true), 1);
  ASSERT_EQ(c.sizeList.size(), 2u);
  EXPECT_DOUBLE_EQ(c.sizeList[1].D, 630);
  EXPECT_EQ(c.LoadSizeList(250, 200, 0, true), 0);
  TabledElement<CCutRect> none;
  EXPECT_EQ(none.LoadSizeList(300, 200, 0, true), 0);
}

// The cut-in starts with a code for rectangular ducts, but the duct found is round, so the
// mounting and the code both become 0. The length 220 is that of row c, the one for diameter 500.
TEST_F(CutInsTest, EitherDuctSwitchesTheMountingToTheDuctFound) {
  DrawDuct(500, 0);
  TabledElement<CCutRect> c;
  c.file = Table("T.l18", kCutTable);
  Prepare(c, 300, 200, 110);
  ASSERT_EQ(c.LoadSizeList(300, 200, 0, true), 3);
  c.SetCode(0, 0, 1);
  c.data.conn1.width = c.data.conn2.width = 300;
  c.data.conn1.height = c.data.conn2.height = 200;
  ASSERT_NE(vent::PlaceCutInAt(c, 500, 200), 0);
  EXPECT_EQ(c.codeMounting, 0);
  EXPECT_EQ(c.data.variant, 0);
  EXPECT_NEAR(c.data.length, 220, 1e-9);  // the list entry of a 500 duct
}

TEST_F(CutInsTest, RoundCutInAreaMassAndChord) {
  CCutCir c;
  CElemData r = vent::EmptyElemData();
  r.conn2.width = 200;
  r.length = 100;
  r.thickness = 0.5f;
  r.density = 7.85f;
  r.variant = 100;  // on a rectangular duct
  // Matches neither mounting, so the area has to follow the code in the record passed in: 100
  // gives 0.062832 m², and 0 gives twice that.
  c.codeMounting = -1;
  c.AreaAndMass(r);
  const float onRect = r.area;
  EXPECT_NEAR(onRect, 200 * 3.1416 * 100 * 1e-6, 1e-6);
  r.variant = 0;
  c.AreaAndMass(r);
  EXPECT_FLOAT_EQ(r.area, 2 * onRect);
  EXPECT_FLOAT_EQ(r.coefficient, 0.1f);
  r.length = 0.1;
  c.AreaAndMass(r);
  EXPECT_FLOAT_EQ(r.massPerMetre, 0);

  c.data.conn1.width = c.data.conn2.width = 200;
  // A duct hardly wider than the cut-in is cut to half its own diameter, 100.25. On the 600 duct
  // the depth is 200, not half of 600.
  c.data.conn3.width = 200.5;
  c.data.length = 100;
  c.data.variant = 0;
  c.DecodeCode();
  c.DrawShape(0);
  EXPECT_DOUBLE_EQ(c.chordDepth, 200.5 / 2);
  c.data.conn3.width = 600;
  c.DrawShape(0);
  EXPECT_DOUBLE_EQ(c.chordDepth, 200);
}

// The duct's diameter of 400 is not set on the cut-in; placing finds it and stores it as conn3.
TEST_F(CutInsTest, RoundCutInOnRoundDuctIsPlacedAndReadBack) {
  DrawDuct(400, 0);
  CCutCir c;
  c.data.conn1.width = c.data.conn2.width = 160;
  c.data.length = 100;
  c.data.dimension2 = 40;
  c.data.variant = 0;
  c.DecodeCode();
  c.sizeList = {{400, 100}};
  const std::int32_t placed = vent::PlaceCutInAt(c, 500, 150);
  ASSERT_NE(placed, 0);
  const CElemData s = Stored(vent::types::kRoundCutIn, placed);
  EXPECT_EQ(s.variant, 0);
  EXPECT_DOUBLE_EQ(s.conn3.width, 400);
  EXPECT_NEAR(s.conn2.width, 160, 1e-4);
}

// The code is a 16-bit value at byte 108 of the 118-byte block. UnpackTail also decodes it, so the
// turn and mounting members are valid without another DecodeCode call.
TEST_F(CutInsTest, StoredBlockKeepsTheCodeAndTheSavedDirection) {
  CCutRect c;
  Prepare(c, 250, 150, 101);
  c.data.conn3.width = 500;
  c.data.direction = 1;
  c.macro.direction = 1;
  c.data.thickness = 0.7f;
  const std::vector<std::uint8_t> bytes = c.WriteBlock();
  ASSERT_EQ(bytes.size(), 118u);
  std::int16_t code = 0;
  // Copied rather than read through a cast pointer, which would break C++ aliasing rules.
  std::memcpy(&code, bytes.data() + 108, sizeof code);
  EXPECT_EQ(code, 101);
  CCutRect back;
  back.ReadBlock(bytes);
  back.UnpackTail();
  EXPECT_EQ(back.data.variant, 101);
  EXPECT_EQ(back.codeTurn, 1);
  EXPECT_EQ(back.codeMounting, 1);
  EXPECT_EQ(back.savedDirection, 1);
  EXPECT_DOUBLE_EQ(back.data.conn3.width, 500);
  EXPECT_FLOAT_EQ(back.data.thickness, 0.7f);
  // A short block leaves the rest cleared rather than reading past it.
  CCutRect shortOne;
  // The 90 bytes end before the code at 108, so the variant must read as 0.
  shortOne.ReadBlock(std::span<const std::uint8_t>(bytes.data(), 90));
  shortOne.UnpackTail();
  EXPECT_EQ(shortOne.data.variant, 0);
}

// A cut-in belongs on a duct's wall, so even a connection with usable sizes is refused. Parameter
// 19 switches the units digit of the code, turning 0 into 1.
TEST_F(CutInsTest, NeverJoinsAFreeConnectionAndMenusByType) {
  CCutRect r;
  CCutCir c;
  vent::ParamTest p{};
  p.a = 200, p.b = 100;
  EXPECT_FALSE(r.ConnectionAccepted(p));
  EXPECT_FALSE(c.ConnectionAccepted(p));
  r.SetRequestMenu();
  c.SetRequestMenu();
  EXPECT_EQ(r.menu, 872);
  EXPECT_EQ(c.menu, 873);
  EXPECT_EQ(r.data.insertIntoDuct, 1);
  Prepare(r, 200, 100, 0);
  r.OnParamChange(19);
  EXPECT_EQ(r.data.variant, 1);
}

}  // namespace

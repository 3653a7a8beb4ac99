// Rebuilding placed fans from their stored records when the view plane changes.
#include "fitting_fixture.h"

#include "vediruvavor/equipment/axial_fan.h"
#include "vediruvavor/equipment/duct_fans.h"
#include "hostapi/objects.h"
#include "vediruvavor/equipment/radial_fan.h"
#include "vediruvavor/equipment/roof_fan.h"
#include "vediruvavor/forms/equipment/roof_fan_dlg.h"

namespace {

using vent::CElemData;

// The tests share one pattern. Record() computes the connection ends of a fan whose position and
// view are known; the test then copies that block into a second fan, spoils its view codes or
// angle, and RebuildFromRecord has to find them again from the ends.
class FanRebuildTest : public FittingFixture {
 protected:
  // Value-initialised, so any field not set below is zero rather than left over from the stack.
  static vent::equip::CParamVentRad Radial() {
    vent::equip::CParamVentRad s{};
    std::strcpy(s.size, "R");
    s.fanNumber = 3.15f, s.casingAngle = 45;
    const float dims[9] = {315, 220, 200, 400, 300, 500, 150, 330, 700};
    // Copies all nine dimensions in one go; s.dims has to hold at least nine floats in this order.
    std::memcpy(s.dims, dims, sizeof dims);
    return s;
  }
  static vent::equip::CRecordVentOs Axial() {
    vent::equip::CRecordVentOs r{};
    std::strcpy(r.MK_VENT, "A");
    r.N_Vent = 4, r.H = 260, r.D = 400, r.L = 486, r.B = 440;
    return r;
  }
  template <class Fan>
  static CElemData Record(Fan& fan, double x, double y, double angle) {
    // The row or selection and the view codes must already be set, since the ends are computed
    // from them on the next line. The fan keeps this placement, and the caller gets a copy of its
    // block.
    fan.data.x = x, fan.data.y = y, fan.data.angle = angle;
    fan.UpdateGeometry(-1);
    return fan.data;
  }
  static void ExpectSameEnds(const CElemData& got, const CElemData& want) {
    // Pairs of pointers let the loop compare in place without copying connections. Connection 3 is
    // left out, and a difference of up to 10 per coordinate passes, so this shows that a fan lies
    // where it should, not that it is exact.
    for (auto [a, b] : {std::pair{&got.conn1, &want.conn1}, std::pair{&got.conn2, &want.conn2}}) {
      EXPECT_NEAR(a->x, b->x, 10);
      EXPECT_NEAR(a->y, b->y, 10);
      EXPECT_NEAR(a->z, b->z, 10);
    }
  }
};

TEST_F(FanRebuildTest, ARadialFanFlipsBetweenThePlanAndItsSideViews) {
  struct Case {
    int axis, rotation;
    double angle;
  };
  // A plan record found from a side view by quarter turns; a side-view record by its rotation.
  for (const Case& c : {Case{0, 0, 90}, Case{0, 0, 180}, Case{1, 2, 0}, Case{1, 3, 0}}) {
    // Source is the fan as it was placed and supplies the record; the second fan below has the
    // same selection but must work out the view by itself.
    vent::equip::CVentRad source;
    source.sel = Radial();
    source.data.axis = static_cast<std::int16_t>(c.axis);
    source.data.orientation = static_cast<std::int16_t>(c.rotation);
    const CElemData record = Record(source, 2000, 1000, c.angle);
    vent::equip::CVentRad fan;
    fan.sel = Radial();
    fan.data = record;
    // 1 - axis swaps 0 and 1, so the fan starts in the opposite view. For Case{1, 3, 0} it begins
    // with axis 0, rotation 0 and must come back to axis 1, rotation 3.
    fan.data.axis = static_cast<std::int16_t>(1 - c.axis);
    fan.data.orientation = 0;
    fan.data.angle = 0;
    // Still carries the record's connection ends: what was altered above is the axis, the rotation
    // and the angle.
    CElemData wanted = fan.data;
    ASSERT_TRUE(fan.RebuildFromRecord(0, wanted, false, -1)) << c.axis << " " << c.rotation << " " << c.angle;
    EXPECT_EQ(fan.data.axis, c.axis);
    // With axis 0 the rotation is not checked, and the result is judged by its axis and its ends.
    if (c.axis == 1) {
      EXPECT_EQ(fan.data.orientation, c.rotation);
    }
    ExpectSameEnds(wanted, record);
  }
}

TEST_F(FanRebuildTest, AnAxialFanTakesItsCodesFromTheRecordAndTriesTheOtherSide) {
  vent::equip::CVentOs source;
  source.row = Axial();
  // The row's sizes have to be in the block before Record computes the ends from them.
  source.ApplyRow();
  source.SetView(17);     // seen from behind: axis 0, rotation 1, direction 1
  source.sideSign = -1;  // connection 3 on the far side: found only in the second round
  const CElemData record = Record(source, 500, 700, 0);
  vent::equip::CVentOs fan;
  fan.row = Axial();
  fan.ApplyRow();
  // The assignment copies the block alone. sideSign is a member of the fan itself, so the value -1
  // does not come along and has to be discovered.
  fan.data = record;
  fan.data.direction = 0;
  CElemData wanted = fan.data;
  ASSERT_TRUE(fan.RebuildFromRecord(0, wanted, false, -1));
  EXPECT_EQ(fan.sideSign, -1);
  EXPECT_EQ(fan.data.axis, 0);
  EXPECT_EQ(fan.data.orientation, 1);
  EXPECT_EQ(fan.data.direction, 1);
  ExpectSameEnds(wanted, record);

  CElemData impossible = record;
  impossible.conn2.x += 300;  // no fan of this length
  vent::equip::CVentOs other;
  other.row = Axial();
  other.data = impossible;
  // A failed search must not leave the fan at the last position it tried, or a later save would
  // store ends that the drawing does not have.
  CElemData kept = impossible;
  EXPECT_FALSE(other.RebuildFromRecord(0, kept, false, -1));
  EXPECT_EQ(other.data.conn2.x, impossible.conn2.x) << "the block stays the record";
}

TEST_F(FanRebuildTest, AnAxialFanSeenFromItsSideLiesAlongItsConnections) {
  // A riser in a section view: the axis in the drawing plane, connection 3 off it in depth only.
  for (const double angle : {90.0, 270.0, 45.0}) {
    vent::equip::CVentOs source;
    source.row = Axial();
    source.ApplyRow();
    source.SetView(15);
    const CElemData record = Record(source, 500, 700, angle);
    vent::equip::CVentOs fan;
    fan.row = Axial();
    fan.ApplyRow();
    fan.data = record;
    // The view codes stay those of the record and the angle alone is erased. 45 shows that it is
    // recovered from the ends and not picked from quarter turns.
    fan.data.angle = 0;
    CElemData wanted = fan.data;
    ASSERT_TRUE(fan.RebuildFromRecord(0, wanted, false, -1)) << angle;
    EXPECT_EQ(fan.data.axis, 0);
    EXPECT_EQ(fan.data.orientation, 1);
    ExpectSameEnds(wanted, record);
  }
}

TEST_F(FanRebuildTest, DuctFansSearchTheirAxesOrTakeTheSchemeAxisOfAVerticalRun) {
  vent::equip::CVentCnl source;
  source.row.N_Vent = 2.5f, source.row.L = 600, source.row.A = 500, source.row.B = 250;
  source.ApplyRow();
  source.data.anchor = 1;
  const CElemData plan = Record(source, 100, 200, 45);
  vent::equip::CVentCnl fan;
  fan.row = source.row;
  fan.data = plan;
  // Losing the angle is enough to make the search necessary, since the ends were computed at 45
  // degrees.
  fan.data.angle = 0;
  CElemData wanted = fan.data;
  ASSERT_TRUE(fan.RebuildFromRecord(0, wanted, false, -1));
  ExpectSameEnds(wanted, plan);
  // A fan that knows nothing of its row takes it from the placed object.
  const std::int32_t placed = source.PlaceFinal(plan.x, plan.y, plan.angle);
  ASSERT_NE(placed, 0);
  // No row is assigned here. The placed object passed to RebuildFromRecord is the source of the
  // sizes, which is why the width of 500 is checked afterwards.
  vent::equip::CVentCnl bare;
  bare.data = plan;
  bare.data.angle = 0;
  CElemData fromObject = bare.data;
  ASSERT_TRUE(bare.RebuildFromRecord(placed, fromObject, false, -1));
  EXPECT_FLOAT_EQ(bare.row.A, 500);
  ExpectSameEnds(fromObject, plan);

  vent::equip::CVentCnl2 round;
  round.row.N_Vent = 2, round.row.L = 400, round.row.L3 = 60, round.row.L4 = 60, round.row.d = 200,
  round.row.D = 320;
  round.ApplyRow();
  round.data.anchor = 1;
  round.data.axis = 2;
  const CElemData run = Record(round, 0, 0, 30);
  // Makes sure the record really is a run in depth; with level ends the rest would exercise the
  // plan search again.
  ASSERT_GT(std::fabs(run.conn1.z - run.conn2.z), 0.1);
  vent::equip::CVentCnl2 again;
  again.row = round.row;
  again.data = run;
  // Three values are wrong at once: axis 0 for 2, angle 0 for 30, and direction 1 where the
  // rebuild must end with 0.
  again.data.axis = 0, again.data.angle = 0, again.data.direction = 1;
  CElemData wantedRun = again.data;
  ASSERT_TRUE(again.RebuildFromRecord(0, wantedRun, false, -1));
  EXPECT_EQ(again.data.axis, 2);
  EXPECT_EQ(again.data.direction, 0);
  ExpectSameEnds(wantedRun, run);
}

TEST_F(FanRebuildTest, ARoofFanIsDrawnAgainInThePlanOrTheSideView) {
  vent::equip::CVentRoof fan;
  fan.row = vent::equip::NoRoofRow();
  fan.row.H = 700, fan.row.H1 = 250, fan.row.D = 800, fan.row.D1 = 560, fan.row.d = 400;
  fan.ApplyRow();
  fan.data.axis = 1;
  const CElemData top = Record(fan, 0, 0, 0);
  // The record goes back in unaltered, so the view is already right and the rebuild must not turn
  // it to the side.
  CElemData wanted = top;
  EXPECT_TRUE(fan.RebuildFromRecord(0, wanted, false, -1));
  EXPECT_EQ(fan.data.axis, 1) << "the ends lie on one another: seen from above";
}

}  // namespace

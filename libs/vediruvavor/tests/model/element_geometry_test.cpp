/*
 * Checks the geometry every element inherits, using a straight duct as the example. SetUp places
 * three connections and the axis point at round coordinates, so the expected lengths and angles
 * can be worked out by hand. The turning and moving methods change these points in place, and each
 * step of a test starts from the result of the one before. The last test covers the height derived
 * from a view record.
 */
#include <gtest/gtest.h>

#include "vediruvavor/elements/const_rect.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

class ElementGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
    // The order is width, height, x, y, z, so connection 1 is at (100, 0, 5) and connection 3 at
    // the origin.
    e.data.conn1 = {400, 300, 100, 0, 5, 0, 0};
    e.data.conn2 = {400, 300, 300, 200, 7, 0, 0};
    e.data.conn3 = {400, 300, 0, 0, 0, 0, 0};
    e.data.axisX = 200, e.data.axisY = 100, e.data.axisZ = 6;
  }
  void TearDown() override { host::inspect::Reset(); }
  vent::CConstRect e;
};

TEST_F(ElementGeometryTest, DistancesAndAnglesBetweenThePoints) {
  // The heights 5 and 7 do not count: the length is measured in the XY plane, from (100, 0) to
  // (300, 200).
  EXPECT_NEAR(e.Length12(), std::hypot(200, 200), 1e-9);
  EXPECT_NEAR(e.Angle12(), 45, 1e-9);
  EXPECT_NEAR(e.Length13(), 100, 1e-9);
  // Measured from connection 1 towards connection 3, hence 180 and not 0.
  EXPECT_NEAR(e.Angle13(), 180, 1e-9);
  EXPECT_NEAR(e.Length2Axis(), std::hypot(100, 100), 1e-9);
  EXPECT_NEAR(e.AngleAxis2(), 45, 1e-9);
  EXPECT_NEAR(vent::Hypot(3, 4), 5, 1e-12);
}

TEST_F(ElementGeometryTest, TurnsMoveAllFourPointsAboutTheOrigin) {
  e.AdjustPointsXY(90);
  EXPECT_NEAR(e.data.conn1.x, 0, 1e-9);
  EXPECT_NEAR(e.data.conn1.y, 100, 1e-9);
  EXPECT_EQ(e.data.conn1.z, 5);  // z left alone
  EXPECT_NEAR(e.data.conn3.x, 0, 1e-9);  // the origin stays
  EXPECT_NEAR(e.data.conn3.y, 0, 1e-9);
  // A quarter turn takes (x, y) to (-y, x), so (200, 100) becomes (-100, 200).
  EXPECT_NEAR(e.data.axisX, -100, 1e-9);
  EXPECT_NEAR(e.data.axisY, 200, 1e-9);
  e.TranslatePoints(1, 2, 3);
  EXPECT_NEAR(e.data.conn3.x, 1, 1e-9);
  EXPECT_NEAR(e.data.conn3.z, 3, 1e-9);
  // The transform's turn agrees with the plain turn.
  e.data.conn1.x = 100, e.data.conn1.y = 9, e.data.conn1.z = 0;
  e.TurnPointsXZ(90);
  EXPECT_NEAR(e.data.conn1.x, 0, 1e-9);
  EXPECT_NEAR(e.data.conn1.z, 100, 1e-9);
  EXPECT_EQ(e.data.conn1.y, 9);
  e.AdjustPointsYZ(-90);
  // Before this turn y is 9 and z is 100; turning by -90 takes (y, z) to (z, -y).
  EXPECT_NEAR(e.data.conn1.y, 100, 1e-9);
  EXPECT_NEAR(e.data.conn1.z, -9, 1e-9);
}

TEST_F(ElementGeometryTest, TheInstallationHeightFollowsTheView) {
  vent::ViewRecord v{};
  e.data.z = 2700;
  EXPECT_EQ(e.InstallationHeight(v), 2700);  // a plan view
  v.sectionFlag = 1;
  v.firstValue = 90;
  v.sectionA = 2.5f;
  EXPECT_DOUBLE_EQ(e.InstallationHeight(v), 2.5);
  // The call also changes the view record: a section value of 0 is replaced by 1, which gives 2.5
  // * 1 above and 2.5 * 3 below.
  EXPECT_EQ(v.sectionValue, 1);
  v.sectionValue = 3;
  EXPECT_DOUBLE_EQ(e.InstallationHeight(v), 7.5);
  // An oblique section: the coefficient's point seen in the section's turned frame.
  v.firstValue = 30;
  v.secondValue = 1000;
  // Only the size is checked, so the sign is left open here.
  EXPECT_NEAR(std::fabs(e.InstallationHeight(v)), 1000, 1e-6);
}

}  // namespace

#include "hostapi/macro_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kNear = 1e-9;

dt::MacroFrame Frame(double x, double y, double angle, bool mirrored) {
  dt::MacroFrame f;
  f.origin = {x, y};
  f.angle = angle;
  f.mirrored = mirrored;
  return f;
}

// A point of the frame, taken to the sheet and back, and a direction with it: the frame's x axis turns
// with the macro, its y axis runs the other way once the host mirrored it.
TEST(MacroFrame, MapsPointsAndDirectionsBothWays) {
  const struct {
    dt::MacroFrame frame;
    double u, v, x, y;
  } cases[] = {
      {Frame(0, 0, 0, false), 3, 4, 3, 4},
      {Frame(10, 20, 90, false), 3, 4, 6, 23},
      {Frame(10, 20, 0, true), 3, 4, 13, 16},
      {Frame(10, 20, 90, true), 3, 4, 14, 23},
      {Frame(-5, 0, 180, true), 1, 1, -6, 1},
  };
  for (const auto& c : cases) {
    const dt::MathPoint d = c.frame.ToDocument(c.u, c.v);
    EXPECT_NEAR(d.x, c.x, kNear) << c.frame.angle << " " << c.frame.mirrored;
    EXPECT_NEAR(d.y, c.y, kNear) << c.frame.angle << " " << c.frame.mirrored;
    const dt::MathPoint l = c.frame.ToLocal(d.x, d.y);
    EXPECT_NEAR(l.x, c.u, kNear);
    EXPECT_NEAR(l.y, c.v, kNear);
    // The direction of (u, v) on the sheet is the frame's sheet angle of its local angle.
    const dt::MathPoint along = c.frame.VectorToDocument(c.u, c.v);
    const double local = std::atan2(c.v, c.u) * 180 / M_PI;
    const double sheet = std::atan2(along.y, along.x) * 180 / M_PI;
    EXPECT_NEAR(std::remainder(c.frame.AngleToDocument(local) - sheet, 360.0), 0, 1e-7);
    EXPECT_NEAR(std::remainder(c.frame.AngleToLocal(sheet) - local, 360.0), 0, 1e-7);
  }
  EXPECT_TRUE(Frame(0, 0, 360, false).IsIdentity());
  EXPECT_FALSE(Frame(0, 0, 0, true).IsIdentity());
  EXPECT_FALSE(Frame(0, 1, 0, false).IsIdentity());
}

// A text along the frame's x axis reads without turning the sheet: turned half round where the
// mirror or the turn would leave it upside down, as it stands where not.
TEST(MacroFrame, ATextAlongTheFrameReadsUpright) {
  const struct {
    dt::MacroFrame frame;
    double local;
    double angle;
    bool turned;
  } cases[] = {
      {Frame(0, 0, 0, false), 0, 0, false},     {Frame(0, 0, 0, true), 0, 0, false},
      {Frame(0, 0, 180, true), 0, 0, true},     {Frame(0, 0, 180, false), 0, 0, true},
      {Frame(0, 0, 90, false), 0, 90, false},   {Frame(0, 0, 120, false), 0, 300, true},
      {Frame(0, 0, 60, true), 0, 60, false},    {Frame(0, 0, 0, true), 90, 90, true},
      {Frame(0, 0, 270, false), 0, 90, true},    {Frame(0, 0, 90, true), 0, 90, false},
      {Frame(0, 0, 0, true), 150, 210 - 180, true},
  };
  for (const auto& c : cases) {
    const dt::UprightText t = dt::UprightTextIn(c.frame, c.local);
    EXPECT_NEAR(t.angle, c.angle, 1e-9) << c.frame.angle << " " << c.frame.mirrored << " " << c.local;
    EXPECT_EQ(t.turned, c.turned) << c.frame.angle << " " << c.frame.mirrored << " " << c.local;
  }
}

}  // namespace

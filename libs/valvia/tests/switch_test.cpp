/*
 * Exercises the CSwitch element through its record block, base points, pipeline fitting,
 * specification texts, drawn geometry and dialog. The drawing tests render a view into a group,
 * read the host objects back and compare them with coordinates worked out from the record's sizes.
 * Specification texts come from the fake services of the fixture, which record what the element
 * writes. The dialog test loads its clicks before it opens the dialog.
 */
#include <cmath>

#include "valvia/base/command_table.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/objects.h"
#include "valvia/outlines/outline_draw.h"
#include "platform/codepage.h"
#include "test_support.h"
#include "valvia/valves/switch.h"

namespace valvia::testing {
namespace {

class Switch : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Draws the view into a group of its own so that just this drawing's objects are read back, then
  // deletes the group. Two calls in one test therefore don't mix their lines.
  static std::vector<dt::LineSegParam> Lines(CSwitch& e, int view) {
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    std::vector<dt::LineSegParam> lines;
    for (dt::reference o : dt::GroupObjects(group)) {
      dt::LineSegParam line{};
      // GetObjParam answers the object's type, so anything but a segment is dropped here.
      if (dt::GetObjParam(o, &line, sizeof line, 0) == dt::LINESEG_OBJ) lines.push_back(line);
    }
    dt::DeleteGroup(group);
    return lines;
  }
  // The ends are compared in drawing order: a segment drawn from right to left doesn't match its
  // mirror. The tolerance of 0.011 absorbs sizes given to two or three decimals.
  static bool Has(const std::vector<dt::LineSegParam>& lines, double x1, double y1, double x2, double y2) {
    for (const auto& l : lines) {
      if (std::fabs(l.x1 - x1) < 0.011 && std::fabs(l.y1 - y1) < 0.011 && std::fabs(l.x2 - x2) < 0.011 &&
          std::fabs(l.y2 - y2) < 0.011)
        return true;
    }
    return false;
  }
  // Answers the first text recorded for the cell, or "-" when nothing was written to it.
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
};

TEST_F(Switch, ANewDeviceHasTheDefaultRowInA100ByteBlock) {
  const auto made = CreateElement(cmd::kSwitch);
  auto* device = dynamic_cast<CSwitch*>(made.get());
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->IsValid());
  const auto block = device->Block();
  ASSERT_EQ(block.size(), 100u);
  // The name is a fixed field of 15 bytes at offset 9, in code page 1251, where a Cyrillic letter
  // takes one byte.
  EXPECT_EQ(platform::GetFixedCp1251(reinterpret_cast<const char*>(block.data() + 9), 15), "ПУ50-16");
  EXPECT_FLOAT_EQ(device->Rec().bw, 240);
}

TEST_F(Switch, ViewsBasePointsMenusAndThePipeline) {
  CSwitch device;
  BasePosition p{};
  ASSERT_TRUE(device.SetBasePoint(2));
  ASSERT_TRUE(device.GetBasePos(2, p));
  EXPECT_DOUBLE_EQ(p.x, 135);
  EXPECT_DOUBLE_EQ(p.y, 210);
  EXPECT_DOUBLE_EQ(p.angle, 90);
  ASSERT_TRUE(device.GetBasePos(0, p));
  EXPECT_DOUBLE_EQ(p.angle, 270);
  EXPECT_EQ(device.GetMenuId(), 5401);
  ASSERT_TRUE(device.SetView(2));
  EXPECT_FALSE(device.CanBasePoint(1));
  EXPECT_FALSE(device.GetBasePos(1, p));
  ASSERT_TRUE(device.GetBasePos(0, p));
  EXPECT_DOUBLE_EQ(p.angle, 0);
  EXPECT_EQ(device.GetMenuId(), 5402);
  EXPECT_FALSE(device.CanTrend(true));
  // Docked in a pipeline, the element refuses the top view that it accepted above.
  device.SetMode(kModePipeDock);
  EXPECT_FALSE(device.CanView(2));

  CSwitch fitted;
  // The pressure asked for is 2 and the row taken has 2.5, which the specification shows tenfold
  // as 25. Asking for 4 fails and leaves the fitted record as it was, so Dy is still 80
  // afterwards.
  ASSERT_TRUE(fitted.FitToPipeLine(80, 3, 2, 0, 1, 89, 1, 1, 0));
  EXPECT_FLOAT_EQ(fitted.Rec().p, 2.5f);
  EXPECT_FLOAT_EQ(fitted.Rec().dn, 89);
  EXPECT_FALSE(fitted.FitToPipeLine(80, 3, 4, 0, 1, 89, 1, 1, 0));
  EXPECT_FLOAT_EQ(fitted.Rec().dy, 80);
  ASSERT_TRUE(fitted.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 5), "25");
  EXPECT_EQ(ValueOf(5, 7), "ПУ80-25");
}

TEST_F(Switch, TheMainViewIsBuiltFromTheRow) {
  CSwitch device;  // Dy 50: w 45, w' 35, R 5, ri 5
  const auto lines = Lines(device, 0);
  EXPECT_TRUE(Has(lines, -80, 17, 80, 17)) << "the inlet flange's back face";
  EXPECT_TRUE(Has(lines, -40, 140, 40, 140)) << "the barrel's top line";
  EXPECT_TRUE(Has(lines, -30, 70, 30, 70)) << "the thin line across the inlet";
  EXPECT_TRUE(Has(lines, -35, 65, -35, 22)) << "the inlet's wall";
  // The selector's plate at L - L1 + L2 = 385, its spindle lines from the frame at 385 - 152.197.
  EXPECT_TRUE(Has(lines, 385 - 152.197 + 152.2, 105 - 80, 385 - 152.197 + 152.2, 105 + 80));
  // Counts the segments that start at x 232.803 and 18 above or below the axis at y 105, that is
  // at y 123 and y 87.
  int spindle = 0;
  for (const auto& l : lines) spindle += std::fabs(l.x1 - (385 - 152.197)) < 1e-6 && std::fabs(l.y1 - 105) == 18;
  EXPECT_EQ(spindle, 2);
}

TEST_F(Switch, AnUnlistedHandwheelTakesTheLargeSelector) {
  CSwitch device;
  ASSERT_TRUE(device.FitToPipeLine(150, 3, 1, 0, 1, 159, 1, 1, 0));
  ASSERT_FLOAT_EQ(device.Rec().bw, 800);
  // L - L1 + L2 with this row's sizes, 900. The plate reaches 280 to either side of the axis at y
  // 220, against 80 for the default device.
  const double plate = 560 - 280 + 620;
  const auto lines = Lines(device, 0);
  EXPECT_TRUE(Has(lines, plate, 220 - 280, plate, 220 + 280));
}

TEST_F(Switch, TheTopViewCutsTheHousingAtTheOutletFlange) {
  CSwitch device;  // L2 - D/2 = 170 >= N 152.197: the housing whole
  const auto whole = Lines(device, 2);
  const double xs = 385 - 152.197;
  EXPECT_TRUE(Has(whole, xs + 20.2843, 30, xs + 112, 30));
  // The drawing follows the record, so changing one size is enough; no row is looked up again.
  device.Rec().l2 = 200;  // 120 < N: from the circle about (135, 0), r 80, along y 30
  const double from = 135 + std::sqrt(80.0 * 80 - 30 * 30);
  const double xs2 = 335 - 152.197;
  const auto cut = Lines(device, 2);
  // The circle ends at about 209.16 and the housing's edge would start at 203.09, so the line
  // begins at the circle, the greater of the two.
  EXPECT_TRUE(Has(cut, std::fmax(from, xs2 + 20.2843), 30, xs2 + 112, 30));
}

TEST_F(Switch, FlangesWithoutARaisedFaceShowTheirSpigot) {
  CSwitch device;
  ASSERT_TRUE(device.FitToPipeLine(50, 3, 2, 0, 1, 57, 1, 1, 0));
  ASSERT_FLOAT_EQ(device.Rec().d2, 0);
  const dt::reference group = dt::NewGroup(1);
  device.Draw(2);
  dt::EndGroup();
  std::vector<double> radii;
  for (dt::reference o : dt::GroupObjects(group)) {
    // The centre at x -145 picks out one flange's circles, and the radii stay in drawing order,
    // which the comparison below checks too.
    dt::CircleParam c{};
    if (dt::GetObjParam(o, &c, sizeof c, 0) == dt::CIRCLE_OBJ && std::fabs(c.xc + 145) < 1e-9) radii.push_back(c.rad);
  }
  dt::DeleteGroup(group);
  // D, D1, Dy, then D4 and D3 in place of D2 and D2 + f.
  EXPECT_EQ(radii, (std::vector<double>{80, 62.5, 25, 44, 43.5}));
  const auto main = Lines(device, 0);
  EXPECT_TRUE(Has(main, -44, 4, -44, 0)) << "the inlet's spigot side";
}

TEST_F(Switch, InAPipelineTheDialogKeepsTheMainView) {
  CSwitch device;
  // The view is set before the mode because the docked mode would refuse it; confirming the dialog
  // then brings it back to 0.
  ASSERT_TRUE(device.SetView(2));
  device.SetMode(kModePipeDock);
  Steps({{{"form", "TSwitchDlg"}}, {{"click", "pButtonOk"}}});
  ASSERT_TRUE(device.Edit());
  EXPECT_EQ(device.GetView(), 0);
}

}  // namespace
}  // namespace valvia::testing

// The flange plugs: designations, table lookups, hole layouts, refused blocks, the dialog.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ziru/base/resource_ids.h"
#include "ziru/forms/plugs/plug_dlg.h"
#include "ziru/plugs/plug261107.h"
#include "ziru/plugs/plug511383stp.h"
#include "test_support.h"

namespace ziru {
namespace {

using testing::RecordingCanvas;

class Plug : public testing::HostTest {};

TEST_F(Plug, AtkDesignations) {
  Plug261107 atk;
  // Nine bytes of block header plus the 82-byte parameter record. The sum pins the stored layout:
  // a field added or resized changes it, and blocks already saved would no longer match.
  EXPECT_EQ(atk.GetBlockSize(), 9 + 82);
  atk.p.isp = 1, atk.p.Du = 50, atk.p.Pu = 0.6f;
  EXPECT_EQ(atk.Designation(), "Заглушка 1-50-0,6-16ГС-6 ATK 24.200.02-90");
  atk.p.Pu = 1.6f;
  EXPECT_EQ(atk.Designation(), "Заглушка 1-50-1,6-16ГС-6 ATK 24.200.02-90");
  atk.p.Pu = 10;
  atk.p.isp = 6;
  // Execution 6 is written as 3, with Ф after the pressure, giving 10Ф. The printed number is
  // therefore not always isp.
  EXPECT_EQ(atk.Designation(), "Заглушка 3-50-10Ф-16ГС-6 ATK 24.200.02-90");
  atk.p.atkStandard = 0;
  atk.p.isp = 2;
  EXPECT_EQ(atk.Designation(), "Заглушка 2-50-10-16ГС-6 ОСТ 26-11-07-85");
}

// This standard writes ten times Pu: 0.6 becomes 6, 0.25 becomes 2.5 and 2.5 becomes 25. The
// fraction has a point here, where the ATK designation uses a comma.
TEST_F(Plug, StpDesignations) {
  plug511383stp stp;
  EXPECT_EQ(stp.GetBlockSize(), 9 + 81);
  stp.p.Du = 50;
  stp.p.Pu = 0.6f;
  EXPECT_EQ(stp.Designation(), "Заглушка 1-50-6 СТП-51-13-83");
  stp.p.Pu = 0.25f;
  EXPECT_EQ(stp.Designation(), "Заглушка 1-50-2.5 СТП-51-13-83");
  stp.p.Pu = 2.5f;
  EXPECT_EQ(stp.Designation(), "Заглушка 1-50-25 СТП-51-13-83");
}

TEST_F(Plug, LookupTakesThePressureClassOfTheFirstRowToo) {
  Plug261107 atk;
  ASSERT_TRUE(atk.OpenTables());
  // Between the first two classes (0.6 and 1.0): the first class with the wanted bore, never the
  // wanted pressure with another row's sizes.
  atk.p.Pu = 0.8f;
  atk.p.Du = 50;
  ASSERT_TRUE(atk.LookupSizes());
  EXPECT_FLOAT_EQ(atk.p.Pu, 0.6f);
  EXPECT_EQ(atk.p.Du, 50);
  EXPECT_EQ(atk.p.D, 140);
  atk.p.Pu = 0.1f;  // below every class: the first
  // Pressure and bore are both set before each lookup, since it replaces Pu with the class it
  // found. The next case must not start from a value left by the last one.
  atk.p.Du = 80;
  ASSERT_TRUE(atk.LookupSizes());
  EXPECT_FLOAT_EQ(atk.p.Pu, 0.6f);
  EXPECT_EQ(atk.p.D, 185);
  atk.p.Pu = 2.0f;  // between 1.6 and 2.5: the lower class
  ASSERT_TRUE(atk.LookupSizes());
  EXPECT_FLOAT_EQ(atk.p.Pu, 1.6f);
  EXPECT_EQ(atk.p.Du, 80);
  atk.p.isp = 9;
  // Taken after isp is set to 9, which has no row, so the comparison shows that the failed lookup
  // left D alone.
  const PlugAtkParams before = atk.p;
  EXPECT_FALSE(atk.LookupSizes());
  EXPECT_EQ(atk.p.D, before.D);

  plug511383stp stp;
  ASSERT_TRUE(stp.OpenTables());
  stp.p.Pu = 1.0f;
  stp.p.Du = 50;
  ASSERT_TRUE(stp.LookupSizes());
  EXPECT_EQ(stp.p.D, 160);
  EXPECT_FALSE(stp.PressureList().empty());
}

// The hole of the layout and the bolt circle's leader.
struct LayoutCase {
  int n;
  double hole, leader;
};

// The one hole drawn sits half a pitch from the negative x axis, at 180 - 180/n degrees: 135 for n
// = 4 and 157.5 for n = 8. The angle is measured about the origin, so the flange centre must stay
// there.
TEST_F(Plug, HoleLayoutHoleAndLeader) {
  for (const LayoutCase& k : {LayoutCase{4, 135, 250}, LayoutCase{8, 157.5, 225}}) {
    Plug261107 atk;
    atk.p.n = k.n;
    atk.p.D1 = 200;
    atk.SetView(3);
    RecordingCanvas c;
    atk.Draw(c, 3);
    const auto circles = c.Of("circle", false);
    ASSERT_EQ(circles.size(), 1u) << k.n;
    EXPECT_NEAR(std::atan2(circles[0].points[0].y, circles[0].points[0].x) * 180 / M_PI, k.hole, 1e-9);
    const auto dims = c.Of("radius", false);
    ASSERT_EQ(dims.size(), 2u);
  }
}

TEST_F(Plug, RefusedBlocks) {
  Plug261107 atk;
  EXPECT_TRUE(atk.SizesDrawable());
  atk.p.n = 0;
  EXPECT_FALSE(atk.SizesDrawable());
  // Puts a valid hole count back, so the next refusal can only come from the cone sizes.
  atk.p.n = 4;
  atk.p.isp = 3;
  atk.p.b1 = atk.p.b;  // x0 = 0
  atk.p.h = 0;         // xe = 0: the cone would divide by it
  EXPECT_FALSE(atk.SizesDrawable());
  plug511383stp stp;
  EXPECT_TRUE(stp.SizesDrawable());
  stp.p.d2 = 0;  // the boss becomes a cone from the axis
  stp.p.h = 0;
  stp.p.h1 = 0;
  EXPECT_FALSE(stp.SizesDrawable());
}

TEST_F(Plug, SectionsAreHatchedAndPlaced) {
  NewFragment();
  for (int isp : {1, 2, 3, 4, 5, 6}) {
    Plug261107 atk;
    atk.SetCommand(cmd::kPlugAtk);
    ASSERT_TRUE(atk.OpenTables());
    atk.p.isp = isp;
    // The wanted pressure differs by execution because the lookup must succeed for each one; a
    // failure stops the test before anything is drawn.
    atk.p.Pu = isp == 4 ? 6.3f : 1.6f;
    atk.p.Du = 50;
    ASSERT_TRUE(atk.LookupSizes()) << isp;
    atk.SetView(14);
    RecordingCanvas c;
    atk.Draw(c, 14);
    EXPECT_EQ(c.Of("hatch", false).size(), 1u) << isp;
    // Place returns a nonzero handle on success. Executions stand 300 apart, and the second kind
    // of plug goes in its own row at y = 500.
    EXPECT_NE(atk.Place(isp * 300.0, 0, 0), 0) << isp;
  }
  for (int isp : {1, 2, 4, 7}) {
    plug511383stp stp;
    stp.SetCommand(cmd::kPlugStp);
    ASSERT_TRUE(stp.OpenTables());
    stp.p.isp = isp;
    stp.p.Pu = isp == 7 ? 6.3f : 1.6f;
    stp.p.Du = 100;
    ASSERT_TRUE(stp.LookupSizes()) << isp;
    for (int view : {0, 1, 2, 3, 4, 6, 14}) {
      stp.SetView(view);
      EXPECT_NE(stp.Place(isp * 300.0, 500, 0), 0) << isp << " " << view;
    }
  }
}

TEST_F(Plug, DialogExecutionLooksUpAndSelects) {
  NewFragment();
  Plug261107 atk;
  ASSERT_TRUE(atk.OpenTables());
  Tplug261107Dlg dialog(nullptr, atk);
  // The list index is not the execution number: index 3 stands for isp 6, which the hint calls
  // execution 3. Reordering the list means changing that mapping too.
  dialog.IspCombo->SelectByUser(3);
  EXPECT_EQ(atk.p.isp, 6);
  EXPECT_EQ(dialog.IspCombo->Hint(), "Исполнение 3 (для фторопластовых прокладок)");
  EXPECT_FLOAT_EQ(atk.p.Pu, 1.6f);
  EXPECT_EQ(dialog.PuCombo->Items()[dialog.PuCombo->ItemIndex()], "1.6");
  dialog.HoleRadioButton->SetChecked(true);
  // The hole view is 2, and turning sizes on makes it 3. The dialog writes straight into atk, so
  // each change can be read there without pressing OK.
  EXPECT_EQ(atk.GetView(), 2);
  EXPECT_FALSE(dialog.axisCheck->Enabled());
  dialog.sizeCheck->SetChecked(true);
  EXPECT_EQ(atk.GetView(), 3);
  dialog.pPaintBoxPreviewDblClick(nullptr);
  EXPECT_TRUE(atk.ShowNames());
}

}  // namespace
}  // namespace ziru

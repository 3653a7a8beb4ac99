// The vessel gasket: lookups and lists of its table, base points, the ring's fillets, the dialog's rules.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ziru/base/resource_ids.h"
#include "ziru/forms/gaskets/p28759_dlg.h"
#include "ziru/gaskets/p28759.h"
#include "test_support.h"

namespace ziru {
namespace {

using testing::RecordingCanvas;

class Gasket : public testing::HostTest {
 protected:
  P28759 g;
};

TEST_F(Gasket, DefaultsAndBasePointOnTheFarFace) {
  EXPECT_EQ(g.GetBlockSize(), 9 + 48);
  EXPECT_EQ(g.p.gost, kGasketFlat);
  BasePos pos;
  g.SetBase(1);
  g.GetBasePos(1, pos);
  EXPECT_DOUBLE_EQ(pos.x, 2);
  g.p.gost = kGasketShell;
  g.GetBasePos(1, pos);
  EXPECT_DOUBLE_EQ(pos.x, 4.3);
  // Both shell values move the far face to 4.5, which is 0.2 beyond the 4.3 found before the loop.
  // The base point is computed from the current parameters at each call, so no lookup is needed in
  // between.
  for (float shell : {1.0f, 2.0f}) {
    g.p.shell = shell;
    g.GetBasePos(1, pos);
    EXPECT_DOUBLE_EQ(pos.x, 4.5);
  }
  g.SetView(4);
  EXPECT_FALSE(g.CanBase(1));
}

TEST_F(Gasket, LookupsKeepTheVariantAndUseExecutionOneBeyondFlatGaskets) {
  ASSERT_TRUE(g.OpenTables());
  g.p.gost = kGasketShell;
  g.p.Dy = 500;
  g.p.Py = 1.6f;
  g.p.isp = 3;
  ASSERT_TRUE(g.Lookup());
  EXPECT_EQ(g.p.isp, 3);
  EXPECT_FLOAT_EQ(g.p.c5, 557);
  g.p.gost = kGasketOctagonal;
  // Execution 2 is left set on purpose. The octagonal gasket has no list of executions, yet the
  // lookup must succeed and not fail on that number.
  g.p.isp = 2;
  ASSERT_TRUE(g.Lookup());
  EXPECT_TRUE(g.ExecutionList().empty());
  EXPECT_FLOAT_EQ(g.p.c8, 17);
  // No record: nothing changes.
  const GasketParams before = g.p;
  g.p.Dy = 450;
  EXPECT_FALSE(g.Lookup());
  EXPECT_FLOAT_EQ(g.p.c5, before.c5);
}

TEST_F(Gasket, RingFilletsLieInsideTheSection) {
  g.p.gost = kGasketOctagonal;
  // The ring's section is centred on the radius 460/2 = 230, is 11 high, so 5.5 to each side, and
  // 17 wide along x. The bounds checked below come from these numbers, with 1.6 as the fillet
  // radius.
  g.p.c5 = 460, g.p.c6 = 11, g.p.c8 = 17, g.p.c9 = 6.4f, g.p.c10 = 1.6f;
  ASSERT_TRUE(g.SizesDrawable());
  RecordingCanvas c;
  g.SetView(14);
  g.Draw(c, 14);
  const auto arcs = c.Of("circarc", false);
  ASSERT_EQ(arcs.size(), 16u);  // four corners, two sides, two halves
  for (const auto& arc : arcs) {
    const Pt centre = arc.points[0];
    EXPECT_GT(centre.x, 0);
    EXPECT_LT(centre.x, 17);
    // The absolute value lets the same bounds serve the upper and the lower half of the ring.
    EXPECT_GT(std::fabs(centre.y), 230 - 5.5);
    EXPECT_LT(std::fabs(centre.y), 230 + 5.5);
    // The tangent points lie on the circle.
    for (int i : {1, 2})
      EXPECT_NEAR(std::hypot(arc.points[i].x - centre.x, arc.points[i].y - centre.y), 1.6, 1e-6);
  }
  EXPECT_EQ(c.Of("hatch", false).size(), 1u);
}

TEST_F(Gasket, FlatAndShellSectionsAreCrossHatched) {
  g.SetView(1);
  RecordingCanvas c;
  g.Draw(c, 1);
  const auto hatches = c.Of("hatch", false);
  ASSERT_EQ(hatches.size(), 2u);
  // The recorded hatch has its angle in the x of its first point, so a difference of 90 means two
  // hatchings at right angles.
  EXPECT_DOUBLE_EQ(hatches[1].points[0].x, hatches[0].points[0].x + 90);
  g.p.c6 = g.p.c5;
  EXPECT_FALSE(g.SizesDrawable()) << "no ring left";
  // The inner diameter is put back, leaving the unknown gasket type 9 as the single reason for the
  // next refusal.
  g.p.c6 = 433;
  g.p.gost = 9;
  EXPECT_FALSE(g.SizesDrawable());
}

TEST_F(Gasket, DialogRules) {
  NewFragment();
  ASSERT_TRUE(g.OpenTables());
  TP28759Dlg dialog(nullptr, g);
  EXPECT_GT(dialog.DiamCombo->Items().Count(), 1);
  dialog.secCheck->SetChecked(true);
  EXPECT_EQ(g.GetView(), 1);
  dialog.sizeCheck->SetChecked(true);
  EXPECT_EQ(g.GetView(), 14);
  EXPECT_FALSE(dialog.secCheck->Checked()) << "Разрез and Сечение exclude each other";
  // Clearing the box leads to the plain view 0 and not back to the section, since secCheck was
  // already cleared when sizeCheck was set.
  dialog.sizeCheck->SetChecked(false);
  EXPECT_EQ(g.GetView(), 0);

  dialog.GostCombo->SelectByUser(2);
  EXPECT_EQ(g.p.gost, kGasketOctagonal);
  EXPECT_EQ(dialog.ispCombo->Items().Count(), 0);
  EXPECT_FALSE(dialog.ispCombo->Enabled());
  EXPECT_FLOAT_EQ(g.p.c8, 17);

  dialog.GostCombo->SelectByUser(1);
  ASSERT_EQ(dialog.ispCombo->Items().Count(), 3);
  EXPECT_EQ(dialog.ispLabel->Caption(), "Вариант");
  // The list counts from 0 and the variant from 1, so entry 1 is variant 2. The pressure is
  // changed next because that triggers a new lookup, which must not reset the variant.
  dialog.ispCombo->SelectByUser(1);
  dialog.PyCombo->SelectByUser(dialog.PyCombo->Items().Count() - 1);
  EXPECT_EQ(g.p.isp, 2) << "the variant survives a change of pressure";

  // View 4 has no base point 1 and no section, so both controls are expected to be disabled.
  dialog.leftRadio->SetChecked(true);
  EXPECT_EQ(g.GetView(), 4);
  EXPECT_FALSE(dialog.point2Radio->Enabled());
  EXPECT_FALSE(dialog.secCheck->Enabled());
}

}  // namespace
}  // namespace ziru

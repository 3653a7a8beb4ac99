// The flat flanged head: contour, views, computed mass, name, table searches, dialog grid.

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/resource_ids.h"
#include "ziru/forms/heads/bottom12622_dlg.h"
#include "ziru/heads/bottom12622.h"
#include "platform/numtext.h"
#include "test_support.h"

namespace ziru {
namespace {

using testing::RecordingCanvas;

// The framework makes a new fixture for every test, so each one starts with a fresh head and may
// change its parameters freely.
class FlatFlangedHead : public testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    head.SetCommand(cmd::kFlatFlangedHead);
  }
  Bottom12622 head;
};

TEST_F(FlatFlangedHead, DefaultsContourBasesAndName) {
  const auto c = head.GetContour();
  // With an outer diameter of 219 and s = 4, Ro is 109.5 and Ri 105.5. The rest follows from a
  // knuckle of 30 and a rim of 25: C = 105.5 - 30 = 75.5, Yc = 4 + 30 = 34 and Top = 34 + 25 = 59.
  EXPECT_DOUBLE_EQ(c.Ri, 105.5);
  EXPECT_DOUBLE_EQ(c.Ro, 109.5);
  EXPECT_DOUBLE_EQ(c.C, 75.5);
  EXPECT_DOUBLE_EQ(c.Yc, 34);
  EXPECT_DOUBLE_EQ(c.Top, 59);
  BasePos pos;
  head.GetBasePos(0, pos);
  EXPECT_DOUBLE_EQ(pos.y, 59);
  head.GetBasePos(1, pos);
  EXPECT_DOUBLE_EQ(pos.y, 0);
  EXPECT_EQ(head.SpcName(), "Днище 219-4 ГОСТ 12622-78");
  EXPECT_EQ(head.GetBlockSize(), 9 + 44);
  EXPECT_EQ(platform::Sprintf("%1.2f", head.ComputedMass()), "2.04");
  EXPECT_EQ(platform::Sprintf("%g", static_cast<float>(head.ComputedMass())), "2.04329");

  // Here the inner diameter is given and the outer one is zero, so Ri is 400/2 = 200 with no
  // thickness taken off. C = 200 - 20 = 180 and Top = 6 + 20 + 30 = 56. The name uses whichever
  // diameter is set.
  head.p = {400, 0, 6, 30, 20, 0, 0, 0, 45, 2, 0};
  const auto inner = head.GetContour();
  EXPECT_DOUBLE_EQ(inner.Ri, 200);
  EXPECT_DOUBLE_EQ(inner.C, 180);
  EXPECT_DOUBLE_EQ(inner.Top, 56);
  EXPECT_EQ(head.SpcName(), "Днище 400-6 ГОСТ 12622-78");
}

TEST_F(FlatFlangedHead, SectionHatchesOneClosedWall) {
  RecordingCanvas canvas;
  head.SetView(1);
  head.Draw(canvas, 1);
  // The hatch's boundary walked round: each piece starts where the one before ended.
  std::vector<std::pair<Pt, Pt>> pieces;
  for (const auto& i : canvas.items) {
    if (!i.inHatch) continue;
    if (i.kind == "line") pieces.push_back({i.points[0], i.points[1]});
    // An arc's first point is its centre, so its ends are points 1 and 2, whereas a line has its
    // ends at 0 and 1.
    if (i.kind == "circarc") pieces.push_back({i.points[1], i.points[2]});
  }
  ASSERT_EQ(pieces.size(), 12u);
  auto near = [](Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9; };
  // The modulo joins the last piece to the first, which is what makes the boundary closed. A piece
  // may be drawn in either direction, so a shared end also counts when this piece or the next one
  // is reversed.
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const Pt end = pieces[k].second, start = pieces[(k + 1) % pieces.size()].first;
    const Pt otherEnd = pieces[(k + 1) % pieces.size()].second;
    EXPECT_TRUE(near(end, start) || near(end, otherEnd) || near(pieces[k].first, start)) << k;
  }
  EXPECT_TRUE(canvas.Of("mark", false).size() == 2u);  // the preview's base marks, not drawing a placement
}

TEST_F(FlatFlangedHead, RefusedSizes) {
  head.p.r = 200;  // knuckles wider than the head
  EXPECT_FALSE(head.SizesDrawable());
  // The defaults are restored first, so that the NaN is the sole reason for the second refusal. A
  // NaN compares false with everything, so a plain test for s <= 0 would let it through.
  head.InitParams();
  head.p.s = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(head.SizesDrawable());
}

TEST_F(FlatFlangedHead, NearestDiameterTakesTheFirstRowToo) {
  ASSERT_TRUE(head.OpenTables());
  // Between the first two outer diameters (89 and 108): the first row's diameter.
  head.p.Dn = 100;
  head.p.s = 4;
  head.LookupNearest();
  EXPECT_FLOAT_EQ(head.p.Dn, 89);
  EXPECT_FLOAT_EQ(head.p.s, 4);
  // Below the smallest: the smallest with the thickness when it has it.
  head.p.Dn = 1;
  head.p.s = 4;
  head.LookupNearest();
  EXPECT_FLOAT_EQ(head.p.Dn, 89);
  EXPECT_FLOAT_EQ(head.p.s, 4);
  // Above the largest: the largest, with the wanted thickness.
  head.p.Dn = 5000;
  head.p.s = 10;
  head.LookupNearest();
  EXPECT_FLOAT_EQ(head.p.Dn, 426);
  EXPECT_FLOAT_EQ(head.p.s, 10);
  head.p.Dn = 219;
  head.p.s = 6;
  head.LookupByThickness();
  EXPECT_FLOAT_EQ(head.p.h, 25);
  EXPECT_EQ(head.Thicknesses(), (std::vector<std::string>{"4", "6", "8"}));
  EXPECT_EQ(head.Diameters().front(), "89");
}

TEST_F(FlatFlangedHead, DialogGridAndKindSwitch) {
  ASSERT_TRUE(head.OpenTables());
  // The script is loaded now but meant for the dialog that Edit opens below. It switches to the
  // inner diameter and confirms.
  ui::TheDriver().Load(nlohmann::json::array({{{"form", "Tbottom12622Dlg"}},
                                              {{"click", "internalDiamRadio"}},
                                              {{"click", "pButtonOk"}}}));
  {
    // The first dialog works on a copy, so head enters Edit with its own parameters untouched. The
    // block ends that dialog before Edit opens another.
    Bottom12622 copy;
    copy.Assign(head);
    Tbottom12622Dlg dialog(nullptr, copy);
    ASSERT_EQ(dialog.pStringGridParam->ColCount(), 6);
    EXPECT_EQ(dialog.pStringGridParam->Cell(0, 0), "h высота борта, мм");
    EXPECT_EQ(dialog.pStringGridParam->Cell(5, 1), "2.04");
    EXPECT_EQ(dialog.internalDiamCombo->Items().Count(), 0);
    EXPECT_FALSE(dialog.internalDiamCombo->Enabled());
  }
  ASSERT_TRUE(head.Edit());
  EXPECT_FLOAT_EQ(head.p.Dn, 0);
  EXPECT_FLOAT_EQ(head.p.Dv, 400);  // the smallest inner diameter
  SpcTexts texts;
  ASSERT_TRUE(head.FillSpc(texts));
  // A result of 0 from rfind with start 0 means the name begins with this text; the thickness
  // after the dash is left open.
  EXPECT_EQ(texts.name.rfind("Днище 400-", 0), 0u);
}

}  // namespace
}  // namespace ziru

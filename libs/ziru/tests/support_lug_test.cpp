// Support lugs GOST 26296-84: block and defaults per group, the table's loads and rows, base points,
// the pad's specification objects, the dialog's load lowering and pad-thickness checks, the preview,
// the oblique views' sides and the break lines' style.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/lugs/l26296.h"
#include "test_support.h"

namespace ziru {
namespace {

using nlohmann::json;
using testing::RecordingCanvas;

class SupportLug : public testing::HostTest {
 protected:
  // Whether the drawing has a vertical line at x spanning y1..y2.
  static bool HasVertical(const RecordingCanvas& c, double x, double y1, double y2) {
    return std::any_of(c.items.begin(), c.items.end(), [&](const RecordingCanvas::Item& i) {
      if (i.kind != "line") return false;
      const Pt a = i.points[0], b = i.points[1];
      return std::fabs(a.x - x) < 1e-6 && std::fabs(b.x - x) < 1e-6 &&
             std::fabs(std::min(a.y, b.y) - y1) < 1e-6 && std::fabs(std::max(a.y, b.y) - y2) < 1e-6;
    });
  }
  L26296 lug;
};

TEST_F(SupportLug, DefaultsPerGroup) {
  EXPECT_EQ(lug.GetBlockSize(), 88);
  EXPECT_EQ(lug.r.isp, 1);
  EXPECT_DOUBLE_EQ(lug.Alpha(), 30);
  L26296::SetDefaults(lug.r, 3);
  EXPECT_EQ(lug.r.isp, 2);
  EXPECT_FLOAT_EQ(lug.r.B1, 60);
  EXPECT_DOUBLE_EQ(lug.Alpha(), 38);
  EXPECT_DOUBLE_EQ(lug.BaseThickness(), 4);  // H − h1
  L26296::SetDefaults(lug.r, 4);
  EXPECT_EQ(lug.r.isp, 1);
  EXPECT_EQ(lug.r.pad, 0);
}

TEST_F(SupportLug, LoadsAndRows) {
  ASSERT_TRUE(lug.OpenTables());
  EXPECT_EQ(lug.LoadList(), (std::vector<std::string>{"2500", "4000", "6300", "10000", "16000"}));
  lug.r.Q = 10000;
  ASSERT_TRUE(lug.LookupRow());
  EXPECT_FLOAT_EQ(lug.r.L, 70);
  EXPECT_FLOAT_EQ(lug.r.D, 100) << "the vessel's diameter is no table column";
  // A load the execution lacks keeps the previous sizes.
  lug.r.Q = 7000;
  EXPECT_FALSE(lug.LookupRow());
  EXPECT_FLOAT_EQ(lug.r.L, 70);
}

TEST_F(SupportLug, BasePointsPerView) {
  const double c30 = std::cos(std::numbers::pi / 6);
  struct Case {
    int view, base;
    double x, y;
  };
  for (const Case c : {Case{0, 1, 0, 100}, Case{4, 0, -25, 0}, Case{4, 1, -50, 100}, Case{6, 1, -c30 * 25, 0},
                       Case{8, 0, c30 * (25 - 60), 0}, Case{1, 1, 0.5 * 35, 0}}) {
    ASSERT_TRUE(lug.SetView(c.view));
    BasePos pos;
    lug.GetBasePos(c.base, pos);
    EXPECT_NEAR(pos.x, c.x, 1e-9) << c.view << "/" << c.base;
    EXPECT_NEAR(pos.y, c.y, 1e-9) << c.view << "/" << c.base;
  }
  lug.SetView(2);
  BasePos pos;
  lug.GetBasePos(1, pos);
  EXPECT_NEAR(pos.y, 60 + std::sqrt(50.0 * 50 - 25 * 25) - 50, 1e-9);
  EXPECT_EQ(lug.GetMenuId(), 4890);
}

TEST_F(SupportLug, PadMakesASecondSpecificationObject) {
  EXPECT_EQ(lug.GetSpcCount(), 1);
  lug.r.pad = 1;
  EXPECT_EQ(lug.GetSpcCount(), 2);
  EXPECT_NEAR(lug.PadMass(), (135.0 * 80 - 6) * 8 * 7.85e-6, 1e-12);
  SpcTexts texts;
  ASSERT_TRUE(lug.FillSpc(texts));
  ASSERT_EQ(texts.items.size(), 2u);
  EXPECT_EQ(texts.items[0].value, "1");
  EXPECT_EQ(texts.items[1].value, "6300");
  EXPECT_EQ(texts.mass, "0.350000");
}

TEST_F(SupportLug, DialogLowersTheLoadAndChecksThePad) {
  ASSERT_TRUE(lug.OpenTables());
  ui::TheDriver().Load(json::array({{{"form", "TL26296Dlg"}},
                                    {{"choose", "HCombo"}, {"item", "16000"}},
                                    {{"choose", "ispCombo"}, {"item", "4"}},
                                    {{"check", "LCheck"}},
                                    {{"type", "SCombo"}, {"text", "0"}},
                                    {{"message", "OK"}, {"text", "0.01 .. 180"}},
                                    {{"type", "SCombo"}, {"text", "180.5"}},
                                    {{"message", "OK"}, {"text", "0.01 .. 180"}},
                                    {{"type", "SCombo"}, {"text", "1a8x0"}},
                                    {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(lug.Edit());
  EXPECT_EQ(lug.r.isp, 4);
  EXPECT_FLOAT_EQ(lug.r.Q, 10000) << "lowered to the execution's largest load";
  EXPECT_FLOAT_EQ(lug.r.L, 70);
  EXPECT_EQ(lug.r.pad, 1);
  EXPECT_FLOAT_EQ(lug.r.S, 180) << "only digits and points are typed";
  lug.CloseTables();
}

TEST_F(SupportLug, PreviewShowsTheGroupsDefaultLug) {
  auto draw = [&](int execution, float load) {
    lug.r.isp = static_cast<std::int16_t>(execution);
    lug.r.Q = load;
    lug.r.L = 90;
    RecordingCanvas canvas;
    lug.DrawPreview(canvas, 0);
    EXPECT_FLOAT_EQ(lug.r.L, 90) << "the record is restored";
    return canvas.items.size();
  };
  EXPECT_EQ(draw(1, 2500), draw(4, 10000));
  // Executions 1 and 4 bend their ribs out of the base: arcs in the main view; 2 and 3 none.
  RecordingCanvas bent, straight;
  L26296::SetDefaults(lug.r, 1);
  lug.Draw(bent, 0);
  L26296::SetDefaults(lug.r, 2);
  lug.Draw(straight, 0);
  auto arcs = [](const RecordingCanvas& c) {
    return std::count_if(c.items.begin(), c.items.end(), [](const auto& i) { return i.kind == "arc"; });
  };
  EXPECT_EQ(arcs(bent), 4);
  EXPECT_EQ(arcs(straight), 0);
  // A vessel narrower than the lug cannot be drawn.
  lug.r.D = 40;
  EXPECT_FALSE(lug.SizesDrawable());
}

// The 120° view is no mirror image of the 300° view: the wall stands at x = 0 and the outer end at
// −cos 30°·L, while the ribs keep their sides; the rib nearer the wall there is not hidden.
TEST_F(SupportLug, ObliqueViewsKeepTheirRibsSides) {
  const double c30 = std::cos(std::numbers::pi / 6);
  RecordingCanvas v120, v300;
  lug.Draw(v120, 8);
  lug.Draw(v300, 6);
  // Execution 1: B2 50, s 4, H 100, ribs from 2s = 8.
  EXPECT_TRUE(HasVertical(v120, -12.5, 8, 100)) << "the near rib's wall edge";
  EXPECT_TRUE(HasVertical(v120, 10.5, 8, 100)) << "the far rib's inner face, whole";
  EXPECT_FALSE(HasVertical(v120, 12.5, 8, 100));
  EXPECT_TRUE(HasVertical(v300, -c30 * 60 - 12.5, 8, 100));
  EXPECT_FALSE(HasVertical(v300, -c30 * 60 + 10.5, 8, 100)) << "the near rib's bevel hides its foot";
}

// With the pad the 30° view draws by the half +1 and the 120° view by the half −1: the pad's near
// side stands where that half projects the pad's edge.
TEST_F(SupportLug, PadViewsDrawTheirOwnHalf) {
  L26296::SetDefaults(lug.r, 2);
  lug.r.pad = 1;
  const double R = 58, w = 30, theta = 80 * 90 / (std::numbers::pi * R) * std::numbers::pi / 180;
  const double yc = 60 + std::sqrt(R * R - w * w), x4 = R * std::sin(theta), y4 = yc - R * std::cos(theta);
  const double g = 8 / std::numbers::sqrt2, hh = (135.0 - 99) / 2, top = 135 - hh;
  const double c30 = std::cos(std::numbers::pi / 6);
  RecordingCanvas v30, v120;
  lug.Draw(v30, 1);
  lug.Draw(v120, 8);
  EXPECT_TRUE(HasVertical(v30, 0.5 * (60 - y4) + c30 * x4, g - hh, top - g));
  EXPECT_FALSE(HasVertical(v30, 0.5 * (60 - y4) - c30 * x4, g - hh, top - g));
  EXPECT_TRUE(HasVertical(v120, c30 * (y4 - 60) - 0.5 * x4, g - hh, top - g));
  EXPECT_FALSE(HasVertical(v120, c30 * (y4 - 60) + 0.5 * x4, g - hh, top - g));
}

TEST_F(SupportLug, BreakLinesGoInTheirOwnStyle) {
  for (int view : {0, 4}) {
    RecordingCanvas c;
    lug.Draw(c, view);
    const auto breaks = std::count_if(c.items.begin(), c.items.end(), [](const RecordingCanvas::Item& i) {
      return i.kind == "polyline" && i.style == kStyleBreak && !i.inHatch;
    });
    EXPECT_EQ(breaks, 2) << view;
  }
}

}  // namespace
}  // namespace ziru

// The conical head: contour, blank and its mass, name, refusals, the dialog's grid and searches.

#include <cmath>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/resource_ids.h"
#include "ziru/forms/heads/bottom126x78_dlg.h"
#include "ziru/heads/bottom126x78.h"
#include "platform/numtext.h"
#include "test_support.h"

namespace ziru {
namespace {

class ConicalHead : public testing::HostTest {
 protected:
  // GoogleTest builds a new fixture for every test, so changes to head.p do not carry over from
  // one test to the next.
  Bottom126X78 head;
};

TEST_F(ConicalHead, DefaultsBlankMassAndName) {
  // The 9 bytes of the header and the 60 of the packed record: a field added to the record or
  // changed in size shows up here.
  EXPECT_EQ(head.GetBlockSize(), 9 + 60);
  const auto blank = head.GetBlank();
  ASSERT_TRUE(blank.has_value());
  EXPECT_NEAR(blank->Dz, 512.7, 1e-9);  // D′ 215, R′ 38
  // Area of a ring sector without a hole, with 0.785 for pi / 4. The full disc of 512.7 is about
  // 206346, so the expected 103173 puts phi at about 180 degrees.
  EXPECT_NEAR(0.785 * blank->Dz * blank->Dz * blank->phi / 360, 103173, 1);
  ASSERT_TRUE(head.BlankMass().has_value());
  // 103173 mm2 times the thickness 4 times 7850 kg/m3 times 1e-9 gives 3.2396, printed as 3.24.
  EXPECT_EQ(platform::Sprintf("%1.2f", *head.BlankMass()), "3.24");
  EXPECT_EQ(head.SpcName(), "Днище 60-219-4 ГОСТ 12619-78");
  BasePos pos;
  head.GetBasePos(1, pos);
  EXPECT_NEAR(pos.y, -2, 1e-9);
  // The base points and the menu both depend on the view, so the checks below need this switch
  // first.
  head.SetView(8);
  BasePos centre;
  head.GetBasePos(0, centre);
  EXPECT_DOUBLE_EQ(centre.y, 0);
  EXPECT_EQ(head.GetMenuId(), ids::kConeBlankContextMenu);
}

TEST_F(ConicalHead, ClosedBaseAddsItsDiscAndOtherPairsHaveNoBlank) {
  // Filled by position, so the order of the record's fields matters. The 480 returns below as the
  // diameter of the disc, the 6 as the thickness.
  head.p = {12621, 140, 1600, 0, 300, 480, 0, 0, 6, 0, 0, 0, 45, 2, 0};
  const auto blank = head.GetBlank();
  ASSERT_TRUE(blank.has_value());
  // The cone's blank has a hole of dz here, so the inner disc is taken off before the sector's
  // share phi / 360 is applied.
  const double ring = 0.785 * (blank->Dz * blank->Dz - blank->dz * blank->dz) * blank->phi / 360;
  // The closed base adds a whole disc, outside the phi / 360 factor: 0.785 * 480 * 480 * 6 * 7850
  // * 1e-9 is about 8.52 kg.
  EXPECT_NEAR(*head.BlankMass(), (ring + 0.785 * 480 * 480) * 1e-9 * 6 * 7850, 1e-9);
  EXPECT_EQ(head.SpcName(), "Днище 1600-6 ГОСТ 12621-78");
  head.p.Gost = 12619;
  head.p.Alfa = 120;
  EXPECT_FALSE(head.BlankMass().has_value());
  // The same sizes can be refused in one view and accepted in another: without a blank view 9
  // cannot be drawn, while view 0 passes once r is 40.
  head.SetView(9);
  EXPECT_FALSE(head.SizesDrawable());
  head.SetView(0);
  head.p.r = 40;
  EXPECT_TRUE(head.SizesDrawable());
  head.p.Gost = 4711;  // damaged
  EXPECT_FALSE(head.SizesDrawable());
}

TEST_F(ConicalHead, SectionHatchesTwoWallsOrOneClosedRegion) {
  auto loops = [&](int gost) {
    // Each call starts from the defaults, so the sizes set for one standard do not leak into the
    // next.
    head.InitParams();
    head.p.Gost = gost;
    if (gost == 12621) {
      head.p.Alfa = 140;
      head.p.d = 300;
    } else {
      head.p.d = 40;
    }
    head.SetView(1);
    testing::RecordingCanvas canvas;
    head.Draw(canvas, 1);
    // Count the chain breaks of the boundary: a piece that does not start where the one before ended.
    std::vector<std::pair<Pt, Pt>> pieces;
    for (const auto& i : canvas.items) {
      // Pieces outside the hatch are skipped, as they would add false breaks to the boundary.
      if (i.kind == "line" && i.inHatch) pieces.push_back({i.points[0], i.points[1]});
      // The ends of an arc are its points 1 and 2, not 0 and 1 as for a line.
      if (i.kind == "circarc" && i.inHatch) pieces.push_back({i.points[1], i.points[2]});
    }
    auto near = [](Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
    // The first loop has no piece before it, so it is counted in advance. Two walls drawn one
    // after the other then give one break and the result 2.
    int starts = 1;
    for (std::size_t k = 1; k < pieces.size(); ++k) {
      const auto& [a, b] = pieces[k - 1];
      const auto& [c, d] = pieces[k];
      // A piece may be drawn in either direction, so both ends are compared with both ends of the
      // piece before.
      const bool joined = near(b, c) || near(b, d) || near(a, c) || near(a, d);
      starts += joined ? 0 : 1;
    }
    return starts;
  };
  EXPECT_EQ(loops(12621), 1);
  EXPECT_EQ(loops(12620), 2);
  EXPECT_EQ(loops(12619), 2);
}

TEST_F(ConicalHead, DialogGridAndNearestSearch) {
  // The grid and the searches below read the tables, so a failure to open them stops the test
  // here.
  ASSERT_TRUE(head.OpenTables());
  {
    Bottom126X78 copy;
    // The dialog works on a copy, so head still has its own values when the block ends.
    copy.Assign(head);
    Tbottom126X78Dlg dialog(nullptr, copy);
    ASSERT_EQ(dialog.pStringGridParam->ColCount(), 6);
    // Cell takes the column first, then the row. Column 5 is the last of six and shows the default
    // mass, 3.24.
    EXPECT_EQ(dialog.pStringGridParam->Cell(0, 1), "201*");
    EXPECT_EQ(dialog.pStringGridParam->Cell(1, 1), "40");
    EXPECT_EQ(dialog.pStringGridParam->Cell(5, 1), "3.24");
    EXPECT_EQ(dialog.Caption(), "Днища конические отбортованные");
  }
  // Between the first two outer diameters of 12619/60 (159 and 219): the first.
  head.p.Dn = 200;
  // 200 is 19 away from 219 and 41 from 159, yet the result is 159: the lower row is taken, not
  // the one at the smallest distance.
  head.LookupNearest();
  EXPECT_FLOAT_EQ(head.p.Dn, 159);
  // The closed base: only inner diameters, the angle forced.
  ui::TheDriver().Load(nlohmann::json::array({{{"form", "Tbottom126X78Dlg"}},
                                              {{"choose", "gostCombo"}, {"item", "12621-78 "}},
                                              {{"click", "pButtonOk"}}}));
  // Edit plays the steps loaded above, so the script must be in the driver before this call.
  ASSERT_TRUE(head.Edit());
  EXPECT_EQ(head.p.Gost, 12621);
  EXPECT_EQ(head.p.Alfa, 140);
  EXPECT_FLOAT_EQ(head.p.Dn, 0);
  EXPECT_FLOAT_EQ(head.p.Dv, 1600);
  EXPECT_GT(head.p.d, 0);
}


TEST_F(ConicalHead, SwitchingToTheClosedBaseFromAnOuterDiameterLandsOnItsSmallestInnerDiameter) {
  // The shipped table starts the closed base at 1600, the value the switch presets: a table that
  // starts lower shows whether the search starts again from the beginning.
  std::ifstream in(testing::InstalledLibrary() + "/Load/126X78.loa", std::ios::binary);
  // Read and written in binary so that the line ends stay as they are; the added row ends in CR LF
  // itself.
  std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t first = table.find("\n12621\t");
  ASSERT_NE(first, std::string::npos);
  // first is at the line feed before the row, so first + 1 puts the new row ahead of the first
  // 12621 one.
  table.insert(first + 1, "12621\t140\t1400\t0\t178\t420\t0\t0\t6\t1.5\t0.15\t70\r\n");
  const std::filesystem::path library = folder_ / "library";
  std::filesystem::create_directories(library / "Load");
  // The unnamed stream is closed at the end of this statement, so the table is complete on disk
  // before OpenTables reads it.
  std::ofstream(library / "Load" / "126X78.loa", std::ios::binary) << table;
  SetLibraryDirForTests(library.string());
  ASSERT_TRUE(head.OpenTables());
  // The case needs a start from an outer diameter; with Dn 0 the switch would prove nothing.
  ASSERT_GT(std::fabs(head.p.Dn), 0);
  ui::TheDriver().Load(nlohmann::json::array({{{"form", "Tbottom126X78Dlg"}},
                                              {{"choose", "gostCombo"}, {"item", "12621-78 "}},
                                              {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(head.Edit());
  EXPECT_EQ(head.p.Gost, 12621);
  EXPECT_FLOAT_EQ(head.p.Dn, 0);
  // 1600 here would mean that the search had started at the preset value and passed over the added
  // row.
  EXPECT_FLOAT_EQ(head.p.Dv, 1400);
}

}  // namespace
}  // namespace ziru

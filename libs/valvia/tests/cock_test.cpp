/*
 * Tests a valve whose outline depends on a line number, bore, pressure, height and drive. The
 * first tests drive the element itself: its block, lookup, dialog, and mirrored or shifted groups.
 * A long case table then checks the selection functions directly, and another test reads the rows
 * of each line's table and draws them. Selection gives a name, CockOutlineDrawn turns that into
 * the name of the outline really drawn, and FindOutline must know it. Groups are compared through
 * TakeGroup, which reduces them to plain values and deletes them.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>

#include "valvia/base/command_table.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "test_support.h"
#include "valvia/valves/cock.h"
#include "valvia/valves/cock_views.h"
#include "valvia/outlines/outline_draw.h"

namespace valvia::testing {
namespace {

// What a group holds (whether it has an extent, its members, the extent), after which it is deleted.
std::tuple<bool, std::size_t, double, double, double, double> TakeGroup(dt::reference group) {
  // Zeroed so that the tuple holds defined numbers whatever the group contains.
  double box[4] = {};
  const bool any = dt::GetObjGabaritRect(group, box[0], box[1], box[2], box[3]);
  // Members and extent have to be taken before the group is deleted; the tuple holds only copies
  // and stays valid afterwards.
  const std::size_t count = dt::GroupObjects(group).size();
  dt::DeleteGroup(group);
  return std::make_tuple(any, count, box[0], box[1], box[2], box[3]);
}

class Cock : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Returns the first entry for the column and number, or a dash, so a value written twice shows
  // its earlier text.
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
};

TEST_F(Cock, ANewValveIsLineZeroDy50Manual) {
  const auto made = CreateElement(cmd::kCock);
  auto* cock = dynamic_cast<CCock*>(made.get());
  ASSERT_NE(cock, nullptr);
  EXPECT_TRUE(cock->IsValid());
  const CockParams& r = cock->Rec();
  EXPECT_EQ(r.line, 0);
  EXPECT_FLOAT_EQ(r.dy, 50);
  EXPECT_FLOAT_EQ(r.p, 4);
  EXPECT_FLOAT_EQ(r.h, 204);
  EXPECT_EQ(r.drive, kCockManual);
  const auto block = cock->Block();
  ASSERT_EQ(block.size(), 63u);
  std::int32_t reserved = 0;
  // The four bytes start at offset 53, which is not aligned for a 32-bit integer, so they are
  // copied out instead of being read through a pointer. They end at 56, and the next byte is
  // checked by itself.
  std::memcpy(&reserved, block.data() + 53, 4);
  EXPECT_EQ(reserved, 1);
  EXPECT_EQ(block[57], 1);
  EXPECT_EQ(cock->GetMenuId(), 4950);
  EXPECT_FALSE(cock->CanView(1));
}

TEST_F(Cock, AKeyWithoutAnOutlinePlacesAnEmptyElementWithItsPointsDockAndSpecification) {
  CCock cock;
  // Only the drawing depends on an outline. Base points, docking sizes and specification come from
  // the record, so they must work for this key too.
  cock.Rec().dy = 65;  // line 0, manual: no outline
  const dt::reference group = dt::NewGroup(1);
  cock.Draw(0);
  dt::EndGroup();
  EXPECT_TRUE(dt::GroupObjects(group).empty());
  dt::DeleteGroup(group);
  BasePosition p{};
  ASSERT_TRUE(cock.GetBasePos(1, p));
  EXPECT_DOUBLE_EQ(p.x, 100);
  PipeParams dock{};
  ASSERT_TRUE(cock.GetDockParams(1, dock, false));
  EXPECT_FLOAT_EQ(dock.dy, 65);
  EXPECT_FLOAT_EQ(dock.dn, 60);
  ASSERT_TRUE(cock.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 3), "65");
  EXPECT_EQ(ValueOf(5, 5), "4");
  EXPECT_EQ(ValueOf(5, 7), "26-07-1023-92");
  cock.Rec().line = 9;  // outside 0-5: line 0
  cock.FillSpcObject();
  // The last entry is read because ValueOf stops at the first match, which may belong to the fill
  // before.
  EXPECT_EQ(services_.values.back().text, "26-07-1023-92");
}

TEST_F(Cock, ALookupTriesTheCurrentLineThenEveryLineInTurn) {
  CCock cock;
  cock.Rec().line = 1;
  ASSERT_TRUE(cock.FitToPipeLine(50, 3, 6, 0, 1, 57, 1, 1, 0));
  EXPECT_EQ(cock.Rec().line, 2) << "line 0 has no Dy 50 at 6 MPa or more";
  EXPECT_FLOAT_EQ(cock.Rec().p, 8);
  EXPECT_EQ(cock.Rec().drive, kCockManual);
  EXPECT_FALSE(cock.Db()) << "the table is closed on every way out";
  // No bore for the outer diameter: nothing changes.
  EXPECT_FALSE(cock.FitToPipeLine(50, 3, 1, 0, 1, 1.5f, 0.1f, 1, 1));
  EXPECT_EQ(cock.Rec().line, 2);
  EXPECT_FLOAT_EQ(cock.Rec().dy, 50);
  // No line has the row: Dy and the line are restored.
  EXPECT_FALSE(cock.FitToPipeLine(50, 3, 99, 0, 1, 57, 1, 1, 0));
  EXPECT_EQ(cock.Rec().line, 2);
}

TEST_F(Cock, TheDialogFollowsTheLinesDefaultDrive) {
  CCock cock;
  Steps({{{"form", "TCockDlg"}},
         {{"choose", "pComboBox_TU"}, {"item", "26-07-1466-92"}},
         {{"snapshot", "line 4"}},
         {{"choose", "pComboBox_TU"}, {"item", "26-07-1023-92"}},
         {{"click", "pButtonOk"}}});
  ASSERT_TRUE(cock.Edit());
  EXPECT_EQ(cock.Rec().line, 0);
  EXPECT_EQ(cock.Rec().drive, kCockPneumatic) << "drive 2 stays checked";
  EXPECT_FLOAT_EQ(cock.Rec().dy, 150) << "the nearest pneumatic bore of line 0 to line 4's 1000";
  EXPECT_FLOAT_EQ(cock.Rec().h, 540);
  EXPECT_TRUE(cock.GetAxis());
}

TEST_F(Cock, TheFrameworkMirrorsAboutThePipeAxisAndMovesTheChosenBasePointToTheOrigin) {
  struct Case {
    bool trend;
    int base;
    double x0, y0, x1, y1;
  };
  // Line 0, Dy 50, manual: the outline spans x -101.74..203, y -68.5..149.5.
  const Case cases[] = {{false, 0, -101.74, -68.5, 203, 149.5},
                        {true, 0, -101.74, -149.5, 203, 68.5},
                        {false, 1, -201.74, -68.5, 103, 149.5},
                        {true, 1, -201.74, -149.5, 103, 68.5}};
  for (const Case& c : cases) {
    CCock cock;
    cock.Rec().dy = 50;
    cock.Rec().drive = kCockManual;
    ASSERT_TRUE(cock.SetBasePoint(c.base));
    cock.SetTrend(c.trend);
    dt::reference group = 0, macro = 0;
    // MakeGroup hands the group back through its first argument, and the test has to delete it.
    ASSERT_TRUE(cock.MakeGroup(group, macro));
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(dt::GetObjGabaritRect(group, x0, y0, x1, y1));
    EXPECT_NEAR(x0, c.x0, 1e-6) << c.trend << " " << c.base;
    EXPECT_NEAR(y0, c.y0, 1e-6) << c.trend << " " << c.base;
    EXPECT_NEAR(x1, c.x1, 1e-6) << c.trend << " " << c.base;
    EXPECT_NEAR(y1, c.y1, 1e-6) << c.trend << " " << c.base;
    dt::DeleteGroup(group);
  }
  // An empty outline (line 2, pneumatic, Dy 150 at P 8) still closes, mirrors and moves its group.
  CCock empty;
  empty.Rec().line = 2;
  empty.Rec().dy = 150;
  empty.Rec().p = 8;
  empty.Rec().drive = kCockPneumatic;
  empty.SetTrend(true);
  dt::reference group = 0, macro = 0;
  EXPECT_TRUE(empty.MakeGroup(group, macro));
  // A handle other than 0 shows that the group was made even though no outline was drawn into it.
  EXPECT_NE(group, 0);
  dt::DeleteGroup(group);
}

TEST_F(Cock, ASecondEntryDrawsItsOutlineValueForValue) {
  // Line 1, H 1509 reaches the H 1459 outline; line 2, Dy 50 at P 10 the P 8 one.
  auto drawn = [](int line, float dy, float p, float h) {
    // A new valve is made for each key, so nothing from an earlier drawing can affect the result.
    CCock cock;
    cock.Rec().line = line, cock.Rec().dy = dy, cock.Rec().p = p, cock.Rec().h = h;
    cock.Rec().drive = kCockManual;
    dt::reference group = 0, macro = 0;
    cock.MakeGroup(group, macro);
    return TakeGroup(group);
  };
  // The tuples are compared without tolerance, so member counts and all four limits must agree
  // exactly.
  EXPECT_EQ(drawn(2, 50, 8, 0), drawn(2, 50, 10, 0));
  EXPECT_EQ(drawn(2, 80, 8, 0), drawn(2, 80, 12.5f, 0));
  EXPECT_EQ(drawn(1, 400, 8, 1459), drawn(1, 400, 8, 1509));
}

}  // namespace
}  // namespace valvia::testing

namespace valvia::testing {
namespace {

// Sends a key to the selection function of its line. The default takes 5 and any number outside 0
// to 4. A null result means that the key has no outline.
const char* CockSelection(int line, const CockParams& r) {
  switch (line) {
    case 0: return CockLine0Outline(r);
    case 1: return CockLine1Outline(r);
    case 2: return CockLine2Outline(r);
    case 3: return CockLine3Outline(r);
    case 4: return CockLine4Outline(r);
    default: return CockLine5Outline(r);
  }
}

// The line field stays 0, since the line is passed to CockSelection separately; the other fields
// not set here are zero too.
CockParams CockKey(float dy, float p, float h, int drive) {
  CockParams r{};
  r.dy = dy, r.p = p, r.h = h, r.drive = drive;
  return r;
}

TEST(CockViews, TheSelectionsOfEveryLine) {
  struct Case {
    int line;
    float dy, p, h;
    int drive;
    const char* outline;
  };
  const Case cases[] = {
      {0, 49.9f, 4, 0, 1, nullptr},
      {0, 50.9f, 4, 0, 1, "CockOutline0_Dy50_Manual"},
      {0, 200, 4, 0, 2, nullptr},
      {0, 200, 4, 0, 1, "CockOutline0_Dy200_Manual"},
      {0, 80, 4, 0, 0, "CockOutline0_Dy80_Manual"},
      {0, 80, 4, 0, 3, "CockOutline0_Dy80_Manual"},
      {0, 150, 4, 0, 2, "CockOutline0_Dy150_Pneumatic"},
      {1, 400, 8, 1459.7f, 1, "CockOutline1_H1459_Manual"},
      {1, 400, 8, 1509, 1, "CockOutline1_H1459_Manual"},
      {1, 400, 8, 1667, 1, "CockOutline1_H1604_Manual"},
      {1, 400, 8, 1234, 1, "CockOutline1_H1459_Manual"},
      {1, 400, 8, 1234, 2, "CockOutline1_H1502_Pneumatic"},
      {1, 400, 8, 1603.9f, 1, "CockOutline1_H1459_Manual"},
      {1, 400, 8, 1604.9f, 1, "CockOutline1_H1604_Manual"},
      {1, 400, 8, 2822, 2, "CockOutline1_H2772_Pneumatic"},
      {1, 400, 8, 2970, 2, "CockOutline1_H2947_Pneumatic"},
      {2, 50, 7.99995f, 0, 2, "CockOutline2_Dy50_P8_Pneumatic"},
      {2, 50, 8.01f, 0, 2, "CockOutline2_Dy50_Pneumatic"},
      {2, 150, 8, 0, 2, "CockOutline2_Dy150_P8_Pneumatic"},
      {2, 150, 12.5f, 850, 2, "CockOutline2_Dy150_H850_Pneumatic"},
      {2, 150, 12.5f, 2145, 2, "CockOutline2_Dy150_H2145_Pneumatic"},
      {2, 150, 12.5f, 700, 2, nullptr},
      {2, 80, 12.5f, 0, 1, "CockOutline2_Dy80_P8_Manual"},
      {2, 100, 12.5f, 0, 1, "CockOutline2_Dy100_Manual"},
      {2, 150, 8, 0, 1, "CockOutline2_Dy150_P8_Manual"},
      {2, 65, 8, 0, 1, nullptr},
      {0, 3e10f, 4, 0, 1, nullptr},
      {1, 400, 8, std::numeric_limits<float>::quiet_NaN(), 1, "CockOutline1_H1459_Manual"},
      // Lines 3 to 5; a second entry keeps its own name.
      {3, 199.9f, 8, 897, 1, nullptr},
      {3, 200, 8, 897, 1, "CockOutline3_Dy200_H897_Manual"},
      {3, 200, 8, 897, 0, "CockOutline3_Dy200_H897_Manual"},
      {3, 200, 8, 897, 3, "CockOutline3_Dy200_H897_Manual"},
      {3, 200, 8, 897, 2, "CockOutline3_Dy200_H897_Pneumatic"},
      {3, 200, 8, 1167.5f, 1, "CockOutline3_Dy200_H897_Pneumatic"},
      {3, 200, 8, 3067, 2, "CockOutline3_Dy200_H3067"},
      {3, 200, 8, 1100, 1, nullptr},
      {3, 300.7f, 99, 1100, 2, "CockOutline3_Dy300_H1100"},
      {3, 300, 8, 1160, 1, "CockOutline3_Dy300_H1160"},
      {3, 300, 8, 3675, 1, "CockOutline3_Dy300_H3675"},
      {3, 400, 12.50005f, 1260, 1, "CockOutline3_Dy400_P12_5_H1260"},
      {3, 400, 8, 1280, 1, nullptr},
      {3, 400, 16, 1260, 1, nullptr},
      {3, 400, 16, 3075, 1, "CockOutline3_Dy400_P16_H3075"},
      {3, 400, 10, 1260, 1, nullptr},
      {3, 400, 8.0002f, 1720, 1, nullptr},
      {3, 500, 8, 1410, 1, nullptr},
      {3, 500, 10, 1410, 2, "CockOutline3_Dy500_P10_H1410"},
      {3, 500, 12.5f, 3210, 1, "CockOutline3_Dy500_P12_5_H3210"},
      {3, 500, 10, 1680, 1, nullptr},
      {3, 500, 12.5f, 1870, 1, nullptr},
      {3, 700, 8, 1955.9f, 2, "DrawCock1450_Dy700_H1955"},
      {3, 700, 8, 2340, 1, "DrawCock1450_Dy700_H2340"},
      {3, 1000, 8, 3000, 1, nullptr},
      {3, 1000, 8, 4430, 1, "DrawCock1450_Dy1000_H4430"},
      {3, 1200, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), 7, "DrawCock1450_Dy1200"},
      {3, 1400.99f, -1, -5, 0, "DrawCock1450_Dy1400"},
      {3, 3e10f, 8, 897, 1, nullptr},
      {3, std::numeric_limits<float>::quiet_NaN(), 8, 897, 1, nullptr},
      {4, 1000, 8, 4500, 1, "DrawCock1466_H4500"},
      {4, 12, 99, 4500, 2, "DrawCock1466_H4500"},
      {4, 1000, 8, 4500.001f, 1, "DrawCock1466_H3100"},
      {4, 1000, 8, 4499.9f, 1, "DrawCock1466_H3100"},
      {4, 1000, 8, std::numeric_limits<float>::quiet_NaN(), 1, "DrawCock1466_H3100"},
      {5, 300, 8, 3130, 1, "DrawCock1512_Manual"},
      {5, 300, 8, 3130, 0, "DrawCock1512_Manual"},
      {5, 300, 8, 3130, 3, "DrawCock1512_Manual"},
      {5, 300, 8, 3130, 2, "DrawCock1512_Pneumo_H3130"},
      {5, 300, 8, 3130.001f, 2, "DrawCock1512_Pneumo"},
      {5, 300, 8, 3129.5f, 2, "DrawCock1512_Pneumo"},
  };
  for (const Case& c : cases) {
    const CockParams r = CockKey(c.dy, c.p, c.h, c.drive);
    const char* got = CockSelection(c.line, r);
    // A null on both sides counts as equal, so a case with nullptr demands that nothing is
    // selected.
    EXPECT_STREQ(got ? got : "", c.outline ? c.outline : "")
        << "line " << c.line << " Dy " << c.dy << " P " << c.p << " H " << c.h << " drive " << c.drive;
    // Every name a selection gives is drawn: an outline of the library or a second entry of one.
    if (got) {
      EXPECT_NE(FindOutline(CockOutlineDrawn(got)), nullptr) << got;
    }
  }
  // A second entry has a name of its own but shares the drawing of another pressure, here P 8 for
  // 12.5 and P 10 for 12.5. A null name passes through as null.
  EXPECT_STREQ(CockOutlineDrawn("CockOutline3_Dy400_P12_5_H3580"), "CockOutline3_Dy400_P8_H3580");
  EXPECT_STREQ(CockOutlineDrawn("CockOutline3_Dy500_P12_5_H1410"), "CockOutline3_Dy500_P10_H1410");
  EXPECT_EQ(CockOutlineDrawn(nullptr), nullptr);
}

}  // namespace
}  // namespace valvia::testing

namespace valvia::testing {
namespace {

// Every row a line's table offers is drawn: its key selects an outline that draws something, from
// its first connection point to its second, L along the axis.
TEST_F(Cock, EveryRowOfEveryLinesTableIsDrawn) {
  for (int line = 0; line < kCockLines; ++line) {
    CCock cock;
    cock.Rec().line = line;
    ASSERT_TRUE(cock.OpenTable()) << line;
    // Rows without a positive bore are kept out of the loop.
    ASSERT_TRUE(dt::Condition(cock.Db(), cock.Relation(), "Dy > 0"));
    int rows = 0;
    std::uint8_t row[kCockRowBytes] = {};
    // A read that returns anything but a full row ends the loop, so both the end of the table and
    // a failed read stop it.
    while (dt::ReadRecord(cock.Db(), cock.Relation(), row, static_cast<int>(sizeof row)) == static_cast<int>(sizeof row)) {
      CCock placed;
      placed.Rec().line = line;
      // The row's bytes are laid straight over the start of the record, so the record's leading
      // fields must keep the order and sizes of the table's columns.
      std::memcpy(&placed.Rec(), row, sizeof row);
      const CockParams& r = placed.Rec();
      const std::string key = "line " + std::to_string(line) + " Dy " + DoubleToStr(r.dy) + " P " + DoubleToStr(r.p) +
                              " H " + DoubleToStr(r.h) + " drive " + std::to_string(r.drive);
      EXPECT_NE(CockSelection(line, r), nullptr) << key;
      const dt::reference group = dt::NewGroup(1);
      placed.Draw(0);
      dt::EndGroup();
      EXPECT_FALSE(dt::GroupObjects(group).empty()) << key << " draws nothing";
      // The outline runs from the first connection point at (0, 0) to the second at (L, 0): its
      // farthest line across the pipe's axis is the end face what joins the valve there meets.
      double face = -std::numeric_limits<double>::infinity();
      for (const dt::reference o : dt::GroupObjects(group)) {
        dt::LineSegParam seg{};
        // Axis lines, style 3, are skipped, as are objects that are not segments.
        if (dt::GetObjParam(o, &seg, sizeof seg, 0) != dt::LINESEG_OBJ || seg.style == 3) continue;
        // Only a vertical line that truly crosses y = 0 is an end face: one from -30 to 30 counts,
        // one from 0 to 30 does not. The one with the largest x is kept.
        if (std::fabs(seg.x1 - seg.x2) < 1e-6 && std::min(seg.y1, seg.y2) < 0 && std::max(seg.y1, seg.y2) > 0)
          face = std::max(face, seg.x1);
      }
      BasePosition second{};
      ASSERT_TRUE(placed.GetBasePos(1, second)) << key;
      EXPECT_NEAR(second.x, face, 0.005) << key << " face " << face;
      dt::DeleteGroup(group);
      ++rows;
    }
    // Without this a table that yields no rows would pass, since the checks above would never run.
    EXPECT_GT(rows, 0) << line;
  }
}

TEST_F(Cock, LinesThreeToFiveDrawThroughTheElementAndItsPreview) {
  // Draws a record through the element, as a placed valve or as the dialog's preview, and returns
  // the measured group.
  auto drawn = [](const CockParams& rec, bool preview) {
    CCock cock;
    cock.Rec() = rec;
    const dt::reference group = dt::NewGroup(1);
    if (preview) {
      cock.DrawPreview(0);
    } else {
      cock.Draw(0);
    }
    dt::EndGroup();
    return TakeGroup(group);
  };
  // Draws an outline by name without the element and returns just its number of members, the
  // yardstick for the checks below.
  auto outline = [](const char* name) {
    const dt::reference group = dt::NewGroup(1);
    DrawOutlineAt(name, 0, 0);
    dt::EndGroup();
    return std::get<1>(TakeGroup(group));
  };
  CockParams r{};
  r.line = 3, r.dy = 400, r.p = 12.5f, r.h = 1260, r.drive = kCockManual;
  CockParams p8 = r;
  p8.p = 8;
  EXPECT_EQ(drawn(r, false), drawn(p8, false)) << "a second entry draws its outline value for value";
  EXPECT_EQ(std::get<1>(drawn(r, false)), outline("CockOutline3_Dy400_P8_H1260"));
  r.p = 10;
  // The missing extent is what tells an empty group here.
  EXPECT_FALSE(std::get<0>(drawn(r, false))) << "a key without an outline draws nothing";
  // The preview of line 3 draws the default row (Dy 200, H 897) with the dialog's drive.
  CockParams preview{};
  // Bore 500 and height 3210 are deliberately not those of the default row, so a preview that used
  // them would give another count.
  preview.line = 3, preview.dy = 500, preview.h = 3210, preview.drive = kCockManual;
  // The preview holds six objects more than the bare outline, and the same six are expected with
  // either drive.
  EXPECT_EQ(std::get<1>(drawn(preview, true)), outline("CockOutline3_Dy200_H897_Manual") + 6);
  preview.drive = kCockPneumatic;
  EXPECT_EQ(std::get<1>(drawn(preview, true)), outline("CockOutline3_Dy200_H897_Pneumatic") + 6);
  CockParams line5{};
  line5.line = 5, line5.h = 3130, line5.drive = kCockPneumatic;
  EXPECT_EQ(std::get<1>(drawn(line5, false)), outline("DrawCock1512_Pneumo_H3130"));
}

}  // namespace
}  // namespace valvia::testing


// Saddle supports of horizontal vessels (commands 28, 29): designations, the table lookup and its
// fallbacks, the pad-plate shift, kind-2 holes, the dialog and placement with two specification objects.

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/library_files.h"
#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "ziru/forms/supports/opr3283_dlg.h"
#include "ziru/frame/library_command.h"
#include "ziru/supports/opr3283.h"
#include "test_support.h"

namespace ziru {
namespace {

using nlohmann::json;

// Holds one support of each variant. Every test gets a fresh pair with default records, so a test
// may overwrite them freely.
class Saddle : public testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    plain.SetCommand(cmd::kHorizontalSupport);
    pad.SetCommand(cmd::kHorizontalSupportPad);
  }
  // Takes centre y minus radius for each arc, the lowest point of its full circle whether or not
  // the arc reaches it. With no arcs recorded it returns 1e9, so compare only drawings that
  // contain some.
  static double LowestArcY(const testing::RecordingCanvas& canvas) {
    double y = 1e9;
    for (const auto& item : canvas.Of("circarc", false)) y = std::min(y, item.points[0].y - item.arc.a);
    return y;
  }
  Opr3283 plain{kVariantPlain};
  Opr3283 pad{kVariantPad};
};

TEST_F(Saddle, DesignationsFollowVariantAndHoleVersion) {
  EXPECT_EQ(plain.GetBlockSize(), 147);
  EXPECT_EQ(plain.GetName(), "Опоры горизонтальных аппаратов 3283-427-84");
  EXPECT_EQ(pad.GetName(), "Опоры горизонтальных аппаратов 3283-428-84");
  EXPECT_EQ(plain.Designation(), "3283-427-01-00-XX");
  // A nonzero hole version adds a part of its own, -01, before the XX. The pad variant's
  // designation has no such part.
  plain.r.isp = 1;
  EXPECT_EQ(plain.Designation(), "3283-427-01-00-01-XX");
  EXPECT_EQ(pad.Designation(), "3283-428-01-XX");
  EXPECT_EQ(pad.SheetDesignation(), "3283-429-01-XX");
  // A code of three characters without a terminator (a block from elsewhere) prints two.
  std::memcpy(plain.r.code, "123", 3);
  EXPECT_EQ(plain.Designation(), "3283-427-12-00-01-XX");
  SpcTexts texts;
  // The two objects are the support and its sheet; FillSpc gives the texts of the support, and the
  // sheet has its own number, 3283-429.
  EXPECT_EQ(pad.GetSpcCount(), 2);
  ASSERT_TRUE(pad.FillSpc(texts));
  EXPECT_EQ(texts.designation, "3283-428-01-XX");
  EXPECT_EQ(texts.name, "Опора");
  EXPECT_EQ(texts.mass, "99");
}

TEST_F(Saddle, LookupFallsBackAndRestores) {
  ASSERT_TRUE(plain.OpenTables());
  plain.r.Dn = 1400;  // no 6 mm sheet at 1400: the first row of the diameter and hole version
  // The fallback gives up the thickness but keeps the diameter and the hole version, so s moves
  // from 6 to 8 while isp stays 0.
  ASSERT_TRUE(plain.LookupRow());
  EXPECT_FLOAT_EQ(plain.r.s, 8);
  EXPECT_EQ(plain.r.isp, 0);
  EXPECT_EQ(plain.r.kind, 1);
  EXPECT_EQ(plain.r.variant, kVariantPlain);
  // Taken after the successful lookup, so it holds the 1400 row. Passing it to LookupRow makes a
  // failed lookup put every field back, the changed Dn included.
  const HorizSupportRecord before = plain.r;
  plain.r.Dn = 1234;  // no such diameter: the record is the one before the change
  EXPECT_FALSE(plain.LookupRow(before));
  EXPECT_EQ(std::memcmp(&plain.r, &before, sizeof before), 0);
  // The pad variant asks with hole version 1 whatever the block holds.
  ASSERT_TRUE(pad.OpenTables());
  pad.r.isp = 0;
  pad.r.Dn = 159;
  pad.r.s = 4;
  ASSERT_TRUE(pad.LookupRow());
  EXPECT_EQ(pad.r.isp, 1);
  // The row also brings its own kind: at diameter 159 the record turns into kind 2 with a slot
  // length of 50.
  EXPECT_EQ(pad.r.kind, 2);
  EXPECT_FLOAT_EQ(pad.r.slotLength, 50);
  // The list belongs to the record's current diameter, which is 1400 again only because the failed
  // lookup restored it. There is no 6 in it, which is why the first lookup had to fall back.
  EXPECT_EQ(plain.Thicknesses(), (std::vector<std::string>{"8", "10"}));
  const auto diameters = plain.Diameters();
  // Diameters are in numeric order. As text, 1400 would come before 159.
  EXPECT_EQ(diameters.front(), "159");
  EXPECT_EQ(diameters.back(), "4000");
}

TEST_F(Saddle, PadVariantStandsTenHigher) {
  // The three views that show height. View 2 looks at the holes, where the shift does not appear.
  for (int view : {0, 1, 4}) {
    plain.SetView(view);
    pad.SetView(view);
    testing::RecordingCanvas a, b;
    plain.Draw(a, view);
    pad.Draw(b, view);
    // Starting far below any drawing lets the first line set the maximum; both ends count, since
    // either may be the upper one.
    double topA = -1e9, topB = -1e9;
    for (const auto& item : a.Of("line", false)) topA = std::max({topA, item.points[0].y, item.points[1].y});
    for (const auto& item : b.Of("line", false)) topB = std::max({topB, item.points[0].y, item.points[1].y});
    EXPECT_NEAR(topB - topA, 10, 1e-9) << view;
    BasePos pa, pb;
    plain.GetBasePos(1, pa);
    pad.GetBasePos(1, pb);
    // Base point 1 is at 200 on the plain support and must rise with the drawing to 210 on the pad
    // one. Otherwise a support placed by that point would be 10 off.
    EXPECT_DOUBLE_EQ(pa.y, 180 + 14 + 6);
    EXPECT_DOUBLE_EQ(pb.y - pa.y, 10);
  }
  plain.SetView(0);
  pad.SetView(0);
  testing::RecordingCanvas a, b;
  plain.Draw(a, 0);
  pad.Draw(b, 0);
  // The arcs have to move up by the same 10 as the lines, or the saddle would part from its
  // outline.
  EXPECT_NEAR(LowestArcY(b) - LowestArcY(a), 10, 1e-9);
  plain.SetView(2);
  BasePos p;
  plain.GetBasePos(1, p);
  EXPECT_DOUBLE_EQ(p.x, -550);
  // View 3 does not exist for this element, and SetView reports that by returning false.
  EXPECT_FALSE(plain.SetView(3));
}

TEST_F(Saddle, KindTwoHoleLayout) {
  plain.r = HorizSupportDefaults(2, false, kVariantPlain);
  plain.SetView(2);
  testing::RecordingCanvas canvas;
  plain.Draw(canvas, 2);  // holePitchX 0, no slot: one central hole
  const auto circles = canvas.Of("circle", false);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].points[0].x, 0);
  EXPECT_DOUBLE_EQ(circles[0].arc.a, 14);
  EXPECT_TRUE(canvas.Of("circarc", false).empty());
  plain.r = HorizSupportDefaults(2, true, kVariantPlain);
  // Each drawing gets its own canvas, so the counts are not mixed with those of the drawing
  // before.
  testing::RecordingCanvas slotted;
  plain.Draw(slotted, 2);  // two holes at ±70 and one central slot
  EXPECT_EQ(slotted.Of("circle", false).size(), 2u);
  // One slot is drawn with two arcs, its rounded ends.
  EXPECT_EQ(slotted.Of("circarc", false).size(), 2u);
  plain.r.slotLength = 1;  // no slots
  testing::RecordingCanvas none;
  plain.Draw(none, 2);
  EXPECT_TRUE(none.Of("circarc", false).empty());
}

TEST_F(Saddle, SectionHatchesSupportAndSheet) {
  for (int kind : {1, 2}) {
    plain.r = HorizSupportDefaults(kind, false, kVariantPlain);
    plain.SetView(1);
    testing::RecordingCanvas canvas;
    plain.Draw(canvas, 1);
    const auto hatches = canvas.Of("hatch", false);
    ASSERT_EQ(hatches.size(), 2u) << kind;
    // The support is hatched first, at 45 degrees, and the sheet second, at 135. The opposite
    // slopes keep the two parts apart in the section; for a hatch, points[0].x carries the angle.
    EXPECT_DOUBLE_EQ(hatches[0].points[0].x, 45);
    EXPECT_DOUBLE_EQ(hatches[1].points[0].x, 135);
    EXPECT_EQ(canvas.Of("line", true).size() >= 4u, true);
  }
}

TEST_F(Saddle, SizesThatCannotBeDrawnAreRefused) {
  EXPECT_TRUE(plain.SizesDrawable());
  for (float HorizSupportRecord::*field : {&HorizSupportRecord::saddleR, &HorizSupportRecord::width,
                                           &HorizSupportRecord::holeD, &HorizSupportRecord::baseThick}) {
    // A new support for every field leaves exactly one size at zero, so each refusal is due to
    // that field alone.
    Opr3283 bad{kVariantPlain};
    bad.r.*field = 0;
    EXPECT_FALSE(bad.SizesDrawable());
  }
  // The limiting case: the sheet thickness must stay below the saddle radius, and equality is
  // already refused.
  plain.r.s = plain.r.saddleR;
  EXPECT_FALSE(plain.SizesDrawable());
}

TEST_F(Saddle, DialogLooksUpAndListsTheRowFound) {
  ASSERT_TRUE(plain.OpenTables());
  TOpr3283Dlg dialog(nullptr, plain);
  ASSERT_EQ(dialog.pStringGridParam->ColCount(), 4);
  EXPECT_EQ(dialog.pStringGridParam->Cell(0, 0), "    Обозначение    ");
  EXPECT_EQ(dialog.pStringGridParam->Cell(0, 1), "3283-427-01-00-XX");
  EXPECT_EQ(dialog.pStringGridParam->Cell(1, 1), "1100");
  EXPECT_FALSE(dialog.ispCombo->Enabled());  // main view
  EXPECT_FALSE(dialog.hatchGroup->Enabled());
  // The index is set first because the handler works from the selected item; OnChange is then
  // called by hand to stand for the user's choice.
  dialog.radCombo->SetItemIndex(dialog.radCombo->Items().IndexOf("1400"));
  dialog.radCombo->OnChange(dialog.radCombo);
  EXPECT_FLOAT_EQ(plain.r.Dn, 1400);
  EXPECT_EQ(dialog.sCombo->Items()[dialog.sCombo->ItemIndex()], "8");
  dialog.radCombo->SetItemIndex(dialog.radCombo->Items().IndexOf("219"));
  dialog.radCombo->OnChange(dialog.radCombo);
  // Choosing 219 switches the record to kind 2, so the thickness list and the code in the grid,
  // now 16, must be rebuilt from the new row.
  EXPECT_EQ(plain.r.kind, 2);
  EXPECT_EQ(dialog.sCombo->Items().Count(), 2);
  EXPECT_EQ(dialog.pStringGridParam->Cell(0, 1), "3283-427-16-00-XX");
}

TEST_F(Saddle, MissingTableLeavesListsEmptyAndRecordAsItWas) {
  // Must come before OpenTables, which looks for the tables in this folder.
  SetLibraryDirForTests(folder_.string() + "/");  // a folder without tables
  EXPECT_FALSE(plain.OpenTables());
  const HorizSupportRecord before = plain.r;
  // The dialog has to open without tables: its lists stay empty, while the grid still shows the
  // record's own designation.
  TOpr3283Dlg dialog(nullptr, plain);
  EXPECT_EQ(dialog.radCombo->Items().Count(), 0);
  EXPECT_EQ(dialog.sCombo->Items().Count(), 0);
  EXPECT_FALSE(plain.LookupRow());
  EXPECT_EQ(std::memcmp(&plain.r, &before, sizeof before), 0);
  EXPECT_EQ(dialog.pStringGridParam->Cell(0, 1), "3283-427-01-00-XX");
}

TEST_F(Saddle, PadDialogHolesViewSetsSlots) {
  ASSERT_TRUE(pad.OpenTables());
  // Starts from hole version 0, so the 1 expected below cannot be a value that was there already.
  pad.r.isp = 0;
  TOpr3283_428Dlg dialog(nullptr, pad);
  EXPECT_EQ(dialog.Name(), "TOpr3283_428Dlg");
  // Unlike the plain dialog in its main view, this one leaves the list enabled as soon as it
  // opens.
  EXPECT_TRUE(dialog.ispCombo->Enabled());
  dialog.axisRadio->SetChecked(true);
  dialog.axisRadio->OnClick(dialog.axisRadio);
  EXPECT_EQ(pad.r.isp, 1);
  EXPECT_EQ(pad.GetView(), 2);
}

TEST_F(Saddle, PlacementMakesSupportAndSheetObjects) {
  const char* root = std::getenv("DRAFTON_ROOT");
  // copy_file throws if the source is missing, so the test needs DRAFTON_ROOT to lead to a folder
  // with sys/graphic.lyt.
  std::filesystem::copy_file(std::string(root ? root : "") + "/sys/graphic.lyt", Sys("graphic.lyt"));
  {
    LibraryConfig config(Sys("Ziru.cfg"));
    config.createSpc = true;
    // Marks the config as changed along with the new setting. The scope then ends before the
    // command runs, so the command finds specification objects turned on.
    config.changed = true;
  }
  NewFragment();
  // One pick brings up the leader dialog twice, once for each specification object. Cancelling
  // both drops only the leaders; the objects are still expected below.
  ui::TheDriver().Load(json::array({{{"form", "TOpr3283Dlg"}},
                                    {{"click", "pButtonOk"}},
                                    {{"request", "placement"}, {"value", {{"pick", {0, 0}}}}},
                                    {{"form", "TPosLeaderDlg"}},
                                    {{"click", "pCancelButton"}},
                                    {{"form", "TPosLeaderDlg"}},
                                    {{"click", "pCancelButton"}},
                                    {{"request", "placement"}, {"cancel", true}}}));
  LibraryCommand(cmd::kHorizontalSupport);
  std::vector<std::string> designations;
  std::vector<std::string> masses;
  for (const host::Object& o : host::inspect::ActiveDocument()->objects) {
    if (o.type != dt::SPECIFICATION_OBJ) continue;
    const auto& spc = std::get<host::SpcObjectData>(o.data);
    masses.push_back(spc.mass);
    // The designation is the text of the column of type 4. items.at(0) throws if that column is
    // empty, which fails the test instead of passing over it.
    for (const auto& column : spc.columns)
      if (column.type == 4) designations.push_back(column.items.at(0).text);
  }
  // Order matters: the support comes first, then the sheet, and the masses follow the same order.
  EXPECT_EQ(designations, (std::vector<std::string>{"3283-427-01-00-XX", "3283-429-01-XX"}));
  EXPECT_EQ(masses, (std::vector<std::string>{"64.8", "25.6"}));
}

}  // namespace
}  // namespace ziru

// Supports of vertical vessels (command 27) and lugs of suspended vessels (command 30): lookups, the
// overlay sheet's objects and grid, base points by view, the turning preview.

#include <cstring>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "ziru/forms/supports/opr3400_dlg.h"
#include "ziru/frame/library_command.h"
#include "ziru/supports/opr3400.h"
#include "test_support.h"

namespace ziru {
namespace {

using nlohmann::json;

// gtest builds a new fixture for each test, so changes to r or to the view do not carry over. Both
// members are constructed before SetUp names the installed library folder; tests that look up rows
// call OpenTables in their own body.
class Vertical : public testing::HostTest {
 protected:
  Opr3400 support{kVariantSupport};
  Opr3400 lug{kVariantLug};
};

TEST_F(Vertical, DesignationsAndSheetObjects) {
  EXPECT_EQ(support.GetBlockSize(), 115);
  EXPECT_EQ(support.Designation(), "3400-338-4000-XX");
  EXPECT_EQ(lug.Designation(), "3283-438-10000-XX");
  lug.r.isp = 2;
  EXPECT_EQ(lug.Designation(), "3283-439-10000-XX");
  // Without a sheet one object; a second request is refused.
  EXPECT_EQ(lug.GetSpcCount(), 1);
  lug.r.withSheet = 1;
  lug.r.sheetVersion2 = 1;
  EXPECT_EQ(lug.GetSpcCount(), 2);
  EXPECT_EQ(lug.SheetDesignation(), "3283-441-10000-6-01-XX");
  lug.r.isp = 1;
  lug.r.sheetVersion2 = 0;
  EXPECT_EQ(lug.SheetDesignation(), "3283-440-10000-6-XX");
  EXPECT_DOUBLE_EQ(lug.SheetHoleOffset(), 10);
  // Only isp differs from the check above, so the offset of 10 or 15 follows isp; sheetVersion2 is
  // 0 both times.
  lug.r.isp = 2;
  EXPECT_DOUBLE_EQ(lug.SheetHoleOffset(), 15);
}

TEST_F(Vertical, BasePointOneOnlyInMainAndSideViews) {
  struct Case {
    int view;
    double x, y;
  };
  // View 4 expects x = 6 - 22 = -16 at the same height as view 0; the other views put the point at
  // the origin.
  for (const Case c : {Case{0, 0, 220}, Case{4, 6 - 22, 220}, Case{1, 0, 0}, Case{3, 0, 0}, Case{8, 0, 0}}) {
    support.SetView(c.view);
    BasePos pos;
    support.GetBasePos(1, pos);
    EXPECT_DOUBLE_EQ(pos.x, c.x) << c.view;
    EXPECT_DOUBLE_EQ(pos.y, c.y) << c.view;
  }
  // The loop leaves view 8 set, and the menu depends on the view: view 4 below has another one.
  EXPECT_EQ(support.GetMenuId(), 4891);
  EXPECT_FALSE(support.SetView(5));
  support.SetView(4);
  EXPECT_EQ(support.GetMenuId(), 4845);
}

TEST_F(Vertical, LookupsKeepTheirFieldsAndFallBack) {
  ASSERT_TRUE(support.OpenTables());
  // A marker value: the lookup must leave fields that the row does not reach as the caller set
  // them, so 77 has to survive.
  support.r.baseR = 77;
  support.r.withSheet = 1;
  support.r.load = 10000;
  support.r.vesselD = 1234;  // no such diameter: the first row of the load
  ASSERT_TRUE(support.LookupSupport(support.r));
  EXPECT_FLOAT_EQ(support.r.vesselD, 400);
  EXPECT_FLOAT_EQ(support.r.baseR, 77);  // a 3400 row stops before it
  EXPECT_EQ(support.r.withSheet, 1);
  EXPECT_EQ(support.Diameters().size(), 4u);
  const VertSupportRecord before = support.r;
  support.r.load = 1;
  // The search goes by support.r, while the argument is the record to return to: load 1 has no
  // row, so the call fails and r equals before again, with its load of 10000.
  EXPECT_FALSE(support.LookupSupport(before));
  EXPECT_EQ(std::memcmp(&support.r, &before, sizeof before), 0);

  ASSERT_TRUE(lug.OpenTables());
  lug.r.s = 7;  // no 7 mm sheet: radius, load and version
  ASSERT_TRUE(lug.LookupLug(lug.r));
  EXPECT_FLOAT_EQ(lug.r.s, 6);
  EXPECT_FLOAT_EQ(lug.r.sheetHeight, 175);
  lug.r.load = 3;  // no such load: radius, version and thickness
  ASSERT_TRUE(lug.LookupLug(lug.r));
  EXPECT_FLOAT_EQ(lug.r.load, 2500);
  // Every thickness of the matching rows, repeated ones too.
  const auto thicknesses = lug.Thicknesses();
  EXPECT_EQ(thicknesses.size(), 2u * 8u);
}

TEST_F(Vertical, GridShowsFifteenForASheetOfVersionTwo) {
  ASSERT_TRUE(lug.OpenTables());
  lug.r.withSheet = 1;
  lug.r.sheetVersion2 = 1;
  lug.r.isp = 2;
  TTenon3283Dlg dialog(nullptr, lug);
  ASSERT_EQ(dialog.pStringGridParam->ColCount(), 13);
  EXPECT_EQ(dialog.pStringGridParam->Cell(10, 0), "Расстояние от торца листа до оси отверстия, мм");
  EXPECT_EQ(dialog.pStringGridParam->Cell(10, 1), "15");
  EXPECT_TRUE(dialog.TenCheck->Checked());
  // The test sets the state and then calls the handler itself. Without the sheet the grid loses
  // four columns, 13 down to 9, and the hole distance in column 10 goes with them.
  dialog.SheetCheck->SetChecked(false);
  dialog.SheetCheck->OnClick(dialog.SheetCheck);
  EXPECT_EQ(dialog.pStringGridParam->ColCount(), 9);
  EXPECT_FALSE(dialog.thinkCombo->Enabled());
}

TEST_F(Vertical, DoubleClickTurnsThePreviewAndStopsOnTheLastView) {
  ASSERT_TRUE(support.OpenTables());
  TOpr3400_2Dlg dialog(nullptr, support);
  EXPECT_EQ(dialog.pressCombo->Items()[dialog.pressCombo->ItemIndex()], "4000");
  EXPECT_EQ(dialog.diamCombo->Items().Count(), 4);
  EXPECT_FALSE(dialog.Timer1->Tick());  // stopped until the double click
  dialog.pPaintBoxPreview->OnDblClick(dialog.pPaintBoxPreview);
  EXPECT_EQ(dialog.Timer1->Interval(), 1000u);
  // Five views make one round, so the sixth tick shows 6 again. The test calls Tick itself and
  // need not wait out the interval.
  const int expected[] = {6, 4, 1, 0, 8, 6};
  for (int view : expected) {
    ASSERT_TRUE(dialog.Timer1->Tick());
    EXPECT_EQ(support.GetView(), view);
  }
  dialog.pPaintBoxPreview->OnDblClick(dialog.pPaintBoxPreview);
  EXPECT_FALSE(dialog.Timer1->Tick());
  EXPECT_EQ(support.GetView(), 6);
  EXPECT_TRUE(dialog.view1Radio->Checked());
  EXPECT_FALSE(dialog.point2Radio->Enabled());
  // A view radio ends the turning too.
  dialog.pPaintBoxPreview->OnDblClick(dialog.pPaintBoxPreview);
  dialog.orderRadio->SetChecked(true);
  dialog.orderRadio->OnClick(dialog.orderRadio);
  EXPECT_FALSE(support.turning);
  EXPECT_EQ(support.GetView(), 3);
  EXPECT_TRUE(dialog.dimenshionCheck->Enabled());
}

TEST_F(Vertical, EveryViewDraws) {
  for (Opr3400* e : {&support, &lug}) {
    e->r.withSheet = 1;
    e->r.sheetVersion2 = 1;
    for (int view : {0, 1, 2, 3, 4, 6, 8, 9}) {
      ASSERT_TRUE(e->SetView(view));
      testing::RecordingCanvas canvas;
      e->Draw(canvas, view);
      const bool empty = canvas.items.empty();
      // Three of the sixteen pairs must stay blank: view 2 of the support, and views 3 and 9 of
      // the lug. The canvas is new for each pair, since items left from an earlier view would make
      // a blank one look drawn.
      const bool drawn = !(view == 2 && !e->Lug()) && !((view == 3 || view == 9) && e->Lug());
      EXPECT_EQ(!empty, drawn) << e->r.variant << " view " << view;
    }
  }
  support.SetView(9);
  testing::RecordingCanvas layout;
  support.Draw(layout, 9);
  EXPECT_EQ(layout.Of("angle", false).size(), 2u);
  EXPECT_EQ(layout.Of("leader", false).size(), 2u);
}

TEST_F(Vertical, LugWithSheetPlacesTwoObjects) {
  const char* root = std::getenv("DRAFTON_ROOT");
  // copy_file throws when the source is missing or the target already exists, which fails the test
  // at this point.
  std::filesystem::copy_file(std::string(root ? root : "") + "/sys/graphic.lyt", Sys("graphic.lyt"));
  {
    // The inner braces end config's life before LibraryCommand runs; nothing else in this test
    // passes createSpc on to the command.
    LibraryConfig config(Sys("Ziru.cfg"));
    config.createSpc = true;
    config.changed = true;
  }
  NewFragment();
  // The script is loaded first because the command meets its dialogs and requests while
  // LibraryCommand is running. The leader dialog is answered twice, matching the two objects
  // expected below, and the cancelled placement comes last.
  ui::TheDriver().Load(json::array({{{"form", "TTenon3283Dlg"}},
                                    {{"check", "SheetCheck"}},
                                    {{"click", "pButtonOk"}},
                                    {{"request", "placement"}, {"value", {{"pick", {0, 0}}}}},
                                    {{"form", "TPosLeaderDlg"}},
                                    {{"click", "pCancelButton"}},
                                    {{"form", "TPosLeaderDlg"}},
                                    {{"click", "pCancelButton"}},
                                    {{"request", "placement"}, {"cancel", true}}}));
  LibraryCommand(cmd::kSuspendedLug);
  std::vector<std::string> designations;
  for (const host::Object& o : host::inspect::ActiveDocument()->objects) {
    if (o.type != dt::SPECIFICATION_OBJ) continue;
    for (const auto& column : std::get<host::SpcObjectData>(o.data).columns)
      if (column.type == 4) designations.push_back(column.items.at(0).text);
  }
  // The order counts: the lug first, then its sheet. The sheet's text is the one
  // DesignationsAndSheetObjects gets with isp 1 and sheetVersion2 0.
  EXPECT_EQ(designations, (std::vector<std::string>{"3283-438-10000-XX", "3283-440-10000-6-XX"}));
}

}  // namespace
}  // namespace ziru

// Saddle supports to OST 26-2091-93 (command 42): designations, the lookup levels, the dialog's
// contact angle, views and placement by a command no menu lists.

#include <cstring>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/config/library_config.h"
#include "ziru/forms/supports/opr26_2091_dlg.h"
#include "ziru/frame/library_command.h"
#include "ziru/supports/opr26_2091.h"
#include "test_support.h"

namespace ziru {
namespace {

using nlohmann::json;

class Ost2091 : public testing::HostTest {
 protected:
  // The command is set after the base setup, and the tests then start from the default record of
  // type 1.
  void SetUp() override {
    HostTest::SetUp();
    support.SetCommand(42);
  }
  Opr26_2091 support;
};

TEST_F(Ost2091, DesignationsByFlagsAndType) {
  EXPECT_EQ(support.GetBlockSize(), 159);
  // The second number is the radius, 167, and the last one the type. The pad shows in the prefix
  // of a movable support: ПЛ with it, П without.
  EXPECT_EQ(support.Designation(), "10-167-1 ОСТ 26-2091-93");
  support.r.withPad = 1;
  EXPECT_EQ(support.Designation(), "10-167-1 ОСТ 26-2091-93");  // fixed: never prefixed
  support.r.movable = 1;
  EXPECT_EQ(support.Designation(), "ПЛ 10-167-1 ОСТ 26-2091-93");
  support.r.withPad = 0;
  EXPECT_EQ(support.Designation(), "П 10-167-1 ОСТ 26-2091-93");
  // The sheet has a designation of its own, from its thickness 4, the radius and the steel.
  EXPECT_EQ(support.SheetDesignation(), "4-167-СтЗпс4 ОСТ 26-2091-93");
  // The angle and the type are changed together: 180° is inserted after the radius, and the steel
  // becomes 16ГС.
  support.r.angle = 180;
  support.r.type = 2;
  EXPECT_EQ(support.SheetDesignation(), "4-167-180°-16ГС ОСТ 26-2091-93");
}

TEST_F(Ost2091, CountsFollowTypeAndDiameter) {
  struct Case {
    int type;
    float Dn;
    int slots, holes, ribs;
  };
  // The counts do not simply grow with the diameter. Within type 1 the ribs go 3, 2, 2, 3 and the
  // slots 2, 1, 2, 2, so the cases cover both sides of each change.
  for (const Case c : {Case{1, 100, 2, 2, 3}, Case{1, 219, 1, 2, 2}, Case{1, 426, 2, 2, 2}, Case{1, 600, 2, 2, 3},
                       Case{2, 800, 4, 4, 3}, Case{3, 2200, 4, 4, 5}}) {
    support.r.type = static_cast<std::int16_t>(c.type);
    support.r.Dn = c.Dn;
    support.SetCounts();
    EXPECT_EQ(support.r.slotCount, c.slots) << c.Dn;
    EXPECT_EQ(support.r.holeCount, c.holes) << c.Dn;
    EXPECT_EQ(support.r.ribCount, c.ribs) << c.Dn;
  }
}

TEST_F(Ost2091, LookupLevelsFallBack) {
  ASSERT_TRUE(support.OpenTables());
  // The result tells how closely a row matched: 4 here, a lower number after a fallback, and 0
  // when nothing was found. A caller can therefore tell an exact row from a substitute.
  EXPECT_EQ(support.LookupRow(), 4);
  EXPECT_FLOAT_EQ(support.r.R, 167);
  support.r.s = 5;  // no 5 mm sheet: the first row of the diameter
  EXPECT_EQ(support.LookupRowByS(), 3);
  // The fallback also writes the thickness of the row it found, so the requested 5 is replaced by
  // 4.
  EXPECT_FLOAT_EQ(support.r.s, 4);
  const Ost2091Record before = support.r;
  support.r.type = 7;  // no such type: nothing read, the record as it was
  EXPECT_EQ(support.LookupRow(), 0);
  // The comparison starts at isp and is 2 bytes shorter, leaving out the 16-bit type that the test
  // itself changed. It relies on type being first in the record with isp right behind it.
  EXPECT_EQ(std::memcmp(&support.r.isp, &before.isp, sizeof before - 2), 0);
  support.r.type = 2;
  support.r.isp = 1;
  support.r.Dn = 325;  // types 2 and 3 have no such diameter: level 2
  EXPECT_EQ(support.LookupRow(), 2);
  EXPECT_EQ(support.r.keyD, 1);
  // The extra fields outside the row keep their values.
  EXPECT_FLOAT_EQ(support.r.d1, 18);
  EXPECT_FLOAT_EQ(support.r.hatchStep, 7);
  EXPECT_EQ(support.Types(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(Ost2091, DialogKeepsAStoredWideAngle) {
  ASSERT_TRUE(support.OpenTables());
  support.r.angle = 180;
  {
    // The dialog works on the support itself, not on a copy, as the changed type below shows. The
    // inner scope destroys it before the angle is checked.
    TOpr26_2091Dlg dialog(nullptr, support);
    EXPECT_TRUE(dialog.ScopeCheck->Checked());
    EXPECT_TRUE(dialog.DoutButton->Checked());
    EXPECT_EQ(dialog.pStringGridParam->Cell(0, 1), "ОСТ 26-2091-93");
    EXPECT_EQ(dialog.pStringGridParam->Cell(1, 1), "400");
    // Type 2 forces the inner diameter.
    dialog.TypeCombo->SetItemIndex(dialog.TypeCombo->Items().IndexOf("2"));
    // The handler is called directly, after the index has been set from code. It is the step that
    // puts the type into the record and switches the diameter controls.
    dialog.TypeCombo->OnChange(dialog.TypeCombo);
    EXPECT_EQ(support.r.type, 2);
    EXPECT_TRUE(dialog.DinRadio->Checked());
    EXPECT_FALSE(dialog.DoutButton->Enabled());
    EXPECT_EQ(dialog.DoutCombo->Items().Count(), 0);
  }
  // A stored 180 must outlast the opening of the dialog, the change of type and the closing.
  EXPECT_FLOAT_EQ(support.r.angle, 180);
}

TEST_F(Ost2091, ViewsDrawHoleRowsAndSections) {
  support.SetView(2);
  testing::RecordingCanvas far;
  support.Draw(far, 2);  // Dn 325: two slots 90 below the edge, two round holes
  const auto circles = far.Of("circle", false);
  ASSERT_EQ(circles.size(), 4u);
  // The edge is at y = 90. For Dn 325 the row lies 90 below it, at 0; for Dn 219 it is 60 below,
  // at 30.
  EXPECT_DOUBLE_EQ(circles[0].points[0].y, 90 - 90);
  support.r.Dn = 219;
  support.r.slotPitch = 0;
  // A canvas keeps what was drawn on it, so the second diameter gets its own. Three circles agree
  // with the one slot and two holes counted for Dn 219.
  testing::RecordingCanvas near;
  support.Draw(near, 2);
  ASSERT_EQ(near.Of("circle", false).size(), 3u);
  EXPECT_DOUBLE_EQ(near.Of("circle", false)[0].points[0].y, 90 - 60);
  for (int type : {1, 2, 3}) {
    // Replaces the whole record, which also undoes the Dn and slot pitch set above.
    support.r = Ost2091Defaults(type, 1);
    support.SetView(1);
    testing::RecordingCanvas section;
    support.Draw(section, 1);
    EXPECT_EQ(section.Of("hatch", false).size(), 2u) << type;
  }
  BasePos pos;
  // The loop ends with type 3, so the record and the view are set again before the base point is
  // asked for.
  support.r = Ost2091Defaults(1, 1);
  support.SetView(0);
  support.GetBasePos(1, pos);
  EXPECT_DOUBLE_EQ(pos.y, 8 + 115 + 4);
}

TEST_F(Ost2091, CommandFortyTwoPlacesAndMakesTwoObjects) {
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  // copy_file throws if the source is missing, which fails the test at once.
  const char* root = std::getenv("DRAFTON_ROOT");
  std::filesystem::copy_file(std::string(root ? root : "") + "/sys/graphic.lyt", Sys("graphic.lyt"));
  {
    LibraryConfig config(Sys("Ziru.cfg"));
    config.createSpc = true;
    // The configuration has to be on disk before the command runs. Marking it changed and leaving
    // the scope gets it written, so createSpc reaches the command through the file.
    config.changed = true;
  }
  NewFragment();
  // The answers are loaded beforehand, because LibraryCommand returns only when the whole dialogue
  // is over. They are used in order: accept the form, place at the origin, cancel two leader
  // dialogs, then cancel the next placement, which ends the command.
  ui::TheDriver().Load(json::array({{{"form", "TOpr26_2091Dlg"}},
                                    {{"click", "pButtonOk"}},
                                    {{"request", "placement"}, {"value", {{"pick", {0, 0}}}}},
                                    {{"form", "TPosLeaderDlg"}},
                                    {{"click", "pCancelButton"}},
                                    {{"form", "TPosLeaderDlg"}},
                                    {{"click", "pCancelButton"}},
                                    {{"request", "placement"}, {"cancel", true}}}));
  LibraryCommand(42);
  std::vector<std::string> designations;
  for (const host::Object& o : host::inspect::ActiveDocument()->objects) {
    if (o.type != dt::SPECIFICATION_OBJ) continue;
    // The designation is in the column of type 4. Comparing the whole list checks the number of
    // objects and their order too: the support first, then its sheet.
    for (const auto& column : std::get<host::SpcObjectData>(o.data).columns)
      if (column.type == 4) designations.push_back(column.items.at(0).text);
  }
  EXPECT_EQ(designations, (std::vector<std::string>{"10-167-1 ОСТ 26-2091-93", "4-167-СтЗпс4 ОСТ 26-2091-93"}));
}

}  // namespace
}  // namespace ziru

// The fire dampers: rows and blocks, placement rules, menus and the selection dialogs.
#include "fitting_fixture.h"

#include "vediruvavor/forms/equipment/fire_damper_dlg.h"
#include "vediruvavor/equipment/fire_dampers.h"
#include "hostapi/objects.h"
#include "ui/layout_check.h"

namespace {

using vent::equip::CRecordSFX;
using vent::equip::CStopFire;
using vent::equip::CStopFire2;
using vent::equip::TStopFireDlg;
using vent::equip::TStopFireDlg2;

// Rectangular: mark, purpose, kind, four fire flags, t, material, drive, drive mark, flows, losses, m,
// A, B, L, L1, price, picture.
std::string RectRow(const char* mk, int kind, int drive, double qmin, double qmax, int a, int b) {
  char text[512];
  // The length, L1, losses, mass and price are the same in all rows made here, so tests tell rows
  // apart by mark, kind, drive, flows and section. %g writes whole flows without decimals, 500 as
  // 500.
  std::snprintf(text, sizeof text,
                "\"%s\"  0  %i  1  1  1  0  \"72\"  1  %i  \"ЭП\"  %g  %g  5  60  10  %i  %i  360  120  5000  \" \"\r\n",
                mk, kind, drive, qmin, qmax, a, b);
  return text;
}

class FireDampersTest : public FittingFixture {
 protected:
  // A housing of 0 stands for a damper without one: A and B are then both 0, and the diameter in
  // size1 is the one section size given.
  static CRecordSFX RoundRecord(float d, float housing) {
    CRecordSFX r = vent::equip::EmptySFX();
    std::strcpy(r.MK_STOP, "KR");
    r.nIsp = 0, r.size1 = d, r.A = r.B = housing, r.L = 300, r.L1 = 100, r.m = 4, r.nMotor = 2, r.nSet = 1;
    return r;
  }
  // The section is written twice, as the duct's size and as the housing's, so b also decides
  // whether the housing is square. kind goes into nSet.
  static CRecordSFX RectRecord(float a, float b, float kind) {
    CRecordSFX r = vent::equip::EmptySFX();
    std::strcpy(r.MK_STOP, "K");
    r.nIsp = 0, r.size1 = r.A = a, r.size2 = r.B = b, r.L = 360, r.L1 = 120, r.nSet = kind;
    return r;
  }
};

TEST_F(FireDampersTest, TableRowsBecomeTheCommonRowAndTheBlock) {
  vent::equip::CSHStopFire2 round{};
  std::strcpy(round.MK_STOP, "R");
  round.A = 300, round.B = 250, round.D = 200, round.L = 300, round.L1 = 100, round.nMotor = 3.0f;
  const CRecordSFX r = vent::equip::SFXOf(round);
  EXPECT_EQ(r.size1, 200);
  // A second size of 0 belongs to a round row; further down, size2 is set to 1 to have a block
  // read as rectangular.
  EXPECT_EQ(r.size2, 0);
  EXPECT_EQ(r.A, 300);
  EXPECT_EQ(r.L1, 100);

  // A rectangular damper turned: both sections exchanged, and read back as the row had them.
  CRecordSFX rect = RectRecord(500, 300, 2);
  rect.nIsp = 4, rect.m = 12;
  vent::CElemData block = Empty();
  // Must be set before the row is applied, because the exchange happens there: 500x300 arrives in
  // the block as width 300, height 500.
  block.orientation = 1;
  vent::equip::ApplyStopFireRow(block, rect);
  EXPECT_EQ(block.conn1.width, 300);
  EXPECT_EQ(block.conn2.height, 500);
  EXPECT_EQ(block.conn3.width, 300);
  EXPECT_EQ(block.rowT, 120);
  EXPECT_EQ(block.materialIndex, 4);
  EXPECT_EQ(vent::equip::BlockInstallKind(block), 2);
  CRecordSFX back = vent::equip::EmptySFX();
  back.size2 = 1;  // rectangular
  // Reading exchanges the sides once more, so width 300 and height 500 become size1 500 and size2
  // 300, as the table has them. Without that, a turned damper would not match its own row.
  vent::equip::StopFireRowFromBlock(back, block);
  EXPECT_EQ(back.size1, 500);
  EXPECT_EQ(back.size2, 300);
  EXPECT_EQ(back.nSet, 2);
  EXPECT_EQ(back.m, 12);
  EXPECT_STREQ(back.MK_STOP, "K");
}

TEST_F(FireDampersTest, TheBlockKeepsItsSizeAndItsValuesOverTwoWrites) {
  CStopFire2 damper;
  damper.sfx = RoundRecord(200, 0);
  damper.ApplyRow();
  // The fractions show that storing rounds to the nearest whole number and does not cut: 600.6
  // comes back as 601, 12.4 as 12.
  damper.data.rowScale = 600.6f;
  damper.data.density = 12.4f;
  // A negative code, to see that the sign survives storage.
  damper.data.conn3.axisCode = -7;
  // After reading, this value is expected in two places: in storedFireIndex and in the block's
  // dimension3.
  damper.storedFireIndex = 2;
  const std::int32_t object = damper.PlaceFinal(0, 0, 0);
  // The stored block has a fixed size of 595 bytes, and ReadStored depends on it.
  ASSERT_EQ(dt::GetMacroParamSize(object), 595);
  CStopFire2 back;
  ASSERT_TRUE(back.ReadStored(object));
  EXPECT_EQ(back.data.rowScale, 601);
  EXPECT_EQ(back.data.density, 12);
  EXPECT_EQ(back.data.conn3.axisCode, -7);
  EXPECT_EQ(back.data.dimension3, 2);
  EXPECT_EQ(back.data.conn1.width, 200);
  // The second write starts from values already read once. They must come back unchanged, or a
  // damper would drift a little with each edit.
  ASSERT_TRUE(back.StoreParams(object));
  CStopFire2 again;
  ASSERT_TRUE(again.ReadStored(object));
  EXPECT_EQ(again.data.density, 12);
  EXPECT_EQ(again.storedFireIndex, 2);

  // A block of another size is refused whole.
  std::vector<std::uint8_t> shorter(594, 0);
  // One byte short of 595. Storing it succeeds, so the refusal below comes from the reading side.
  ASSERT_TRUE(dt::SetMacroParam(object, shorter.data(), 594, vent::kLibraryFile, "t", 28, 4));
  CStopFire2 refused;
  EXPECT_FALSE(refused.ReadStored(object));
}

TEST_F(FireDampersTest, InstallationKindsDecideWhichDuctsAndConnectionsFit) {
  using vent::equip::StopFireAngleFits;
  using vent::equip::StopFireConnectionFits;
  // Kind 2 wants an upright duct: 0 is refused, 90 accepted. The comparison allows a small
  // deviation and sees through sign and full turns, so -90.05 counts as upright and 359.95 as
  // level.
  EXPECT_FALSE(StopFireAngleFits(0, 2));
  EXPECT_TRUE(StopFireAngleFits(90, 2));
  EXPECT_TRUE(StopFireAngleFits(-90.05, 2));
  EXPECT_TRUE(StopFireAngleFits(359.95, 1));
  EXPECT_FALSE(StopFireAngleFits(45, 0));
  struct Case {
    bool elevation;
    int link, kind;
    double angle;
    bool fits;
  };
  // With elevation set and link 0 the angle decides: kind 1 passes at 180 but not at 90, kind 2 at
  // 270 but not at 0. Without elevation the link decides, all at angle 0: kind 1 fits link 0 and
  // not link 1, kind 2 fits link -1 and not link 0. Kind 0 is refused just for link 2.
  const Case cases[] = {{true, 2, 0, 0, false}, {true, 0, 0, 33, true},  {true, 1, 1, 33, true},
                        {true, 0, 1, 90, false}, {true, 0, 1, 180, true}, {true, 0, 2, 0, false},
                        {true, 0, 2, 270, true}, {false, 1, 1, 0, false}, {false, 0, 1, 0, true},
                        {false, 0, 2, 0, false}, {false, -1, 2, 0, true}, {false, 1, 0, 0, true}};
  for (const Case& c : cases)
    EXPECT_EQ(StopFireConnectionFits(c.elevation, c.link, c.kind, c.angle), c.fits)
        << c.elevation << " " << c.link << " " << c.kind << " " << c.angle;
}

TEST_F(FireDampersTest, MenusFollowTheKindTheHousingAndTheSystem) {
  struct Case {
    float kind, housingB;
    std::int16_t axis;
    int menu;
  };
  // The first two cases differ in the housing alone: 500x500 gives 848, 500x300 gives 868. The
  // third and fourth differ in the axis alone and give 867 and 849.
  const Case cases[] = {{1, 500, 0, 848}, {1, 300, 0, 868}, {0, 500, 1, 867}, {0, 500, 0, 849}, {2, 500, 0, 852}};
  for (const Case& c : cases) {
    CStopFire damper;
    damper.sfx = RectRecord(500, c.housingB, c.kind);
    damper.ApplyRow();
    damper.data.axis = c.axis;
    // Reads the row and the block, so ApplyRow and the axis have to come first.
    damper.SetRequestMenu();
    EXPECT_EQ(damper.menu, c.menu) << c.kind << " " << c.housingB;
  }
  // Has to stay below the loop, whose menu numbers hold for a drawing without a system.
  AddSystemDuct(1);
  CStopFire cut;
  cut.sfx = RectRecord(500, 300, 0);
  cut.ApplyRow();
  // The housing is 500x300 and the kind is 0; asking to cut into a duct of the system is what
  // leads to menu 852 here.
  cut.data.insertIntoDuct = 1;
  cut.SetRequestMenu();
  EXPECT_EQ(cut.menu, 852);
  // A round damper in a system of rectangular ducts cannot cut into one.
  CStopFire2 round;
  round.sfx = RoundRecord(200, 0);
  round.ApplyRow();
  round.data.insertIntoDuct = 1;
  round.SetRequestMenu();
  // SetRequestMenu withdraws the wish in the block itself, so later steps that read the block do
  // not try to cut either.
  EXPECT_EQ(round.data.insertIntoDuct, 0);
  EXPECT_EQ(round.menu, 848);
}

TEST_F(FireDampersTest, ARoundDamperWithoutHousingIsDrawnWithItsDiameter) {
  CStopFire2 damper;
  damper.sfx = RoundRecord(200, 0);
  damper.ApplyRow();
  EXPECT_EQ(damper.DrawShape(-1), 2);
  // Connection 3 lies L1 before connection 2, the axis point halfway.
  EXPECT_NEAR(damper.data.conn3.x, 200, 1e-9);
  // With L 300 and L1 100, connection 2 lies at 300, connection 3 at 300 - 100 = 200 and the axis
  // point at 300 / 2 = 150.
  EXPECT_NEAR(damper.data.axisX, 150, 1e-9);
  EXPECT_NE(vent::equip::StopFirePreview(damper.data, 28), 0);
  // A block without sizes gives nothing to draw, and the preview answers 0 instead of an object.
  vent::CElemData none = Empty();
  EXPECT_EQ(vent::equip::StopFirePreview(none, 28), 0);
}

TEST_F(FireDampersTest, TheWidthOffersOnlyHeightsNotLargerThanIt) {
  // The width 500 comes with heights 300, 500 and 600; 600 exceeds the width and must be missing
  // from the list, while the equal 500 stays. The width 400 has a single height, 200.
  Table(27, RectRow("A-500x300", 0, 2, 500, 2000, 500, 300) + RectRow("A-500x500", 0, 2, 500, 2000, 500, 500) +
                RectRow("A-500x600", 0, 2, 500, 2000, 500, 600) + RectRow("A-400x200", 0, 2, 500, 2000, 400, 200));
  // Loaded before ShowModal, because the modal loop takes its clicks from the script.
  Steps(R"([{"choose": "pComboBoxS1", "item": "400"}, {"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  {
    TStopFireDlg dialog(&ui::Application(), block, vent::equip::EmptySFX(), 1);
    dialog.ShowModal();
    EXPECT_TRUE(Failure().empty()) << Failure();
    EXPECT_EQ(Items(*dialog.pComboBoxS1), (std::vector<std::string>{"400", "500"}));
    EXPECT_EQ(Items(*dialog.pComboBoxH1), (std::vector<std::string>{"200"}));
    // No row of width 400 has the height 300: the first row of that width is taken.
    EXPECT_STREQ(dialog.record.MK_STOP, "A-400x200");
  }

  Steps(R"([{"click": "pButtonCancel"}])");
  TStopFireDlg first(&ui::Application(), block, vent::equip::EmptySFX(), 1);
  first.ShowModal();
  // Without choosing a width the dialog starts from the first row, 500x300, so the heights of 500
  // are listed.
  EXPECT_EQ(Items(*first.pComboBoxH1), (std::vector<std::string>{"300", "500"}));
  // The flow offered at first is the middle of the row's range: (500 + 2000) / 2 = 1250.
  EXPECT_EQ(first.pEditWork->Text(), "1250");
  EXPECT_TRUE(first.pButtonOk->Enabled());
  EXPECT_EQ(first.pGrid->Cell(0, 1), "360");
  EXPECT_EQ(first.pGrid->Cell(3, 1), "500 - 2000");
  EXPECT_TRUE(ui::LayoutFaults(first).empty()) << ui::LayoutFaults(first).front();
}

TEST_F(FireDampersTest, TheSelectionTakesTheRangeBoundsAndReportsTheNearestRange) {
  // Two ranges with a gap between 1200 and 1500, so a flow can miss from above as well as from
  // between them.
  Table(27, RectRow("B-1", 0, 2, 600, 1200, 500, 300) + RectRow("B-2", 0, 2, 1500, 2500, 500, 300));
  // 5000 lies above both ranges, and the second is nearer. 1300 lies in the gap, 100 from 1200 and
  // 200 from 1500, so the first is named. 600 is exactly a lower bound and must be accepted
  // without a message.
  Steps(R"([{"type": "pEditWork", "text": "5000"}, {"click": "pButtonCalc"},
            {"message": true, "button": "OK", "text": "Ближайший диапазон значений 1500-2500 м3/ч."},
            {"type": "pEditWork", "text": "1300"}, {"click": "pButtonCalc"},
            {"message": true, "button": "OK", "text": "Ближайший диапазон значений 600-1200 м3/ч."},
            {"type": "pEditWork", "text": "600"}, {"click": "pButtonCalc"}, {"click": "pButtonOk"}])");
  vent::CElemData block = Empty();
  CRecordSFX row = vent::equip::EmptySFX();
  ASSERT_TRUE(vent::equip::RunStopFireDlg(1, block, row));
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_STREQ(row.MK_STOP, "B-1");
  // The block keeps the flow that was typed, not the middle of the range.
  EXPECT_EQ(block.rowScale, 600);
  // The class shown first: the first of 0.5, 1 and 2 hours the row offers.
  EXPECT_EQ(block.dimension3, 1);
  EXPECT_EQ(block.conn1.width, 500);
  EXPECT_EQ(block.length, 360);
}

TEST_F(FireDampersTest, AVerticalDamperInAPlanIsSeenAlongItsAxis) {
  // Both rows have the same mark and section and differ in the installation kind, 2 and 0, so nSet
  // is what shows which one was taken.
  Table(27, RectRow("V-1", 2, 0, 100, 900, 300, 300) + RectRow("V-1", 0, 0, 100, 900, 300, 300));
  Steps(R"([{"choose": "pComboBoxSet", "item": "Вертикальная"}, {"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  TStopFireDlg dialog(&ui::Application(), block, vent::equip::EmptySFX(), 1);
  dialog.ShowModal();
  EXPECT_TRUE(Failure().empty()) << Failure();
  // Choosing the vertical kind also turns the view, and the checkbox is locked along with it.
  EXPECT_EQ(dialog.Params.axis, 1);
  EXPECT_FALSE(dialog.pCheckBoxNos->Enabled());
  EXPECT_EQ(dialog.record.nSet, 2);
}

TEST_F(FireDampersTest, WithoutATableNothingIsOfferedAndOkStaysDisabled) {
  // No table is written in this test, and Cancel is the one way out, since OK has no article to
  // confirm.
  Steps(R"([{"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  TStopFireDlg2 dialog(&ui::Application(), block, vent::equip::EmptySFX(), 1);
  dialog.ShowModal();
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(dialog.pComboBoxMarka->Items().Count(), 0);
  EXPECT_FALSE(dialog.pButtonOk->Enabled());
  EXPECT_FALSE(dialog.pButtonHar->Enabled());
  EXPECT_TRUE(ui::LayoutFaults(dialog).empty()) << ui::LayoutFaults(dialog).front();
}

}  // namespace

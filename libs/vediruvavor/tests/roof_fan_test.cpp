// The roof fan: its points and views, joining a duct end, its block, its texts and its dialog.
#include "fitting_fixture.h"

#include "vediruvavor/equipment/fan_spec_text.h"
#include "hostapi/objects.h"
#include "vediruvavor/equipment/roof_fan.h"
#include "vediruvavor/forms/equipment/roof_fan_dlg.h"

namespace {

using vent::equip::CRecordVentRoof;
using vent::equip::CVentRoof;

// Columns: designation, purpose, discharge, material, number, blades, t0, motor, P, n, flow and
// pressure ranges, mass, H, H2, H1, D, D1, D2, d, price, picture.
const char* kRoofRows =
    "\"КРОВ-4\"  1  0  3  4  6  40  \"АИР63А4\"  0.37  1370  1000  3000  50  300  28  700  250  0  800  560  0  400  "
    "9100  \" \"\r\n"
    "\"КРОВ-5В\"  1  1  3  5  6  40  \"АИР71А4\"  0.75  1390  2500  6000  80  400  41  900  300  300  900  900  700  "
    "500  12000  \" \"\r\n";

class RoofFanTest : public FittingFixture {
 protected:
  // A row with a side discharge, built on the empty row. An h1 of 0 means a fan without an intake
  // pipe, the case that several tests turn on.
  static CRecordVentRoof Row(float h1) {
    CRecordVentRoof r = vent::equip::NoRoofRow();
    std::strcpy(r.MK_VENT, "R-4");
    r.Vbros = 0, r.kNazn = 1, r.N_Vent = 4, r.H = 700, r.H2 = 250, r.H1 = h1, r.D = 800, r.D1 = 560, r.D2 = 0, r.d = 400;
    return r;
  }
};

TEST_F(RoofFanTest, WithoutAnIntakePipeConnectionTwoLies200AboveConnectionOne) {
  CVentRoof fan;
  fan.row = Row(0);
  // With the flag cleared ApplyRow leaves the anchor alone. The fan named fresh keeps the flag's
  // initial value and gets anchor 1.
  fan.newElement = false;
  fan.data.anchor = 2;
  fan.ApplyRow();
  EXPECT_EQ(fan.data.anchor, 2);  // a placed fan keeps its anchor
  CVentRoof fresh;
  fresh.row = Row(0);
  fresh.ApplyRow();
  EXPECT_EQ(fresh.data.anchor, 1);
  fresh.DrawShape(-1);
  // Read after DrawShape, which sets the positions of the connections.
  EXPECT_NEAR(fresh.data.conn2.y - fresh.data.conn1.y, 200, 1e-9);
  EXPECT_EQ(fresh.data.conn2.axisCode, 2);
  // The section view's menu has no anchor change; in a plan the angle items stay.
  fresh.SetRequestMenu();
  EXPECT_EQ(fresh.menu, 916);
  // Giving the same fan an intake pipe changes its menu from 916 to 859. The row is applied again
  // before the menu is asked for.
  fresh.row.H1 = 300;
  fresh.ApplyRow();
  fresh.SetRequestMenu();
  EXPECT_EQ(fresh.menu, 859);
}

TEST_F(RoofFanTest, ThePreviewScalesTheCasingTo600) {
  CVentRoof fan;
  CRecordVentRoof row = Row(300);
  // The row is scaled in place, so the caller passes a copy it can lose. The factor is 600 / 800 =
  // 0.75, which takes d from 400 to 300 and H1 from 300 to 225.
  fan.DrawPreview(1, row);
  EXPECT_FLOAT_EQ(row.D, 600);
  EXPECT_FLOAT_EQ(row.d, 300);
  EXPECT_FLOAT_EQ(row.H1, 225);
  EXPECT_FALSE(fan.newElement);
  EXPECT_EQ(fan.data.axis, 1);  // a plan
}

TEST_F(RoofFanTest, InAPlanItJoinsOnlyAnUpwardDuctEndThatIsNoFan) {
  CVentRoof fan;
  vent::ParamTest c{};
  c.type = 6;
  c.axisCode = 1;
  EXPECT_TRUE(fan.ConnectionAccepted(c));
  c.axisCode = 0;
  EXPECT_FALSE(fan.ConnectionAccepted(c));
  // Back to the accepted axis code, so that the refusals in the loop are due to the type alone.
  c.axisCode = 1;
  for (const int fanType : {15, 23, 24, 25, 26}) {
    c.type = fanType;
    EXPECT_FALSE(fan.ConnectionAccepted(c)) << fanType;
  }
}

TEST_F(RoofFanTest, TheBlockKeepsTheWholeRowIn511Bytes) {
  CVentRoof fan;
  fan.row = Row(300);
  fan.ApplyRow();
  fan.data.axis = 1;
  // This width is not taken from the row. Finding it again after ReadStored shows that the block
  // keeps the element's data beside the row.
  fan.data.conn3.width = 2000;
  const std::int32_t object = fan.PlaceFinal(0, 0, 0);
  ASSERT_NE(object, 0);
  EXPECT_EQ(dt::GetMacroParamSize(object), 511);
  CVentRoof back;
  ASSERT_TRUE(back.ReadStored(object));
  EXPECT_STREQ(back.row.MK_VENT, "R-4");
  EXPECT_FLOAT_EQ(back.row.d, 400);
  EXPECT_EQ(back.data.conn3.width, 2000);
  // Connection one takes the intake diameter d and connection two the casing size D.
  EXPECT_EQ(back.data.conn1.width, 400);
  EXPECT_EQ(back.data.conn2.width, 800);
}

TEST_F(RoofFanTest, SpecificationTextsOfTheRoofAndDuctFans) {
  std::string name, designation;
  vent::equip::FanSpecText(name, designation, true, false, "Вентилятор канальный", 1, "K-1", "M-1", 0.37f, 1370);
  EXPECT_EQ(name, "Вентилятор канальный прямоугольного сечения\r\nв комплекте с электродвигателем N=0.37 кВт,  n=1370 об/мин");
  EXPECT_EQ(designation, "K-1\r\nM-1");
  // A motor is passed here with zero power and speed, and neither text mentions it.
  vent::equip::FanSpecText(name, designation, false, false, "Вентилятор канальный", 0, "K-2", "M-2", 0, 0);
  EXPECT_EQ(name, "Вентилятор канальный\r\nкруглого сечения\r\nK-2");
  EXPECT_EQ(designation, "K-2");
  CVentRoof fan;
  fan.row = Row(0);
  fan.SpecText(name, designation, false, false);
  // Row() fills in no motor, so the name ends with the designation.
  EXPECT_EQ(name, "Вентилятор крышный\r\nR-4");
}

TEST_F(RoofFanTest, TheDialogOffersTheDischargesAndHandsBackTheSwappedRow) {
  Table(24, kRoofRows);
  Steps(R"([{"click": "pButtonOk"}])");
  vent::CElemData block = Empty();
  CRecordVentRoof row = vent::equip::NoRoofRow();
  ASSERT_TRUE(vent::equip::RunVentRoofDlg(1, block, row));
  EXPECT_TRUE(Failure().empty()) << Failure();
  // Nothing was picked before OK, so the dialog returned the first row of the table.
  EXPECT_EQ(platform::FromCp1251(row.MK_VENT), "КРОВ-4");
  // After the designation the row reads 1, 0: purpose first, then discharge. The two must not
  // change places on the way from the table to the record.
  EXPECT_FLOAT_EQ(row.Vbros, 0);  // column 3
  EXPECT_FLOAT_EQ(row.kNazn, 1);  // column 2
  EXPECT_FLOAT_EQ(row.d, 400);
  EXPECT_FLOAT_EQ(block.rowP, 9100);

  Steps(R"([{"click": "pButtonCancel"}])");
  vent::equip::TVentRoofDlg dialog(&ui::Application(), vent::equip::DialogRowOf(vent::equip::NoRoofRow()), Empty(), 1);
  // Set before showing, so the dialog starts with no discharge chosen.
  dialog.current.kIsp = -1;
  dialog.ShowModal();
  EXPECT_EQ(Items(*dialog.pComboBoxIspKonstr), (std::vector<std::string>{"боковой", "верхний"}));
  EXPECT_EQ(dialog.pEditH->Text(), "0.000");
  // The first row has 400 and the second 500, so this also tells which row is shown.
  EXPECT_EQ(dialog.pGrid->Cell(1, 1), "400");  // the intake diameter
  // The height field of the intake pipe is hidden, as the first row has H1 0.
  EXPECT_FALSE(dialog.pEditH1->Visible());
}

}  // namespace

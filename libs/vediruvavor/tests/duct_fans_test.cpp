// The duct fans: points and link words, menus, stored blocks, texts and their dialogs.
#include "fitting_fixture.h"

#include <algorithm>

#include "vediruvavor/forms/equipment/duct_fan_dlg.h"
#include "duct_pieces.h"
#include "vediruvavor/equipment/duct_fans.h"
#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/elements/const_rect.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"

namespace {

using vent::equip::CRecordVentCnl;
using vent::equip::CRecordVentCnl2;
using vent::equip::CVentCnl;
using vent::equip::CVentCnl2;

// Rectangular: designation, purpose, orientation, material, number, blades, t0, motor, P, n, ranges,
// mass, L, A, B, price, picture.
const char* kRectRows =
    "\"КАН-50-25\"  0  0  3  2.5  7  40  \"M-1\"  0.25  2500  300  1500  50  400  13  600  500  250  7000  \" \"\r\n";
// Round: designation, purpose, surface, orientation, material, number, blades, t0, motor, P, n,
// ranges, mass, L, L1, L2, L3, L4, d, D, A, price, picture.
const char* kRoundRows =
    "\"КАНК-200\"  0  1  0  3  2  7  40  \"M-2\"  0.12  2600  200  900  40  300  5  400  40  60  60  40  200  320  0  "
    "4000  \" \"\r\n";

// Builds catalogue rows by hand, so the fans can be tested without a table. A test sets `row`,
// then calls `ApplyRow` to carry it into `data`; fields of `data` set by the test come after that
// call.
class DuctFansTest : public FittingFixture {
 protected:
  // Only the section varies; the length stays 600, which the point and placement tests count on.
  static CRecordVentCnl RectRow(float a, float b) {
    CRecordVentCnl r{};
    std::strcpy(r.MK_VENT, "K");
    r.kNazn = 0, r.Orient = 0, r.N_Vent = 2.5f, r.L = 600, r.A = a, r.B = b;
    return r;
  }
  // `l3` and `l4` vary because both being zero means a fan without a discharge part. The length
  // stays 400 and the diameter 200, the size of the duct it is later cut into.
  static CRecordVentCnl2 RoundRow(float l3, float l4) {
    CRecordVentCnl2 r{};
    std::strcpy(r.MK_VENT, "KR");
    r.N_Vent = 2, r.L = 400, r.L1 = 40, r.L2 = 60, r.L3 = l3, r.L4 = l4, r.d = 200, r.D = 320, r.m = 5;
    return r;
  }
};

TEST_F(DuctFansTest, ASquareFanIsNeverOfferedTheTurn) {
  struct Case {
    float a, b;
    std::uint8_t angle;
    int menu;
  };
  // Without connection records: 849 or 850; with them the angle items decide.
  const Case cases[] = {{400, 400, 0, 849}, {500, 250, 0, 850}};
  // Both cases have angle 0, so the section alone decides: equal sides give 849, 500 by 250 gives
  // 850.
  for (const Case& c : cases) {
    CVentCnl fan;
    fan.row = RectRow(c.a, c.b);
    fan.ApplyRow();
    fan.data.angleInput = c.angle;
    fan.SetRequestMenu();
    EXPECT_EQ(fan.menu, c.menu) << c.a << "x" << c.b;
  }
}

TEST_F(DuctFansTest, PointsAndLinkWords) {
  CVentCnl fan;
  fan.row = RectRow(500, 250);
  fan.ApplyRow();
  fan.data.anchor = 2;
  fan.DrawShape(-1);
  // The distance between the ends is the row's length even when the fan is held by connection 2.
  EXPECT_NEAR(fan.data.conn2.x - fan.data.conn1.x, 600, 1e-9);
  EXPECT_EQ(fan.data.conn1.axisCode, 0);
  // The link words are worked out while drawing, so a changed axis needs another `DrawShape`. Axis
  // 2 gives -2 at the first connection and 2 at the second: equal size, opposite sign.
  fan.data.axis = 2;
  fan.DrawShape(-1);
  EXPECT_EQ(fan.data.conn1.axisCode, -2);
  EXPECT_EQ(fan.data.conn2.axisCode, 2);

  // A round fan without a discharge part: connection 3 on connection 2, or at the origin from 2.
  for (const int anchor : {1, 2}) {
    CVentCnl2 round;
    round.row = RoundRow(0, 0);
    round.ApplyRow();
    round.data.anchor = static_cast<std::int16_t>(anchor);
    round.DrawShape(-1);
    EXPECT_NEAR(round.data.conn3.x, round.data.conn2.x, 1e-9) << anchor;
    // The third point stands at 0.05 across the axis, not at zero, whichever connection is the
    // anchor.
    EXPECT_NEAR(round.data.conn3.y, 0.05, 1e-9);
  }
  // Type 6 with a zero `b` is the end of a round duct: the round fan takes it, the rectangular one
  // refuses. Type 23 below is refused with the same zero `b`, so the section alone is not enough.
  vent::ParamTest c{};
  c.type = 6;
  c.b = 0;
  CVentCnl2 round;
  EXPECT_TRUE(round.ConnectionAccepted(c));
  EXPECT_FALSE(fan.ConnectionAccepted(c));
  c.type = 23;
  EXPECT_FALSE(round.ConnectionAccepted(c));
}

TEST_F(DuctFansTest, BlocksKeepTheWholeRows) {
  CVentCnl rect;
  rect.row = RectRow(500, 250);
  rect.ApplyRow();
  const std::int32_t a = rect.PlaceFinal(0, 0, 0);
  // The sizes of the stored blocks, 495 and 519 bytes, are part of the drawing format: a field
  // added to a row or resized changes them, and blocks already stored would no longer match.
  EXPECT_EQ(dt::GetMacroParamSize(a), 495);
  CVentCnl2 round;
  round.row = RoundRow(60, 40);
  round.ApplyRow();
  const std::int32_t b = round.PlaceFinal(1000, 0, 0);
  EXPECT_EQ(dt::GetMacroParamSize(b), 519);
  // A fresh element, so the values checked below can come only from the stored block.
  CVentCnl2 back;
  ASSERT_TRUE(back.ReadStored(b));
  EXPECT_FLOAT_EQ(back.row.D, 320);
  EXPECT_FLOAT_EQ(back.data.rowT, 100) << "L3 + L4 where the scheme reads them";
  EXPECT_FLOAT_EQ(back.data.massPerMetre, 5) << "the mass where the specification reads it";
  EXPECT_EQ(back.data.dimension2, 320);
  std::string name, designation;
  back.SpecText(name, designation, false, false);
  EXPECT_EQ(name, "Вентилятор канальный\r\nкруглого сечения\r\nKR");
}

// The -1 values mean that nothing is chosen yet, and the form falls back on the table's single
// row. The height is typed in metres and stored in millimetres, 2.5 becoming 2500; the price of
// 4000 from the row lands in `rowP`. The second form opens on the row the first one filled in.
TEST_F(DuctFansTest, TheRoundDialogShowsTheWallSurfaceAndTheHeightGoesIntoThePlan) {
  Table(26, kRoundRows);
  Steps(R"([{"type": "pEditH", "text": "2.5"}, {"click": "pButtonOk"}])");
  vent::CElemData block = Empty();
  CRecordVentCnl2 row{};
  row.kNazn = row.Set = row.Orient = -1;
  ASSERT_TRUE(vent::equip::RunVentCnlDlg2(1, block, row));
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(block.z, 2500);
  EXPECT_FLOAT_EQ(row.Set, 1);
  EXPECT_FLOAT_EQ(block.rowP, 4000);

  // `ShowModal` returns only when the script closes the form, so the steps are loaded before it.
  // The controls can still be read afterwards, as the form object lives on.
  Steps(R"([{"click": "pButtonCancel"}])");
  vent::equip::TVentCnlDlg2 dialog(&ui::Application(), row, Empty(), 1);
  dialog.ShowModal();
  ASSERT_GE(dialog.pComboBoxIspKonstr->ItemIndex(), 0);
  EXPECT_EQ(dialog.pComboBoxIspKonstr->Items()[dialog.pComboBoxIspKonstr->ItemIndex()], "стена");
  EXPECT_EQ(dialog.pGrid->Cell(1, 1), "200");
}

// A placed fan's height between the millimetres the form shows (a mirror or a move left it there)
// stays to the last digit through an unchanged OK; a typed height is taken as typed.
TEST_F(DuctFansTest, AnUnchangedOkKeepsAPlacedFansExactHeight) {
  Table(26, kRoundRows);
  for (const auto& [steps, height] :
       {std::pair{R"([{"click": "pButtonOk"}])", 2500.4}, {R"([{"type": "pEditH", "text": "2.5"}, {"click": "pButtonOk"}])", 2500.0}}) {
    SCOPED_TRACE(steps);
    Steps(steps);
    vent::CElemData block = Empty();
    block.z = 2500.4;
    // The designation, purpose, surface and orientation match the table's row, so the form opens
    // on a fan that the catalogue has.
    CRecordVentCnl2 row = RoundRow(60, 40);
    std::strcpy(row.MK_VENT, "КАНК-200");
    row.kNazn = 0, row.Set = 1, row.Orient = 0;
    ASSERT_TRUE(vent::equip::RunVentCnlDlg2(1, block, row));
    EXPECT_TRUE(Failure().empty()) << Failure();
    // An exact comparison: a looser one, to the millimetre, would let 2500 pass for 2500.4.
    EXPECT_DOUBLE_EQ(block.z, height);
  }
}

// A rectangular row has no surface column, which is why the surface list has to stay hidden here
// while the round form shows it.
TEST_F(DuctFansTest, TheRectangularDialogTakesItsPurposeFromThePurposeColumn) {
  Table(25, kRectRows);
  Steps(R"([{"click": "pButtonCancel"}])");
  CRecordVentCnl row{};
  row.kNazn = row.Orient = -1;
  vent::equip::TVentCnlDlg dialog(&ui::Application(), row, Empty(), 1);
  dialog.ShowModal();
  EXPECT_EQ(Items(*dialog.pComboBoxIspNazn), (std::vector<std::string>{"Общего назначения"}));
  EXPECT_EQ(Items(*dialog.pComboBoxMarka), (std::vector<std::string>{"КАН-50-25"}));
  EXPECT_EQ(dialog.pGrid->Cell(1, 1), "500х250");
  EXPECT_FALSE(dialog.pComboBoxIspKonstr->Visible());
}

}  // namespace

namespace {

// Adds ducts to the drawing for the fans to join or cut. A fan finds a duct's ends through the
// connections of the current command, so a duct that is only drawn is not enough.
class DuctFanPlacementTest : public DuctFansTest {
 protected:
  // A straight duct from (0, 0) along x, its connections in the system.
  static void DrawDuct(vent::CElement& duct, double a, double b, double l) {
    // A failed ASSERT leaves this helper alone, not the test that called it, and it compiles only
    // in a function returning void.
    ASSERT_NE(duct_pieces::DrawDuct(duct, a, b, l), 0);
    vent::CurrentCommand(vent::Frame::Instance())->AddConnections(duct.type, duct.data);
  }
  static std::vector<double> DuctLengths(int type) { return duct_pieces::DuctLengths(type); }
};

TEST_F(DuctFanPlacementTest, AFanSnapsToADuctEndOfItsKindKeepingItsOwnSizeAndItsHeightWhenPlacedFree) {
  vent::CConstRect duct;
  DrawDuct(duct, 250, 500, 1000);  // the duct stands on its narrow side
  CVentCnl fan;
  fan.row = RectRow(500, 250);
  fan.ApplyRow();
  // Differs from the duct's height of 0, so that the snap visibly replaces it and the free
  // placement at the end visibly brings it back.
  fan.data.z = 2700;
  // The point lies 1 and 2 off the duct's end at (1000, 0), and the snap moves the fan exactly
  // onto that end. The row keeps 500 by 250; the fan is turned instead, giving 250 by 500 at its
  // connection once the geometry is updated.
  ASSERT_TRUE(fan.SnapToElement(1001, 2, true));
  EXPECT_NEAR(fan.data.x, 1000, 1e-6);
  EXPECT_NEAR(fan.data.z, 0, 1e-6);
  EXPECT_EQ(fan.data.orientation, 1) << "turned to the duct's tall section";
  EXPECT_EQ(fan.data.axis, 0);
  fan.UpdateGeometry(-1);
  EXPECT_DOUBLE_EQ(fan.data.conn1.width, 250);
  EXPECT_DOUBLE_EQ(fan.data.conn1.height, 500);
  EXPECT_EQ(fan.savedHeightValid, 1);

  CVentCnl2 round;
  round.row = RoundRow(60, 60);
  round.ApplyRow();
  // The same point has just accepted the rectangular fan, so the refusal comes from the kind of
  // the end and not from the distance.
  EXPECT_FALSE(round.SnapToElement(1001, 2, true)) << "a round fan never joins a rectangular end";

  // Far from both ends of the duct, so nothing is there to snap to.
  fan.cursorX = 5000, fan.cursorY = 5000;
  ASSERT_TRUE(fan.Place());
  EXPECT_NEAR(fan.data.z, 2700, 1e-6) << "placed free-standing at the height it had before the snap";
}

TEST_F(DuctFanPlacementTest, ARoundFanPutIntoADuctBreaksIt) {
  vent::CConstCir duct;
  DrawDuct(duct, 200, 0, 2000);
  CVentCnl2 fan;
  fan.row = RoundRow(60, 60);
  fan.ApplyRow();
  fan.data.anchor = 1;
  fan.data.insertIntoDuct = 1;
  fan.data.x = 500, fan.data.y = 3;
  fan.cursorX = 500, fan.cursorY = 3;
  fan.UpdateGeometry(-1);
  // `PlacementAccepted` is more than a question: it breaks the duct itself. The fan is held by
  // connection 1 at 500 and is 400 long, so 500 is left before it and 2000 - 500 - 400 = 1100
  // after it. The pick may be 3 off the axis.
  ASSERT_TRUE(fan.PlacementAccepted(500, 3));
  EXPECT_EQ(DuctLengths(6), (std::vector<double>{500, 1100}));
  fan.data.insertIntoDuct = 0;
  EXPECT_TRUE(fan.PlacementAccepted(500, 3)) << "free-standing: nothing to break";
}

TEST_F(DuctFanPlacementTest, APickOnAFreeEndJoinsItWhileAPickInsideADuctBreaksIt) {
  vent::CConstRect shortDuct, longDuct;
  ASSERT_NE(duct_pieces::DrawDuct(shortDuct, 150, 100, 400), 0);  // shorter than the fan, of another section
  ASSERT_NE(duct_pieces::DrawDuct(longDuct, 500, 250, 2000, 3000), 0);
  // Both ducts were drawn without entering their connections, so these are gathered here in one
  // go, before the fan looks for an end.
  vent::CurrentCommand(vent::Frame::Instance())->RebuildConnections();
  CVentCnl fan;
  fan.row = RectRow(500, 250);
  fan.ApplyRow();
  fan.data.anchor = 1;
  fan.data.insertIntoDuct = 1;
  // A pick follows a cursor move, as in a real session, because the move is what finds the end to
  // join. The coordinates are passed by address and the step may change them, so they are set
  // again before the pick.
  const auto moveAndPick = [&fan](double px, double py) {
    double x = px, y = py;
    fan.OnCursorStep(0, &x, &y, nullptr, nullptr, 1);
    x = px, y = py;
    fan.OnCursorStep(dt::kCommandPick, &x, &y, nullptr, nullptr, 0);
  };

  // Close to the short duct's free end at (0, 0). Cutting in there could not work, with a fan of
  // 600 in a duct of 400 and another section, so either message would show that the cut was tried
  // before the join.
  moveAndPick(1, 1);
  EXPECT_FALSE(Traced("Геометрия поперечного сечения"));
  EXPECT_FALSE(Traced("Элемент не разорвать"));
  ASSERT_EQ(PlacedOf(25).size(), 1u);
  const vent::CElemData joined = PlacedOf(25).front();
  EXPECT_NEAR(joined.conn1.x, 0, 1e-6);
  EXPECT_NEAR(joined.conn1.y, 0, 1e-6);
  EXPECT_NEAR(joined.conn2.x, -600, 1e-6) << "the fan continues the run away from the duct";
  EXPECT_EQ(DuctLengths(1), (std::vector<double>{400, 2000})) << "no duct broken";
  EXPECT_EQ(fan.data.insertIntoDuct, 1) << "the cut-in stays chosen for the next pick";

  moveAndPick(1000, 3002);
  ASSERT_EQ(PlacedOf(25).size(), 2u);
  // One 400 is the untouched short duct. The other is the rest of the long one, 2000 - 1000 - 600,
  // behind the fan that starts at 1000.
  EXPECT_EQ(DuctLengths(1), (std::vector<double>{400, 400, 1000})) << "the long duct is broken around the fan";
}

}  // namespace

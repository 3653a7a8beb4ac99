// The silencers: the code, the row in the block, the view rules and menus, the stored block and the
// selection dialogs.
#include "fitting_fixture.h"

#include "hostapi/objects.h"
#include "vediruvavor/forms/equipment/silencer_dlg.h"
#include "vediruvavor/equipment/silencers.h"
#include "ui/layout_check.h"

namespace {

using vent::equip::CSHSoundStopCom;
using vent::equip::CSoundStop;
using vent::equip::CSoundStop2;
using vent::equip::TSoundStopDlg;
using vent::equip::TSoundStopDlg2;

// Rectangular: mark, purpose, design, material, M, flows, L, L1, A, B, A1, B1, free area, price, picture.
std::string RectRow(const char* mk, int design, double area, int a, int b) {
  char text[512];
  // A1 and B1 come out 100 wider than A and B, so a 500 x 300 row has a 600 x 400 body. Apart from
  // the mark, only the design, the section and the free area differ between rows, which leaves
  // those to decide a selection.
  std::snprintf(text, sizeof text, "\"%s\"  0  %i  1  20  100  5000  1000  800  %i  %i  %i  %i  %g  5000  \" \"\r\n",
                mk, design, a, b, a + 100, b + 100, area);
  return text;
}

// Round: mark, purpose, design, execution, material, M, flows, L, L1, d, D, free area, price, picture.
std::string RoundRow(const char* mk, int execution, int d, int bigD) {
  char text[512];
  // Purpose 0 and design 1 are fixed, so the code of a chosen row starts at 100 and only the
  // execution adds to it.
  std::snprintf(text, sizeof text, "\"%s\"  0  1  %i  1  8  100  900  900  700  %i  %i  0.03  3000  \" \"\r\n", mk,
                execution, d, bigD);
  return text;
}

class SilencersTest : public FittingFixture {
 protected:
  // Builds a row in memory, without a table. Purpose 1 and design 3 are fixed, so variant 21 gives
  // the code 1321. A caller that wants a round row passes 0 for b and b1.
  static CSHSoundStopCom Row(float a, float b, float a1, float b1, int variant = 0) {
    CSHSoundStopCom r{};
    std::strcpy(r.MK, "S");
    r.purpose = 1, r.design = 3, r.variant = variant;
    r.A = a, r.B = b, r.A1 = a1, r.B1 = b1, r.L = 1000, r.L1 = 800, r.freeArea = 0.1f, r.mass = 20;
    r.qmin = 100, r.qmax = 900, r.material = 1;
    return r;
  }
};

TEST_F(SilencersTest, TheCodeHoldsPurposeDesignAndVariant) {
  vent::CElemData block = Empty();
  // The three parts share one decimal number: 1 x 1000 + 3 x 100 + 21 = 1321. The variant takes
  // the last two digits and the design one.
  vent::equip::EncodeSilencerCode(block, 1, 3, 21);
  EXPECT_EQ(block.variant, 1321);
  // None of the parts can be -1, so the zeros expected below must have been written by the
  // decoder.
  int p = -1, d = -1, v = -1;
  vent::equip::DecodeSilencerCode(block.variant, p, d, v);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(d, 3);
  EXPECT_EQ(v, 21);
  // A bare variant is a valid code: the digits above it are missing and read as purpose 0 and
  // design 0.
  vent::equip::DecodeSilencerCode(21, p, d, v);
  EXPECT_EQ(p, 0);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(v, 21);
  vent::equip::DecodeSilencerCode(2001, p, d, v);
  EXPECT_EQ(p, 2);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(v, 1);
}

TEST_F(SilencersTest, ARotatedRectangularRowIsWrittenExchangedAndReadBackAsItWas) {
  vent::CElemData block = Empty();
  // The orientation has to be set before the row is written, because the exchange of A with B and
  // of A1 with B1 happens during the writing. With 1 the width becomes B = 300 and the height A =
  // 500.
  block.orientation = 1;
  vent::equip::SilencerRowToParams(block, Row(500, 300, 600, 400), 1200, 4);
  EXPECT_EQ(block.conn1.width, 300);
  EXPECT_EQ(block.conn2.height, 500);
  EXPECT_EQ(block.conn3.width, 400);
  EXPECT_EQ(block.dimension3, 1200);
  EXPECT_EQ(block.thickness, 4);
  EXPECT_EQ(block.area, 0.1f);
  CSHSoundStopCom back{};
  double flow = 0;
  int velocity = 0;
  // Reading looks at the same orientation and exchanges the sides back. Without that the row would
  // return as 300 x 500 and no longer be the row that was put in.
  vent::equip::SilencerParamsToRow(back, flow, velocity, block);
  EXPECT_EQ(back.A, 500);
  EXPECT_EQ(back.B, 300);
  EXPECT_EQ(back.A1, 600);
  EXPECT_EQ(back.purpose, 1);
  EXPECT_EQ(back.design, 3);
  EXPECT_STREQ(back.MK, "S");

  // A round row is never exchanged; flow and velocity -1 leave the block's as they were.
  vent::CElemData round = Empty();
  round.orientation = 1;
  round.dimension3 = 700;
  // B is 0 here, so an exchange would leave the connection with a width of 0 instead of 200.
  vent::equip::SilencerRowToParams(round, Row(200, 0, 355, 0, 1), -1, -1);
  EXPECT_EQ(round.conn1.width, 200);
  EXPECT_EQ(round.conn3.width, 355);
  EXPECT_EQ(round.dimension3, 700);
}

TEST_F(SilencersTest, RoundRowsOfNoWiderBodyAreCoaxial) {
  vent::equip::CSHSoundStop2 r{};
  // Execution and purpose arrive as text and have to become numbers: "12" is purpose 12.
  std::strcpy(r.Isp, "2");
  std::strcpy(r.IspNaz, "12");
  // The body is 0.05 wider than the connection, which still counts as equal. The execution "2" is
  // therefore dropped and the variant becomes 0; with a body of 400 below it stays 2.
  r.s = 250, r.s3 = 250.05f, r.p = 1234.5;
  const CSHSoundStopCom row = vent::equip::SilencerRowOf(r);
  EXPECT_EQ(row.variant, 0);
  EXPECT_EQ(row.purpose, 12);
  EXPECT_EQ(row.B, 0);
  EXPECT_FLOAT_EQ(row.price, 1234.5f);
  r.s3 = 400;
  EXPECT_EQ(vent::equip::SilencerRowOf(r).variant, 2);
}

TEST_F(SilencersTest, ViewRulesAndMenus) {
  // All three flags start true, so a false afterwards is the work of the rules and not a leftover.
  bool rot = true, turn = true, axis = true;
  vent::CElemData block = Empty();
  vent::equip::SilencerRowToParams(block, Row(500, 300, 600, 400), -1, -1);
  // Insertion into a duct excludes a view along another axis: the rules put axis 1 back to 0 and
  // forbid both changing it and turning, while rotation stays allowed.
  block.insertIntoDuct = 1;
  block.axis = 1;
  vent::equip::SilencerViewRules(block, rot, turn, axis);
  EXPECT_EQ(block.axis, 0);
  EXPECT_FALSE(axis);
  EXPECT_TRUE(rot);
  EXPECT_FALSE(turn);

  // One silencer with the menu expected for it. A round one has b = 0, and snap is passed on as
  // the block's angleInput.
  struct Case {
    bool round;
    float b;
    int variant;
    std::int16_t axis;
    bool elements;
    std::uint8_t snap;
    int menu;
  };
  // The section decides first: a flat 500 x 300 body shares menu 850 with the round variant 2, and
  // a square 500 x 500 one shares 849 with the round variant 0. Variant 21 has menus of its own.
  const Case cases[] = {
      {false, 300, 0, 0, false, 0, 850}, {false, 500, 0, 0, false, 0, 849}, {false, 300, 0, 1, false, 0, 867},
      {false, 300, 0, 2, false, 0, 0},   {true, 0, 21, 0, false, 0, 863},   {true, 0, 2, 0, false, 0, 850},
      {true, 0, 0, 0, false, 0, 849},    {false, 300, 0, 0, true, 1, 891},  {false, 500, 0, 0, true, 0, 865},
      {false, 300, 0, 1, true, 0, 869},  {true, 0, 21, 0, true, 1, 897},    {true, 0, 2, 0, true, 0, 898},
      {true, 0, 0, 0, true, 1, 860},     {true, 0, 0, 1, true, 0, 869},     {true, 0, 0, 1, true, 1, 870}};
  for (const Case& c : cases) {
    // Nothing in the loop removes a duct again, so the cases without elements have to stand before
    // those with them.
    if (c.elements) AddSystemDuct(1);
    // The round class is held through a pointer to the rectangular one, so the call below has to
    // reach the menu of the actual class.
    std::unique_ptr<CSoundStop> s(c.round ? new CSoundStop2() : new CSoundStop());
    vent::equip::SilencerRowToParams(s->data, Row(500, c.b, 600, c.b + 100, c.variant), -1, -1);
    s->data.axis = c.axis;
    s->data.angleInput = c.snap;
    s->SetRequestMenu();
    EXPECT_EQ(s->menu, c.menu) << c.round << " " << c.b << " " << c.variant << " " << c.axis << " " << c.elements;
  }
}

TEST_F(SilencersTest, SquareAndCoaxialSilencersMatchAnyThirdConnection) {
  vent::CElemData far = Empty();
  // No shape reaches 5000 on all three axes, so a match can only come from the section and not
  // from the position.
  far.conn3.x = far.conn3.y = far.conn3.z = 5000;
  CSoundStop square;
  vent::equip::SilencerRowToParams(square.data, Row(400, 400, 500, 500), -1, -1);
  EXPECT_TRUE(square.SameEnd3(far));
  CSoundStop flat;
  vent::equip::SilencerRowToParams(flat.data, Row(500, 300, 600, 400), -1, -1);
  EXPECT_FALSE(flat.SameEnd3(far));
  CSoundStop2 coaxial, offAxis;
  // Variants 20 and 21 are the same both-ways row used in two ways: the last digit 0 is coaxial, 1
  // is off axis.
  vent::equip::SilencerRowToParams(coaxial.data, Row(200, 0, 355, 0, 20), -1, -1);
  vent::equip::SilencerRowToParams(offAxis.data, Row(200, 0, 355, 0, 21), -1, -1);
  EXPECT_TRUE(coaxial.SameEnd3(far));
  EXPECT_FALSE(offAxis.SameEnd3(far));
}

TEST_F(SilencersTest, AFlatSilencerTriesItsThirdPointAgainMovedTowardsTheInletAndKeepsIt) {
  CSoundStop flat;
  vent::equip::SilencerRowToParams(flat.data, Row(500, 300, 600, 400), -1, -1);
  // The shape must be laid out first, since the comparison works on the coordinates of connection
  // 3 that the layout computes.
  flat.DrawShape(-1);
  // Connection 3 stands 100 above connection 1: moved 200 towards it, it lies 100 below.
  vent::CElemData record = Empty();
  record.conn3.z = -100;
  EXPECT_TRUE(flat.SameEnd3(record));
  EXPECT_NEAR(flat.data.conn3.z, -100, 1e-9) << "the moved point stays";
  // Lays connection 3 out at +100 again. Without it the next try would start from the point
  // already moved to -100.
  flat.DrawShape(-1);
  record.conn3.z = 5000;
  // A failed comparison moves the point as well, so a caller can't count on the data being
  // unchanged after false.
  EXPECT_FALSE(flat.SameEnd3(record));
  EXPECT_NEAR(flat.data.conn3.z, -100, 1e-9);
  // A round one is never moved.
  CSoundStop2 offAxis;
  vent::equip::SilencerRowToParams(offAxis.data, Row(200, 0, 355, 0, 21), -1, -1);
  offAxis.DrawShape(-1);
  // This is the very point that matched the flat silencer after its move. The round one stays at
  // +100 and is refused.
  record.conn3.z = -100;
  EXPECT_FALSE(offAxis.SameEnd3(record));
  EXPECT_NEAR(offAxis.data.conn3.z, 100, 1e-9);
}

TEST_F(SilencersTest, ASnapThatFitsNothingLeavesTheHeightAndTurnsTheActivePartWithTheSection) {
  vent::CMainVent* command = vent::CurrentCommand(vent::Frame::Instance());
  command->usesConnections = true;
  // A straight duct along x from 0 to 1000, its axis at a height of 3000, registered with the
  // command as something to snap to.
  vent::CElemData duct = Empty();
  duct.conn1.width = duct.conn2.width = 500;
  duct.conn1.height = duct.conn2.height = 300;
  duct.conn2.x = 1000;
  duct.conn1.z = duct.conn2.z = 3000;
  duct.conn1.direction = 180;
  duct.buildResult = 2;
  command->AddConnections(1, duct);
  // A turned 400 x 200 silencer at 2500 mm: the 500 x 300 duct end is refused (another section).
  CSoundStop s;
  // Set before the row, so the silencer starts exchanged: 200 wide and 400 high, with a body of
  // 400 x 600. The refused snap below still returns it to orientation 0, which makes the body 600
  // x 400.
  s.data.orientation = 1;
  vent::equip::SilencerRowToParams(s.data, Row(400, 200, 600, 400), -1, -1);
  s.data.z = 2500;
  s.backup = s.data;
  EXPECT_FALSE(s.SnapToElement(1001, 1, true));
  EXPECT_EQ(s.data.z, 2500);
  EXPECT_EQ(s.data.orientation, 0) << "the duct's section turned it";
  EXPECT_EQ(s.data.conn3.width, 600);
  EXPECT_EQ(s.data.conn3.height, 400);
  EXPECT_EQ(s.needsDialog, 0);
  // The duct's own section snaps and takes the duct's height.
  CSoundStop fits;
  vent::equip::SilencerRowToParams(fits.data, Row(500, 300, 600, 400), -1, -1);
  fits.data.z = 2500;
  EXPECT_TRUE(fits.SnapToElement(1001, 1, true));
  EXPECT_EQ(fits.data.z, 3000);
}

TEST_F(SilencersTest, TheBlockIsWrittenAndReadAtItsSize) {
  CSoundStop s;
  s.stored.row = Row(500, 300, 600, 400);
  s.UnpackTail();
  // Flow and velocity are set after the unpacking, so that the unpacked row can't replace them
  // before the block is written.
  s.data.dimension3 = 1500;
  s.data.thickness = 4.4f;
  const std::int32_t object = s.PlaceFinal(0, 0, 0);
  ASSERT_EQ(dt::GetMacroParamSize(object), 460);
  CSoundStop back;
  ASSERT_TRUE(back.ReadStored(object));
  EXPECT_EQ(back.stored.flow, 1500);
  // The stored velocity is a whole number, so 4.4 comes back as 4.
  EXPECT_EQ(back.stored.velocity, 4);
  // Reading fills the working data too, not just the stored row: the body width from A1, the
  // length from L and dimension2 from L1.
  EXPECT_EQ(back.data.conn3.width, 600);
  EXPECT_EQ(back.data.length, 1000);
  EXPECT_EQ(back.data.dimension2, 800);

  // Without a stored row the row is rebuilt from the block before it is written.
  CSoundStop fresh;
  vent::equip::SilencerRowToParams(fresh.data, Row(400, 200, 500, 300), 900, 3);
  const std::int32_t second = fresh.PlaceFinal(2000, 0, 0);
  CSoundStop read;
  ASSERT_TRUE(read.ReadStored(second));
  EXPECT_EQ(read.stored.row.A, 400);
  EXPECT_EQ(read.stored.velocity, 3);

  std::vector<std::uint8_t> longer(461, 0);
  // Puts a block one byte too long on the same object. The reader goes by the exact size of 460
  // and refuses it, whatever its contents.
  ASSERT_TRUE(dt::SetMacroParam(object, longer.data(), 461, vent::kLibraryFile, "t", 29, 4));
  CSoundStop refused;
  EXPECT_FALSE(refused.ReadStored(object));
}

TEST_F(SilencersTest, EachSilencerJoinsDuctsOfItsOwnSection) {
  vent::ParamTest c{};
  // A b of 0 describes a round duct, and any real second side a rectangular one.
  c.b = 0;
  CSoundStop rect;
  CSoundStop2 round;
  EXPECT_FALSE(rect.ConnectionAccepted(c));
  EXPECT_TRUE(round.ConnectionAccepted(c));
  c.b = 250;
  EXPECT_TRUE(rect.ConnectionAccepted(c));
  EXPECT_FALSE(round.ConnectionAccepted(c));

  // The layout: connection 3 above connection 1, the stubs around the body.
  vent::equip::SilencerRowToParams(rect.data, Row(500, 300, 600, 400), -1, -1);
  // Anchored at the second connection, the body lies behind the origin, which puts connection 1 at
  // minus the length, -1000.
  rect.data.anchor = 2;
  EXPECT_EQ(rect.DrawShape(0), 2);
  EXPECT_NEAR(rect.data.conn1.x, -1000, 1e-9);
  EXPECT_NEAR(rect.data.conn3.z, 100, 1e-9);
  CSoundStop picture;
  vent::CElemData none = Empty();
  // A block without sizes gives nothing to draw, and the preview reports that with 0.
  EXPECT_EQ(picture.BuildDialogPreview(29, none), 0);
  EXPECT_NE(picture.BuildDialogPreview(30, round.data.conn1.width > 0 ? round.data : rect.data), 0);
}

TEST_F(SilencersTest, AZeroVelocitySelectsWithOneAndTheHeightIsTakenInMetres) {
  // The selection needs 360 / 3600 / 1 = 0.1 m² of free area. G-2 with 0.05 is too small, and of
  // the two G-1 rows the one with 0.2 is taken. A velocity of 0 can't be divided by, so 1 stands
  // in for it.
  Table(29, RectRow("G-1", 3, 0.2, 500, 300) + RectRow("G-1", 3, 0.3, 500, 300) + RectRow("G-2", 3, 0.05, 400, 200));
  Steps(R"([{"type": "pEditSpeed", "text": "0"}, {"type": "pEditWork", "text": "360"}, {"click": "pButtonCalc"},
            {"type": "pEditH", "text": "2.5"}, {"click": "pButtonOk"}])");
  vent::CElemData block = Empty();
  CSHSoundStopCom row = vent::equip::EmptySilencerRow();
  ASSERT_TRUE(vent::equip::RunSoundStopDlg(1, block, row));
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_STREQ(row.MK, "G-1");
  EXPECT_EQ(row.freeArea, 0.2f);
  EXPECT_EQ(block.thickness, 1);
  EXPECT_EQ(block.dimension3, 360);
  // The height typed is that of the underside, while the block keeps the axis: 2500 + 300 / 2 =
  // 2650.
  EXPECT_EQ(block.z, 2650);
  EXPECT_EQ(block.variant, 300);

  // A height of 1000 or more is taken in millimetres.
  Steps(R"([{"type": "pEditH", "text": "1500"}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::equip::RunSoundStopDlg(1, block, row));
  EXPECT_EQ(block.z, 1650);

  // The edit shows the velocity the selection used.
  Steps(R"([{"type": "pEditSpeed", "text": "0"}, {"click": "pButtonCalc"}, {"click": "pButtonCancel"}])");
  TSoundStopDlg dialog(&ui::Application(), row, block, 1);
  dialog.ShowModal();
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(dialog.pEditSpeed->Text(), "1");
}

TEST_F(SilencersTest, TheNotFoundMessageNamesThePossibleVelocityOfARowWithAFreeArea) {
  // At 2 m/s a flow of 3600 needs 0.5 m², more than either row has. The message then works back
  // from the row's area: 3600 / 3600 / 0.1 = 10 m/s. Z-0 has no area to divide by and must be
  // passed over.
  Table(29, RectRow("Z-0", 3, 0, 500, 300) + RectRow("Z-1", 3, 0.1, 500, 300));
  Steps(R"([{"type": "pEditWork", "text": "3600"}, {"type": "pEditSpeed", "text": "2"}, {"click": "pButtonCalc"},
            {"message": true, "button": "OK", "text": "Возможное значение скорости составит 10.00 м/с"},
            {"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  CSHSoundStopCom row = vent::equip::EmptySilencerRow();
  EXPECT_FALSE(vent::equip::RunSoundStopDlg(1, block, row));
  EXPECT_TRUE(Failure().empty()) << Failure();

  Steps(R"([{"click": "pButtonCancel"}])");
  TSoundStopDlg dialog(&ui::Application(), row, block, 1);
  dialog.ShowModal();
  // With 0 as the last argument there is no velocity to name, and the text leaves that sentence
  // out.
  EXPECT_EQ(dialog.NotFoundText(true, 0.5, 0).find("Возможное"), std::string::npos);
  EXPECT_NE(dialog.NotFoundText(false, 0.5, 0).find("заданным исполнением"), std::string::npos);
  EXPECT_TRUE(ui::LayoutFaults(dialog).empty()) << ui::LayoutFaults(dialog).front();
}

TEST_F(SilencersTest, ABothWaysRowChosenOffAxisKeepsVariant21) {
  // The three executions are 0 coaxial, 2 both ways and 1 off axis. Choosing off axis keeps rows 2
  // and 1, so R-1 drops out of the list.
  Table(30, RoundRow("R-1", 0, 200, 355) + RoundRow("R-2", 2, 200, 400) + RoundRow("R-3", 1, 250, 450));
  Steps(R"([{"click": "pSpeedButton2"}, {"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  TSoundStopDlg2 dialog(&ui::Application(), vent::equip::EmptySilencerRow(), block, 1);
  dialog.ShowModal();
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(Items(*dialog.pComboBoxMarka), (std::vector<std::string>{"R-2", "R-3"}));
  EXPECT_STREQ(dialog.selected.MK, "R-2");
  // The first digit keeps the row's own execution 2 and the second the way chosen, 1. Design 1 in
  // front of it makes the block's code 121.
  EXPECT_EQ(dialog.selected.variant, 21);
  EXPECT_EQ(dialog.Params.variant, 121);
  EXPECT_EQ(dialog.pEditSpeed->Text(), "4");
  EXPECT_TRUE(ui::LayoutFaults(dialog).empty()) << ui::LayoutFaults(dialog).front();
}

}  // namespace

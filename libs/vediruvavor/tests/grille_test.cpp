// The air grille and the ceiling diffuser: variant word, stored blocks, drawing, the selection.
#include "fitting_fixture.h"

#include "vediruvavor/equipment/diffuser.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/equipment/grille.h"
#include "vediruvavor/forms/equipment/grille_dlg.h"
#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/elements/cut_ins.h"
#include "vediruvavor/forms/fittings/cut_in_dlgs.h"
#include "hostapi/objects.h"

namespace {

using vent::equip::CPlaphCir;
using vent::equip::CReshetka;
using vent::equip::TReshetkaDlg;

// Marka, A, B, L, H, D, C, dL, Potok, Set, WP, Cam, Smin, Smax, dAr, IdMt, Qmin, Qmax, JPG, m, p.
std::string GrilleRow(const std::string& mk, double qmin, double qmax, const std::string& cam = "0",
                      const std::string& wp = "2") {
  char text[400];
  // Neck 300 x 200, face 340 x 240 and depth 60 are the sizes Sized() gives a grille. Rows from
  // here differ in designation, flow range, chamber and wp, where 0 is the ceiling, 1 the wall and
  // 2 both.
  std::snprintf(text, sizeof text,
                "\"%s\"  300  200  275  175  340  240  60  2  2  %s  \"%s\"  0.05  0.06  0.038  1  %g  %g  \" \"  1.6  "
                "420\r\n",
                mk.c_str(), wp.c_str(), cam.c_str(), qmin, qmax);
  return text;
}

// A chamber row of side, top and back executions with a 300 x 200 inlet.
const char* const kChamberRow =
    "\"KR-0\"  300  200  300  200  500  400  400  100  80  120  1  1  1  100  900  \" \"  \" \"  \" \"  \" \"  "
    "\" \"  \" \"  1  10  100\r\n";

// Adds to the fixture the surroundings a grille can be placed in: a chamber, a free duct end, a
// drawn duct with a cut-in, and the selection dialog. The tests set the data fields directly and
// call RefreshParts(), which builds the chamber or the cut-in the grille is to stand on.
class GrilleTest : public FittingFixture {
 protected:
  // A 300 x 200 grille for the chamber KR-0, its mounting height 2500.
  static void OnChamber(CReshetka& grille) {
    // Table 22 has to be written before this call, because RefreshParts() looks up the chamber
    // named in text2 there. If the name is not found, the grille stays plain and OnChamber() is
    // false.
    Sized(grille);
    grille.data.conn3.width = 200;
    std::snprintf(grille.data.text1, sizeof grille.data.text1, "A");
    std::snprintf(grille.data.text2, sizeof grille.data.text2, "KR-0");
    grille.data.optionFlag = 1;
    grille.data.z = 2500;
    grille.RefreshParts();
  }
  // The placed grille stands on its chamber's outlet.
  static void ExpectOnOutlet(CReshetka& grille) {
    // The outlet is taken from the chamber as placed, so the check holds for whatever position and
    // angle the chamber ended up with.
    const vent::CElemConn outlet = vent::equip::ChamberOutlet(*grille.chamber);
    double x = 0, y = 0, angle = 0;
    ASSERT_TRUE(dt::GetMacroPlacement(grille.placedObject, x, y, angle));
    EXPECT_NEAR(x, outlet.x, 1e-6);
    EXPECT_NEAR(y, outlet.y, 1e-6);
  }
  // conn1 is the neck that meets the duct, conn2 the visible face, and length the depth between
  // them.
  static void Sized(CReshetka& grille) {
    grille.data.conn1.width = 300, grille.data.conn1.height = 200;
    grille.data.conn2.width = 340, grille.data.conn2.height = 240;
    grille.data.length = 60;
  }
  // A straight duct along +y (300 x 200, or round 300) ending at (1000, 0) at the height z: a free
  // end facing 90 degrees.
  static void FreeDuctEnd(double z, double height = 200) {
    // Adds the duct to the connection list of the command without drawing it. That is enough for
    // tests that snap to a free end, but not for a cut-in, which needs a drawn duct under the
    // cursor.
    vent::CMainVent* command = vent::CurrentCommand(vent::Frame::Instance());
    command->usesConnections = true;
    vent::CElemData duct = Empty();
    duct.conn1.width = duct.conn2.width = 300;
    duct.conn1.height = duct.conn2.height = height;
    duct.conn1.x = duct.conn2.x = 1000;
    duct.conn1.y = -1000;
    duct.conn1.z = duct.conn2.z = z;
    // The directions point out of the duct: 270 at the start (1000, -1000) and 90 at the end
    // (1000, 0). A part hung on that end is therefore expected at angle 90.
    duct.conn1.direction = 270, duct.conn2.direction = 90;
    duct.buildResult = 2;
    // The height decides the type: above 0 the duct is rectangular, type 1; with 0 it is round,
    // type 6, and the width is its diameter.
    command->AddConnections(height > 0 ? 1 : 6, duct);
  }
  // A dialog over the table, with the room's flow and count typed.
  std::unique_ptr<TReshetkaDlg> Dialog(int flow, int count) {
    // The same values go into the edit fields and into the params behind them, where conn3.height
    // carries the flow of the room and thickness the number of grilles. The dialog gets the
    // address of block_, which as a member outlives it.
    auto d = std::make_unique<TReshetkaDlg>(nullptr, 1, &block_);
    d->pEditWork->SetText(std::to_string(flow));
    d->pEditCount->SetText(std::to_string(count));
    d->params.conn3.height = flow;
    d->params.thickness = static_cast<float>(count);
    return d;
  }
  // A 300 x 200 grille on a cut-in (branch length 210) over a drawn 500 x 300 duct from (0, 0)
  // to (1000, 0) at height 0.
  // The duct's material, sheet and density go into the cut-in cut into it.
  void OnCutInOverDuct(CReshetka& grille, std::int32_t material = 0, float thickness = 0, float density = 0) {
    // Cut-in rows: designation column unread, S, H, D, R, L, Isp, Mk, t, m, p.
    Table(18, "\"a\" 300 200 0 50 210 0 1 0.7 1.3 0\r\n");
    // With anchor 1 and length 1000 the duct runs along y = 0. It covers y from -250 to 250 and
    // heights from -150 to 150; the picks and expected heights in the cut-in tests follow from
    // these limits.
    vent::CElemData duct = vent::EmptyElemData();
    duct.materialIndex = material;
    duct.thickness = thickness;
    duct.density = density;
    duct.conn1.width = duct.conn2.width = 500;
    duct.conn1.height = duct.conn2.height = 300;
    duct.length = 1000;
    duct.anchor = 1;
    vent::CConstRect rect;
    ASSERT_NE(rect.DrawFromRecord(duct), 0);
    // The end points have to be in rect.data before it is handed to the connection list below.
    rect.UpdateGeometry(-1);
    // The duct is the system's: the cursor looks for ducts only in a system with elements.
    vent::CMainVent* command = vent::CurrentCommand(vent::Frame::Instance());
    command->usesConnections = true;
    command->AddConnections(1, rect.data);
    Sized(grille);
    grille.data.variant = vent::equip::EncodeGrilleVariant(0, 0, 0);
    grille.data.insertIntoDuct = 1;
    grille.RefreshParts();
    // A fatal assertion in a helper leaves the helper but not the test, so callers wrap this call
    // in ASSERT_NO_FATAL_FAILURE; without it they would go on with a null cutIn.
    ASSERT_TRUE(grille.OnCutIn());
  }
  vent::CElemData block_ = Empty();
};

TEST_F(GrilleTest, VariantWordDecodesAndEncodes) {
  struct Case {
    int word;
    int flow, mounting, placement;
  };
  // The units digit is the flow, the tens the mounting and the hundreds the placement: 121 gives
  // flow 1, mounting 2, placement 1, and 9 gives flow 9 with the rest 0, as no digit is checked
  // against a range.
  const Case decoded[] = {{121, 1, 2, 1}, {0, 0, 0, 0}, {10, 0, 1, 0}, {9, 9, 0, 0}, {111, 1, 1, 1}, {22, 2, 2, 0}};
  for (const Case& c : decoded) {
    const auto v = vent::equip::DecodeGrilleVariant(c.word);
    EXPECT_EQ(v.flow, c.flow) << c.word;
    EXPECT_EQ(v.mounting, c.mounting) << c.word;
    EXPECT_EQ(v.placement, c.placement) << c.word;
  }
  // Flow 2 and placement 2 are written as 0, so just the mounting remains: 0 + 1 x 10 + 0 = 10.
  // Decoding that word gives 0 for both, not the 2 that went in.
  EXPECT_EQ(vent::equip::EncodeGrilleVariant(2, 1, 2), 10);
  EXPECT_EQ(vent::equip::EncodeGrilleVariant(1, 2, 1), 121);
  // The older coding has the flow in the tens and the placement in the units. Read by the current
  // rule the same 12 would mean flow 2 and mounting 1, so a block has to be recognised as older
  // before its word is decoded.
  const auto older = vent::equip::DecodeOlderDiffuserVariant(12);
  EXPECT_EQ(older.flow, 1);
  EXPECT_EQ(older.placement, 2);
}

// In Windows-1251 the 26 characters take 26 bytes, of which the block keeps 24. Both rows of the
// table begin with those 24, and the "-2" row comes first, so reading back yields its designation
// and not the one the grille was given.
TEST_F(GrilleTest, TheBlockCutsLongDesignationsAndReadingBackTakesThemWholeFromTheTable) {
  const std::string longMk = "АМН 300x200 с клапаном ДКЛ";  // 26 characters
  Table(21, GrilleRow("АМН 300x200 с клапаном ДКЛ-2", 100, 300) + GrilleRow(longMk, 100, 300));
  CReshetka grille;
  std::snprintf(grille.data.text1, sizeof grille.data.text1, "%s", platform::ToCp1251(longMk).c_str());
  std::snprintf(grille.data.text2, sizeof grille.data.text2, "%s", "КР-2");
  grille.data.conn1.width = 300, grille.data.conn1.height = 200;
  grille.data.conn2.width = 340, grille.data.conn2.height = 240;
  grille.data.length = 60;
  grille.data.conn3.width = 250, grille.data.conn3.height = 1000, grille.data.thickness = 4;
  grille.data.variant = 121;
  grille.data.optionFlag = 1;
  grille.data.insertIntoDuct = 1;
  grille.data.density = 12.5f;
  // Both the chamber and the cut-in flags are set here, to show that the block leaves the chamber
  // byte at 0 regardless.
  const std::vector<std::uint8_t> bytes = grille.WriteBlock();
  ASSERT_EQ(bytes.size(), 182u);
  EXPECT_EQ(bytes[49], 0) << "the block never carries the on-chamber byte";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 84)), platform::ToCp1251(longMk).substr(0, 24));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 133)), "КР-2");

  // Cleared so that PlaceFinal() draws a plain grille that needs neither a chamber nor a duct.
  grille.data.optionFlag = 0;
  grille.data.insertIntoDuct = 0;
  const std::int32_t object = grille.PlaceFinal(0, 0, 0);
  ASSERT_EQ(dt::GetMacroParamSize(object), 182);
  CReshetka back;
  ASSERT_TRUE(back.ReadStored(object));
  // Both rows start with the stored 24 characters: the first one is taken whole.
  EXPECT_EQ(vent::equip::FieldText(back.data.text1, sizeof back.data.text1),
            platform::ToCp1251("АМН 300x200 с клапаном ДКЛ-2"));
  EXPECT_EQ(back.data.variant, 121);
  EXPECT_FLOAT_EQ(back.data.thickness, 4);
  EXPECT_FLOAT_EQ(back.data.density, 12.5f);
  EXPECT_EQ(back.data.optionFlag, 0);
  EXPECT_EQ(back.data.insertIntoDuct, 0);
  EXPECT_EQ(back.data.conn2.width, 340);
}

TEST_F(GrilleTest, BlocksOfAnotherSizeAreRefused) {
  CReshetka grille;
  grille.data.conn1.width = 300, grille.data.conn1.height = 200, grille.data.length = 60;
  const std::int32_t object = grille.PlaceFinal(0, 0, 0);
  // The block on a placed grille is replaced by one of 150 bytes. The size alone makes
  // ReadStored() refuse it, before any field is used.
  std::vector<std::uint8_t> shorter(150, 0);
  ASSERT_TRUE(dt::SetMacroParam(object, shorter.data(), 150, vent::kLibraryFile, "t", 21, 4));
  CReshetka back;
  EXPECT_FALSE(back.ReadStored(object));

  CPlaphCir diffuser;
  // 189 is the current diffuser block and 138 the older one. 182 is the size of a grille block, so
  // a grille cannot be read as a diffuser.
  EXPECT_TRUE(diffuser.StoredSizeAccepted(189));
  EXPECT_TRUE(diffuser.StoredSizeAccepted(138));
  EXPECT_FALSE(diffuser.StoredSizeAccepted(150));
  EXPECT_FALSE(diffuser.StoredSizeAccepted(182));
}

TEST_F(GrilleTest, AnOlderDiffuserIsReadByItsSizeAndWrittenBackCurrent) {
  vent::equip::OldDiffuserBlock old{};
  old.macro.width = 200;
  old.macro.thickness = 330;  // the flow per diffuser in the older form
  old.macro.anchor = 1;
  std::snprintf(old.designation, sizeof old.designation, "%s", "ПРМ 200");
  old.variant = 12;
  old.D = 400, old.C = 0, old.dL = 180;
  CPlaphCir maker;
  // This object merely carries the block: its own one is overwritten with the older structure on
  // the next line.
  const std::int32_t object = maker.PlaceFinal(0, 0, 0);
  ASSERT_TRUE(dt::SetMacroParam(object, &old, sizeof old, vent::kLibraryFile, "t", 10, 4));
  CPlaphCir back;
  ASSERT_TRUE(back.ReadStored(object));
  EXPECT_FALSE(back.currentForm);
  // Reading moves the older fields to their current places: the flow from thickness to
  // conn3.width, D to conn2.width and dL to length.
  EXPECT_EQ(back.data.conn3.width, 330);
  EXPECT_EQ(back.data.conn2.width, 400);
  EXPECT_EQ(back.data.length, 180);
  // Placing what was read writes the 189-byte form, so an older diffuser is converted by its first
  // rewrite.
  const std::int32_t again = back.PlaceFinal(0, 0, 0);
  EXPECT_EQ(dt::GetMacroParamSize(again), 189);
  CPlaphCir current;
  ASSERT_TRUE(current.ReadStored(again));
  EXPECT_TRUE(current.currentForm);
  EXPECT_EQ(vent::equip::FieldText(current.data.text1, sizeof current.data.text1), "ПРМ 200");
}

// Unlike the grille's, the diffuser's macro record keeps its on-chamber byte: read back it holds no
// chamber, yet it stays seated on one through every later write, as its drawing shows.
TEST_F(GrilleTest, ADiffuserReadBackFromAChamberIsPlainButStaysSeated) {
  for (const std::uint8_t onChamber : {0, 1}) {
    CPlaphCir placed;
    placed.data.conn1.width = 200, placed.data.conn2.width = 400, placed.data.length = 180;
    placed.data.optionFlag = onChamber;
    const std::vector<std::uint8_t> bytes = placed.WriteBlock();
    ASSERT_EQ(bytes.size(), 189u);
    EXPECT_EQ(bytes[49], onChamber);
    CPlaphCir maker;
    const std::int32_t object = maker.PlaceFinal(0, 0, 0);
    // The bytes go straight onto a plain diffuser, so the chamber flag can be tested without a
    // chamber in any table.
    ASSERT_TRUE(dt::SetMacroParam(object, bytes.data(), 189, vent::kLibraryFile, "t", 10, 4));
    CPlaphCir back;
    ASSERT_TRUE(back.ReadStored(object));
    EXPECT_FALSE(back.OnChamber()) << "a diffuser read back places no chamber";
    // Seated() keeps the stored flag apart from OnChamber(). Were the two one, writing the
    // diffuser again would either lose byte 49 or call for a chamber.
    EXPECT_EQ(back.Seated(), onChamber != 0);
    EXPECT_EQ(back.WriteBlock()[49], onChamber) << "written again";
  }
}

TEST_F(GrilleTest, AnOlderDiffuserOpensOnTheRowOfItsDesignationOrNotAtAll) {
  // MK, d, h2, s2, L, Tip, Set, Cam, Smin, Smax, dAr, IdMt, Qmin, Qmax, JPG, m, p.
  const std::string exhaustOnly = "\"P-1\"  200  400  0  180  0  0  \"0\"  0.02  0.03  0.018  1  150  450  \" \"  1.8  520\r\n";
  const std::string supply = "\"P-2\"  200  400  0  180  1  0  \"0\"  0.02  0.03  0.018  1  150  450  \" \"  1.8  520\r\n";
  vent::CElemData block = Empty();
  std::snprintf(block.text1, sizeof block.text1, "P-2");
  block.variant = 12;  // older coding: a supply diffuser
  block.conn3.width = 300;
  vent::CElemData chamberBlock = Empty();
  bool currentForm = false;
  // P-2 is absent from this first table, so the dialog ends with a message instead of offering
  // P-1. No steps are loaded, because the call returns without waiting for a button.
  Table(10, exhaustOnly);
  EXPECT_FALSE(vent::equip::RunPlaphCirDlg2(1, block, chamberBlock, currentForm));
  EXPECT_TRUE(Traced("Данный не найдены!"));
  // Writing the table again replaces the file. The tens digit of 12 means supply, which is the
  // kind of row P-2, and its range of 150 to 450 holds the flow of 300.
  Table(10, exhaustOnly + supply);
  Steps(R"([{"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::equip::RunPlaphCirDlg2(1, block, chamberBlock, currentForm));
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_TRUE(currentForm);
  EXPECT_EQ(vent::equip::FieldText(block.text1, sizeof block.text1), "P-2");
  // The older block gives the flow of one diffuser in conn3.width. With a count of 1 the total in
  // conn3.height is 1 x 300.
  EXPECT_FLOAT_EQ(block.thickness, 1);
  EXPECT_DOUBLE_EQ(block.conn3.height, 300) << "one diffuser carries the whole flow";
  EXPECT_EQ(vent::equip::DecodeGrilleVariant(block.variant).flow, 1);
}

TEST_F(GrilleTest, TheDiffuserDialogListsTheRowsOfThePressedFace) {
  // Round 400, square 400 x 400, rectangular 600 x 300, all for both flow kinds.
  Table(10,
        "\"R\"  200  400  0  180  2  0  \"0\"  0  0  0.02  1  100  500  \" \"  1.8  0\r\n"
        "\"S\"  200  400  400  180  2  0  \"0\"  0  0  0.02  1  100  500  \" \"  1.8  0\r\n"
        "\"Q\"  250  600  300  170  2  0  \"0\"  0  0  0.03  1  100  500  \" \"  2.6  0\r\n");
  vent::CElemData block = Empty();
  vent::equip::TPlaphCirDlg2 d(nullptr, 1, &block);
  d.pEditWork->SetText("300");
  d.pEditCount->SetText("1");
  d.params.conn3.height = 300, d.params.thickness = 1;
  d.UpdateSizes(0);
  EXPECT_EQ(Items(*d.pComboBoxObozn), std::vector<std::string>{"R"}) << "the round face is pressed first";
  // Setting pressed does not refill the list by itself, so the change handler is called by hand. 0
  // is the round face, 1 the square and 2 the rectangular one.
  d.pressed = 2;
  d.pComboBoxSetChange();
  EXPECT_EQ(Items(*d.pComboBoxObozn), std::vector<std::string>{"Q"});
  // A rectangular face needs two size columns, 600 and 300, where a square one needs one; that is
  // the difference between 8 and 7.
  EXPECT_EQ(d.pGrid->ColCount(), 8);
  EXPECT_EQ(d.pGrid->Cell(1, 1), "600");
  EXPECT_EQ(d.pGrid->Cell(2, 1), "300");
  d.pressed = 1;
  d.pComboBoxSetChange();
  EXPECT_EQ(Items(*d.pComboBoxObozn), std::vector<std::string>{"S"});
  EXPECT_EQ(d.pGrid->ColCount(), 7);
}

TEST_F(GrilleTest, DiffuserFacesAndThePreviewOfAMissingNeck) {
  using vent::equip::FaceShape;
  // The second size decides: 0 means round, equal to the first means square, anything else
  // rectangular.
  EXPECT_EQ(vent::equip::FaceShapeOf(400, 0), FaceShape::Round);
  EXPECT_EQ(vent::equip::FaceShapeOf(400, 400), FaceShape::Square);
  EXPECT_EQ(vent::equip::FaceShapeOf(600, 300), FaceShape::Rectangular);
  vent::equip::CSHPlaph row{};
  // In a diffuser row D is the neck and h2 and s2 are the face. In the grille row they become s,
  // s2 and h2, and h stays 0 to mark a round neck. Set "1" moves to WP, and Set becomes "2".
  row.D = 250, row.h2 = 600, row.s2 = 300, row.L = 170;
  std::snprintf(row.Set, sizeof row.Set, "1");
  const vent::equip::CSHResh r = vent::equip::GrilleRowOfDiffuser(row);
  EXPECT_EQ(r.s, 250);
  EXPECT_EQ(r.h, 0);
  EXPECT_EQ(r.s2, 600);
  EXPECT_EQ(r.h2, 300);
  EXPECT_STREQ(r.Set, "2");
  EXPECT_STREQ(r.WP, "1");

  CPlaphCir diffuser;
  vent::CElemData block = Empty();
  // The preview is scaled by the neck, so one of 0.05 gives no drawing and 0 is returned; 200 with
  // the same face draws.
  block.conn1.width = 0.05;
  block.conn2.width = 400;
  EXPECT_EQ(diffuser.BuildPreview(block), 0) << "no scale for a neck below 0.1";
  block.conn1.width = 200;
  EXPECT_NE(diffuser.BuildPreview(block), 0);
}

TEST_F(GrilleTest, LinkWordsAndAcceptedConnections) {
  CReshetka grille;
  grille.data.conn1.width = 300, grille.data.conn1.height = 200, grille.data.length = 60;
  struct Case {
    std::int16_t axis, direction, link1;
  };
  // Axis 0 gives link 0. Axis 1 gives 1 or -1, depending on direction, and axis 2 with direction 0
  // gives -2. The face keeps -2 in these cases, since nothing is joined to it.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{1, 0, -1}, Case{2, 0, -2}}) {
    grille.data.axis = c.axis, grille.data.direction = c.direction;
    grille.DrawShape(-1);
    EXPECT_EQ(grille.data.conn1.axisCode, c.link1) << c.axis << "/" << c.direction;
    EXPECT_EQ(grille.data.conn2.axisCode, -2);
  }
  vent::ParamTest c{};
  c.type = 1, c.axisCode = 0, c.a = 300, c.b = 200;
  EXPECT_TRUE(grille.ConnectionAccepted(c));
  c.type = 21;
  EXPECT_FALSE(grille.ConnectionAccepted(c)) << "not onto another grille";
  // A b of 0 makes the section round. The same c, still of type 6, is accepted by the diffuser
  // below, whose neck is round.
  c.type = 6, c.b = 0;
  EXPECT_FALSE(grille.ConnectionAccepted(c)) << "a grille needs a rectangular connection";
  CPlaphCir diffuser;
  EXPECT_TRUE(diffuser.ConnectionAccepted(c));
  c.type = 10;
  EXPECT_FALSE(diffuser.ConnectionAccepted(c));
}

TEST_F(GrilleTest, MenusOfAnEmptySystemFollowTheAxisAndTheFace) {
  CReshetka grille;
  grille.data.axis = 0;
  grille.SetRequestMenu();
  EXPECT_EQ(grille.menu, 915);
  grille.data.axis = 1;
  grille.SetRequestMenu();
  EXPECT_EQ(grille.menu, 914);
  EXPECT_EQ(grille.name, "Решетка");
  struct Case {
    double d, c;
    std::int16_t axis;
    int menu;
  };
  // Round and square faces share menu 849, and a rectangular one has its own, 850. Turned out of
  // the plan to axis 1, the rectangular face gets 867.
  for (const Case& c : {Case{400, 0, 0, 849}, Case{400, 400, 0, 849}, Case{600, 300, 0, 850}, Case{600, 300, 1, 867}}) {
    CPlaphCir diffuser;
    diffuser.data.conn2.width = c.d, diffuser.data.conn2.height = c.c, diffuser.data.axis = c.axis;
    diffuser.SetRequestMenu();
    EXPECT_EQ(diffuser.menu, c.menu) << c.d << "x" << c.c << " axis " << c.axis;
  }
}

TEST_F(GrilleTest, SelectionByTheFlowOfOneGrille) {
  // 1000 m3/h over 4 grilles: 250 each.
  Table(21, GrilleRow("A", 250.05, 400) + GrilleRow("B", 100, 249.95) + GrilleRow("C", 250.1, 500));
  auto d = Dialog(1000, 4);
  d->UpdateSizes(0);
  d->SetDialogCaption();
  EXPECT_EQ(d->Caption(), "Решетка вытяжная") << "no system flow kind: the grille's own";
  EXPECT_DOUBLE_EQ(d->params.conn3.width, 250);
  EXPECT_EQ(Items(*d->pComboBoxObozn), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(vent::equip::FieldText(d->params.text1, sizeof d->params.text1), "A");
}

TEST_F(GrilleTest, AFlowOfZeroTakesTheMiddleOfTheFirstRow) {
  Table(21, GrilleRow("A", 100, 300));
  auto d = Dialog(0, 0);
  // The zeros are what an untouched dialog would hold. The flow becomes (100 + 300) / 2 = 200 and
  // the count becomes 1, so the division by the count has something to divide by.
  d->params.conn3.height = 0;
  d->params.thickness = 0;
  d->UpdateSizes(0);
  EXPECT_EQ(d->pEditWork->Text(), "200");
  EXPECT_EQ(d->pEditCount->Text(), "1");
}

TEST_F(GrilleTest, NothingQualifiesTheMessageNamesTheNearestRange) {
  Table(21, GrilleRow("A", 100, 300) + GrilleRow("B", 600, 1200));
  // 5000 lies beyond both ranges. 600-1200 is nearer than 100-300, so the message names it, the
  // list stays empty and OK is disabled.
  auto d = Dialog(5000, 1);
  d->messages = true;
  d->UpdateSizes(0);
  EXPECT_EQ(d->pComboBoxObozn->Items().Count(), 0);
  EXPECT_FALSE(d->pButtonOk->Enabled());
  EXPECT_TRUE(Traced("для одного воздухораспределителя 600-1200 м3/ч"));
}

TEST_F(GrilleTest, PlacementSplitsTheList) {
  Table(21, GrilleRow("CEIL", 100, 300, "0", "0") + GrilleRow("WALL", 100, 300, "0", "1") +
                GrilleRow("BOTH", 100, 300, "0", "2"));
  auto d = Dialog(200, 1);
  d->UpdateSizes(0);
  EXPECT_EQ(Items(*d->pComboBoxSet), (std::vector<std::string>{"Потолок", "Стена"}));
  // BOTH stands last in the table yet first in the list, and it appears under either placement.
  EXPECT_EQ(Items(*d->pComboBoxObozn), (std::vector<std::string>{"BOTH", "CEIL"}));
  d->pComboBoxSet->SetItemIndex(1);
  d->pComboBoxSetChange();
  EXPECT_EQ(Items(*d->pComboBoxObozn), (std::vector<std::string>{"BOTH", "WALL"}));
  // A row for both placements stores the one chosen.
  d->pComboBoxObozn->SetItemIndex(0);
  d->pComboBoxOboznChange();
  // The table gives 2 for this row, but the stored word needs a definite placement, so the chosen
  // wall, 1, goes into it.
  EXPECT_EQ(vent::equip::DecodeGrilleVariant(d->params.variant).placement, 1);
}

TEST_F(GrilleTest, TheChamberListIsReadOnceForAllRowsOfADesignation) {
  std::string rows;
  // Twenty rows share the designation A and name KR-0, KR-1 and KR-2 in turn. Table 22 has no
  // KR-2, so two chambers are offered, once each, and the read counter shows that the file is not
  // opened again for every row.
  for (int i = 0; i < 20; ++i) rows += GrilleRow("A", 100, 300, "KR-" + std::to_string(i % 3));
  Table(21, rows);
  // Chamber list: designation first (the rest of the columns as zeros).
  std::string chambers;
  for (const char* mk : {"KR-0", "KR-1"})
    chambers += std::string("\"") + mk +
                "\"  300  200  300  200  500  400  400  100  80  120  1  1  1  100  900  \" \"  \" \"  \" \"  \" \"  \" \"  "
                "\" \"  1  10  100\r\n";
  Table(22, chambers);
  auto d = Dialog(200, 1);
  d->UpdateSizes(0);
  EXPECT_EQ(d->chamberTableReads, 1);
  EXPECT_EQ(Items(*d->pComboBoxCam), (std::vector<std::string>{"KR-0", "KR-1"}));
  d->pButtonChoClick();
  EXPECT_EQ(d->chamberTableReads, 1) << "a new selection keeps the list read";
}

TEST_F(GrilleTest, OnAChamberOnePlacementWritesTheChamberAndTheGrilleOnItsOutlet) {
  Table(22, kChamberRow);
  CReshetka grille;
  OnChamber(grille);
  ASSERT_TRUE(grille.OnChamber());
  vent::CMainVent& command = *vent::CurrentCommand(vent::Frame::Instance());
  const int before = command.connections.Count();
  grille.cursorX = 1000, grille.cursorY = 500;
  // One call places two objects: the chamber at the cursor, and the grille on its outlet. Each has
  // a block of its own, 156 and 182 bytes.
  ASSERT_TRUE(grille.Place());
  ASSERT_NE(grille.chamberObject, 0);
  ASSERT_NE(grille.placedObject, 0);
  EXPECT_EQ(dt::GetMacroParamSize(grille.chamberObject), 156);
  EXPECT_EQ(dt::GetMacroParamSize(grille.placedObject), 182);
  EXPECT_GT(command.connections.Count(), before);
  ExpectOnOutlet(grille);
}

TEST_F(GrilleTest, AChamberNoLongerInTheTablePlacesThePlainGrille) {
  Table(22, "");
  CReshetka grille;
  grille.data.conn1.width = 300, grille.data.conn1.height = 200, grille.data.length = 60;
  std::snprintf(grille.data.text2, sizeof grille.data.text2, "GONE");
  grille.data.optionFlag = 1;
  grille.RefreshParts();
  // GONE is not in table 22, so RefreshParts() builds no chamber although the flag is set.
  // Placement then goes the plain way and leaves chamberObject at 0.
  EXPECT_FALSE(grille.OnChamber());
  grille.cursorX = 100, grille.cursorY = 100;
  ASSERT_TRUE(grille.Place());
  EXPECT_EQ(grille.chamberObject, 0);
  EXPECT_EQ(dt::GetMacroParamSize(grille.placedObject), 182);
}

TEST_F(GrilleTest, OnACutInTheCutInGoesIntoTheDuctAndTheGrilleOnItsBranch) {
  CReshetka grille;
  ASSERT_NO_FATAL_FAILURE(OnCutInOverDuct(grille));
  // Off the duct nothing is placed.
  grille.cursorX = 500, grille.cursorY = 3000;
  EXPECT_FALSE(grille.Place());
  // At y = 200 the pick is inside the duct, whose edge is at 250. Without a duct under the cursor
  // there is nothing to cut into, and Place() refuses as a whole instead of leaving a loose
  // grille.
  grille.cursorX = 500, grille.cursorY = 200;
  ASSERT_TRUE(grille.Place());
  ASSERT_NE(grille.cutIn->placedObject, 0);
  EXPECT_EQ(dt::GetMacroParamSize(grille.cutIn->placedObject), 118);
  EXPECT_EQ(dt::GetMacroParamSize(grille.placedObject), 182);
  const vent::CElemConn outlet = vent::CutInOutlet(*grille.cutIn);
  double x = 0, y = 0, angle = 0;
  ASSERT_TRUE(dt::GetMacroPlacement(grille.placedObject, x, y, angle));
  EXPECT_NEAR(x, outlet.x, 1e-6);
  EXPECT_NEAR(y, outlet.y, 1e-6);
  // Read back, the grille is plain.
  CReshetka back;
  ASSERT_TRUE(back.ReadStored(grille.placedObject));
  EXPECT_FALSE(back.OnCutIn());
  EXPECT_FALSE(back.OnChamber());
}

TEST_F(GrilleTest, OnACutInTheCutInWeighsWhatItsFormGivesIt) {
  // The catalogue row (steel of 7.85, 0.7 mm, 1.3 kg) scaled to the sheet of the duct the cut-in is
  // cut into: aluminium of 2.7, 1 mm. Its form, opened on the placed cut-in and closed with OK, must
  // give the same mass.
  CReshetka grille;
  ASSERT_NO_FATAL_FAILURE(OnCutInOverDuct(grille, 3, 1.0f, 2.7f));
  grille.cursorX = 500, grille.cursorY = 200;
  ASSERT_TRUE(grille.Place());
  // The block is read raw, so the comparison is with the mass that was stored and not with one
  // worked out again on reading.
  vent::CutInBlock stored{};
  ASSERT_EQ(dt::GetMacroParam(grille.cutIn->placedObject, &stored, sizeof stored), static_cast<int>(sizeof stored));
  // The mass grows with the thickness and with the density: 1.3 x 1.0 / 0.7 = 1.857 for the
  // thicker sheet, then x 2.7 / 7.85 = 0.639 for aluminium.
  const double expected = 1.3 * 1.0 / 0.7 * 2.7 / 7.85;
  EXPECT_NEAR(stored.macro.massPerMetre, expected, 1e-4);
  vent::CCutRect back;
  ASSERT_TRUE(back.ReadStored(grille.cutIn->placedObject));
  std::vector<vent::fit::Cs3dL> lengths;
  Steps(R"([{"form": "TCutRectDlg"}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowCutInDlg(18, 1, back.data, lengths));
  EXPECT_TRUE(Failure().empty()) << Failure();
  vent::CElemData edited = back.data;
  // Works the mass out again from the data the form returned. A form that put the 0.7 mm steel of
  // the catalogue back would give 1.3 here.
  back.AreaAndMass(edited);
  EXPECT_NEAR(edited.massPerMetre, expected, 1e-4) << "the form's mass";
}

TEST_F(GrilleTest, OnACutInTheGrilleTakesItsAxisFromTheBranch) {
  struct Case {
    const char* what;
    double pickX, pickY;
    bool flip;  // the cut-in's menu command "Сменить направление" first
    std::int16_t axis, direction;
    double height;  // of the branch end; the duct's axis is at 0
  };
  // The pick across the duct selects the side: y = 40 is near the axis and takes the top, y = 200
  // is near the edge at 250 and takes the side. Heights are half the duct, 150, plus the branch
  // length of 210, or for the side branch the bottom at -150 plus half its own height of 200,
  // which is -50.
  const Case cases[] = {
      {"a branch out of the top faces the viewer", 200, 40, false, 1, 0, 150 + 210},
      {"a branch out of the side lies in the plan, its bottom on the duct's", 500, 200, false, 0, 0, -50},
      {"turned down, the branch leaves the bottom", 800, 40, true, 1, 1, -150 - 210},
  };
  for (const Case& k : cases) {
    CReshetka grille;
    // Every pass draws one more duct at the same place on the same sheet, so the cut-ins of
    // earlier passes are still there; the picks are 300 apart along the duct.
    ASSERT_NO_FATAL_FAILURE(OnCutInOverDuct(grille));
    // The dialog leaves a grille for a cut-in facing the viewer; the branch decides.
    grille.data.axis = k.axis == 0 ? 1 : 0;
    grille.data.direction = 0;
    if (k.flip) grille.OnMenuCommand(8);
    dt::RequestInfo request;
    double x = k.pickX, y = k.pickY;
    grille.OnCursorStep(0, &x, &y, &request, nullptr, 1);
    ASSERT_NE(grille.ductUnderCursor, 0) << k.what;
    EXPECT_EQ(grille.data.axis, k.axis) << k.what << ", while the phantom moves";
    // In the plan the direction says nothing about up or down, so it is compared for axis 1 alone.
    if (k.axis != 0) {
      EXPECT_EQ(grille.data.direction, k.direction) << k.what;
    }
    // The cursor step may have changed x and y, so the placement uses the values it left there.
    grille.cursorX = x, grille.cursorY = y;
    grille.placing = 1;
    ASSERT_TRUE(grille.Place()) << k.what;
    grille.placing = 0;
    const vent::CElemConn outlet = vent::CutInOutlet(*grille.cutIn);
    EXPECT_NEAR(outlet.z, k.height, 1e-6) << k.what;
    CReshetka back;
    ASSERT_TRUE(back.ReadStored(grille.placedObject));
    EXPECT_EQ(back.data.axis, k.axis) << k.what;
    if (k.axis != 0) {
      EXPECT_EQ(back.data.direction, k.direction) << k.what;
    }
    EXPECT_NEAR(back.data.z, outlet.z, 1e-6) << k.what << ": the grille stands at the branch end's height";
  }
}

TEST_F(GrilleTest, OnARoundDuctTheCutInTakesTheLengthListedForItsDiameter) {
  // Cut-in rows for the grille's neck: on a rectangular duct, and on round ducts of 400 and 500.
  Table(18,
        "\"a\" 300 200 0 50 210 0 1 0.7 1.3 0\r\n\"b\" 300 200 400 50 170 0 0 0.7 1.3 0\r\n"
        "\"c\" 300 200 500 50 180 0 0 0.7 1.3 0\r\n");
  vent::CElemData duct = vent::EmptyElemData();
  duct.conn1.width = duct.conn2.width = 500;
  duct.length = 1000;
  duct.anchor = 1;
  vent::CConstCir round;
  ASSERT_NE(round.DrawFromRecord(duct), 0);
  CReshetka grille;
  Sized(grille);
  grille.data.variant = vent::equip::EncodeGrilleVariant(0, 0, 0);
  grille.data.insertIntoDuct = 1;
  grille.RefreshParts();
  ASSERT_TRUE(grille.OnCutIn());
  grille.cursorX = 500, grille.cursorY = 40;
  ASSERT_TRUE(grille.Place()) << "the round duct's diameter is in the cut-in's list";
  EXPECT_NEAR(grille.cutIn->data.length, 180, 1e-6);
  EXPECT_EQ(grille.data.axis, 1) << "out of the top of the duct the grille faces the viewer";
}

TEST_F(GrilleTest, OnAChamberTheChamberHangsItsInletOnAFreeDuctEnd) {
  Table(22, kChamberRow);
  FreeDuctEnd(2000);
  CReshetka grille;
  OnChamber(grille);
  ASSERT_TRUE(grille.OnChamber());
  dt::RequestInfo request;
  // The cursor is 1 off the duct end in both directions, near enough to be caught. The data then
  // holds the end itself, (1000, 0), and its direction of 90.
  double x = 1001, y = 1;
  grille.OnCursorStep(0, &x, &y, &request, nullptr, 1);
  EXPECT_TRUE(grille.chamberSnapped);
  EXPECT_EQ(request.code, 4002);
  EXPECT_DOUBLE_EQ(grille.data.x, 1000);
  EXPECT_DOUBLE_EQ(grille.data.y, 0);
  EXPECT_DOUBLE_EQ(grille.data.angle, 90) << "the phantom turns with the chamber";
  // Away from the end both move freely at the grille's height.
  x = 3000, y = 3000;
  grille.OnCursorStep(0, &x, &y, &request, nullptr, 1);
  EXPECT_FALSE(grille.chamberSnapped);
  EXPECT_DOUBLE_EQ(grille.data.x, 3000);
  EXPECT_DOUBLE_EQ(grille.data.z, 2500);

  // Picked at the end: the chamber's inlet stands on it, at its height, the grille on the outlet.
  grille.cursorX = 1001, grille.cursorY = 1;
  ASSERT_TRUE(grille.Place());
  ASSERT_NE(grille.chamberObject, 0);
  const vent::CElemConn inlet = grille.chamber->data.conn1;
  EXPECT_NEAR(inlet.x, 1000, 1e-6);
  EXPECT_NEAR(inlet.y, 0, 1e-6);
  // The height comes from the duct, 2000, and not from the mounting height of 2500, which counts
  // while the chamber is free.
  EXPECT_NEAR(inlet.z, 2000, 1e-6);
  EXPECT_NEAR(grille.chamber->data.angle, 90, 1e-9);
  ExpectOnOutlet(grille);
}

TEST_F(GrilleTest, ADiffuserOnAChamberMovesFreely) {
  FreeDuctEnd(2000, 0);
  CPlaphCir diffuser;
  diffuser.data.conn1.width = 300;
  // The fit compares the neck with the one kept in backup, so the two have to agree before the
  // cursor moves.
  diffuser.backup = diffuser.data;
  dt::RequestInfo request;
  double x = 1001, y = 1;
  diffuser.OnCursorStep(0, &x, &y, &request, nullptr, 1);
  EXPECT_DOUBLE_EQ(diffuser.data.x, 1000) << "off a chamber the round end takes it";
  // Only the flag is changed between the two steps, with the same cursor and the same duct end, so
  // it alone stops the diffuser from snapping.
  diffuser.data.optionFlag = 1;
  x = 1001, y = 1;
  diffuser.OnCursorStep(0, &x, &y, &request, nullptr, 1);
  EXPECT_DOUBLE_EQ(diffuser.data.x, 1001);
  EXPECT_FALSE(diffuser.chamberSnapped);
}

TEST_F(GrilleTest, OnAChamberTheGrilleFacesWhereTheOutletLeads) {
  // KR-0 offers its side outlet first; KR-T only the top one.
  Table(22, std::string(kChamberRow) +
                "\"KR-T\"  300  200  300  200  500  400  400  100  80  120  0  1  0  100  900  \" \"  \" \"  \" \"  "
                "\" \"  \" \"  \" \"  1  10  100\r\n");
  CReshetka side;
  OnChamber(side);
  side.DrawShape(-1);
  EXPECT_EQ(side.data.axis, 0);
  CReshetka top;
  std::snprintf(top.data.text2, sizeof top.data.text2, "KR-T");
  top.data.optionFlag = 1;
  Sized(top);
  top.RefreshParts();
  ASSERT_TRUE(top.OnChamber());
  // A grille along the plan lays the top outlet on its side.
  top.DrawShape(-1);
  // The grille lies in the plan, so the chamber gives way: it is turned to axis 1 and its top
  // outlet then points sideways.
  EXPECT_EQ(top.chamber->data.axis, 1);
  EXPECT_EQ(top.data.axis, 0);
  // Stood upright (as a snap or the axis command may leave it) the outlet rises from the centre.
  top.chamber->data.axis = 0;
  const vent::CElemConn before = top.chamber->data.conn2;
  top.DrawShape(-1);
  EXPECT_EQ(top.data.axis, 1);
  EXPECT_EQ(top.data.direction, 0);
  EXPECT_DOUBLE_EQ(top.chamber->data.conn2.x, before.x) << "the chamber's own points stay";
}

TEST_F(GrilleTest, AFreeChamberTakesTheGrillesMountingHeight) {
  Table(22, kChamberRow);
  CReshetka grille;
  OnChamber(grille);
  // The chamber is given a height of 0 marked as taken, to show that such a leftover does not win
  // over the 2500 of the grille once the chamber is placed away from any duct.
  grille.chamber->data.z = 0;
  grille.chamber->heightTaken = true;
  grille.cursorX = 500, grille.cursorY = 500;
  ASSERT_TRUE(grille.Place());
  EXPECT_NEAR(grille.chamber->data.conn1.x, 500, 1e-6);
  EXPECT_NEAR(grille.chamber->data.conn1.z, 2600, 1e-6) << "the mounting height raised to the inlet's axis";
}

TEST_F(GrilleTest, APlainGrilleLeavingAConnectionReturnsToItsMountingHeight) {
  FreeDuctEnd(3000);
  CReshetka grille;
  Sized(grille);
  grille.data.z = 2500;
  grille.RefreshParts();
  dt::RequestInfo request;
  double x = 1001, y = 1;
  grille.OnCursorStep(0, &x, &y, &request, nullptr, 1);
  // On the duct end the grille takes its height of 3000. The 2500 has to be remembered apart from
  // data.z, or the step away from the end would leave the grille at 3000.
  EXPECT_DOUBLE_EQ(grille.data.z, 3000);
  EXPECT_DOUBLE_EQ(grille.data.angle, 90);
  EXPECT_EQ(grille.needsDialog, 0) << "the duct's section is the grille's own";
  x = 3000, y = 3000;
  grille.OnCursorStep(0, &x, &y, &request, nullptr, 1);
  EXPECT_DOUBLE_EQ(grille.data.z, 2500);
}

TEST_F(GrilleTest, TheConnectionsLinkWordGivesAxisAndDirection) {
  struct Case {
    std::int16_t link, axis, direction;
  };
  // This is the reverse of the words DrawShape() writes, with the sign turned over: a connection
  // of 1 gives axis 1, direction 0, whose own neck carries -1. Two joined parts thus have opposite
  // words.
  for (const Case& k : {Case{0, 0, 0}, Case{1, 1, 0}, Case{-1, 1, 1}, Case{2, 2, 0}}) {
    CReshetka grille;
    Sized(grille);
    grille.data.direction = 0;
    grille.backup = grille.data;
    vent::ParamTest c{};
    c.direction = 135, c.axisCode = k.link, c.a = 300, c.b = 200;
    // -1 means that nothing is left to fit, while 1, as for the changed neck below, asks for
    // another fitting.
    EXPECT_EQ(grille.FitGeometry(c), -1) << k.link;
    EXPECT_EQ(grille.data.axis, k.axis) << k.link;
    EXPECT_EQ(grille.data.direction, k.direction) << k.link;
    EXPECT_DOUBLE_EQ(grille.data.angle, 135);
  }
  // Another neck is fitted again (the dialog confirms it); on a chamber the chamber decides.
  CReshetka other;
  Sized(other);
  other.backup = other.data;
  // The neck in data is now 400 against the 300 kept in backup. With the chamber flag set the same
  // difference is ignored, and the angle stays 0 in spite of the connection's 90.
  other.data.conn1.width = 400;
  vent::ParamTest c{};
  c.direction = 90;
  EXPECT_EQ(other.FitGeometry(c), 1);
  other.data.optionFlag = 1;
  other.data.angle = 0;
  EXPECT_EQ(other.FitGeometry(c), -1);
  EXPECT_DOUBLE_EQ(other.data.angle, 0);
}

TEST_F(GrilleTest, AStoredGrilleIsFoundAgainFromItsPoints) {
  struct Case {
    std::int16_t axis, direction, orientation;
    double angle;
  };
  const Case cases[] = {{0, 0, 0, 30}, {0, 0, 1, 120}, {1, 0, 0, 45}, {1, 1, 0, 200}, {1, 0, 1, 300}, {2, 1, 0, 75}};
  for (const Case& k : cases) {
    CReshetka placed;
    Sized(placed);
    placed.data.axis = k.axis, placed.data.direction = k.direction, placed.data.orientation = k.orientation;
    // Has to follow the setting of orientation, on which the order of width and height in both
    // sections depends.
    vent::NormalizeSection(placed.data, placed.data.conn1);
    vent::NormalizeSection(placed.data, placed.data.conn2);
    placed.data.x = 1000, placed.data.y = 500, placed.data.z = 2500, placed.data.angle = k.angle;
    placed.UpdateGeometry(-1);
    const vent::CElemData record = placed.data;

    CReshetka found;
    found.data = record;
    // Wipes the position words but leaves the points from the record, so MatchRecord() has to find
    // a combination that leads back to the same points.
    found.data.axis = found.data.direction = found.data.orientation = 0;
    found.data.angle = 0;
    ASSERT_TRUE(found.MatchRecord(record)) << k.axis << "/" << k.direction << "/" << k.orientation << " at " << k.angle;
    // The axis is compared directly; direction, orientation and angle are checked through the
    // three points they produce.
    EXPECT_EQ(found.data.axis, k.axis);
    for (const auto& [mine, theirs] : {std::pair{found.data.conn1, record.conn1}, {found.data.conn2, record.conn2},
                                       {found.data.conn3, record.conn3}}) {
      EXPECT_NEAR(mine.x, theirs.x, 1e-6);
      EXPECT_NEAR(mine.y, theirs.y, 1e-6);
      EXPECT_NEAR(mine.z, theirs.z, 1e-6);
    }
  }
}

}  // namespace

// The axial fan: its views, connection codes, stored block, specification texts, inserts and the
// read-only dialog of a placed fan.
#include "dialog_hook_override.h"
#include "vediruvavor/hooks/dialog_hooks.h"
#include "fitting_fixture.h"

#include "vediruvavor/equipment/axial_fan.h"
#include "hostapi/objects.h"

namespace {

using vent::equip::CRecordVentOs;
using vent::equip::CVentOs;

// One table row: designation, design, purpose, fan number, motor, power, isolators, L, D, H, B.
const char* kRow4 =
    "\"ВО-4-01\"  1  1  3  4  5  40  \"АИР63А4\"  0.25  1370  1500  4000  30  160  11  \"ДО-38\"  4  260  400  486  440  "
    "3400  \" \"\r\n";

class AxialFanTest : public FittingFixture {
 protected:
  // The same fan as kRow4, filled in memory, so the two must be changed together: the read-only
  // tests look this row up in a table made from kRow4. Strings are stored in code page 1251.
  // Columns not set here, such as the flow and pressure limits, stay zero.
  static CRecordVentOs Row4() {
    CRecordVentOs r{};
    std::strcpy(r.MK_VENT, platform::ToCp1251("ВО-4-01").c_str());
    std::strcpy(r.MK_Motor, platform::ToCp1251("АИР63А4").c_str());
    std::strcpy(r.tip_vizol, platform::ToCp1251("ДО-38").c_str());
    r.kIsp = 1, r.kNazn = 1, r.N_Vent = 4, r.P = 0.25f, r.n = 1370, r.kol_vizol = 4;
    r.H = 260, r.D = 400, r.L = 486, r.B = 440, r.m = 11;
    return r;
  }
};

TEST_F(AxialFanTest, ViewCommandsSetAxisRotationAndDirection) {
  struct Case {
    int command;
    int axis, rotation, direction;
  };
  // Commands 15 to 18 count through two flags: command - 15 has the axis in its low bit and the
  // direction in the next. For 18 that is 3, so both are 1. Command 20 is not a view and must
  // leave the codes alone.
  const Case cases[] = {{15, 0, 1, 0}, {16, 1, 1, 0}, {17, 0, 1, 1}, {18, 1, 1, 1}, {20, 1, 3, 1}};
  for (const Case& c : cases) {
    CVentOs fan;
    // Starting from non-zero codes makes each expected 0, and the rotation of 1, prove that
    // SetView wrote the value.
    fan.data.axis = 1, fan.data.orientation = 3, fan.data.direction = 1;
    fan.SetView(c.command);
    EXPECT_EQ(fan.data.axis, c.axis) << c.command;
    EXPECT_EQ(fan.data.orientation, c.rotation) << c.command;
    EXPECT_EQ(fan.data.direction, c.direction) << c.command;
  }
}

TEST_F(AxialFanTest, TheRowSetsTheBlockAndTheViewTheConnections) {
  CVentOs fan;
  fan.row = Row4();
  // The variant holds the fan number times 100. 3.55f is stored slightly below 3.55, so cutting
  // off a product taken in double would give 354, not 355.
  fan.row.N_Vent = 3.55f;
  fan.ApplyRow();
  EXPECT_EQ(fan.data.variant, 355);
  EXPECT_EQ(fan.data.conn1.width, 400);
  // Height 0 marks a round connection, whose diameter is in the width.
  EXPECT_EQ(fan.data.conn2.height, 0);
  // The names cross over here: the length along the axis comes from row.H (260), and dimension2
  // from row.L (486).
  EXPECT_EQ(fan.data.length, 260);
  EXPECT_EQ(fan.data.dimension2, 486);
  EXPECT_EQ(platform::FromCp1251(fan.data.text2), "АИР63А4");
  // Main view: the axis along x, connection 2 at the length, the link words 0.
  fan.SetView(15);
  fan.data.anchor = 1;
  EXPECT_EQ(fan.DrawShape(-1), 2);
  EXPECT_NEAR(fan.data.conn2.x - fan.data.conn1.x, 260, 1e-6);
  EXPECT_EQ(fan.data.conn1.axisCode, 0);
  // Seen along the axis: link words (-1, 1), turned by the direction flag.
  fan.SetView(16);
  fan.DrawShape(-1);
  EXPECT_EQ(fan.data.conn1.axisCode, -1);
  EXPECT_EQ(fan.data.conn2.axisCode, 1);
  fan.SetView(18);
  fan.DrawShape(-1);
  EXPECT_EQ(fan.data.conn1.axisCode, 1);
  EXPECT_EQ(fan.data.conn2.axisCode, -1);
}

TEST_F(AxialFanTest, APlacedFanKeepsItsWholeRowInA543ByteBlock) {
  CVentOs fan;
  fan.row = Row4();
  fan.ApplyRow();
  fan.SetView(15);
  // The duty point, flow and pressure, travels in conn3 and has to survive storing along with the
  // row.
  fan.data.conn3.width = 2500;
  fan.data.conn3.height = 90;
  const std::int32_t object = fan.PlaceFinal(100, 200, 0);
  ASSERT_NE(object, 0);
  EXPECT_EQ(dt::GetMacroParamSize(object), 543);
  std::string library, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(object, library, title, command));
  EXPECT_EQ(library, "Vediruvavor\\Vediruvavor.dtw");
  EXPECT_EQ(title, "Библиотека проектирования систем вентиляции");
  EXPECT_EQ(command, 23);

  // Reading into a fresh fan shows that the values come from the stored block and not from the
  // object that placed it.
  CVentOs back;
  ASSERT_TRUE(back.ReadStored(object));
  EXPECT_EQ(platform::FromCp1251(back.row.MK_VENT), "ВО-4-01");
  EXPECT_EQ(back.data.conn3.width, 2500);
  EXPECT_EQ(back.data.conn3.height, 90);
  EXPECT_EQ(back.data.variant, 400);
  EXPECT_EQ(platform::FromCp1251(back.data.text1), "ВО-4-01");
}

TEST_F(AxialFanTest, ABlockOfAnotherSizeIsRefused) {
  // One byte short, one byte long and a much smaller block: the size has to match 543 exactly.
  for (const int size : {542, 544, 84}) {
    CVentOs fan;
    fan.row = Row4();
    const std::int32_t object = fan.PlaceFinal(0, 0, 0);
    // The filler is non-zero, so if a refused block were copied into the row, the designation's
    // first byte would no longer be 0.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size), 0x41);
    ASSERT_TRUE(dt::SetMacroParam(object, bytes.data(), size, "Vediruvavor\\Vediruvavor.dtw", "t", 23));
    CVentOs back;
    EXPECT_FALSE(back.ReadStored(object)) << size;
    EXPECT_EQ(back.row.MK_VENT[0], 0) << size;
  }
}

TEST_F(AxialFanTest, SpecificationTexts) {
  CVentOs fan;
  fan.row = Row4();
  // A power above a thousand shows the grouped form with a decimal comma, 1 234,50, while 0.25 in
  // the next call is printed with a point. The two calls also swap both flags, and the designation
  // leaves the name with them.
  fan.row.P = 1234.5f;
  std::string name, designation;
  fan.SpecText(name, designation, false, true);
  EXPECT_EQ(name, "Вентилятор оceвой\r\nВО-4-01 в комплекте с\r\nэлектродвигателем\r\nN=1 234,50 кВт,  n=1370 об/мин\r\n"
                  "и виброизоляторами ДО-38 - 4 шт.");
  EXPECT_EQ(designation, "ВО-4-01\r\nАИР63А4");
  fan.row.P = 0.25f;
  fan.SpecText(name, designation, true, false);
  EXPECT_EQ(name, "Вентилятор оceвой\r\nв комплекте с электродвигателем N=0.25 кВт,  n=1370 об/мин\r\n"
                  "и виброизоляторами ДО-38 - 4 шт.");
  // Without a motor: the isolators follow ",\r\n" and the designation stands alone.
  fan.row.P = 0;
  fan.row.kol_vizol = 2;
  fan.SpecText(name, designation, true, false);
  EXPECT_EQ(name, "Вентилятор оceвой,\r\nи виброизоляторами ДО-38 - 2 шт.");
  EXPECT_EQ(designation, "ВО-4-01");
}

TEST_F(AxialFanTest, AStoredFanOpensItsRowReadOnlyOnlyWhenTheTableStillHasIt) {
  Table(23, kRow4);
  int calls = 0, mode = 0;
  std::string shown;
  HookOverride dialog(vent::Dialogs().axialFan, [&](int m, vent::CElemData&, CRecordVentOs& row) {
    ++calls;
    mode = m;
    shown = platform::FromCp1251(row.MK_VENT);
    return false;
  });
  CVentOs source;
  source.row = Row4();
  source.ApplyRow();
  // This fan has no row of its own, so the designation the hook receives must have been found in
  // the table from the block's data.
  CVentOs fan;
  fan.ShowStoredParams(source.data);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(mode, 10);
  EXPECT_EQ(shown, "ВО-4-01");
  vent::CElemData other = source.data;
  // The table row has B 440. With 450 in the block no row matches, although the designation is
  // unchanged, so the dialog is not opened and the count stays at 1.
  other.dimension3 = 450;  // another width B
  CVentOs changed;
  changed.ShowStoredParams(other);
  EXPECT_EQ(calls, 1);
}

TEST_F(AxialFanTest, OnASchemeTheFanShowsItsStoredRow) {
  Table(23, kRow4);
  int calls = 0;
  HookOverride dialog(vent::Dialogs().axialFan,
                      [&](int m, vent::CElemData&, CRecordVentOs&) { return ++calls, m == 10; });
  CVentOs source;
  source.row = Row4();
  source.ApplyRow();
  // The fan is made through the type number, as a scheme would make it, and the caller owns the
  // returned element.
  std::unique_ptr<vent::CElement> fan(vent::CreateElementByType(23));
  ASSERT_NE(dynamic_cast<CVentOs*>(fan.get()), nullptr);
  fan->EditOnScheme(source.data);
  EXPECT_EQ(calls, 1);
}

TEST_F(AxialFanTest, RoundInsertsAtBothEndsUnlessTheBlockSaysNone) {
  // The insert's diameter of 400 equals the fan's D, so an insert exists for both of its ends.
  Table(17, "\"ВГКО-4\"  400  150  4  2.2  0\r\n");
  for (const std::uint8_t noInsert : {std::uint8_t{0}, std::uint8_t{1}}) {
    CVentOs fan;
    fan.row = Row4();
    fan.ApplyRow();
    fan.SetView(15);
    fan.data.optionFlag = noInsert;
    fan.cursorX = 1000, fan.cursorY = 500;
    ASSERT_TRUE(fan.Place());
    int inserts = 0;
    // Walks the macros of the document and counts those stored with command 17, the number of the
    // insert table. The fan carries command 23 and is not counted.
    const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, 0);
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
      std::string library, title;
      int command = 0;
      if (dt::GetMacroLibrary(o, library, title, command) && command == 17) ++inserts;
    }
    dt::DeleteIterator(it);
    EXPECT_EQ(inserts, noInsert ? 0 : 2);
    // Each pass needs an empty document: without the reset and the new sheet, the two inserts of
    // the first pass would be counted again in the second, where 0 is expected.
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    dt::CreateDocument(r);
  }
}

}  // namespace

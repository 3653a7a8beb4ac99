// The radial fan: sizes and codes from its selection, its own 429-byte record, the stored row of a
// placed fan, its inserts and texts.
#include "dialog_hook_override.h"
#include "vediruvavor/hooks/dialog_hooks.h"
#include "fitting_fixture.h"

#include "hostapi/objects.h"
#include "vediruvavor/equipment/radial_fan.h"

namespace {

using vent::equip::CParamVentRad;
using vent::equip::CVentRad;

// A complete selection with the texts in code page 1251, as the record keeps them. Tests that
// compare them with source literals convert them back.
CParamVentRad Selection() {
  CParamVentRad s{};
  std::strcpy(s.size, platform::ToCp1251("ВР-4").c_str());
  std::strcpy(s.motor, platform::ToCp1251("АИР71А4").c_str());
  std::strcpy(s.isolator, platform::ToCp1251("ДО-38").c_str());
  s.design = 1, s.purpose = 0, s.fanNumber = 3.55f, s.power = 0.55f, s.speed = 1390, s.isolatorCount = 4;
  s.flow = 1500, s.pressure = 400, s.casingAngle = 90;
  // The second and third sizes, 280 and 250, become the width and height of connection two. The
  // fifth, 300, is the height that the drawing may raise.
  const float dims[9] = {400, 280, 250, 450, 300, 800, 180, 420, 900};
  std::memcpy(s.dims, dims, sizeof dims);
  return s;
}

class RadialFanTest : public FittingFixture {};

TEST_F(RadialFanTest, ACasingTooLowForItsImpellerIsDrawnWithRoomAboveIt) {
  CVentRad fan;
  fan.sel = Selection();
  // Drawing writes back into the selection: both the raised height and the support height are read
  // after this call. The 430 expected below is half of D, 400, and 30 more.
  EXPECT_EQ(fan.DrawShape(-1), 2);
  EXPECT_FLOAT_EQ(fan.sel.dims[vent::equip::kRadHH], 430);  // D 800, _H 300
  EXPECT_GT(fan.sel.supportHeight, 0);
}

TEST_F(RadialFanTest, LinkWordsOfTheOutletFollowTheCasingAngle) {
  struct Case {
    int angle, axis, rotation, link;
  };
  // Casing angle, axis, rotation and the expected code. The same angle 270 gives 0 or -1 depending
  // on the axis, 0 and 180 give opposite signs, and a rotation of 1 turns the 1 of the angle 90
  // into 0.
  const Case cases[] = {{270, 0, 0, 0}, {270, 1, 0, -1}, {0, 0, 0, 1}, {180, 0, 0, -1}, {90, 1, 0, 1}, {90, 1, 1, 0}};
  for (const Case& c : cases) {
    CVentRad fan;
    fan.sel = Selection();
    fan.sel.casingAngle = static_cast<std::int16_t>(c.angle);
    fan.data.axis = static_cast<std::int16_t>(c.axis);
    fan.data.orientation = static_cast<std::int16_t>(c.rotation);
    fan.SetAxisCodes();
    EXPECT_EQ(fan.data.conn2.axisCode, c.link) << c.angle << " " << c.axis << " " << c.rotation;
  }
}

TEST_F(RadialFanTest, TheSideViewsCasingIsMergedIntoTheElementGroupOnce) {
  // Draws the same fan in one of two ways and returns the number of objects and of arcs. Bare
  // DrawShape output is the reference for DrawGroup: a casing merged twice would make the group's
  // numbers larger.
  const auto count = [](int orientation, bool asGroup) {
    CVentRad fan;
    fan.sel = Selection();
    fan.data.axis = 1;
    fan.data.orientation = static_cast<std::int16_t>(orientation);
    std::int32_t group = 0;
    if (asGroup) {
      group = fan.DrawGroup(3);
    } else {
      // DrawShape puts its objects into the group that is open, so the group is opened before it
      // and closed after it. DrawGroup makes its own group and returns it.
      group = dt::NewGroup(1);
      fan.DrawShape(3);
      dt::EndGroup();
    }
    int arcs = 0;
    const auto objects = dt::GroupObjects(group);
    for (dt::reference o : objects) arcs += dt::ObjectType(o) == dt::ARC_OBJ ? 1 : 0;
    // Removes the drawn objects, so that one run leaves nothing behind for the next.
    dt::DeleteGroup(group);
    return std::pair{static_cast<int>(objects.size()), arcs};
  };
  for (int orientation : {1, 3}) {
    const auto merged = count(orientation, true);
    EXPECT_EQ(merged, count(orientation, false)) << orientation;
    EXPECT_EQ(merged.second, 1) << "one casing arc, not drawn twice";
  }
  // Here the two ways just have to agree; the single casing arc is asked for in orientations 1 and
  // 3.
  EXPECT_EQ(count(0, true), count(0, false));
}

TEST_F(RadialFanTest, APlacedFanKeepsItsSelectionInItsOwn429ByteRecord) {
  CVentRad fan;
  fan.sel = Selection();
  fan.data.variant = 355;
  fan.data.optionFlag = 1;
  const std::int32_t object = fan.PlaceFinal(100, 100, 0);
  ASSERT_NE(object, 0);
  EXPECT_EQ(dt::GetMacroParamSize(object), 429);
  std::string library, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(object, library, title, command));
  EXPECT_EQ(command, 15);
  // A fresh fan with no selection, so the values checked below can have come only from the stored
  // block.
  CVentRad back;
  ASSERT_TRUE(back.ReadStored(object));
  EXPECT_EQ(back.data.variant, 355);  // fan number 3.55
  // The casing angle 90 with 1000 added. The next test relies on that addition to tell a placed
  // fan's block from a plain one.
  EXPECT_EQ(back.data.thickness, 1090);
  EXPECT_EQ(back.data.conn2.width, 280);
  EXPECT_EQ(back.data.conn2.height, 250);
  EXPECT_EQ(platform::FromCp1251(back.data.text1), "ВР-4");
}

TEST_F(RadialFanTest, OnlyABlockFromAPlacedFanOpensItsStoredRowReadOnly) {
  const auto row = [](const char* design) {
    return std::string("\"ВР-4\"  ") + design +
           "  0  3  4  12  40  \"АИР71А4\"  0.55  1390  1000  2000  200  600  40  \"ДО-38\"  4  2  1  1  1  1  1  1  1  "
           "1  1  1  1  1  1  1  400  280  250  450  430  800  180  420  900  9000  \" \"\r\n";
  };
  Table(15, row("1"));
  int calls = 0, mode = 0, angle = 0;
  // Takes the place of the real dialog and records how it was called, so calls stays unchanged
  // whenever no dialog is opened.
  HookOverride dialog(vent::Dialogs().radialFan, [&](int m, vent::CElemData&, CParamVentRad& s) {
    ++calls, mode = m, angle = s.casingAngle;
    return false;
  });
  CVentRad source;
  source.sel = Selection();
  const std::int32_t object = source.PlaceFinal(0, 0, 0);
  CVentRad placed;
  ASSERT_TRUE(placed.ReadStored(object));
  CVentRad fan;
  fan.ShowStoredParams(placed.data);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(mode, 10);
  // The table row holds flags for the positions and not a chosen one, so the angle has to come
  // from the block: 1090 less 1000.
  EXPECT_EQ(angle, 90);
  vent::CElemData plain = placed.data;
  // The same block without the added 1000, so this one field decides that nothing opens.
  plain.thickness = 90;
  CVentRad other;
  other.ShowStoredParams(plain);
  EXPECT_EQ(calls, 1);
  // A design the table does not hold opens nothing either.
  Table(15, row("2"));
  // The designation still matches, but the block was placed with design 1 and the table now holds
  // design 2.
  CVentRad third;
  third.ShowStoredParams(placed.data);
  EXPECT_EQ(calls, 1);
}

TEST_F(RadialFanTest, TheSpecificationNamesCasingPositionMotorAndIsolators) {
  CVentRad fan;
  fan.sel = Selection();
  std::string name, designation;
  fan.SpecText(name, designation, false, false);
  // The angle 90 appears as П90, and the motor's power and speed and the isolator count are taken
  // from the selection. The motor's designation goes into the other text, on its own line.
  EXPECT_EQ(name, "Вентилятор радиальный\r\nВР-4, положение корпуса П90@1 ,\r\nв комплекте с электродвигателем\r\n"
                  " N=0.55 кВт,  n=1390 об/мин\r\nи виброизоляторами ДО-38 - 4 шт.");
  EXPECT_EQ(designation, "ВР-4\r\nАИР71А4");
}

}  // namespace

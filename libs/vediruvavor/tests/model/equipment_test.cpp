// The equipment in the model alone: what a placed piece stores reads back, its dialogs come only
// through their hooks, and its texts come from the model's own tables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dialog_hook_override.h"
#include "vediruvavor/hooks/dialog_hooks.h"
#include "element_fixture.h"
#include "hostapi/objects.h"
#include "platform/codepage.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/equipment/axial_fan.h"
#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/equipment/diffuser.h"
#include "vediruvavor/equipment/duct_fans.h"
#include "vediruvavor/equipment/equipment_texts.h"
#include "vediruvavor/equipment/fan_spec_text.h"
#include "vediruvavor/equipment/fire_dampers.h"
#include "vediruvavor/equipment/grille.h"
#include "vediruvavor/equipment/radial_fan.h"
#include "vediruvavor/equipment/roof_fan.h"
#include "vediruvavor/equipment/silencers.h"

namespace {

using namespace vent::equip;

// The fixture for the equipment. The base fixture prepares the document, and the prefix passed to
// it keeps this group's files apart from those of others.
class EquipmentModelTest : public ElementFixture {
 protected:
  EquipmentModelTest() : ElementFixture("vent-equipment-") {}
  void TearDown() override {
    // The frame is reached by a static call and so outlives a single test. It is unloaded while
    // the base fixture's setting still stands, and the base TearDown must still be called or its
    // own cleanup is skipped.
    vent::Frame::Unload();
    ElementFixture::TearDown();
  }
};

TEST_F(EquipmentModelTest, PlacedEquipmentReadsBackWhatItStored) {
  CParamVentRad sel{};
  // Stored texts are Windows-1251 in fixed char fields, while the literals here are UTF-8. They
  // are converted on the way in and again before the comparison.
  std::strcpy(sel.size, platform::ToCp1251("ВР-4").c_str());
  sel.fanNumber = 3.55f, sel.power = 0.55f, sel.speed = 1390, sel.casingAngle = 90;
  // The second and third values, 280 and 250, are the ones that come back as the section of
  // connection 2.
  const float dims[9] = {400, 280, 250, 450, 300, 800, 180, 420, 900};
  std::memcpy(sel.dims, dims, sizeof dims);
  CVentRad fan;
  fan.sel = sel;
  // The fan number in hundredths: 3.55 becomes 355.
  fan.data.variant = 355;
  const std::int32_t fanObject = fan.PlaceFinal(100, 100, 0);
  // The byte counts asserted here, 429, 595 and 460, are the sizes of the stored layouts. A field
  // added to a record would shift them and make placed equipment unreadable.
  ASSERT_EQ(dt::GetMacroParamSize(fanObject), 429);
  CVentRad fanBack;
  ASSERT_TRUE(fanBack.ReadStored(fanObject));
  EXPECT_EQ(fanBack.data.variant, 355);
  EXPECT_EQ(fanBack.data.conn2.width, 280);
  EXPECT_EQ(fanBack.data.conn2.height, 250);
  EXPECT_EQ(platform::FromCp1251(fanBack.data.text1), "ВР-4");

  CStopFire2 damper;
  damper.sfx = EmptySFX();
  std::strcpy(damper.sfx.MK_STOP, "KR");
  damper.sfx.size1 = 200, damper.sfx.L = 300, damper.sfx.L1 = 100, damper.sfx.m = 4, damper.sfx.nSet = 1;
  // Carries the row over into the element's data. That is how size1 = 200 comes back as the width
  // of connection 1.
  damper.ApplyRow();
  // Set after ApplyRow, so that this value is the one stored whatever the row fills in. The
  // fraction of 12.4 is lost in the block.
  damper.data.density = 12.4f;
  damper.storedFireIndex = 2;
  const std::int32_t damperObject = damper.PlaceFinal(1000, 0, 0);
  ASSERT_EQ(dt::GetMacroParamSize(damperObject), 595);
  CStopFire2 damperBack;
  ASSERT_TRUE(damperBack.ReadStored(damperObject));
  EXPECT_EQ(damperBack.data.conn1.width, 200);
  EXPECT_EQ(damperBack.data.density, 12);  // stored whole
  EXPECT_EQ(damperBack.storedFireIndex, 2);

  // A silencer placed without a stored row rebuilds it from the block it computed from the row.
  CSHSoundStopCom row{};
  std::strcpy(row.MK, "S");
  row.purpose = 1, row.design = 3, row.A = 400, row.B = 200, row.A1 = 500, row.B1 = 300, row.L = 1000, row.L1 = 800;
  row.freeArea = 0.1f;
  CSoundStop silencer;
  // Fills the element's data while silencer.stored is left untouched. Reading back has to rebuild
  // sizes, flow 900 and velocity 3 from that block.
  SilencerRowToParams(silencer.data, row, 900, 3);
  const std::int32_t silencerObject = silencer.PlaceFinal(2000, 0, 0);
  ASSERT_EQ(dt::GetMacroParamSize(silencerObject), 460);
  CSoundStop silencerBack;
  ASSERT_TRUE(silencerBack.ReadStored(silencerObject));
  EXPECT_EQ(silencerBack.stored.row.A, 400);
  EXPECT_EQ(silencerBack.stored.row.B1, 300);
  EXPECT_EQ(silencerBack.stored.flow, 900);
  EXPECT_EQ(silencerBack.stored.velocity, 3);
  EXPECT_EQ(silencerBack.data.length, 1000);

  // A block of another size is refused whole.
  std::vector<std::uint8_t> shorter(594, 0);
  // One byte less than the 595 the damper writes, under the same library name and type, so the
  // size alone causes the refusal.
  ASSERT_TRUE(dt::SetMacroParam(damperObject, shorter.data(), 594, vent::kLibraryFile, "t", damper.type, 4));
  CStopFire2 refused;
  EXPECT_FALSE(refused.ReadStored(damperObject));
}

TEST_F(EquipmentModelTest, ADialogWithoutItsHookCancelsAndAFilledHookDecides) {
  // One of each kind held through the base class, so ShowDialog is reached by its virtual call.
  // The type is printed on failure to tell which one did not cancel.
  std::vector<std::unique_ptr<vent::CElement>> equipment;
  equipment.push_back(std::make_unique<CVentRad>());
  equipment.push_back(std::make_unique<CVentOs>());
  equipment.push_back(std::make_unique<CVentRoof>());
  equipment.push_back(std::make_unique<CVentCnl>());
  equipment.push_back(std::make_unique<CVentCnl2>());
  equipment.push_back(std::make_unique<CStopFire>());
  equipment.push_back(std::make_unique<CStopFire2>());
  equipment.push_back(std::make_unique<CSoundStop>());
  equipment.push_back(std::make_unique<CSoundStop2>());
  equipment.push_back(std::make_unique<CReshetka>());
  equipment.push_back(std::make_unique<CPlaphCir>());
  equipment.push_back(std::make_unique<CCamera>());
  for (const auto& e : equipment) EXPECT_FALSE(e->ShowDialog(1)) << e->type;

  // What the hook hands back is the block the damper goes on with.
  HookOverride dialog(vent::Dialogs().roundFireDamper, [](int mode, vent::CElemData& block, CRecordSFX& row) {
    block.dimension3 = 3;
    row.size1 = 315;
    return mode == 1;
  });
  CStopFire2 damper;
  ASSERT_TRUE(damper.ShowDialog(1));
  EXPECT_EQ(damper.storedFireIndex, 3);
  EXPECT_EQ(damper.sfx.size1, 315);
  EXPECT_FALSE(damper.ShowDialog(2));
  CStopFire rectangular;
  EXPECT_FALSE(rectangular.ShowDialog(1));  // its own hook is still empty
}

// Without any dialog host the equipment's texts come from the model: its own table and the
// equipment's, which the frame otherwise adds when the library starts.
TEST_F(EquipmentModelTest, FanSpecificationTextsComeFromTheModel) {
  // Has to come before the first FanSpecText, which takes its phrases from the registered sources.
  vent::AddTextSource(&EquipmentText);
  std::string name, designation;
  // Power and speed are worked into the name, and the designation gets the motor as a second line
  // below the fan.
  FanSpecText(name, designation, true, false, "Вентилятор канальный", 1, "K-1", "M-1", 0.37f, 1370);
  EXPECT_EQ(name, "Вентилятор канальный прямоугольного сечения\r\nв комплекте с электродвигателем N=0.37 кВт,  n=1370 об/мин");
  EXPECT_EQ(designation, "K-1\r\nM-1");
  // Without power and speed the motor line is gone from the name and M-2 from the designation. The
  // fan's designation now closes the name as well.
  FanSpecText(name, designation, false, false, "Вентилятор канальный", 0, "K-2", "M-2", 0, 0);
  EXPECT_EQ(name, "Вентилятор канальный\r\nкруглого сечения\r\nK-2");
  EXPECT_EQ(designation, "K-2");
}

}  // namespace

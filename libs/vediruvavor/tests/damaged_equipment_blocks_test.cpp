// Stored equipment blocks damaged in their numbers (no number, or far beyond any whole number) read
// and store again: such a value becomes 0 where it turns into a whole number. A plain cast there is
// undefined; the sanitized build stops on it.
#include "dialog_hook_override.h"
#include "vediruvavor/hooks/dialog_hooks.h"
#include "fitting_fixture.h"

#include <cstring>
#include <functional>
#include <limits>

#include "vediruvavor/equipment/axial_fan.h"
#include "vediruvavor/equipment/duct_fans.h"
#include "vediruvavor/equipment/fire_damper_rows.h"
#include "vediruvavor/equipment/fire_dampers.h"
#include "vediruvavor/equipment/radial_fan.h"
#include "vediruvavor/equipment/roof_fan.h"
#include "vediruvavor/equipment/silencer_code.h"
#include "vediruvavor/equipment/silencers.h"
#include "hostapi/objects.h"

namespace {

using namespace vent::equip;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kHuge = 1e30f;

class DamagedEquipmentBlocksTest : public FittingFixture {
 protected:
  // Places `placed`, damages its stored block as `Block` and reads it into `back`; then `back`
  // stores what it read and that reads again.
  template <class Block, class Element>
  void ReadDamaged(Element& placed, Element& back, const std::function<void(Block&)>& damage) {
    const std::int32_t object = placed.PlaceFinal(0, 0, 0);
    ASSERT_NE(object, 0);
    ASSERT_EQ(dt::GetMacroParamSize(object), static_cast<int>(sizeof(Block)));
    Block block{};
    ASSERT_EQ(dt::GetMacroParam(object, &block, sizeof block), static_cast<int>(sizeof block));
    damage(block);
    ASSERT_TRUE(dt::SetMacroParam(object, &block, sizeof block, vent::kLibraryFile, "t", placed.type, 4));
    ASSERT_TRUE(back.ReadStored(object));
    ASSERT_TRUE(back.StoreParams(object));
    Element again;
    EXPECT_TRUE(again.ReadStored(object));
    object_ = object;
  }
  // The block the element read last stored.
  template <class Block>
  Block Stored() const {
    Block block{};
    EXPECT_EQ(dt::GetMacroParam(object_, &block, sizeof block), static_cast<int>(sizeof block));
    return block;
  }
  std::int32_t object_ = 0;
};

TEST_F(DamagedEquipmentBlocksTest, FanNumbersBeyondAWholeNumberReadAsNoFanNumber) {
  for (const float bad : {kHuge, -kHuge, kNaN}) {
    CVentRoof roof, roofBack;
    roof.row.N_Vent = 4;
    roof.ApplyRow();
    ReadDamaged<FanBlock<CRecordVentRoof>>(roof, roofBack, [&](auto& b) { b.row.N_Vent = bad, b.row.Vbros = bad; });
    EXPECT_EQ(roofBack.data.variant, 0) << bad;
    EXPECT_EQ(roofBack.data.materialIndex, 0) << bad;

    CVentCnl duct, ductBack;
    ReadDamaged<FanBlock<CRecordVentCnl>>(duct, ductBack, [&](auto& b) { b.row.N_Vent = bad; });
    EXPECT_EQ(ductBack.data.variant, 0) << bad;
    CVentCnl2 round, roundBack;
    ReadDamaged<FanBlock<CRecordVentCnl2>>(round, roundBack, [&](auto& b) { b.row.N_Vent = bad; });
    EXPECT_EQ(roundBack.data.variant, 0) << bad;
    CVentOs axial, axialBack;
    ReadDamaged<AxialFanBlock>(axial, axialBack, [&](auto& b) { b.row.N_Vent = bad; });
    EXPECT_EQ(axialBack.data.variant, 0) << bad;
  }
  // A sound number keeps its hundredths.
  CVentRoof roof;
  roof.row.N_Vent = 3.15f;
  roof.row.Vbros = 1;
  roof.ApplyRow();
  EXPECT_EQ(roof.data.variant, 315);
  EXPECT_EQ(roof.data.materialIndex, 1);
}

TEST_F(DamagedEquipmentBlocksTest, AFireDamperRowOfNoNumbersReadsAsNoDriveAndNoPurpose) {
  for (const float bad : {kHuge, kNaN}) {
    CStopFire damper, back;
    damper.sfx.nIsp = 1, damper.sfx.nMotor = 2;
    ReadDamaged<FireDamperBlock>(damper, back, [&](FireDamperBlock& b) {
      b.row.nMotor = bad, b.row.nIsp = bad, b.row.nSet = bad, b.pressureLoss = bad;
    });
    EXPECT_EQ(back.data.variant, 0) << bad;
    EXPECT_EQ(back.data.materialIndex, 0) << bad;
    EXPECT_EQ(Stored<FireDamperBlock>().pressureLoss, 0) << bad;
  }
}

TEST_F(DamagedEquipmentBlocksTest, SilencerCodesOfAnyStoredPurposeAndDesignStoreAsASixteenBitWord) {
  CSoundStop silencer, back;
  silencer.stored.row.purpose = 1, silencer.stored.row.design = 2;
  ReadDamaged<SilencerBlock>(silencer, back, [](SilencerBlock& b) {
    b.row.purpose = std::numeric_limits<std::int32_t>::max(), b.row.design = 1 << 30, b.row.variant = -7;
    b.macro.thickness = kNaN;
  });
  // The word keeps the low sixteen bits of the code, as a code in range keeps them all.
  EXPECT_EQ(vent::EncodeSilencerCode(1, 2, 0), 1200);
  EXPECT_EQ(vent::EncodeSilencerCode(40, 0, 0), static_cast<std::int16_t>(40000));
}

TEST_F(DamagedEquipmentBlocksTest, TheRadialFanLooksUpItsStoredRowFromARecordOfNoNumbers) {
  // The lookup takes the record's flow, pressure, design and purpose as whole numbers.
  CVentRad fan, back;
  ReadDamaged<RadialFanBlock>(fan, back, [](RadialFanBlock&) {});
  int calls = 0;
  HookOverride dialog(vent::Dialogs().radialFan, [&](int, vent::CElemData&, CParamVentRad&) { return ++calls, false; });
  back.data.dimension3 = kHuge, back.data.conn3.height = -kHuge, back.data.dimension2 = kHuge, back.data.length = kNaN;
  CVentRad shown;
  shown.ShowStoredParams(back.data);
  EXPECT_EQ(calls, 0);  // no catalogue here: nothing opens
}

}  // namespace

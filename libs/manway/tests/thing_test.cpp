#include "manway/part/thing.h"

#include "manway/base/resource_ids.h"
#include "host/macro_editing.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "manway/part/part_factory.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using ThingTest = ManwayTest;

// Table "_2001_23.loa" of part 1002 (five columns: pressure, two diameter series, two sizes).
constexpr const char* kPlateTable =
    "/* test */\n"
    "1.0 600 0 5 6\n"
    "0.6 500 0 1 2\n"
    "0.6 450 0 3 4\n"
    "0.6 500 0 7 8\n";

int CountOfType(dt::reference group, int type) {
  int n = 0;
  for (dt::reference o : dt::GroupObjects(group)) n += dt::ObjectType(o) == type ? 1 : 0;
  return n;
}

TEST_F(ThingTest, ANewPartTakesItsDefaults) {
  TThing part;
  part.CreatePart(1002);
  EXPECT_EQ(part.View(), boltset::kViewMain);
  EXPECT_EQ(part.Version(), 1);
  EXPECT_EQ(part.Common().hatchFirst, 45.0);
  EXPECT_EQ(part.Common().hatchSecond, 5.0);  // its dialog has no step row; the host hatches no step 0
  EXPECT_EQ(part.FLength(), 200.0);
  EXPECT_EQ(part.FMaterial(), kMaterialCardboard);
  EXPECT_EQ(part.Common().drawAxis, 1);
  EXPECT_EQ(part.NeedsRedraw, 1);
  EXPECT_EQ(part.GetParamSize(), 112);
  EXPECT_EQ(part.GetMenuId(), ids::kPartMenu);
  boltset::CaptionTexts captions;
  captions.fill("kept");
  part.GetCaptions(captions);
  EXPECT_EQ(captions, (boltset::CaptionTexts{"Крышка", "1", "kept", "kept", "kept", "Ст3 сп3",
                                             ValueText(part.Common().jointDiameter)}));
  EXPECT_EQ(PartName(1031), "Деталь1031");
  // The split pin names its standard and its own material text.
  auto pin = CreatePart(cmd::kSplitPin, nullptr, 4, 0, 20);
  ASSERT_NE(pin, nullptr);
  pin->GetCaptions(captions);
  EXPECT_EQ(captions[boltset::kCaptionName], "Шплинт");
  EXPECT_EQ(captions[boltset::kCaptionPrefix] + captions[boltset::kCaptionNumber] + captions[boltset::kCaptionYear],
            "ГОСТ 397-79");
  EXPECT_EQ(captions[boltset::kCaptionMaterial], ".3.036.");
}

TEST_F(ThingTest, APartFromTheMenuSnapsToItsTable) {
  OwnLibrary({{"_2001_23.loa", kPlateTable}});
  const auto made = CreatePart(1002, nullptr, 0, 0, 0);
  ASSERT_NE(made, nullptr);
  auto& part = static_cast<TThing&>(*made);
  // The first pressure in text order, then the first diameter of that pressure in table order.
  EXPECT_EQ(part.Pressure(), 0.6);
  EXPECT_EQ(part.Diameter(), 500);
  EXPECT_EQ(part.FRows.size(), 4u);
  EXPECT_EQ(part.Update(), 1);
  EXPECT_EQ(part.FRows.size(), 4u) << "a second load keeps one copy of every record";
  EXPECT_EQ(part.SizeRow(), 1);
  // Made by the factory: no axis, the length given.
  EXPECT_EQ(part.Common().drawAxis, 0);
  EXPECT_EQ(part.FLength(), 0.0);

  // A part inside an assembly keeps the sizes it was given.
  part.Common().innerPart = 1;
  part.SetDiameter(700);
  part.Update();
  EXPECT_EQ(part.Diameter(), 700);
}

TEST_F(ThingTest, WithoutATableNothingIsSnappedOrDrawn) {
  OwnLibrary();
  const auto made = CreatePart(1002, nullptr, 450, 0.6, 0);
  auto& part = static_cast<TThing&>(*made);
  EXPECT_TRUE(part.FRows.empty());
  EXPECT_EQ(part.Update(), 0);
  EXPECT_EQ(part.Diameter(), 450);
  EXPECT_EQ(part.GetHeight(), 20.0);
  dt::reference group = 0;
  part.Draw(group);
  ASSERT_NE(group, 0);
  EXPECT_NE(part.MacroHandle, 0);
  EXPECT_TRUE(dt::SegmentsOf(part.MacroHandle).empty());
}

TEST_F(ThingTest, TheFactoryMakesOnlyWhatItKnows) {
  OwnLibrary();
  // 1009 is the hinge axis, never a part.
  const auto axis = CreatePart(cmd::kHingeAxis, nullptr, 0, 0, 0);
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->Common().command, 2222);
  EXPECT_EQ(CreatePart(5000, nullptr, 0, 0, 0), nullptr);
  // A Boltset id with no Boltset loaded: none, and nothing else made in its place.
  EXPECT_EQ(CreatePart(cmd::kNut, nullptr, 20, 0, 0), nullptr);
  // An id below the washers that is no menu item still makes a part.
  EXPECT_NE(CreatePart(4010, nullptr, 0, 0, 0), nullptr);
}

TEST_F(ThingTest, TheLiftingBoltKeepsItsLength) {
  TThing bolt;
  bolt.CreatePart(1035);
  EXPECT_EQ(bolt.SetLength(50), 1);
  EXPECT_EQ(bolt.FLength(), 200.0);
  TThing screw;
  screw.CreatePart(1028);
  screw.SetLength(50);
  EXPECT_EQ(screw.FLength(), 50.0);
}

TEST_F(ThingTest, AStoredBlockComesBackOnlyWhole) {
  const dt::reference group = dt::NewGroup(1);
  dt::Macro(0);
  const dt::reference macro = dt::EndObj();
  dt::EndGroup();
  ThingBlock block{};
  block.common.command = 1002;
  block.common.variant = 2;
  block.common.view = boltset::kViewSection;
  block.tail.length = 321;
  block.tail.material = kMaterialRubber;
  dt::SetMacroParam(macro, &block, sizeof block, "Manway.dtw", "", 1002);
  dt::StoreTmpGroup(group);
  host::EditMacro(macro, [] {
    TThing part;
    part.CreatePart(1002);
    EXPECT_EQ(part.Version(), 2);
    EXPECT_EQ(part.View(), boltset::kViewSection);
    EXPECT_EQ(part.FLength(), 321);
    EXPECT_EQ(part.FMaterial(), kMaterialRubber);
    EXPECT_EQ(part.Common().hatchSecond, 0.0);  // a stored step stays, even an older drawing's 0
  });
  dt::SetMacroParam(host::LibraryMacros().at(0), &block, 96, "Manway.dtw", "", 1002);
  host::EditMacro(host::LibraryMacros().at(0), [] {
    TThing part;
    part.CreatePart(1002);
    EXPECT_EQ(part.Version(), 1);
    EXPECT_EQ(part.FLength(), 200.0);
  });
}

TEST_F(ThingTest, TheBoltIsMovedBackByItsLength) {
  TThing bolt;
  bolt.CreatePart(1017);
  bolt.FLength() = 80;
  const dt::reference group = dt::NewGroup(1);
  const dt::reference segment = dt::LineSeg(0, 0, 10, 0, 1);
  dt::EndGroup();
  bolt.OrientPartGroup(group);
  dt::LineSegParam p{};
  ASSERT_NE(dt::GetObjParam(segment, &p, sizeof p, 0), 0);
  EXPECT_NEAR(p.x1, -80, 1e-9);
  EXPECT_NEAR(p.x2, -70, 1e-9);
  // In the top view it stays.
  bolt.SetView(boltset::kViewTop);
  bolt.OrientPartGroup(group);
  ASSERT_NE(dt::GetObjParam(segment, &p, sizeof p, 0), 0);
  EXPECT_NEAR(p.x1, -80, 1e-9);
}

TEST_F(ThingTest, CoverPlateAxesFollowItsHoles) {
  // The cover plate 1025, version 1: twelve columns, c3 the bolt circle, c10 the number of holes.
  OwnLibrary({{"_2004_70_1.loa", "0.6 500 0 600 0 0 0 0 0 0 4 0\n1.0 500 0 620 0 0 0 0 0 0 0 0\n"}});
  auto made = CreatePart(1025, nullptr, 500, 0.6, 0);
  auto& plate = static_cast<TThing&>(*made);
  plate.SetView(boltset::kViewTop);
  dt::reference group = 0;
  EXPECT_FALSE(plate.DrawAxis(group));
  ASSERT_NE(group, 0);
  EXPECT_EQ(CountOfType(group, dt::LINESEG_OBJ), 4);
  EXPECT_EQ(CountOfType(group, dt::CIRCLE_OBJ), 1);
  // No holes: no hole axes and no division by zero.
  plate.SetPressure(1.0);
  EXPECT_FALSE(plate.DrawAxis(group));
  EXPECT_EQ(CountOfType(group, dt::LINESEG_OBJ), 0);
  EXPECT_EQ(CountOfType(group, dt::CIRCLE_OBJ), 1);
  // Other parts draw no axes in the top view.
  TThing stop;
  stop.CreatePart(1007);
  stop.SetView(boltset::kViewTop);
  group = 5;
  EXPECT_FALSE(stop.DrawAxis(group));
  EXPECT_EQ(group, 0);
}

}  // namespace
}  // namespace manway

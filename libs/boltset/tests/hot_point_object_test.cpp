/*
 * The object the host uses for hot points is tested on its own and through simulated drags.
 * PlacedBolt puts a stored bolt on the sheet, DragHotPoint runs an edit on it, and the tests then
 * look up the replacement macro, its block and its specification row. Handles taken before a drag
 * belong to the old bolt, so the macro is searched for again afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "boltset/core/bolt.h"
#include "boltset/core/module_state.h"
#include "boltset/core/resource_ids.h"
#include "host/hot_point_editing.h"
#include "host/macro_editing.h"
#include "hostapi/specification.h"
#include "boltset/frame/hot_point_object.h"
#include "test_support.h"

namespace boltset::testing {
namespace {

// Supplies a placed bolt and a way to read its stored block back.
class HotPointObjectTest : public ThingTest {
 protected:
  // A bolt of the given diameter placed at (x, y), as its insertion leaves it.
  dt::reference PlacedBolt(double d, double x, double y, bool withSpc = false) {
    TBolt bolt;
    bolt.Create();
    bolt.Common().makeSpc = withSpc ? 1 : 0;
    bolt.SetCommand(cmd::kBolt);
    bolt.Recalc();
    bolt.Part().d = d;
    // Writing d alone leaves the other sizes on the former diameter's row; this second Recalc
    // brings them into line before drawing.
    bolt.Recalc();
    dt::reference group = 0;
    bolt.Draw(group);
    // The edit later reads the bolt back from this block, so it has to be stored in the macro and
    // not just held by the local object.
    bolt.StoreParams();
    dt::SetMacroPlacement(bolt.MacroHandle, x, y, 0, dt::kPlaceAbsolute);
    dt::StoreTmpGroup(group);
    // The specification object is linked to the geometry, so it is made last, once the macro is
    // drawn and placed.
    if (withSpc) {
      EXPECT_TRUE(bolt.MakeSpcObjects(group));
    }
    return bolt.MacroHandle;
  }
  static BoltBlock BlockOf(dt::reference macro) {
    BoltBlock block{};
    // The call returns the size of the stored block; 248 confirms that a whole bolt block came
    // back.
    EXPECT_EQ(dt::GetMacroParam(macro, &block, sizeof block), 248);
    return block;
  }
};

TEST_F(HotPointObjectTest, OnlyKindOneGivesAnObjectAndReleaseFreesItOnce) {
  // Starts from a non-null value, so the check below proves that kind 2 writes null and does not
  // merely leave the pointer alone.
  dt::ILibHPObject* object = reinterpret_cast<dt::ILibHPObject*>(1);
  MakeLibObject(2, cmd::kBolt, &object);
  EXPECT_EQ(object, nullptr);
  MakeLibObject(1, cmd::kBolt, &object);
  ASSERT_NE(object, nullptr);
  // Making the object also makes its own settings current, in place of the fixture's; they are
  // withdrawn again with the last reference.
  EXPECT_NE(CurrentConfig(), nullptr);
  EXPECT_EQ(object->AddRef(), 2u);
  EXPECT_EQ(object->Release(), 1u);
  EXPECT_EQ(object->BeginEdit(0), -1);
  EXPECT_EQ(object->EndEdit(), 0);
  char hint[dt::kHotPointHintSize];
  EXPECT_EQ(object->GetHotPointHint(0, hint), 1);
  EXPECT_STREQ(hint, "Болт  М12.00 ОСТ 26-2037-96");
  EXPECT_EQ(object->Release(), 0u);  // the bolt and the settings go here, once (the sanitizer watches)
  EXPECT_EQ(CurrentConfig(), nullptr);
  // A type no class serves: an object without a thing, answering as on an error.
  MakeLibObject(1, 4099, &object);
  ASSERT_NE(object, nullptr);
  dt::LibHotPoint p;
  EXPECT_EQ(object->GetHotPoint(&p, 0), 0);
  EXPECT_EQ(object->HotPointsDone(0, 0), -1);
  object->Release();
  // Releasing the objects leaves no current settings, so the fixture's are put back.
  SetCurrentConfig(&config_);
}

TEST_F(HotPointObjectTest, DraggingTheDiameterPointRebuildsTheBolt) {
  const dt::reference macro = PlacedBolt(20, 100, 50);
  // Point coordinates are relative to the bolt, which is why the drag below adds its placement of
  // (100, 50).
  const auto points = host::HotPointsOf(macro);
  ASSERT_GE(points.size(), 3u);
  EXPECT_EQ(points[2].hint, "D");
  // Point "D" lies on the thread at the end of the shank; dragged to a radius of 15 it asks for M30.
  ASSERT_TRUE(host::DragHotPoint(macro, 2, 100 + points[2].x, 50 + 15));
  const auto macros = host::LibraryMacros();
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_NE(macros[0], macro);  // the rebuilt bolt replaced the edited one
  EXPECT_EQ(BlockOf(macros[0]).part.d, 30.0);
  double x = 0, y = 0, angle = 0;
  ASSERT_TRUE(dt::GetMacroPlacement(macros[0], x, y, angle));
  EXPECT_EQ(x, 100.0);
  EXPECT_EQ(y, 50.0);
  // There is no point with index 9, so the drag is refused.
  EXPECT_FALSE(host::DragHotPoint(macros[0], 9, 0, 0));
}

TEST_F(HotPointObjectTest, AResizedBoltKeepsItsSpecificationObjectAndLeader) {
  InstallSystemFiles();
  config_.Load();  // the style the hot-point object's own settings name too
  const dt::reference macro = PlacedBolt(20, 100, 50, true);
  // The row is found by library, style and geometry together, so the settings loaded above must
  // name the same library and style as those used when it was made.
  const dt::reference spc = dt::GetSpcObjForGeom(config_.LibName, config_.IndexStyle, macro, 1, 1);
  ASSERT_NE(spc, 0);
  // The menu choice asks for a new leader and the two picks give its points.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"request": "cursor", "value": {"menu": 1}},
      {"request": "cursor", "value": {"pick": [100, 60]}}, {"request": "cursor", "value": {"pick": [130, 90]}}])"));
  AttachPosLeader(spc);
  // Returns a copy, so leaders and position taken before the drag cannot change with the document.
  const auto spcOf = [](dt::reference object) { return std::get<host::SpcObjectData>(host::inspect::FindObject(object)->data); };
  ASSERT_EQ(spcOf(spc).leaders.size(), 1u);
  const auto leaders = spcOf(spc).leaders;
  const int position = spcOf(spc).position;

  const auto points = host::HotPointsOf(macro);
  ASSERT_GE(points.size(), 3u);
  // The same drag as before: a radius of 15 asks for M30 and replaces the macro.
  ASSERT_TRUE(host::DragHotPoint(macro, 2, 100 + points[2].x, 50 + 15));
  const auto macros = host::LibraryMacros();
  ASSERT_EQ(macros.size(), 1u);
  ASSERT_EQ(BlockOf(macros[0]).part.d, 30.0);
  ASSERT_TRUE(dt::ExistObj(spc)) << "the row is written again into its object";
  // The old macro must be gone from the list, not just joined by the new one.
  EXPECT_EQ(spcOf(spc).geometry, std::vector<host::ObjectRef>{host::ObjectRef{macros[0]}});
  EXPECT_EQ(spcOf(spc).position, position);
  EXPECT_EQ(spcOf(spc).leaders, leaders);
  std::size_t rows = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) rows += o.type == dt::SPECIFICATION_OBJ ? 1 : 0;
  EXPECT_EQ(rows, 1u) << "and no other";
}

}  // namespace
}  // namespace boltset::testing

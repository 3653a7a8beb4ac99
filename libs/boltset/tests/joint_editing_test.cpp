/*
 * Changes a joint the way a user does and checks the outcome. JointHotPointTest keeps the joint in
 * memory, asks for its handles and passes dragged positions back through HotPointMoved.
 * JointPlacementTest goes through Insert() with scripted answers for the dialog, the cursor and
 * the specification, then reads the host document, since the joint that ran the command is gone by
 * then. The script has to be loaded before InsertJoint(), in the order in which the command asks.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boltset/core/hole.h"
#include "boltset/core/resource_ids.h"
#include "host/macro_editing.h"
#include "hostapi/specification.h"
#include "boltset/joint/joint.h"
#include "test_support.h"

namespace boltset::testing {
namespace {

// A bolt screwed into a threaded hole above it: the joint's points 4 and 5.
class JointHotPointTest : public ThingTest {
 protected:
  // Puts the hole at index 0 and the bolt, as the base, at index 1. Hole() casts element 0 without
  // a check and Bolt() takes the base, so both may be called only after this.
  TAssmFix& BoltInHole() {
    joint_.Create(0);
    joint_.Common().jointDiameter = 24;
    joint_.BuildFromList(1, {cmd::kHole, cmd::kBolt});
    return joint_;
  }
  TApperture& Hole() { return static_cast<TApperture&>(*joint_.GetThing(0)); }
  TBasePart& Bolt() { return *joint_.GetBaseElement(); }
  // Length of the bolt up to its end. The tests subtract HeightBelow() to turn it into the x of a
  // handle.
  double Reach() { return Bolt().SmoothLengthUp() + Bolt().UpperThreadLength(); }
  TAssmFix joint_;
};

TEST_F(JointHotPointTest, PointsFourAndFiveOnlyWithAHoleAboveTheBase) {
  TAssmFix& j = BoltInHole();
  ASSERT_EQ(j.Fields().holeState, 1);
  HotPointRecord four, five;
  ASSERT_EQ(j.GetHotPoint(four, 4), 1);
  ASSERT_EQ(j.GetHotPoint(five, 5), 1);
  EXPECT_DOUBLE_EQ(four.x, Reach() - j.HeightBelow());
  // holeDepth counts from the bolt's end and not from the edge of the packet, so it is exactly the
  // gap between the two handles.
  EXPECT_DOUBLE_EQ(five.x - four.x, Hole().Part().holeDepth);
  EXPECT_EQ(four.hint, "L");
  const char* text = nullptr;
  ASSERT_EQ(j.GetHotPointText(5, text), 1);
  EXPECT_EQ(std::string(text).rfind("Глубина отверстия = ", 0), 0u);
  // A nut instead of the hole: no such points.
  TAssmFix nut;
  nut.Create(0);
  nut.Common().jointDiameter = 24;
  nut.BuildFromList(1, {cmd::kNut2038, cmd::kBolt});
  EXPECT_EQ(nut.GetHotPoint(four, 4), 0);
  EXPECT_EQ(nut.GetHotPoint(five, 5), 0);
}

TEST_F(JointHotPointTest, PointFiveSetsTheHoleDepthBeyondTheBolt) {
  TAssmFix& j = BoltInHole();
  const double reach = Reach();
  // Forty beyond the bolt's end becomes a depth of 40, whatever the bolt's length is.
  j.HotPointMoved(reach - j.HeightBelow() + 40, 0, 5);
  EXPECT_NEAR(Hole().Part().holeDepth, 40, 1e-9);
  // Short of the bolt's end nothing changes.
  j.HotPointMoved(reach - j.HeightBelow() - 1, 0, 5);
  EXPECT_NEAR(Hole().Part().holeDepth, 40, 1e-9);
  // Points along the axis are not moved.
  j.SetView(kViewAlong);
  // This point lies well past the bolt's end, so it is the view and not the distance that stops
  // the change.
  j.HotPointMoved(reach + 80, 0, 5);
  EXPECT_NEAR(Hole().Part().holeDepth, 40, 1e-9);
}

TEST_F(JointHotPointTest, PointFourLengthensTheBoltIntoTheFreeThread) {
  TAssmFix& j = BoltInHole();
  const double reach = Reach();
  // Opens 40 of free depth first, so that the move of 25 further down stays inside the hole.
  j.HotPointMoved(reach - j.HeightBelow() + 40, 0, 5);
  const double threaded = Hole().Part().threadedDepth, depth = Hole().Part().holeDepth;
  const double y = Hole().Common().y;
  ASSERT_GT(reach, j.Packet());
  // Standard lengths of M24 run 75, 80, 90, 100: 25 mm further is one.
  j.HotPointMoved(reach - j.HeightBelow() + 25, 0, 4);
  const double growth = Reach() - reach;
  ASSERT_GT(growth, 0) << "a longer standard bolt was taken";
  EXPECT_NEAR(Hole().Part().threadedDepth, threaded + growth, 1e-9);
  // The bottom of the hole stays put: what the bolt gains, the depth loses. A growth of 20, say,
  // would leave 40 - 20 = 20 free, while the threaded depth and the hole's y rise by 20.
  EXPECT_NEAR(Hole().Part().holeDepth, depth - growth, 1e-9);
  EXPECT_NEAR(Hole().Common().y, y + growth, 1e-9);
  // Past the end of the hole the bolt stays.
  const double now = Reach();
  // Aims 5 past the bottom of the hole. An exact comparison works after it because a refused move
  // leaves the lengths untouched.
  j.HotPointMoved(now - j.HeightBelow() + Hole().Part().holeDepth + 5, 0, 4);
  EXPECT_EQ(Reach(), now);
}

TEST_F(JointHotPointTest, TheDiameterHandleSetsTheHoleItMeasures) {
  joint_.Create(0);
  joint_.Common().jointDiameter = 24;
  joint_.BuildFromList(1, {cmd::kNut2038, cmd::kBolt});
  HotPointRecord d;
  ASSERT_EQ(joint_.GetHotPoint(d, 1), 1);
  // The handle sits at the radius: 24 / 2 = 12.
  EXPECT_EQ(d.y, 12);
  // A hole of 20 takes the listed size below it (the list here: 12, 16, 20, 24), as the joint's
  // diameter does: M16; a hole of 24, M20.
  for (const auto& [y, size] : {std::pair{10.0, 16.0}, std::pair{12.0, 20.0}}) {
    // The y passed in is a radius too, so 10 stands for a hole of 20. The second pass starts from
    // the 16 set by the first, so the size is seen to grow as well as shrink.
    joint_.HotPointMoved(0, y, 1);
    EXPECT_EQ(joint_.Common().jointDiameter, size) << y;
    EXPECT_EQ(joint_.GetBaseElement()->GetNominalDiameter(), size) << y;
  }
  joint_.HotPointMoved(0, 4.3, 1);  // no bolt of 8.6: nothing changes
  EXPECT_EQ(joint_.Common().jointDiameter, 20);
}

// The joint placed as the command places it, with the settings of a command.
class JointPlacementTest : public ThingTest {
 protected:
  void SetUp() override {
    ThingTest::SetUp();
    InstallSystemFiles();
    // Load comes first so that the flags below are added to the loaded settings rather than
    // overwritten by them.
    config_.Load();
    config_.CheckAttrTypes();
    config_.flags |= CSPC | 2;  // specification objects with a position leader
    BindAutomation();
  }
  void TearDown() override {
    ReleaseAutomation();
    ThingTest::TearDown();
  }
  static void Run(const char* steps) { ui::TheDriver().Load(nlohmann::json::parse(steps)); }
  static void InsertJoint() {
    TAssmFix joint;
    joint.Create(0);
    joint.Insert();
  }
  // Skips objects with an owner, so that parts inside a macro are not counted. The pointers lead
  // into the document's own storage and must not be relied on once the document has changed.
  static std::vector<const host::Object*> OfType(int type) {
    std::vector<const host::Object*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (o.type == type && !o.owner) out.push_back(&o);
    }
    return out;
  }
  // std::get throws when the object holds other data, so pass macros only.
  static const host::MacroData& Macro(const host::Object* o) { return std::get<host::MacroData>(o->data); }
};

TEST_F(JointPlacementTest, TwoPicksPlaceTheJointWithItsSpecificationAndLeader) {
  Run(R"([{"node": "trvAllItem", "text": "Болт"}, {"click": "ToolBar1", "button": 2},
          {"node": "trvAllItem", "text": "Гайки ОСТ 26-2038-96"}, {"click": "ToolBar1", "button": 2},
          {"click": "btbOk"},
          {"request": "cursor", "value": {"menu": 11}},
          {"request": "cursor", "value": {"menu": 10}},
          {"request": "cursor", "value": {"pick": [100, 100]}},
          {"request": "cursor", "value": {"pick": [100, 160]}},
          {"request": "specification", "value": {}},
          {"request": "cursor", "value": {"menu": 1}},
          {"request": "cursor", "value": {"pick": [100, 170]}},
          {"request": "cursor", "value": {"pick": [130, 200]}},
          {"request": "specification", "value": {}},
          {"request": "cursor", "value": {"menu": 3}}])");
  ui::TheDriver().SetStrict(true);
  InsertJoint();
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  const auto macros = OfType(dt::MACRO_OBJ);
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_EQ(Macro(macros[0]).command, cmd::kJoint);
  EXPECT_EQ(Macro(macros[0]).placement, (host::Pt{100, 100}));
  // From (100, 100) to (100, 160) is straight up, hence 90 degrees; the first pick gives the
  // place.
  EXPECT_NEAR(Macro(macros[0]).angle, 90, 1e-9);
  // One specification object per element, each asked for its leader: the first gets one.
  const auto spc = OfType(dt::SPECIFICATION_OBJ);
  ASSERT_EQ(spc.size(), 2u);
  // The script answers menu 1 and two picks for the first specification object but menu 3 for the
  // second, so the total is one leader.
  std::size_t leaders = 0;
  for (const auto* o : spc) {
    const auto& s = std::get<host::SpcObjectData>(o->data);
    EXPECT_EQ(s.geometry, std::vector<host::ObjectRef>{macros[0]->ref});
    leaders += s.leaders.size();
  }
  EXPECT_EQ(leaders, 1u);
  EXPECT_EQ(OfType(dt::POSLEADER_OBJ).size(), 1u);
}

TEST_F(JointPlacementTest, EditingWithoutNewPlaceRebuildsWhereTheJointStood) {
  Run(R"([{"node": "trvAllItem", "text": "Болт"}, {"click": "ToolBar1", "button": 2},
          {"node": "trvAllItem", "text": "Гайки ОСТ 26-2038-96"}, {"click": "ToolBar1", "button": 2},
          {"click": "btbOk"},
          {"request": "cursor", "value": {"pick": [100, 100]}},
          {"request": "cursor", "value": {"pick": [160, 100]}},
          {"request": "specification", "value": {}},
          {"request": "cursor", "value": {"menu": 1}},
          {"request": "cursor", "value": {"pick": [100, 110]}},
          {"request": "cursor", "value": {"pick": [130, 140]}},
          {"request": "specification", "value": {}}, {"request": "cursor", "value": {"menu": 3}}])");
  ui::TheDriver().SetStrict(true);
  InsertJoint();
  ASSERT_EQ(ui::TheDriver().Pending(), 0u);
  const auto placed = OfType(dt::SPECIFICATION_OBJ);
  ASSERT_EQ(placed.size(), 2u);
  // References and leaders are copied out before the edit, because the pointers in placed may no
  // longer be good after it.
  const host::ObjectRef nut = placed[0]->ref, bolt = placed[1]->ref;  // the nut went on top
  const std::vector<host::ObjectRef> leader = std::get<host::SpcObjectData>(placed[0]->data).leaders;  // the nut's
  ASSERT_EQ(leader.size(), 1u);
  const dt::reference edited = host::LibraryMacros().at(0);
  std::vector<std::uint8_t> before(static_cast<std::size_t>(dt::GetMacroParamSize(edited)));
  dt::GetMacroParam(edited, before.data(), static_cast<int>(before.size()));

  // A second nut; no cursor is asked for: the joint goes where it stood.
  Run(R"([{"node": "trvAllItem", "text": "Гайки ОСТ 26-2041-96"}, {"click": "ToolBar1", "button": 2},
          {"click": "btbOk"},
          {"request": "specification", "value": {}}, {"request": "cursor", "value": {"menu": 3}},
          {"request": "specification", "value": {}}, {"request": "cursor", "value": {"menu": 3}},
          {"request": "specification", "value": {}}, {"request": "cursor", "value": {"menu": 3}}])");
  host::EditMacro(edited, [] { InsertJoint(); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  // Editing puts a new macro in place of the old one, so the rebuilt joint is looked up by type
  // and not by the old reference.
  EXPECT_FALSE(dt::ExistObj(edited));
  const auto macros = OfType(dt::MACRO_OBJ);
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_EQ(Macro(macros[0]).placement, (host::Pt{100, 100}));
  EXPECT_NEAR(Macro(macros[0]).angle, 0, 1e-9);
  TAssmFix stored;
  stored.Create(0);
  ASSERT_TRUE(stored.UnpackJointBlock(Macro(macros[0]).params));
  EXPECT_EQ(stored.GetCount(), 3);
  EXPECT_GT(Macro(macros[0]).params.size(), before.size());
  // Each element of the rebuilt joint has its own; the elements it had keep theirs, with their
  // positions and the nut's leader (the bolt, now longer, too), and the new nut takes the next one.
  const auto spc = OfType(dt::SPECIFICATION_OBJ);
  ASSERT_EQ(spc.size(), 3u);
  for (const auto* o : spc)
    EXPECT_EQ(std::get<host::SpcObjectData>(o->data).geometry, std::vector<host::ObjectRef>{macros[0]->ref});
  const auto of = [](host::ObjectRef r) { return std::get<host::SpcObjectData>(host::inspect::FindObject(r.value())->data); };
  // Must pass before of() is called, since that lambda uses the result of FindObject without a
  // check.
  ASSERT_TRUE(dt::ExistObj(bolt.value()) && dt::ExistObj(nut.value()));
  EXPECT_EQ(of(nut).position, 1);
  EXPECT_EQ(of(nut).leaders, leader);
  EXPECT_EQ(of(bolt).position, 2);
  // The new nut's reference is not known beforehand, so its object is found as the one that is
  // neither of the old two.
  const auto added = std::ranges::find_if(spc, [&](const host::Object* o) { return o->ref != bolt && o->ref != nut; });
  ASSERT_NE(added, spc.end());
  EXPECT_EQ(std::get<host::SpcObjectData>((*added)->data).position, 3);
}

}  // namespace
}  // namespace boltset::testing

/*
 * Tests the joint as a stack held in memory, then what is made from it: byte blocks, set files,
 * drawings and the things handed out by the library's GETOBJ export. Most tests start from
 * Joint(), which builds a stack around a base. Index 0 is the top, and the base index has to
 * follow the base when elements above it come or go. Refused operations are recognised by their
 * messages in trace_.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <filesystem>

#include "boltset/core/any_thing_param.h"
#include "boltset/core/bolt.h"
#include "boltset/core/hole.h"
#include "boltset/core/resource_ids.h"
#include "boltset/joint/joint.h"
#include "platform/files.h"
#include "platform/module.h"
#include "test_support.h"

namespace boltset::testing {
namespace {

constexpr const char* kCannotMove = "Невозможно переместить указанный элемент!";
constexpr const char* kCannotInsert = "Невозможно вставить элемент крепления";

class JointTest : public ThingTest {
 protected:
  // Replaces the joint of the previous call, so a reference returned earlier is dead afterwards.
  // The diameter is set before the build because BuildFromList picks the element sizes by it.
  TAssmFix& Joint(std::int32_t base, std::vector<std::int32_t> ids, double d = 24) {
    joint_ = std::make_unique<TAssmFix>();
    joint_->Create(0);
    joint_->Common().jointDiameter = d;
    joint_->BuildFromList(base, ids);
    return *joint_;
  }
  static std::vector<std::int32_t> Commands(const TAssembly& a) {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; i < a.GetCount(); ++i) out.push_back(a.GetThing(i)->Common().command);
    return out;
  }
  std::unique_ptr<TAssmFix> joint_;
};

const std::vector<std::int32_t> kStudJoint = {4003, 4015, 4008, 4015, 4003};

TEST_F(JointTest, BuildFromListStacksAroundTheBase) {
  TAssmFix& j = Joint(2, kStudJoint);
  EXPECT_EQ(Commands(j), kStudJoint);
  EXPECT_EQ(j.BaseIndex(), 2);
  EXPECT_EQ(j.GetThing(0)->Angle(), -90.0);
  EXPECT_EQ(j.GetThing(4)->Angle(), 90.0);
  EXPECT_GT(j.Packet(), 0.0);
  // Every element carries the joint's size.
  for (std::int32_t i : {0, 1, 3, 4}) EXPECT_TRUE(j.GetThing(i)->MatchesSize(24, 3)) << i;
  TAssmFix& bolt = Joint(2, {4003, 4015, 4002});
  EXPECT_EQ(Commands(bolt), (std::vector<std::int32_t>{4003, 4015, 4002}));
  // A base index outside the list builds nothing.
  EXPECT_EQ(Joint(5, kStudJoint).GetCount(), 0);
  EXPECT_EQ(Joint(-1, kStudJoint).GetCount(), 0);
}

TEST_F(JointTest, RefusedAndIgnoredElements) {
  TAssmFix& j = Joint(0, {4002});
  ASSERT_TRUE(j.AddAbove(cmd::kHole));
  EXPECT_EQ(j.Fields().holeState, 1);
  EXPECT_FALSE(j.AddAbove(cmd::kHole));  // a second hole above the base
  EXPECT_TRUE(Traced(kCannotInsert));
  // Without this the text from the refused second hole would still be found, and the check for
  // silence below would fail.
  trace_.clear();
  const auto before = Commands(j);
  // True here means not refused; it does not promise that an element was added.
  EXPECT_TRUE(j.AddBelow(cmd::kNut2038));  // nothing is screwed below a bolt's head: ignored
  EXPECT_EQ(Commands(j), before);
  EXPECT_FALSE(Traced(kCannotInsert));
  TAssmFix& stud = Joint(0, {4007});
  EXPECT_FALSE(stud.AddAbove(cmd::kHole));  // the stud has a thread below
  EXPECT_TRUE(Traced(kCannotInsert));
}

TEST_F(JointTest, MovesStayOnTheirSideOfTheBase) {
  TAssmFix& j = Joint(2, kStudJoint);
  j.MoveUp(2);  // the base
  EXPECT_TRUE(Traced(kCannotMove));
  trace_.clear();
  // Index 3 is next to the base at 2, so going up would carry it across to the other side.
  j.MoveUp(3);  // right under the base
  EXPECT_TRUE(Traced(kCannotMove));
  trace_.clear();
  // Indices 0 and 1 are both above the base, so they change places and the base stays at 2.
  j.MoveDown(0);
  EXPECT_FALSE(Traced(kCannotMove));
  EXPECT_EQ(Commands(j), (std::vector<std::int32_t>{4015, 4003, 4008, 4015, 4003}));
  EXPECT_EQ(j.BaseIndex(), 2);
  j.MoveUp(4);
  EXPECT_EQ(Commands(j), (std::vector<std::int32_t>{4015, 4003, 4008, 4003, 4015}));
}

TEST_F(JointTest, RemovingKeepsTheBaseIndexOnTheBase) {
  TAssmFix& j = Joint(2, kStudJoint);
  ASSERT_TRUE(j.RemoveElement(0));
  // An element above the base is gone, so the base index drops from 2 to 1. Removing index 1 next
  // takes the base itself and leaves -1.
  EXPECT_EQ(j.BaseIndex(), 1);
  EXPECT_FALSE(j.RemoveElement(9));
  ASSERT_TRUE(j.RemoveElement(1));
  EXPECT_EQ(j.BaseIndex(), -1);
  EXPECT_FALSE(j.FlipElement(7));
}

TEST_F(JointTest, SetDiameterTakesTheListedSizeBelowTheHoleAndChecksPitch) {
  TAssmFix& j = Joint(2, kStudJoint);
  EXPECT_TRUE(j.SetDiameter(31));  // the entry before 36: 30
  EXPECT_EQ(j.Common().jointDiameter, 30.0);
  for (std::int32_t i : {0, 1, 3, 4}) EXPECT_TRUE(j.GetThing(i)->MatchesSize(30, 3.5)) << i;
  // A size the stud lacks is taken back.
  EXPECT_FALSE(j.SetDiameter(100));
  EXPECT_EQ(j.Common().jointDiameter, 30.0);
  // A nut whose pitch differs from the base's does not fit it.
  j.GetThing(0)->SetDiameter(30);
  static_cast<TGayka*>(j.GetThing(0))->Part().pitch = 2;
  EXPECT_FALSE(j.CheckElementSizes(true));
  // The check removed the nut as well as reporting it: five elements became four, and the base
  // moved from 2 to 1.
  EXPECT_EQ(j.GetCount(), 4);
  EXPECT_EQ(j.BaseIndex(), 1);
}

// Manway hands the hole's diameter (23): the stack is built at the size that hole takes instead of
// refusing every element for want of a thread length. Bolts come in 22, their nuts do not: 20.
TEST_F(JointTest, AStackBuiltForAHoleDiameterTakesTheSizeBelowIt) {
  const std::vector<std::int32_t> boltJoint = {4003, 4015, 4002};
  TAssmFix& j = Joint(2, boltJoint, 23);
  EXPECT_EQ(Commands(j), boltJoint);
  EXPECT_EQ(j.Common().jointDiameter, 20.0);
  EXPECT_FALSE(Traced("Не удается подобрать"));
  EXPECT_EQ(j.GetBaseElement()->GetNominalDiameter(), 20.0);
  EXPECT_TRUE(j.CheckElementSizes(false));
  EXPECT_TRUE(j.SetDiameter(23));
  EXPECT_EQ(j.Common().jointDiameter, 20.0);
  // A listed diameter is kept as it is.
  EXPECT_EQ(Joint(2, boltJoint, 24).Common().jointDiameter, 24.0);
}

TEST_F(JointTest, BlockRoundTripAndDamagedBlocks) {
  TAssmFix& j = Joint(2, kStudJoint);
  const std::vector<std::uint8_t> block = j.PackJointBlock();
  // A block is a head of 132 bytes, with the element count as a 32-bit integer at offset 128,
  // followed by the parameters of each element in stack order.
  std::size_t expected = 132;
  for (std::int32_t i = 0; i < j.GetCount(); ++i) expected += static_cast<std::size_t>(j.GetThing(i)->GetParamSize());
  ASSERT_EQ(block.size(), expected);
  std::int32_t n = 0;
  std::memcpy(&n, block.data() + 128, 4);
  EXPECT_EQ(n, 5);
  TAssmFix copy;
  copy.Create(0);
  ASSERT_TRUE(copy.UnpackJointBlock(block));
  EXPECT_EQ(Commands(copy), kStudJoint);
  EXPECT_EQ(copy.BaseIndex(), 2);
  EXPECT_EQ(copy.Packet(), j.Packet());
  EXPECT_EQ(copy.GetThing(2)->GetParamSize(), 288);
  // Absurd counts and short blocks: the message, and the joint stays as it was.
  using Damage = std::function<void(std::vector<std::uint8_t>&)>;
  // In turn: the last element loses a byte, the count is 2^30, the count is -1, and the block ends
  // at 100 bytes, before the count at 128 can be read.
  const std::vector<Damage> damages = {
      [](std::vector<std::uint8_t>& b) { b.resize(b.size() - 1); },
      [](std::vector<std::uint8_t>& b) { const std::int32_t big = 1 << 30; std::memcpy(b.data() + 128, &big, 4); },
      [](std::vector<std::uint8_t>& b) { const std::int32_t neg = -1; std::memcpy(b.data() + 128, &neg, 4); },
      [](std::vector<std::uint8_t>& b) { b.resize(100); }};
  for (const Damage& damage : damages) {
    std::vector<std::uint8_t> bad = block;
    damage(bad);
    trace_.clear();
    EXPECT_FALSE(copy.UnpackJointBlock(bad));
    EXPECT_TRUE(Traced("Ошибка чтения параметров."));
    EXPECT_EQ(Commands(copy), kStudJoint);
  }
  // An unknown child ends the read: what came before it stays.
  std::vector<std::uint8_t> unknown = block;
  const std::int32_t strange = 4099;
  // The head's 132 bytes and the first element's 184 lead to the second element; its command lies
  // 56 bytes in, at offset 372.
  std::memcpy(unknown.data() + 132 + 184 + 56, &strange, 4);
  ASSERT_TRUE(copy.UnpackJointBlock(unknown));
  // The call still returned true, so success does not mean that all five elements were read.
  EXPECT_EQ(copy.GetCount(), 1);
}

TEST_F(JointTest, SetsAreSavedLoadedListedAndNamedSafely) {
  TAssmFix& j = Joint(2, kStudJoint);
  ASSERT_TRUE(TAssmFix::SaveSet(j.PackJointBlock(), "a.b"));
  ASSERT_TRUE(TAssmFix::SaveSet(j.PackJointBlock(), "M24"));
  // "a.b" stands before "M24", which plain byte order would reverse.
  EXPECT_EQ(TAssmFix::GetSetNames(), (std::vector<std::string>{"a.b", "M24"}));
  const auto loaded = TAssmFix::LoadSet("a.b");
  ASSERT_TRUE(loaded);
  TAssmFix copy;
  copy.Create(0);
  ASSERT_TRUE(copy.UnpackJointBlock(*loaded));
  EXPECT_EQ(Commands(copy), kStudJoint);
  // Equal heights show that the file carries dimensions and not just commands.
  for (std::int32_t i = 0; i < copy.GetCount(); ++i)
    EXPECT_EQ(copy.GetThing(i)->GetHeight(), j.GetThing(i)->GetHeight()) << i;
  // A name with a separator or a colon, or an empty one, is refused. The message has to be about
  // the name even though the block passed is empty too.
  for (const char* bad : {"..\\x", "../x", "a/b", "c:x", ""}) {
    trace_.clear();
    EXPECT_FALSE(TAssmFix::SaveSet({}, bad)) << bad;
    EXPECT_TRUE(Traced("Недопустимое имя набора!")) << bad;
  }
  EXPECT_FALSE(TAssmFix::LoadSet("missing"));
  // A set file shorter than its length field says.
  std::vector<std::uint8_t> shortFile = {200, 0, 0, 0, 1, 2, 3};
  // Written without SaveSet to get a wrong length: the first four bytes say 200 in little-endian
  // order, and 3 bytes follow.
  ASSERT_TRUE(platform::WriteFileAtomic(TAssmFix::SetFolder() + "/short.set", shortFile));
  trace_.clear();
  EXPECT_FALSE(TAssmFix::LoadSet("short"));
  EXPECT_TRUE(Traced("Ошибка чтения параметров."));
  EXPECT_TRUE(TAssmFix::DeleteSet("a.b"));
  EXPECT_EQ(TAssmFix::GetSetNames(), (std::vector<std::string>{"M24", "short"}));
}

TEST_F(JointTest, WithOnlyThePacketDrawnNothingLeavesIt) {
  TAssmFix& j = Joint(2, kStudJoint);
  j.SetView(kViewMain);
  j.Fields().drawParts = kDrawInside;
  const double packet = j.Packet();
  const dt::reference macro = DrawStored(j);
  const auto segments = NestedSegments(macro);
  ASSERT_FALSE(segments.empty());
  for (const auto& s : segments) {
    for (double x : {s.a.x, s.b.x}) {
      // In the main view the packet runs along x from 0 to Packet(); the 0.02 leaves room for
      // rounding.
      EXPECT_GE(x, -0.02);
      EXPECT_LE(x, packet + 0.02);
    }
  }
  // With every part drawn the nuts reach beyond the packet.
  j.Fields().drawParts = kDrawAbove | kDrawInside | kDrawBelow;
  double minX = 1e9, maxX = -1e9;
  for (const auto& s : NestedSegments(DrawStored(j))) {
    minX = std::min({minX, s.a.x, s.b.x});
    maxX = std::max({maxX, s.a.x, s.b.x});
  }
  EXPECT_LT(minX, -1.0);
  EXPECT_GT(maxX, packet + 1.0);
}

TEST_F(JointTest, LevelOneOutlinesEraseWhatLevelZeroDrew) {
  // A bare assembly whose placing methods do nothing, so the test can fill it through AddThing and
  // draw it.
  struct Pair : TAssembly {
    void SetPosition(double, double) override {}
    void Insert() override {}
  } pair;
  pair.Create(0);
  // Two levels take in DrawLevel 0 and 1; with 0, as set at the end, nothing is drawn.
  pair.Common().drawLevels = 2;
  pair.SetView(kViewMain);
  for (int level : {0, 0, 1}) {
    auto hole = std::make_unique<TApperture>();
    hole->Create();
    hole->DrawLevel = level;
    pair.AddThing(std::move(hole));
  }
  pair.GetThing(1)->Common().y = 100;  // apart from the others
  const std::size_t alone = dt::SegmentsOf(DrawStored(*pair.GetThing(1))).size();
  const dt::reference macro = DrawStored(pair);
  // The level-1 hole lies on the first one and hides it wholly; the second one stays whole.
  std::size_t near = 0, far = 0;
  // Splits the segments at y = 50, halfway to the hole that was moved by 100.
  for (const auto& s : NestedSegments(macro)) (s.a.y > 50 ? far : near) += 1;
  EXPECT_EQ(far, alone);
  // Without the erasing, the two holes lying together would give twice the count of one.
  EXPECT_EQ(near, alone);
  pair.Common().drawLevels = 0;
  EXPECT_TRUE(NestedSegments(DrawStored(pair)).empty());
}

// GETOBJ as Manway calls it: from the loaded library, with the caller's settings.
TEST_F(JointTest, GetObjBuildsThingsInTheLibrary) {
  // The things built below run code from this module, so it has to stay loaded until the last of
  // them is deleted.
  platform::Module library(InstalledLibrary() + "/Boltset.dtw");
  ASSERT_TRUE(library);
  const auto getObj = library.Function<GetObjFunction>(kGetObjExport);
  ASSERT_NE(getObj, nullptr);
  // One record serves all the calls, so a field that is not set again keeps its value. Its parts
  // field points into kStudJoint and owns nothing.
  fAnyThingParam record;
  record.type = kStudJointType;
  record.d = 24;
  record.central = 2;
  record.view = kViewMain;
  record.parts = kStudJoint.data();
  record.partCount = static_cast<std::int32_t>(kStudJoint.size());
  TabstractThing* thing = nullptr;
  getObj(&thing, &config_, &record);
  ASSERT_NE(thing, nullptr);
  const auto* joint = static_cast<TAssembly*>(thing);
  EXPECT_EQ(Commands(*joint), kStudJoint);
  EXPECT_EQ(thing->Common().command, cmd::kJoint);
  // The caller owns what GETOBJ hands out and deletes it before the pointer is filled again.
  delete thing;
  record.central = -1;
  getObj(&thing, &config_, &record);
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(static_cast<TAssembly*>(thing)->GetCount(), 0);
  delete thing;
  record.central = 7;  // outside the array
  getObj(&thing, &config_, &record);
  EXPECT_EQ(static_cast<TAssembly*>(thing)->GetCount(), 0);
  delete thing;
  // For a type it does not build, GETOBJ sets the pointer to null, so the caller is not left with
  // the thing just deleted.
  record.type = cmd::kHole;
  getObj(&thing, &config_, &record);
  EXPECT_EQ(thing, nullptr);
  record.type = cmd::kNut2038;
  getObj(&thing, &config_, &record);
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(thing->GetParamSize(), 184);
  delete thing;
}

}  // namespace
}  // namespace boltset::testing

/*
 * Whole commands are played through here: a script answers the dialog, placement, specification
 * and cursor requests, Insert runs the thing, and the resulting document is inspected. Later tests
 * reopen placed macros inside host::EditMacro, where Create reads the stored block, and check that
 * the rebuilt bolt keeps its place and specification row. The last fixture loads the installed
 * library as a module and calls its entry. Scripts must be loaded before the call that uses them,
 * and Pending() of 0 shows that each step was asked for.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boltset/core/bolt.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/thing_factory.h"
#include "host/macro_editing.h"
#include "hostapi/specification.h"
#include "platform/module.h"
#include "test_support.h"

namespace boltset {
namespace {

using nlohmann::json;

// Insertion as a command runs it: the settings with specification objects on, the host bound.
class InsertionTest : public testing::ThingTest {
 protected:
  void SetUp() override {
    ThingTest::SetUp();
    InstallSystemFiles();
    config_.Load();
    config_.CheckAttrTypes();
    // Set in memory only and not saved; tests that want no specification objects clear the flag
    // again.
    config_.flags |= CSPC;
    BindAutomation();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: automation is released while the base fixture still stands.
    ReleaseAutomation();
    ThingTest::TearDown();
  }

  // Only queues the steps; they are used up by the next call that asks for input.
  static void Run(const char* steps) { ui::TheDriver().Load(json::parse(steps)); }

  static void Insert(int command) {
    const auto thing = CreateThing(command);
    ASSERT_NE(thing, nullptr);
    thing->Insert();
  }

  // Returns top-level objects in document order and leaves out those with an owner, such as the
  // parts inside a macro. The pointers lead into the document itself, so they should not be kept
  // across a call that adds or deletes objects.
  static std::vector<const host::Object*> OfType(int type) {
    std::vector<const host::Object*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (o.type == type && !o.owner) out.push_back(&o);
    }
    return out;
  }
  static const host::MacroData& Macro(const host::Object* o) { return std::get<host::MacroData>(o->data); }
  static const host::SpcObjectData& Spc(const host::Object* o) { return std::get<host::SpcObjectData>(o->data); }
  // Text of one part of the column with type 5. Parts are counted from 1, so part 3 is items[2]; a
  // number outside the list makes at() throw. Hidden parts and a missing column give marker texts
  // that no real part would equal.
  static std::string Item(const host::SpcObjectData& s, int item) {
    for (const auto& c : s.columns) {
      if (c.type == 5) return c.items.at(static_cast<std::size_t>(item) - 1).visible ? c.items.at(item - 1).text : "<hidden>";
    }
    return "<none>";
  }
};

TEST_F(InsertionTest, TwoClicksPlaceTwoBoltsEachWithItsSpecificationObjectAndLeader) {
  // The first bolt answers the leader question with menu 3, which draws none; the second answers
  // with menu 1 and two picks, which draws one. Cancelling the third placement ends the command.
  Run(R"([{"click": "btnOk"},
          {"request": "placement", "value": {"move": [50, 50]}},
          {"request": "placement", "value": {"pick": [100, 100], "angle": 0}},
          {"request": "specification", "value": {}},
          {"request": "cursor", "value": {"menu": 3}},
          {"request": "placement", "value": {"pick": [200, 100], "angle": 30}},
          {"request": "specification", "value": {}},
          {"request": "cursor", "value": {"menu": 1}},
          {"request": "cursor", "value": {"pick": [200, 110]}},
          {"request": "cursor", "value": {"pick": [230, 140]}},
          {"request": "placement", "cancel": true}])");
  Insert(cmd::kBolt);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();

  const auto macros = OfType(dt::MACRO_OBJ);
  ASSERT_EQ(macros.size(), 2u) << "the copy following the cursor at Esc goes";
  for (const auto* m : macros) {
    // The size of a full bolt block: 96 common bytes and 152 of the bolt's own.
    EXPECT_EQ(Macro(m).params.size(), 248u);
    EXPECT_EQ(platform::ExtractFileName(Macro(m).library), "Boltset.dtw");
    EXPECT_EQ(Macro(m).command, cmd::kBolt);
  }
  EXPECT_EQ(Macro(macros[0]).placement, (host::Pt{100, 100}));
  EXPECT_EQ(Macro(macros[1]).placement, (host::Pt{200, 100}));
  EXPECT_EQ(Macro(macros[1]).angle, 30);
  double storedAngle = 0;
  // The angle is the first double of the block. The block is a byte vector, so the value is copied
  // out instead of read through a cast pointer.
  std::memcpy(&storedAngle, Macro(macros[1]).params.data(), 8);
  EXPECT_EQ(storedAngle, 30) << "the block keeps the placement";

  const auto spc = OfType(dt::SPECIFICATION_OBJ);
  ASSERT_EQ(spc.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& s = Spc(spc[i]);
    EXPECT_EQ(s.section, 25);
    // Type numbers are doubles; a whole number of this size is held exactly, so comparing with ==
    // is sound.
    EXPECT_EQ(s.attrType, 142518653349.0);
    // Rows and macros come in the same order, so row i must point to bolt i and to nothing else.
    EXPECT_EQ(s.geometry, std::vector<host::ObjectRef>{macros[i]->ref});
    EXPECT_EQ(Item(s, 1), "Болт");
    EXPECT_EQ(Item(s, 2), " М");
    EXPECT_EQ(Item(s, 3), "12");
    EXPECT_EQ(Item(s, 7), ".35");
    EXPECT_EQ(Item(s, 8), ".029");
    EXPECT_FALSE(s.mass.empty());
  }
  EXPECT_TRUE(Spc(spc[0]).leaders.empty());
  ASSERT_EQ(Spc(spc[1]).leaders.size(), 1u);
  EXPECT_EQ(OfType(dt::POSLEADER_OBJ).size(), 1u);
}

TEST_F(InsertionTest, ASingleWasherKeepsItsTurn) {
  // Drawn between x = 0 and x = s about its insertion point, the washer turned by 90 degrees stands
  // between y = 100 and y = 100 + s.
  config_.flags &= static_cast<std::uint16_t>(~CSPC);
  // A washer's dialog is confirmed with Button1, unlike the bolt's btnOk.
  Run(R"([{"click": "Button1"},
          {"request": "placement", "value": {"pick": [100, 100], "angle": 90}},
          {"request": "placement", "cancel": true}])");
  Insert(cmd::kWasher2042);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  const auto macros = OfType(dt::MACRO_OBJ);
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_EQ(Macro(macros[0]).placement, (host::Pt{100, 100}));
  // The limits start far outside the sheet, so the first point found replaces them all.
  double minY = 1e300, maxY = -1e300, minX = 1e300, maxX = -1e300;
  // Goes through all objects instead of OfType, because the wanted segments belong to the macro.
  // Their ends are given in sheet coordinates, with placement and turn already applied.
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    if (s == nullptr || o.style != dt::kStyleMain) continue;
    for (const host::Pt& p : {s->a, s->b}) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  }
  EXPECT_NEAR(minY, 100, 1e-6);
  EXPECT_GT(maxY, 100);
  // The thickness is under 10, while the width is larger; a washer that had lost its turn would
  // fail here.
  EXPECT_LT(maxY, 100 + 10);
  // For a shape centred on x = 100 the two limits add up to 2 * 100.
  EXPECT_NEAR(minX + maxX, 200, 1e-6) << "centred on the insertion point across the axis";
}

TEST_F(InsertionTest, WithoutSpecificationObjectsEveryClickLeavesACopyInOneProcess) {
  // Clears this one flag and leaves the others; the cast cuts the complement to the 16 bits of the
  // flags.
  config_.flags &= static_cast<std::uint16_t>(~CSPC);
  // Menu 1 during placement changes over to the cursor requests, where context command 12 and the
  // second pick are given.
  Run(R"([{"click": "btnOk"},
          {"request": "placement", "value": {"pick": [10, 0]}},
          {"request": "placement", "value": {"menu": 1}},
          {"request": "cursor", "value": {"menu": 12}},
          {"request": "cursor", "value": {"pick": [20, 0]}},
          {"request": "cursor", "cancel": true}])");
  Insert(cmd::kBolt);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  const auto macros = OfType(dt::MACRO_OBJ);
  ASSERT_EQ(macros.size(), 2u);
  EXPECT_EQ(Macro(macros[1]).placement, (host::Pt{20, 0})) << "the cursor path places as the placement path";
  std::int16_t view = 0;
  // The view is a 16-bit field at offset 50 of the block.
  std::memcpy(&view, Macro(macros[1]).params.data() + 50, 2);
  EXPECT_EQ(view, kViewTop) << "context command 12 chose the view";
  EXPECT_TRUE(OfType(dt::SPECIFICATION_OBJ).empty());
}

TEST_F(InsertionTest, EditingWithoutNewPlaceRebuildsAtTheStoredPlaceAndKeepsTheSpecificationObject) {
  // Two bolts are placed, at x = 100 with a leader and at x = 200 without. The second one is there
  // to show that editing the first leaves its row alone.
  Run(R"([{"click": "btnOk"},
          {"request": "placement", "value": {"pick": [100, 50], "angle": 90}},
          {"request": "specification", "value": {}},
          {"request": "cursor", "value": {"menu": 1}},
          {"request": "cursor", "value": {"pick": [100, 60]}},
          {"request": "cursor", "value": {"pick": [130, 90]}},
          {"request": "placement", "value": {"pick": [200, 50], "angle": 0}},
          {"request": "specification", "value": {}},
          {"request": "cursor", "value": {"menu": 3}},
          {"request": "placement", "cancel": true}])");
  Insert(cmd::kBolt);
  const auto placed = OfType(dt::SPECIFICATION_OBJ);
  ASSERT_EQ(placed.size(), 2u);
  // References and the leader list are copied out, as the pointers in placed may not survive the
  // rebuilding below.
  const host::ObjectRef first = placed[0]->ref, second = placed[1]->ref;
  const std::vector<host::ObjectRef> leader = Spc(placed[0]).leaders;
  ASSERT_EQ(leader.size(), 1u);
  // Finds the row whose geometry is exactly this one macro. The null is cast because both returns
  // of the lambda must have the same type.
  const auto specOf = [](const host::Object* macro) {
    for (const host::Object* o : OfType(dt::SPECIFICATION_OBJ))
      if (Spc(o).geometry == std::vector<host::ObjectRef>{macro->ref}) return o;
    return static_cast<const host::Object*>(nullptr);
  };

  // A changed row (M24) and then an unchanged one: the object stays with its position and leader.
  for (const char* diameter : {"24", "24"}) {
    // Looks the bolt up by its place, since each edit gives it a new handle while x stays 100.
    const auto boltAt100 = [] {
      for (const host::Object* m : OfType(dt::MACRO_OBJ))
        if (Macro(m).placement.x == 100) return m;
      return static_cast<const host::Object*>(nullptr);
    };
    ASSERT_NE(boltAt100(), nullptr);
    const dt::reference edited = boltAt100()->ref.value();
    // No placement step is queued: without NEWPLACE the bolt goes back to its stored place. The
    // specification is confirmed once more and menu 3 adds no leader.
    const std::string steps = std::string(R"([{"choose": "cmbDm", "item": ")") + diameter + R"("}, {"click": "btnOk"},
          {"request": "specification", "value": {}},
          {"request": "cursor", "value": {"menu": 3}}])";
    Run(steps.c_str());
    // Insert is the same call as for a new bolt; running it inside EditMacro is what makes it an
    // edit.
    host::EditMacro(edited, [] { Insert(cmd::kBolt); });
    EXPECT_EQ(ui::TheDriver().Pending(), 0u) << "no cursor was asked for";
    // The edited macro is replaced, not changed in place, so its old handle must be dead.
    EXPECT_FALSE(dt::ExistObj(edited));
    const auto macros = OfType(dt::MACRO_OBJ);
    ASSERT_EQ(macros.size(), 2u);
    const host::Object* rebuilt = boltAt100();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(Macro(rebuilt).placement, (host::Pt{100, 50}));
    EXPECT_EQ(Macro(rebuilt).angle, 90);
    ASSERT_EQ(OfType(dt::SPECIFICATION_OBJ).size(), 2u) << "no object more";
    const host::Object* spc = specOf(rebuilt);
    ASSERT_NE(spc, nullptr) << "linked to the rebuilt bolt";
    EXPECT_EQ(spc->ref, first);
    // Position 1 is the one the row had before; a deleted and newly made row would come after the
    // second bolt's.
    EXPECT_EQ(Spc(spc).position, 1);
    EXPECT_EQ(Spc(spc).leaders, leader);
    EXPECT_EQ(Item(Spc(spc), 3), "24");
  }
  const host::Object* other = host::inspect::FindObject(second.value());
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Spc(other).position, 2);
}

TEST_F(InsertionTest, ABlockOfAnotherSizeIsEditedFromTheDefaults) {
  // Builds a macro without content by hand, just to carry a block of 100 bytes where a bolt's has
  // 248.
  const dt::reference group = dt::NewGroup(1);
  dt::Macro(0);
  const dt::reference macro = dt::EndObj();
  dt::EndGroup();
  const std::uint8_t shortBlock[100] = {};
  dt::SetMacroParam(macro, shortBlock, sizeof shortBlock, "Boltset.dtw", "", cmd::kBolt);
  dt::StoreTmpGroup(group);
  host::EditMacro(macro, [] {
    TBolt bolt;
    bolt.Create();
    // The bolt still knows that it is being edited; only its values fall back to the defaults,
    // with main view and diameter 12.
    EXPECT_EQ(bolt.EditMode, 1);
    EXPECT_EQ(bolt.View(), kViewMain);
    EXPECT_EQ(bolt.Part().d, 12.0);
  });
}

TEST_F(InsertionTest, APickedObjectThatIsNoLeaderIsRefusedAndAskedAgain) {
  // The pick at (5, 1) lies 1 above the middle of this segment, so it finds an object, but one of
  // the wrong type.
  const dt::reference segment = dt::LineSeg(0, 0, 10, 0, 1);
  ASSERT_NE(segment, 0);
  // Makes a row without geometry, which is enough to try attaching a leader to it.
  ASSERT_TRUE(dt::SpcObjectCreate(config_.LibName, config_.IndexStyle, 25, 0, 0, 0));
  const dt::reference spc = dt::SpcObjectEnd();
  // The message has to be confirmed before the cursor is asked for again; the final cancel leaves
  // the row without a leader.
  Run(R"([{"request": "cursor", "value": {"pick": [5, 1]}},
          {"message": "OK"},
          {"request": "cursor", "value": {"menu": 2}},
          {"request": "cursor", "cancel": true}])");
  AttachPosLeader(spc);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_TRUE(Traced("Объект не позиционная линия выноски!"));
  EXPECT_TRUE(Spc(host::inspect::FindObject(spc)).leaders.empty());
}

TEST_F(InsertionTest, HotPointsMoveTurnAndResizeThePlacedBolt) {
  config_.flags &= static_cast<std::uint16_t>(~CSPC);
  Run(R"([{"click": "btnOk"}, {"request": "placement", "value": {"pick": [100, 100]}},
          {"request": "placement", "cancel": true}])");
  Insert(cmd::kBolt);
  dt::reference macro = host::LibraryMacros().at(0);
  // Within the callback each step makes a new TBolt, because Create reads the edited macro. What
  // one step did reaches the next only through the macro.
  host::EditMacro(macro, [] {
    TBolt bolt;
    bolt.Create();
    // Point 1 sets the angle: dragged to (0, 10) in the bolt's own axes it stands straight up,
    // which is 90 degrees.
    EXPECT_EQ(bolt.HotPointMoved(0, 10, 1), -1);  // turned a quarter about its point
    TBolt again;
    again.Create();
    EXPECT_EQ(again.Angle(), 90);
    // Point 0 moves the bolt. The offset (5, 0) is in its own axes, so at 90 degrees it becomes
    // (0, 5) on the sheet and y goes from 100 to 105.
    again.HotPointMoved(5, 0, 0);  // 5 along its own axis, which points up now
    double x = 0, y = 0, angle = 0;
    // With handle 0 the call answers for the macro being edited.
    dt::GetMacroPlacement(0, x, y, angle);
    EXPECT_NEAR(x, 100, 1e-9);
    EXPECT_NEAR(y, 105, 1e-9);
    TBolt sized;
    sized.Create();
    sized.HotPointMoved(0, 9, 2);  // a radius of 9: the first diameter within 2 of 18 is 16
    EXPECT_EQ(sized.Part().d, 16.0);
  });
  // The handle in macro belongs to the bolt before resizing, so the result is looked up again.
  const auto macros = OfType(dt::MACRO_OBJ);
  ASSERT_EQ(macros.size(), 1u) << "the resized bolt replaced the old one";
  EXPECT_NEAR(Macro(macros[0]).placement.y, 105, 1e-9) << "where the old one stood";
  EXPECT_EQ(Macro(macros[0]).angle, 90);
}

TEST_F(InsertionTest, NutAndWasherSpecificationItems) {
  // One plain segment serves as geometry for all four things; nothing has to be drawn to make
  // their rows.
  const dt::reference geometry = dt::LineSeg(0, 0, 1, 0, 1);
  auto nut = CreateThing(cmd::kNut2041);
  nut->SetDiameter(48);
  nut->Common().makeSpc = 1;
  ASSERT_TRUE(nut->MakeSpcObjects(geometry));
  // The same kind of nut at a smaller size, to show that part 7 depends on the diameter: .6H at 48
  // but .7H at 24.
  auto small = CreateThing(cmd::kNut2041);
  small->SetDiameter(24);
  small->Common().makeSpc = 1;
  small->MakeSpcObjects(geometry);
  auto ost = CreateThing(cmd::kWasher2042);
  ost->Common().makeSpc = 1;
  ost->MakeSpcObjects(geometry);
  auto gost = CreateThing(cmd::kWasher9065);
  gost->Common().makeSpc = 1;
  gost->MakeSpcObjects(geometry);
  // Rows come in the order they were made: nut 48, nut 24, then the 2042 and the 9065 washer.
  const auto spc = OfType(dt::SPECIFICATION_OBJ);
  ASSERT_EQ(spc.size(), 4u);
  EXPECT_EQ(Item(Spc(spc[0]), 4), "48");
  EXPECT_EQ(Item(Spc(spc[0]), 7), ".6H");
  EXPECT_EQ(Item(Spc(spc[0]), 5), "<hidden>");
  EXPECT_EQ(Item(Spc(spc[0]), 11), "26-2041-");
  EXPECT_EQ(Item(Spc(spc[1]), 7), ".7H");
  // This washer hides parts 5 to 8, while the 9065 one below shows part 5.
  for (int item : {5, 6, 7, 8}) EXPECT_EQ(Item(Spc(spc[2]), item), "<hidden>");
  EXPECT_EQ(Item(Spc(spc[2]), 12), "26-2042-");
  EXPECT_EQ(Item(Spc(spc[3]), 11), "ГОСТ");
  EXPECT_EQ(Item(Spc(spc[3]), 12), "9065-");
  EXPECT_EQ(Item(Spc(spc[3]), 13), "75");
  EXPECT_NE(Item(Spc(spc[3]), 5), "<hidden>");
  EXPECT_NE(Spc(spc[0]).mass.find(','), std::string::npos) << "the system's decimal comma";

  // Without the flag the thing's objects for that geometry go.
  nut->Common().makeSpc = 0;
  // False means that no row was made. All four rows disappear, those of the washers too, because
  // they share the segment.
  EXPECT_FALSE(nut->MakeSpcObjects(geometry));
  EXPECT_TRUE(OfType(dt::SPECIFICATION_OBJ).empty());
}

TEST_F(InsertionTest, FreshInstallCreatesTheSixTypesAndWritesTheSettings) {
  // Removes the settings file, so Load has to succeed with nothing but the defaults.
  std::filesystem::remove(folder_ / "sys" / "FASTLIBCFG" / "libs.cfg");
  InstallSystemFiles();  // an empty spc.lat again
  TConfig fresh;
  EXPECT_TRUE(fresh.Load());
  // False reports that types were missing and had to be created; the second call finds them and
  // returns true.
  EXPECT_FALSE(fresh.CheckAttrTypes());
  EXPECT_TRUE(fresh.CheckAttrTypes()) << "now they are all there";
  // Written before libs.cfg is read below, as the file was removed at the start.
  ASSERT_TRUE(fresh.Save());
  std::ifstream lat(folder_ / "sys" / "spc.lat");
  std::stringstream text;
  text << lat.rdbuf();
  // The attribute library must contain the default number of each key, searched for as plain text.
  for (const auto& key : kAttrKeys)
    EXPECT_NE(text.str().find(FloatToStrDot(key.defaultNumber)), std::string::npos) << key.key;
  std::ifstream cfg(folder_ / "sys" / "FASTLIBCFG" / "libs.cfg");
  std::stringstream settings;
  settings << cfg.rdbuf();
  for (const char* line : {"CSPC=0", "NEWPLACE=0", "SHOW=8", "CREATEPOS=50"})
    EXPECT_NE(settings.str().find(line), std::string::npos) << line;
}

// The library as the host loads it: its own module, its entry.
class EntryTest : public testing::ThingTest {
 protected:
  // Opens the installed library and fetches its entry by name. The assertions stop SetUp at the
  // first failure, so a test never calls a null entry.
  void SetUp() override {
    ThingTest::SetUp();
    InstallSystemFiles();
    ASSERT_TRUE(module_.Open(testing::InstalledLibrary() + "/Boltset.dtw")) << module_.Error();
    entry_ = module_.Function<void (*)(unsigned)>("LIBRARYENTRY");
    ASSERT_NE(entry_, nullptr);
  }
  // Has to stay open as long as entry_ is used, since the function lives in the loaded module.
  platform::Module module_;
  void (*entry_)(unsigned) = nullptr;
};

TEST_F(EntryTest, WithoutADocumentEveryCommandOnlySaysSo) {
  // Drops the document that the base fixture made active.
  host::inspect::Reset();
  for (unsigned command : {4001u, 4002u}) {
    // One click per command: it closes the message, and a command that opened anything more would
    // ask for steps that are not there.
    ui::TheDriver().Load(json::parse(R"([{"click": "OK"}])"));
    entry_(command);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  EXPECT_TRUE(Traced("Документ не активен"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "sys" / "FASTLIBCFG" / "libs.cfg")) << "written before the check";
}

TEST_F(EntryTest, UnknownCommandsAndTheHoleDoNothing) {
  // No steps are queued, so a command that showed a dialog would have nothing to answer it. 4025
  // stops here although CreateThing does serve that number.
  for (unsigned command : {4006u, 4025u, 4100u}) entry_(command);
  EXPECT_TRUE(host::LibraryMacros().empty());
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
}

}  // namespace
}  // namespace boltset

// The lattice command in the command window: the anchor, the menus, keeping or erasing the scheme,
// and the defaults it leaves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "girdex1/lattice_command.h"
#include "lattice_fixture.h"
#include "girdex1/module/resource_ids.h"
#include "platform/paths.h"

namespace girdex1::testing {
namespace {

using nlohmann::json;

class LatticeCommand : public LatticeTest {
 protected:
  void Play(const char* steps) { ui::TheDriver().Load(json::parse(steps)); }
  static std::size_t ObjectCount() { return host::inspect::ActiveDocument()->objects.size(); }
  // Looks for the command number among the menu items, so the checks depend neither on captions
  // nor on the order of the items.
  static bool Offers(const std::vector<dt::RequestMenuItem>& menu, int command) {
    return std::any_of(menu.begin(), menu.end(), [&](const auto& item) { return item.command == command; });
  }
};

TEST_F(LatticeCommand, CancellingTheAnchorPickCreatesNothingAndWritesNoFile) {
  Play(R"([{"request": "cursor", "cancel": true}])");
  CREATEGRID();
  EXPECT_EQ(ObjectCount(), 0u);
  EXPECT_FALSE(platform::FileExists(CfgFile::FilePath()));
}

TEST_F(LatticeCommand, CreatingKeepsOneGroupOfTheLegsAndStoresTheDefaults) {
  // Picks the anchor, adds segment A through 12003, which asks for its length as text, and
  // finishes the scheme with 12001.
  Play(R"([{"request": "cursor", "value": {"pick": [10, 20]}},
           {"request": "commandwindow", "value": {"menu": 12003}}, {"request": "text", "value": "100"},
           {"request": "commandwindow", "value": {"menu": 12001}}])");
  CREATEGRID();
  // No step is left over, so the command asked for everything that the script had prepared.
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(ObjectCount(), 2u);  // the leg pieces went; the legs stay
  // One group, the scheme's: segment A's own (empty) group is not left beside it.
  ASSERT_EQ(host::inspect::Groups().size(), 1u);
  EXPECT_EQ(dt::GroupObjects(host::inspect::Groups()[0]).size(), 2u);
  EXPECT_TRUE(Traced("request changed"));  // menu 501 after the first segment
  // Read into a new object, so the length and the block flag are known to come from the stored
  // bytes and not from cfgFile in memory.
  CfgFile fresh;
  ASSERT_TRUE(fresh.ReadBytes(CfgBytes()));
  EXPECT_EQ(fresh.blockPresent[CfgFile::kGrid0], 1);
  EXPECT_EQ(fresh.grid1.length, 100.f);
}

TEST_F(LatticeCommand, TheFinishedSchemeIsOneGroupOfAllItsLines) {
  // 12005 adds segment B through its own dialog. The brace distance of 45 stays within the typed
  // length of 60, so OK is accepted without a message.
  Play(R"([{"request": "cursor", "value": {"pick": [100, 60]}},
           {"request": "commandwindow", "value": {"menu": 12003}}, {"request": "text", "value": "80"},
           {"request": "commandwindow", "value": {"menu": 12005}},
           {"form": "Seg2Dialog", "type": "#12007", "text": "60"}, {"check": "#12019", "value": true},
           {"type": "#12009", "text": "45"}, {"click": "#1"},
           {"request": "commandwindow", "value": {"menu": 12001}}])");
  CREATEGRID();
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  ASSERT_EQ(host::inspect::Groups().size(), 1u);
  EXPECT_GT(ObjectCount(), 2u);  // segment B's lines beside the legs
  // The group is as large as the whole document, so no line of the scheme was left outside it.
  EXPECT_EQ(dt::GroupObjects(host::inspect::Groups()[0]).size(), ObjectCount());
}

TEST_F(LatticeCommand, CancelOrEscErasesTheSchemeButTheKindsDefaultsStayForTheProcess) {
  // Both ways out are played with the same scheme: the cancel command of the menu, and cancelling
  // the request itself.
  for (const char* end : {R"({"request": "commandwindow", "value": {"menu": 12006}})",
                          R"({"request": "commandwindow", "cancel": true})"}) {
    Play((std::string(R"([{"request": "cursor", "value": {"pick": [0, 0]}},
           {"request": "commandwindow", "value": {"menu": 12003}}, {"request": "text", "value": "55"}, )") +
          end + "]")
             .c_str());
    CREATEGRID();
    EXPECT_EQ(ObjectCount(), 0u) << end;
    // The length is kept in the process-wide cfgFile even though the scheme is erased and no file
    // is written.
    EXPECT_EQ(CfgFile::cfgFile.grid1.length, 55.f);
    EXPECT_FALSE(platform::FileExists(CfgFile::FilePath()));
  }
}

TEST_F(LatticeCommand, TheMenuOffersCreationOnceASegmentExists) {
  EXPECT_FALSE(Offers(CommandMenu(ids::kMenuNoSegment), ids::kCmdCreate));
  EXPECT_TRUE(Offers(CommandMenu(ids::kMenuSegments), ids::kCmdCreate));
  Grid grid;
  // The callback finds the scheme through this global pointer. It points to a local object, so it
  // is reset at the end of the test.
  activeGrid = &grid;
  dt::RequestInfo info = CommandWindowRequest();
  EXPECT_EQ(info.menuId, ids::kMenuNoSegment);
  // Two answers are needed because the first is refused and the prompt is repeated.
  Play(R"([{"request": "text", "value": "5"}, {"request": "text", "value": "50"}])");
  EXPECT_EQ(CallBackCommand(ids::kCmdSegmentA, &info), 1);
  EXPECT_EQ(grid.segments[0]->length, 50.f);  // 5 is under the prompt's limit of 10
  EXPECT_EQ(info.menuId, ids::kMenuSegments);
  EXPECT_TRUE(Offers(info.menu, ids::kCmdCreate));
  grid.RemoveSegment(0);
  // Command 0 adds nothing but still refreshes the menu: with the only segment removed, creation
  // is no longer offered. A result of 1 keeps the request going.
  EXPECT_EQ(CallBackCommand(0, &info), 1);
  EXPECT_EQ(info.menuId, ids::kMenuNoSegment);
  // Here 0 ends the request, and the chosen command is left in commandResult for the caller.
  EXPECT_EQ(CallBackCommand(ids::kCmdCreate, &info), 0);
  EXPECT_EQ(commandResult, ids::kCmdCreate);
  activeGrid = nullptr;
}

// Both segments are of one kind and share the block grid3, so only one can supply the defaults.
// The one added last lies higher, so 70 and 20 are kept and not 40 and 10.
TEST_F(LatticeCommand, TheUpperOfTwoSegmentsOfAKindGivesItsDefaults) {
  Grid grid;
  auto* lower = AddTo<Segment2>(grid, 40);
  auto* upper = AddTo<Segment2>(grid, 70);
  lower->braceDistance = 10;
  upper->braceDistance = 20;
  grid.SaveDefaults();
  EXPECT_EQ(CfgFile::cfgFile.grid3.length, 70.f);
  EXPECT_EQ(CfgFile::cfgFile.grid3.value, 20.f);
}

TEST_F(LatticeCommand, AParametersDialogCancelledLeavesTheSchemeAsItWas) {
  Grid grid;
  AddTo<Segment>(grid, 100);
  Draw(grid, 100, 200);
  // The new width is typed, taken over by the focus change and drawn as a preview before the
  // cancel, so both the grid and the drawing have to be undone.
  Play(R"([{"type": "#12007", "text": "50"}, {"focus": "#12021"}, {"click": "#12022"}, {"click": "#2"}])");
  grid.EditParameters();
  EXPECT_EQ(grid.topWidth, 100.f);
  EXPECT_EQ(grid.group, 0);  // forgotten: the preview deleted what it named
  EXPECT_EQ(ObjectCount(), 0u);
  // Redrawing has to work with no group left to replace, and from the restored widths.
  grid.Redraw();
  // With the top at 100 again the leg leans (200 - 100) / 2 = 50 and rises sqrt(100 * 100 - 50 *
  // 50) = 86.6025. Had the cancelled width of 50 stayed, it would lean 75.
  EXPECT_TRUE(SameLine(LineOf(grid.leftLeg), {0, 0, 50, 86.6025}));
}

}  // namespace
}  // namespace girdex1::testing

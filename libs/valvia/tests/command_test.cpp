/*
 * Runs the library's commands by number and checks what they leave in the drawing, the trace and
 * the configuration file. A test queues the answers to the dialogs and cursor requests with Steps,
 * in the order the command will ask for them, and then calls LibraryCommand. The Command tests use
 * the fixture's fake services, which count what they are asked for, while the HostCommand tests at
 * the end run the pipe command against the host's own specification objects and macro editing.
 * Tests that place something need a sheet first, because a placing command stops without a
 * document.
 */
#include "valvia/base/command_table.h"
#include "valvia/base/resource_ids.h"
#include "valvia/element/element.h"
#include "valvia/frame/library_command.h"
#include "host/macro_editing.h"
#include "host/testing/library_run.h"
#include "hostapi/objects.h"
#include "platform/module.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using nlohmann::json;

// These three answer the "placement" request. The leader dialog's picks ask for "cursor" instead,
// so the tests write those steps out by hand.
json Pick(double x, double y) { return {{"request", "placement"}, {"value", {{"pick", {x, y}}}}}; }
json Menu(int command) { return {{"request", "placement"}, {"value", {{"menu", command}}}}; }
json Esc() { return {{"request", "placement"}, {"cancel", true}}; }
json Form(const char* name) { return {{"form", name}}; }
json Click(const char* name) { return {{"click", name}}; }

class Command : public ValviaTest {};

TEST_F(Command, TheLibraryAnswersItsIdentityMenuAndToolbars) {
  const auto library = host::testing::Library::Load("Valvia");
  EXPECT_EQ(library->Name(), "Трубопроводная арматура");
  EXPECT_EQ(library->Id(), 222u);
  EXPECT_EQ(library->ToolbarId(), 10000);
  platform::Module module(library->Path());
  auto toolbarId = module.Function<dt::LibraryToolbarIdFn>("LibToolBarId");
  // The export is called through the module so that the test can choose both arguments: a 1 in
  // either place gives -1 instead of 10000.
  EXPECT_EQ(toolbarId(1, 0), -1);
  EXPECT_EQ(toolbarId(0, 1), -1);
  const auto menu = library->Menu();
  // 33 entries: four, then the heading at index 4, then 28 more, which start at index 5 with
  // command 37.
  ASSERT_EQ(menu.size(), 4u + 1 + 28);
  EXPECT_EQ(menu[4].caption, "Элементы");
  EXPECT_EQ(menu[5].command, 37);
  EXPECT_EQ(library->Toolbar().size(), 4u + 13 + 15 + 2);
  EXPECT_EQ(MenuResource(ids::kPipesMenu).size(), 5u);
  EXPECT_EQ(ToolbarList(ids::kToolbars).back(), 0xFFFF);
}

TEST_F(Command, TheFactoryKnowsEveryCommandAndMakesTheBuiltElements) {
  int made = 0;
  for (const ElementEntry& e : ElementTable()) made += CreateElement(e.command) != nullptr ? 1 : 0;
  // The sum is 34, the same as the table size checked next (28 + 6), so together the two checks
  // mean that no table entry lacks an element.
  EXPECT_EQ(made, 7 + 15 + 6 + 2 + 4) << "the pipes, the pipe with an incut, the tees; flanges, plugs, gaskets, "
                                         "reducers, three bends; the six valves; the two pipes with a bend; the four "
                                         "high-pressure fittings";
  EXPECT_EQ(ElementTable().size(), 28u + 6);
  // A number without an element gives null, not an empty element. 4, 13 and 26 are run as whole
  // commands further down, where they must end in the error message.
  for (int none : {0, 4, 13, 15, 16, 17, 23, 25, 26, 44}) EXPECT_EQ(CreateElement(none), nullptr) << none;
  EXPECT_EQ(CreateElement(22)->GetCommand(), 22);
}

TEST_F(Command, WithoutADocumentOnlyTheConfigurationRuns) {
  // There has been no NewSheet, so command 12 must stop at the message, before a configuration
  // file appears. Command 217 below runs in the same state.
  LibraryCommand(12);
  EXPECT_TRUE(Traced("Документ не активизирован или не является листом/фрагментом"));
  EXPECT_FALSE(platform::FileExists(ConfigFile())) << "no configuration was made";
  Steps(json::array({Form("TCfgDlg"), Click("pButtonCancel")}));
  LibraryCommand(217);
  EXPECT_TRUE(Traced("form TCfgDlg"));
  EXPECT_FALSE(platform::FileExists(ConfigFile())) << "Cancel writes nothing";
  EXPECT_FALSE(CommandRunning());
}

TEST_F(Command, TheConfigurationDialogWritesOnOkOnly) {
  // Both boxes start unchecked, as no configuration was stored before, so a single click turns
  // each on. The page is chosen before the click on pCheckBoxRunPlace, which is the box behind
  // askPosition.
  Steps(json::array({Form("TCfgDlg"), {{"click", "pCheckBoxCreateSpc"}}, {{"choose", "pPageControl"}, {"item", "Редактирование"}},
                     {{"click", "pCheckBoxRunPlace"}}, Click("pButtonOk")}));
  LibraryCommand(217);
  LibraryConfig config;
  EXPECT_EQ(config.createSpc, 1);
  EXPECT_EQ(config.askPosition, 1);
  // The file is compared byte for byte, so a Cancel that changed some other setting would fail
  // here too, not only one that stored createSpc.
  std::vector<std::uint8_t> before;
  platform::ReadFile(ConfigFile(), before);
  Steps(json::array({Form("TCfgDlg"), {{"click", "pCheckBoxCreateSpc"}}, Click("pButtonCancel")}));
  LibraryCommand(217);
  std::vector<std::uint8_t> after;
  platform::ReadFile(ConfigFile(), after);
  EXPECT_EQ(after, before);
}

TEST_F(Command, UnknownElementsAndElementsToComeSayTheyCannotBeMade) {
  // Without a sheet the commands would stop at the document message and never get as far as making
  // an element.
  NewSheet();
  LibraryCommand(4);
  LibraryCommand(26);
  LibraryCommand(13);
  EXPECT_EQ(CountTraced("Ошибка! Невозможно создать элемент"), 3);
}

// A nested entry (the host calling the library while one of its commands runs) is refused.
class NestedEntry : public FakeServices {
 public:
  // Called while the outer LibraryCommand(12) is running. The inner call is refused before it asks
  // the services again, so the recursion ends after one level, and the answer false lets the outer
  // command go on as a new placement.
  bool Editing() override {
    LibraryCommand(12);
    return false;
  }
};

TEST_F(Command, ASecondCommandWhileOneRunsIsRefused) {
  NewSheet();
  NestedEntry nested;
  SetServicesForTests(&nested);
  Steps(json::array({Form("TPipeDlg"), Click("pButtonCancel")}));
  LibraryCommand(12);
  EXPECT_EQ(CountTraced("Одновременное выполнение двух команд библиотеки невозможно"), 1);
  // The refused inner call must not upset the running state: once the outer command returns, the
  // library is free again.
  EXPECT_FALSE(CommandRunning());
}

TEST_F(Command, EscInTheChooserChoosesNothingAndKeepsItsPlacement) {
  NewSheet();
  Steps(json::array({Form("TMenuDlg"), {{"node", "pTreeViewMenu"}, {"text", "Труба гнутая S-образная"}},
                     {{"key", "Escape"}}}));
  LibraryCommand(218);
  EXPECT_TRUE(Traced("form TMenuDlg closed: Cancel"));
  EXPECT_FALSE(Traced("TPipe_SDlg"));
  LibraryConfig config;
  // The chooser stores five 32-bit numbers, 20 bytes, under its own command number 218. The first
  // is the selected node, kept even though Escape chose nothing.
  std::int32_t placement[5] = {};
  ASSERT_TRUE(config.GetBlock(sizeof placement, placement, 218));
  EXPECT_EQ(placement[0], 18) << "the S-bent pipe's node";
  // The next time the node is selected again; Enter takes it.
  Steps(json::array({Form("TMenuDlg"), {{"key", "Enter"}}, Form("TPipe_SDlg"), Click("pButtonCancel")}));
  LibraryCommand(218);
  EXPECT_TRUE(Traced("form TPipe_SDlg"));
}

TEST_F(Command, PlacementWithoutSpecificationObjectsTakesManyClicksInOneProcess) {
  NewSheet();
  // One form is answered, then one menu command and two picks before Esc. Placement is asked for
  // again after each pick, so both pipes come from one run of the dialog.
  Steps(json::array({Form("TPipeDlg"), Click("pButtonOk"), Menu(3), Pick(100, 100), Pick(200, 100), Esc()}));
  LibraryCommand(12);
  ASSERT_EQ(Macros().size(), 2u);
  EXPECT_FALSE(Traced("TPosLeaderDlg"));
  const auto* macro = std::get_if<host::MacroData>(&Macros()[0]->data);
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(macro->command, 12);
  EXPECT_EQ(macro->library, "Valvia\\Valvia.dtw") << "relative to the host's library folder";
  // 84 bytes are the 9-byte header and a record of 75. Byte 6 of the header holds the view.
  EXPECT_EQ(macro->params.size(), 84u);
  EXPECT_EQ(macro->params[6], 2) << "the top view chosen in the context menu";
  // The defaults of the command are kept for the next time.
  LibraryConfig config;
  // What is kept is the whole block with its header, so the view changed during placement returns
  // with the dimensions.
  std::vector<std::uint8_t> block(84);
  ASSERT_TRUE(config.GetBlock(84, block.data(), 12));
  EXPECT_EQ(block[6], 2);
}

TEST_F(Command, WithSpecificationObjectsEachClickAsksForAPositionLeader) {
  NewSheet();
  services_.makeSpc = true;
  {
    // No save is called: the new value reaches the command by this object going out of scope with
    // changed set. Hence the inner braces, which must close before LibraryCommand.
    LibraryConfig config;
    config.createSpc = 1;
    config.changed = 1;
  }
  // The first pick asks for a new leader, which the fake services count. The second points at an
  // existing one: the pick at (5, 5) hits no leader, so the message is shown, the cursor is asked
  // for again, and the cancel ends the choice.
  Steps(json::array({Form("TPipeDlg"), Click("pButtonOk"), Pick(100, 100), Form("TPosLeaderDlg"),
                     Click("pNewLeaderButton"), Pick(200, 100), Form("TPosLeaderDlg"), Click("pExistLeaderButton"),
                     {{"request", "cursor"}, {"value", {{"pick", {5, 5}}}}}, {{"message", "OK"}},
                     {{"request", "cursor"}, {"cancel", true}}, Esc()}));
  LibraryCommand(12);
  EXPECT_EQ(Macros().size(), 2u);
  // Both pipes get their specification object, although the choice of a leader was cancelled for
  // the second.
  EXPECT_EQ(services_.made.size(), 2u);
  EXPECT_EQ(services_.leadersAsked, 1);
  EXPECT_TRUE(Traced("Объект не является позиционной линией-выноской"));
  EXPECT_EQ(CountTraced("TPosLeaderDlg closed"), 2);
}

TEST_F(Command, EditingWithoutAskingForANewPositionRedrawsInPlace) {
  NewSheet();
  Steps(json::array({Form("TPipeDlg"), Click("pButtonOk"), Pick(100, 50), Esc()}));
  LibraryCommand(12);
  ASSERT_EQ(Macros().size(), 1u);
  const dt::reference old = Macros()[0]->ref.value();
  // From here the services report the placed pipe as the object under edit, so the same command
  // edits it instead of placing another.
  services_.edited = old;
  // The first run traced a placement request of its own, which would make the check for "no cursor
  // process" fail.
  trace_.clear();
  // No pick is queued, because askPosition is off by default and the edit has to reuse the old
  // position.
  Steps(json::array({Form("TPipeDlg"), {{"click", "pCheckBoxPart3"}}, Click("pButtonOk")}));
  LibraryCommand(12);
  EXPECT_FALSE(Traced("request placement")) << "no cursor process";
  ASSERT_EQ(Macros().size(), 1u);
  EXPECT_FALSE(dt::ExistObj(old)) << "replaced";
  double x = 0, y = 0, angle = 0;
  ASSERT_TRUE(dt::GetMacroPlacement(Macros()[0]->ref.value(), x, y, angle));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  const auto* macro = std::get_if<host::MacroData>(&Macros()[0]->data);
  // Byte 59 of the record, counted after the 9 bytes of header.
  EXPECT_EQ(macro->params[9 + 59], 1) << "the second straight was switched on";
}

}  // namespace
}  // namespace valvia::testing

namespace valvia::testing {
namespace {

// With the host's own services: its specification objects and its editing of a placed macro.
class HostCommand : public ValviaTest {
 protected:
  // The base set-up goes first, since folder_ is needed for the copy. Null then puts the host's
  // own services in place of the fake ones, and the style library is copied before the sheet is
  // made.
  void SetUp() override {
    ValviaTest::SetUp();
    SetServicesForTests(nullptr);
    // The host's style library, as a run's settings folder has it.
    const char* root = std::getenv("DRAFTON_ROOT");
    // getenv gives null for an unset variable, and a std::string must not be built from null, so
    // the root falls back to empty.
    platform::CopyFile(std::string(root ? root : "") + "/sys/graphic.lyt", (folder_ / "sys" / "graphic.lyt").string(),
                       false);
    NewSheet();
  }
  // The pointers lead into the active document's own objects and may dangle once a command changes
  // them, so the test calls this again after the edit.
  static std::vector<const host::SpcObjectData*> SpcObjects() {
    std::vector<const host::SpcObjectData*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* spc = std::get_if<host::SpcObjectData>(&o.data)) out.push_back(spc);
    }
    return out;
  }
};

TEST_F(HostCommand, APlacedStraightPipeGetsItsSpecificationObjectAndEditsInPlace) {
  {
    LibraryConfig config;
    config.createSpc = 1;
    config.changed = 1;
  }
  Steps(json::array({Form("TPipeDlg"), {{"click", "pCheckBoxPart2"}}, Click("pButtonOk"), Pick(100, 50),
                     Form("TPosLeaderDlg"), Click("pCancelButton"), Esc()}));
  LibraryCommand(12);
  ASSERT_EQ(Macros().size(), 1u);
  // Cancelling the leader dialog does not drop the specification object; it only goes without a
  // leader.
  auto spc = SpcObjects();
  ASSERT_EQ(spc.size(), 1u);
  EXPECT_EQ(spc[0]->section, 35) << "materials";
  EXPECT_EQ(spc[0]->attrType, 235001636982.0);
  EXPECT_EQ(spc[0]->mass, "0.083");
  EXPECT_EQ(spc[0]->geometry.size(), 1u);

  // The host runs the command again on the placed macro: rebuilt where it stood, in its place.
  const dt::reference macro = Macros()[0]->ref.value();
  Steps(json::array({Form("TPipeDlg"), {{"type", "pEditLength1"}, {"text", "80"}}, Click("pButtonOk")}));
  host::EditMacro(macro, [] { LibraryCommand(12); });
  ASSERT_EQ(Macros().size(), 1u);
  // The rebuilt pipe is a new object with a new reference, so one held from before the edit no
  // longer finds it.
  EXPECT_NE(Macros()[0]->ref.value(), macro);
  double x = 0, y = 0, angle = 0;
  ASSERT_TRUE(dt::GetMacroPlacement(Macros()[0]->ref.value(), x, y, angle));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  spc = SpcObjects();
  ASSERT_GE(spc.size(), 1u);
  // The mass follows the typed length: 0.1328 is 1.6 times the earlier 0.083, the ratio of 80 to
  // 50. Only the newest object is looked at, as the check above allows more than one.
  EXPECT_EQ(spc.back()->mass, "0.1328");
}

}  // namespace
}  // namespace valvia::testing

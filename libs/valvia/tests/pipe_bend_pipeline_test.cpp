/*
 * Drives whole library commands with scripted dialogs and cursor answers, then judges them by the
 * macros left on the sheet. One test lays a straight pipe and continues it with a bent one inside
 * LibraryCommand(15); the other stores a bent pipe by hand and reopens it through
 * LibraryCommand(27) while the host edits its macro. Steps are queued before the command starts,
 * in the order in which it asks for them.
 */
#include "valvia/frame/library_command.h"
#include "host/macro_editing.h"
#include "hostapi/object_extent.h"
#include "valvia/pipebend/pipe_otvod.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class PipeBendInPipeLine : public ValviaTest {
 protected:
  void SetUp() override {
    ValviaTest::SetUp();
    NewSheet();
  }
  static json Cursor(const char* what, double x, double y) {
    return {{"request", "cursor"}, {"value", {{what, {x, y}}}}};
  }
};

TEST_F(PipeBendInPipeLine, FittedByThreePointsItRunsOnAlongTheTravel) {
  // The pipe placed at (40, 120) is 60 long and ends near x = 100, where the bent pipe's first
  // pick lands. The next picks are its far end (300, 250) and the third point that chooses the
  // bend angle. A bent pipe running back over the first would start well below the limit of 95.
  Steps(json::array({{{"form", "TPipeLineDlg"}}, {{"choose", "pComboBoxDuct"}, {"item", "25"}}, {{"click", "pButtonOk"}},
                     {{"form", "TMenuDlg"}}, {{"node", "pTreeViewMenu"}, {"text", "Труба стальная водогазопроводная ГОСТ 3262-75"}},
                     {{"dblclick", "pTreeViewMenu"}}, {{"request", "placement"}, {"value", {{"pick", {40, 120}}}}},
                     {{"form", "TPipeDlg"}}, {{"click", "pCheckBoxPart2"}}, {{"type", "pEditLength1"}, {"text", "60"}},
                     {{"click", "pButtonOk"}}, {{"request", "cursor"}, {"value", {{"menu", 23}}}},
                     {{"request", "cursor"}, {"value", {{"menu", 218}}}}, {{"form", "TMenuDlg"}},
                     {{"node", "pTreeViewMenu"}, {"text", "Труба с отводом"}}, {{"dblclick", "pTreeViewMenu"}},
                     Cursor("move", 100.5, 120.5), Cursor("pick", 100.5, 120.5), Cursor("move", 300, 250),
                     Cursor("pick", 300, 250), Cursor("move", 140, 200), Cursor("pick", 140, 200),
                     {{"form", "pipeOtvod_01Dlg"}}, {{"click", "pButtonOk"}}, {{"request", "cursor"}, {"cancel", true}}}));
  LibraryCommand(15);
  const auto macros = Macros();
  ASSERT_EQ(macros.size(), 2u);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(dt::GetObjGabaritRect(macros[1]->ref.value(), x0, y0, x1, y1));
  EXPECT_GT(x0, 95) << "the pipe with a bend starts at the free end and does not run back over the pipe";
  EXPECT_NEAR(x1, 300, 25);
  EXPECT_NEAR(y1, 250, 25);
}

}  // namespace
}  // namespace valvia::testing

namespace valvia::testing {
namespace {

TEST_F(PipeBendInPipeLine, AStoredOlderPipeWithABendIsEditedThroughItsCommand) {
  dt::reference macro = 0;
  {
    LibraryConfig config;
    SetCurrentConfig(&config);
    CPipeOtvod p;
    p.SetCommand(27);
    macro = p.Place(150, 100, 0);
    ASSERT_NE(macro, 0);
    p.StoreInObject();
    // The config is local to this block, so the pointer to it is withdrawn before it goes out of
    // scope and would dangle.
    SetCurrentConfig(nullptr);
    config.changed = 0;
  }
  Steps(json::array({{{"form", "pipeOtvodDlg"}}, {{"choose", "pOtvodAngleCombo"}, {"item", "45"}},
                     {{"click", "pButtonOk"}}}));
  SetServicesForTests(nullptr);  // the host answers which macro is under edit
  host::EditMacro(macro, [] { LibraryCommand(27); });
  EXPECT_TRUE(Traced("pipeOtvodDlg")) << "its dialog runs";
  // One macro with a new reference means the edit replaced the stored pipe and did not add a
  // second.
  ASSERT_EQ(Macros().size(), 1u);
  EXPECT_NE(Macros()[0]->ref.value(), macro) << "drawn again";
}

}  // namespace
}  // namespace valvia::testing

// Specification objects and position leaders of a placement, editing a placed element, the chooser.

#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "ziru/forms/menu_dlg.h"
#include "ziru/frame/library_command.h"
#include "ziru/heads/bottom6533.h"
#include "host/macro_editing.h"
#include "hostapi/objects.h"
#include "test_support.h"

namespace ziru {
namespace {

using nlohmann::json;

// Plays prepared dialog clicks and placement picks into the library command, then reads the active
// document to see which macros, specification objects and leaders came out. Steps are loaded into
// the driver before the command or the edit starts, and their order must match the order in which
// dialogs and requests appear. Settings are written ahead of the run, since they decide whether
// specification objects are made and whether an edit asks for a new position. The chooser test
// works on a configuration of its own and checks that the last choice is found again.
json PickAt(double x, double y) { return {{"request", "placement"}, {"value", {{"pick", {x, y}}}}}; }
json Cancel() { return {{"request", "placement"}, {"cancel", true}}; }

class SpcAndEdit : public testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The host's own style library, as a run's settings folder has it.
    const char* root = std::getenv("DRAFTON_ROOT");
    // Without DRAFTON_ROOT the source path starts at the file system root. copy_file throws if the
    // source is missing or the target already exists, so a wrong setup ends the test here.
    std::filesystem::copy_file(std::string(root ? root : "") + "/sys/graphic.lyt", Sys("graphic.lyt"));
    NewFragment();
  }
  // Objects with an owner are skipped, so the counts cover what stands in the drawing itself and
  // not the parts inside a macro. The pointers lead into the document, so callers ask again after
  // an edit.
  static std::vector<const host::Object*> Of(int type) {
    std::vector<const host::Object*> out;
    for (const host::Object& o : host::inspect::ActiveDocument()->objects)
      if (o.type == type && !o.owner) out.push_back(&o);
    return out;
  }
  // std::get throws when the object carries another kind of data, so pass in just what Of returned
  // for the matching type.
  static const host::MacroData& MacroOf(const host::Object* o) { return std::get<host::MacroData>(o->data); }
  static const host::SpcObjectData& SpcOf(const host::Object* o) { return std::get<host::SpcObjectData>(o->data); }
  // Ziru.cfg with the settings given; written before the command reads it.
  void Configure(bool createSpc, bool askNewPosition) {
    // The configuration object lives no longer than this function, so it is gone before the caller
    // starts a command or an edit.
    LibraryConfig config(Sys("Ziru.cfg"));
    config.createSpc = createSpc;
    config.askNewPosition = askNewPosition;
    config.changed = true;
  }
  void Run(int command, const json& steps) {
    ui::TheDriver().Load(steps);
    LibraryCommand(command);
  }
  void EditFirstMacro(const json& steps) {
    const auto macros = Of(dt::MACRO_OBJ);
    // An ASSERT in a helper leaves the helper and not the test; here it keeps front() off an empty
    // list.
    ASSERT_FALSE(macros.empty());
    ui::TheDriver().Load(steps);
    // The callback runs the same command as a first placement, but inside EditMacro, which is what
    // turns it into an edit of this macro.
    host::EditMacro(macros.front()->ref.value(), [] { LibraryCommand(cmd::kEllipticHead); });
  }
};

TEST_F(SpcAndEdit, PlacementMakesASpecificationObjectWithANewLeader) {
  Configure(true, false);
  // One OK serves two placements: the pick at (100, 50) gets a new leader through two cursor
  // points, the pick at (400, 50) has its leader dialog cancelled, and the last step ends the
  // command.
  Run(cmd::kEllipticHead, json::array({{{"form", "Tbottom6533Dlg"}},
                                       {{"click", "pButtonOk"}},
                                       PickAt(100, 50),
                                       {{"form", "TPosLeaderDlg"}},
                                       {{"click", "pNewLeaderButton"}},
                                       {{"request", "cursor"}, {"value", {{"pick", {120, 80}}}}},
                                       {{"request", "cursor"}, {"value", {{"pick", {200, 150}}}}},
                                       PickAt(400, 50),
                                       {{"form", "TPosLeaderDlg"}},
                                       {{"click", "pCancelButton"}},
                                       Cancel()}));
  const auto spcs = Of(dt::SPECIFICATION_OBJ);
  const auto macros = Of(dt::MACRO_OBJ);
  ASSERT_EQ(spcs.size(), 2u);
  ASSERT_EQ(macros.size(), 2u);
  const host::SpcObjectData& first = SpcOf(spcs[0]);
  EXPECT_EQ(first.section, 25);  // standard parts
  EXPECT_EQ(first.mass, "2.8");
  // The object must name exactly the macro placed with it, so this also ties the order of the
  // objects to that of the macros.
  EXPECT_EQ(first.geometry, std::vector<host::ObjectRef>{macros[0]->ref});
  ASSERT_EQ(first.leaders.size(), 1u);
  const auto name = std::find_if(first.columns.begin(), first.columns.end(), [](const host::SpcColumn& c) { return c.type == 5; });
  // Must be an ASSERT, because the next check dereferences the iterator.
  ASSERT_NE(name, first.columns.end());
  EXPECT_EQ(name->items.at(0).text, "Днище 250-4-62 ГОСТ 6533-78");
  // Cancelling the leader dialog drops the leader but keeps the specification object.
  EXPECT_TRUE(SpcOf(spcs[1]).leaders.empty());
  EXPECT_EQ(Of(dt::POSLEADER_OBJ).size(), 1u);
}

TEST_F(SpcAndEdit, WithoutCreateSpcNoObjectAndNoLeaderQuestion) {
  Configure(false, false);
  // No leader dialog is scripted between the two picks; the trace count below confirms that none
  // opened.
  Run(cmd::kEllipticHead, json::array({{{"form", "Tbottom6533Dlg"}}, {{"click", "pButtonOk"}}, PickAt(100, 50),
                                       PickAt(300, 50), Cancel()}));
  EXPECT_EQ(Of(dt::MACRO_OBJ).size(), 2u);
  EXPECT_TRUE(Of(dt::SPECIFICATION_OBJ).empty());
  EXPECT_EQ(CountTraced("TPosLeaderDlg"), 0);
}

TEST_F(SpcAndEdit, EditingReplacesInPlaceOrAsksOnePosition) {
  Configure(true, false);
  // The angle of 30 makes a lost rotation visible when the edit below rebuilds the macro.
  Run(cmd::kEllipticHead, json::array({{{"form", "Tbottom6533Dlg"}}, {{"click", "pButtonOk"}},
                                       {{"request", "placement"}, {"value", {{"pick", {100, 50}}, {"angle", 30}}}},
                                       {{"form", "TPosLeaderDlg"}}, {{"click", "pCancelButton"}}, Cancel()}));
  ASSERT_EQ(Of(dt::SPECIFICATION_OBJ).size(), 1u);

  // Ask-new-position off: rebuilt where it stood, no process; the specification object follows it.
  EditFirstMacro(json::array({{{"form", "Tbottom6533Dlg"}},
                              {{"choose", "thicknCombo"}, {"item", "6"}},
                              {{"click", "pButtonOk"}},
                              {{"form", "TPosLeaderDlg"}},
                              {{"click", "pCancelButton"}}}));
  auto macros = Of(dt::MACRO_OBJ);
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_DOUBLE_EQ(MacroOf(macros[0]).placement.x, 100);
  EXPECT_DOUBLE_EQ(MacroOf(macros[0]).placement.y, 50);
  EXPECT_DOUBLE_EQ(MacroOf(macros[0]).angle, 30);
  // Two requests come from the first command, its pick and its cancel; an edit that asked for a
  // position would make it three.
  EXPECT_EQ(CountTraced("request placement"), 2);  // the first command's only
  auto spcs = Of(dt::SPECIFICATION_OBJ);
  ASSERT_EQ(spcs.size(), 1u);
  // The reference is compared with the macro found after the edit, so a link to a replaced macro
  // would fail.
  EXPECT_EQ(SpcOf(spcs[0]).geometry, std::vector<host::ObjectRef>{macros[0]->ref});
  // rfind with position 0 is a prefix test: "4." must open the text, where the unchanged default
  // head gives "2.8".
  EXPECT_EQ(SpcOf(spcs[0]).mass.rfind("4.", 0), 0u);  // the 6 mm head's mass

  // On: exactly one placement, where the user picks.
  Configure(true, true);
  // One pick and no cancel step: the edit has to end by itself after the first placement.
  EditFirstMacro(json::array({{{"form", "Tbottom6533Dlg"}}, {{"click", "pButtonOk"}}, PickAt(500, 20),
                              {{"form", "TPosLeaderDlg"}}, {{"click", "pCancelButton"}}}));
  macros = Of(dt::MACRO_OBJ);
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_DOUBLE_EQ(MacroOf(macros[0]).placement.x, 500);
  // Nothing may be left over, which shows that the pick and the leader dialog were really used.
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);

  // Create-spc unticked while editing: the object goes.
  Configure(false, false);
  // No leader dialog follows OK, as no specification object remains to carry a leader.
  EditFirstMacro(json::array({{{"form", "Tbottom6533Dlg"}}, {{"click", "spcCheck"}}, {{"click", "pButtonOk"}}}));
  EXPECT_TRUE(Of(dt::SPECIFICATION_OBJ).empty());
  EXPECT_EQ(Of(dt::MACRO_OBJ).size(), 1u);
}

TEST_F(SpcAndEdit, EllipticArcsGoToTheHostByRecord) {
  Run(cmd::kEllipticHead, json::array({{{"form", "Tbottom6533Dlg"}}, {{"click", "pButtonOk"}}, PickAt(0, 0), Cancel()}));
  int arcs = 0;
  // Counts over the whole document instead of through Of, which would pass over an arc owned by
  // the macro.
  for (const host::Object& o : host::inspect::ActiveDocument()->objects) arcs += o.type == dt::ELLIPSE_ARC_OBJ ? 1 : 0;
  EXPECT_EQ(arcs, 1);
}

class Chooser : public testing::HostTest {};

TEST_F(Chooser, ListsMenuFlatAndKeepsItsPlace) {
  LibraryConfig config(Sys("Ziru.cfg"));
  SetCurrentConfig(&config);
  int result = 0;
  {
    TMenuDlg dialog(nullptr, &result, ids::kElementMenu);
    std::vector<std::string> texts;
    for (ui::TTreeNode* node : dialog.pTreeViewMenu->Nodes()) texts.push_back(node->Text());
    EXPECT_EQ(texts.size(), 10u);
    // The group heading must not show up as a node, which is what makes the list flat.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "ЛЮКИ"), 0);
    EXPECT_EQ(texts[1], "Днища эллиптические ГОСТ 6533-78");
    // Nothing is selected yet, so OK has to stay disabled.
    EXPECT_FALSE(dialog.pOkButton->Enabled());
  }
  ui::TheDriver().Load(json::array({{{"form", "TMenuDlg"}},
                                    {{"node", "pTreeViewMenu"}, {"text", "Люки сосудов и аппаратов"}},
                                    {{"key", "Enter"}}}));
  EXPECT_EQ(ChooseElement(), cmd::kManhole);
  // A stored left far off the screen is not applied; the node is selected again.
  std::vector<std::uint8_t> record(20);
  // The record exists because the choice just made stored it; the rest of the block stays as
  // written while one field is replaced.
  ASSERT_TRUE(config.GetBlock(record, cmd::kChooserRecord));
  const std::int32_t left = -5000;
  std::memcpy(record.data() + 4, &left, 4);
  config.SetBlock(record, cmd::kChooserRecord);
  TMenuDlg again(nullptr, &result, ids::kElementMenu);
  // OnShow is called by hand because this dialog is never run. It has to restore the stored choice
  // into result, which began at 0.
  again.OnShow(&again);
  EXPECT_EQ(result, cmd::kManhole);
  EXPECT_GT(again.Left(), -5000);
  ui::TheDriver().Load(json::array({{{"form", "TMenuDlg"}}, {{"key", "Escape"}}}));
  // Escape returns 0 even though a stored choice is there to be selected.
  EXPECT_EQ(ChooseElement(), 0);
  // config is a local variable, so the global pointer to it is cleared before it goes out of
  // scope.
  SetCurrentConfig(nullptr);
}

}  // namespace
}  // namespace ziru

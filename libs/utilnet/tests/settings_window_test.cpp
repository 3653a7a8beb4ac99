// The settings sheet as a person uses it: pages, tree items, panes and the file written on OK.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "utilnet/forms/settings/location_pane.h"
#include "utilnet/forms/settings/settings_sheet.h"
#include "ui/layout_check.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Each test drives the modal sheet with a JSON script instead of a person. SetUp loads the
// settings into `root` and keeps the file's bytes, Run shows a sheet over that same `root`, and
// the test then compares `root`, the file or the driver's trace with what it expects. Edits land
// in `root` directly, so a test that needs the earlier state must copy it before Run.
class SettingsWindow : public testing::UtilnetTest {
 protected:
  // The base SetUp comes first: it installs the library data and points the library at it. A
  // failed Load is fatal here, so gtest skips the test body rather than run it on empty settings.
  void SetUp() override {
    UtilnetTest::SetUp();
    ASSERT_TRUE(root.Load());
    saved = ReadBytes(CfgPath());
  }
  // Runs the sheet on the script; `look` sees the sheet before it closes.
  void Run(const char* script, const std::function<void(CParSheet&)>& look = nullptr) {
    // DoModal returns only when the sheet closes, so the whole script has to be loaded before it
    // starts, including the click that closes it.
    ui::TheDriver().Load(nlohmann::json::parse(script));
    CParSheet sheet(root);
    // The hook runs inside DoModal, while the sheet and its pages still exist; after Run returns
    // they are gone, so `look` must copy out whatever the test needs later.
    if (look) sheet.OnClose = [&](ui::TObject*, ui::TCloseAction&) { look(sheet); };
    // Only OK writes the file. After a cancel `root` may differ from the file, which some tests
    // rely on.
    if (sheet.DoModal() == ui::mfc::IDOK) root.Save();
  }
  // The absolute index of a section page item, for "node" steps.
  static int Index(TreeItem item) { return SectionTree::Node(item)->AbsoluteIndex(); }
  CLibParam root;
  // The settings file as it was before any sheet opened, for checking that a cancel left it alone.
  std::vector<std::uint8_t> saved;
};

TEST_F(SettingsWindow, OpensOnTheLibraryPageWithNoPaneAndCaptionsFollowTheTree) {
  // The expectations sit in a callback; without this flag the test would pass silently if the
  // callback never ran.
  bool checked = false;
  Run(R"([{"node": "#15005", "text": "Текущий раздел"}, {"click": "#2"}])", [&](CParSheet& sheet) {
    checked = true;
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.LibPage().Tree().Item(0)->Text(), "Общие");
    EXPECT_EQ(sheet.LibPage().GetDlgItemText(CLibPage::kCaptionId), "Текущий раздел");
    for (const auto& fault : ui::LayoutFaults(sheet)) ADD_FAILURE() << fault;
  });
  EXPECT_TRUE(checked);
  EXPECT_TRUE(Traced("node #15005 \"Текущий раздел\""));
}

TEST_F(SettingsWindow, CaptionOfASystemsLayersItemJoinsSectionSystemAndItem) {
  const CPart& gas = root.parts[4];
  std::string caption;
  const std::string script = std::string(R"([{"choose": "#12320", "item": "Разделы"}, {"node": "#15060", "index": )") +
                             "__INDEX__" + R"(}, {"click": "#2"}])";
  // The tree's numbers are known once it is built: the sheet builds it the same way every time.
  CLibParam probe = root;
  ui::TForm form{nullptr};
  auto& view = *new ui::TTreeView(&form);
  SectionTree tree(view);
  // Building the tree stores its items in the records, which is how an item's index can be read
  // from `probe` afterwards. A copy is used so that `root` does not receive items of this helper
  // tree.
  tree.AddToTree(probe);
  const int index = SectionTree::Node(probe.parts[4].systems[0].layers.treeItem)->AbsoluteIndex();
  std::string run = script;
  // 9 is the length of "__INDEX__"; a renamed placeholder needs this count changed with it.
  run.replace(run.find("__INDEX__"), 9, std::to_string(index));
  Run(run.c_str(), [&](CParSheet& sheet) { caption = sheet.PartPage().GetDlgItemText(CPartPage::kCaptionId); });
  EXPECT_EQ(caption, gas.common.name + " - " + gas.systems[0].common.name + " - Слои");
}

// 51 is the first whole number over the 50% limit. Moving to node 0 leaves the pane, the message
// is traced, yet 51 stays in the record; cancel then skips Save, so the file keeps its old bytes.
TEST_F(SettingsWindow, AnEditedPercentStaysInMemoryAfterCancelAndTheFileDoesNot) {
  CLibParam probe = root;
  ui::TForm form{nullptr};
  SectionTree tree(*new ui::TTreeView(&form));
  tree.AddToTree(probe);
  const int common = SectionTree::Node(probe.parts[0].common.itemCommon)->AbsoluteIndex();
  const std::string script = R"([{"choose": "#12320", "item": "Разделы"}, {"node": "#15060", "index": )" +
                             std::to_string(common) + R"(}, {"type": "#15015/#15060", "text": "51"},
      {"node": "#15060", "index": 0}, {"click": "#2"}])";
  Run(script.c_str());
  EXPECT_TRUE(Traced("info window: Коэффициент запаса не более 50%"));
  EXPECT_EQ(root.parts[0].common.lengthPercent, 51);  // kept as typed
  EXPECT_EQ(ReadBytes(CfgPath()), saved);
}

TEST_F(SettingsWindow, ARefusedPercentStillLetsOkCloseTheSheetFromAnotherPane) {
  // The percent is refused while its pane shows; once another pane shows, OK closes the sheet and
  // writes the value as typed.
  Run(R"([{"choose": "#12320", "item": "Разделы"}, {"node": "#15060", "index": 2},
          {"type": "#15015/#15060", "text": "51"}, {"node": "#15060", "index": 3}, {"click": "#1"}])");
  EXPECT_TRUE(Traced("info window: Коэффициент запаса не более 50%"));
  EXPECT_FALSE(Traced("exception:"));
  // A second object loaded from disk, because `root` would hold 51 even if nothing had been
  // written.
  CLibParam read;
  ASSERT_TRUE(read.Load());
  EXPECT_EQ(read.parts[0].common.lengthPercent, 51);
}

// The first click on "#1" accepts the name dialog and the second closes the sheet with OK. `probe`
// is a separate copy, so its system count is still the one from before the addition.
TEST_F(SettingsWindow, AddingASystemThenOkWritesIt) {
  CLibParam probe = root;
  ui::TForm form{nullptr};
  SectionTree tree(*new ui::TTreeView(&form));
  tree.AddToTree(probe);
  const int systems = SectionTree::Node(probe.parts[4].itemSystems)->AbsoluteIndex();
  const std::string script = R"([{"choose": "#12320", "item": "Разделы"}, {"node": "#15060", "index": )" +
                             std::to_string(systems) + R"(}, {"click": "#15047"},
      {"type": "#15004", "text": "Г9 - Газопровод дворовый"}, {"click": "#1"}, {"click": "#1"}])";
  Run(script.c_str());
  // Fatal on a mismatch, since the check below looks at the last system and means nothing unless
  // one was added.
  ASSERT_EQ(root.parts[4].systems.size(), probe.parts[4].systems.size() + 1);
  CLibParam reread;
  reread.FromBytes(ReadBytes(CfgPath()));
  EXPECT_EQ(reread.parts[4].systems.back().common.name, "Г9 - Газопровод дворовый");
}

// The panes are built directly, without a sheet or a script. A new pane has to be added to the
// list by hand to be checked, and the template id in the message tells which pane failed.
TEST_F(SettingsWindow, EveryPaneIsLaidOutWithoutFaults) {
  ui::TForm form{nullptr};
  SectionTree tree(*new ui::TTreeView(&form));
  CConsistDlg list(root, tree, nullptr);
  CCurCaptDlg current;
  CPartCommonDlg partCommon(root);
  CSysCommonDlg sysCommon;
  CSysLayersDlg layers;
  CSysStylesDlg styles(root);
  CLocationDlg location(root);
  CPartLibsDlg libraries(root);
  CLibWorkDlg work("Оборудование", "");
  CSpcLibDlg choice(root.libProp.specStyleFile);
  for (const ui::mfc::CDialog* pane : std::initializer_list<const ui::mfc::CDialog*>{
           &list, &current, &partCommon, &sysCommon, &layers, &styles, &location, &libraries, &work, &choice})
    for (const auto& fault : ui::LayoutFaults(*pane)) ADD_FAILURE() << pane->TemplateId() << ": " << fault;
}

TEST_F(SettingsWindow, ANewLibraryFolderKeepsOnlyTheLibrariesFoundUnderIt) {
  // Under the new folder only the first section's equipment library exists.
  const auto folder = folder_ / "other";
  // The entry carries a "|Фильтр" suffix that is not in the file's name: "Фильтры.lfr" is the file
  // created below, and the entry must survive with its suffix intact.
  const std::string kept = "\\03\\Фильтры.lfr|Фильтр";
  root.parts[0].libs.lists[0] = {kept};
  // This file is never created under the new folder, so the list must end up empty and its current
  // index become -1, meaning no choice.
  root.parts[1].libs.lists[0] = {"\\03\\Баки.lfr"};
  Touch(folder / "03" / "Фильтры.lfr");
  const std::string script = R"([{"node": "#15005", "text": "Расположение"}, {"click": "#15001/#15023"},
      {"request": "openfile", "value": {"name": ")" + folder.string() + R"("}}, {"click": "#1"}])";
  Run(script.c_str());
  EXPECT_EQ(root.libProp.libFolder, folder.string());
  EXPECT_EQ(root.parts[0].libs.lists[0], std::vector<std::string>{kept});
  EXPECT_EQ(root.parts[0].libs.current[0], 0);
  EXPECT_TRUE(root.parts[1].libs.lists[0].empty());
  EXPECT_EQ(root.parts[1].libs.current[0], -1);
}

TEST_F(SettingsWindow, MovingBetweenPanesWritesEachRecordIntoItsOwn) {
  // Layers of the gas section's first system, then the section's element libraries, then its
  // "Общие": the layers pane must not write its copy into the libraries.
  root.parts[4].libs.lists[0] = {"\\01\\Котлы.lfr"};
  // Copies taken before Run, because the sheet edits `root` in place and there would be nothing
  // left to compare with.
  const CPartLibs before = root.parts[4].libs;
  const CSysLayers layers = root.parts[4].systems[0].layers;
  // 164 is the layers pane, 159 the libraries and 158 the "Общие" page. These are absolute tree
  // positions, so a change in the number of sections or systems in the installed settings shifts
  // them.
  Run(R"([{"choose": "#12320", "item": "Разделы"}, {"node": "#15060", "index": 164},
          {"node": "#15060", "index": 159}, {"node": "#15060", "index": 158}, {"click": "#1"}])");
  EXPECT_EQ(root.parts[4].libs.lists, before.lists);
  EXPECT_EQ(root.parts[4].libs.current, before.current);
  EXPECT_EQ(root.parts[4].systems[0].layers.segmentLayer, layers.segmentLayer);
}

TEST_F(SettingsWindow, ALibraryChosenInTheFolderGoesOnTopAndAgainIsRefused) {
  const std::string folder = root.libProp.libFolder;
  Touch(ElementFolder() / "04" / "Новая.lfr");
  Touch(ElementFolder() / "02" / "Насосы.lfr");
  root.parts[4].libs.lists[0] = {"\\01\\Котлы.lfr", "\\02\\Насосы.lfr"};
  // Index 1 is "Насосы.lfr". One library inserted on top moves it to index 2, and the current
  // index has to follow it.
  root.parts[4].libs.current[0] = 1;
  // The file dialog answers with '/'; the lists name their files with '\\'.
  const auto chosen = [&](const char* name) {
    // dump() adds the quotes and escapes the path, so the result can be pasted into the script as
    // JSON.
    return R"({"request": "openfile", "value": {"name": )" + nlohmann::json(folder + name).dump() + "}}";
  };
  // Starts with a comma because it is appended after a complete step. It answers the message box
  // shown when a library is already in the list.
  const std::string refused = R"(, {"message": "OK", "text": "Эта библиотека уже подключена"})";
  const std::string script = R"([{"choose": "#12320", "item": "Разделы"}, {"node": "#15060", "index": 159},
      {"click": "#15014/#15053"}, {"click": "#15064"}, )" + chosen("/04/Новая.lfr") +
                             R"(, {"click": "#15064"}, )" + chosen("/04/Новая.lfr") + refused +
                             R"(, {"click": "#15064"}, )" + chosen("/02/Насосы.lfr") + refused +
                             R"(, {"click": "#1"}, {"click": "#1"}])";
  Run(script.c_str());
  EXPECT_EQ(root.parts[4].libs.lists[0],
            (std::vector<std::string>{"\\04\\Новая.lfr", "\\01\\Котлы.lfr", "\\02\\Насосы.lfr"}));
  EXPECT_EQ(root.parts[4].libs.current[0], 2);  // still "Насосы.lfr"
}

// Rows 0 and 2 go in one click, leaving only "Насосы.lfr". The second click finds nothing
// selected, so the deletion must also have cleared the selection.
TEST_F(SettingsWindow, SeveralSelectedLibrariesAreDeletedAtOnceAndNoSelectionIsRefused) {
  root.parts[4].libs.lists[0] = {"\\01\\Котлы.lfr", "\\02\\Насосы.lfr", "\\03\\Баки.lfr"};
  Run(R"([{"choose": "#12320", "item": "Разделы"}, {"node": "#15060", "index": 159},
          {"click": "#15014/#15053"}, {"select": "#15063", "index": 0}, {"select": "#15063", "index": 2, "add": true},
          {"click": "#15065"}, {"click": "#15065"}, {"message": "OK", "text": "Нет выбранных элементов"},
          {"click": "#1"}, {"click": "#1"}])");
  EXPECT_EQ(root.parts[4].libs.lists[0], std::vector<std::string>{"\\02\\Насосы.lfr"});
}

TEST_F(SettingsWindow, StylesComeFromTheLibraryAndATakenNumberIsRefused) {
  // Starting from an empty list makes the first addition certain to succeed, whatever styles the
  // installed settings hold.
  root.parts[0].common.specStyles.clear();
  // The section's "Общие", "..." of the styles; the first style twice, then OK in the choice
  // without a row; OK.
  const std::string script = R"([{"choose": "#12320", "item": "Разделы"}, {"node": "#15060", "index": 2},
      {"click": "#15015/#15025"},
      {"click": "#15064"}, {"select": "#15069", "index": 0}, {"click": "#1"},
      {"click": "#15064"}, {"select": "#15069", "index": 0}, {"click": "#1"},
      {"message": "OK", "text": "Стиль уже существует"},
      {"click": "#15064"}, {"click": "#1"}, {"message": "OK", "text": "Нет выбранных элементов"},
      {"click": "#1"}, {"click": "#1"}])";
  Run(script.c_str());
  // Of three attempts only the first adds a style: the second repeats its number and the third has
  // no row selected. Fatal, because the next line reads element 0.
  ASSERT_EQ(root.parts[0].common.specStyles.size(), 1u);
  EXPECT_FALSE(root.parts[0].common.specStyles[0].name.empty());
}

}  // namespace
}  // namespace utilnet

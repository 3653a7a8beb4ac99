// The controls the forms-runtime flavour brings and the script steps that act on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "../test_support.h"
#include "ui/application.h"
#include "ui/frt/controls.h"
#include "ui/menu.h"

namespace ui::testing {
namespace {

using nlohmann::json;
using namespace ui::frt;

// Each handler writes one line to the caller's log, so a test can compare whole sequences of
// events. The handlers hold the log by reference, so it must outlive the form.
class ControlsForm : public Form {
 public:
  explicit ControlsForm(EventLog& log) : Form(nullptr) {
    SetName("ControlsForm");
    SetBounds(0, 0, 600, 400);
    auto* menu = NewComponent<TMainMenu>(this, "Menu");
    SetMenu(menu);
    TMenuItem* file = NewMenu(this, menu->Items(), "MFile", "&Файл");
    MOpen = NewMenu(this, *file, "MOpen", "&Открыть...", "Ctrl+O");
    NewMenu(this, *file, "", "-");
    // The item starts out visible in spite of its caption; the menu test hides it halfway through.
    MGone = NewMenu(this, *file, "MGone", "&Скрыт", "F3");
    FHelp = NewMenu(this, menu->Items(), "FHelp", "&Справка");
    for (TMenuItem* item : {MOpen, MGone, FHelp}) item->OnClick = [&log](TObject* s) { log.Add("Menu", s); };
    Bar = NewControl<Toolbar>(this, this, "Toolbar1", {0, 0, 600, 28});
    Bar->AddButton(tbsButton, "Создать");
    // A separator takes a number like any button, which makes "Обновить" button 3.
    Bar->AddButton(tbsSeparator);
    Bar->AddButton(tbsButton, "Обновить");
    Bar->ButtonClick = [&log](int index) { log.lines.push_back("ButtonClick(" + std::to_string(index) + ")"); };
    Tree = NewControl<TreeView>(this, this, "Tree", {0, 30, 200, 200});
    Tree->NodeClick = [&log](TTreeNode* node) { log.lines.push_back("NodeClick(" + node->Text() + ")"); };
    // A cancelled edit comes as an empty optional, not as an empty string, and is logged as
    // "<cancel>". The first argument is left untouched here, so edits are accepted.
    Tree->AfterLabelEdit = [&log](int&, const std::optional<std::string>& text) {
      log.lines.push_back("AfterLabelEdit(" + text.value_or("<cancel>") + ")");
    };
    // Steps and log lines use the control's name "MM", not the name of the member that points to
    // it.
    Grid = NewControl<FlexGrid>(this, this, "MM", {210, 30, 300, 200});
    Grid->RowColChange = [&log](TObject* s) { log.Add("RowColChange", s); };
    Tabs = NewControl<TabStrip>(this, this, "TabS", {0, 240, 300, 100});
    // The trailing spaces are part of the captions, and the step that chooses a tab by its text
    // has them too.
    for (const char* caption : {"Структура ", "Таблица данных "}) NewTabSheet(this, Tabs, "", caption);
    Tabs->TabClick = [&log](int previous) { log.lines.push_back("TabClick(" + std::to_string(previous) + ")"); };
  }
  TMenuItem* MOpen;
  TMenuItem* MGone;
  TMenuItem* FHelp;
  Toolbar* Bar;
  TreeView* Tree;
  FlexGrid* Grid;
  TabStrip* Tabs;
};

class FrtControls : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    // The form is made after the driver is set up and deleted before it is torn down, while the
    // log, a fixture member, is still alive.
    form = new ControlsForm(log);
    form->ShowForm();
  }
  void TearDown() override {
    delete form;
    DriverTest::TearDown();
  }
  // Applies the steps; the first failing one's message, "" when all went.
  std::string Steps(const json& steps) {
    TheDriver().Load(steps);
    try {
      // The loop needs no body: each call applies one step and returns false when none is left.
      while (TheDriver().ApplyNextStep(*form)) {
      }
    } catch (const DriverError& e) {
      // Steps after the failed one are dropped here, so that they cannot run in the test's next
      // call.
      TheDriver().Reset();
      return e.what();
    }
    return "";
  }
  EventLog log;
  ControlsForm* form = nullptr;
};

TEST_F(FrtControls, TreeNodesHaveUniqueKeysAndAddingUnderAMissingKeyFails) {
  TreeView& tree = *form->Tree;
  // An empty parent key adds the node at the top level.
  tree.AddNode("", "k1", "01 Окна")->SetExpanded(true);
  tree.AddNode("k1", "k2", "0101 Створка");
  EXPECT_THROW(tree.AddNode("k9", "k3", "висит"), ETreeViewError);
  EXPECT_THROW(tree.AddNode("", "k2", "ещё раз"), ETreeViewError);
  // Two nodes remain, so neither refused call left a half-added node behind.
  EXPECT_EQ(tree.Count(), 2);
  EXPECT_EQ(tree.FindByKey("k2")->Parent(), tree.FindByKey("k1"));
  EXPECT_EQ(tree.FindByKey("k2")->Level(), 1);

  // The label steps name only the tree: they edit the node that the first step selected.
  EXPECT_EQ(Steps(json::array({{{"node", "Tree"}, {"text", "0101 Створка"}},
                               {{"label", "Tree"}, {"text", "0101 Рама"}},
                               {{"label", "Tree"}, {"cancel", true}}})),
            "");
  EXPECT_EQ(log.Joined(), "NodeClick(0101 Створка) AfterLabelEdit(0101 Рама) AfterLabelEdit(<cancel>)");
  EXPECT_EQ(tree.Selected()->Text(), "0101 Рама");
  EXPECT_NE(Steps(json::array({{{"node", "Tree"}, {"text", "нет такого"}}})).find("has no node"), std::string::npos);

  // Setting cancel to 1 rejects the new text. The step itself still succeeds, so only the
  // unchanged node text shows the rejection.
  tree.AfterLabelEdit = [](int& cancel, const std::optional<std::string>&) { cancel = 1; };
  EXPECT_EQ(Steps(json::array({{{"label", "Tree"}, {"text", "другое"}}})), "");
  EXPECT_EQ(tree.Selected()->Text(), "0101 Рама");
  tree.Clear();
  EXPECT_EQ(tree.Selected(), nullptr);
}

TEST_F(FrtControls, FlexGridKeepsATextMatrixWithTwipWidthsAndStylesTheCurrentCell) {
  FlexGrid& grid = *form->Grid;
  grid.SetCols(2);
  grid.SetRows(1);
  // A pixel is 15 twips here: 7350 / 15 = 490.
  grid.SetColWidthTwips(0, 7350);
  EXPECT_EQ(grid.ColWidth(0), 490);
  EXPECT_EQ(grid.ColWidthTwips(0), 7350);
  grid.SetTextMatrix(0, 0, "Данные");
  // AddItem appends a row and splits the text at the tab into columns. One row and two added ones
  // make the three checked below.
  grid.AddItem(" 0 - Объект\t0302");
  grid.AddItem(" 1 - Имя\tОкно");
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.TextMatrix(2, 1), "Окно");
  // SetRow and SetCol choose the current cell, and the style setters that follow act on that cell
  // alone.
  grid.SetRow(2);
  grid.SetCol(1);
  grid.SetCellBackColor(clYellow);
  grid.SetCellFontBold(true);
  // CellStyle takes the column first, TextMatrix the row first: CellStyle(1, 2) and TextMatrix(2,
  // 1) are the same cell.
  EXPECT_EQ(grid.CellStyle(1, 2), (TGridCellStyle{clYellow, true, false}));
  EXPECT_EQ(grid.CellStyle(1, 1), TGridCellStyle{});
  EXPECT_EQ(log.Joined(), "RowColChange:MM");  // the column was 1 already

  log.lines.clear();
  EXPECT_EQ(Steps(json::array({{{"cell", "MM"}, {"row", 1}, {"col", 1}}})), "");
  EXPECT_EQ(log.Joined(), "RowColChange:MM");
  EXPECT_EQ(grid.Row(), 1);
  // Row 0 exists and holds text set by code, yet a step cannot choose a cell in it.
  EXPECT_NE(Steps(json::array({{{"cell", "MM"}, {"row", 0}, {"col", 1}}})).find("has no cell"), std::string::npos);
  // Clear empties the texts but keeps the rows.
  grid.Clear();
  EXPECT_EQ(grid.TextMatrix(2, 1), "");
  EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(FrtControls, ToolbarButtonsCountFromOneAndSeparatorsOrDisabledButtonsTakeNoClick) {
  EXPECT_EQ(Steps(json::array({{{"click", "Toolbar1"}, {"button", 3}}})), "");
  EXPECT_EQ(log.Joined(), "ButtonClick(3)");
  EXPECT_NE(Steps(json::array({{{"click", "Toolbar1"}, {"button", 2}}})).find("is a separator"), std::string::npos);
  // Button returns a reference, so this changes the toolbar's own button. It also counts from one,
  // as the steps do.
  form->Bar->Button(1).enabled = false;
  EXPECT_NE(Steps(json::array({{{"click", "Toolbar1"}, {"button", 1}}})).find("\"Создать\" of \"Toolbar1\" is disabled"),
            std::string::npos);
  EXPECT_NE(Steps(json::array({{{"click", "Toolbar1"}, {"button", 4}}})).find("has no button 4"), std::string::npos);
}

TEST_F(FrtControls, MenuItemsRunByStepAndByShortcutUnlessHiddenOrDisabled) {
  // An item can be reached by name, by shortcut, or by caption without its "&". The first two
  // steps run the same item, hence MOpen twice in the log.
  EXPECT_EQ(Steps(json::array({{{"menu", "MOpen"}}, {{"key", "Ctrl+O"}}, {{"menu", "Справка"}}, {{"key", "F3"}}})), "");
  EXPECT_EQ(log.Joined(), "Menu:MOpen Menu:MOpen Menu:FHelp Menu:MGone");
  log.lines.clear();
  form->MGone->SetVisible(false);
  // A shortcut of a hidden item is a key press that does nothing, so the step passes with an empty
  // log. Asking for the same item by a menu step is an error.
  EXPECT_EQ(Steps(json::array({{{"key", "F3"}}})), "");
  EXPECT_EQ(log.Joined(), "");
  EXPECT_NE(Steps(json::array({{{"menu", "MGone"}}})).find("hidden or disabled"), std::string::npos);
  EXPECT_NE(Steps(json::array({{{"menu", "MFile"}}})).find("opens a submenu"), std::string::npos);
}

TEST_F(FrtControls, ADisabledTabCannotBeChosenAndTabClickTellsThePageLeft) {
  // Tab indexes count from zero, unlike toolbar buttons, so this is the second page.
  form->Tabs->SetTabEnabled(1, false);
  EXPECT_NE(Steps(json::array({{{"choose", "TabS"}, {"index", 1}}})).find("is disabled"), std::string::npos);
  form->Tabs->SetTabEnabled(1, true);
  EXPECT_EQ(Steps(json::array({{{"choose", "TabS"}, {"item", "Таблица данных "}}})), "");
  // A change made by code raises TabClick just as the step does. The log gives the page left each
  // time: 0 on the way to the second tab, 1 on the way back.
  form->Tabs->SetTab(0);
  EXPECT_EQ(log.Joined(), "TabClick(0) TabClick(1)");
}

TEST_F(FrtControls, FileListBoxListsTheFolderByPatternAndCommonDialogAsksForFiles) {
  const auto folder = std::filesystem::temp_directory_path() / ("frt-files-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the folder is listed. The differing letter case shows that the pattern and the sorting
  // ignore it.
  for (const char* name : {"b.qvb", "A.QVB", "c.txt"}) std::ofstream(folder / name) << "x";
  auto* list = NewControl<FileListBox>(form, form, "List1", {0, 0, 100, 100});
  list->SetPattern("*.qvb");
  list->SetPath(folder.string());
  ASSERT_EQ(list->ListCount(), 2);
  EXPECT_EQ(list->Items()[0], "A.QVB");
  // The handler is attached after the list is filled, so the one logged click comes from
  // SetListIndex.
  list->OnClick = [this](TObject* s) { log.Add("Click", s); };
  list->SetListIndex(1);
  EXPECT_EQ(list->FileName(), "b.qvb");
  EXPECT_EQ(log.Joined(), "Click:List1");

  TheDriver().SetFileFolder(folder.string());
  CommonDialog dialog(nullptr);
  dialog.filter = "База QVB (*.qvb)|*.qvb";
  TheDriver().Load(json::array({{{"request", "openfile"}, {"value", {{"name", "b.qvb"}}}},
                                {{"request", "savefile"}, {"cancel", true}}}));
  EXPECT_TRUE(dialog.ShowOpen());
  EXPECT_EQ(dialog.fileName, (folder / "b.qvb").string());
  EXPECT_FALSE(dialog.ShowSave());
  // The cancelled save keeps the name from the open. The dialog gives a full path, whereas the
  // list's FileName is the bare name.
  EXPECT_EQ(dialog.fileName, (folder / "b.qvb").string());
  // This test set the file folder itself, so it clears the setting before deleting the folder.
  TheDriver().SetFileFolder("");
  std::filesystem::remove_all(folder);
}

TEST_F(FrtControls, ControlArrayMembersAreNamedByIndexAndShareTheirHandler) {
  ControlArray<CheckBox> views("V");
  for (int i = 0; i < 3; ++i) views.Add(form, form, i, {0, 0, 20, 20});
  // The index is captured by value, so each box reports its own number from the same handler code.
  views.ForEach([this](CheckBox& box, int index) {
    box.OnClick = [this, index](TObject*) { log.lines.push_back("V_Click(" + std::to_string(index) + ")"); };
  });
  EXPECT_EQ(Steps(json::array({{{"check", "V(2)"}, {"value", true}}})), "");
  // Setting the value from code raises the click as well, so V(0) follows V(2) in the log.
  views(0).SetValue(1);
  EXPECT_EQ(log.Joined(), "V_Click(2) V_Click(0)");
  EXPECT_EQ(views(2).Name(), "V(2)");
}

}  // namespace
}  // namespace ui::testing

// The settings sheet's tree, its list pane, the list dialog and the percent check, without windows.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "utilnet/host/style_host.h"
#include "utilnet/forms/settings/library_list.h"
#include "utilnet/forms/settings/list_pane.h"
#include "utilnet/forms/settings/perc_validate.h"
#include "utilnet/forms/settings/prompt_dialogs.h"
#include "utilnet/forms/settings/section_tree.h"
#include "ui/form.h"
#include "ui/layout_check.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

using SettingsSheet = testing::UtilnetTest;

// Built in memory, without loading settings, so the tests know every name. Both sections have
// systems of the same names, which shows that items are told apart by record and not by text.
CLibParam TwoSections() {
  CLibParam root;
  for (const char* name : {"Отопление", "Газоснабжение (ГС)"}) {
    root.parts.emplace_back();
    root.parts.back().common.name = name;
    root.parts.back().systems = {CSystemProp("Г0"), CSystemProp("Г1")};
  }
  return root;
}

// The members are built in the order they are declared: the view needs the form, and the tree
// needs the view. Changing the order would pass on something not yet built.
struct SheetTree {
  ui::TForm form{nullptr};
  ui::TTreeView& view = *new ui::TTreeView(&form);
  SectionTree tree{view};
};

// Every item bound to the record at the address the record now has.
void ExpectBound(const SectionTree& tree, CLibParam& root) {
  // A failed ASSERT leaves only this lambda, so a missing binding is not dereferenced and the
  // remaining items are still checked. Addresses are compared, because a binding to a record's old
  // place would look right by kind alone.
  const auto expect = [&](TreeItem item, RecordKind kind, const void* record) {
    const auto binding = tree.Binding(SectionTree::Node(item));
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->kind, kind);
    EXPECT_EQ(binding->record, record);
  };
  expect(root.treeItem, RecordKind::kRoot, &root);
  for (CPart& part : root.parts) {
    // A section's own node and the common node under it both lead to the same record.
    expect(part.common.treeItem, RecordKind::kPartCommon, &part.common);
    expect(part.common.itemCommon, RecordKind::kPartCommon, &part.common);
    expect(part.libs.treeItem, RecordKind::kPartLibs, &part.libs);
    // These two nodes also share a record, here the whole section.
    expect(part.itemCurSystem, RecordKind::kPart, &part);
    expect(part.itemSystems, RecordKind::kPart, &part);
    for (CSystemProp& system : part.systems) {
      expect(system.common.treeItem, RecordKind::kSysCommon, &system.common);
      expect(system.layers.treeItem, RecordKind::kSysLayers, &system.layers);
      expect(system.styles.treeItem, RecordKind::kSysStyles, &system.styles);
    }
  }
}

TEST_F(SettingsSheet, PercentPassesFromZeroToFiftyAndOnlyReportsOutside) {
  // An empty message means the text passes. The limits themselves pass: 50 is accepted and 51 is
  // not. Text such as "abc" gets no message either, since only a value outside the range is
  // reported.
  const CPercValidate validate;
  const struct {
    const char* text;
    const char* message;
  } cases[] = {{"50", ""}, {"0", ""}, {"12.5", ""}, {"abc", ""}, {" 7x", ""},
               {"51", "Коэффициент запаса не более 50%"}, {"999", "Коэффициент запаса не более 50%"},
               {"-1", "Коэффициент запаса не менее 0%"}};
  for (const auto& c : cases) EXPECT_EQ(validate.Validate(c.text), c.message) << c.text;
}

TEST_F(SettingsSheet, TreeBindsEveryItemAndCaptionsJoinTheAncestors) {
  SheetTree sheet;
  CLibParam root = TwoSections();
  sheet.tree.AddToTree(root);
  ExpectBound(sheet.tree, root);
  EXPECT_EQ(sheet.view.Item(0)->Text(), "Разделы Систем");
  // The caption is made from the item's place in the tree, so the helper needs only the handle
  // that a record keeps.
  const auto caption = [&](TreeItem item) { return SectionCaption(sheet.tree, *SectionTree::Node(item)); };
  const CPart& gas = root.parts[1];
  EXPECT_EQ(caption(root.treeItem), "Разделы Систем");
  EXPECT_EQ(caption(gas.common.treeItem), "Газоснабжение (ГС)");
  EXPECT_EQ(caption(gas.common.itemCommon), "Газоснабжение (ГС) - Общие");
  EXPECT_EQ(caption(gas.itemSystems), "Газоснабжение (ГС) - Системы");
  // The "Системы" node is left out of a system's caption, as the root's text is left out of every
  // caption below it.
  EXPECT_EQ(caption(gas.systems[1].common.treeItem), "Газоснабжение (ГС) - Г1");
  EXPECT_EQ(caption(gas.systems[1].common.itemCommon), "Газоснабжение (ГС) - Г1 - Общие");
  EXPECT_EQ(caption(gas.systems[1].layers.treeItem), "Газоснабжение (ГС) - Г1 - Слои");
}

TEST_F(SettingsSheet, ListPaneAddsCopiesAndDeletesInModelAndTree) {
  SheetTree sheet;
  CLibParam root = TwoSections();
  sheet.tree.AddToTree(root);
  // Counts the pane's callback, which is expected once for each change made and not for a refused
  // or declined one.
  int forgotten = 0;
  ListPane pane(root, sheet.tree, [&] { ++forgotten; });

  pane.ShowSystems(root.parts[1]);
  EXPECT_EQ(pane.HelpTopic(), ListPane::kHelpSystems);
  EXPECT_FALSE(pane.Add("г1"));  // another letter case is the same name
  EXPECT_TRUE(Traced("Элемент с таким именем уже существует"));
  EXPECT_TRUE(pane.Add("Г"));  // only the beginning of a name
  // Row 0 is "Г0", the system whose values the new one takes.
  EXPECT_TRUE(pane.Copy(0, "Г0 копия"));
  EXPECT_EQ(pane.Rows(), (std::vector<std::string>{"Г0", "Г1", "Г", "Г0 копия"}));
  EXPECT_EQ(root.parts[1].systems[3].layers.segmentLayer, root.parts[1].systems[0].layers.segmentLayer);
  // The values are copied but the tree items are not: with shared items, two records would answer
  // for one node.
  EXPECT_NE(root.parts[1].systems[3].layers.treeItem, root.parts[1].systems[0].layers.treeItem);

  pane.ShowSections();
  EXPECT_EQ(pane.NamePrompt(), "Название раздела");
  EXPECT_TRUE(pane.Add("Водопровод"));  // the sections move: every item is bound again
  ExpectBound(sheet.tree, root);
  // Two additions and one copy; the refused "г1" is not counted.
  EXPECT_EQ(forgotten, 3);

  // Index 1 is "Газоснабжение (ГС)". Deleting the section before it shifts it to 0, and the stored
  // index has to follow.
  root.libProp.curPart = 1;
  // The answers are used in order: "No" by the first Delete, "Yes" by the second. DeleteQuestion
  // only gives the text and uses neither.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "No"}, {"message": "Yes"}])"));
  EXPECT_EQ(pane.DeleteQuestion("Отопление"), "Удалить Раздел Отопление?");
  EXPECT_FALSE(pane.Delete(0));
  EXPECT_EQ(root.parts.size(), 3u);
  EXPECT_TRUE(pane.Delete(0));
  EXPECT_EQ(root.parts.size(), 2u);
  EXPECT_EQ(root.libProp.curPart, 0);  // the current section stays the same section
  EXPECT_EQ(pane.Rows(), (std::vector<std::string>{"Газоснабжение (ГС)", "Водопровод"}));
  EXPECT_EQ(sheet.view.FindByText("Отопление"), nullptr);
  ExpectBound(sheet.tree, root);
  // Only the confirmed deletion adds to the count.
  EXPECT_EQ(forgotten, 4);
}

TEST_F(SettingsSheet, LibraryListMakesEntriesRelativeAndRefusesDuplicates) {
  const std::string folder = "/data/Utilnet/DB";
  // The folder is cut off but the separator after it stays, so an entry inside the folder begins
  // with a backslash.
  EXPECT_EQ(LibraryEntry("/data/Utilnet/DB\\03\\Фильтры.lfr", folder), "\\03\\Фильтры.lfr");
  // A path outside the folder, or one given with an empty folder, is kept whole.
  EXPECT_EQ(LibraryEntry("/other/Фильтры.lfr", folder), "/other/Фильтры.lfr");
  EXPECT_EQ(LibraryEntry("/DATA/Utilnet/DB\\a.lfr", folder), "/DATA/Utilnet/DB\\a.lfr");  // letter case counts
  EXPECT_EQ(LibraryEntry("/data/a.lfr", ""), "/data/a.lfr");
  // Either separator in the folder; inside it the entry is written with backslashes, as the built-in lists.
  EXPECT_EQ(LibraryEntry("/data/Utilnet/DB/03 Оборудование/a.lfr", "/data/Utilnet\\DB"), "\\03 Оборудование\\a.lfr");

  LibraryList list = LibraryList::OfLibraries({"\\01\\Котлы.lfr", "\\02\\Насосы.lfr", "\\03\\Баки.lfr"});
  // A new entry goes to the front, so the list is now Новая, Котлы, Насосы, Баки, and the indices
  // below count from that.
  EXPECT_TRUE(list.AddLibrary(folder + "\\04\\Новая.lfr", folder));
  EXPECT_EQ(list.rows.front(), "\\04\\Новая.lfr");
  // Letter case does not count when entries are compared, although it does when the folder is cut
  // off a path.
  EXPECT_FALSE(list.AddLibrary(folder + "\\04\\НОВАЯ.lfr", folder));
  EXPECT_TRUE(Traced("Эта библиотека уже подключена"));
  EXPECT_FALSE(list.Delete({}));
  EXPECT_TRUE(Traced("Нет выбранных элементов"));
  // Both indices refer to the list as it stands before the call: 1 is Котлы and 3 is Баки. Were 3
  // looked up after the first removal, it would be past the end.
  EXPECT_TRUE(list.Delete({1, 3}));
  EXPECT_EQ(list.rows, (std::vector<std::string>{"\\04\\Новая.lfr", "\\02\\Насосы.lfr"}));

  // The file dialog answers with '/': the same file is refused all the same, inside the folder or not.
  list.rows.push_back("/other/Баки.lfr");
  EXPECT_FALSE(list.AddLibrary(folder + "/02/насосы.lfr", folder));
  EXPECT_FALSE(list.AddLibrary("\\other\\Баки.lfr", folder));
  EXPECT_EQ(list.rows.size(), 3u);
}

TEST_F(SettingsSheet, StyleListRefusesATakenNumberAndDeletesWithItsRow) {
  LibraryList list = LibraryList::OfStyles({{3, "Спецификация"}, {5, "Ведомость"}});
  // The number alone decides; a different name does not make a taken number free.
  EXPECT_FALSE(list.AddStyle({5, "Другая"}));
  EXPECT_TRUE(Traced("Стиль уже существует"));
  EXPECT_TRUE(list.AddStyle({7, "Третья"}));
  EXPECT_TRUE(list.Delete({0}));
  EXPECT_EQ(list.styles, (std::vector<CSpecStyle>{{5, "Ведомость"}, {7, "Третья"}}));
  // Rows hold the numbers as text and run parallel to the styles, so one index must remove from
  // both. Otherwise a chosen row would give another style.
  EXPECT_EQ(list.rows, (std::vector<std::string>{"5", "7"}));

  CSpecStyle chosen;
  // An index of -1 means that no row is selected: it is reported and no style is chosen.
  EXPECT_FALSE(ChosenStyle(list.styles, -1, chosen));
  EXPECT_EQ(CountTraced("Нет выбранных элементов"), 1);
  EXPECT_TRUE(ChosenStyle(list.styles, 1, chosen));
  EXPECT_EQ(chosen.number, 7);
}

TEST_F(SettingsSheet, AMissingStyleLibrarySaysSoAndListsNothing) {
  // A missing file gives a message and an empty list, not an exception, so the caller can go on.
  EXPECT_TRUE(ReadSpecStyleLibrary((folder_ / "none.lyt").string()).empty());
  EXPECT_TRUE(Traced("Библиотека стилей не найдена"));
  const auto styles = ReadSpecStyleLibrary((LibraryFolder() / "Utilnet.lyt").string());
  EXPECT_FALSE(styles.empty());
}

TEST_F(SettingsSheet, TheTextPromptShowsItsCaptionAndGivesTheText) {
  CAddCondDialog prompt;
  prompt.caption = "Название системы";
  // The steps name controls by number, and button 1 is IDOK. They are loaded first because DoModal
  // returns only once the dialog is closed.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"type": "#15004", "text": "Г5"}, {"click": "#1"}])"));
  EXPECT_EQ(prompt.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(prompt.Caption(), "Название системы");
  EXPECT_EQ(prompt.text, "Г5");
  EXPECT_TRUE(ui::LayoutFaults(prompt).empty());
  EXPECT_TRUE(ui::LayoutFaults(CSetStDlg()).empty());
}

TEST_F(SettingsSheet, ALineStyleIsTakenOnlyWhenTheHostBringsItIn) {
  NewSheet();
  CLibParam root;
  ASSERT_TRUE(root.Load());
  std::int32_t style = 301;
  // Three dialogs in turn: 305 accepted, 0 accepted but refused with a message, and 307 typed but
  // left by button 2, which is IDCANCEL.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#15061", "text": "305"}, {"click": "#1"},
    {"type": "#15061", "text": "0"}, {"click": "#1"}, {"message": "OK"},
    {"type": "#15061", "text": "307"}, {"click": "#2"}])"));
  EXPECT_TRUE(ChooseLineStyle(root, style));
  EXPECT_EQ(style, 305);  // the library's number, not the document's
  // A refusal must leave the caller's number alone: it stays 305 and does not become the 0 that
  // was typed.
  EXPECT_FALSE(ChooseLineStyle(root, style));
  EXPECT_EQ(style, 305);
  EXPECT_TRUE(Traced("Невозможно добавить стиль"));
  // Leaving the dialog discards the typed 307 in the same way.
  EXPECT_FALSE(ChooseLineStyle(root, style));
  EXPECT_EQ(style, 305);
}

}  // namespace
}  // namespace utilnet

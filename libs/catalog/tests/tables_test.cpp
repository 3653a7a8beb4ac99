/*
 * Loads the installed catalogue plugins as modules, calls their exported functions by name and
 * compares the answers with a table of expected values. The first test takes every deliverable
 * through title, id, toolbar and menu; the second looks closer at the nested menu and sub-toolbars
 * of one plugin. The third loads no module: it walks the linked-in tables and looks for the button
 * bitmaps on disk. All of them read the installed tree, so the plugins and their bitmaps must be
 * installed before the tests run.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/tables/catalog_tables.h"
#include "catalog_test_support.h"
#include "hostapi/library.h"
#include "platform/module.h"

namespace catalog {
namespace {

struct Expected {
  const char* deliverable;
  const char* file;
  const char* title;
  // A 0 entry is no command, and the menu check skips it.
  std::vector<std::uint16_t> toolbar;
  // Rebcat's 16 are 13 commands and 3 popups.
  int menuItems;  // popups included
};

// As the deliverables are published: file, title and toolbar list.
const Expected kExpected[] = {
    {"Plantora", "plantora.dtw", "Каталог: Технологическое оборудование и коммуникации", {1, 2, 3, 4, 5, 0, 6}, 6},
    {"Lumcat", "lumcat.dtw", "Каталог: Элементы систем электроосвещения", {1, 2, 3, 4, 0, 5}, 5},
    {"Rebcat", "rebcat.dtw", "Каталог: Железобетонные конструкции", {1, 3, 5, 7, 8, 9, 10, 11, 12, 0, 13}, 16},
    {"Vatcat", "vatcat.dtw", "Каталог: Элементы химических производств", {1, 2}, 2},
    {"Profcat", "profcat.dtw", "Каталог: Сортаменты металлопроката", {1, 2, 3, 4, 5, 0, 6}, 6},
    {"Machine", "machine.dtw", "Каталог: Строительные машины и механизмы", {1}, 1},
    {"Powcat", "powcat.dtw", "Каталог: Элементы систем электроснабжения", {1, 2, 3}, 3},
    {"Hydcat", "hydcat.dtw", "Каталог: Элементы систем водоснабжения и канализации", {1, 2}, 2},
    {"Ctlcat", "ctlcat.dtw", "Каталог: Элементы автоматизации технологических процессов", {1, 2, 3}, 3},
    {"QVBedit", "QVBedit.dtw", "Редактор QVB", {1}, 1},
};

TEST(CatalogTables, EveryDeliverableAnswersItsIdentityMenuAndToolbar) {
  // Only the counts are compared, so a deliverable added on one side alone stops the test here.
  ASSERT_EQ(AllTables().size(), std::size(kExpected));
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.deliverable);
    platform::Module module(testing::InstalledRoot() + "/libs/" + e.deliverable + "/" + e.file);
    // A failed load ends the whole test, so the deliverables after it in the table are not
    // reached.
    ASSERT_TRUE(module) << module.Error();
    EXPECT_EQ(platform::ExtractFileName(module.Path()), e.file);
    EXPECT_EQ(std::string(module.Function<dt::LibraryNameFn>("LIBRARYNAME")()), e.title);
    EXPECT_EQ(module.Function<dt::LibraryIdFn>("LIBRARYID")(), 4000u);
    const auto toolbarId = module.Function<dt::LibraryToolbarIdFn>("LibToolBarId");
    // Of the four argument pairs tried, only (1, 0) has a toolbar id; the others must give -1.
    EXPECT_EQ(toolbarId(1, 0), 4011);
    EXPECT_EQ(toolbarId(0, 0), -1);
    EXPECT_EQ(toolbarId(0, 1), -1);
    EXPECT_EQ(toolbarId(1, 1), -1);
    // Both calls below write this count, so the toolbar is copied into a vector before the menu
    // call overwrites it.
    int count = 0;
    const std::uint16_t* toolbar = module.Function<dt::LibraryToolbarFn>("LIBRARYTOOLBAR")(&count);
    EXPECT_EQ(std::vector<std::uint16_t>(toolbar, toolbar + count), e.toolbar);
    const dt::LibraryMenuItem* menu = module.Function<dt::LibraryMenuFn>("LIBRARYMENU")(&count);
    // Fatal on a mismatch, because the code below indexes the menu by this count.
    ASSERT_EQ(count, e.menuItems);
    // Every command of the toolbar is a menu item; the settings command closes the menu.
    for (std::uint16_t id : e.toolbar) {
      if (id == 0) continue;
      bool found = false;
      for (int i = 0; i < count; ++i) found = found || menu[i].command == id;
      EXPECT_TRUE(found) << id;
    }
    // Machine and QVBedit drop out because their only command is 1, four more by name. That leaves
    // Plantora, Lumcat, Rebcat and Profcat to end with the settings item.
    if (e.toolbar.back() != 1 && e.deliverable != std::string("Vatcat") && e.deliverable != std::string("Hydcat") &&
        e.deliverable != std::string("Powcat") && e.deliverable != std::string("Ctlcat")) {
      EXPECT_STREQ(menu[count - 1].caption, "Настройка каталога баз");
    }
  }
}

TEST(CatalogTables, RebcatGroupsItsFirstSixCommandsInThreePopupsAndOpensSubToolbars) {
  platform::Module module(testing::InstalledRoot() + "/libs/Rebcat/rebcat.dtw");
  ASSERT_TRUE(module) << module.Error();
  int count = 0;
  const dt::LibraryMenuItem* menu = module.Function<dt::LibraryMenuFn>("LIBRARYMENU")(&count);
  std::vector<std::string> popups;
  for (int i = 0; i < count; ++i) {
    // A popup carries command 0 and is known by its caption alone.
    if (menu[i].command == 0) popups.push_back(menu[i].caption);
  }
  EXPECT_EQ(popups, (std::vector<std::string>{"Армирование", "Нулевой цикл", "Колонны"}));
  // With two commands under each popup the menu runs popup, 1, 2, popup, 3, 4, popup, 5, so index
  // 7 is the first item of the third popup.
  EXPECT_EQ(menu[7].command, 5);
  EXPECT_EQ(menu[7].level, 1);
  EXPECT_STREQ(menu[7].caption, "Колонны ГОСТ 18979");
  const auto sub = module.Function<dt::LibrarySubToolbarFn>("LIBRARYSUBTOOLBAR");
  // A sub-toolbar's id is 1000 plus the command that opens it; 1007 stands for a command without
  // one and must give an empty list.
  const std::vector<std::pair<int, std::vector<std::uint16_t>>> lists = {
      {1001, {1, 2}}, {1003, {3, 4}}, {1005, {5, 6}}, {1007, {}}};
  for (const auto& [id, buttons] : lists) {
    const std::uint16_t* items = sub(id, &count);
    // A null answer counts as an empty list, and the count is then not read.
    EXPECT_EQ(items ? std::vector<std::uint16_t>(items, items + count) : std::vector<std::uint16_t>{}, buttons) << id;
  }
}

TEST(CatalogTables, ButtonBitmapsLieBesideEachPlugin) {
  for (const CatalogTable* table : AllTables()) {
    for (const auto& item : table->menu) {
      if (item.command == 0) continue;
      // The bitmap is named by 1000 plus the command, so command 3 needs 1003.bmp in its
      // deliverable's folder.
      const std::string bitmap = testing::InstalledRoot() + "/libs/" + table->deliverable + "/" +
                                 std::to_string(1000 + item.command) + ".bmp";
      EXPECT_TRUE(platform::FileExists(bitmap)) << bitmap;
    }
  }
}

}  // namespace
}  // namespace catalog

// The menu and the development objects come from one command table: the menu the host reads keeps
// its layout, and every development command makes its own development.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rizizi/base/command_table.h"
#include "rizizi/base/lib_menu.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {
namespace {

TEST(CommandTable, TheMenuIsLaidOutFromTheTable) {
  struct Item {
    int level, command;
    std::string caption;
    bool operator==(const Item&) const = default;
  };
  const std::vector<Item> expected = {
      {0, cmd::kConfiguration, "Конфигурация библиотеки..."},
      {0, 0, "Патрубки конические"},
      {1, cmd::kCutCone, "Тип 1"},
      {1, cmd::kSkewCone, "Тип 2"},
      {1, cmd::kSkewAxisCone, "Тип 3"},
      {1, cmd::kCone, "Тип 4"},
      {0, 0, "Патрубки цилиндрические"},
      {1, cmd::kCutCylinder, "Тип 1"},
      {1, cmd::kCutCylinder2, "Тип 2"},
      {0, 0, "Тройники"},
      {1, cmd::kTee, "Тип 1"},
      {1, cmd::kTee2, "Тип 2"},
      {0, cmd::kTransition, "Патрубок переходный"},
      {0, cmd::kElbow, "Отвод составной"},
      {0, cmd::kCoordinateExport, "Экспорт в текстовый файл"},
  };
  int count = 0;
  const dt::LibraryMenuItem* menu = LibraryMenu(&count);
  std::vector<Item> got;
  for (int i = 0; i < count; ++i) got.push_back({menu[i].level, menu[i].command, menu[i].caption});
  EXPECT_EQ(got, expected);
  // The numbers the host and the callers of the development entries know.
  EXPECT_EQ(cmd::kCutCylinder, 3);
  EXPECT_EQ(cmd::kCone, 12);
  EXPECT_EQ(cmd::kConfiguration, 200);
  EXPECT_EQ(kMenuId, 4333u);
  // Only top-level commands have a caption of their own.
  EXPECT_EQ(GetMenuItemText(cmd::kElbow), "Отвод составной");
  EXPECT_EQ(GetMenuItemText(cmd::kTee), "");
}

TEST(CommandTable, EveryDevelopmentCommandMakesItsDevelopmentAndTheOthersNone) {
  int developments = 0;
  for (const CommandEntry& entry : CommandTable()) {
    auto draft = CommandFactory(entry.command);
    ASSERT_EQ(draft != nullptr, entry.make != nullptr) << entry.command;
    if (!draft) continue;
    EXPECT_EQ(draft->command, entry.command);
    ++developments;
  }
  EXPECT_EQ(developments, 10);
  EXPECT_EQ(CommandFactory(cmd::kConfiguration), nullptr);
  EXPECT_EQ(CommandFactory(55), nullptr);
}

}  // namespace
}  // namespace rizizi

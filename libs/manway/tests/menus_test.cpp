/*
 * Checks the command tables against each other: the ids gathered from the command menu form the
 * set in which the assembly range, the covers, a sample of parts and the toolbar's buttons are
 * then looked up. The part's context menu is checked apart, by position.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "manway/base/command_menu.h"
#include "manway/base/context_menus.h"
#include "manway/base/resource_ids.h"

namespace manway {
namespace {

TEST(Menus, TheCommandMenuListsEveryCommandOnce) {
  std::set<int> commands;
  for (const auto& item : CommandMenu()) {
    // Entries of command 0 may repeat; any other id met a second time makes insert return false
    // and is reported.
    if (item.command != 0) {
      EXPECT_TRUE(commands.insert(item.command).second) << item.command;
    }
  }
  EXPECT_EQ(CommandMenu().front().command, cmd::kConfiguration);
  for (int id = cmd::kFirstAssembly; id <= cmd::kLastAssembly; ++id) EXPECT_TRUE(commands.count(id)) << id;
  for (int id : {cmd::kCover2008, cmd::kCover2009, cmd::kCover2095, 1001, 1008, 1013, 1018, 1026, 1039})
    EXPECT_TRUE(commands.count(id)) << id;
  // Parts without a menu item of their own.
  for (int id : {1009, 1011, 1017, 1020, 1031, 1040}) EXPECT_FALSE(commands.count(id)) << id;
  for (std::uint16_t id : Toolbar()) {
    if (id != 0) {
      EXPECT_TRUE(commands.count(id)) << id;
    }
  }
}

TEST(Menus, ThePartMenuNumbersItsViewsByTheirCodes) {
  const auto menu = PartContextMenu();
  ASSERT_EQ(menu.size(), 5u);
  EXPECT_EQ(menu[0].command, 9);
  EXPECT_EQ(menu[0].caption, "Параметры");
  EXPECT_EQ(menu[3].command, 15);
  EXPECT_EQ(menu[3].caption, "Разрез");
}

}  // namespace
}  // namespace manway

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "hostapi/library.h"
#include "hostapi/types.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace {

// The installed library answers its name, menu and toolbar (no command runs: nothing is written).
TEST(Exports, TheLibraryAnswersItsNameMenuAndToolbar) {
  platform::Module lib(platform::FullPath(dt::kFolderLibs, "Vediruvavor/Vediruvavor.dtw"));
  ASSERT_TRUE(lib) << lib.Error();
  auto name = reinterpret_cast<dt::LibraryNameFn>(lib.Symbol("LIBRARYNAME"));
  auto id = reinterpret_cast<dt::LibraryIdFn>(lib.Symbol("LIBRARYID"));
  auto toolBarId = reinterpret_cast<int (*)(int, int)>(lib.Symbol("LibToolBarId"));
  auto toolbar = reinterpret_cast<dt::LibraryToolbarFn>(lib.Symbol("LIBRARYTOOLBAR"));
  auto menu = reinterpret_cast<dt::LibraryMenuFn>(lib.Symbol("LIBRARYMENU"));
  ASSERT_TRUE(name && id && toolBarId && toolbar && menu && lib.Symbol("LIBRARYENTRY"));
  EXPECT_NE(lib.Symbol("LibObjInterfaceEntry"), nullptr);
  EXPECT_EQ(std::string(name()), "Библиотека проектирования систем вентиляции");
  EXPECT_EQ(id(), 828u);
  EXPECT_EQ(toolBarId(1, 0), 3001);
  EXPECT_EQ(toolBarId(0, 0), -1);
  EXPECT_EQ(toolBarId(1, 1), -1);
  EXPECT_EQ(toolBarId(0, 5), -1);
  int count = 0;
  const std::uint16_t* buttons = toolbar(&count);
  ASSERT_EQ(count, 15);
  EXPECT_EQ(buttons[0], 101);
  EXPECT_EQ(buttons[4], 106);
  EXPECT_EQ(buttons[14], 110);
  const dt::LibraryMenuItem* items = menu(&count);
  ASSERT_EQ(count, 17);
  EXPECT_EQ(items[8].command, 107);
  EXPECT_EQ(items[8].level, 1);
  EXPECT_EQ(std::string(items[16].caption), "Редактор Базы Данных");
}

}  // namespace

namespace {

// The sample database installed beside the library is found by the database lookup's folder.
TEST(Exports, TheSampleDatabaseIsInstalledInTheDatabaseFolder) {
  EXPECT_TRUE(platform::FileExists(platform::FullPath(dt::kFolderLibs, "Vediruvavor\\DBase\\Sample.pbd")));
}

}  // namespace

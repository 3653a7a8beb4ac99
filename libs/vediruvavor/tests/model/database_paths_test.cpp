/*
 * Checks how the project's database path is resolved. CheckBase keeps a usable path, tries to find
 * a missing one by its name, and otherwise reports it and lets the user choose a file; GetBasePath
 * does the search by name. The fake host records the messages and the dialog request, and supplies
 * the chosen file.
 */
#include "vediruvavor/base/database_paths.h"

#include <gtest/gtest.h>

#include <cstring>

#include "vediruvavor/base/dictionary.h"
#include "fake_host.h"
#include "vediruvavor/base/vent_config.h"

namespace {

TEST(DatabasePaths, AMissingDatabaseIsReportedAndChosenInTheDatabaseFolder) {
  FakeHost host;
  vent::Dictionary dic;
  vent::VentConfig config;
  std::strcpy(config.record.project.database, "C:\\db\\Gone");
  EXPECT_FALSE(vent::CheckBase(config, dic));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Не найдена База Данных! \n( C:\\db\\Gone.pbd ) ");
  // With no file chosen the stale path is cleared, so the project does not go on pointing at a
  // missing database.
  EXPECT_STREQ(config.record.project.database, "");
  EXPECT_EQ(host.openedIn, "1:Vediruvavor\\DBase:Проект Базы Данных (*.pbd)|*.pbd|");

  host.chosen = host.Put("kind1/Vediruvavor/DBase/Sample.pbd");
  ASSERT_TRUE(vent::CheckBase(config, dic));
  // The dialog yields a name ending in .pbd; the project stores it without the extension, and the
  // database also enters the list.
  EXPECT_EQ(std::string(config.record.project.database), host.Under("kind1/Vediruvavor/DBase/Sample"));
  EXPECT_EQ(config.databases.Count(), 1);
}

TEST(DatabasePaths, AKnownNameIsFoundInTheListThenByLookup) {
  FakeHost host;
  vent::Dictionary dic;
  vent::VentConfig config;
  std::string path;
  EXPECT_FALSE(vent::GetBasePath(config, "Sample", path));
  host.Put("kind1/Vediruvavor/DBase/Sample.pbd");
  ASSERT_TRUE(vent::GetBasePath(config, "Sample", path));
  EXPECT_EQ(path, host.FullPath(1, "Vediruvavor/DBase/Sample"));
  host.Put("db/Sample.pbd");
  config.databases.Add(host.Under("db/Sample"));
  ASSERT_TRUE(vent::GetBasePath(config, "Sample", path));
  // The listed copy now wins over the one in the database folder, which the previous lookup
  // returned.
  EXPECT_EQ(path, host.Under("db/Sample"));
  std::strcpy(config.record.project.database, "D:\\elsewhere\\Sample");
  ASSERT_TRUE(vent::CheckBase(config, dic));
  // Only the name Sample survives from the missing path, and the result is the copy in the
  // database folder, not the listed one.
  EXPECT_EQ(std::string(config.record.project.database), host.FullPath(1, "Vediruvavor/DBase/Sample"));
  EXPECT_TRUE(host.errors.empty());
}

}  // namespace

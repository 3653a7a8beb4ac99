/*
 * Checks the list of known databases and the table of databases kept in the document. Both
 * identify a database by its name, the last part of the path, and both test whether its .pbd file
 * exists, so the tests create and remove real files under the fake host. DocBase works in two
 * directions, chosen by its last argument: false writes the path, true looks it up.
 */
#include "vediruvavor/base/database_list.h"

#include <gtest/gtest.h>

#include "fake_host.h"

namespace {

class DatabaseListTest : public ::testing::Test {
 protected:
  // Creates the file with its extension but returns the path without it, the form in which the
  // list stores paths.
  std::string Database(const std::string& relative) {
    host.Put(relative + ".pbd");
    return host.Under(relative);
  }
  FakeHost host;
  vent::DatabaseList list;
};

TEST_F(DatabaseListTest, ANameAlreadyListedTakesTheNewPath) {
  const std::string old = Database("old/Vent"), now = Database("db/Vent");
  EXPECT_EQ(list.Add(old), 0);
  EXPECT_EQ(list.Add(now), 0);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Path(0), now);
  EXPECT_EQ(list.Add(host.Under("db/Missing")), -1);
  EXPECT_EQ(list.Add(""), -1);
}

TEST_F(DatabaseListTest, AVanishedDatabaseIsDroppedByTheValidatingRead) {
  const std::string a = Database("db/A"), b = Database("db/B");
  list.Add(a);
  list.Add(b);
  std::filesystem::remove(a + ".pbd");
  // The read that meets the missing file returns an empty path and removes the entry, so B moves
  // from index 1 to index 0.
  EXPECT_EQ(list.ValidPath(0), "");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.ValidPath(0), b);
}

TEST_F(DatabaseListTest, TheDocumentTableIsWrittenInRowZeroThenAppendedAndLookedUp) {
  std::string path = Database("db/A");
  EXPECT_EQ(vent::DocBase("A", path, false), -3);
  // With a document reported the result changes from -3 to -1, which lasts until the attribute
  // table exists.
  host.document = {true, false};
  EXPECT_EQ(vent::DocBase("A", path, false), -1);
  host.attributes.Create(vent::kDatabaseTableAttr, "lib");
  EXPECT_EQ(vent::DocBase("A", path, false), 1);
  EXPECT_EQ(host.attributes.RowCount(vent::kDatabaseTableAttr), 1);
  EXPECT_EQ(vent::DocBase("A", path, false), 1);  // already there
  std::string b = Database("db/B");
  EXPECT_EQ(vent::DocBase("B", b, false), 1);
  EXPECT_EQ(host.attributes.RowCount(vent::kDatabaseTableAttr), 2);

  // A row whose database vanished takes the new path of its name.
  std::filesystem::remove(path + ".pbd");
  std::string moved = Database("new/A");
  EXPECT_EQ(vent::DocBase("A", moved, false), 1);
  EXPECT_EQ(host.attributes.RowCount(vent::kDatabaseTableAttr), 2);
  std::string found = "x";
  EXPECT_EQ(vent::DocBase("A", found, true), 1);
  EXPECT_EQ(found, moved);
  // A failed lookup clears the caller's string, so the path found before cannot be mistaken for an
  // answer.
  EXPECT_EQ(vent::DocBase("C", found, true), 0);
  EXPECT_EQ(found, "");
}

}  // namespace

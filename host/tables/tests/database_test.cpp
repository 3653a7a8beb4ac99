/*
 * Checks connecting a database to a table file through the cache and reading it by relations. Each
 * test gets its own temporary folder and cache, so files and entry counts do not carry over
 * between tests. Connect comes first, then NewRelation, the fields, a statement and the reads.
 */
#include "tables/database.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>

#include "table_files.h"

namespace {

using tables_test::TempDir;

class DatabaseTest : public ::testing::Test {
 protected:
  TempDir dir;
  tables::TableCache cache;
};

TEST_F(DatabaseTest, ConnectsToWindowsSpelledPathsInAnyCase) {
  dir.Write("Lib/load/Table_1.loa", "1 2\n");
  tables::Database db(cache);
  // Mixes both kinds of slash and changes the case, yet the path reported must be the spelling on
  // disk.
  const std::string windows = dir.Path().string() + "/LIB\\Load\\table_1.LOA";
  ASSERT_TRUE(db.Connect(windows)) << db.LastError();
  EXPECT_EQ(db.Path(), (dir.Path() / "Lib/load/Table_1.loa").string());
  tables::Relation* r = db.NewRelation();
  ASSERT_NE(r, nullptr);
  r->AddReal("", 8);
  r->AddReal("", 8);
  ASSERT_TRUE(r->RunStatement(""));
  std::array<double, 2> record{};
  EXPECT_EQ(r->Read(record.data()), 16);
  EXPECT_EQ(record[1], 2.0);
}

TEST_F(DatabaseTest, MissingAndDamagedFilesFailWithAMessage) {
  tables::Database db(cache);
  EXPECT_FALSE(db.Connect((dir.Path() / "none.loa").string()));
  EXPECT_NE(db.LastError().find("no such file"), std::string::npos);
  EXPECT_EQ(db.NewRelation(), nullptr);

  const std::string damaged = dir.Write("bad.loa", "1 2\n/* open\n3 4\n");
  EXPECT_FALSE(db.Connect(damaged));
  // The line is the one where the comment opens, not the end of the file where the fault shows.
  EXPECT_NE(db.LastError().find("line 2: unterminated comment"), std::string::npos) << db.LastError();
  EXPECT_FALSE(db.Connected());

  EXPECT_FALSE(db.Connect(dir.Path().string()));  // a folder is no table
}

TEST_F(DatabaseTest, CacheParsesOnceAndReloadsAChangedFile) {
  const std::string path = dir.Write("t.loa", "1 2\n");
  tables::Database a(cache), b(cache);
  ASSERT_TRUE(a.Connect(path));
  ASSERT_TRUE(b.Connect(path));
  EXPECT_EQ(a.GetTable(), b.GetTable());
  EXPECT_EQ(cache.Size(), 1u);

  // Same size, later time: a new parse.
  const auto before = std::filesystem::last_write_time(path);
  dir.Write("t.loa", "3 4\n");
  // Both texts are 4 bytes long, so only the time can tell them apart, and two quick writes may
  // get the same one; hence it is set by hand.
  std::filesystem::last_write_time(path, before + std::chrono::seconds(2));
  ASSERT_TRUE(b.Connect(path));
  EXPECT_NE(a.GetTable(), b.GetTable());
  EXPECT_EQ(b.GetTable()->Cell(0, 0), "3");
  EXPECT_EQ(a.GetTable()->Cell(0, 0), "1");  // a connection keeps the table it has

  // Same time, other size: a new parse too.
  dir.Write("t.loa", "5 6 7\n");
  // The file now has 6 bytes instead of 4 and the time of the cached entry, so the size alone must
  // force the parse.
  std::filesystem::last_write_time(path, before + std::chrono::seconds(2));
  ASSERT_TRUE(a.Connect(path));
  EXPECT_EQ(a.GetTable()->CellCount(0), 3u);

  // A file damaged after it was cached is not served from the cache.
  dir.Write("t.loa", "\"open\n");
  std::filesystem::last_write_time(path, before + std::chrono::seconds(4));
  EXPECT_FALSE(a.Connect(path));
  std::filesystem::remove(path);
  EXPECT_FALSE(b.Connect(path));
}

TEST_F(DatabaseTest, RelationsAreIndependentAndDetachOnDisconnect) {
  const std::string path = dir.Write("t.loa", "1\n2\n3\n");
  tables::Database db(cache);
  ASSERT_TRUE(db.Connect(path));
  tables::Relation* first = db.NewRelation();
  tables::Relation* second = db.NewRelation();
  for (auto* r : {first, second}) {
    r->AddInt("v", 2);
    ASSERT_TRUE(r->RunStatement(""));
  }
  ASSERT_TRUE(second->SetCondition("v >= 2"));
  std::int16_t v = 0;
  ASSERT_GT(first->Read(&v), 0);
  EXPECT_EQ(v, 1);
  // Each relation has its own position and condition: second skips straight to 2 while first goes
  // on from 1 to 2.
  ASSERT_GT(second->Read(&v), 0);
  EXPECT_EQ(v, 2);
  ASSERT_GT(first->Read(&v), 0);
  EXPECT_EQ(v, 2);

  db.Disconnect();
  // Disconnecting takes the table away but not the relations, so callers may still hold and
  // release them; until then reads give 0, and statements and conditions fail.
  EXPECT_TRUE(db.Owns(first));
  EXPECT_EQ(first->Read(&v), 0);
  EXPECT_FALSE(first->RunStatement(""));
  EXPECT_FALSE(first->SetCondition(""));

  EXPECT_TRUE(db.ReleaseRelation(first));
  EXPECT_FALSE(db.ReleaseRelation(first));
  EXPECT_FALSE(db.Owns(first));
  EXPECT_TRUE(db.Owns(second));
}

}  // namespace

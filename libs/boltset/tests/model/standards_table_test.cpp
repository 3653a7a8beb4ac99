/*
 * Checks the reader of the size tables and the fixed size lookups. The lookups need no file; the
 * other tests write a small table below the test's own library folder, open it with the number of
 * fields in a record, and read it by ReadColumn or record by record with Next. Open and ReadColumn
 * report failure through their results.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "boltset/core/standards_table.h"
#include "test_support.h"

namespace boltset {
namespace {

TEST(StandardsTable, FieldListCountsTheFields) {
  EXPECT_EQ(StandardsTable::FieldList(3), " 1 2 3");
  EXPECT_EQ(StandardsTable::FieldList(1), " 1");
}

// Comparison is exact: keys 14, 7 and 2.2 give 0 instead of the value of a neighbouring size.
TEST(StandardsTable, FixedLookupsMatchExactly) {
  struct Case {
    double (*lookup)(double);
    double key, value;
  };
  const Case cases[] = {
      {CoarsePitch, 14, 0.0},  {CoarsePitch, 27, 3.0},   {CoarsePitch, 48, 5.0},   {SizeByDiameter, 27, 6.0},
      {SizeByDiameter, 68, 12.0}, {SizeByDiameter, 7, 0.0}, {SizeByPitch, 1.75, 1.6}, {SizeByPitch, 6.0, 4.0},
      {SizeByPitch, 2.2, 0.0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.lookup(c.key), c.value) << c.key;
}

class TableTest : public testing::ThingTest {
 protected:
  void SetUp() override {
    // The base SetUp points the library at the installed tables, so it has to run before the
    // redirection below.
    ThingTest::SetUp();
    std::filesystem::create_directories(folder_ / "lib" / "load");
    SetLibraryDirForTests((folder_ / "lib").string());
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / "lib" / "load" / name) << text;
  }
};

// The first field is collected; the flag picks the field tested, the second for false and the
// third for true. Row 12 has 0 in the third field, so it is missing from the fine list.
TEST_F(TableTest, ReadColumnKeepsRowsWhoseTestedFieldIsSet) {
  Write("t.loa", "/* d coarse fine */\n12 1.75 0\n16 2 1.5\n20 2.5 1.5\n");
  StandardsTable table;
  ASSERT_TRUE(table.Open("t.loa", 3));
  std::vector<std::string> coarse;
  EXPECT_TRUE(ReadColumn(table, coarse, false));
  EXPECT_EQ(coarse, (std::vector<std::string>{"12", "16", "20"}));
  EXPECT_FALSE(table.IsOpen());
  // ReadColumn has closed the table, so a second pass must open it again.
  ASSERT_TRUE(table.Open("t.loa", 3));
  std::vector<std::string> fine;
  EXPECT_TRUE(ReadColumn(table, fine, true));
  EXPECT_EQ(fine, (std::vector<std::string>{"16", "20"}));
}

// True means that records were read, not that something was added. The list is appended to, so its
// earlier entry survives.
TEST_F(TableTest, AllZeroColumnReadsRecordsButAddsNothing) {
  Write("z.loa", "12 0 0\n16 0 0\n");
  StandardsTable table;
  ASSERT_TRUE(table.Open("z.loa", 3));
  std::vector<std::string> list{"kept"};
  EXPECT_TRUE(ReadColumn(table, list, false));
  EXPECT_EQ(list, std::vector<std::string>{"kept"});
}

// A file with nothing but a comment opens, yet ReadColumn returns false because it holds no
// record; a missing file already fails in Open.
TEST_F(TableTest, EmptyOrMissingTable) {
  Write("empty.loa", "/* nothing */\n");
  StandardsTable table;
  ASSERT_TRUE(table.Open("empty.loa", 3));
  std::vector<std::string> list{"kept"};
  EXPECT_FALSE(ReadColumn(table, list, false));
  EXPECT_EQ(list.size(), 1u);
  EXPECT_FALSE(table.Open("missing.loa", 3));
  EXPECT_FALSE(table.IsOpen());
}

// A record wider than any fixed buffer is read whole.
TEST_F(TableTest, WideRecordsAreReadWhole) {
  std::string row;
  for (int i = 1; i <= 26; ++i) row += std::to_string(i) + " ";
  Write("wide.loa", row + "\n");
  StandardsTable table;
  ASSERT_TRUE(table.Open("wide.loa", 26));
  std::vector<double> values;
  ASSERT_TRUE(table.Next(values));
  ASSERT_EQ(values.size(), 26u);
  EXPECT_EQ(values[25], 26.0);
}

}  // namespace
}  // namespace boltset

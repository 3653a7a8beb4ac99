/*
 * Checks how named styles are kept in a StyleMap and how they travel through WriteStyles and
 * ReadStyles, first as bytes in memory and then as files on disk. The map enumerates by bucket,
 * and the writer follows that order, so the hash of a name decides where its record stands in the
 * file. The expected sizes and offsets fix the stored layout: a two-byte count, then for each
 * style a length byte, the name and the record. Damaged input is made by cutting or patching bytes
 * that the writer produced.
 */
#include "roda/styles/style_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/file_attributes.h"
#include "platform/files.h"

namespace roda {
namespace {

// A wall style with a single layer; only the thickness varies between tests, so the bytes of two
// such styles have the same length.
CWallStyle OneLayer(double thickness) {
  CWallStyle style;
  style.Resize(1);
  style.layers[0].Set(1, thickness, 2.0, 45.0);
  return style;
}

// Buckets follow the names' signed Windows-1251 bytes, worked out by hand: letters of the basic
// Cyrillic range and names that need the whole code page (Ё, guillemets) alike.
TEST(StyleMapTest, BucketsOfCyrillicNamesFollowTheCodePageBytes) {
  // For a single letter the signed byte is taken as an unsigned 32-bit number modulo 17. "А" is
  // 0xC0, or -64: 4294967232 leaves 5. "я" is 0xFF, or -1: 4294967295 leaves 0.
  const std::pair<const char*, std::size_t> cases[] = {
      {"А", 5}, {"Ё", 15}, {"я", 0}, {"Наружная 370", 7}, {"Колонна 500", 14}, {"Стена «A»", 16}};
  for (const auto& [name, bucket] : cases) EXPECT_EQ(StyleBucket(name), bucket) << name;
}

TEST(StyleMapTest, EnumeratesByBucketWithNewNamesInFront) {
  EXPECT_EQ(StyleBucket("Default"), 8u);
  EXPECT_EQ(StyleBucket("A"), 14u);
  EXPECT_EQ(StyleBucket("B"), 15u);
  // Buckets come in rising order: Default in 8, then R and A in 14, then B in 15. R was set after
  // A and so stands before it.
  StyleMap<CPoleStyle> map;
  // "A" and "R" share bucket 14 (65 and 82 differ by 17).
  for (const char* name : {"B", "A", "Default", "R"}) map.Set(name, CPoleStyle{});
  EXPECT_EQ(map.Names(), (std::vector<std::string>{"Default", "R", "A", "B"}));
  EXPECT_EQ(map.First(), "Default");
  CPoleStyle wide;
  wide.width = 300;
  map.Set("A", wide);  // replaced in place, not moved to the front
  EXPECT_EQ(map.Names(), (std::vector<std::string>{"Default", "R", "A", "B"}));
  EXPECT_EQ(map.Find("A")->width, 300);
  // Names are compared with their case.
  EXPECT_FALSE(map.Contains("a"));
  // The answer tells whether the name was there, so the second call gives false.
  EXPECT_TRUE(map.Remove("R"));
  EXPECT_FALSE(map.Remove("R"));
  EXPECT_EQ(map.Size(), 3u);
}

TEST(StyleMapTest, ACopyOrAMovedMapFindsAndChangesItsOwnStyles) {
  StyleMap<CPoleStyle> map;
  for (const char* name : {"B", "A", "R"}) map.Set(name, CPoleStyle{});
  // Copying, moving and assigning must each leave a map whose lookups reach its own entries: a
  // change through the copy may not show in the source, and the order must stay the same.
  StyleMap<CPoleStyle> copy = map;
  CPoleStyle wide;
  wide.width = 300;
  copy.Set("A", wide);
  EXPECT_NE(map.Find("A")->width, 300) << "the copy has styles of its own";
  EXPECT_EQ(copy.Names(), map.Names());
  StyleMap<CPoleStyle> moved = std::move(copy);
  EXPECT_EQ(moved.Find("A")->width, 300);
  EXPECT_TRUE(moved.Remove("A"));
  // Assignment replaces the three old styles by the two that are left, rather than adding to them.
  map = moved;
  EXPECT_FALSE(map.Contains("A"));
  EXPECT_EQ(map.Names(), (std::vector<std::string>{"R", "B"}));
}

TEST(StyleMapTest, CyrillicNamesHashOverTheirSignedCodePageBytes) {
  // "Ж" is 0xC6 in Windows-1251: h = -58 as an unsigned 32-bit value.
  EXPECT_EQ(StyleBucket("Ж"), static_cast<std::uint32_t>(-58) % 17);
}

TEST(StyleFileTest, FilesHaveTheirByteLayouts) {
  StyleMap<CWallStyle> walls;
  walls.Set("A", OneLayer(10.0));
  const auto wallBytes = WriteStyles(walls);
  // 2 bytes of count, 1 of length, 1 of name, 4 for the number of layers and 28 for the layer: a
  // 4-byte integer and three doubles.
  ASSERT_EQ(wallBytes.size(), 36u);
  const std::vector<std::uint8_t> head = {0x01, 0x00, 0x01, 0x41, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), wallBytes.begin()));
  double angle = 0;
  // The angle is the last argument of Set in OneLayer but the first double in the file.
  std::memcpy(&angle, wallBytes.data() + 12, 8);
  EXPECT_EQ(angle, 45.0);

  StyleMap<CPoleStyle> columns;
  CPoleStyle column;
  column.width = 300;
  columns.Set("K", column);
  const auto columnBytes = WriteStyles(columns);
  // 4 bytes of count and name, then a record of 40 bytes whose last 8 are the width.
  ASSERT_EQ(columnBytes.size(), 44u);
  EXPECT_EQ(std::vector<std::uint8_t>(columnBytes.begin() + 4, columnBytes.begin() + 12),
            (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));  // hatch, then alignment written 0
  double width = 0;
  std::memcpy(&width, columnBytes.data() + 4 + 32, 8);
  EXPECT_EQ(width, 300.0);

  StyleMap<CLadderStyle> stairs;
  CLadderStyle stair;
  stair.option2 = 1;
  stairs.Set("S", stair);
  const auto stairBytes = WriteStyles(stairs);
  ASSERT_EQ(stairBytes.size(), 2u + 2 + 96);
  std::int32_t steps = 0, option2 = 0;
  // The offsets count from the record, which starts at byte 4. The steps were not set here, so the
  // 8 is the default; option2 fills the last 4 bytes of the 96.
  std::memcpy(&steps, stairBytes.data() + 4 + 40, 4);
  std::memcpy(&option2, stairBytes.data() + 4 + 92, 4);
  EXPECT_EQ(steps, 8);
  EXPECT_EQ(option2, 1);

  // An empty map still writes its count, so a file without styles is two zero bytes.
  EXPECT_EQ(WriteStyles(StyleMap<CWallStyle>{}), (std::vector<std::uint8_t>{0, 0}));
}

TEST(StyleFileTest, StylesComeBackInTheirOrderWithTheirValues) {
  StyleMap<CLadderStyle> stairs;
  CLadderStyle a, b;
  a.joint3 = 123.25;
  b.stepCount = 12;
  stairs.Set("Марш", a);
  stairs.Set("B", b);
  StyleMap<CLadderStyle> back;
  ASSERT_TRUE(ReadStyles(WriteStyles(stairs), back));
  // The order survives one trip because the two names fall into different buckets; names that
  // share one come back reversed.
  EXPECT_EQ(back.Names(), stairs.Names());
  EXPECT_EQ(*back.Find("Марш"), a);
  EXPECT_EQ(*back.Find("B"), b);

  StyleMap<CWallStyle> walls;
  // 0.1 has no exact binary form, so the exact comparison below holds only if the double is stored
  // whole.
  walls.Set("A", OneLayer(0.1));
  StyleMap<CWallStyle> wallsBack;
  ASSERT_TRUE(ReadStyles(WriteStyles(walls), wallsBack));
  EXPECT_EQ(wallsBack.Find("A")->layers[0].thickness, 0.1);  // unchanged through the file
}

TEST(StyleFileTest, AFileOfManyStylesReadsWhole) {
  StyleMap<CWallStyle> styles;
  // About 1200 names share each of the 17 buckets, so long chains are exercised too.
  for (int i = 0; i < 20000; ++i) styles.Set("Стена " + std::to_string(i), OneLayer(100 + i % 300));
  StyleMap<CWallStyle> read, again;
  ASSERT_TRUE(ReadStyles(WriteStyles(styles), read));
  EXPECT_EQ(read.Size(), 20000u);
  // Each save turns the order within a bucket: two come back to the first.
  ASSERT_TRUE(ReadStyles(WriteStyles(read), again));
  // Comparing the bytes covers names, order and values at once.
  EXPECT_EQ(WriteStyles(again), WriteStyles(styles));
}

TEST(StyleFileTest, ALaterEntryOfANameWins) {
  StyleMap<CWallStyle> first, second;
  first.Set("A", OneLayer(10));
  second.Set("A", OneLayer(20));
  auto data = WriteStyles(first);
  const auto more = WriteStyles(second);
  // Builds a file that names "A" twice, which a map cannot write itself: the count is raised to 2
  // and the second file is appended without its own two count bytes.
  data[0] = 2;
  data.insert(data.end(), more.begin() + 2, more.end());
  StyleMap<CWallStyle> back;
  ASSERT_TRUE(ReadStyles(data, back));
  EXPECT_EQ(back.Size(), 1u);
  EXPECT_EQ(back.Find("A")->layers[0].thickness, 20);
}

// Reading answers false for a damaged file, yet the styles completed before the damage stay in the
// map.
TEST(StyleFileTest, DamagedFilesKeepTheEntriesReadWhole) {
  StyleMap<CPoleStyle> columns;
  columns.Set("A", CPoleStyle{});
  columns.Set("B", CPoleStyle{});
  const auto whole = WriteStyles(columns);  // A then B
  struct Case {
    const char* what;
    // The three bytes of the second case hold the count and the length of the first name but not
    // the name. In the last case 0xFE claims 254 characters where one byte is left.
    std::vector<std::uint8_t> data;
    std::vector<std::string> kept;
  } cases[] = {
      {"cut inside the second record", std::vector<std::uint8_t>(whole.begin(), whole.end() - 1), {"A"}},
      {"cut inside the first name", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 3), {}},
      {"no count", {0x01}, {}},
      {"a count the bytes cannot hold", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x41}, {}},
      {"a name longer than the bytes left", {0x01, 0x00, 0xFE, 0x41}, {}},
  };
  for (const Case& c : cases) {
    StyleMap<CPoleStyle> back;
    EXPECT_FALSE(ReadStyles(c.data, back)) << c.what;
    EXPECT_EQ(back.Names(), c.kept) << c.what;
  }
}

TEST(StyleFileTest, WallCountBeyondTheBytesReadsNothingOfThatStyle) {
  StyleMap<CWallStyle> walls;
  walls.Set("A", OneLayer(10));
  auto data = WriteStyles(walls);
  // Bytes 4 and 5 are the low half of the layer count, after the count, the length and the
  // one-letter name.
  data[4] = 0xFF;
  data[5] = 0xFF;  // 65535 layers claimed in 28 bytes
  StyleMap<CWallStyle> back;
  EXPECT_FALSE(ReadStyles(data, back));
  EXPECT_TRUE(back.Empty());
}

class StyleFileOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("roda_styles_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "WallStyles.vore").string();
  }
  void TearDown() override {
    // The test may leave its file read-only. An error, such as a file that was never made, goes
    // into ignored_ instead of being thrown.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored_);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
  std::string path_;
  std::error_code ignored_;
};

TEST_F(StyleFileOnDiskTest, SavesLoadsAndReportsMissingDamagedAndReadOnlyFiles) {
  StyleMap<CWallStyle> walls;
  walls.Set("Default", OneLayer(10));
  EXPECT_EQ(LoadStyleFile(path_, walls), StyleFileLoad::kMissing);
  // Loading a missing file empties the map: "Default", set above, is gone.
  EXPECT_TRUE(walls.Empty());

  walls.Set("A", OneLayer(10));
  ASSERT_EQ(SaveStyleFile(path_, walls), StyleFileSave::kSaved);
  StyleMap<CWallStyle> back;
  // Loading replaces the content of the map, so this style must not be left beside "A".
  back.Set("stale", OneLayer(1));
  EXPECT_EQ(LoadStyleFile(path_, back), StyleFileLoad::kLoaded);
  EXPECT_EQ(back.Names(), std::vector<std::string>{"A"});

  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::ReadFile(path_, bytes));
  // One byte less cuts the only record short, which is reported as damage and not as a missing
  // file.
  bytes.pop_back();
  ASSERT_TRUE(platform::WriteFileAtomic(path_, bytes));
  EXPECT_EQ(LoadStyleFile(path_, back), StyleFileLoad::kDamaged);

  ASSERT_TRUE(platform::SetFileAttributes(path_, platform::kAttrReadOnly));
  StyleMap<CWallStyle> other;
  other.Set("B", OneLayer(5));
  // The save is refused with an answer of its own, and the file keeps its bytes, here still the
  // damaged ones.
  EXPECT_EQ(SaveStyleFile(path_, other), StyleFileSave::kReadOnly);
  std::vector<std::uint8_t> kept;
  ASSERT_TRUE(platform::ReadFile(path_, kept));
  EXPECT_EQ(kept, bytes);
}

}  // namespace
}  // namespace roda

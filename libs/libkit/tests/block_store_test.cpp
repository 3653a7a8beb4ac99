/*
 * Holds BlockStore to one byte layout in both directions and checks how it treats its keys.
 * Section assembles the expected bytes by hand, without ByteWriter, so an error in the writer
 * cannot hide in the expectation, while Written yields what a store really puts out. The same
 * hand-built sections go through a ByteReader into Read, some of them damaged on purpose. The last
 * test runs the store on a record type that carries more than a key and its bytes.
 */
#include "libkit/block_store.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace libkit {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A records section built by hand: u16 count, then i32 key, u16 length and the bytes of each.
Bytes Section(std::uint16_t count, std::initializer_list<std::pair<std::int32_t, Bytes>> records) {
  // The count is given apart from the records so that a test can make it lie. Low byte first: 2
  // becomes 02 00.
  Bytes out = {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8)};
  for (const auto& [key, data] : records) {
    // Passing through the unsigned type gives a negative key its two's complement bytes: -5
    // becomes FB FF FF FF, and 300 becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(key) >> (8 * i)));
    out.push_back(static_cast<std::uint8_t>(data.size()));
    out.push_back(static_cast<std::uint8_t>(data.size() >> 8));
    out.insert(out.end(), data.begin(), data.end());
  }
  return out;
}

Bytes Written(const BlockStore<>& store) {
  ByteWriter out;
  store.Write(out);
  return out.Data();
}

TEST(BlockStore, WritesBlocksInTheOrderTheirKeysCameAndSkipsEmptyOnes) {
  BlockStore<> store;
  store.Set(300, Bytes{1, 2, 3});
  store.Set(-5, Bytes{});
  store.Set(7, Bytes{9});
  store.Set(300, Bytes{4});  // replaced in place
  // Key 300 keeps its first place but has its later bytes. The section counts 2 records, as the
  // empty block of -5 is left out, though Count still includes it.
  EXPECT_EQ(Written(store), Section(2, {{300, {4}}, {7, {9}}}));
  EXPECT_EQ(store.Count(), 3u);
}

TEST(BlockStore, GivesABlockOnlyAtItsExactLength) {
  BlockStore<> store;
  store.Set(1, Bytes{1, 2, 3});
  store.Set(2, Bytes{});
  std::uint8_t three[3] = {}, two[2] = {};
  EXPECT_TRUE(store.Get(1, three));
  EXPECT_EQ(three[2], 3);
  EXPECT_FALSE(store.Get(1, two));
  EXPECT_FALSE(store.Get(9, three));
  EXPECT_FALSE(store.Get(2, std::span<std::uint8_t>()));  // an empty block is never handed out
}

TEST(BlockStore, RefusesABlockItsLengthFieldCannotHold) {
  BlockStore<> store;
  store.Set(1, Bytes{5});
  EXPECT_TRUE(store.Set(2, Bytes(BlockStore<>::kMaxBlock, 0)));
  // Aimed at key 1, which already has a block, to show that a refused Set does not erase or
  // shorten what was there.
  EXPECT_FALSE(store.Set(1, Bytes(BlockStore<>::kMaxBlock + 1, 0)));
  std::uint8_t one[1] = {};
  ASSERT_TRUE(store.Get(1, one));
  EXPECT_EQ(one[0], 5) << "the old block stays";
}

TEST(BlockStore, ReadsSectionsAndStopsAtTheFirstRecordThatDoesNotFit) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool ok;
    std::vector<std::int32_t> keys;
  };
  // The second record still announces two bytes, but only one is left after the cut.
  Bytes cut = Section(2, {{1, {1}}, {2, {2, 2}}});
  cut.pop_back();
  const std::vector<Case> cases = {
      {"whole", Section(2, {{4, {1}}, {3, {2, 2}}}), true, {4, 3}},
      {"key again takes the later block", Section(2, {{4, {1}}, {4, {2, 2}}}), true, {4}},
      {"empty block kept in memory", Section(1, {{6, {}}}), true, {6}},
      {"last record cut short", cut, false, {1}},
      {"count larger than the records", Section(3, {{1, {1}}}), false, {1}},
      {"no count", Bytes{1}, false, {}},
  };
  // A failed Read does not empty the store: records ahead of the bad one stay, so a caller must
  // look at the result and not at the contents.
  for (const Case& c : cases) {
    BlockStore<> store;
    ByteReader in(c.bytes);
    EXPECT_EQ(store.Read(in), c.ok) << c.name;
    std::vector<std::int32_t> keys;
    for (const Block& b : store.Records()) keys.push_back(b.key);
    EXPECT_EQ(keys, c.keys) << c.name;
  }
  // The table compares keys alone; this shows which block wins when a key comes twice.
  BlockStore<> twice;
  const Bytes again = Section(2, {{4, {1}}, {4, {2, 2}}});
  ByteReader in(again);
  ASSERT_TRUE(twice.Read(in));
  EXPECT_EQ(twice.Find(4)->data, (Bytes{2, 2}));
}

// A library's own record keeps what it carries beside the block.
struct Captioned {
  std::int32_t key = 0;
  Bytes data;
  std::string caption;
};

TEST(BlockStore, KeepsALibrarysOwnRecords) {
  BlockStore<Captioned> store;
  // Insert makes a record whose data stay empty, so Write passes over it and the section counts
  // only key 3.
  store.Insert(200).caption = "Settings";
  store.Set(3, Bytes{1});
  ASSERT_NE(store.Find(200), nullptr);
  EXPECT_EQ(store.Find(200)->caption, "Settings");
  ByteWriter out;
  store.Write(out);
  EXPECT_EQ(out.Data(), Section(1, {{3, {1}}})) << "a caption alone is not written";
}

}  // namespace
}  // namespace libkit

/*
 * Byte buffers filled at fixed offsets are copied into the block structs, so a member that moves,
 * grows or changes type shows up as a wrong value. Further tests tie the sizes reported by the
 * classes to the same layout and pass a bolt's own part through WriteExtra and ReadExtra.
 */
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "boltset/core/bolt.h"
#include "boltset/core/nut.h"
#include "boltset/core/thing_blocks.h"
#include "boltset/core/washer.h"
#include "test_support.h"

namespace boltset {
namespace {

// T fixes how many bytes are written, so callers spell out the width: std::int16_t{1} fills two
// bytes, a plain 1 would fill four and run into the next field.
template <class T>
void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// The stored bytes are built from the layout, not from the code's own structs.
TEST(Blocks, BoltBlockReadsFromItsLayout) {
  // A bolt block is 96 common bytes and 152 of its own, 248 together; bytes not set below stay
  // zero.
  std::vector<std::uint8_t> bytes(248, 0);
  Put(bytes, 0, 30.0);           // angle
  Put(bytes, 8, 100.0);          // x
  Put(bytes, 48, std::int16_t{1});
  Put(bytes, 50, std::int16_t{12});
  Put(bytes, 56, std::int32_t{4002});
  Put(bytes, 60, std::int32_t{2});
  bytes[65] = 1;
  bytes[92] = 1;
  // The bolt's own part starts here, so d is its first field and the length at 192 lies 96 bytes
  // into it.
  Put(bytes, 96, 20.0);          // d
  Put(bytes, 192, 120.0);        // L
  Put(bytes, 224, 0.42);         // mass
  Put(bytes, 240, std::int16_t{1});
  Put(bytes, 242, std::int16_t{1});
  BoltBlock block;
  // Must hold before the memcpy, which copies bytes.size() bytes and would overrun a smaller
  // struct.
  ASSERT_EQ(bytes.size(), sizeof block);
  std::memcpy(&block, bytes.data(), bytes.size());
  EXPECT_EQ(block.common.angle, 30.0);
  EXPECT_EQ(block.common.x, 100.0);
  EXPECT_EQ(block.common.makeSpc, 1);
  EXPECT_EQ(block.common.view, 12);
  EXPECT_EQ(block.common.command, 4002);
  EXPECT_EQ(block.common.variant, 2);
  EXPECT_EQ(block.common.drawAxis, 1);
  EXPECT_EQ(block.common.innerPart, 1);
  EXPECT_EQ(block.part.d, 20.0);
  EXPECT_EQ(block.part.length, 120.0);
  EXPECT_EQ(block.part.mass, 0.42);
  EXPECT_EQ(block.part.making, 1);
  EXPECT_EQ(block.part.drawShank, 1);
}

// Both parts follow the 96 common bytes, but their order differs: the nut has hatch step before
// hatch angle, the washer has the angle first.
TEST(Blocks, NutAndWasherFieldsSitAtTheirOffsets) {
  std::vector<std::uint8_t> nut(184, 0), washer(176, 0);
  Put(nut, 144, 0.25);
  Put(nut, 152, std::uint16_t{1});
  Put(nut, 160, 3.0);
  Put(nut, 168, 45.0);
  nut[176] = 2;
  Put(washer, 144, std::int16_t{1});
  Put(washer, 152, 0.05);
  Put(washer, 160, 45.0);
  Put(washer, 168, 3.0);
  NutBlock n;
  WasherBlock w;
  std::memcpy(&n, nut.data(), nut.size());
  std::memcpy(&w, washer.data(), washer.size());
  EXPECT_EQ(n.part.mass, 0.25);
  EXPECT_EQ(n.part.finePitch, 1);
  EXPECT_EQ(n.part.hatchStep, 3.0);
  EXPECT_EQ(n.part.hatchAngle, 45.0);
  EXPECT_EQ(n.part.kind, 2);
  EXPECT_EQ(w.part.kind, 1);
  EXPECT_EQ(w.part.mass, 0.05);
  EXPECT_EQ(w.part.hatchAngle, 45.0);
  EXPECT_EQ(w.part.hatchStep, 3.0);
}

class ParamSizes : public testing::ThingTest {};

TEST_F(ParamSizes, EachClassStoresItsWholeBlock) {
  TBolt bolt;
  TGayka nut;
  TShayba washer;
  EXPECT_EQ(bolt.GetParamSize(), 248);
  EXPECT_EQ(nut.GetParamSize(), 184);
  EXPECT_EQ(washer.GetParamSize(), 176);
  EXPECT_EQ(bolt.GetBaseParamSize(), 96);
  // The block the host stores starts with the common part.
  EXPECT_EQ(bolt.GetParamData(), static_cast<void*>(&bolt.Common()));
}

// WriteExtra and ReadExtra take the pointer by reference and move it past what they handled. The
// 152 bytes are the 248 of the block less the 96 common ones, which are not part of this exchange.
TEST_F(ParamSizes, ExtraPartsRoundTrip) {
  TBolt a;
  a.Create();
  // A diameter other than the starting 12 proves that b took its values from the buffer.
  a.SetNearestDiameter(27);
  std::vector<std::uint8_t> buffer(152);
  std::uint8_t* w = buffer.data();
  a.WriteExtra(w);
  EXPECT_EQ(w, buffer.data() + 152);
  TBolt b;
  const std::uint8_t* r = buffer.data();
  b.ReadExtra(r);
  EXPECT_EQ(r, buffer.data() + 152);
  EXPECT_EQ(b.Part().d, 27.0);
  EXPECT_EQ(b.Part().length, a.Part().length);
}

}  // namespace
}  // namespace boltset

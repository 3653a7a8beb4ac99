// The element's parameter block and its feature points: the stored layout, the fragment row and
// damaged blocks.

#include <gtest/gtest.h>

#include <cstring>

#include "utilnet/items/elem_par.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Appends the bytes of v as they lie in memory, so the type of v sets the width: integers are
// given their type by name, and 10.0 takes 8 bytes where 12.5f takes 4.
template <typename T>
void ElemPut(std::vector<std::uint8_t>& out, T v) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
  out.insert(out.end(), p, p + sizeof v);
}

class ElemPar : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
  }
};

TEST_F(ElemPar, StoredLayoutFollowsTheBasePart) {
  CElemPar e;
  e.ResetForKind(6);
  e.symmetryY = 1;
  e.scalePair = {2, 0.5};
  CFeaturePt f;
  f.pos = {10, -5};
  f.z = 0;
  f.kind = kFeatureTap;
  f.order = 7;
  f.height = 100;
  f.direction = 180;
  f.thirdValue = 3;
  f.rowFlag = 4;
  f.name = "A";
  e.featurePoints = {f};

  Archive base;
  // The qualified call runs the base's own Serialize, so this archive ends where the count of
  // feature points begins.
  static_cast<CBasePar&>(e).CBasePar::Serialize(base);
  std::vector<std::uint8_t> expected = base.Bytes();
  // A point with a one-letter name takes 94 bytes: 24 for x, y and z, 16 for the id, 16 free, 4
  // for the kind, 24 for three reals, 8 for two integers and 2 for the name. With the count, the
  // scale pair and the symmetry bytes, 114 follow the base.
  ElemPut<std::uint16_t>(expected, 1);
  ElemPut(expected, 10.0);
  ElemPut(expected, -5.0);
  ElemPut(expected, 0.0);
  const auto* id = reinterpret_cast<const std::uint8_t*>(&f.id);
  expected.insert(expected.end(), id, id + 16);
  expected.insert(expected.end(), 16, 0);  // free
  ElemPut<std::int32_t>(expected, 2);
  ElemPut(expected, 100.0);
  ElemPut(expected, 180.0);
  ElemPut(expected, 3.0);
  ElemPut<std::int32_t>(expected, 4);
  ElemPut<std::int32_t>(expected, 0);
  expected.push_back(1);
  expected.push_back('A');
  ElemPut(expected, 2.0);
  ElemPut(expected, 0.5);
  expected.push_back(0);
  expected.push_back(1);
  EXPECT_EQ(e.Store(), expected);

  // Read back: the order is not stored; a symmetry byte of 2 is set and written back as 1.
  expected[expected.size() - 2] = 2;
  CElemPar read;
  read.kind = 6;
  ASSERT_TRUE(read.Load(expected));
  ASSERT_EQ(read.featurePoints.size(), 1u);
  EXPECT_EQ(read.featurePoints[0].order, 0);
  EXPECT_EQ(read.featurePoints[0].id, f.id);
  EXPECT_EQ(read.featurePoints[0].kind, kFeatureTap);
  EXPECT_EQ(read.featurePoints[0].name, "A");
  EXPECT_EQ(read.symmetryX, 1);
  EXPECT_EQ(read.scalePair, coord(2, 0.5));
  EXPECT_EQ(read.GetKind(), 6);
  EXPECT_EQ(read.Store()[expected.size() - 2], 1);
}

TEST_F(ElemPar, DamagedBlocksResetTheBasePart) {
  CElemPar e;
  e.ResetForKind(5);
  e.elementRef = "lib.lfr|Valve01";
  const std::vector<std::uint8_t> good = e.Store();
  Archive base;
  static_cast<CBasePar&>(e).CBasePar::Serialize(base);
  // This is the offset of the point count. The stored element has no points, so the scale pair
  // starts 2 bytes further on, where zeroScale clears its first number.
  const std::size_t countAt = base.Bytes().size();

  std::vector<std::uint8_t> manyPoints = good;  // a count far beyond the bytes present
  manyPoints[countAt] = 0xFF;
  manyPoints[countAt + 1] = 0xFF;
  // A count of 0xFFFF says that a 32-bit count follows; these bytes make it 0x7FFFFFFF, or
  // 2147483647 points.
  manyPoints.insert(manyPoints.begin() + static_cast<long>(countAt) + 2, {0xFF, 0xFF, 0xFF, 0x7F});
  std::vector<std::uint8_t> zeroScale = good;
  std::memset(zeroScale.data() + countAt + 2, 0, 8);
  // The third block loses both symmetry bytes and the last byte of the scale pair; the fourth is
  // empty.
  const std::vector<std::uint8_t> cases[] = {manyPoints, zeroScale, {good.begin(), good.end() - 3}, {}};
  for (const auto& block : cases) {
    CElemPar read;
    read.elementRef = "kept?";
    EXPECT_FALSE(read.Load(block));
    EXPECT_TRUE(read.elementRef.empty());
  }
}

TEST(FeaturePoints, TakeTheFragmentRowAndSortByOrder) {
  std::vector<std::uint8_t> bytes;
  ElemPut<std::int32_t>(bytes, 2);
  ElemPut<std::int32_t>(bytes, 3);
  ElemPut(bytes, 12.5f);
  ElemPut(bytes, -90.0f);
  ElemPut(bytes, 1.0f);
  const char name[] = "\xC2\xF5\xEE\xE4";  // "Вход" in Windows-1251
  bytes.insert(bytes.end(), name, name + 4);
  // The numbers before the name take 20 bytes and the zeros fill the name up to 255, so the flag
  // starts at 275 and the row is 279 bytes with no alignment gap.
  bytes.resize(275, 0);
  ElemPut<std::int32_t>(bytes, 0);
  ASSERT_EQ(bytes.size(), sizeof(FeaturePointRow));
  FeaturePointRow row;
  std::memcpy(&row, bytes.data(), sizeof row);
  CFeaturePt p;
  // The row carries no position, so one set before must come through FromAttributeRow unchanged.
  p.pos = {4, 5};
  p.FromAttributeRow(row);
  EXPECT_EQ(p.kind, 2);
  EXPECT_EQ(p.order, 3);
  EXPECT_EQ(p.height, 12.5);
  EXPECT_EQ(p.direction, -90);
  EXPECT_EQ(p.rowFlag, 0);
  EXPECT_EQ(p.name, "Вход");
  EXPECT_EQ(p.pos, coord(4, 5));

  const FeaturePointRow reset = ResetFeatureRow();
  EXPECT_EQ(reset.rowFlag, 1);
  EXPECT_EQ(reset.kind, 0);
  CFeaturePt first;
  first.order = 1;
  EXPECT_TRUE(CompareFeatureOrder(first, p));
  EXPECT_FALSE(CompareFeatureOrder(p, first));
}

}  // namespace
}  // namespace utilnet

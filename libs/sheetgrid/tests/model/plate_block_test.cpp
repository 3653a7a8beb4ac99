#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "sheetgrid/plate/plate_block.h"
#include "sheetgrid/plate/sheetgrid.h"

namespace sheetgrid {
namespace {

template <typename T>
T At(const PlateBlockBytes& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST(PlateBlock, FieldsSitAtTheirStoredOffsets) {
  PlateParams p;
  p.PlateId = 0x01020304;
  p.DtIndex = 5;
  p.FixedPlate = 1;
  p.Placed = 1;
  p.Dy = 600;
  p.Angle = 60;
  p.Pitch = 32;
  p.LabelHeight = 3.5;
  p.HolesLaidOut = 301;
  p.HolesRemoved = -2;
  p.ReportMode = 1;
  p.WriteZ = 1;
  p.ZValue = -7.25;
  const PlateBlockBytes b = EncodePlateBlock(p);
  ASSERT_EQ(b.size(), 159u);
  EXPECT_EQ(b[0], 0x04);
  EXPECT_EQ(b[3], 0x01);
  EXPECT_EQ(At<std::int32_t>(b, 12), 5);
  EXPECT_EQ(b[16], 1);
  EXPECT_EQ(b[21], 1);
  EXPECT_EQ(At<double>(b, 22), 600);
  EXPECT_EQ(At<double>(b, 46), 60);
  EXPECT_EQ(At<double>(b, 86), 32);
  EXPECT_EQ(At<double>(b, 126), 3.5);
  EXPECT_EQ(At<std::int32_t>(b, 134), 301);
  EXPECT_EQ(At<std::int32_t>(b, 142), -2);
  EXPECT_EQ(b[146], 1);
  EXPECT_EQ(b[150], 1);
  EXPECT_EQ(At<double>(b, 151), -7.25);
}

TEST(PlateBlock, ReadsBackWhatItWroteAndOnlyAWholeBlock) {
  PlateParams p;
  p.PlateId = 65534;
  p.Do = 586;
  p.HoleDiameter = 25.4;
  p.PlaceX = -12.5;
  p.Notation = 3;
  const PlateBlockBytes b = EncodePlateBlock(p);
  EXPECT_EQ(DecodePlateBlock(b), p);
  EXPECT_FALSE(DecodePlateBlock(std::span<const std::uint8_t>(b.data(), 158)));
  std::vector<std::uint8_t> longer(b.begin(), b.end());
  longer.push_back(0);
  EXPECT_FALSE(DecodePlateBlock(longer));
}

// A stored block is outside input: values no plate can be drawn from make it a damaged block.
TEST(PlateBlock, ReadingRefusesValuesNoPlateCanBeDrawnFrom) {
  PlateParams sound;
  sound.Dy = 600;
  sound.Do = 586;
  sound.Angle = 60;
  sound.Triangular = 1;
  sound.HoleDiameter = 25.4;
  sound.Pitch = 32;
  sound.LabelHeight = 3.5;
  ASSERT_EQ(ReadPlateBlock(EncodePlateBlock(sound)), sound);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::function<void(PlateParams&)> spoil;
  };
  const Case cases[] = {
      {"NaN position", [&](PlateParams& p) { p.PlaceX = nan; }},
      {"infinite position", [&](PlateParams& p) { p.PlaceY = -inf; }},
      {"infinite pitch", [&](PlateParams& p) { p.Pitch = inf; }},
      {"angle 179", [](PlateParams& p) { p.Angle = 179; }},
      {"angle 0", [](PlateParams& p) { p.Angle = 0; }},
      {"angle 90 of a triangular pattern", [](PlateParams& p) { p.Angle = 90; }},
      {"pitch below the hole", [](PlateParams& p) { p.Pitch = 20; }},
      {"negative pitch", [](PlateParams& p) { p.Pitch = -32; }},
      {"huge label", [](PlateParams& p) { p.LabelHeight = 1e10; }},
      {"negative hole count", [](PlateParams& p) { p.HolesLaidOut = -1; }},
  };
  for (const Case& c : cases) {
    PlateParams p = sound;
    c.spoil(p);
    EXPECT_FALSE(ReadPlateBlock(EncodePlateBlock(p))) << c.what;
  }
}

}  // namespace
}  // namespace sheetgrid

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// The parameter block of every element and the records stored with a placed one. Packed and
// little-endian: the macro block is kept in documents and the whole block in schemes.

namespace vent {

#pragma pack(push, 1)

struct CElemConn {
  double width;   // A: width, or diameter
  double height;  // B: below 0.1 the section is round
  double x, y, z;
  double direction;
  std::int16_t axisCode;  // 0 in the plane; -1/+1 a vertical run's ends; -2/+2 across a section view
};
static_assert(sizeof(CElemConn) == 50);
static_assert(offsetof(CElemConn, direction) == 40);

struct CElemData {
  std::int16_t variant;
  double x, y, z;
  double angle;
  double spare;
  CElemConn conn1, conn2, conn3;
  double axisX, axisY, axisZ;
  std::int16_t axis;
  std::int16_t anchor;
  std::int16_t buildResult;  // connections the last build gave
  std::int16_t orientation;
  std::int16_t direction;
  std::uint8_t angleInput;
  std::uint8_t optionFlag;
  double length;
  double dimension2;
  double dimension3;
  std::uint8_t insertIntoDuct;
  char baseName[252];
  std::int16_t spareWord;
  std::uint8_t spareByte;
  float coefficient;
  float rowP;
  float area;
  std::uint8_t hasRowMass;
  float massPerMetre;
  float rowM;
  float rowT;
  float rowScale;
  std::int16_t rowCode;
  std::int32_t materialIndex;
  char text1[252];
  std::int16_t spareWord2;
  std::uint8_t spareByte2;
  char text2[252];
  std::int16_t spareWord3;
  std::uint8_t spareByte3;
  std::int32_t spareLong;
  float density;
  float thickness;
};
static_assert(sizeof(CElemData) == 1065);
static_assert(offsetof(CElemData, conn1) == 42);
static_assert(offsetof(CElemData, conn3) == 142);
static_assert(offsetof(CElemData, axisX) == 192);
static_assert(offsetof(CElemData, axis) == 216);
static_assert(offsetof(CElemData, anchor) == 218);
static_assert(offsetof(CElemData, buildResult) == 220);
static_assert(offsetof(CElemData, angleInput) == 226);
static_assert(offsetof(CElemData, length) == 228);
static_assert(offsetof(CElemData, insertIntoDuct) == 252);
static_assert(offsetof(CElemData, baseName) == 253);
static_assert(offsetof(CElemData, coefficient) == 508);
static_assert(offsetof(CElemData, hasRowMass) == 520);
static_assert(offsetof(CElemData, rowCode) == 537);
static_assert(offsetof(CElemData, materialIndex) == 539);
static_assert(offsetof(CElemData, text1) == 543);
static_assert(offsetof(CElemData, text2) == 798);
static_assert(offsetof(CElemData, spareLong) == 1053);
static_assert(offsetof(CElemData, density) == 1057);
static_assert(offsetof(CElemData, thickness) == 1061);

struct CElemMacro {
  double x, y, z;
  float angle;
  float width;   // insulated: -(whole width + thickness / 1000)
  float height;  // insulated: whole height + kind / 100
  std::int32_t reserved;
  std::uint8_t angleInput;
  std::int16_t orientation;
  std::int16_t direction;
  std::int16_t axis;
  std::int16_t anchor;
  std::uint8_t optionFlag;
  std::int16_t materialIndex;
  float thickness;
  float massPerMetre;
  float rowP;
  char baseName[20];
};
static_assert(sizeof(CElemMacro) == 84);
static_assert(offsetof(CElemMacro, angleInput) == 40);
static_assert(offsetof(CElemMacro, materialIndex) == 50);
static_assert(offsetof(CElemMacro, baseName) == 64);

// The straight duct's block: the macro record and its tail.
struct DuctBlock {
  CElemMacro macro;
  float conn3Width;
  float length;
  float thickness;
  float density;
};
static_assert(sizeof(DuctBlock) == 100);

// One free connection of a system.
struct ParamTest {
  std::int32_t type;
  std::int16_t variant;
  double x, y, z;
  std::int16_t axisCode;
  double direction;
  std::int16_t number;  // 1, 2 or 3
  double a;
  double b;
  std::uint8_t spare;
  std::int16_t codeWord2;
  std::int16_t orientation;
  double length;
  std::int32_t object;
};
static_assert(sizeof(ParamTest) == 75);
static_assert(offsetof(ParamTest, direction) == 32);
static_assert(offsetof(ParamTest, spare) == 58);
static_assert(offsetof(ParamTest, object) == 71);

#pragma pack(pop)

inline constexpr double kRoundBelow = 0.1;

// A zero-filled record.
CElemData EmptyElemData();

// Width and height of a rectangular connection put in agreement with the orientation: 0 and 2
// width >= height, 1 and 3 width <= height. A round connection is left alone.
void NormalizeSection(const CElemData& data, CElemConn& conn);
void NormalizeSizes(std::int16_t orientation, float& width, float& height);
std::int16_t Variant(const CElemData& data);
std::int16_t Orientation(const CElemData& data);

// Insulation carried in the fractions of the macro record's width and height.
struct Insulation {
  float thickness = 0;  // mm
  std::int32_t kind = 0;
};

// The macro record of a record; `insulated` packs the insulation into width and height.
CElemMacro PackMacro(const CElemData& data, double cursorX, double cursorY, bool insulated, const Insulation& ins);
// The record's fields back from a macro record; answers the insulation it carried.
Insulation UnpackMacro(const CElemMacro& macro, CElemData& data);

// A stored block read field by field: a shorter one is zero-filled, a longer one cut.
template <class T>
T ReadStoredBlock(std::span<const std::uint8_t> bytes) {
  T block;
  std::memset(&block, 0, sizeof block);
  std::memcpy(&block, bytes.data(), bytes.size() < sizeof block ? bytes.size() : sizeof block);
  return block;
}

}  // namespace vent

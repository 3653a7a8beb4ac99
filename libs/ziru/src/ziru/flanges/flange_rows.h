#pragma once

#include <cstddef>
#include <cstdint>

// The vessel flange's parameter block and the rows of its tables. File formats: packed,
// little-endian, the rows exactly as the tables' relations read them.

namespace ziru {

#pragma pack(push, 1)

// A row of GST28759.loa (flanges GOST 28759.2/.3/.4-90).
struct FlngRow28759 {
  float gost;  // 28759.2, 28759.3 or 28759.4
  std::int16_t perform;
  float pressure;
  float dDuct;
  float D1, D2, D3, D4, D6, D7;
  float a, h, R, b, H, d, db;
  std::int16_t n;
  float mass;
};

// A row of 13620.loa and H11.loa (flanges 13.620-73... and Н11-1...); gost in Windows-1251.
struct FlngRow13620 {
  char gost[10];
  float pressure;
  float dDuct;
  float D1, D2, D3, D4, a, b, S, h, d, db;
  std::int16_t n;
  float mass;
};

// The flange's own 106 bytes after the block header.
struct FlangeParams {
  std::uint32_t kind;  // 28759, 13620 or 11
  float hatchAngle;
  float hatchStep;
  std::uint8_t dimensions;
  std::uint8_t row[72];  // FlngRow28759, or FlngRow13620 and 8 reserved bytes
  std::uint8_t version;  // 0 unset, 1 kind-11 rows with the wall, 2 current
  char material[20];
};

#pragma pack(pop)

static_assert(sizeof(FlngRow28759) == 72);
static_assert(offsetof(FlngRow28759, perform) == 4);
static_assert(offsetof(FlngRow28759, D1) == 14);
static_assert(offsetof(FlngRow28759, n) == 66);
static_assert(offsetof(FlngRow28759, mass) == 68);
static_assert(sizeof(FlngRow13620) == 64);
static_assert(offsetof(FlngRow13620, pressure) == 10);
static_assert(offsetof(FlngRow13620, S) == 42);
static_assert(offsetof(FlngRow13620, n) == 58);
static_assert(sizeof(FlangeParams) == 106);
static_assert(offsetof(FlangeParams, row) == 13);
static_assert(offsetof(FlangeParams, version) == 85);
static_assert(offsetof(FlangeParams, material) == 86);

inline constexpr std::uint32_t kFlangeKind28759 = 28759;
inline constexpr std::uint32_t kFlangeKind13620 = 13620;
inline constexpr std::uint32_t kFlangeKind11 = 11;

// Codes of the texts of FlngRow13620 (0 for any other text).
inline constexpr int kGost13620 = 13620;
inline constexpr int kGost13621 = 13621;
inline constexpr int kGost13622 = 13622;
inline constexpr int kGost13556 = 13556;
inline constexpr int kGostH11 = 11;
inline constexpr int kGostGH11 = 10;
inline constexpr int kGostH12 = 12;
inline constexpr int kGostH13 = 13;

}  // namespace ziru

#pragma once

#include <cstddef>
#include <cstdint>

// The lifting device's parameter block and the rows of its two tables (GOST 13716-73). File
// formats: packed, the rows exactly as the tables' full relations read them.

namespace ziru {

#pragma pack(push, 1)
// The head both rows share.
struct LiftRowHead {
  char material[12];  // Windows-1251, zero-terminated
  std::int16_t Tipe;
  std::int16_t isp;
  float Gr;
  char range[17];  // the radius range ("Св. 450 до 600  ")
  float Rad;
};

// A row of H_13716.loa: hooks (types 1, 2) and lugs (3).
struct HookRow {
  LiftRowHead head;
  float h[13];  // h1 ... h13
};

// A row of P_13716.loa: trunnions (type 4).
struct TrunnionRow {
  LiftRowHead head;
  float Hp, Dp, Sp, unused, Dk, Do, Sk, Dz, Sz, mass;
};

// The device's own 207 bytes after the block header.
struct PivotParams {
  char material[12];
  std::int16_t Tipe;
  std::int16_t isp;
  float Gr;
  float Rad;
  float hatchAngle;
  float hatchStep;
  HookRow hook;
  TrunnionRow trunnion;
  std::uint8_t noPlate;
};
#pragma pack(pop)

static_assert(sizeof(LiftRowHead) == 41);
static_assert(offsetof(LiftRowHead, range) == 20);
static_assert(offsetof(LiftRowHead, Rad) == 37);
static_assert(sizeof(HookRow) == 93);
static_assert(sizeof(TrunnionRow) == 81);
static_assert(sizeof(PivotParams) == 207);
static_assert(offsetof(PivotParams, hook) == 32);
static_assert(offsetof(PivotParams, trunnion) == 125);
static_assert(offsetof(PivotParams, noPlate) == 206);

inline constexpr int kWeldedHook = 1;
inline constexpr int kStampedHook = 2;
inline constexpr int kLug = 3;
inline constexpr int kTrunnion = 4;

}  // namespace ziru

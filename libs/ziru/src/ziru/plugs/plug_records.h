#pragma once

#include <cstddef>
#include <cstdint>

// The flange plugs' parameter blocks; their first 72 bytes are one record of the plug's table.

namespace ziru {

#pragma pack(push, 1)
struct PlugAtkParams {
  std::int32_t isp;  // 1-6 (6: execution 3 for PTFE gaskets)
  float Pu;
  std::int32_t Du, D, D1, D2, D3, b, b1, b2, h;
  float h2;
  std::int32_t d, d2;
  float r;
  std::int32_t n, M;
  float m;
  float hatchAngle;
  float hatchStep;
  std::uint8_t atkStandard;  // 1 ATK 24.200.02-90, 0 OST 26-11-07-85
  std::uint8_t showNames;
};

struct PlugStpParams {
  std::int32_t isp;  // 1, 2, 4 or 7
  float Pu;
  std::int32_t Du, D, D1, b, D2, D3;
  float h1;
  std::int32_t b5;
  float h2, r1;
  std::int32_t d2, h, d, n, M;
  float m;
  float hatchAngle;
  float hatchStep;
  std::uint8_t showNames;
};
#pragma pack(pop)

static_assert(sizeof(PlugAtkParams) == 82);
static_assert(offsetof(PlugAtkParams, m) == 68);
static_assert(offsetof(PlugAtkParams, atkStandard) == 80);
static_assert(sizeof(PlugStpParams) == 81);
static_assert(offsetof(PlugStpParams, m) == 68);
static_assert(offsetof(PlugStpParams, showNames) == 80);

inline constexpr int kPlugRecordSize = 72;
// More holes than a plate can have: such a block is refused, not drawn hole by hole.
inline constexpr int kMaxPlugHoles = 1024;
inline constexpr int kMaxPlugSize = 1000000;

}  // namespace ziru

#pragma once

#include <cstddef>
#include <cstdint>

// The fields of a fastener joint stored after its common block (32 bytes). A joint's stored block,
// and the body of a set file, is: the 96-byte common block, these fields, a 32-bit count n and n
// child blocks, each the child's own stored block beginning with its common block.

namespace boltset {

#pragma pack(push, 1)
struct JointFields {
  std::int32_t baseIndex;  // -1: no base element
  std::int32_t reserved100;
  double packet;           // clamped length, mm; 0: not set yet
  std::uint8_t fixedPacket;
  std::uint8_t reserved113[3];
  std::int32_t drawParts;  // 2 above, 4 inside, 8 below the packet
  std::uint8_t holeState;  // 0 none, 1 a hole above the base, 2 below it
  std::uint8_t reserved121[3];
  std::int32_t reserved124;
};
#pragma pack(pop)
static_assert(sizeof(JointFields) == 32);
static_assert(offsetof(JointFields, packet) == 104 - 96);
static_assert(offsetof(JointFields, fixedPacket) == 112 - 96);
static_assert(offsetof(JointFields, drawParts) == 116 - 96);
static_assert(offsetof(JointFields, holeState) == 120 - 96);

inline constexpr std::size_t kJointFixedSize = 128;   // common block and fields
inline constexpr std::size_t kJointChildrenAt = 132;  // after the count

inline constexpr std::int32_t kDrawAbove = 2;
inline constexpr std::int32_t kDrawInside = 4;
inline constexpr std::int32_t kDrawBelow = 8;

}  // namespace boltset

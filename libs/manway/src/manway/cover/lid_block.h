#pragma once

#include <cstddef>
#include <cstdint>

#include "boltset/core/thing_blocks.h"

// The stored block of a cover (240 bytes): the common block, then the cover's 144 bytes of sizes
// from its standards table. A file format: the host keeps it with the cover's macro object.

namespace manway {

#pragma pack(push, 1)

struct LidPart {
  double D;               // outer diameter (column 5)
  double D1;              // bolt circle (6)
  double D2;              // (7)
  double D3;              // (8)
  double D4;              // (9)
  double D5;              // (10) kind 0: middle of the gasket groove
  double D6;              // (11)
  double b1;              // thickness (12)
  double b2;              // flange rim thickness (13)
  double d;               // bolt holes of kind 0 (14)
  double Dy;              // nominal diameter (4)
  double R;               // (16) kind 0: groove fillet; kind 1: sphere
  double a;               // (17) kind 0: groove width; kind 1: dish depth
  double h;               // (18) kind 0: groove depth; kind 1: dish wall
  double massa;           // (19) shown only
  double Py;              // nominal pressure (2)
  double Col3;            // (3) kept
  std::int16_t Kind;      // 0, 1, 2
  std::int16_t n;         // bolt holes (15)
  std::int16_t reserved;  // 4 for a new cover
  std::uint8_t zero238[2];
};
static_assert(sizeof(LidPart) == 144);
static_assert(offsetof(LidPart, Dy) == 176 - 96);
static_assert(offsetof(LidPart, Py) == 216 - 96);
static_assert(offsetof(LidPart, Kind) == 232 - 96);
static_assert(offsetof(LidPart, n) == 234 - 96);

struct LidBlock {
  boltset::CommonBlock common;
  LidPart part;
};
static_assert(sizeof(LidBlock) == 240);

#pragma pack(pop)

// The cover keeps its own draw-axis flag in the low byte of the common block's 16-bit field at 52.
inline constexpr std::int16_t kLidAxisBit = 2;

}  // namespace manway

#pragma once

#include <cstddef>
#include <cstdint>

#include "girdex/base/records.h"

// The simple joint's stored block and the marks it writes on its members' marking lines.
namespace girdex {

inline constexpr std::uint8_t kSimpleBlockVersion = 2;
inline constexpr std::int32_t kSimpleMaxBolts = 6;  // the dialog offers 0..6

#pragma pack(push, 1)
struct SimpleBlock {
  UnitBaseStruct base;
  std::int32_t boltCount;
};
static_assert(sizeof(SimpleBlock) == 107);
static_assert(offsetof(SimpleBlock, boltCount) == 103);

// On a middle member whose marking line is a segment (kind 1).
struct SimpleMiddleMark {
  double id;
  float distance;  // from the segment's first point to the attach point
  float boltDiameter;
};
static_assert(sizeof(SimpleMiddleMark) == 16);
// On a middle member whose marking line is a polyline (kind 14).
struct SimpleMiddlePolylineMark {
  double id;
  std::int32_t segment;
  float distance;  // from that segment's first point
  float boltDiameter;
};
static_assert(sizeof(SimpleMiddlePolylineMark) == 20);
// On each end member (kind 2).
struct SimpleEndMark {
  double id;
  std::int32_t end;  // 1: the attach point is the line's first point; 2: it is not
  float boltDiameter;
  float cutSize;
};
static_assert(sizeof(SimpleEndMark) == 20);
#pragma pack(pop)

inline constexpr double kSimpleMiddleKey = 187018413690.0;
inline constexpr double kSimpleMiddlePolylineKey = 220661722091.0;
inline constexpr double kSimpleEndKey = 282387141478.0;
inline constexpr int kSimpleMiddleKind = 1, kSimpleMiddlePolylineKind = 14, kSimpleEndKind = 2;

// Brings an older block up to date: before version 2 the joint had one bolt.
void SimpleAfterLoad(SimpleBlock& block);
// After loading: a bolt count the dialog does not offer or a non-finite number marks it damaged.
bool SimpleBlockIsSound(const SimpleBlock& block);
// Reads a stored block of `size` bytes; shorter older blocks keep the rest of `block`. False when
// the block is too short for its header.
bool ReadSimpleBlock(const void* data, std::size_t size, SimpleBlock& block);

}  // namespace girdex

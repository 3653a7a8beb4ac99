#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Callouts given as a byte record: a leader from a point of the drawing to a shelf that carries text
// lines. The lines are a kDimLineArray array of DimTextLine (dimension_records.h), each naming a
// kDimItemArray array of DimTextItemRecord; the first line stands on the shelf, the others under it.
// An item whose argument is kCalloutDiameterSign gets the diameter sign before its text. Points are in
// the current local system; bytes not named are zero.

namespace dt {

inline constexpr int kCalloutBranchArray = 7;  // items: the handle of a kCalloutPointArray
inline constexpr int kCalloutPointArray = 2;   // items: MathPoint
inline constexpr std::int32_t kCalloutDiameterSign = 2;

#pragma pack(push, 1)

struct CalloutRecord {
  double x, y;                 // 0: the start of the shelf
  std::uint8_t arrow;          // 16: 0 none, 1 arrow at the branch's point
  std::int32_t shelfSide;      // 17: 1 the shelf runs right, -1 left
  std::uint8_t reserved21[2];  // 21
  std::uint8_t reserved23[2];  // 23: 1, 1
  std::int16_t reserved25;     // 25
  std::int32_t lines;          // 27: kDimLineArray
  std::int32_t branches;       // 31: kCalloutBranchArray
};
static_assert(sizeof(CalloutRecord) == 35);
static_assert(offsetof(CalloutRecord, arrow) == 16);
static_assert(offsetof(CalloutRecord, shelfSide) == 17);
static_assert(offsetof(CalloutRecord, lines) == 27);
static_assert(offsetof(CalloutRecord, branches) == 31);

// A position leader given as a byte record (35 bytes): a dot on the part at the first point of the
// first branch, a line to the shelf at (x, y), which shows the number of the specification object the
// leader is tied to (SpcIncludeReference with kSpcLeader). Bytes not named are as the comments say.
struct PosLeaderRecord {
  std::uint16_t reserved0;     // 0
  double x, y;                 // 2: the shelf
  std::uint8_t dot;            // 18: 1
  std::int32_t reserved19;     // 19: -1
  std::uint8_t reserved23[4];  // 23: zero
  std::int32_t texts;          // 27: an empty array of kind kPosLeaderTextArray
  std::int32_t branches;       // 31: kCalloutBranchArray
};
static_assert(sizeof(PosLeaderRecord) == 35);
static_assert(offsetof(PosLeaderRecord, x) == 2);
static_assert(offsetof(PosLeaderRecord, dot) == 18);
static_assert(offsetof(PosLeaderRecord, reserved19) == 19);
static_assert(offsetof(PosLeaderRecord, texts) == 27);
static_assert(offsetof(PosLeaderRecord, branches) == 31);

#pragma pack(pop)

inline constexpr int kPosLeaderTextArray = 1;

// The position leader (POSLEADER_OBJ) in the current view on the current layer, its points the view's
// own; 0 without a document or without a branch point.
DT_API reference PosLeaderFromRecord(const PosLeaderRecord& record);

// The callout as the host's leader (LEADER_OBJ) from the first point of the first branch to the shelf;
// 0 without a document or without a branch point. The host keeps its own copy of the texts.
DT_API reference Callout(const CalloutRecord& record);

}  // namespace dt

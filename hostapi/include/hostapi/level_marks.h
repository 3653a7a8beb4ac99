#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Level marks given as a byte record: a triangle standing on the marked point, a shelf to its end and
// one text on the shelf. Points are in the current local system; bytes not named are zero.

namespace dt {

inline constexpr int kLevelMarkTextArray = 1;  // the array kind of LevelMarkRecord::texts

#pragma pack(push, 1)

// One text of a level mark (10 bytes): its items are a kDimItemArray array of DimTextItemRecord
// (dimension_records.h), whose texts follow each other.
struct LevelMarkText {
  std::int16_t flags;      // 0
  std::int32_t items;      // 2
  std::int32_t reserved;   // 6
};
static_assert(sizeof(LevelMarkText) == 10);

struct LevelMarkRecord {
  std::int16_t reserved0;  // 0
  std::int32_t kind;       // 2: 1
  std::int32_t reserved6;  // 6
  std::int32_t texts;      // 10: array of kind kLevelMarkTextArray, one LevelMarkText
  std::uint8_t reserved14[18];
  double x, y;             // 32: the marked point
  double shelfX, shelfY;   // 48: the end of the shelf
};
static_assert(sizeof(LevelMarkRecord) == 64);
static_assert(offsetof(LevelMarkRecord, texts) == 10);
static_assert(offsetof(LevelMarkRecord, x) == 32);
static_assert(offsetof(LevelMarkRecord, shelfX) == 48);

#pragma pack(pop)

// The level mark (object type LEVEL_MARK_OBJ); 0 without a document. The host keeps its own copy of
// the text, so the caller frees its arrays after the call.
DT_API reference LevelMark(const LevelMarkRecord& record);

}  // namespace dt

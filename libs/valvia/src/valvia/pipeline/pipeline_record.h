#pragma once

#include <cstddef>
#include <cstdint>

#include "valvia/element/element_block.h"

namespace valvia {

#pragma pack(push, 1)

// A pipeline's record (layout, 323 bytes), kept as the pipeline group's attribute. Its tail from
// `reserved` on (68 bytes) is the pipeline defaults kept in the configuration.
struct PipeLineRecord {
  char name[255];  // Windows-1251, terminated
  std::int32_t reserved;
  PipeParams params;
  std::int32_t section;  // draw the elements in section
  std::int32_t axis;     // draw axes
  std::int32_t spc;      // make specification objects
  std::int32_t reserved2;
  std::int32_t reserved3;  // written as 1
  std::int32_t byOuter;    // elements chosen by the outer diameter instead of the bore
  std::uint8_t reserved4[12];
};
static_assert(sizeof(PipeLineRecord) == 323);
static_assert(offsetof(PipeLineRecord, params) == 259);
static_assert(offsetof(PipeLineRecord, section) == 287);
static_assert(offsetof(PipeLineRecord, spc) == 295);
static_assert(offsetof(PipeLineRecord, byOuter) == 307);

#pragma pack(pop)

inline constexpr std::size_t kPipeLineDefaultsOffset = offsetof(PipeLineRecord, reserved);
inline constexpr std::size_t kPipeLineDefaultsSize = sizeof(PipeLineRecord) - kPipeLineDefaultsOffset;
static_assert(kPipeLineDefaultsSize == 68);

// A new pipeline's record: named "Трубопровод", Dy 50, P 0.25, dS 5, D 60, dn 2, axes drawn.
PipeLineRecord DefaultPipeLineRecord();

}  // namespace valvia

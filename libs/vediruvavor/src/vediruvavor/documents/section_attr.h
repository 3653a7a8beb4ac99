#pragma once

#include <cstdint>

#include "vediruvavor/base/records.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {

#pragma pack(push, 1)
// One row of the section attribute: a calculation section cut from the object's element.
struct SectionAttrRow {
  std::int32_t number = 0;
  std::int32_t part = 0;
  std::int32_t type = types::kNone;
};
#pragma pack(pop)
static_assert(sizeof(SectionAttrRow) == 12);

// The sections of an element object: integer columns 103, 104 and 105, a row per section.
inline constexpr AttributeSpec kSectionAttr{156881913793.0, {103, 104, 105}, 3, sizeof(SectionAttrRow)};

inline constexpr std::int32_t kNoSectionAttr = -1;
inline constexpr std::int32_t kNoAttrIterator = -2;

// The object's section attribute; kNoSectionAttr when it has none, kNoAttrIterator when its attributes
// cannot be looked at. With `remove` the attribute is deleted and 0 answered.
std::int32_t FindSectionAttr(std::int32_t object, bool remove);
// A new section attribute on the object from the library's attribute types; 0 (after the message)
// when the attribute library is not found or the host refuses.
std::int32_t CreateSectionAttr(std::int32_t object);
// Stores a row: the first into the empty row the attribute is made with, the others appended.
void AddSectionAttrRow(std::int32_t object, const SectionAttrRow& row);

}  // namespace vent

#pragma once

#include <array>
#include <cstdint>

#include "utilnet/settings/archive.h"

namespace utilnet {

// A GUID as Windows lays it out.
#pragma pack(push, 1)
struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  bool IsNull() const { return *this == Guid{}; }
  bool operator==(const Guid&) const = default;
  // 32 bits, two times 16 bits, then the eight bytes one by one.
  void Serialize(Archive& ar);
};
#pragma pack(pop)
static_assert(sizeof(Guid) == 16);

// A new random GUID (version 4).
Guid NewGuid();

}  // namespace utilnet

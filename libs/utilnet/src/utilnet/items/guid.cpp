#include "utilnet/items/guid.h"

#include <cstring>

#include "hostapi/host.h"

namespace utilnet {

void Guid::Serialize(Archive& ar) {
  ar.U32(data1);
  ar.U16(data2);
  ar.U16(data3);
  for (auto& b : data4) ar.Byte(b);
}

Guid NewGuid() {
  // The host's identities repeat in a scripted run, so a run writes the same documents every time.
  unsigned char bytes[16];
  dt::NewIdentity(bytes);
  std::uint64_t a = 0, b = 0;
  std::memcpy(&a, bytes, 8);
  std::memcpy(&b, bytes + 8, 8);
  Guid g;
  g.data1 = static_cast<std::uint32_t>(a >> 32);
  g.data2 = static_cast<std::uint16_t>(a >> 16);
  g.data3 = static_cast<std::uint16_t>((a & 0x0FFF) | 0x4000);
  for (std::size_t i = 0; i < 8; ++i) g.data4[i] = static_cast<std::uint8_t>(b >> (8 * i));
  g.data4[0] = static_cast<std::uint8_t>((g.data4[0] & 0x3F) | 0x80);
  return g;
}

}  // namespace utilnet

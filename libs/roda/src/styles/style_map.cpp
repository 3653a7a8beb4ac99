/*
 * Hashes a style name's Windows-1251 bytes to a chain index; an empty name goes to bucket 0.
 */
#include "styles/style_map.h"

#include "platform/codepage.h"

namespace roda {

std::size_t StyleBucket(std::string_view utf8Name) {
  std::uint32_t h = 0;
  for (const char c : platform::ToCp1251(utf8Name)) {
    h = 33u * h + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
  }
  return h % kStyleBuckets;
}

}  // namespace roda

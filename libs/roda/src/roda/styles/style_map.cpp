#include "roda/styles/style_map.h"

#include "platform/codepage.h"

namespace roda {

namespace {

std::uint32_t HashStep(std::uint32_t h, unsigned char byte) {
  return 33u * h + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
}

// The hash of a name of ASCII and the basic Cyrillic letters, whose code page bytes follow from the
// code points; false for any other name. Style lookups run per element in every rebuild.
bool SimpleHash(std::string_view utf8, std::uint32_t& h) {
  h = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      h = HashStep(h, c);
      continue;
    }
    if ((c != 0xD0 && c != 0xD1) || i + 1 >= utf8.size()) return false;
    const auto d = static_cast<unsigned char>(utf8[++i]);
    if ((d & 0xC0) != 0x80) return false;
    const unsigned code = ((c & 0x1Fu) << 6) | (d & 0x3Fu);
    if (code < 0x410 || code > 0x44F) return false;
    h = HashStep(h, static_cast<unsigned char>(0xC0 + (code - 0x410)));
  }
  return true;
}

}  // namespace

std::size_t StyleBucket(std::string_view utf8Name) {
  std::uint32_t h = 0;
  if (SimpleHash(utf8Name, h)) return h % kStyleBuckets;
  h = 0;
  for (const char c : platform::ToCp1251(utf8Name)) h = HashStep(h, static_cast<unsigned char>(c));
  return h % kStyleBuckets;
}

}  // namespace roda

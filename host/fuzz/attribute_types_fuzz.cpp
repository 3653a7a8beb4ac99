// Attribute-type files (.lat): looking up keys in any text gives a bounded type or nothing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "host/attribute_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(std::int64_t)) return 0;
  std::int64_t key = 0;
  std::memcpy(&key, data, sizeof key);
  const std::string_view text(reinterpret_cast<const char*>(data) + sizeof key, size - sizeof key);
  for (const std::int64_t k : {key, std::int64_t{232089080430}, std::int64_t{1}}) {
    const auto type = host::FindAttributeTypeIn(text, k);
    if (type && (type->columns <= 0 || type->columns > host::kMaxAttributeColumns)) std::abort();
  }
  return 0;
}

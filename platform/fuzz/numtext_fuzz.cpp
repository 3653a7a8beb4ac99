// Number texts: every parser over any bytes, and a parsed value survives formatting and parsing again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  double d = 0;
  for (const bool comma : {false, true}) {
    // Infinities and NaN are left out: NaN never equals itself, so the comparison below would
    // abort on it.
    if (platform::ParseDouble(text, d, comma) && std::isfinite(d)) {
      double back = 0;
      // 17 significant digits are enough to bring any finite double back exactly, so the
      // comparison needs no tolerance.
      if (!platform::ParseDouble(platform::FormatG(d, 17), back) || back != d) std::abort();
      platform::FloatToStr(d);
      platform::RoundHalfAway(d, 3);
      platform::FormatFixed(d, 2);
      platform::FormatG(d);
    }
    platform::ParseLeadingDouble(text, d, comma);
  }
  int i = 0;
  long long l = 0;
  // The int and long long overloads must write the same value alike.
  if (platform::ParseInt(text, i) && platform::FormatInt(i) != platform::FormatInt(static_cast<long long>(i)))
    std::abort();
  platform::ParseInt(text, l);
  platform::ParseLeadingInt(text);
  platform::RoundToInt(d);
  return 0;
}

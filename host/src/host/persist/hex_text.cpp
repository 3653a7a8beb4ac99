/*
 * Turns the hex text at a reader's place into bytes, high digit first, so "1f" gives 1 * 16 + 15 =
 * 31; an empty text gives no bytes.
 */
#include "host/persist/hex_text.h"

namespace host::persist {

std::vector<std::uint8_t> BytesOfHex(const Reader& r) {
  const std::string text = r.Text();
  if (text.size() % 2 != 0) r.Fail("odd number of hex digits");
  auto digit = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    r.Fail("not a hex digit");
  };
  std::vector<std::uint8_t> out(text.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<std::uint8_t>(digit(text[2 * i]) * 16 + digit(text[2 * i + 1]));
  return out;
}

}  // namespace host::persist

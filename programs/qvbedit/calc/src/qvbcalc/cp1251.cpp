#include "qvbcalc/cp1251.h"

#include <array>
#include <unordered_map>

#include "platform/codepage.h"

namespace qvbcalc {
namespace {

constexpr int kUnassigned = 0x98;

struct Tables {
  std::array<char32_t, 256> chars{};
  std::unordered_map<char32_t, int> codes;
  std::array<int, 256> upper{};
  std::array<int, 256> lower{};

  Tables() {
    for (int b = 0; b < 256; ++b) {
      const std::u32string cp =
          platform::Utf8ToCodePoints(platform::FromCp1251(std::string(1, static_cast<char>(b))));
      chars[static_cast<std::size_t>(b)] = b == kUnassigned ? char32_t{0x98} : cp.at(0);
      codes[chars[static_cast<std::size_t>(b)]] = b;
    }
    for (int b = 0; b < 256; ++b) {
      upper[static_cast<std::size_t>(b)] = Map(b, platform::ToUpperUtf8);
      lower[static_cast<std::size_t>(b)] = Map(b, platform::ToLowerUtf8);
    }
  }

  int Map(int b, std::string (*mapping)(std::string_view)) const {
    const std::u32string m = platform::Utf8ToCodePoints(
        mapping(platform::CodePointToUtf8(chars[static_cast<std::size_t>(b)])));
    if (m.size() != 1) return b;
    const auto it = codes.find(m[0]);
    return it == codes.end() ? b : it->second;
  }
};

const Tables& Get() {
  static const Tables tables;
  return tables;
}

std::u32string MapCase(std::u32string_view text, const std::array<int, 256>& table) {
  std::u32string out(text);
  for (char32_t& c : out) {
    const int code = CodeOf(c);
    if (code >= 0) c = CharOf(table[static_cast<std::size_t>(code)]);
  }
  return out;
}

}  // namespace

int CodeOf(char32_t c) {
  const auto& codes = Get().codes;
  const auto it = codes.find(c);
  return it == codes.end() ? -1 : it->second;
}

char32_t CharOf(int code) { return Get().chars[static_cast<std::size_t>(code & 0xFF)]; }

std::u32string UpperCp1251(std::u32string_view text) { return MapCase(text, Get().upper); }
std::u32string LowerCp1251(std::u32string_view text) { return MapCase(text, Get().lower); }

std::u32string U32(std::string_view utf8) { return platform::Utf8ToCodePoints(utf8); }
std::string U8(std::u32string_view text) { return platform::CodePointsToUtf8(text); }

bool ToBytes(std::string_view utf8, std::string& bytes) {
  bytes.clear();
  for (char32_t c : U32(utf8)) {
    const int code = CodeOf(c);
    if (code < 0) return false;
    bytes += static_cast<char>(code);
  }
  return true;
}

std::string FromBytes(std::string_view bytes) {
  std::u32string text;
  text.reserve(bytes.size());
  for (char b : bytes) text += CharOf(static_cast<unsigned char>(b));
  return U8(text);
}

}  // namespace qvbcalc

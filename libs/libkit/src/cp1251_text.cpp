#include "libkit/cp1251_text.h"

#include "platform/codepage.h"

namespace libkit {
namespace {

constexpr unsigned char kCyrillicFirst = 0xC0;  // А in the code page; U+0410 .. U+044F follow in order
constexpr char32_t kCyrillicA = 0x0410;
constexpr char32_t kCyrillicLastSmall = 0x044F;
constexpr unsigned char kYo = 0xA8, kSmallYo = 0xB8;
constexpr char32_t kYoPoint = 0x0401, kSmallYoPoint = 0x0451;

}  // namespace

std::size_t EncodeCp1251(char* out, std::string_view utf8) {
  char* p = out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      *p++ = static_cast<char>(b);
      continue;
    }
    if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
      const char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) | (b1 & 0x3F);
      if ((b1 & 0xC0) == 0x80 && c >= kCyrillicA && c <= kCyrillicLastSmall) {
        *p++ = static_cast<char>(kCyrillicFirst + (c - kCyrillicA));
        ++i;
        continue;
      }
      if ((b1 & 0xC0) == 0x80 && (c == kYoPoint || c == kSmallYoPoint)) {
        *p++ = static_cast<char>(c == kYoPoint ? kYo : kSmallYo);
        ++i;
        continue;
      }
    }
    return kNotQuick;
  }
  return static_cast<std::size_t>(p - out);
}

void AppendCp1251(std::string& out, std::string_view utf8) {
  const std::size_t start = out.size();
  out.resize(start + utf8.size());  // never longer than the UTF-8 text
  const std::size_t n = EncodeCp1251(out.data() + start, utf8);
  if (n == kNotQuick) {
    out.resize(start);
    out += platform::ToCp1251(utf8);
    return;
  }
  out.resize(start + n);
}

std::size_t DecodeCp1251(char* out, std::string_view cp1251) {
  char* p = out;
  for (const char ch : cp1251) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      *p++ = ch;
      continue;
    }
    char32_t c = 0;
    if (b >= kCyrillicFirst) {
      c = kCyrillicA + (b - kCyrillicFirst);
    } else if (b == kYo || b == kSmallYo) {
      c = b == kYo ? kYoPoint : kSmallYoPoint;
    } else {
      return kNotQuick;
    }
    *p++ = static_cast<char>(0xC0 | (c >> 6));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return static_cast<std::size_t>(p - out);
}

void AppendFromCp1251(std::string& out, std::string_view cp1251) {
  const std::size_t start = out.size();
  out.resize(start + 2 * cp1251.size());  // two bytes of UTF-8 at most for each here
  const std::size_t n = DecodeCp1251(out.data() + start, cp1251);
  if (n == kNotQuick) {
    out.resize(start);
    out += platform::FromCp1251(cp1251);
    return;
  }
  out.resize(start + n);
}

void AppendUtf16(std::string& out, std::string_view utf8) {
  const std::size_t start = out.size();
  out.resize(start + 2 * utf8.size());  // a unit of two bytes at most for every byte of UTF-8
  char* p = out.data() + start;
  const auto unit = [&p](char32_t u) {
    *p++ = static_cast<char>(u & 0xFF);
    *p++ = static_cast<char>((u >> 8) & 0xFF);
  };
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      unit(b);
      continue;
    }
    if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
      unit((static_cast<char32_t>(b & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
      ++i;
      continue;
    }
    // Longer sequences through the platform's decoder, one character at a time.
    std::size_t len = (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    if (i + len > utf8.size()) len = 1;
    const std::u32string points = platform::Utf8ToCodePoints(utf8.substr(i, len));
    std::size_t units = 0;
    for (char32_t c : points) units += c < 0x10000 ? 1 : 2;
    if (p + 2 * units > out.data() + out.size()) {
      // A decoder that answers more than the bytes it took: make room for it.
      const auto used = static_cast<std::size_t>(p - out.data());
      out.resize(used + 2 * units + 2 * (utf8.size() - i - len));
      p = out.data() + used;
    }
    for (char32_t c : points) {
      if (c < 0x10000) {
        unit(c);
      } else {
        c -= 0x10000;
        unit(0xD800 + (c >> 10));
        unit(0xDC00 + (c & 0x3FF));
      }
    }
    i += len - 1;
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
}

}  // namespace libkit

#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Code points of bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,};

// Decodes one UTF-8 character at text[i]; returns its length (1 for a stray byte, code U+FFFD).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& code) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) {
    code = b0;
    return 1;
  }
  std::size_t len = 0;
  char32_t c = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    c = b0 & 0x07;
  } else {
    code = 0xFFFD;
    return 1;
  }
  if (i + len > text.size()) {
    code = 0xFFFD;
    return 1;
  }
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      code = 0xFFFD;
      return 1;
    }
    c = (c << 6) | (b & 0x3F);
  }
  code = c;
  return len;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The letters А..я, most of any Russian text, are one run at 0xC0..0xFF; the rest is looked up.
constexpr std::size_t kLettersAt = 0x40;
constexpr char32_t kFirstLetter = 0x0410, kLastLetter = 0x044F;
static_assert(kHigh[kLettersAt] == kFirstLetter && kHigh[kHigh.size() - 1] == kLastLetter);

char EncodeChar(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c >= kFirstLetter && c <= kLastLetter) return static_cast<char>(0x80 + kLettersAt + (c - kFirstLetter));
  for (std::size_t k = 0; k < kLettersAt; ++k) {
    if (kHigh[k] == c) return static_cast<char>(0x80 + k);
  }
  return '?';
}

char32_t LowerOf(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c < 0xC0) return c;
  if (c <= 0xDE && c != 0xD7) return c + 0x20;            // Latin-1 capitals
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;        // А..Я
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;        // Ѐ..Џ (Ё, Ђ, Ў, ...)
  if (c == 0x0490) return 0x0491;                          // Ґ
  return c;
}

char32_t UpperOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c < 0xE0) return c;
  if (c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
  if (c == 0x0491) return 0x0490;
  return c;
}

template <typename Map>
std::string MapCase(std::string_view utf8, Map map) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t len = DecodeUtf8(utf8, i, c);
    if (c == 0xFFFD && len == 1) {
      out.push_back(utf8[i]);  // a stray byte stays as it was
    } else {
      AppendUtf8(out, map(c));
    }
    i += len;
  }
  return out;
}

}  // namespace

std::string ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    i += DecodeUtf8(utf8, i, c);
    out.push_back(EncodeChar(c));
  }
  return out;
}

std::string FromCp1251(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char ch : cp1251) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out.push_back(ch);
    } else {
      AppendUtf8(out, kHigh[b - 0x80]);
    }
  }
  return out;
}

std::string TruncateUtf8ForCp1251(std::string_view utf8, std::size_t maxBytes) {
  // Every character is one byte in Windows-1251, so count characters.
  std::size_t i = 0;
  std::size_t count = 0;
  while (i < utf8.size() && count < maxBytes) {
    char32_t c = 0;
    i += DecodeUtf8(utf8, i, c);
    ++count;
  }
  return std::string(utf8.substr(0, i));
}

std::string TruncateUtf8(std::string_view utf8, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    const std::size_t len = DecodeUtf8(utf8, i, c);
    if (i + len > maxBytes) break;
    i += len;
  }
  return std::string(utf8.substr(0, i));
}

std::size_t Utf8CharacterCount(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string_view Utf8FirstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && n++ == count) break;
  }
  return utf8.substr(0, i);
}

void PutFixedCp1251(char* field, std::size_t size, std::string_view utf8) {
  if (size == 0) return;
  std::memset(field, 0, size);
  const std::string bytes = ToCp1251(TruncateUtf8ForCp1251(utf8, size - 1));
  std::memcpy(field, bytes.data(), std::min(bytes.size(), size - 1));
}

void PutFixedUtf8(char* field, std::size_t size, std::string_view utf8) {
  if (size == 0) return;
  std::memset(field, 0, size);
  const std::string cut = TruncateUtf8(utf8, size - 1);
  std::memcpy(field, cut.data(), cut.size());
}

std::string GetFixedCp1251(const char* field, std::size_t size) {
  const auto* end = static_cast<const char*>(std::memchr(field, 0, size));
  const std::size_t len = end ? static_cast<std::size_t>(end - field) : size;
  return FromCp1251(std::string_view(field, len));
}

std::u32string Utf8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    i += DecodeUtf8(utf8, i, c);
    out.push_back(c);
  }
  return out;
}

std::string CodePointsToUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) AppendUtf8(out, c);
  return out;
}

std::string CodePointToUtf8(char32_t codePoint) {
  std::string out;
  AppendUtf8(out, codePoint);
  return out;
}

char32_t ToLowerCodePoint(char32_t codePoint) { return LowerOf(codePoint); }

bool IsValidUtf8(std::string_view text) {
  // The well-formed byte sequences of Unicode: no overlong forms, no surrogates, nothing past U+10FFFF.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char b0 = byte(i);
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (b0 < 0x80) {
      ++i;
      continue;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      len = 3;
      if (b0 == 0xE0) lo = 0xA0;
      if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      len = 4;
      if (b0 == 0xF0) lo = 0x90;
      if (b0 == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + len > text.size() || byte(i + 1) < lo || byte(i + 1) > hi) return false;
    for (std::size_t k = 2; k < len; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
    }
    i += len;
  }
  return true;
}

std::string ToUpperUtf8(std::string_view utf8) { return MapCase(utf8, UpperOf); }

std::string ToLowerUtf8(std::string_view utf8) { return MapCase(utf8, LowerOf); }

namespace {

// The next character of the text lower-cased; stray bytes fold to their value above every character.
char32_t NextFolded(std::string_view text, std::size_t& i) {
  char32_t c = 0;
  const std::size_t len = DecodeUtf8(text, i, c);
  c = (c == 0xFFFD && len == 1) ? 0x110000 + static_cast<unsigned char>(text[i]) : LowerOf(c);
  i += len;
  return c;
}

}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = NextFolded(a, i);
    const char32_t cb = NextFolded(b, j);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

std::u32string FoldNoCase(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(NextFolded(text, i));
  return out;
}

namespace {

// The code page 866 byte of a Cyrillic letter; 0 when the character has none.
unsigned char Cp866Letter(char32_t c) {
  if (c >= 0x0410 && c <= 0x042F) return static_cast<unsigned char>(0x80 + (c - 0x0410));  // А..Я
  if (c >= 0x0430 && c <= 0x043F) return static_cast<unsigned char>(0xA0 + (c - 0x0430));  // а..п
  if (c >= 0x0440 && c <= 0x044F) return static_cast<unsigned char>(0xE0 + (c - 0x0440));  // р..я
  if (c == 0x0401) return 0xF0;  // Ё
  if (c == 0x0451) return 0xF1;  // ё
  if (c == 0x2116) return 0xFC;  // №
  if (c == 0x00B0) return 0xF8;  // °
  return 0;
}

}  // namespace

std::string ToCp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    i += DecodeUtf8(utf8, i, c);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      const unsigned char b = Cp866Letter(c);
      out.push_back(b != 0 ? static_cast<char>(b) : '?');
    }
  }
  return out;
}

std::string FromCp866(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (char ch : cp866) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t c = 0xFFFD;
    if (b < 0x80) c = b;
    else if (b <= 0x9F) c = 0x0410 + (b - 0x80);
    else if (b <= 0xAF) c = 0x0430 + (b - 0xA0);
    else if (b >= 0xE0 && b <= 0xEF) c = 0x0440 + (b - 0xE0);
    else if (b == 0xF0) c = 0x0401;
    else if (b == 0xF1) c = 0x0451;
    else if (b == 0xFC) c = 0x2116;
    else if (b == 0xF8) c = 0x00B0;
    AppendUtf8(out, c);
  }
  return out;
}

std::u16string ToWide(std::string_view utf8) {
  std::u16string wide;
  for (char32_t c : Utf8ToCodePoints(utf8)) {
    if (c < 0x10000) {
      wide += static_cast<char16_t>(c);
    } else {
      c -= 0x10000;
      wide += static_cast<char16_t>(0xD800 + (c >> 10));
      wide += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return wide;
}

std::string FromWide(std::u16string_view wide) {
  std::u32string points;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const char32_t c = wide[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000) {
      points += 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(wide[++i]) - 0xDC00);
    } else {
      points += c;
    }
  }
  return CodePointsToUtf8(points);
}

}  // namespace platform

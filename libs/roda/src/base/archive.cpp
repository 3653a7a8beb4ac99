/*
 * Turns numbers and strings into one growing byte vector and reads them back. Nothing in the bytes
 * tells a value's type, so a reader has to make the same calls in the same order as the writer
 * did. Numbers are split and rebuilt by shifts, which keeps the layout independent of the
 * machine's byte order. Reads get their bytes through Take, except string bodies, which Text
 * checks against the same offset and failure flag.
 */
#include "base/archive.h"

#include <cstring>

#include "platform/codepage.h"

namespace roda {
namespace {

// Each escape is the top value of its prefix and announces a longer one, so it can never stand for
// a length or count itself.
constexpr std::uint8_t kByteEscape = 0xFF;
constexpr std::uint16_t kWordEscape = 0xFFFF;
constexpr std::uint16_t kWideMark = 0xFFFE;
constexpr std::uint16_t kCountEscape = 0xFFFF;

// Low byte first: 0x1234 in two bytes goes out as 34 12. Bits above the given byte count are
// dropped.
void PutLe(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

void ArchiveWriter::Int(std::int32_t value) { PutLe(data_, static_cast<std::uint32_t>(value), 4); }

void ArchiveWriter::Real(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  PutLe(data_, bits, 8);
}

void ArchiveWriter::Count(std::uint32_t count) {
  // 65534 still fits in two bytes (FE FF); 65535 equals the escape and goes out as FF FF, then FF
  // FF 00 00.
  if (count < kCountEscape) {
    PutLe(data_, count, 2);
    return;
  }
  PutLe(data_, kCountEscape, 2);
  PutLe(data_, count, 4);
}

void ArchiveWriter::Text(std::string_view utf8) {
  const std::string bytes = platform::ToCp1251(utf8);
  const std::size_t n = bytes.size();
  // The length counts converted bytes, not UTF-8 ones. 254 is written as FE and 255 as FF FF 00;
  // 65534 already needs the four-byte form, because FF FE FF would read back as the wide mark.
  if (n < kByteEscape) {
    data_.push_back(static_cast<std::uint8_t>(n));
  } else if (n < kWideMark) {
    data_.push_back(kByteEscape);
    PutLe(data_, n, 2);
  } else {
    data_.push_back(kByteEscape);
    PutLe(data_, kWordEscape, 2);
    PutLe(data_, n, 4);
  }
  data_.insert(data_.end(), bytes.begin(), bytes.end());
}

void ArchiveWriter::Bytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  data_.insert(data_.end(), p, p + size);
}

bool ArchiveReader::Take(void* into, std::size_t size) {
  // Subtracting cannot wrap, as offset_ never passes the end, whereas offset_ + size could for a
  // huge size.
  if (!ok_ || data_.size() - offset_ < size) return ok_ = false;
  std::memcpy(into, data_.data() + offset_, size);
  offset_ += size;
  return true;
}

bool ArchiveReader::Int(std::int32_t& value) {
  std::uint8_t b[4];
  if (!Take(b, sizeof b)) return false;
  value = static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                                    std::uint32_t{b[3]} << 24);
  return true;
}

bool ArchiveReader::Real(double& value) {
  std::uint8_t b[8];
  if (!Take(b, sizeof b)) return false;
  std::uint64_t bits = 0;
  // Starts at the highest byte, so that b[0] ends up lowest.
  for (int i = 7; i >= 0; --i) bits = bits << 8 | b[i];
  std::memcpy(&value, &bits, sizeof value);
  return true;
}

bool ArchiveReader::Count(std::uint32_t& count) {
  std::uint8_t b[2];
  if (!Take(b, sizeof b)) return false;
  const std::uint16_t small = static_cast<std::uint16_t>(b[0] | b[1] << 8);
  if (small != kCountEscape) {
    count = small;
    return true;
  }
  std::int32_t big = 0;
  if (!Int(big)) return false;
  count = static_cast<std::uint32_t>(big);
  return true;
}

bool ArchiveReader::Length(std::uint32_t& length, bool& wide) {
  std::uint8_t first = 0;
  if (!Take(&first, 1)) return false;
  if (first != kByteEscape) {
    length = first;
    return true;
  }
  std::uint8_t w[2];
  if (!Take(w, 2)) return false;
  const std::uint16_t word = static_cast<std::uint16_t>(w[0] | w[1] << 8);
  // The mark is followed by a second prefix that holds the length: FF FE FF 03 means three
  // characters, six bytes. It counts only once; with wide already set, 0xFFFE is a plain length,
  // which also bounds the recursion.
  if (word == kWideMark && !wide) {
    wide = true;
    return Length(length, wide);
  }
  if (word != kWordEscape) {
    length = word;
    return true;
  }
  std::int32_t big = 0;
  if (!Int(big)) return false;
  length = static_cast<std::uint32_t>(big);
  return true;
}

bool ArchiveReader::Text(std::string& utf8) {
  std::uint32_t length = 0;
  bool wide = false;
  if (!Length(length, wide)) return false;
  // Widened to 64 bits first: a wide length of 0x80000000 doubled would wrap to 0 in 32 bits and
  // pass the check.
  const std::uint64_t bytes = std::uint64_t{length} * (wide ? 2 : 1);
  if (!ok_ || bytes > data_.size() - offset_) return ok_ = false;
  const auto* p = data_.data() + offset_;
  offset_ += static_cast<std::size_t>(bytes);
  if (!wide) {
    utf8 = platform::FromCp1251(std::string_view(reinterpret_cast<const char*>(p), length));
    return true;
  }
  std::u32string points;
  for (std::uint32_t i = 0; i < length; ++i) {
    char32_t c = static_cast<char32_t>(p[2 * i] | p[2 * i + 1] << 8);
    // A surrogate pair joins into one character; a lone surrogate stands as the replacement mark.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < length) {
      const char32_t low = static_cast<char32_t>(p[2 * i + 2] | p[2 * i + 3] << 8);
      if (low >= 0xDC00 && low < 0xE000) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of i skips the low
        // half just used.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
    points.push_back(c);
  }
  // Kept as the code page holds it: a character it lacks does not survive the next save either.
  utf8 = platform::FromCp1251(platform::ToCp1251(platform::CodePointsToUtf8(points)));
  return true;
}

bool ArchiveReader::Bytes(void* data, std::size_t size) { return Take(data, size); }

}  // namespace roda

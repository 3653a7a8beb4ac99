#include "libkit/archive.h"

#include <bit>
#include <cstring>

#include "libkit/cp1251_text.h"
#include "platform/codepage.h"

namespace libkit {
namespace {

constexpr std::uint8_t kLongText = 0xFF;
constexpr std::uint16_t kWideText = 0xFFFE;
constexpr std::uint16_t kLongerText = 0xFFFF;
constexpr std::uint32_t kLongestText = 0xFFFFFFFFu;
constexpr std::uint16_t kLongCount = 0xFFFF;

constexpr const char* kEndsEarly = "the data end inside a value";
constexpr const char* kTextTooLong = "a text announces more bytes than the data hold";

// UTF-16 units (little-endian bytes) to UTF-8; a surrogate without its partner becomes U+FFFD.
std::string FromUtf16(const std::uint8_t* p, std::size_t units) {
  std::u32string points;
  points.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = static_cast<char32_t>(p[2 * i] | p[2 * i + 1] << 8);
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units) {
      const char32_t low = static_cast<char32_t>(p[2 * i + 2] | p[2 * i + 3] << 8);
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
    points.push_back(c);
  }
  return platform::CodePointsToUtf8(points);
}

}  // namespace

void ArchiveWriter::Le(std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) data_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ArchiveWriter::Real(double value) { Le(std::bit_cast<std::uint64_t>(value), 8); }

void ArchiveWriter::Count(std::size_t count) {
  if (count < kLongCount) {
    U16(static_cast<std::uint16_t>(count));
    return;
  }
  U16(kLongCount);
  U32(static_cast<std::uint32_t>(count));
}

void ArchiveWriter::Text(std::string_view utf8) {
  const std::size_t at = data_.size();
  if (utf8.size() < kLongText) {
    // The code-page form is never longer: a one-byte length, the text encoded straight behind it.
    data_.resize(at + 1 + utf8.size());
    const std::size_t n = EncodeCp1251(reinterpret_cast<char*>(data_.data() + at + 1), utf8);
    if (n != kNotQuick) {
      data_[at] = static_cast<std::uint8_t>(n);
      data_.resize(at + 1 + n);
      return;
    }
    data_.resize(at);
  }
  std::string bytes;
  AppendCp1251(bytes, utf8);
  const std::uint64_t n = bytes.size();
  if (n < kLongText) {
    Byte(static_cast<std::uint8_t>(n));
  } else {
    Byte(kLongText);
    if (n < kWideText) {
      U16(static_cast<std::uint16_t>(n));
    } else {
      U16(kLongerText);
      if (n < kLongestText) {
        U32(static_cast<std::uint32_t>(n));
      } else {
        U32(kLongestText);
        U64(n);
      }
    }
  }
  Bytes(bytes.data(), bytes.size());
}

void ArchiveWriter::Bytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  data_.insert(data_.end(), p, p + size);
}

bool ArchiveReader::Fail(const char* why) {
  if (why_.empty()) why_ = why;
  return false;
}

bool ArchiveReader::Take(void* into, std::size_t size) {
  if (!Ok()) return false;
  if (in_.size() - at_ < size) return Fail(kEndsEarly);
  if (size) std::memcpy(into, in_.data() + at_, size);
  at_ += size;
  return true;
}

bool ArchiveReader::Le(std::uint64_t& value, int bytes) {
  std::uint8_t b[8];
  if (!Take(b, static_cast<std::size_t>(bytes))) return false;
  value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b[i];
  return true;
}

bool ArchiveReader::U16(std::uint16_t& value) {
  std::uint64_t v = 0;
  if (!Le(v, 2)) return false;
  value = static_cast<std::uint16_t>(v);
  return true;
}

bool ArchiveReader::U32(std::uint32_t& value) {
  std::uint64_t v = 0;
  if (!Le(v, 4)) return false;
  value = static_cast<std::uint32_t>(v);
  return true;
}

bool ArchiveReader::Int(std::int32_t& value) {
  std::uint32_t v = 0;
  if (!U32(v)) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

bool ArchiveReader::U64(std::uint64_t& value) { return Le(value, 8); }

bool ArchiveReader::Real(double& value) {
  std::uint64_t bits = 0;
  if (!Le(bits, 8)) return false;
  value = std::bit_cast<double>(bits);
  return true;
}

bool ArchiveReader::Count(std::uint32_t& count) {
  std::uint16_t small = 0;
  if (!U16(small)) return false;
  if (small != kLongCount) {
    count = small;
    return true;
  }
  return U32(count);
}

bool ArchiveReader::Length(std::uint64_t& length, bool& wide) {
  std::uint8_t first = 0;
  if (!Byte(first)) return false;
  if (first != kLongText) {
    length = first;
    return true;
  }
  std::uint16_t word = 0;
  if (!U16(word)) return false;
  // The wide mark once; a second one is a length like any other.
  if (word == kWideText && !wide) {
    wide = true;
    return Length(length, wide);
  }
  if (word != kLongerText) {
    length = word;
    return true;
  }
  std::uint32_t dword = 0;
  if (!U32(dword)) return false;
  if (dword != kLongestText) {
    length = dword;
    return true;
  }
  return U64(length);
}

bool ArchiveReader::Text(std::string& utf8) {
  std::uint64_t length = 0;
  bool wide = false;
  if (!Length(length, wide)) return false;
  if (length > Left() || (wide && length > Left() / 2)) return Fail(kTextTooLong);
  const std::uint8_t* p = in_.data() + at_;
  const auto n = static_cast<std::size_t>(length);
  at_ += wide ? 2 * n : n;
  utf8.clear();
  if (!wide) {
    AppendFromCp1251(utf8, std::string_view(reinterpret_cast<const char*>(p), n));
    return true;
  }
  utf8 = platform::FromCp1251(platform::ToCp1251(FromUtf16(p, n)));
  return true;
}

bool ArchiveReader::View(std::size_t size, std::string_view& view) {
  if (!Ok()) return false;
  if (in_.size() - at_ < size) return Fail(kEndsEarly);
  view = std::string_view(reinterpret_cast<const char*>(in_.data()) + at_, size);
  at_ += size;
  return true;
}

}  // namespace libkit

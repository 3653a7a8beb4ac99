#include "settings/archive.h"

#include "platform/codepage.h"
#include "settings/text_codec.h"

namespace utilnet {
namespace {

constexpr std::uint8_t kLongText = 0xFF;
constexpr std::uint16_t kLongerText = 0xFFFF;
constexpr std::uint16_t kWideText = 0xFFFE;
constexpr std::uint16_t kLongCount = 0xFFFF;

// UTF-16 units to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string FromUtf16(const std::vector<char16_t>& units) {
  std::u32string points;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t c = units[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      points += 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(units[++i]) - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      points += U'\uFFFD';
    } else {
      points += c;
    }
  }
  return platform::CodePointsToUtf8(points);
}

}  // namespace

void Archive::Flag(bool& v) {
  std::uint8_t b = v ? 1 : 0;
  Raw(b);
  v = b != 0;
}

void Archive::FlagByte(std::uint8_t& v) {
  std::uint8_t b = v ? 1 : 0;
  Raw(b);
  v = b != 0 ? 1 : 0;
}

void Archive::RawBytes(void* data, std::size_t n) {
  if (storing_) {
    Put(data, n);
  } else if (n) {
    std::memcpy(data, View(n).data(), n);
  }
}

std::size_t Archive::Count(std::size_t n, std::size_t minElementSize) {
  if (storing_) {
    if (n < kLongCount) {
      PutValue(static_cast<std::uint16_t>(n));
    } else {
      PutValue(kLongCount);
      PutValue(static_cast<std::uint32_t>(n));
    }
    return n;
  }
  std::uint16_t shortCount = 0;
  Raw(shortCount);
  std::size_t count = shortCount;
  if (shortCount == kLongCount) {
    std::uint32_t longCount = 0;
    Raw(longCount);
    count = longCount;
  }
  if (minElementSize && count > Left() / minElementSize)
    throw ArchiveError("a count of " + std::to_string(count) + " does not fit the data left");
  return count;
}

// The length after the first 0xFF of a long text: 16 bits, or 0xFFFF and 32 bits.
std::size_t Archive::ReadLength() {
  std::uint16_t len16 = 0;
  Raw(len16);
  if (len16 != kLongerText) return len16;
  std::uint32_t len32 = 0;
  Raw(len32);
  return len32;
}

void Archive::PutLength(std::size_t n) {
  if (n < kLongText) {
    PutValue(static_cast<std::uint8_t>(n));
  } else if (n < kWideText) {
    PutValue(kLongText);
    PutValue(static_cast<std::uint16_t>(n));
  } else {
    PutValue(kLongText);
    PutValue(kLongerText);
    PutValue(static_cast<std::uint32_t>(n));
  }
}

void Archive::PutText(std::string_view utf8) {
  if (utf8.size() < kLongText) {
    // Its code-page form is no longer: a one-byte length, and the text encoded straight into the buffer.
    Grow(1 + utf8.size());
    const std::size_t n = EncodeCp1251(reinterpret_cast<char*>(out_.data() + used_ + 1), utf8);
    if (n != kNotQuick) {
      out_[used_] = static_cast<std::uint8_t>(n);
      used_ += 1 + n;
      return;
    }
  }
  scratch_.clear();
  AppendCp1251(scratch_, utf8);
  PutLength(scratch_.size());
  Put(scratch_.data(), scratch_.size());
}

void Archive::Text(std::string& utf8) {
  if (storing_) {
    PutText(utf8);
    return;
  }
  std::uint8_t len8 = 0;
  Raw(len8);
  std::size_t n = len8;
  bool wide = false;
  if (len8 == kLongText) {
    std::uint16_t len16 = 0;
    Raw(len16);
    if (len16 == kWideText) {
      // The wide form: the length again in the one-, three- or seven-byte coding, in characters.
      wide = true;
      Raw(len8);
      n = len8 == kLongText ? ReadLength() : len8;
    } else if (len16 == kLongerText) {
      std::uint32_t len32 = 0;
      Raw(len32);
      n = len32;
    } else {
      n = len16;
    }
  }
  if (wide) {
    if (n > Left() / 2) throw ArchiveError("a text is longer than the data left");
    std::vector<char16_t> units(n);
    for (auto& u : units) {
      std::uint16_t v = 0;
      Raw(v);
      u = static_cast<char16_t>(v);
    }
    // Kept as the code page would hold it: characters it lacks become '?'.
    utf8 = platform::FromCp1251(platform::ToCp1251(FromUtf16(units)));
    return;
  }
  if (n > Left()) throw ArchiveError("a text is longer than the data left");
  utf8.clear();
  AppendFromCp1251(utf8, View(n));
}

void Archive::Text(ShortText& utf8) {
  if (storing_) {
    PutText(utf8);
    return;
  }
  // A short code-page text of letters is decoded on the stack: it costs no allocation at all.
  const std::size_t at = pos_;
  std::uint8_t len8 = 0;
  Raw(len8);
  if (len8 != kLongText && len8 <= ShortText::kInline / 2) {
    if (len8 > Left()) throw ArchiveError("a text is longer than the data left");
    char decoded[ShortText::kInline];
    const std::string_view code = View(len8);
    const std::size_t n = DecodeCp1251(decoded, code);
    if (n != kNotQuick) {
      utf8.Assign({decoded, n});
      return;
    }
  }
  pos_ = at;  // the general reader takes it from its length again
  static thread_local std::string scratch;
  Text(scratch);
  utf8.Assign(scratch);
}

void SerializeTexts(Archive& ar, std::vector<std::string>& texts) {
  const std::size_t n = ar.Count(texts.size(), 1);
  if (ar.IsLoading()) {
    texts.clear();
    texts.resize(n);
  }
  for (auto& t : texts) ar.Text(t);
}

}  // namespace utilnet

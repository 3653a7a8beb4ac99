/*
 * Converts lists of assemblies, their styles and material layers to and from a compact byte
 * stream. WriteVore and ReadVore go through the fields in the same order, so a change to one needs
 * the same change to the other. Strings are stored in code page 1251 behind a length of growing
 * width, and numbers are little-endian. VoreReader keeps the position and the first error, which
 * ReadVore passes on when it refuses a stream.
 */
#include "msk/vore_format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/codepage.h"

namespace symdoc {
namespace {

constexpr std::uint8_t kVoreByteEscape = 0xFF;
constexpr std::uint16_t kVoreWordEscape = 0xFFFF, kVoreWideMark = 0xFFFE;
constexpr std::uint32_t kVoreDwordEscape = 0xFFFFFFFFu;

// Reads the stream; every length and count is held against the bytes left.
class VoreReader {
 public:
  explicit VoreReader(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Left() const { return bytes_.size() - at_; }

  bool Raw(void* out, std::size_t n) {
    // Compared with the bytes left rather than by adding n to the position, so a huge n cannot
    // wrap round.
    if (n > Left()) return Fail("the file ends inside a value");
    std::memcpy(out, bytes_.data() + at_, n);
    at_ += n;
    return true;
  }
  template <class T>
  bool Number(T& out) {
    std::uint8_t raw[sizeof(T)];
    if (!Raw(raw, sizeof raw)) return false;
    // Little-endian on disk whatever the machine.
    std::uint64_t bits = 0;
    // The highest byte is taken first: 34 12 on disk gives 0x12, then 0x1234.
    for (std::size_t i = sizeof(T); i-- > 0;) bits = bits << 8 | raw[i];
    if constexpr (sizeof(T) == 8 && std::is_floating_point_v<T>) {
      out = std::bit_cast<T>(bits);
    } else {
      out = static_cast<T>(bits);
    }
    return true;
  }
  // Each width has an all-ones value that sends the reader on to the next wider one. A length of
  // 300 is FF 2C 01: the escape byte, then the word 0x012C.
  bool Length(std::uint64_t& out) {
    std::uint8_t b = 0;
    if (!Number(b)) return false;
    if (b != kVoreByteEscape) return out = b, true;
    std::uint16_t w = 0;
    if (!Number(w)) return false;
    // The mark is no length: it says the text has two-byte units, and the length itself starts
    // afresh after it.
    if (w == kVoreWideMark) return wide_ = true, Length(out);
    if (w != kVoreWordEscape) return out = w, true;
    std::uint32_t d = 0;
    if (!Number(d)) return false;
    if (d != kVoreDwordEscape) return out = d, true;
    return Number(out);
  }
  bool String(std::string& out) {
    // Wideness belongs to one string, so the flag of the string before must not carry over.
    wide_ = false;
    std::uint64_t n = 0;
    if (!Length(n)) return false;
    const std::uint64_t bytes = wide_ ? n * 2 : n;
    // Both tests are needed: for a wide string of 2^63 units, n * 2 wraps to 0 and would pass
    // alone.
    if (n > Left() || bytes > Left()) return Fail("a string announces more bytes than the file holds");
    const std::string_view raw = bytes_.substr(at_, static_cast<std::size_t>(bytes));
    at_ += static_cast<std::size_t>(bytes);
    if (!wide_) {
      out = platform::FromCp1251(raw);
      return true;
    }
    std::u32string points;
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
      const char32_t unit = static_cast<std::uint8_t>(raw[i]) | static_cast<std::uint8_t>(raw[i + 1]) << 8;
      // A surrogate pair is joined to one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. A unit without its partner is passed on as it stands.
      if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < raw.size()) {
        const char32_t low = static_cast<std::uint8_t>(raw[i + 2]) | static_cast<std::uint8_t>(raw[i + 3]) << 8;
        if (low >= 0xDC00 && low < 0xE000) {
          points.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
          i += 2;
          continue;
        }
      }
      points.push_back(unit);
    }
    // The wide text is taken as the code page holds it, as the narrow one would have been written.
    out = platform::FromCp1251(platform::ToCp1251(platform::CodePointsToUtf8(points)));
    return true;
  }
  bool Fail(const char* why) {
    // The first reason is kept, as it lies nearest to the cause.
    if (why_.empty()) why_ = why;
    return false;
  }
  const std::string& Why() const { return why_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool wide_ = false;
  std::string why_;
};

void PutNumber(std::string& out, std::uint64_t bits, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) out.push_back(static_cast<char>(bits >> (8 * i) & 0xFF));
}

void PutCount(std::string& out, std::size_t n) { PutNumber(out, static_cast<std::uint32_t>(n), 4); }

}  // namespace

std::string VoreString(const std::string& utf8) {
  const std::string bytes = platform::ToCp1251(utf8);
  const std::uint64_t n = bytes.size();
  std::string out;
  if (n < kVoreByteEscape) {
    PutNumber(out, n, 1);
  } else {
    PutNumber(out, kVoreByteEscape, 1);
    // Lengths 65534 and 65535 go to the four-byte form, because as words they would read as the
    // wide mark and the escape.
    if (n < kVoreWideMark) {
      PutNumber(out, n, 2);
    } else {
      PutNumber(out, kVoreWordEscape, 2);
      if (n < kVoreDwordEscape) {
        PutNumber(out, n, 4);
      } else {
        PutNumber(out, kVoreDwordEscape, 4);
        PutNumber(out, n, 8);
      }
    }
  }
  return out + bytes;
}

std::string WriteVore(const MskAssemblyList& assemblies) {
  std::string out;
  PutCount(out, assemblies.size());
  for (const CMskAssembly& a : assemblies) {
    out += VoreString(a.name);
    PutCount(out, a.styles.size());
    for (const CMskStyle& s : a.styles) {
      out += VoreString(s.name);
      PutCount(out, s.layers.size());
      for (const CMaterialEntry& e : s.layers) {
        out += VoreString(e.material);
        // The bits of the double are stored, so the thickness reads back exactly.
        PutNumber(out, std::bit_cast<std::uint64_t>(e.thickness), 8);
        out += VoreString(e.unit);
      }
    }
  }
  return out;
}

std::optional<MskAssemblyList> ReadVore(std::string_view bytes, std::string* why) {
  VoreReader in(bytes);
  auto refuse = [&](const std::string& reason) -> std::optional<MskAssemblyList> {
    if (why) *why = reason;
    return std::nullopt;
  };
  std::int32_t count = 0;
  if (!in.Number(count)) return refuse("the file is shorter than its assembly count");
  if (count <= 0) return refuse("the file holds no assembly");
  MskAssemblyList list;
  // Counts are not trusted for memory: the items grow as they are read, and the reading stops at the
  // end of the bytes.
  for (std::int32_t i = 0; i < count; ++i) {
    CMskAssembly a;
    std::int32_t styles = 0;
    if (!in.String(a.name) || !in.Number(styles)) return refuse(in.Why());
    // Unlike the assembly count, a style or layer count may be zero and gives an empty list.
    for (std::int32_t j = 0; j < styles; ++j) {
      CMskStyle s;
      std::int32_t layers = 0;
      if (!in.String(s.name) || !in.Number(layers)) return refuse(in.Why());
      for (std::int32_t k = 0; k < layers; ++k) {
        CMaterialEntry e;
        if (!in.String(e.material) || !in.Number(e.thickness) || !in.String(e.unit)) return refuse(in.Why());
        // A thickness that is no finite number would be drawn and summed into every leader's text.
        if (!std::isfinite(e.thickness)) return refuse("a layer thickness is no finite number");
        s.layers.push_back(std::move(e));
      }
      a.styles.push_back(std::move(s));
    }
    list.push_back(std::move(a));
  }
  return list;
}

}  // namespace symdoc

#include "bitmap_file.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ui {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr int kLargestSide = 16384;

std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

bool ReadBitmapFile(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& pixels) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < kFileHeader + kInfoHeader || b[0] != 'B' || b[1] != 'M') return false;
  const std::uint32_t dataAt = U32(b, 10);
  const std::uint32_t headerSize = U32(b, kFileHeader);
  if (headerSize < kInfoHeader || kFileHeader + headerSize > b.size()) return false;
  const auto w = static_cast<std::int32_t>(U32(b, 18));
  const auto h = static_cast<std::int32_t>(U32(b, 22));
  const int bits = U16(b, 28);
  const std::uint32_t compression = U32(b, 30);
  const bool topDown = h < 0;
  const int rows = std::abs(h);
  if (w <= 0 || rows == 0 || w > kLargestSide || rows > kLargestSide) return false;
  if (!(compression == kUncompressed || (compression == kBitFields && bits == 32))) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  // The palette follows the header: 4 bytes (blue, green, red, unused) per colour.
  std::vector<std::uint32_t> palette;
  if (bits <= 8) {
    std::uint32_t colours = U32(b, 46);
    if (colours == 0 || colours > (1u << bits)) colours = 1u << bits;
    const std::size_t at = kFileHeader + headerSize;
    if (at + 4 * static_cast<std::size_t>(colours) > b.size()) return false;
    for (std::uint32_t i = 0; i < colours; ++i) {
      const std::size_t p = at + 4 * i;
      palette.push_back((static_cast<std::uint32_t>(b[p + 2]) << 16) | (b[p + 1] << 8) | b[p]);
    }
  }
  const std::size_t stride = ((static_cast<std::size_t>(w) * bits + 31) / 32) * 4;
  if (dataAt > b.size() || stride * static_cast<std::size_t>(rows) > b.size() - dataAt) return false;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(rows));
  for (int y = 0; y < rows; ++y) {
    const std::size_t row = dataAt + stride * static_cast<std::size_t>(topDown ? y : rows - 1 - y);
    for (int x = 0; x < w; ++x) {
      std::uint32_t colour = 0;
      if (bits >= 24) {
        const std::size_t p = row + static_cast<std::size_t>(x) * (bits / 8);
        colour = (static_cast<std::uint32_t>(b[p + 2]) << 16) | (b[p + 1] << 8) | b[p];
      } else {
        const std::size_t bit = static_cast<std::size_t>(x) * bits;
        const unsigned byte = b[row + bit / 8];
        const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        if (index >= palette.size()) return false;
        colour = palette[index];
      }
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = colour;
    }
  }
  width = w;
  height = rows;
  pixels = std::move(out);
  return true;
}

}  // namespace ui

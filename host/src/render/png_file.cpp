#include "render/png_file.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace host::render {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkBytes = 256 * 1024;  // IDAT chunk size
constexpr unsigned char kColourRgb = 2;
constexpr unsigned char kNoFilter = 0;

void PutBigEndian(unsigned char* out, std::uint32_t v) {
  out[0] = static_cast<unsigned char>(v >> 24);
  out[1] = static_cast<unsigned char>(v >> 16);
  out[2] = static_cast<unsigned char>(v >> 8);
  out[3] = static_cast<unsigned char>(v);
}

class PngWriter {
 public:
  explicit PngWriter(std::FILE* file) : file_(file) {}

  bool Chunk(const char type[4], const unsigned char* data, std::size_t size) {
    unsigned char head[8];
    PutBigEndian(head, static_cast<std::uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0, head + 4, 4);
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    unsigned char tail[4];
    PutBigEndian(tail, static_cast<std::uint32_t>(crc));
    return Put(head, 8) && (size == 0 || Put(data, size)) && Put(tail, 4);
  }

  bool Put(const void* data, std::size_t size) { return std::fwrite(data, 1, size, file_) == size; }

 private:
  std::FILE* file_;
};

// The image rows, filter byte first, deflated into IDAT chunks.
class ImageData {
 public:
  explicit ImageData(PngWriter& writer) : writer_(writer), out_(kChunkBytes) {
    ok_ = deflateInit(&z_, Z_BEST_SPEED) == Z_OK;
  }
  ~ImageData() {
    if (ok_) deflateEnd(&z_);
  }
  ImageData(const ImageData&) = delete;
  ImageData& operator=(const ImageData&) = delete;

  bool Add(const unsigned char* bytes, std::size_t size) { return Deflate(bytes, size, Z_NO_FLUSH); }
  bool Finish() { return Deflate(nullptr, 0, Z_FINISH); }

 private:
  bool Deflate(const unsigned char* bytes, std::size_t size, int flush) {
    if (!ok_) return false;
    z_.next_in = const_cast<Bytef*>(bytes);
    z_.avail_in = static_cast<uInt>(size);
    int status = Z_OK;
    do {
      z_.next_out = out_.data() + used_;
      z_.avail_out = static_cast<uInt>(out_.size() - used_);
      status = deflate(&z_, flush);
      if (status == Z_STREAM_ERROR) return ok_ = false;
      used_ = out_.size() - z_.avail_out;
      if (used_ == out_.size() && !Emit()) return false;
    } while (flush == Z_FINISH ? status != Z_STREAM_END : z_.avail_out == 0);
    return flush != Z_FINISH || used_ == 0 || Emit();
  }

  bool Emit() {
    ok_ = writer_.Chunk("IDAT", out_.data(), used_);
    used_ = 0;
    return ok_;
  }

  PngWriter& writer_;
  z_stream z_{};
  std::vector<unsigned char> out_;
  std::size_t used_ = 0;
  bool ok_ = false;
};

bool Fail(const std::string& path, const char* why, std::string* error) {
  if (error) *error = "cannot write " + path + ": " + why;
  return false;
}

}  // namespace

bool WritePng(cairo_surface_t* image, std::FILE* file, const std::string& path, std::string* error) {
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* pixels = cairo_image_surface_get_data(image);
  if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_RGB24 || !pixels || width <= 0 || height <= 0)
    return Fail(path, "not an RGB image", error);

  if (!file) return Fail(path, "no file open", error);
  PngWriter writer(file);
  unsigned char header[13] = {};
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header + 4, static_cast<std::uint32_t>(height));
  header[8] = 8;  // bits per sample
  header[9] = kColourRgb;
  bool ok = writer.Put(kSignature.data(), kSignature.size()) && writer.Chunk("IHDR", header, sizeof header);

  ImageData data(writer);
  std::vector<unsigned char> row(1 + 3 * static_cast<std::size_t>(width));
  row[0] = kNoFilter;
  for (int y = 0; ok && y < height; ++y) {
    // Cairo keeps a pixel as 0x00RRGGBB in a native 32-bit word.
    const auto* in = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
    unsigned char* out = row.data() + 1;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = in[x];
      out[0] = static_cast<unsigned char>(p >> 16);
      out[1] = static_cast<unsigned char>(p >> 8);
      out[2] = static_cast<unsigned char>(p);
      out += 3;
    }
    ok = data.Add(row.data(), row.size());
  }
  ok = ok && data.Finish() && writer.Chunk("IEND", nullptr, 0) && std::fflush(file) == 0;
  return ok || Fail(path, "error while writing to output stream", error);
}

bool WritePng(cairo_surface_t* image, const std::string& path, std::string* error) {
  platform::AtomicFile file(path);
  if (!file.Ok()) return Fail(path, std::strerror(errno), error);
  if (!WritePng(image, file.Stream(), path, error)) return false;
  return file.Commit() || Fail(path, std::strerror(errno), error);
}

}  // namespace host::render

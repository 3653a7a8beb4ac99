/*
 * Turns a cairo RGB24 image into a PNG stream, deflating it on several threads. WritePng writes
 * the signature and header, DeflateRows cuts the rows into pieces that DeflatePiece compresses
 * independently, and ImageData regroups the results, between a zlib header and a checksum, into
 * IDAT chunks that PngWriter frames. Pieces carry their own checksum and raw length, so the
 * checksum of the whole stream is combined without reading the pixels again. Errors in writing or
 * deflating are carried in flags to the end of WritePng, which reports them once.
 */
#include "render/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "render/picture_threads.h"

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

  // The CRC covers type and data but not the length. IEND passes null with size 0, and crc32 given
  // null returns its start value, which would lose the CRC of the type; hence the test on size.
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

// The zlib stream of the image rows (filter byte first) is made of pieces of whole rows, fixed by the
// image's size alone: each piece is deflated on its own (raw, ending on a byte), on as many threads as
// there are, and the pieces are joined in order behind one header with one checksum. The file is the
// same on one thread or many.
constexpr std::size_t kPieceBytes = 1 << 20;  // raw rows in one piece, about
constexpr unsigned char kZlibHeader[2] = {0x78, 0x01};  // deflate, 32K window, fastest

// One thread fills each piece, from y0 and rows set beforehand. ok stays false if deflate cannot
// start, and adler begins at 1, the Adler-32 of no bytes.
struct RowPiece {
  int y0 = 0, rows = 0;
  std::vector<unsigned char> bytes;
  uLong adler = 1;
  uLong length = 0;  // raw bytes
  bool ok = false;
};

// Shifting the word rather than reading its bytes gives the same result on either byte order:
// 0x00FF8000 is written as FF 80 00.
void FillRow(const unsigned char* pixels, int stride, int width, int y, unsigned char* row) {
  row[0] = kNoFilter;
  // Cairo keeps a pixel as 0x00RRGGBB in a native 32-bit word.
  const auto* in = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
  unsigned char* out = row + 1;
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = in[x];
    out[0] = static_cast<unsigned char>(p >> 16);
    out[1] = static_cast<unsigned char>(p >> 8);
    out[2] = static_cast<unsigned char>(p);
    out += 3;
  }
}

void DeflatePiece(RowPiece& piece, const unsigned char* pixels, int stride, int width, bool last) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  std::vector<unsigned char> row(1 + 3 * static_cast<std::size_t>(width));
  // The buffer is never grown, so it must hold the worst case. deflateBound counts on a stream
  // ended by Z_FINISH; the spare bytes leave room for the sync flush marker.
  piece.bytes.resize(deflateBound(&z, static_cast<uLong>(row.size()) * piece.rows) + 16);
  z.next_out = piece.bytes.data();
  z.avail_out = static_cast<uInt>(piece.bytes.size());
  bool ok = true;
  for (int r = 0; ok && r < piece.rows; ++r) {
    FillRow(pixels, stride, width, piece.y0 + r, row.data());
    piece.adler = adler32(piece.adler, row.data(), static_cast<uInt>(row.size()));
    piece.length += static_cast<uLong>(row.size());
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    // Only the image's last piece may carry deflate's final-block mark. The others end in a sync
    // flush, which stops on a whole byte, so the next piece can be appended directly.
    const int flush = r + 1 < piece.rows ? Z_NO_FLUSH : (last ? Z_FINISH : Z_SYNC_FLUSH);
    const int status = deflate(&z, flush);
    ok = z.avail_in == 0 && (flush == Z_FINISH ? status == Z_STREAM_END : status == Z_OK);
  }
  piece.bytes.resize(piece.bytes.size() - z.avail_out);
  deflateEnd(&z);
  piece.ok = ok;
}

// For an image 3000 pixels wide a row is 9001 bytes and a piece 116 rows, so 250 rows give pieces
// of 116, 116 and 18. A row longer than kPieceBytes still makes a piece by itself.
std::vector<RowPiece> DeflateRows(const unsigned char* pixels, int stride, int width, int height, int threads) {
  const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
  const int rowsPerPiece = static_cast<int>(std::max<std::size_t>(1, kPieceBytes / rowBytes));
  std::vector<RowPiece> pieces;
  for (int y = 0; y < height; y += rowsPerPiece) {
    RowPiece p;
    p.y0 = y;
    p.rows = std::min(rowsPerPiece, height - y);
    pieces.push_back(std::move(p));
  }
  // The vector is complete before the threads start and each call writes to pieces[k] alone, so no
  // lock is needed.
  ForEachOnThreads(pieces.size(), threads > 0 ? threads : PictureThreads(), [&](std::size_t k) {
    DeflatePiece(pieces[k], pixels, stride, width, k + 1 == pieces.size());
  });
  return pieces;
}

// The joined stream goes out in IDAT chunks of kChunkBytes.
class ImageData {
 public:
  explicit ImageData(PngWriter& writer) : writer_(writer) { out_.reserve(kChunkBytes); }

  // Chunk borders ignore piece borders: 600 KB added to an empty buffer sends two full chunks and
  // keeps 88 KB for later.
  bool Add(const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
      const std::size_t take = std::min(size, kChunkBytes - out_.size());
      out_.insert(out_.end(), bytes, bytes + take);
      bytes += take;
      size -= take;
      if (out_.size() == kChunkBytes && !Emit()) return false;
    }
    return true;
  }
  bool Finish() { return out_.empty() || Emit(); }

 private:
  bool Emit() {
    const bool ok = writer_.Chunk("IDAT", out_.data(), out_.size());
    out_.clear();
    return ok;
  }

  PngWriter& writer_;
  std::vector<unsigned char> out_;
};

bool Fail(const std::string& path, const char* why, std::string* error) {
  if (error) *error = "cannot write " + path + ": " + why;
  return false;
}

}  // namespace

bool WritePng(cairo_surface_t* image, std::FILE* file, const std::string& path, std::string* error, int threads) {
  // Brings pending drawing into the pixel memory before it is read.
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* pixels = cairo_image_surface_get_data(image);
  if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_RGB24 || !pixels || width <= 0 || height <= 0)
    return Fail(path, "not an RGB image", error);

  if (!file) return Fail(path, "no file open", error);
  PngWriter writer(file);
  // The three bytes left at zero mean deflate, the standard filter method and no interlacing.
  unsigned char header[13] = {};
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header + 4, static_cast<std::uint32_t>(height));
  header[8] = 8;  // bits per sample
  header[9] = kColourRgb;
  bool ok = writer.Put(kSignature.data(), kSignature.size()) && writer.Chunk("IHDR", header, sizeof header);

  ImageData data(writer);
  const std::vector<RowPiece> pieces = DeflateRows(pixels, stride, width, height, threads);
  ok = ok && data.Add(kZlibHeader, sizeof kZlibHeader);
  // adler32_combine needs the pieces in image order, with the raw length of the one being
  // appended.
  uLong adler = 1;
  for (const RowPiece& p : pieces) {
    ok = ok && p.ok && data.Add(p.bytes.data(), p.bytes.size());
    adler = adler32_combine(adler, p.adler, static_cast<z_off_t>(p.length));
  }
  unsigned char check[4];
  PutBigEndian(check, static_cast<std::uint32_t>(adler));
  ok = ok && data.Add(check, sizeof check);
  ok = ok && data.Finish() && writer.Chunk("IEND", nullptr, 0) && std::fflush(file) == 0;
  return ok || Fail(path, "error while writing to output stream", error);
}

bool WritePng(cairo_surface_t* image, const std::string& path, std::string* error) {
  platform::AtomicFile file(path);
  if (!file.Ok()) return Fail(path, std::strerror(errno), error);
  // A failed write returns before Commit is reached.
  if (!WritePng(image, file.Stream(), path, error)) return false;
  return file.Commit() || Fail(path, std::strerror(errno), error);
}

}  // namespace host::render

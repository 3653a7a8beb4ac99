/*
 * Writes an RGB image as a PNG file, compressing pieces of it in parallel. WritePng cuts the image
 * into runs of rows, and a PngDeflater for each worker turns a run into raw deflate bytes plus a
 * checksum of its unpacked rows. WritePngPieces then joins them in order into one zlib stream:
 * header, pieces, combined checksum. ImageData splits that stream into IDAT chunks, which
 * PngWriter frames. The pieces join only because each but the last ends on a byte boundary with
 * its stream left open.
 */
#include "host/render/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "host/render/picture_threads.h"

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

  // A chunk is length, type, data and CRC, where the CRC covers type and data but not the length.
  // Empty data is skipped because crc32 given a null buffer returns its start value and would lose
  // the sum of the type.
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

// The whole image is cut into pieces of whole rows fixed by its size alone, deflated on as many
// threads as there are: the file is the same on one thread or many.
constexpr std::size_t kPieceBytes = 1 << 20;  // raw rows in one piece, about
constexpr unsigned char kZlibHeader[2] = {0x78, 0x01};  // deflate, 32K window, fastest
// A smaller match table than zlib's default: as small a file, and quicker on drawings (fewer cache misses).
constexpr int kMemLevel = 6;

// Stride is in bytes and may be wider than the pixels need. A pixel 0x00112233 goes out as 11 22
// 33, after the row's leading filter byte.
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

// The joined stream goes out in IDAT chunks of kChunkBytes.
class ImageData {
 public:
  explicit ImageData(PngWriter& writer) : writer_(writer) { out_.reserve(kChunkBytes); }

  // A full buffer is emitted at once, so there is room whenever the loop starts. 600 KB added to
  // an empty buffer gives two chunks of 256 KB and leaves 88 KB for Finish.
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

// Kept from one call of Rows to the next, so a worker sets up zlib and its buffers once. One State
// must not serve two threads at a time.
struct PngDeflater::State {
  z_stream z{};
  bool ready = false;
  std::vector<unsigned char> row;
  std::unique_ptr<unsigned char[]> out;  // not cleared: deflate writes what is kept
  std::size_t outSize = 0;
};

PngDeflater::PngDeflater() : state_(std::make_unique<State>()) {
  // Negative window bits ask for raw deflate with a 32K window and no header or checksum;
  // WritePngPieces adds those once for the joined stream.
  state_->ready = deflateInit2(&state_->z, Z_BEST_SPEED, Z_DEFLATED, -15, kMemLevel, Z_DEFAULT_STRATEGY) == Z_OK;
}

PngDeflater::~PngDeflater() {
  if (state_->ready) deflateEnd(&state_->z);
}

PngPiece PngDeflater::Rows(const unsigned char* pixels, int stride, int width, int rows, bool last) {
  PngPiece piece;
  State& s = *state_;
  // The reset empties the match window, so a piece never refers back to rows of another and can be
  // deflated in any order.
  if (!s.ready || rows <= 0 || width <= 0 || deflateReset(&s.z) != Z_OK) return piece;
  z_stream& z = s.z;
  s.row.resize(1 + 3 * static_cast<std::size_t>(width));
  // Room for the worst case of the whole piece, which is why one deflate call for each row is
  // enough and nothing loops to drain the output.
  const std::size_t bound = deflateBound(&z, static_cast<uLong>(s.row.size()) * static_cast<uLong>(rows)) + 16;
  if (bound > s.outSize) {
    s.out.reset(new unsigned char[bound]);
    s.outSize = bound;
  }
  z.next_out = s.out.get();
  z.avail_out = static_cast<uInt>(bound);
  // Adler-32 starts at 1, not 0. It runs over the unpacked rows, filter bytes included, as the
  // zlib trailer requires.
  uLong adler = 1;
  bool ok = true;
  for (int r = 0; ok && r < rows; ++r) {
    FillRow(pixels, stride, width, r, s.row.data());
    adler = adler32(adler, s.row.data(), static_cast<uInt>(s.row.size()));
    piece.length += s.row.size();
    z.next_in = s.row.data();
    z.avail_in = static_cast<uInt>(s.row.size());
    // A sync flush pads to a whole byte without marking a final block, so the next piece can
    // follow directly. Three rows of a middle piece use no flush, no flush, sync; in the last
    // piece the third uses finish.
    const int flush = r + 1 < rows ? Z_NO_FLUSH : (last ? Z_FINISH : Z_SYNC_FLUSH);
    const int status = deflate(&z, flush);
    ok = z.avail_in == 0 && (flush == Z_FINISH ? status == Z_STREAM_END : status == Z_OK);
  }
  // Counted from `bound`, which avail_out started at; the buffer itself may be larger, left from
  // an earlier piece.
  piece.bytes.assign(s.out.get(), s.out.get() + (bound - z.avail_out));
  piece.adler = static_cast<std::uint32_t>(adler);
  piece.ok = ok;
  return piece;
}

bool WritePngPieces(std::FILE* file, int width, int height, const std::vector<PngPiece>& pieces,
                    const std::string& path, std::string* error) {
  if (!file) return Fail(path, "no file open", error);
  if (width <= 0 || height <= 0 || pieces.empty()) return Fail(path, "no pixels", error);
  PngWriter writer(file);
  // The last three bytes stay zero: deflate compression, the standard filter set, no interlacing.
  unsigned char header[13] = {};
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header + 4, static_cast<std::uint32_t>(height));
  header[8] = 8;  // bits per sample
  header[9] = kColourRgb;
  bool ok = writer.Put(kSignature.data(), kSignature.size()) && writer.Chunk("IHDR", header, sizeof header);

  ImageData data(writer);
  ok = ok && data.Add(kZlibHeader, sizeof kZlibHeader);
  uLong adler = 1;
  for (const PngPiece& p : pieces) {
    // After a first failure nothing more is written, though the loop runs on.
    ok = ok && p.ok && data.Add(p.bytes.data(), p.bytes.size());
    // Combining needs the unpacked length of the piece being appended, and the pieces in image
    // order.
    adler = adler32_combine(adler, p.adler, static_cast<z_off_t>(p.length));
  }
  unsigned char check[4];
  PutBigEndian(check, static_cast<std::uint32_t>(adler));
  ok = ok && data.Add(check, sizeof check);
  // What is left in the buffer, the checksum included, must go out as IDAT before IEND closes the
  // file.
  ok = ok && data.Finish() && writer.Chunk("IEND", nullptr, 0) && std::fflush(file) == 0;
  return ok || Fail(path, "error while writing to output stream", error);
}

bool WritePng(cairo_surface_t* image, std::FILE* file, const std::string& path, std::string* error, int threads) {
  // Finishes any pending drawing, so that the pixels read below are current.
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* pixels = cairo_image_surface_get_data(image);
  if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_RGB24 || !pixels || width <= 0 || height <= 0)
    return Fail(path, "not an RGB image", error);
  if (!file) return Fail(path, "no file open", error);

  const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
  // With a width of 1000 a row is 3001 bytes and a piece 349 rows; a height of 1000 then gives 3
  // pieces, the last of 302 rows. The number of workers plays no part, which keeps the file's
  // bytes the same.
  const int rowsPerPiece = static_cast<int>(std::max<std::size_t>(1, kPieceBytes / rowBytes));
  std::vector<PngPiece> pieces(static_cast<std::size_t>((height + rowsPerPiece - 1) / rowsPerPiece));
  const int workers = threads > 0 ? threads : PictureThreads();
  // One slot for each worker, filled at its first piece. No lock is needed: a worker touches only
  // its own slot here and writes only pieces[k] for the k it drew.
  std::vector<std::unique_ptr<PngDeflater>> deflaters(static_cast<std::size_t>(workers));
  ForEachOnThreads(pieces.size(), workers, [&](std::size_t k, int worker) {
    auto& deflater = deflaters[static_cast<std::size_t>(worker)];
    if (!deflater) deflater = std::make_unique<PngDeflater>();
    const int y0 = static_cast<int>(k) * rowsPerPiece;
    pieces[k] = deflater->Rows(pixels + static_cast<std::ptrdiff_t>(y0) * stride, stride, width,
                               std::min(rowsPerPiece, height - y0), k + 1 == pieces.size());
  });
  return WritePngPieces(file, width, height, pieces, path, error);
}

bool WritePng(cairo_surface_t* image, const std::string& path, std::string* error) {
  platform::AtomicFile file(path);
  if (!file.Ok()) return Fail(path, std::strerror(errno), error);
  // Returning here leaves the file uncommitted; Commit is reached only once the whole picture has
  // been written and flushed.
  if (!WritePng(image, file.Stream(), path, error)) return false;
  return file.Commit() || Fail(path, std::strerror(errno), error);
}

}  // namespace host::render

#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/export.h"

namespace host::render {

// Writes an RGB24 image surface as an 8-bit RGB PNG. The rows go unfiltered at zlib's fastest level:
// for drawings (white paper, thin lines) that is about as small as the general-purpose setting and
// several times quicker; they are deflated in pieces on threads, and the file does not depend on how
// many. False with "cannot write PATH: ..." in *error (when given).
// The file replaces PATH whole (platform::AtomicFile): a failed write keeps the old one.
DT_API bool WritePng(cairo_surface_t* image, const std::string& path, std::string* error);
// The same into an open stream; PATH names it in the message. THREADS 0: as many as pictures take here.
DT_API bool WritePng(cairo_surface_t* image, std::FILE* file, const std::string& path, std::string* error,
                     int threads = 0);

// A PNG written in pieces: each piece is whole rows (filter byte first) deflated on its own, raw and
// ending on a byte, so pieces can be made apart (on threads, as their rows are drawn) and joined in
// order behind one zlib header with one checksum.
struct PngPiece {
  std::vector<unsigned char> bytes;
  std::uint32_t adler = 1;  // of the raw rows
  std::uint64_t length = 0;  // raw bytes
  bool ok = false;
};

// Deflates rows of RGB24 pixels (cairo's layout) into pieces, reusing its memory from one piece to
// the next: one per thread.
class PngDeflater {
 public:
  PngDeflater();
  ~PngDeflater();
  PngDeflater(const PngDeflater&) = delete;
  PngDeflater& operator=(const PngDeflater&) = delete;

  // `rows` rows `width` pixels wide, `stride` bytes apart; `last` ends the stream.
  PngPiece Rows(const unsigned char* pixels, int stride, int width, int rows, bool last);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Writes the PNG of width x height pixels whose rows the pieces hold, in order, the last made with
// `last`. False with "cannot write PATH: ..." in *error (when given).
bool WritePngPieces(std::FILE* file, int width, int height, const std::vector<PngPiece>& pieces,
                    const std::string& path, std::string* error);

}  // namespace host::render

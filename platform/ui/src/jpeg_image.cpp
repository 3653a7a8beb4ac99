/*
 * Decodes a JPEG file from start to end, then gives the bitmap the picture's width and height. A
 * file that can't be opened, an error libjpeg raises on the way, or a side of zero or over the
 * limit returns false with a text in error and leaves the bitmap untouched.
 */
#include "ui/jpeg_image.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "platform/paths.h"

namespace ui {
namespace {

// libjpeg's default error handler ends the process; this one returns to the reader.
struct ReturningError {
  jpeg_error_mgr base;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

void ReturnOnError(j_common_ptr info) {
  // The cast works because base is the first member of ReturningError, so both share one address.
  auto* error = reinterpret_cast<ReturningError*>(info->err);
  (*info->err->format_message)(info, error->message);
  std::longjmp(error->back, 1);
}

void Quiet(j_common_ptr, int) {}

constexpr JDIMENSION kMaxSide = 20000;

}  // namespace

bool LoadJpegFile(const std::string& path, TBitmap& bitmap, std::string& error) {
  const std::string real = platform::ResolvePath(path);
  std::unique_ptr<FILE, int (*)(FILE*)> file(real.empty() ? nullptr : std::fopen(real.c_str(), "rb"), &std::fclose);
  if (!file) {
    error = "no file " + path;
    return false;
  }
  jpeg_decompress_struct info{};
  ReturningError jerr{};
  info.err = jpeg_std_error(&jerr.base);
  jerr.base.error_exit = ReturnOnError;
  jerr.base.emit_message = Quiet;
  // Nothing with a destructor may live between setjmp and a longjmp back to it.
  std::vector<JSAMPLE> row;
  // setjmp gives 0 at first and 1 after ReturnOnError jumps back. The zeroed info lets the destroy
  // call run even if the decoder was not yet created.
  if (setjmp(jerr.back)) {
    jpeg_destroy_decompress(&info);
    error = jerr.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file.get());
  jpeg_read_header(&info, TRUE);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide || info.image_height > kMaxSide) {
    jpeg_destroy_decompress(&info);
    error = "unusable picture size";
    return false;
  }
  jpeg_start_decompress(&info);
  row.resize(static_cast<std::size_t>(info.output_width) * static_cast<std::size_t>(info.output_components));
  // Each read moves output_scanline on and reuses the one row buffer: 640 pixels of 3 components
  // need 1920 samples.
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
  jpeg_destroy_decompress(&info);
  bitmap.SetSize(width, height);
  return true;
}

}  // namespace ui

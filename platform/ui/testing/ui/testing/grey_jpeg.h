#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

// Tests and benchmarks draw on picture files: a plain grey JPEG of a given size, written with its
// folders. Answers the path, or "" when the file could not be made.

namespace ui::testing {

inline std::string WriteGreyJpeg(const std::filesystem::path& path, int width, int height, int grey = 200) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  FILE* file = std::fopen(path.string().c_str(), "wb");
  if (file == nullptr) return {};
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width), static_cast<JSAMPLE>(grey));
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
  return path.string();
}

}  // namespace ui::testing

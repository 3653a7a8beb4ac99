#include "ui/jpeg_image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <jpeglib.h>

namespace {

// A grey JPEG of the given size, written with the library itself.
std::string WriteJpeg(const std::filesystem::path& path, int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  FILE* file = std::fopen(path.string().c_str(), "wb");
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width), 128);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
  return path.string();
}

TEST(JpegImage, LoadsTheSizeAndReturnsOnDamagedFiles) {
  const auto folder = std::filesystem::temp_directory_path() / ("jpeg_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string good = WriteJpeg(folder / "chart.jpg", 300, 200);
  ui::TBitmap bitmap;
  std::string error;
  ASSERT_TRUE(ui::LoadJpegFile(good, bitmap, error)) << error;
  EXPECT_EQ(bitmap.Width(), 300);
  EXPECT_EQ(bitmap.Height(), 200);

  // Cut short, garbage and missing files give a reason and leave the bitmap alone.
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto cut = folder / "cut.jpg";
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);
  const auto junk = folder / "junk.jpg";
  std::ofstream(junk, std::ios::binary) << "not a picture at all";
  for (const auto& path : {cut, junk, folder / "none.jpg"}) {
    error.clear();
    EXPECT_FALSE(ui::LoadJpegFile(path.string(), bitmap, error)) << path;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(bitmap.Width(), 300);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

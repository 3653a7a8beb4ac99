/*
 * Writes a small grey JPEG, loads it, then tries damaged and absent files on the same bitmap to
 * check that a failed load reports a reason and keeps the earlier picture.
 */
#include "ui/jpeg_image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ui/testing/grey_jpeg.h"

namespace {

using ui::testing::WriteGreyJpeg;

TEST(JpegImage, LoadsTheSizeAndReturnsOnDamagedFiles) {
  // The process id keeps simultaneous runs out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("jpeg_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string good = WriteGreyJpeg(folder / "chart.jpg", 300, 200);
  ui::TBitmap bitmap;
  std::string error;
  ASSERT_TRUE(ui::LoadJpegFile(good, bitmap, error)) << error;
  EXPECT_EQ(bitmap.Width(), 300);
  EXPECT_EQ(bitmap.Height(), 200);

  // Cut short, garbage and missing files give a reason and leave the bitmap alone.
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto cut = folder / "cut.jpg";
  // The temporary stream closes at the end of the statement, so the bytes are on file before
  // loading.
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);
  const auto junk = folder / "junk.jpg";
  std::ofstream(junk, std::ios::binary) << "not a picture at all";
  for (const auto& path : {cut, junk, folder / "none.jpg"}) {
    // Cleared so that an earlier path's reason can't satisfy the check.
    error.clear();
    EXPECT_FALSE(ui::LoadJpegFile(path.string(), bitmap, error)) << path;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(bitmap.Width(), 300);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

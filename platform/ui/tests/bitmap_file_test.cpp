/*
 * Writes small bitmap files byte by byte, loads them through TBitmap and checks the pixels, the
 * state left by a failed load, and a glyph as it appears in a wireframe picture. BitmapFile takes
 * rows already packed, so the tests themselves decide padding and byte order. The last test goes
 * the whole way: file, glyph, button on a form, PNG, then single pixels read back.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/form.h"
#include "ui/speedbutton.h"
#include "ui/wireframe.h"

namespace ui {
namespace {

// A bitmap file of `bits` per pixel: rows bottom-up, each padded to four bytes.
std::string BitmapFile(const std::string& name, int w, int h, int bits, const std::vector<std::uint32_t>& palette,
                       const std::vector<unsigned char>& rows) {
  const auto path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
  // A file header of 14 bytes, an info header of 40, then four bytes per palette entry. Fields not
  // set below stay zero, which in the compression field means plain rows.
  std::vector<unsigned char> b(54 + 4 * palette.size());
  const auto put32 = [&b](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  // Taken before the rows are appended, so the size is still the offset of the first row: 54
  // without a palette, 62 with two entries.
  put32(10, static_cast<std::uint32_t>(b.size()));
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  b[26] = 1, b[28] = static_cast<unsigned char>(bits);
  put32(46, static_cast<std::uint32_t>(palette.size()));
  for (std::size_t i = 0; i < palette.size(); ++i) put32(54 + 4 * i, palette[i]);
  b.insert(b.end(), rows.begin(), rows.end());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
  return path;
}

// Bytes within a pixel go blue, green, red, and 2 pixels take 6 bytes, so two zeros pad a row to
// 8.
TEST(BitmapFile, TrueColourAndPaletteFilesReadTopRowFirst) {
  // 2 x 2 at 24 bits: the bottom row blue, red; the top row green, white.
  const std::string rgb = BitmapFile("rgb.bmp", 2, 2, 24, {},
                                     {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0, 0});
  TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromFile(rgb));
  EXPECT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.Pixels(), (std::vector<std::uint32_t>{0x00FF00, 0xFFFFFF, 0x0000FF, 0xFF0000}));
  EXPECT_EQ(bitmap.TransparentColor(), 0x0000FFu) << "the bottom-left pixel";
  // 3 x 1 at 4 bits: indexes 1, 0, 1.
  const std::string indexed = BitmapFile("pal.bmp", 3, 1, 4, {0x000000, 0x808000}, {0x10, 0x10, 0, 0});
  // Loaded into the same bitmap, so the earlier pixels must give way. The high half of a byte
  // comes first: 0x10, 0x10 gives 1, 0, 1 and an unused 0.
  ASSERT_TRUE(bitmap.LoadFromFile(indexed));
  EXPECT_EQ(bitmap.Pixels(), (std::vector<std::uint32_t>{0x808000, 0x000000, 0x808000}));
  std::filesystem::remove(rgb);
  std::filesystem::remove(indexed);
}

TEST(BitmapFile, DamagedFilesLeaveTheBitmapAsItWas) {
  TBitmap bitmap;
  bitmap.LoadFromResourceID(0, 7);
  // 4 x 4 pixels at 24 bits need 48 bytes of rows and get 3; the other file uses index 5 where the
  // palette has only entry 0.
  const std::string shortRows = BitmapFile("short.bmp", 4, 4, 24, {}, {1, 2, 3});
  const std::string badIndex = BitmapFile("index.bmp", 1, 1, 8, {0x000000}, {5, 0, 0, 0});
  for (const std::string& path : {shortRows, badIndex, std::string("/nonexistent/x.bmp")}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(bitmap.LoadFromFile(path));
    EXPECT_EQ(bitmap.ResourceId(), 7);
    EXPECT_TRUE(bitmap.Pixels().empty());
  }
  std::filesystem::remove(shortRows);
  std::filesystem::remove(badIndex);
}

TEST(BitmapFile, ASpeedButtonShowsItsGlyphWithoutItsTransparentColour) {
  // 2 x 1: a white (transparent: the bottom-left pixel) and a black pixel.
  const std::string glyph = BitmapFile("glyph.bmp", 2, 1, 24, {}, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0});
  TForm form(nullptr);
  form.SetClientWidth(60);
  form.SetClientHeight(40);
  auto* button = new TSpeedButton(&form);
  button->SetParent(&form);
  button->SetBounds(10, 10, 22, 22);
  ASSERT_TRUE(button->Glyph().LoadFromFile(glyph));
  form.Show();
  const auto file = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "glyph.png")).string();
  ASSERT_TRUE(WriteWireframePng(form, file));
  cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  // The stride counts bytes, a pixel takes four; the mask drops alpha so that plain 0xRRGGBB
  // values compare.
  const auto at = [&](int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFFu;
  };
  // The glyph is centred: its pixels at x 10 + 10 and 10 + 11 of the client area, y 10 + 10.
  const int ox = TForm::kFrameBorder + 20, oy = TForm::kFrameBorder + TForm::kCaptionBar + 20;
  EXPECT_EQ(at(ox + 1, oy), 0x000000u);
  EXPECT_NE(at(ox, oy), 0xFFFFFFu) << "the transparent pixel shows the button's face";
  cairo_surface_destroy(image);
  std::filesystem::remove(file);
  std::filesystem::remove(glyph);
  form.Hide();
}

}  // namespace
}  // namespace ui

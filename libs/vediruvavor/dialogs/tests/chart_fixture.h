#pragma once

// A chart picture and its ".aer" file in a temporary folder, and a dialog host that finds them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "dialog_host.h"

namespace chart_fixture {

namespace fs = std::filesystem;

inline void WriteJpeg(const fs::path& path, int width, int height) {
  fs::create_directories(path.parent_path());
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
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width), 200);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

struct ChartHost : vent::dialogs::DialogHost {
  explicit ChartHost(fs::path root) : root(std::move(root)) { vent::dialogs::SetDialogHost(this); }
  ~ChartHost() override { vent::dialogs::SetDialogHost(nullptr); }
  std::string Text(int id) override { return id == 6047 ? "Ошибка ввода данных" : std::to_string(id); }
  void Error(const std::string& text) override { errors.push_back(text); }
  std::string FullPath(int kind, const std::string& name) override {
    return (root / ("kind" + std::to_string(kind)) / name).string();
  }
  std::string DatabasePath() override { return (root / "db" / "Sample").string(); }
  std::string ListFilePath(int n) override { return (root / "db" / ("Sample.l" + std::to_string(n))).string(); }
  bool YesNo(const std::string&, const std::string&) override { return replace; }
  fs::path root;
  std::vector<std::string> errors;
  bool replace = true;
};

class ChartFormTest : public ::testing::Test {
 protected:
  ChartFormTest() : root(fs::temp_directory_path() / ("chart_test_" + std::to_string(::getpid()))), host(root) {
    fs::remove_all(root);
    WriteJpeg(root / "charts" / "fan.jpg", 250, 250);
  }
  ~ChartFormTest() override { fs::remove_all(root); }
  std::string Picture() const { return (root / "charts" / "fan.jpg").string(); }
  void WriteAero(const std::string& text) const { std::ofstream(root / "charts" / "fan.aer") << text; }
  std::string ReadAero() const {
    std::ifstream in(root / "charts" / "fan.aer");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
  ChartHost host;
};


}  // namespace chart_fixture

/*
 * Prepares the surroundings a chart form needs in a test: a folder named after the process, a 250
 * by 250 grey picture in it, and a registered dialog host that answers from that folder. Tests
 * derive from ChartFormTest, write a characteristic with WriteAero and inspect `host.errors`
 * afterwards.
 */
#pragma once

// A chart picture and its ".aer" file in a temporary folder, and a dialog host that finds them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/testing/grey_jpeg.h"

#include "vediruvavor/dialogs/dialog_host.h"

namespace chart_fixture {

namespace fs = std::filesystem;

inline void WriteJpeg(const fs::path& path, int width, int height) { ui::testing::WriteGreyJpeg(path, width, height); }

// Registers itself for its whole lifetime, so two live hosts would disturb each other: the later
// one takes over, and the end of either clears the registration.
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
  // `root` must stay declared before `host`, which is initialised from it. Leftovers of an earlier
  // run with the same process number are deleted before the picture is written.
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

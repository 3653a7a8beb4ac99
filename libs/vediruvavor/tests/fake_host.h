#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "vent_host.h"

// A host whose folders live in a fresh temporary tree: kind K is <tree>/kindK, the current folder
// <tree>/cwd, the library's folder <tree>/module. Installed for its life.
class FakeHost : public vent::VentHost {
 public:
  FakeHost() {
    root_ = std::filesystem::temp_directory_path() /
            ("vent_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(root_);
    for (const char* d : {"kind0", "kind1", "kind3", "cwd", "module"}) std::filesystem::create_directories(root_ / d);
    vent::SetVentHost(this);
  }
  ~FakeHost() override {
    vent::SetVentHost(nullptr);
    std::filesystem::remove_all(root_);
  }
  std::string FullPath(int kind, std::string_view name) const override {
    return platform::NormalizePath((root_ / ("kind" + std::to_string(kind))).string() + "/" + std::string(name));
  }
  std::string CurrentFolder() const override { return (root_ / "cwd").string(); }
  std::string ModuleFolder() const override { return (root_ / "module").string(); }
  void Error(const std::string& text) override { errors.push_back(text); }
  void EndOfCommand() override { ++endCalls; }

  // Writes a file under the tree ("kind1/Vediruvavor/x.dic") and answers its full path.
  std::string Put(const std::string& relative, const std::string& contents = "x") const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    return path.string();
  }
  std::string Under(const std::string& relative) const { return (root_ / relative).string(); }

  std::vector<std::string> errors;
  int endCalls = 0;

 private:
  std::filesystem::path root_;
  static inline int counter_ = 0;
};

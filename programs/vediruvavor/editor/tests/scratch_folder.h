/*
 * Gives a test an empty folder under the system's temporary one and reads and writes files there
 * by name.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vedit::testing {

// A folder of its own for one test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    // The process id keeps test programs running at once apart, the counter the folders within
    // one.
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("vedit_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    // An earlier process with the same id may have left files here.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  std::string Path(const std::string& name = {}) const { return name.empty() ? path_.string() : (path_ / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    // Binary, so line ends stay as given; the unnamed stream closes, and so flushes, at the end of
    // the statement.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

}  // namespace vedit::testing

#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "tables/loa_parser.h"
#include "tables/relation.h"

namespace tables_test {

// A folder of its own under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("htab-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

  std::string Write(const std::string& relative, std::string_view bytes) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }

 private:
  std::filesystem::path path_;
};

// A relation over a table parsed from text, for tests that need no file.
inline std::unique_ptr<tables::Relation> RelationOver(std::string_view text) {
  tables::LoaError error;
  auto table = tables::ParseLoa(text, &error);
  if (!table) return nullptr;
  return std::make_unique<tables::Relation>(table);
}

}  // namespace tables_test

#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A harness whose reader takes a file writes each input to one file in a folder of its own process.
namespace fuzzing {

inline std::filesystem::path ScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("drafton-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  // Long runs start many processes: leave no folder behind. Registered after the path exists, so it
  // runs before the path is destroyed.
  static const bool removed_at_exit = [] {
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return true;
  }();
  (void)removed_at_exit;
  return folder;
}

inline std::string WriteScratch(const char* name, const std::uint8_t* data, std::size_t size) {
  const auto path = ScratchFolder() / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
  return path.string();
}

}  // namespace fuzzing

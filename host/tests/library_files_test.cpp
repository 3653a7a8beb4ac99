// Which file of a library's folder the host takes for a library named by its folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "hostapi/types.h"
#include "host/library_loader.h"
#include "platform/paths.h"

namespace {

TEST(LibraryFiles, AFoldersDtwIsItsLibraryAndADllServesOnlyWithoutOne) {
  const auto libs = std::filesystem::temp_directory_path() / ("drafton-libfiles-" + std::to_string(::getpid()));
  std::filesystem::create_directories(libs / "Shared");
  const std::string before = platform::FolderSet(dt::kFolderLibs);
  platform::SetFolder(dt::kFolderLibs, libs.string());
  { std::ofstream(libs / "Shared" / "Shared.dll") << "x"; }
  EXPECT_EQ(host::LoadedLibrary::FileOf("Shared"), (libs / "Shared" / "Shared.dll").string());
  { std::ofstream(libs / "Shared" / "Shared.dtw") << "x"; }
  EXPECT_EQ(host::LoadedLibrary::FileOf("Shared"), (libs / "Shared" / "Shared.dtw").string());
  EXPECT_EQ(host::LoadedLibrary::FileOf("None"), (libs / "None" / "None.dtw").string());  // named in the error
  platform::SetFolder(dt::kFolderLibs, before);
  std::filesystem::remove_all(libs);
}

}  // namespace

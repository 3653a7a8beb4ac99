// The lighting library's settings file (Dadezuvo.ini) through the base layer's ini exchange.
// Properties: every read ends; the file read and saved, read and saved again, comes back to the bytes
// of the first save; reals read are finite.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dadezuvo/settings/cfg_dovozoze.h"
#include "platform/ini.h"

namespace {

struct SettingsScratch {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dadezuvo-settings-fuzz-" + std::to_string(::getpid()));
  SettingsScratch() { std::filesystem::create_directories(folder); }
  ~SettingsScratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

const std::filesystem::path& SettingsFolder() {
  static const SettingsScratch scratch;
  return scratch.folder;
}

std::string ReadBack(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One load and save as a command does them.
void LoadAndSave(const std::filesystem::path& path) {
  // The host holds a command's profile writes and writes the file once at its end.
  const platform::ProfileWriteBatch command;
  dadezuvo::CCfgDovozoze settings;
  settings.rootDir = (SettingsFolder() / "root").string() + "/";
  settings.path = path.string();
  settings.LoadAll();
  if (!std::isfinite(settings.temperature) || !std::isfinite(settings.cableAllowance)) std::abort();
  settings.SaveAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = SettingsFolder() / "Dadezuvo.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  LoadAndSave(path);
  const std::string first = ReadBack(path);
  LoadAndSave(path);
  if (ReadBack(path) != first) std::abort();
  return 0;
}

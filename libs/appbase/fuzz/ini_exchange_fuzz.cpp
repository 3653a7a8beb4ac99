// The layer's ini exchange over a settings file of any bytes: every key of every section read as a
// text, written back and read again. Properties: every read ends; a text written back reads as it was
// read, but for the blanks at its ends (a value can never add lines of its own); a whole number or a real read is finite and writes
// back to the same number.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "appbase/files/ini_file.h"
#include "platform/ini.h"

namespace {

struct IniScratch {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("appbase-ini-fuzz-" + std::to_string(::getpid()));
  IniScratch() { std::filesystem::create_directories(folder); }
  ~IniScratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

const std::filesystem::path& IniFolder() {
  static const IniScratch scratch;
  return scratch.folder;
}

// A quoted value keeps the blanks at its ends, which a write (as Windows writes) does not quote again.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Keys read per input at most: the exchange writes the file once per key.
constexpr std::size_t kKeysTried = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = IniFolder() / "Lib.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  appbase::CIniFile ini;
  ini.path = path.string();
  const platform::IniFile file(ini.path);
  std::size_t tried = 0;
  for (const std::string& section : file.Sections()) {
    for (const std::string& key : file.Keys(section)) {
      if (++tried > kKeysTried) return 0;
      std::string text;
      ini.ExchangeText(section, key, &text, "", false);
      const std::string first = text;
      ini.ExchangeText(section, key, &text, "", true);
      ini.ExchangeText(section, key, &text, "", false);
      if (Trimmed(text) != Trimmed(first)) std::abort();
      double real = 0;
      ini.ExchangeReal(section, key, &real, 2, "0", false);
      if (!std::isfinite(real)) std::abort();
      int whole = 0;
      ini.ExchangeInt(section, key, &whole, "0", false);
      const int read = whole;
      ini.ExchangeInt(section, key, &whole, "0", true);
      ini.ExchangeInt(section, key, &whole, "0", false);
      if (whole != read) std::abort();
    }
  }
  return 0;
}

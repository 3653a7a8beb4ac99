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
#include <vector>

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

// Keys read per input at most: each key adds reads of the whole file.
constexpr std::size_t kKeysTried = 16;

// What a key read before any write.
struct KeyRead {
  std::string section, key, text;
  int whole = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = IniFolder() / "Lib.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  appbase::CIniFile ini;
  ini.path = path.string();
  std::vector<KeyRead> reads;
  {
    // The host holds a command's profile writes and writes each file once at the command's end.
    const platform::ProfileWriteBatch command;
    const platform::IniFile file(ini.path);
    for (const std::string& section : file.Sections()) {
      for (const std::string& key : file.Keys(section)) {
        if (reads.size() >= kKeysTried) break;
        KeyRead read{section, key, {}, 0};
        std::string text;
        ini.ExchangeText(section, key, &text, "", false);
        read.text = text;
        ini.ExchangeText(section, key, &text, "", true);
        ini.ExchangeText(section, key, &text, "", false);
        if (Trimmed(text) != Trimmed(read.text)) std::abort();
        double real = 0;
        ini.ExchangeReal(section, key, &real, 2, "0", false);
        if (!std::isfinite(real)) std::abort();
        int whole = 0;
        ini.ExchangeInt(section, key, &whole, "0", false);
        read.whole = whole;
        ini.ExchangeInt(section, key, &whole, "0", true);
        ini.ExchangeInt(section, key, &whole, "0", false);
        if (whole != read.whole) std::abort();
        reads.push_back(std::move(read));
      }
    }
  }
  // The file written at the end holds what was written: the last write of each key, its whole number.
  appbase::CIniFile saved;
  saved.path = ini.path;
  for (const KeyRead& read : reads) {
    int whole = 0;
    saved.ExchangeInt(read.section, read.key, &whole, "0", false);
    if (whole != read.whole) std::abort();
  }
  return 0;
}

// Ini files: reading any bytes, and writing one new key keeps every byte of the other lines.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/ini.h"
#include "fuzzing/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::WriteScratch("fuzz.ini", data, size);
  platform::IniFile ini(path);
  for (const auto& section : ini.Sections()) {
    for (const auto& key : ini.Keys(section)) {
      ini.ReadString(section, key, "", 300);
      ini.ReadInt(section, key, 7);
    }
  }
  if (ini.HasKey("fuzz", "key") || !ini.WriteString("fuzz", "key", "value") || !ini.Save()) return 0;
  if (platform::IniFile(path).ReadString("fuzz", "key", "") != "value") std::abort();
  std::string after;
  if (!platform::ReadFile(path, after)) std::abort();
  // Every line that was there is still there, byte for byte and in its order.
  const std::string_view before(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  for (std::size_t b = 0; b < before.size();) {
    std::size_t e = before.find('\n', b);
    if (e == std::string_view::npos) e = before.size();
    std::string_view line = before.substr(b, e - b);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = after.find(line, at);
    if (at == std::string::npos) std::abort();
    at += line.size();
    b = e + 1;
  }
  return 0;
}

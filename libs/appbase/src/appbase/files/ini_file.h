#pragma once

#include <cstdint>
#include <string>

namespace appbase {

// One exchange call per key, reading (write false) or writing (write true) the library's ini file, so
// one list of calls loads the settings and saves them. A missing file, section or key reads the default
// text as if it had been in the file.
class CIniFile {
 public:
  void ExchangeInt(const std::string& section, const std::string& key, int* value, const std::string& def, bool write);
  void ExchangeBool(const std::string& section, const std::string& key, std::uint8_t* value, const std::string& def,
                    bool write);
  void ExchangeReal(const std::string& section, const std::string& key, double* value, int decimals,
                    const std::string& def, bool write);
  void ExchangeText(const std::string& section, const std::string& key, std::string* value, const std::string& def,
                    bool write);
  void WriteReal(const std::string& section, const std::string& key, double value, int decimals);

  // The ini file's full path, filled by the settings object that owns this.
  std::string path;
  // The last value read, or the last number written.
  std::string value;

 private:
  void Read(const std::string& section, const std::string& key, const std::string& def);
  void Write(const std::string& section, const std::string& key, const std::string& text);
};

// What one value read holds at most (a 2048-byte buffer with its terminating zero), in characters.
inline constexpr std::size_t kIniValueChars = 2047;

}  // namespace appbase

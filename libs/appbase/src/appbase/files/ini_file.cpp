#include "appbase/files/ini_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/ini.h"
#include "appbase/text/number_text.h"
#include "appbase/text/text_fields.h"

namespace appbase {

void CIniFile::Read(const std::string& section, const std::string& key, const std::string& def) {
  value = platform::TruncateUtf8ForCp1251(platform::GetPrivateProfileString(section, key, def, path), kIniValueChars);
  // The value is a C string to its users: a zero byte in the line ends it, and the blanks before it
  // go as those at a line's end do, or the value written back would read without them.
  if (const std::size_t zero = value.find('\0'); zero != std::string::npos) {
    value.resize(zero);
    TrimBlanks(value);
  }
  // A carriage return inside a line is no part of a value: a write would cut the value there (it can
  // add no line of its own), so a list holding one would lose its tail at the next save.
  if (value.find('\r') == std::string::npos) return;
  value.erase(std::remove(value.begin(), value.end(), '\r'), value.end());
  // What a return stood between may be blanks the profile read did not see at the value's ends: they
  // go too, so that the value written back reads as it was read. A value without one stays as read
  // (a quoted one keeps the blanks inside its quotes).
  TrimBlanks(value);
}

void CIniFile::Write(const std::string& section, const std::string& key, const std::string& text) {
  // A read takes the blanks at a value's ends and then one pair of surrounding quotes off: a value
  // that has such a pair of its own, or blanks at an end, goes in quotes, or it would read back shorter.
  const bool paired = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
  std::string trimmed = text;
  TrimBlanks(trimmed);
  const bool edged = trimmed.size() != text.size();
  // As the profile functions of Windows: a failed write is not looked at.
  platform::WritePrivateProfileString(section, key, paired || edged ? '"' + text + '"' : text, path);
}

void CIniFile::ExchangeInt(const std::string& section, const std::string& key, int* v, const std::string& def,
                           bool write) {
  if (write) {
    value = std::to_string(*v);
    Write(section, key, value);
    return;
  }
  Read(section, key, def);
  *v = std::atoi(value.c_str());
}

void CIniFile::ExchangeBool(const std::string& section, const std::string& key, std::uint8_t* v,
                            const std::string& def, bool write) {
  if (write) {
    value = std::to_string(static_cast<int>(*v));
    Write(section, key, value);
    return;
  }
  Read(section, key, def);
  *v = ToBool(std::atoi(value.c_str())) ? 1 : 0;
}

void CIniFile::ExchangeReal(const std::string& section, const std::string& key, double* v, int decimals,
                            const std::string& def, bool write) {
  if (write) {
    WriteReal(section, key, *v, decimals);
    return;
  }
  Read(section, key, def);
  *v = StrToReal(value);
}

void CIniFile::ExchangeText(const std::string& section, const std::string& key, std::string* v,
                            const std::string& def, bool write) {
  if (write) {
    Write(section, key, *v);
    return;
  }
  Read(section, key, def);
  *v = value;
}

void CIniFile::WriteReal(const std::string& section, const std::string& key, double v, int decimals) {
  const std::string format = "%." + std::to_string(decimals < 0 ? 0 : decimals) + "f";
  const int n = std::snprintf(nullptr, 0, format.c_str(), v);
  std::string text(static_cast<std::size_t>(n > 0 ? n : 0) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), v);
  text.pop_back();
  value = text;
  Write(section, key, value);
}

}  // namespace appbase

#include "valvia/base/number_text.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/numtext.h"

namespace valvia {

std::string DoubleToStr(double value) { return platform::Sprintf("%g", value); }

double StrToDouble(std::string_view text) {
  double value = 0;
  return platform::ParseDouble(text, value, true) ? value : 0.0;
}

std::string CheckDecimelPart(std::string_view text, bool comma) {
  std::string out(text);
  const std::size_t dot = out.find('.');
  if (dot == std::string::npos) return out;
  const std::string_view tail = std::string_view(out).substr(dot + 1);
  const bool onlyZeros = std::none_of(tail.begin(), tail.end(), [](char c) { return c >= '1' && c <= '9'; });
  if (onlyZeros) {
    out.resize(dot);
  } else if (comma) {
    out[dot] = ',';
  }
  return out;
}

void CopyFixed(char* buffer, std::size_t size, std::string_view text) {
  if (buffer == nullptr || size == 0) return;
  platform::PutFixedCp1251(buffer, size, text);
}

std::string ReadFixed(const char* buffer, std::size_t size) { return platform::GetFixedCp1251(buffer, size); }

}  // namespace valvia

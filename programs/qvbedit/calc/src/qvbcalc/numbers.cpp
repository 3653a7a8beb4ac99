#include "qvbcalc/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/numtext.h"
#include "qvbcalc/failure.h"

namespace qvbcalc {

double ReadNumber(std::string_view text) {
  std::string number;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  auto digits = [&](bool allowPoint) {
    bool any = false;
    bool point = false;
    for (;; ++i) {
      skipBlanks();
      if (i >= text.size()) break;
      const char c = text[i];
      if (c >= '0' && c <= '9') {
        number += c;
        any = true;
      } else if (c == '.' && allowPoint && !point) {
        number += c;
        point = true;
      } else {
        break;
      }
    }
    return any;
  };
  skipBlanks();
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  if (!digits(true)) return 0;
  skipBlanks();
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    const std::size_t mantissaEnd = number.size();
    const std::size_t at = i;
    number += 'e';
    ++i;
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    if (!digits(false)) {
      number.resize(mantissaEnd);
      i = at;
    }
  }
  const double value = std::strtod(number.c_str(), nullptr);
  if (std::isinf(value)) return value < 0 ? -DBL_MAX : DBL_MAX;
  return value;
}

std::string WriteNumber(double value) {
  if (!std::isfinite(value)) throw CalcFailure("overflow");
  if (value == 0) return "0";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  // buffer: [-]d.dddddddddddddde[+-]xx
  std::string text(buffer);
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  const bool negative = text[0] == '-';
  std::string digits;
  for (std::size_t k = negative ? 1 : 0; k < e; ++k) {
    if (text[k] != '.') digits += text[k];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  if (exponent >= 15 || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    std::string ex = std::to_string(std::abs(exponent));
    if (ex.size() < 2) ex.insert(ex.begin(), '0');
    return out + ex;
  }
  if (exponent < 0) {
    return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  const auto whole = static_cast<std::size_t>(exponent + 1);
  if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
  return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

double StrictNumber(std::string_view text) {
  double value = 0;
  if (!platform::ParseDouble(text, value)) throw CalcFailure("not a number");
  return value;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

int RoundToWidth(double value, int bits) {
  const double r = RoundHalfEven(value);
  const double limit = bits == 16 ? 32768.0 : 2147483648.0;
  if (!(r >= -limit && r < limit)) throw CalcFailure("out of range");
  return static_cast<int>(r);
}

int FloorToInt(double value) {
  const double r = std::floor(value);
  if (!(r >= -2147483648.0 && r < 2147483648.0)) throw CalcFailure("out of range");
  return static_cast<int>(r);
}

std::string TypeOfText(std::string_view text) {
  if (text.empty()) return "";
  bool point = false;
  for (char c : text) {
    if (c == '.') {
      point = true;
    } else if (c < '0' || c > '9') {
      return kTypeText;
    }
  }
  return point ? kTypeReal : kTypeInteger;
}

std::string FormatByType(std::string_view value, std::string_view type) {
  if (type == kTypeInteger) return WriteNumber(std::floor(ReadNumber(value)));
  if (type == kTypeReal) {
    std::string written = WriteNumber(ReadNumber(value));
    if (written.find('.') == std::string::npos) return written + ".0";
    return std::string(value);
  }
  return std::string(value);
}

}  // namespace qvbcalc

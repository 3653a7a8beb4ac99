#include "appbase/text/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace appbase {
namespace {

bool NearWhole(double x) { return std::fabs(x - std::round(x)) <= 0.01; }

std::string Printf(const char* format, double x) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, format, x);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof buffer) return buffer;
  // A huge value: written whole.
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), format, x);
  big.pop_back();
  return big;
}

}  // namespace

double StrToReal(const std::string& text) {
  std::string copy = text;
  if (const auto comma = copy.find(','); comma != std::string::npos) copy[comma] = '.';
  return ReadReal(copy.c_str());
}

double ReadReal(const char* text) {
  errno = 0;
  const double v = std::strtod(text, nullptr);
  // Beyond a double's range either way (1e999, 1e-400, a denormal such as 1e323's) is no number the
  // tables could mean: it reads as 0, never as an infinity that a later cast or sum would carry on.
  if (errno == ERANGE || !std::isfinite(v)) return 0.0;
  return v;
}

void FormatReal(std::string& out, double x) {
  const char* format = NearWhole(x) ? "%.0f" : NearWhole(x * 10) ? "%.1f" : NearWhole(x * 100) ? "%.2f" : "%.3f";
  out = Printf(format, x);
}

std::string FormatReal(double x) {
  std::string out;
  FormatReal(out, x);
  return out;
}

std::string RomanUnitChar(int unit) {
  switch (unit) {
    case 1: return "I";
    case 10: return "X";
    case 100: return "C";
    case 1000: return "M";
    default: return {};
  }
}

std::string RomanFiveChar(int unit) {
  switch (unit) {
    case 1: return "V";
    case 10: return "L";
    case 100: return "D";
    default: return {};
  }
}

void RomanDigit(std::string& out, int digit, int unit) {
  const std::string u = RomanUnitChar(unit);
  const std::string f = RomanFiveChar(unit);
  out.clear();
  if (digit >= 1 && digit <= 3) {
    for (int i = 0; i < digit; ++i) out += u;
  } else if (digit == 4) {
    out = u + f;
  } else if (digit >= 5 && digit <= 8) {
    out = f;
    for (int i = 5; i < digit; ++i) out += u;
  } else if (digit == 9) {
    out = u + (unit <= 100 ? RomanUnitChar(unit * 10) : std::string());
  }
}

void NumberTextToRoman(std::string& text) {
  std::string result;
  // Units past the thousands have no letters: the value stays within int.
  long long unit = 1;
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    const int digit = *it >= '0' && *it <= '9' ? *it - '0' : 0;
    std::string part;
    if (unit <= 1000) RomanDigit(part, digit, static_cast<int>(unit));
    result.insert(0, part);
    if (unit <= 1000) unit *= 10;
    else unit = 10000;
  }
  text = result;
}

void IntToRoman(int value, std::string& out) {
  out = std::to_string(value);
  NumberTextToRoman(out);
}

}  // namespace appbase

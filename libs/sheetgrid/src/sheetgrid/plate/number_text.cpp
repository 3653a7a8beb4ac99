#include "sheetgrid/plate/number_text.h"

#include <algorithm>
#include <cmath>

#include "platform/codepage.h"
#include "platform/numtext.h"

namespace sheetgrid {
namespace {

constexpr std::size_t kBuffer = 255;

// The trimming rules speak of code-page characters, so the text is trimmed in its Windows-1251 form.
std::string Cp(std::string_view text) {
  std::string cp = platform::ToCp1251(text);
  if (cp.size() > kBuffer) cp.resize(kBuffer);
  return cp;
}

bool Kept(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code != ' ' && IsTextChar(code);
}

}  // namespace

bool IsTextChar(unsigned char code) { return (code >= 32 && code <= 126) || code >= 192; }

std::string TrimLeftText(std::string_view text) {
  const std::string cp = Cp(text);
  const auto first = std::find_if(cp.begin(), cp.end(), Kept);
  return platform::FromCp1251(std::string(first, cp.end()));
}

std::string TrimRightText(std::string_view text) {
  std::string cp = Cp(text);
  while (!cp.empty() && !Kept(cp.back())) cp.pop_back();
  return platform::FromCp1251(cp);
}

std::string TrimText(std::string_view text) { return TrimLeftText(TrimRightText(text)); }

int PosFrom(std::string_view text, char c, int start) {
  if (start < 1 || start > static_cast<int>(text.size())) return 0;
  const auto at = text.find(c, static_cast<std::size_t>(start - 1));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string ClipZeros(std::string_view text) {
  std::string s(text.substr(0, kBuffer));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    std::replace(s.begin(), s.end(), '.', ',');
    if (!s.empty() && s.back() == ',') s.pop_back();
  }
  return TrimLeftText(s);
}

std::string FixedText(int width, int decimals, double x) {
  // A double holds 15 reliable decimal digits; more decimals would only show binary noise.
  std::string s = platform::FormatFixed(x, std::clamp(decimals, 0, 15));
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

std::string ReplaceAll(std::string_view source, std::string_view pattern, std::string_view replacement) {
  if (pattern.empty()) return std::string(source);
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = source.find(pattern, from)) != std::string_view::npos; from = at + pattern.size()) {
    out.append(source.substr(from, at - from));
    out.append(replacement);
  }
  out.append(source.substr(from));
  return out;
}

std::string FormatValue(std::string_view fixedText) { return TrimText(ReplaceAll(ClipZeros(fixedText), ",", ".")); }

double TextToNumberChecked(std::string_view text, bool& ok) {
  double value = 0;
  ok = platform::ParseDouble(text, value);
  return ok ? value : 0;
}

double TextToNumber(std::string_view text) {
  bool ok = false;
  return TextToNumberChecked(text, ok);
}

int TextToInt(std::string_view text) {
  const double v = TextToNumber(text);
  if (!std::isfinite(v) || v >= 2147483647.0 || v <= -2147483648.0) return 0;
  return static_cast<int>(v);
}

std::string NumberText(double value) { return platform::FloatToStr(value); }

std::string ShortText5(double value) { return platform::FormatG(value, 5); }

double RoundTo(double value, int n) {
  const double p = std::pow(10.0, n);
  const double b = value * p * 100;
  double q = std::trunc(std::trunc(b) / 100);
  const double r = std::trunc(b - 100 * q);
  if (r >= 50) q += 1;
  if (r <= -50) q -= 1;
  // A coordinate that rounds to nothing is written "0", never "-0".
  return q == 0 ? 0.0 : q / p;
}

}  // namespace sheetgrid

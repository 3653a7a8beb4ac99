#include "vediruvavor/dialogs/dialog_texts.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace vent::dialogs {

std::string RangeMessage(const std::string& outOfRangeText, double min, double max) {
  char text[320];
  std::snprintf(text, sizeof text, "%s %.0f ... %.0f ", outOfRangeText.c_str(), min, max);
  return text;
}

bool CheckRange(double min, double max, double value, const std::string& outOfRangeText, std::string& message) {
  if (min <= value && value <= max) return true;
  message = RangeMessage(outOfRangeText, min, max);
  return false;
}

std::string ConvertedText(double value, double factor, double threshold, const std::string& unit) {
  const double converted = value * factor;
  if (!(converted > threshold)) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", converted);
  return unit.empty() ? std::string(text) : std::string(text) + " " + unit;
}

std::string ConvertPressure(double value, int item, const std::string& unit) {
  if (item < 0 || item >= static_cast<int>(std::size(kPressureFactors))) return {};
  return ConvertedText(value, kPressureFactors[item], 0.1, item == 0 ? std::string() : unit);
}

std::string ConvertAirFlow(double value, int item, const std::string& unit) {
  if (item < 0 || item >= static_cast<int>(std::size(kAirFlowFactors))) return {};
  return ConvertedText(value, kAirFlowFactors[item], 0, item == 0 ? std::string() : unit);
}

std::string IntToStrSafe(int value) { return std::to_string(value); }

int StrToIntSafe(const std::string& text) {
  if (text.empty()) return 0;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return 0;
  return static_cast<int>(value);
}

std::string FloatToStrSafe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

double StrToFloatSafe(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() || !std::isfinite(value) ? 0.0 : value;
}

std::string FormatThousandths(double millimetres) {
  if (std::fabs(millimetres) > 999000) millimetres *= 0.001;
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", millimetres * 0.001);
  return text;
}

double ParseThousandths(const std::string& text) {
  const double value = StrToFloatSafe(text);
  return std::fabs(value) <= 999 ? value * 1000 : value;
}

}  // namespace vent::dialogs

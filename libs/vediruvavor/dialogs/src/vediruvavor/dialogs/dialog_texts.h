#pragma once

#include <string>

namespace vent::dialogs {

// The message of a value outside min ... max: "<text of 556> <min> ... <max> ".
std::string RangeMessage(const std::string& outOfRangeText, double min, double max);
// The check of a numeric edit: true inside [min, max]; else `message` is the range message.
bool CheckRange(double min, double max, double value, const std::string& outOfRangeText, std::string& message);

// Units of the conversion form: the factor that turns a value in unit `item` into the first unit.
inline constexpr double kPressureFactors[] = {1, 9.8, 9.8, 133.3, 98032.2, 100000};
inline constexpr double kAirFlowFactors[] = {1, 3600, 3.6};
// The converted value shown as "%.0f" (with " " and the first unit's text when asked), or ""
// when it does not exceed the threshold (pressure 0.1, air flow 0).
std::string ConvertedText(double value, double factor, double threshold, const std::string& unit);
std::string ConvertPressure(double value, int item, const std::string& unit = {});
std::string ConvertAirFlow(double value, int item, const std::string& unit = {});

std::string IntToStrSafe(int value);
int StrToIntSafe(const std::string& text);
std::string FloatToStrSafe(double value);
double StrToFloatSafe(const std::string& text);
// Millimetres shown as metres with three decimals, and back (at most 999 counts as metres).
std::string FormatThousandths(double millimetres);
double ParseThousandths(const std::string& text);

}  // namespace vent::dialogs

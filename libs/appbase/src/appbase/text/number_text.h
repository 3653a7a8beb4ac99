#pragma once

#include <string>

namespace appbase {

// A real of a dialog text: the first "," is the decimal point; what is no number reads as 0.
double StrToReal(const std::string& text);
// strtod of a C text with a '.' point, but what lies beyond a double's range (or is no finite number)
// reads as 0.
double ReadReal(const char* text);
inline bool ToBool(int value) { return value != 0; }
// The libraries' pi (ten decimals), which their degree-to-radian turns use.
inline double GetPi() { return 3.1415926535; }
// The real with the fewest decimals (0 to 3) that keep it within 0.01.
void FormatReal(std::string& out, double x);
std::string FormatReal(double x);

// Roman numerals of 1 to 3999; 0 gives "", and a sign adds nothing.
void IntToRoman(int value, std::string& out);
void NumberTextToRoman(std::string& text);
void RomanDigit(std::string& out, int digit, int unit);
std::string RomanUnitChar(int unit);
std::string RomanFiveChar(int unit);

}  // namespace appbase

#pragma once

#include <string>

namespace ziru {

// Tidies a number text in place: "12.000" becomes "12", "12.500" becomes "12.5" (or "12,5" when
// comma is not 0). Texts without '.' and exponent forms are left alone.
void CheckDecimelPart(char* text, unsigned comma);

// "%g" of a value, independent of the process locale.
std::string DoubleToStr(double value);

// A number text read with '.' as the decimal mark; 0 with message 4201 when it does not read.
double StrToDouble(const std::string& text);

// A condition term "column=value" for the host's tables: the value as "%g" shows it (the format's
// rounding kept), then through the host's quoting.
std::string ConditionTerm(const char* column, double value);

}  // namespace ziru

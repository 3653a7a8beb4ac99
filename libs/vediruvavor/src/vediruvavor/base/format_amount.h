#pragma once

#include <string>

namespace vent {

// A value as the pattern "#,##0.00" shows it under Russian regional settings: two decimals after a
// comma, a blank between thousands ("12 345,68"). The specification texts of the fans use it; the
// estimate's quantities take three decimals.
std::string FormatAmount(double value, int decimals = 2);

}  // namespace vent

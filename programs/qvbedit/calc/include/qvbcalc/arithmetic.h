#pragma once

#include <string>
#include <string_view>

#include "qvbcalc/state.h"

namespace qvbcalc {

// Evaluates one bracket-free expression: the result text, also left in state.result. May create,
// change and delete variables. Syntax errors and division by zero give their error results;
// capacities (1000 operators, 101 list positions, 101 range elements), overflows, failed strict
// conversions and texts past 32767 characters throw CalcFailure.
std::string Arithmetic(CalcState& state, std::string_view expression);

// The row of a variable, created when missing. A name with "[]" is read with "[0]"; the first
// index range "a..b" of a name creates every element (written into the names list from position
// 0) and leaves `name` holding the last one, whose row is answered.
int VarIndex(CalcState& state, std::string& name);

}  // namespace qvbcalc

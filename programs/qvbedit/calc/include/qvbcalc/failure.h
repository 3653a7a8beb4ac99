#pragma once

#include <stdexcept>

namespace qvbcalc {

// A run-time failure of the calculator: a capacity overrun, an overflow, a strict number
// conversion that meets a text, a platform operation that fails inside a command, a text past
// 32767 characters. A command ends at once and keeps the result it had (the command boundary
// catches it); outside a command it ends the whole calculation and the box keeps its text.
class CalcFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qvbcalc

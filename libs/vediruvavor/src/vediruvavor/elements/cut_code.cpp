/*
 * Packs three 0-or-1 choices into the decimal digits of one number and unpacks them again.
 */
#include "vediruvavor/elements/cut_code.h"

namespace vent::fit {
namespace {

constexpr int kMountingStep = 100;
constexpr int kExecutionStep = 10;

}  // namespace

std::int16_t EncodeCutCode(const CutCode& code) {
  return static_cast<std::int16_t>(code.turned + kExecutionStep * code.execution + kMountingStep * code.mounting);
}

// Takes off at most one step per digit: 110 gives mounting 1, execution 1, turned 0.
CutCode DecodeCutCode(std::int16_t code) {
  CutCode out;
  int rest = code;
  if (rest >= kMountingStep) {
    out.mounting = 1;
    rest -= kMountingStep;
  }
  if (rest > kExecutionStep - 1) {
    out.execution = 1;
    rest -= kExecutionStep;
  }
  out.turned = static_cast<std::int16_t>(rest);
  return out;
}

}  // namespace vent::fit

#pragma once

#include "hostapi/export.h"

namespace ui::owl {
class TValidator;
}

// Range validators the host makes for the libraries' OWL edits; the edit that is given one owns it.

namespace dt {

inline constexpr int kValidateWhole = 2;  // whole numbers
inline constexpr int kValidateReal = 4;   // real numbers

// A new validator of [low, high] of that kind; nullptr for another kind.
DT_API ui::owl::TValidator* GetValidator(double low, double high, int kind);

}  // namespace dt

// The nut as the host edits it (hot points) and lists it (its specification object).
#include <cmath>

#include "boltset/core/number_text.h"
#include "boltset/core/nut.h"
#include "hostapi/specification.h"

namespace boltset {

// Fills the name column block by block; the index argument is not used, and the answer is 0 in
// every case.
std::int32_t TGayka::FillSpcColumns(std::int32_t) {
  constexpr int kText = 8;
  constexpr int name = dt::kSpcNameColumn;
  const NutPart& p = Part();
  dt::SpcChangeValue(name, 1, "Гайка", kText);
  dt::SpcChangeValue(name, 4, FloatToStrDot(p.d), kText);
  if ((kind_ == kNut2041 || kind_ == kNut9064) && p.finePitch == 1) {
    dt::SpcChangeValue(name, 6, FloatToStrDot(p.pitch), kText);
  } else {
    // Without a fine pitch there is no value for block 6, so it is hidden together with block 5.
    dt::SpcVisible(name, 5, 0);
    dt::SpcVisible(name, 6, 0);
  }
  dt::SpcChangeValue(name, 7, p.d >= 48.0 ? ".6H" : ".7H", kText);
  dt::SpcChangeValue(name, 8, ".25", kText);
  dt::SpcChangeValue(name, 9, ".019", kText);
  // For kNut9064 blocks 10 to 12 are left as the specification object already has them.
  if (kind_ != kNut9064) {
    dt::SpcChangeValue(name, 10, "ОСТ", kText);
    dt::SpcChangeValue(name, 11, kind_ == kNut2041 ? "26-2041-" : "26-2038-", kText);
    dt::SpcChangeValue(name, 12, "96", kText);
  }
  // The mass is written with a decimal comma, so 0.5 goes out as 0,5, while the diameter and pitch
  // above use a dot.
  dt::SpcMassa(SystemNumberText(p.mass));
  return 0;
}

}  // namespace boltset

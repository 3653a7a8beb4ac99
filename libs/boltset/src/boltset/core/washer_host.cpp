// The washer as the host edits it (hot points) and lists it (its specification object).
#include <cmath>

#include "boltset/core/number_text.h"
#include "boltset/core/washer.h"
#include "hostapi/specification.h"

namespace boltset {

std::int32_t TShayba::FillSpcColumns(std::int32_t) {
  constexpr int kText = 8;
  constexpr int name = dt::kSpcNameColumn;
  const bool ost = Part().kind == kWasher2042;
  if (ost) {
    for (int item = 5; item <= 8; ++item) dt::SpcVisible(name, item, 0);
  }
  dt::SpcChangeValue(name, 2, SystemNumberText(Part().d), kText);
  dt::SpcChangeValue(name, 12, ost ? "26-2042-" : "9065-", kText);
  dt::SpcChangeValue(name, 13, ost ? "96" : "75", kText);
  dt::SpcChangeValue(name, 11, ost ? "ОСТ" : "ГОСТ", kText);
  dt::SpcMassa(SystemNumberText(Part().mass));
  return 0;
}

}  // namespace boltset

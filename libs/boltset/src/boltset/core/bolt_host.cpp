// The bolt as the host edits it (hot points) and lists it (its specification object).
#include <cmath>

#include "boltset/core/bolt.h"
#include "boltset/core/hot_point_moves.h"
#include "boltset/core/number_text.h"
#include "hostapi/specification.h"

namespace boltset {

std::int32_t TBolt::HotPointMoved(double x, double y, std::int32_t index) {
  if (!EditedMacroPlaced()) return -1;
  // The shared points get the first chance. Point 3 is the length: the drag may go to either side
  // of the origin, hence the absolute value, and the macro is rebuilt only when a listed length
  // was near enough.
  if (!MoveSingleHotPoint(*this, x, y, index) && index == 3 && SetNearestLength(std::fabs(x))) RebuildEdited(*this);
  return -1;
}

std::int32_t TBolt::HotPointsDone(std::int32_t a, std::int32_t) {
  // Only points 2 and 3 lead to new specification objects.
  if (a == 2 || a == 3) RemakeSpcObjects(*this);
  return -1;
}

std::int32_t TBolt::FillSpcColumns(std::int32_t) {
  constexpr int kText = 8;
  const int variant = Variant();
  dt::SpcChangeValue(dt::kSpcNameColumn, 1, "Болт", kText);
  // Variants count from 0 but are listed from 1, and the first is left unnumbered: variant 1 gives
  // "2 М", variant 0 just " М".
  dt::SpcChangeValue(dt::kSpcNameColumn, 2, variant != 0 ? FloatToStrDot(variant + 1) + " М" : " М", kText);
  dt::SpcChangeValue(dt::kSpcNameColumn, 3, FloatToStrDot(Part().d), kText);
  dt::SpcChangeValue(dt::kSpcNameColumn, 6, FloatToStrDot(Part().length), kText);
  dt::SpcChangeValue(dt::kSpcNameColumn, 7, ".35", kText);
  dt::SpcChangeValue(dt::kSpcNameColumn, 8, ".029", kText);
  dt::SpcMassa(SystemNumberText(Part().mass));
  return 0;
}

}  // namespace boltset

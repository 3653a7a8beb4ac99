#include "girdex/documents/sheet_layout.h"

#include <cmath>

namespace girdex {
namespace {

std::uint8_t sheetLayoutMode = kModeDetailing;
constexpr double kViewX = 55;
constexpr int kSmallSheetHoleLimit = 6;

}  // namespace

std::uint8_t DocumentMode() { return sheetLayoutMode; }
void SetDocumentMode(std::uint8_t mode) { sheetLayoutMode = mode; }

ViewOrigin GetViewOrigin(int index, int views) { return GetViewOrigin(index, views, sheetLayoutMode); }

ViewOrigin GetViewOrigin(int index, int views, std::uint8_t mode) {
  static constexpr double kCnc[3] = {500, 1000, 0};
  static constexpr double kTwo[3] = {235, 160, 160};
  static constexpr double kThree[3] = {360, 210, 500};
  const bool known = index >= 1 && index <= 3;
  double y = 0;
  if (mode == kModeCnc) {
    y = known ? kCnc[index - 1] : 0;
  } else if (views == 2) {
    y = known ? kTwo[index - 1] : 160;
  } else if (views == 3) {
    y = known ? kThree[index - 1] : 0;
  } else {
    y = 200;
  }
  return {kViewX, y};
}

DetailSheet DetailSheetFor(int holes) {
  if (holes < kSmallSheetHoleLimit) return {kFormatA4, 0, true};
  return {kFormatA3, 1, false};
}

std::int32_t RoundTo5(float x) {
  // A length beyond any drawing (or not a number) is not cast: it stays 0.
  if (!std::isfinite(x) || std::fabs(x) > 2.0e9f) return 0;
  const auto whole = static_cast<std::int64_t>(x);
  const std::int64_t r = whole % 5;
  if (r < 3) return static_cast<std::int32_t>(static_cast<std::int64_t>(x - static_cast<float>(r)));
  return static_cast<std::int32_t>(static_cast<std::int64_t>(x + static_cast<float>(5 - r)));
}

int LengthToleranceCode(std::int32_t length) {
  if (length <= 5000) return 10;
  if (length <= 10000) return 20;
  return 30;
}

}  // namespace girdex

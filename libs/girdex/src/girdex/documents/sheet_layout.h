#pragma once

#include <cstdint>

// Where things go on a detail sheet, and the run mode that decides it.
namespace girdex {

inline constexpr std::uint8_t kModeDetailing = 0;
inline constexpr std::uint8_t kModeCnc = 1;

// The documentation engine's mode (module-wide): detailing or CNC data preparation. It keeps its
// value until the next run sets it.
std::uint8_t DocumentMode();
void SetDocumentMode(std::uint8_t mode);

struct ViewOrigin {
  double x, y;
};
// Origin of view `index` (1..3) on a sheet holding `views` views, in the current mode.
ViewOrigin GetViewOrigin(int index, int views);
ViewOrigin GetViewOrigin(int index, int views, std::uint8_t mode);

// Sheet formats (host codes) of detail drawings.
inline constexpr std::uint8_t kFormatA2 = 2;
inline constexpr std::uint8_t kFormatA3 = 3;
inline constexpr std::uint8_t kFormatA4 = 4;
struct DetailSheet {
  std::uint8_t format;
  std::uint8_t orientation;
  bool small;
};
// A detail with fewer than 6 holes goes on the small upright sheet.
DetailSheet DetailSheetFor(int holes);

// The length rounded to 5 mm: 1237.6 gives 1235, 1238.2 gives 1240.
std::int32_t RoundTo5(float x);
// The tolerance code of a length: 10 up to 5000 mm, 20 up to 10000, 30 above (deviations of 1, 2, 3).
int LengthToleranceCode(std::int32_t length);

}  // namespace girdex

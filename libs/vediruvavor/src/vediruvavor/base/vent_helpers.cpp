/*
 * Stateless helpers: angles brought into one turn and compared around the circle, rounding to a
 * step, a moment packed into a double, and the texts built from system kinds, element types and
 * view records. AngleGap and ViewTitle both reduce angles through DegreesInTurn, so an angle
 * stored past a full turn gives the same gap and the same title as its reduced form. The lookups
 * show no message for a value out of range; they answer an empty text or 0.
 */
#include "vediruvavor/base/vent_helpers.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "vediruvavor/dbfiles/database_files.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "platform/clock.h"

namespace vent {

void NormAngle360(double& angle) {
  if (!std::isfinite(angle)) {
    angle = 0;
    return;
  }
  // Whole turns beyond the last one change nothing: the snap to 0 near a full turn can only
  // happen on the last turn down, so large angles start there instead of stepping through all.
  if (angle >= 720.0) angle = std::fmod(angle, 360.0) + 360.0;
  // fmod keeps the sign, so -800 becomes -80 and one step of the loop brings it to 280.
  if (angle < -360.0) angle = std::fmod(angle, 360.0);
  for (;;) {
    // Tested again after each step, so -0.05 first becomes 359.95 and then 0, and 719.95 comes
    // down to 359.95 and ends at 0 too.
    if (std::fabs(angle - 360.0) < 0.1) angle = 0;
    if (angle < 0) {
      angle += 360.0;
    } else if (angle >= 360.0) {
      angle -= 360.0;
    } else {
      return;
    }
  }
}

double AngleGap(double a, double b) {
  const double d = DegreesInTurn(a - b);
  // For 350 and 10 the reduced difference is 340, more than half a turn, so the gap is 20; with
  // the arguments swapped it is 20 at once.
  return d > 180 ? 360 - d : d;
}

double RoundToStep(double value, double step) {
  if (step == 0) return value;
  // With step 5, 12.5 gives 2.5 and stays at 10, 13 gives 2.6 and goes to 15, and -13 gives -2.6
  // and ends at -10.
  const double q = value / step;
  double n = std::trunc(q);
  // An exact half rounds down; a negative fraction never rounds, so negatives go toward zero.
  if (q - n > 0.5) n += 1;
  return n * step;
}

double DateTimeStamp(const std::tm& t, int milliseconds) {
  // Without padding, 11 January and 1 November both begin their month and day with "111". The
  // digits number at most 15 for ordinary times, which a double holds exactly.
  char text[64];
  std::snprintf(text, sizeof text, "%d%d%d%d%d%d%d.0", t.tm_year % 100, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                t.tm_sec, milliseconds);
  return std::strtod(text, nullptr);
}

double DateTimeStamp() {
  const auto now = platform::Now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return DateTimeStamp(platform::LocalTime(now), static_cast<int>(ms));
}

std::string SystemLabel(int kind, int number) {
  if (number < 0) return {};
  if (kind == kSystemExhaust) return "В" + std::to_string(number);
  if (kind == kSystemSupply) return "П" + std::to_string(number);
  return {};
}

int TypeNameId(int type) {
  // Indexed by type - 1, so the order follows the element types and must not be sorted: index 22
  // holds 1950 between larger ids.
  static constexpr std::array<int, 30> kIds = {1000, 1050, 1100, 1250, 1300, 1350, 1400, 1450, 1500, 1550,
                                               1600, 1650, 1700, 1750, 1800, 2150, 2200, 2350, 2400, 2450,
                                               2475, 2525, 1950, 5000, 2550, 2575, 2600, 2625, 2650, 2675};
  return type >= types::kRectDuct && type <= types::kRoundSilencer ? kIds[static_cast<std::size_t>(type - 1)] : 0;
}

std::string ListFileName(const std::string& databasePath, int n) { return files::ListFilePath(databasePath, n); }

std::string ViewTitle(const ViewRecord& record, const std::string& baseViewName) {
  // strnlen bounds the copy, as a completely filled field may have no terminator.
  std::string title(record.systemText, strnlen(record.systemText, sizeof record.systemText));
  if (record.systemKind == kSystemNone) return title;
  title += " - ";
  if (record.sectionFlag == 0) return title + baseViewName;
  char section[96];
  std::snprintf(section, sizeof section, "Разрез: Угол %.2f, Коэф. %.2f", DegreesInTurn(record.firstValue),
                record.secondValue);
  return title + section;
}

}  // namespace vent

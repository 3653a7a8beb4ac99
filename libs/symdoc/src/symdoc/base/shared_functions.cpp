/*
 * Number texts, saturating integers, plane geometry and icon lookup for the dialogs and symbols.
 * The functions keep no state between calls and answer unusable input with a fallback value
 * instead of an error. The geometry tests share one absolute tolerance of 0.0001, which sorts out
 * nearly vertical or horizontal lines before a slope is used.
 */
#include "symdoc/base/shared_functions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "platform/numtext.h"

namespace symdoc {
namespace {

constexpr double kTolerance = 0.0001;
constexpr int kNoIcon = 0xFFFF;

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

}  // namespace

std::int32_t LeadingInt32(std::string_view text) {
  static_assert(sizeof(int) == sizeof(std::int32_t), "the leading integer saturates at the int range");
  return platform::ParseLeadingInt(text);
}

std::int32_t NegatedInt32(std::int32_t v) {
  // Plain negation of -2147483648 would overflow, which is undefined for a signed integer; here it
  // gives 2147483647.
  return v == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -v;
}

std::int32_t MagnitudeInt32(std::int32_t v) { return v < 0 ? NegatedInt32(v) : v; }

std::string FormatNumber(double value) {
  char buffer[64];
  // %g keeps six significant digits, so a whole 1234567 would come out as 1.23457e+06. Whole
  // numbers below 1e15 therefore print in full, and 2.5 takes the other branch.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%g", value);
  }
  return buffer;
}

void CleanNumberText(std::string& text) {
  std::string kept;
  bool point = false;
  // ".1a2.3.4" becomes "12.34": the leading point, the letter and the second point are dropped. A
  // minus sign goes the same way.
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      kept += c;
    } else if (c == '.' && !point && !kept.empty()) {
      // A point in the first place is dropped; the first one after a digit is kept.
      point = true;
      kept += c;
    }
  }
  text = kept;
}

bool IsNumberText(const std::string& text) {
  if (text.empty() || text.front() == '.') return false;
  int points = 0;
  for (char c : text) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  // A closing point is accepted, so "5." passes while "1.2.3" does not.
  return points <= 1;
}

double ParseScaleRatio(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos) return 0;
  // strtod gives 0 for a part without a number, and "1 : 2" gives 0.5 once the blanks are trimmed.
  const double a = std::strtod(Trimmed(text.substr(0, colon)).c_str(), nullptr);
  const double b = std::strtod(Trimmed(text.substr(colon + 1)).c_str(), nullptr);
  return b == 0 ? 0 : a / b;
}

double SignOf(double value) { return value >= 0 ? 1.0 : -1.0; }

double AngleOf(Vec2 v) {
  if (std::fabs(v.x) <= kTolerance) return v.y > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  return std::atan2(v.y, v.x);
}

// Several turns are taken off one by one: 5 pi goes to 3 pi and then to pi.
void NormalizeAngle(double& angle) {
  while (angle >= 2 * std::numbers::pi) angle -= 2 * std::numbers::pi;
}

void RotateVector(Vec2& v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // Both coordinates are computed from the old v before the assignment. A quarter turn takes (1,
  // 0) to (0, 1), apart from rounding.
  v = {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 ProjectPointOnLine(Vec2 a, Vec2 p, Vec2 b) {
  if (std::fabs(a.y - b.y) <= kTolerance) return {p.x, a.y};
  if (std::fabs(a.x - b.x) <= kTolerance) return {a.x, p.y};
  // The tests above guarantee that dy is not 0, also when a and b coincide. For a (0, 0), b (2, 2)
  // and p (2, 0), x is (0 + 8 + 0) / 8 = 1 and y is 0 + 1 * 2 / 2 = 1.
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double x = (dx * dy * (p.y - a.y) + dx * dx * p.x + dy * dy * a.x) / (dx * dx + dy * dy);
  return {x, p.y + (p.x - x) * dx / dy};
}

int SideOfLine(Vec2 a, Vec2 b, Vec2 p) {
  if (std::fabs(a.x - b.x) <= kTolerance) {
    if (p.x >= a.x) return 1;
    return a.x - p.x <= kTolerance ? 0 : -1;
  }
  const double k = (b.y - a.y) / (b.x - a.x);
  const double yl = a.y + k * (p.x - a.x);
  if (yl <= p.y) return 1;
  return yl - p.y <= kTolerance ? 0 : -1;
}

int ArrowIconId(int endType) {
  static constexpr int icons[] = {268, 269, 270, 316, 317};
  return endType >= 0 && endType < 5 ? icons[endType] : kNoIcon;
}

int ChainEndIconId(int type) {
  static constexpr int icons[] = {236, 234, 235, 238, 237};
  return type >= 0 && type < 5 ? icons[type] : kNoIcon;
}

}  // namespace symdoc

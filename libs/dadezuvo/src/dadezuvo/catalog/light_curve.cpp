/*
 * Turns seven values per plane of a luminaire's light curve into the scale, rings and outline of a
 * polar diagram. SetCurve fills the values from a catalogue record and Prepare then derives the
 * angle step, the planes to show and the scale from them, so Prepare must run again after each
 * SetCurve.
 */
#include "dadezuvo/catalog/light_curve.h"

#include <cmath>

namespace dadezuvo {

namespace {

constexpr double kCurveDegree = 3.14159265358979323846 / 180.0;
constexpr double kSamePoint = 0.1;

}  // namespace

CurveScale ComputeScale(int greatest) {
  if (greatest < 10) return {10, 1};
  if (greatest < 50) return {50, 10};
  if (greatest < 100) return {100, 50};
  // From 100 on, the first digit is raised by one: 1234 has the unit 10 and the first digit 1,
  // giving a maximum of 2000 and a ring step of 500. An exact 200 gives 300.
  int digits = 0, first = greatest;
  long long unit = 1;
  for (int v = greatest; v > 0; v /= 10) ++digits;
  for (int i = 3; i < digits; ++i) {
    first /= 10;
    unit *= 10;
  }
  first /= 100;
  return {static_cast<int>((first + 1) * 100 * unit), static_cast<int>(50 * unit)};
}

int CurveAngleStep(const std::string& curveType) {
  // The Cyrillic and Latin letters look alike but differ in bytes, so both are searched. Seven
  // values at 30 degrees span 0 to 180, at 15 degrees 0 to 90.
  for (const char* letter : {"М", "С", "M", "C"}) {
    if (curveType.find(letter) != std::string::npos) return 30;
  }
  return 15;
}

std::vector<CurvePoint> CurveOutline(const std::array<std::int32_t, 7>& values, int angleStep) {
  std::vector<CurvePoint> points;
  std::vector<CurvePoint> whole;
  for (int j = 6; j >= 0; --j) {
    const double angle = j * angleStep * kCurveDegree;
    const double value = values[static_cast<std::size_t>(j)];
    const CurvePoint p{std::sin(angle) * value, -std::cos(angle) * value};
    // Points that nearly coincide are merged, so a run of zero values leaves a single point at the
    // centre.
    if (!points.empty() && std::hypot(p.x - points.back().x, p.y - points.back().y) <= kSamePoint) continue;
    points.push_back(p);
    whole.push_back({std::trunc(p.x), std::trunc(p.y)});
  }
  // The mirrored half runs back from the point before the last, so the point at the bottom of the
  // axis is not doubled. It uses the truncated coordinates.
  for (std::size_t i = whole.size(); i-- > 1;) points.push_back({-whole[i - 1].x, whole[i - 1].y});
  return points;
}

std::vector<double> RingRadii(const CurveScale& scale) {
  std::vector<double> radii;
  if (scale.ringStep <= 0) return radii;
  // Rounds up so that the last ring reaches the maximum: 100 with a step of 50 gives 2 rings.
  const int rings = (scale.maximum + scale.ringStep - 1) / scale.ringStep;
  for (int i = 1; i <= rings; ++i) radii.push_back(static_cast<double>(i) * scale.ringStep);
  return radii;
}

}  // namespace dadezuvo

#include <algorithm>

#include "libkit/whole_number.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

void CLightCurveView::SetCurve(const std::vector<std::string>& record) {
  const auto at = [&record](std::size_t column) {
    // Columns beyond a short record read as empty text.
    return column < record.size() ? record[column] : std::string();
  };
  curveType = at(45);
  for (std::size_t i = 0; i < 7; ++i) {
    transverse[i] = libkit::WholeOr0<std::int32_t>(appbase::StrToReal(at(46 + i)));
    longitudinal[i] = libkit::WholeOr0<std::int32_t>(appbase::StrToReal(at(53 + i)));
  }
}

bool CLightCurveView::HasCurve() {
  const auto any = [](const std::array<std::int32_t, 7>& v) {
    return std::any_of(v.begin(), v.end(), [](std::int32_t x) { return x != 0; });
  };
  // Both flags are stored before the result is formed, so each plane can be shown on its own.
  transverseShown = any(transverse);
  longitudinalShown = any(longitudinal);
  return transverseShown || longitudinalShown;
}

bool CLightCurveView::Prepare() {
  angleStep = CurveAngleStep(curveType);
  int greatest = 0;
  for (std::size_t i = 0; i < 7; ++i) greatest = std::max({greatest, transverse[i], longitudinal[i]});
  const bool any = HasCurve();
  // Without a curve the previous scale stays in place.
  if (any) scale = ComputeScale(greatest);
  return any;
}

}  // namespace dadezuvo

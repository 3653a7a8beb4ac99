#include "dadezuvo/pointcalc/point_method.h"

#include <cmath>
#include <optional>

#include "libkit/plane_geometry.h"
#include "platform/codepage.h"

namespace dadezuvo {

namespace {

constexpr double kMinNormal = 0.01;     // mm, the perpendicular distance never below it
constexpr double kMinDistance = 0.001;  // mm
constexpr double kInCeilingPlane = 1.0;  // mm: a luminaire this close under the ceiling lies in its plane
constexpr double kMinHeight = 0.001;
constexpr double kMinReportedMin = 0.01;
constexpr double kMinReduction = 0.03;
constexpr double kMetresPerMm = 0.001;
constexpr int kHalfSphereStep = 2, kFullSphereStep = 1;

constexpr int kTextNoLamps = 9265, kTextNoRoom = 9266, kTextNoHeight = 9267, kTextNoGrid = 9268;

std::vector<double> Axis(int count, double from, double to) {
  std::vector<double> values(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = from + i * (to - from) / (count - 1);
  return values;
}

struct Point3 {
  double x, y, z;
};

// The grid of a surface: its row and column axes, the point (i, j) and the perpendicular distance of
// a luminaire from it.
struct SurfaceGrid {
  int rowAxis, colAxis;
};

SurfaceGrid GridOf(int s) {
  switch (s) {
    case surface::kWork:
    case surface::kCeiling: return {axis::kX, axis::kY};
    case surface::kWallY0:
    case surface::kWallYB: return {axis::kX, axis::kZ};
    default: return {axis::kY, axis::kZ};
  }
}

Point3 PointOf(int s, const PointRoom& room, double u, double v) {
  switch (s) {
    case surface::kWork: return {u, v, room.hw};
    case surface::kWallY0: return {u, 0, v};
    case surface::kWallX0: return {0, u, v};
    case surface::kCeiling: return {u, v, room.h};
    case surface::kWallYB: return {u, room.b, v};
    default: return {room.a, u, v};
  }
}

double NormalOf(int s, const PointRoom& room, double xl, double yl, double zl) {
  switch (s) {
    case surface::kWork: return zl - room.hw;
    case surface::kWallY0: return yl;
    case surface::kWallX0: return xl;
    case surface::kCeiling: return room.h - zl;
    case surface::kWallYB: return room.b - yl;
    default: return room.a - xl;
  }
}

// What one included luminaire brings to every point, fixed for the run.
struct LampTerm {
  double x, y, z;
  IntensityPolynomial poly;  // fixed per luminaire, so each point only evaluates it
  int step;
  double flux, eff;
  std::string curve;
};

// A wall point gets the luminaire's intensity toward it: at the ray's angle from the luminaire's
// downward axis, which the curve's angles are counted from (the incidence on the wall stays the cosine
// to its normal). A half-sphere curve sends nothing above the luminaire's plane.
double IntensityToward(const LampTerm& lamp, const Point3& p, double d) {
  const double cosine = (lamp.z - p.z) / d;
  if (lamp.step != kFullSphereStep && cosine < 0) return 0;
  return EvalPolynomial(lamp.poly, lamp.step, cosine);
}

}  // namespace

PointAxes MakePointAxes(const PointRoom& room, const PointGridCounts& counts) {
  PointAxes axes;
  axes[axis::kX] = Axis(counts.x, 0, room.a);
  axes[axis::kY] = Axis(counts.y, 0, room.b);
  axes[axis::kZ] = Axis(counts.z, room.hw, room.h);
  axes[axis::kXReversed].assign(axes[axis::kX].rbegin(), axes[axis::kX].rend());
  axes[axis::kYReversed].assign(axes[axis::kY].rbegin(), axes[axis::kY].rend());
  return axes;
}

bool SurfaceComputed(int s, bool walls, bool ceiling) {
  if (s == surface::kWork) return true;
  if (s == surface::kCeiling) return ceiling;
  return walls;
}

IntensityPolynomial IntensityCoefficients(const SphereMatrix& matrix, const IntensityTable& t) {
  IntensityPolynomial a{};
  for (std::size_t k = 0; k < a.size(); ++k)
    for (std::size_t j = 0; j < t.size(); ++j) a[k] += matrix[k][j] * t[j];
  return a;
}

double EvalPolynomial(const IntensityPolynomial& a, int step, double c) {
  double intensity = 0;
  double power = 1;
  for (double coefficient : a) {
    intensity += coefficient * power;
    for (int n = 0; n < step; ++n) power *= c;
  }
  return intensity;
}

double EvalIntensity(const SphereMatrix& matrix, int step, double c, const IntensityTable& t) {
  return EvalPolynomial(IntensityCoefficients(matrix, t), step, c);
}

bool UsesFullSphere(const std::string& curveType) {
  const std::u32string chars = platform::Utf8ToCodePoints(curveType);
  if (chars.empty()) return false;
  const char32_t first = chars[0];
  return first == U'М' || first == U'M' || first == U'С' || first == U'C';
}

double ReportedMin(double smallest) {
  const double reported = smallest - kMinReduction * smallest;
  return std::fabs(reported) < kMinReportedMin ? -kMinReportedMin : reported;
}

PointMethodResult RunPointMethod(const PointMethodInput& input) {
  PointMethodResult result;
  const PointRoom& room = input.room;
  if (input.lamps.empty()) return result.code = kPointRoomEmpty, result;
  if (room.h < kMinHeight) return result.code = kPointNoHeight, result;
  if (input.counts.x <= 1 || input.counts.y <= 1 || input.counts.z <= 1) return result.code = kPointNoGrid, result;
  result.axes = MakePointAxes(room, input.counts);

  // The luminaires that count, in list order; the first one's height and curve give η and η0 for
  // every point, so they are looked up once for the run.
  std::vector<LampTerm> terms;
  for (const PointLamp& entry : input.lamps) {
    if (entry.Excluded() || !entry.lamp) continue;
    const CLampTypeData& lamp = *entry.lamp;
    if (room.hw > lamp.mountingHeight) {
      result.below = true;
      continue;
    }
    const bool full = UsesFullSphere(lamp.curveType);
    const int variant = entry.effVariant >= 0 && entry.effVariant < 3 ? entry.effVariant : 0;
    terms.push_back({entry.x, entry.y, lamp.mountingHeight,
                     IntensityCoefficients(full ? input.fullSphere : input.halfSphere, lamp.transverse),
                     full ? kFullSphereStep : kHalfSphereStep, lamp.Flux(),
                     static_cast<double>(lamp.efficiency[static_cast<std::size_t>(variant)]), lamp.curveType});
  }
  result.counted = !terms.empty();

  std::optional<UseFactorResult> useFactor;
  if (result.counted) {
    static const std::vector<UseFactorRow> kNoRows;
    useFactor = CalcUseFactor(input.useFactors ? *input.useFactors : kNoRows, room.a, room.b, terms.front().z,
                              room.hw, terms.front().curve, room.reflect, true, true);
  }
  const bool lit = useFactor && useFactor->code >= kPointOk;
  const double eta = lit ? useFactor->eta : 0;
  const double eta0 = lit ? useFactor->eta0 : 0;

  for (int s = 0; s < surface::kCount; ++s) {
    if (!SurfaceComputed(s, input.walls, input.ceiling)) continue;
    if (input.onSurface) input.onSurface(s);
    SurfaceValues& values = result.surfaces[static_cast<std::size_t>(s)];
    values.computed = true;
    const SurfaceGrid grid = GridOf(s);
    const std::vector<double>& us = result.axes[static_cast<std::size_t>(grid.rowAxis)];
    const std::vector<double>& vs = result.axes[static_cast<std::size_t>(grid.colAxis)];
    double smallest = 0, largest = 0, sum = 0;
    std::size_t points = 0;
    values.rows.reserve(us.size());
    for (double u : us) {
      std::vector<double> row;
      row.reserve(vs.size());
      for (double v : vs) {
        const Point3 p = PointOf(s, room, u, v);
        double e = 0;
        if (lit) {
          for (const LampTerm& lamp : terms) {
            double hn = NormalOf(s, room, lamp.x, lamp.y, lamp.z);
            // A luminaire in the ceiling's plane gives the ceiling nothing: raised to the clamp it
            // would light it with some 10^22 lx.
            if (s == surface::kCeiling && hn < kInCeilingPlane) continue;
            if (hn < kMinNormal) hn = kMinNormal;
            double d = libkit::Distance3D(lamp.x, lamp.y, lamp.z, p.x, p.y, p.z);
            if (d < kMinDistance) d = kMinDistance;
            const double c = hn / d;
            const double intensity = s == surface::kWork || s == surface::kCeiling ? EvalPolynomial(lamp.poly, lamp.step, c)
                                                                                    : IntensityToward(lamp, p, d);
            const double hm = hn * kMetresPerMm;
            double term = intensity * c * c * c / (hm * hm) * lamp.flux * lamp.eff / (room.kz * 1000);
            // Without a zero-reflectance factor the reflected light is left as it is.
            if (eta0 != 0) term = term / eta0 * eta;
            e += term;
          }
        }
        row.push_back(e);
        if (points == 0 || e < smallest) smallest = e;
        if (points == 0 || e > largest) largest = e;
        sum += e;
        ++points;
      }
      values.rows.push_back(std::move(row));
    }
    if (points > 0) {
      values.eMin = ReportedMin(smallest);
      values.eMax = largest;
    }
    values.eAvg = points > 0 ? sum / static_cast<double>(points) : 0;
  }
  result.code = result.counted ? kPointOk : kPointNoLamps;
  return result;
}

int PointErrorTextId(int code) {
  switch (code) {
    case kPointNoLamps:
    case kPointRoomEmpty: return kTextNoLamps;
    case kPointNoRoom: return kTextNoRoom;
    case kPointNoHeight: return kTextNoHeight;
    case kPointNoGrid: return kTextNoGrid;
    default: return 0;
  }
}

}  // namespace dadezuvo

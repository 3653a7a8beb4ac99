#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dadezuvo/catalog/lamp_type_data.h"
#include "hostapi/types.h"
#include "dadezuvo/pointcalc/sphere_matrix.h"
#include "dadezuvo/tables/use_factor.h"

namespace dadezuvo {

// Results of the point calculation: 1 success, the negative codes each with one message.
inline constexpr int kPointOk = 1;
inline constexpr int kPointNoLamps = -1;    // no luminaire row, or no luminaire counted
inline constexpr int kPointNoRoom = -2;
inline constexpr int kPointRoomEmpty = -3;  // the room holds no luminaire entry
inline constexpr int kPointNoHeight = -4;
inline constexpr int kPointNoGrid = -5;

// The six surfaces in the order they are computed.
namespace surface {
inline constexpr int kWork = 0, kWallY0 = 1, kWallX0 = 2, kCeiling = 3, kWallYB = 4, kWallXA = 5;
inline constexpr int kCount = 6;
}  // namespace surface

// The calculation axes: X, Y, Z, then X and Y reversed.
namespace axis {
inline constexpr int kX = 0, kY = 1, kZ = 2, kXReversed = 3, kYReversed = 4;
inline constexpr int kCount = 5;
}  // namespace axis
using PointAxes = std::array<std::vector<double>, axis::kCount>;

// The room in its own frame (mm): corner at the origin, X along the length A, Y along the width B.
struct PointRoom {
  double a = 0, b = 0, h = 0;
  double hw = 0;  // working-surface height
  double kz = 1;  // reserve factor
  Reflectances reflect;
};

// One luminaire entry of the room.
struct PointLamp {
  std::string markText = "1";  // "0" leaves the luminaire out
  int effVariant = 0;          // which of the three efficiencies
  double x = 0, y = 0;         // along the length and the width, mm
  const CLampTypeData* lamp = nullptr;
  dt::reference objectRef = 0;  // the luminaire on the drawing

  bool Excluded() const { return markText == "0"; }
};

struct PointGridCounts {
  int x = 11, y = 9, z = 7;
};

struct PointMethodInput {
  PointRoom room;
  std::vector<PointLamp> lamps;
  PointGridCounts counts;
  bool walls = false, ceiling = false;
  SphereMatrix halfSphere{}, fullSphere{};
  const std::vector<UseFactorRow>* useFactors = nullptr;
  // Called before each computed surface (the progress window's step).
  std::function<void(int surfaceIndex)> onSurface;
};

// The values of one surface: row i, column j is grid point (i, j); −1 statistics and no rows when
// the surface is not computed.
struct SurfaceValues {
  bool computed = false;
  std::vector<std::vector<double>> rows;
  double eMin = -1, eMax = -1, eAvg = -1;
};

struct PointMethodResult {
  int code = kPointNoLamps;
  bool counted = false;  // some luminaire added to a point
  bool below = false;    // some luminaire hangs below the working surface
  PointAxes axes;
  std::array<SurfaceValues, surface::kCount> surfaces;
};

// The axes of a room for the grid counts (each at least 2).
PointAxes MakePointAxes(const PointRoom& room, const PointGridCounts& counts);

// Whether a surface is computed with these options: the working surface always.
bool SurfaceComputed(int surfaceIndex, bool walls, bool ceiling);

using IntensityTable = std::array<std::int32_t, kSphereTerms>;
using IntensityPolynomial = std::array<double, kSphereTerms>;

// The polynomial's coefficients: the matrix times the tabulated intensities.
IntensityPolynomial IntensityCoefficients(const SphereMatrix& matrix, const IntensityTable& t);

// The luminous intensity at cosine c: Σ a_k·c^(step·k).
double EvalPolynomial(const IntensityPolynomial& a, int step, double c);
double EvalIntensity(const SphereMatrix& matrix, int step, double c, const IntensityTable& t);

// True for a curve type whose first letter (М, M, С, C) asks for the full-sphere matrix.
bool UsesFullSphere(const std::string& curveType);

// The reported minimum: 3 % below the smallest value, −0.01 when that is nearly 0.
double ReportedMin(double smallest);

// The illuminance of every point of the chosen surfaces from the luminaires of one room: checks the
// room (−3, −4, −5), fills the axes and sums the direct light of each included luminaire scaled by
// η/η0 of the room. −1 when no luminaire was counted (below tells whether all hung too low).
PointMethodResult RunPointMethod(const PointMethodInput& input);

// The message of a point-calculation code; 0 for none.
int PointErrorTextId(int code);

}  // namespace dadezuvo

#pragma once

#include <string>
#include <vector>

#include "dadezuvo/tables/lighting_tables.h"

namespace dadezuvo {

// Error codes of the luminaire-group calculation: -1..-6 are the group dialog's input checks, -7..-10
// the utilization-factor lookup's. 1 is success.
inline constexpr int kGroupOk = 1;
inline constexpr int kErrNoLamp = -1;
inline constexpr int kErrNoRoom = -2;
inline constexpr int kErrFluxTooSmall = -3;
inline constexpr int kErrNoReserveFactor = -4;
inline constexpr int kErrAreaTooSmall = -5;
inline constexpr int kErrIrregularityTooSmall = -6;
inline constexpr int kErrHeightTooSmall = -7;
inline constexpr int kErrBelowWorkSurface = -8;
inline constexpr int kErrRoomTooSmall = -9;
inline constexpr int kErrNoUseFactor = -10;

// The room index i = A·B / ((A + B)·|H − hw|).
double RoomIndex(double a, double b, double h, double hw);

struct Reflectances {
  double ceiling = 0;
  double wall = 0;
  double floor = 0;
};

struct UseFactorResult {
  int code = kErrNoUseFactor;
  double eta = 0;
  // The factor without reflected light (rows with a reflectance 0), when it was asked for.
  double eta0 = 0;
  // True when η came from rows of another curve type found by the curve's first letters; usedName is
  // that type, which the group dialog tells the user.
  bool byPrefix = false;
  std::string usedName;
};

// The utilization factor of a room for a luminaire curve type: the row of the curve (else of a type
// holding it, else of a type holding its first letters) at the given reflectances whose room index is
// nearest to the room's; among equally near rows the earlier one.
// With `betweenSets`, reflectances that no row of the type holds take the factor estimated from the
// type's tabulated reflectance sets (`EstimateBetweenSets`) instead of failing.
UseFactorResult CalcUseFactor(const std::vector<UseFactorRow>& rows, double a, double b, double h, double hw,
                              const std::string& curve, const Reflectances& reflect, bool wantZeroReflectance,
                              bool betweenSets = false);

// η of one reflectance set (at the room index nearest the room's).
struct ReflectanceSetFactor {
  Reflectances reflect;
  double eta = 0;
};
// η at reflectances between (or beyond) the tabulated sets: the plane η = k0 + k1·ceiling + k2·wall +
// k3·floor fitted to the sets by least squares, kept between the smallest tabulated η and 1. With
// fewer sets than the plane needs (or sets on one line), the nearest set's η. 0 without sets.
double EstimateBetweenSets(const std::vector<ReflectanceSetFactor>& sets, const Reflectances& reflect);

// The string id of an error code's message; 0 for other codes.
int GroupErrorTextId(int code);
// Shows the message of an error code as a host message; nothing for other codes.
void ShowGroupError(int code);

}  // namespace dadezuvo

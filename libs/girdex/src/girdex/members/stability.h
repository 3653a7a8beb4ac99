#pragma once

#include <string>
#include <vector>

#include "girdex/base/records.h"

// The member's free length between the holes of its joints and its stability check.
namespace girdex {

inline constexpr const char* kCoefTable = "coef.loa";
// Slenderness values the buckling table holds: 10 up to (not including) this bound.
inline constexpr int kSlendernessMin = 10;
inline constexpr int kSlendernessBound = 220;

// The greatest stretch between neighbouring holes and the ends; `length` without holes.
double FreeLength(std::vector<float> positions, double length);
// λ: the free length over the radius of gyration (cm) cut to a whole number; kSlendernessBound for
// any λ at or beyond it (however large), -1 without a radius.
int Slenderness(double freeLength, double gyrationRadius);
// The steel class of the buckling table for a grade index; 0 when the table has none.
int SteelClass(int grade);

// One row of the buckling table.
struct BucklingRow {
  int l = 0;
  double phi = 0;
  double resistance = 0;  // MPa
};
// Whether the load keeps within the design resistance, φ interpolated between rows a and b.
bool LoadWithin(const ProfileStruct& block, int lambda, const BucklingRow& a, const BucklingRow& b);
// The check against coef.loa; appends its texts to `errors` and answers false when the load is too
// high. A table that is not there passes with its text.
bool CheckLoad(const ProfileStruct& block, double freeLength, std::vector<std::string>& errors);

}  // namespace girdex

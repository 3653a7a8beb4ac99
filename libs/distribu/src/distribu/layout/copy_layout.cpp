/*
 * Plain arithmetic for copies along one axis, with no state and no host calls. ChooseAxis turns
 * the cursor into an axis, a side and a length, AxisCopyCount turns the length into copies per
 * side, and AxisPositions turns that count into places. The places are in the layout's own
 * unturned frame, with the first copy at the origin.
 */
#include "distribu/layout/copy_layout.h"

#include <cmath>

namespace distribu {
namespace {

constexpr double kSameFoot = 0.1;

double SizeAlong(int axis, double width, double height) { return axis == kAxisX ? width : height; }

// Projects p onto the line through a at the given angle; t is the signed distance from a along it.
Pt Foot(Pt p, Pt a, double angle) {
  const double c = std::cos(angle * M_PI / 180.0), s = std::sin(angle * M_PI / 180.0);
  const double t = (p.x - a.x) * c + (p.y - a.y) * s;
  return {a.x + t * c, a.y + t * s};
}

double Normalized(double angle) {
  // fmod keeps the sign of its first argument, so -90 stays -90 here and becomes 270 below.
  angle = std::fmod(angle, 360.0);
  return angle < 0 ? angle + 360.0 : angle;
}

}  // namespace

zavizadu::DistribParam OwnDistribDefaults() {
  zavizadu::DistribParam own;
  own.bDrawInsideContur = 0;
  own.dDistBeetwenObjX = 10.0;
  return own;
}

zavizadu::DistribParam TakeDistribBlock(const zavizadu::DistribParam& block) {
  zavizadu::DistribParam taken = block;
  const zavizadu::DistribParam defaults;
  if (taken.nCountObjInOneDirFix < 0 || taken.nCountObjInOneDirFix > kMostFixedCount)
    taken.nCountObjInOneDirFix = defaults.nCountObjInOneDirFix;
  for (double* d : {&taken.dDistBeetwenObjX, &taken.dDistBeetwenObjY}) {
    // Written as a negated range so that NaN, which fails both comparisons, is also replaced by 0.
    if (!(*d >= 0 && *d <= kMostDistance)) *d = 0;
  }
  return taken;
}

double AxisStep(const zavizadu::DistribParam& settings, int axis, double width, double height) {
  const double d = settings.dDistBeetwenObjX;
  return settings.bDistByPoint ? d : SizeAlong(axis, width, height) + d;
}

int AxisCopyCount(const zavizadu::DistribParam& settings, double length, int axis, double width, double height) {
  if (!settings.bLimCount) {
    // Half a copy is taken off because the first one is centred on the base point. Length 95,
    // width 20 and step 30 give a reach of 85 and trunc(2.83) + 1 = 3 copies.
    const double reach = length - SizeAlong(axis, width, height) / 2;
    const double step = AxisStep(settings, axis, width, height);
    if (!(reach >= 0) || !(step > 0)) return 0;
    const double copies = std::trunc(reach / step) + 1;
    return copies < kMostCopiesPerSide ? static_cast<int>(copies) : kMostCopiesPerSide;
  }
  // The limit counts the first copy too, and 0 is treated as 1. A limit of 7 gives 3 per side in
  // both directions or 6 in one; 6 in both directions gives 2 per side, five copies in all.
  const int limited = settings.nCountObjInOneDirFix == 0 ? 1 : settings.nCountObjInOneDirFix;
  return settings.bDrawBothDir ? (limited - 1) / 2 : limited - 1;
}

int CountEditValue(const zavizadu::DistribParam& settings, int count) {
  return settings.bDrawBothDir ? 2 * count + 1 : count + 1;
}

double TotalLength(const zavizadu::DistribParam& settings, int count, int axis, double width, double height) {
  const double steps = AxisStep(settings, axis, width, height) * count * (settings.bDrawBothDir ? 2 : 1);
  return steps + SizeAlong(axis, width, height);
}

std::vector<Pt> AxisPositions(const zavizadu::DistribParam& settings, int count, int direction, int axis, double width,
                              double height, bool dropLast) {
  const double step = AxisStep(settings, axis, width, height);
  const int other = settings.bDrawBothDir ? count : 0;
  // The chosen side gets the full count; the opposite one gets it only when both directions are
  // drawn.
  const int positive = direction > 0 ? count : other;
  const int negative = direction > 0 ? other : count;
  std::vector<Pt> positions{{0, 0}};
  const auto side = [&](int cells, double sign) {
    // The outermost cell of a side with the full count is left out on fixing.
    const int laid = dropLast && count >= 1 && cells >= count ? cells - 1 : cells;
    for (int i = 0; i < laid; ++i) {
      const double along = sign * (i + 1) * step;
      positions.push_back(axis == kAxisX ? Pt{along, 0} : Pt{0, along});
    }
  };
  side(positive, 1.0);
  side(negative, -1.0);
  return positions;
}

AxisChoice ChooseAxis(Pt base, double angle, Pt cursor) {
  const Pt foot1 = Foot(cursor, base, angle);
  const Pt foot2 = Foot(cursor, base, angle + 90.0);
  const double d1 = std::hypot(cursor.x - foot1.x, cursor.y - foot1.y);
  const double d2 = std::hypot(cursor.x - foot2.x, cursor.y - foot2.y);
  AxisChoice choice;
  // The nearer axis line wins, and a tie goes to Y. For base (0, 0), angle 0 and cursor (-50, 10)
  // the distances are 10 and 50, so X is chosen with length 50. The point ahead is (50, 0), 100
  // away from the foot, so the direction is -1.
  choice.axis = d1 < d2 ? kAxisX : kAxisY;
  const Pt foot = choice.axis == kAxisX ? foot1 : foot2;
  choice.length = std::hypot(foot.x - base.x, foot.y - base.y);
  const Pt ahead = PolarPoint(base, Normalized(choice.axis == kAxisX ? angle : angle + 90.0), choice.length);
  choice.direction = std::hypot(ahead.x - foot.x, ahead.y - foot.y) <= kSameFoot ? 1 : -1;
  return choice;
}

}  // namespace distribu

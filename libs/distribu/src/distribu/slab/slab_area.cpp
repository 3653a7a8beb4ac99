#include "distribu/slab/slab_area.h"

#include <algorithm>
#include <cmath>

#include "libkit/plane_geometry.h"

namespace distribu {
namespace {

constexpr double kGripTolerance = 0.07;
// How far past the opposite side the cursor must lie before the drag turns over to that side.
constexpr double kPassTolerance = 0.1;

double Rad(double degrees) { return degrees * M_PI / 180.0; }

Pt Mid(Pt a, Pt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

void FillMidpoints(Grips& g) {
  g[1] = Mid(g[0], g[2]);
  g[3] = Mid(g[2], g[4]);
  g[6] = {g[4].x + (g[0].x - g[2].x), g[4].y + (g[0].y - g[2].y)};
  g[5] = Mid(g[4], g[6]);
  g[7] = Mid(g[6], g[0]);
  g[8] = Mid(g[0], g[4]);
}

// The run of one half (or all) of the counts, from the start or from the end.
void Run(const zavizadu::CPlateParam& plate, const int (&counts)[zavizadu::CPlateParam::kSlabGroups], bool fromStart,
         std::vector<SlabSpot>& out) {
  double position = fromStart ? 0.0 : plate.length;
  for (int k = 0; k < zavizadu::CPlateParam::kSlabGroups && plate.sizes[k] != 0; ++k) {
    for (int j = 0; j < counts[k]; ++j) {
      if (fromStart) position += plate.sizes[k];
      out.push_back({position, plate.sizes[k], k, j == 0});
      position += fromStart ? plate.gap : -(plate.sizes[k] + plate.gap);
    }
  }
}

}  // namespace

Pt PolarPoint(Pt from, double angle, double distance) {
  libkit::PointRec to;
  libkit::PolarPointRec(from.x, from.y, angle, distance, to);
  return {to.x, to.y};
}

Grips AreaGrips(Pt p0, double angle, double length, double width) {
  Grips g;
  g[0] = p0;
  g[2] = PolarPoint(p0, angle, length);
  g[4] = PolarPoint(g[2], angle + 90.0, width);
  FillMidpoints(g);
  return g;
}

void ComputeAreaPoints(Grips& grips, double angle, double length, double width, bool& flip) {
  Pt p0 = grips[0];
  if (flip) {
    p0 = PolarPoint(p0, angle - 90.0, width);
    flip = false;
  }
  grips = AreaGrips(p0, angle, length, width);
}

int GripAt(const Grips& grips, double length, double width, Pt click) {
  const double tolerance = kGripTolerance * std::min(length, width);
  for (int i = 0; i < kGripCount; ++i) {
    if (std::fabs(grips[i].x - click.x) < tolerance && std::fabs(grips[i].y - click.y) < tolerance) return i;
  }
  return -1;
}

Grips DragGrip(const Grips& grips, int& grip, Pt cursor, double angle, double& length, double& width,
               bool lengthFixed, bool widthFixed) {
  if (grip < 0 || grip >= kGripCentre) return grips;
  // The cursor in the area's own frame.
  const double c = std::cos(Rad(angle)), s = std::sin(Rad(angle));
  const double dx = cursor.x - grips[0].x, dy = cursor.y - grips[0].y;
  const double u = dx * c + dy * s, v = -dx * s + dy * c;
  double u0 = 0, v0 = 0, u1 = length, v1 = width;
  // Moves one side to the cursor; answers the side that is dragged afterwards: the opposite one once the
  // cursor has passed it (the dragged side then lies where the opposite one was).
  const auto dragSide = [&](int side) {
    const auto drag = [&](double cursorAt, double& moved, double& opposite, double size, bool fixed, bool below,
                          int opposite_side) {
      if (fixed) {
        moved = cursorAt;
        opposite = below ? cursorAt + size : cursorAt - size;
        return side;
      }
      const bool passed = below ? cursorAt > opposite + kPassTolerance : cursorAt < opposite - kPassTolerance;
      if (passed) {
        moved = opposite;
        opposite = below ? std::max(cursorAt, moved + kMinSlabSide) : std::min(cursorAt, moved - kMinSlabSide);
        return opposite_side;
      }
      moved = below ? std::min(cursorAt, opposite - kMinSlabSide) : std::max(cursorAt, opposite + kMinSlabSide);
      return side;
    };
    switch (side) {
      case 1:  // p0-p2: the near long side
        return drag(v, v0, v1, width, widthFixed, true, 5);
      case 5:  // p4-p6: the far long side
        return drag(v, v1, v0, width, widthFixed, false, 1);
      case 7:  // p6-p0: the start
        return drag(u, u0, u1, length, lengthFixed, true, 3);
      case 3:  // p2-p4: the end
        return drag(u, u1, u0, length, lengthFixed, false, 7);
      default:
        return side;
    }
  };
  // A corner's two sides, and the corner between two sides.
  static constexpr int kCornerSides[4][2] = {{7, 1}, {1, 3}, {3, 5}, {5, 7}};
  const auto cornerOf = [](int a, int b) {
    for (int corner = 0; corner < 4; ++corner) {
      const int* sides = kCornerSides[corner];
      if ((sides[0] == a && sides[1] == b) || (sides[0] == b && sides[1] == a)) return corner * 2;
    }
    return 0;
  };
  if (grip % 2 == 1) {
    grip = dragSide(grip);
  } else {
    const int* sides = kCornerSides[grip / 2];
    const int first = dragSide(sides[0]);
    const int second = dragSide(sides[1]);
    grip = cornerOf(first, second);
  }
  length = u1 - u0;
  width = v1 - v0;
  const Pt origin{grips[0].x + u0 * c - v0 * s, grips[0].y + u0 * s + v0 * c};
  return AreaGrips(origin, angle, length, width);
}

std::vector<SlabSpot> LaySlabs(const zavizadu::CPlateParam& plate) {
  std::vector<SlabSpot> spots;
  if (!plate.ready) return spots;
  if (plate.fromStart && plate.bothEnds) {
    int first[zavizadu::CPlateParam::kSlabGroups], second[zavizadu::CPlateParam::kSlabGroups];
    for (int k = 0; k < zavizadu::CPlateParam::kSlabGroups; ++k) {
      first[k] = (plate.counts[k] + 1) / 2;
      second[k] = plate.counts[k] / 2;
    }
    Run(plate, first, true, spots);
    Run(plate, second, false, spots);
  } else {
    Run(plate, plate.counts, plate.fromStart != 0, spots);
  }
  return spots;
}

double SupportOffset(const zavizadu::CPlateParam& plate) {
  return -static_cast<double>(plate.supportMode != 0 ? plate.supportOffset1 : plate.supportOffset2);
}

}  // namespace distribu

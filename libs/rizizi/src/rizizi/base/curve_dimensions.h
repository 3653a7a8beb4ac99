#pragma once

#include "hostapi/types.h"

namespace rizizi {

// Foot and end of one vertical dimension of a curve (doubles are precise enough for sheet sizes).
struct PointDimen {
  double xa, ya, xb, yb;
};

struct CurveStepDims {
  double x0 = 0, y0 = 0;  // origin of the local system
  double c = 0;           // base level
  double xe = 0, ye = 0;  // end point
  double f = 0;           // point offset base
  double g = 0;           // line level
  double step = 0;
  int count = 0;
  double length = 0;
  bool pointSide = false;
  bool stepSide = false;
  double scale = 1;
  bool atPoint = false;
  bool sort = false;
};

// Dimensions of a curve at equal steps along x: the heights at each step and the steps below.
void DimCurveByStep(dt::reference curve, const CurveStepDims& p);

// Dimensions of n + 1 points dividing a curve into equal parts, from a base point.
void DimCurvePoints(dt::reference curve, double x0, double y0, double c, double d, double length, int n, bool xSide,
                    bool ySide, double scale, bool atPoint);

}  // namespace rizizi

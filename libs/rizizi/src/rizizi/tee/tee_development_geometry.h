#pragma once

#include <vector>

#include "hostapi/records.h"
#include "rizizi/tee/tee_geometry.h"

// The flat pattern of the tee's pipe apart from any drawing: heights on it are measured from the
// pipe's seam, which lies on both horizontal edges.

namespace rizizi {

struct PipeDevelopmentFrame {
  double Dn = 0;     // neutral diameter
  double hc = 0;     // half the circumference of the surface the hole is computed on
  double hn = 0;     // half the development's height
  double ratio = 1;  // neutral over computation radius
  double s0 = 0;     // arc of the seam on the computation surface
  // Height in the view (the development spans -hn..hn) of an arc on the computation surface.
  double ViewHeight(double arc) const { return (arc - s0 + (arc >= s0 ? -hc : hc)) * ratio; }
};
// k: the pipe's neutral-layer coefficient; R: radius of the computation surface.
PipeDevelopmentFrame PipeFrame(double D, double S, double k, double R, double B);

// The hole on the development, in the coordinates of the placement at (0, -hn) (heights 0..2 hn):
// the right edge and then the left edge, each split where it crosses the seam.
struct PipeHoleOutline {
  std::vector<std::vector<dt::MathPoint>> polylines;
  bool crossed = false;  // the right edge crossed the seam
  double xsRight = 0;    // where the right edge meets the seam edges
  double xsLeft = 0;     // where the left edge does
};
PipeHoleOutline PipeHole(const std::vector<Pointt>& right, const std::vector<Pointt>& left,
                         const PipeDevelopmentFrame& f, double x0, double x1);

// Area of the hole: the closed outline of both edges in (x, arc), scaled to the development.
double PipeHoleArea(const std::vector<Pointt>& right, const std::vector<Pointt>& left, double ratio);

}  // namespace rizizi

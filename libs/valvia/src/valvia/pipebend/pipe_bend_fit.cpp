// Fitting a pipe with a bend between picked points of a pipeline.
#include <cmath>

#include "valvia/base/angles.h"
#include "hostapi/geometry.h"
#include "valvia/pipebend/pipe_bend.h"

namespace valvia {
namespace {

// Which side of the directed line through (x1, y1) with a direction a point lies: > 0 left, < 0 right.
double SideOf(double x1, double y1, double direction, double x2, double y2) {
  return dt::CosD(direction) * (y2 - y1) - dt::SinD(direction) * (x2 - x1);
}

}  // namespace

bool CPipeBend::SetLegLengths(double c, double d, bool strict, bool flag) {
  const double alpha = BendAngle();
  // The corner of the tangents lies R·tan(α/2) from O; a half turn has no corner.
  if (alpha <= 0 || alpha >= 180) return false;
  const double T = BendRadius() * std::tan(alpha / 2 * M_PI / 180);
  PipeBendPipePart& p = Pipe();
  p.piece1 = 1;
  if (c > T && d > T) {
    p.piece2 = 1;
    p.bend = 1;
    p.l1 = static_cast<float>((flag ? d : c) - T);
    p.l2 = static_cast<float>((flag ? c : d) - T);
    return true;
  }
  if (strict) return false;
  p.piece2 = 0;
  p.bend = 0;
  p.l1 = static_cast<float>(flag ? d : c);
  return true;
}

bool CPipeBend::FitToPoints(double x1, double y1, double x2, double y2, double angle, int strict) {
  const double f = std::hypot(x2 - x1, y2 - y1);
  bool fitted = false;
  const double alpha = BendAngle();
  if (f > 0.01) {
    double q = angle - 180;  // the first leg, from P1 towards the corner
    NormalizeAngle(q);
    const bool left = SideOf(x1, y1, q, x2, y2) >= 0;  // on the line counts as left
    const bool reach = left ? SideOf(x1, y1, q + alpha, x2, y2) < 0 : SideOf(x1, y1, q - alpha, x2, y2) > 0;
    if (reach && alpha > 0 && alpha < 180) {
      SetTrend(left);
      const double theta = std::fabs(x2 - x1) < 0.001 ? 90.0 : std::atan((y2 - y1) / (x2 - x1)) * 180 / M_PI;
      const double phi = std::fabs(left ? theta - q - alpha : theta - q);
      const double across = dt::SinD(180 - alpha);
      const double c = std::fabs(f * dt::SinD(alpha - phi) / across);
      const double d = std::fabs(f * dt::SinD(phi) / across);
      fitted = SetLegLengths(c, d, strict != 0, left);
    }
  }
  if (fitted) return true;
  if (BendAngle() == 90 || f <= 0.01) return false;
  // A bend whose chord is shorter than the distance is tried at the next angle: 60, then 90.
  const double chord = 2 * BendRadius() * dt::SinD(alpha / 2);
  if (!(chord < f)) return false;
  SetBendAngle(BendAngle() == 60 ? 90 : 60);
  return FitToPoints(x1, y1, x2, y2, angle, strict);
}

bool CPipeBend::FitToThreePoints(float along1, float along2, double x1, double y1, double x2, double y2,
                                 double angle) {
  const float k1 = along1 * 0.33f, k2 = along1 * 0.66f;
  const int before = BendAngle();
  int chosen = before;
  if (along2 < k1) chosen = 45;
  if (along2 > k1 && along2 < k2) chosen = 60;
  if (along2 > k2) chosen = 90;
  if (ThreePointAngle(chosen)) SetBendAngle(chosen);
  if (FitToPoints(x1, y1, x2, y2, angle, 1)) return true;
  SetBendAngle(before);
  return false;
}

}  // namespace valvia

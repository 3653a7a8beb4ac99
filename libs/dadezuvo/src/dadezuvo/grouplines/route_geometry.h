#pragma once

#include <array>
#include <optional>

#include "libkit/plane_geometry.h"

namespace dadezuvo {

using libkit::PointRec;

// The ten reference points of an object: P0..P8 round its turned frame from the frame origin (corners at
// even, side middles at odd indexes, P8 = P0), P9 the centre.
using RefPoints = std::array<PointRec, 10>;
RefPoints RefPointsOfFrame(double x, double y, double angleDeg, double width, double height);

// Connection modes of an object kind (the cable tables' ConnectionCode).
namespace connmode {
inline constexpr int kCentre = 0;
inline constexpr int kOutline = 1;
inline constexpr int kHost = 2;
inline constexpr int kSideSteps = 3;
}  // namespace connmode

// A direction snapped to whole steps of `step` degrees (halves away from zero); a step below 0.01 keeps
// the whole degrees; a full turn reads 0.
double SnapAngle(double value, double step);

// Degrees of the direction from a to b.
double DirectionDeg(const PointRec& a, const PointRec& b);
double Dist(const PointRec& a, const PointRec& b);

// Where the ray from P9 through `toward` leaves the frame outline; the side is 0..3 (P0-P2, P2-P4, P4-P6,
// P6-P8). A crossing within 0.01 of `toward` does not count.
struct CSideCrossing {
  PointRec point;
  int side = -1;
};
std::optional<CSideCrossing> CrossOutline(const RefPoints& p, const PointRec& toward);

// The step of mode 3 on a side: the reciprocal of the view scale, at most a quarter of half the side.
double SideStep(double sideLength, double viewScale);
// Mode 3's point on the side a-b for the point `toward`: a whole number of steps from the side's middle.
PointRec SideStepPoint(const PointRec& a, const PointRec& b, const PointRec& toward, double viewScale);

// The connection point of an object in its mode toward a point; none in mode 1 without a crossing.
// `hostPoint` is what the host reports in mode 2 (P9 when it reports none). `side` receives the side
// crossed in modes 1 and 3.
std::optional<PointRec> ConnectionPoint(int mode, const RefPoints& p, const PointRec& toward, double viewScale,
                                        const std::optional<PointRec>& hostPoint = std::nullopt,
                                        int* side = nullptr);

// A click this close to the last route point draws nothing.
inline constexpr double kSameRoutePoint = 0.01;

}  // namespace dadezuvo

#pragma once

#include <cstdint>

#include "vediruvavor/elements/geometry3d.h"
#include "hostapi/records.h"

namespace vent {

// Duct outlines in the plan of the active document and the plane geometry they rest on. styleMode
// -1 draws every line in style -1 whatever style it is given; skipShort leaves out pieces shorter
// than 0.001 (the method then answers 0).
class CDrawParams {
 public:
  using Pt = dt::MathPoint;

  std::int16_t styleMode = 1;
  std::uint8_t skipShort = 0;

  static P3 PointAlong3D(P3 a, P3 b, double d);
  static P3 OffsetAlong3D(P3 a, P3 b, P3 p, double d);
  static double Distance(Pt p, Pt q);
  // The direction P->Q brought into 0..360.
  static double Angle(Pt p, Pt q);
  static void NormAngle(double& angle);
  static void NormAngle180(double& angle);
  // The line through A towards B crossed with the line through C towards D.
  static bool IntersectLines(Pt a, Pt b, Pt c, Pt d, Pt& out);
  // The foot of the perpendicular from P onto the line AB.
  static bool FootOnLine(Pt a, Pt b, Pt p, Pt& out);

  std::int32_t Line(Pt p, Pt q, int style) const;
  std::int32_t Circle(Pt centre, double diameter) const;
  std::int32_t CircleR(Pt centre, double radius, int style) const;
  void RoundSection(Pt centre, double diameter) const;
  void Taper(Pt p, double length, double width1, double width2, double angle, bool fromStart, bool startFace,
             bool endFace, bool rightSide, bool leftSide, int style) const;
  void RectAt(Pt centre, double length, double width, double angle, int style) const;
  void RectBetween(Pt p, Pt q, double width, int style) const;
  // A 90-degree bend in plan: axis P1 -> corner C -> P2, width x, inner radius a.
  void BendPlan(Pt p1, Pt p2, Pt corner, double width, double radius, bool sharp, int style) const;
};

}  // namespace vent

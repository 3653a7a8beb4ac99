#include "vediruvavor/documents/scheme_element.h"

#include <algorithm>
#include <cmath>

#include "vediruvavor/documents/radial_fan_scheme.h"
#include "vediruvavor/documents/scheme_bends.h"
#include "vediruvavor/documents/scheme_heights.h"
#include "vediruvavor/documents/scheme_symbols.h"
#include "vediruvavor/documents/vec3.h"
#include "vediruvavor/elements/bends.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/types.h"

namespace vent {
namespace {

constexpr double kSchemeLevel = 0.1;
constexpr double kLevelTerminal = 0.5;
constexpr int kFireDamperStroke = 7;
constexpr int kExhaust = 0;
constexpr int kRectangularBranch = 100;  // a cut-in or run code of 100 or more has a rectangular branch

bool SchemeLevel(double a, double b) { return std::fabs(a - b) < kSchemeLevel; }

// Both legs' level tests are made on the heights as stored, so that a bend lying level in both legs
// has every point lowered once.
void LowerLevelLegs(CElemData& r, double b) {
  double z1 = r.conn1.z, z3a = r.conn3.z, z2 = r.conn2.z, z3b = r.conn3.z;
  LowerLevelPair(z1, z3a, b);
  LowerLevelPair(z2, z3b, b);
  r.conn1.z = z1;
  r.conn2.z = z2;
  r.conn3.z = std::min(z3a, z3b);
}

void DrawBend(int type, CElemData& r, int style) {
  const bool turned13 =
      type == types::kRectBend45 && r.variant < 180 && r.axis == 1 && r.orientation == 0 && r.direction == 0;
  if (BendOrientation(r) == 0 && !turned13) {
    LowerToAxis(r);
  } else {
    LowerLevelLegs(r, r.conn1.height);
  }
  DrawBendOfElement(r, style);
}

void DrawTee(CElemData& r, int style) {
  double z1 = r.conn1.z, z3 = r.conn3.z;
  LowerLevelPair(z1, z3, r.conn1.height);
  r.conn1.z = z1;
  r.conn3.z = z3;
  double zq = r.axisZ, z2 = r.conn2.z;
  LowerLevelPair(zq, z2, r.conn2.height);
  r.axisZ = zq;
  r.conn2.z = z2;
  if (r.axis == 0) r.axisZ = r.conn1.z;
  DrawSchemeLine(Conn1(r), Conn3(r), style);
  DrawSchemeLine(AxisPoint(r), Conn2(r), style);
}

void DrawDamper(const SchemeSettings& s, int type, CElemData& r) {
  if (r.axis == 0) LowerToAxis(r);
  const double stroke = 2 / s.scale;
  const P3 q = AxisPoint(r);
  if (type == types::kRectDamper || type == types::kRoundDamper) {
    const dt::MathPoint c = ProjectScheme(q);
    dt::Circle(c.x, c.y, 0.08 * stroke, dt::kStyleMain);
  }
  const int strokeStyle =
      type == types::kRectFireDamper || type == types::kRoundFireDamper ? kFireDamperStroke : dt::kStyleMain;
  if (SchemeLevel(r.conn1.z, r.conn2.z)) {
    DrawLine3D({q.x, q.y, q.z - stroke}, {q.x, q.y, q.z + stroke}, static_cast<std::int16_t>(strokeStyle));
  } else {
    DrawLine3D({q.x - stroke, q.y, q.z}, {q.x + stroke, q.y, q.z}, static_cast<std::int16_t>(strokeStyle));
  }
  DrawSchemeLine(Conn1(r), Conn2(r), dt::kStyleMain);
}

// The size of a terminal's air-direction triangle from the callout text height.
double TriangleSize(const SchemeSettings& s) { return std::clamp(s.textHeight * 0.6 * s.scale * 100, 175.0, 260.0); }

// The two coordinates of a work plane: the plan (x, y) or the elevation (x, z).
struct Plane {
  bool plan = true;
  double& Second(P3& p) const { return plan ? p.y : p.z; }
  double Second(const P3& p) const { return plan ? p.y : p.z; }
};

void DrawDiffuser(const SchemeSettings& s, CElemData& r, int systemKind, int style) {
  const double a = 1.75 * TriangleSize(s);
  P3 apex = systemKind == kExhaust ? Conn1(r) : Conn2(r);
  P3 face = systemKind == kExhaust ? Conn2(r) : Conn1(r);
  SetAxisPoint(r, Conn2(r));
  const Plane plane{std::fabs(face.z - apex.z) < kLevelTerminal};
  // Second's end is pushed away from the first connection by a, within the work plane.
  P3& from = systemKind == kExhaust ? apex : face;
  P3& moved = systemKind == kExhaust ? face : apex;
  if (dt::DistancePntPnt(from.x, plane.Second(from), moved.x, plane.Second(moved)) < 1e-9) return;
  const double dir = dt::AngleOf(from.x, plane.Second(from), moved.x, plane.Second(moved));
  const dt::MathPoint pushed = dt::MovePoint(moved.x, plane.Second(moved), dir, a);
  moved.x = pushed.x;
  plane.Second(moved) = pushed.y;
  const double w = 0.75 * dt::DistancePntPnt(apex.x, plane.Second(apex), face.x, plane.Second(face));
  const double angle = r.angle;
  const double a1 = plane.plan ? angle + 90 : angle, a2 = plane.plan ? angle - 90 : angle - 180;
  P3 t1 = face, t2 = face;
  const dt::MathPoint m1 = dt::MovePoint(face.x, face.y, a1, w), m2 = dt::MovePoint(face.x, face.y, a2, w);
  t1.x = m1.x, t1.y = m1.y;
  t2.x = m2.x, t2.y = m2.y;
  DrawSchemeLine(apex, t1, style);
  DrawSchemeLine(apex, t2, style);
  DrawSchemeLine(t1, t2, style);
}

void DrawGrille(const SchemeSettings& s, CElemData& r, int systemKind, int style) {
  const bool level = std::fabs(r.conn1.z - r.conn2.z) < kSchemeLevel;
  if (level) LowerToAxis(r);
  const double a = 1.75 * TriangleSize(s);
  const P3 p1 = Conn1(r), p2 = Conn2(r), q = AxisPoint(r), p3 = Conn3(r);
  const auto along = v3::Dir(p1, p2);
  if (!along) return;
  P3 k;
  if (std::fabs(r.conn1.z - r.conn2.z) > kSchemeLevel) {
    k = r.orientation == 1 ? q : p3;
  } else {
    k = std::fabs(q.z - p2.z) >= kSchemeLevel ? p3 : q;
  }
  const double l = r.length;
  P3 pa, pb;
  double e = 0;
  if (systemKind == kExhaust) {
    pa = p1;
    pb = v3::Along(p1, *along, a);
    e = std::fabs(a - l);
  } else {
    pa = v3::Along(p1, *along, a);
    pb = p1;
    e = l;
  }
  const auto ab = v3::Dir(pa, pb);
  if (!ab) return;
  k = v3::Along(k, *ab, e);
  const double w = 0.75 * v3::Dist(pa, pb);
  const auto bk = v3::Dir(pb, k);
  if (!bk) return;
  k = v3::Along(pb, *bk, w / 2);
  const auto kb = v3::Dir(k, pb);
  if (!kb) return;
  pb = v3::Along(k, *kb, w);
  DrawSchemeLine(pa, pb, style);
  DrawSchemeLine(pa, k, style);
  DrawSchemeLine(pb, k, style);
  const P3 middle = v3::Along(p1, *along, e / 2);
  r.conn3.x = middle.x, r.conn3.y = middle.y, r.conn3.z = middle.z;
  SetAxisPoint(r, middle);
}

void DrawChamber(CElemData& r, int style) {
  double z1 = r.conn1.z, z3a = r.conn3.z;
  LowerLevelPair(z1, z3a, r.conn1.height);
  r.conn1.z = z1;
  r.conn3.z = z3a;
  double z2 = r.conn2.z, z3b = r.conn3.z;
  LowerLevelPair(z2, z3b, r.conn2.height);
  r.conn2.z = z2;
  r.conn3.z = z3b;
  DrawSchemeLine(Conn1(r), Conn3(r), style);
  DrawSchemeLine(Conn3(r), Conn2(r), style);
  SetAxisPoint(r, Conn3(r));
}

void DrawDuctFan(int type, CElemData& r) {
  if (type == types::kRoundDuctFan) {
    r.conn1.height = r.conn1.width;
    const auto back = v3::Dir(Conn2(r), Conn1(r));
    if (back) {
      const P3 f = v3::Along(Conn2(r), *back, r.rowT);
      const auto out = v3::Dir(f, Conn3(r));
      if (out) {
        const P3 p3 = v3::Along(Conn2(r), *out, r.conn1.width);
        r.conn3.x = p3.x, r.conn3.y = p3.y, r.conn3.z = p3.z;
      }
    }
  }
  if (r.conn1.height > r.conn1.width) r.conn1.width = r.conn1.height;
  if (type == types::kDuctFan && r.axis == 0 && r.conn1.height > kSchemeLevel) LowerToAxis(r);
  DrawDuctFanSymbol(r);
}

void CutInHeights(int type, CElemData& r) {
  const bool rectangularBranch = r.variant >= kRectangularBranch;
  const bool allLevel = SchemeLevel(r.conn2.z, r.axisZ) && SchemeLevel(r.conn1.z, r.axisZ) && SchemeLevel(r.conn3.z, r.axisZ);
  if (rectangularBranch && allLevel) {
    if (type == types::kRectCutIn) {
      if (std::fabs(r.conn1.height - r.conn2.height) > kSchemeLevel) r.conn1.height = r.conn2.height;
      LowerToAxis(r);
    } else {
      r.axisZ -= r.conn3.height / 2;
    }
  } else if (rectangularBranch) {
    r.axisZ = r.conn2.z > r.axisZ ? r.conn1.z - r.conn3.width : r.conn1.z;
  } else if (type == types::kRectCutIn && allLevel) {
    r.conn2.z -= r.conn2.height / 2;
  }
}

}  // namespace

bool DrawSchemeElement(const SchemeSettings& s, int type, CElemData& r, int systemKind, int style) {
  switch (type) {
    case types::kRectDuct:
    case types::kRoundDuct:
    case types::kFlexRect:
    case types::kFlexRound:
    case types::kSBend:
      if (r.axis == 0) LowerToAxis(r);
      DrawSchemeLine(Conn1(r), Conn2(r), style);
      return true;
    case types::kRectBend90:
    case types::kRoundBend90:
    case types::kRectBend45:
    case types::kRoundBend45:
      DrawBend(type, r, style);
      return true;
    case types::kRectTee:
    case types::kRoundTee:
      DrawTee(r, style);
      return true;
    case types::kRectTransition:
      if (r.axis == 0) r.conn2.z -= r.conn2.height / 2;
      [[fallthrough]];
    case types::kCirRectTransition:
      if (r.axis == 0) r.conn1.z -= r.conn1.height / 2;
      [[fallthrough]];
    case types::kCirCirTransition:
      DrawSchemeLine(Conn1(r), Conn2(r), style);
      return true;
    case types::kRectDamper:
    case types::kRoundDamper:
    case types::kRectFireDamper:
    case types::kRoundFireDamper:
      DrawDamper(s, type, r);
      return true;
    case types::kDiffuser:
      DrawDiffuser(s, r, systemKind, style);
      return true;
    case types::kGrille:
      DrawGrille(s, r, systemKind, style);
      return true;
    case types::kChamber:
      DrawChamber(r, style);
      return true;
    case types::kRadialFan:
      DrawRadFanScheme(r);
      return true;
    case types::kAxialFan:
      DrawFanSymbol(types::kAxialFan, r);
      return true;
    case types::kRoofFan:
      if (r.materialIndex == 0) {
        DrawRoofFanSymbol(r);
      } else {
        DrawFanSymbol(types::kRoofFan, r);
      }
      return true;
    case types::kDuctFan:
    case types::kRoundDuctFan:
      DrawDuctFan(type, r);
      return true;
    case types::kRectSilencer:
    case types::kRoundSilencer:
      DrawSilencerSymbol(r);
      return true;
    case types::kRectCutIn:
    case types::kRoundCutIn:
      CutInHeights(type, r);
      DrawSchemeLine(Conn2(r), AxisPoint(r), style);
      return true;
    case kSchemeCutInOnRun:
      if (SchemeLevel(r.conn1.z, r.axisZ) && SchemeLevel(r.conn2.z, r.axisZ) && SchemeLevel(r.conn3.z, r.axisZ) &&
          r.variant >= kRectangularBranch)
        r.conn1.z -= r.conn2.height / 2;
      DrawSchemeLine(Conn2(r), AxisPoint(r), style);
      return true;
    default:
      return false;
  }
}

}  // namespace vent

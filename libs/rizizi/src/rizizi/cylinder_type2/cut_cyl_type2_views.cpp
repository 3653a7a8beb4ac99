#include <algorithm>
#include <cmath>
#include <vector>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/cylinder_type2/cut_cyl_type2.h"
#include "rizizi/base/dimension_helpers.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"

// The main view, view A and the top view of the cylindrical branch pipe of type 2: the left
// generatrix on x = 0, the right one on x = D.

namespace rizizi {
namespace {

using Pt = dt::MathPoint;

DimOptions Type2Measured(bool diameter = false) {
  DimOptions o;
  o.measured = true;
  o.suffix = true;
  o.diameterSign = diameter;
  return o;
}

bool Straight(double GG) { return GG == 0 || GG == 180 || GG == 360; }

// One cut curve of the main view over plan angles `from` to `to`, 49 points.
std::vector<Pt> PlaneCurve(const CutCylinder2& c, double from, double to, bool inner) {
  std::vector<Pt> points;
  for (int i = 0; i <= 48; ++i) points.push_back(CutCylPlanePoint(c, from + (to - from) * i / 48, inner, true));
  return points;
}

void Type2ViewPolyline(const std::vector<Pt>& points, int style) {
  if (points.size() < 2 || !dt::Polyline(0, style)) return;
  for (const auto& q : points) dt::Point(q.x, q.y, style);
  dt::EndObj();
}

// The curve drawn in pieces of one style each.
void PolylineStyled(const std::vector<Pt>& points, const std::vector<int>& styles) {
  std::size_t start = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (i + 1 == points.size() || styles[i] != styles[start]) {
      Type2ViewPolyline(std::vector<Pt>(points.begin() + start, points.begin() + i + 1), styles[start]);
      start = i;
    }
  }
}

// Height of a curve (points in order of x, either way) at x; false outside it.
bool HeightAt(const std::vector<Pt>& curve, double x, double& y) {
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const Pt a = curve[i - 1], b = curve[i];
    if ((x - a.x) * (x - b.x) <= 0 && a.x != b.x) {
      y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
      return true;
    }
  }
  return false;
}

}  // namespace

// The turned lower cut as a curve: the half nearer the viewer (plan angles 180-360) always shows; the
// far half shows where it lies below the near one. The inner edge shows only through the open end,
// below the near outer edge; a section shows the far halves cut open.
void CCutCylType2::DrawCutCurve(const CutCylinder2& pipe, bool section) {
  const std::vector<Pt> nearOuter = PlaneCurve(pipe, 180, 360, false);
  const std::vector<Pt> farOuter = PlaneCurve(pipe, 0, 180, false);
  Type2ViewPolyline(farOuter, pipe.GG < 180 ? dt::kStyleMain : dt::kStyleHidden);
  if (!section) Type2ViewPolyline(nearOuter, dt::kStyleMain);
  if (!p.wallShown) return;
  const std::vector<Pt> farInner = PlaneCurve(pipe, 0, 180, true);
  if (section) {
    Type2ViewPolyline(farInner, dt::kStyleMain);
    return;
  }
  std::vector<int> styles;
  for (const Pt& q : farInner) {
    double edge = 0;
    const bool open = HeightAt(nearOuter, q.x, edge) && q.y < edge - 1e-9;
    styles.push_back(open ? dt::kStyleMain : dt::kStyleHidden);
  }
  PolylineStyled(farInner, styles);
  Type2ViewPolyline(PlaneCurve(pipe, 180, 360, true), dt::kStyleHidden);
}

void CCutCylType2::DrawOutline(int mode) {
  CutCylinder2 pipe = Pipe();
  // View A looks at the pipe from the lower plane's side: the two angles change roles.
  if (mode == 0) std::swap(pipe.A1, pipe.A2);
  const double D = p.D, S = p.S, h = p.h, H = p.H, GG = p.GG;
  const double s = scale > 0 ? scale : 1;
  const bool section = mode == 1 && p.wallShown && p.section;
  const double tA = dt::TanD(pipe.A2) * D;
  const double yL = -(1 - dt::CosD(GG)) * tA / 2, yR = -(1 - dt::CosD(GG + 180)) * tA / 2, yT = H - tA;
  dt::LineSeg(0, yL, 0, h, dt::kStyleMain);
  dt::LineSeg(D, yT, D, yR, dt::kStyleMain);
  const bool straight = Straight(GG);
  if (!straight) DrawCutCurve(pipe, section);
  if (!p.wallShown) {
    dt::LineSeg(0, h, D, yT, dt::kStyleMain);
    if (straight) dt::LineSeg(0, yL, D, yR, dt::kStyleMain);
  } else {
    const int inner = section ? dt::kStyleMain : dt::kStyleHidden;
    dt::LineSeg(S, yL, S, h, inner);
    dt::LineSeg(D - S, yR, D - S, yT, inner);
    dt::LineSeg(0, h, S, h, inner);
    dt::LineSeg(D - S, yT, D, yT, dt::kStyleMain);
    if (straight) {
      const bool leftLower = yL < yR;
      dt::LineSeg(0, yL, S, yL, section || leftLower ? dt::kStyleMain : dt::kStyleHidden);
      dt::LineSeg(D - S, yR, D, yR, section || !leftLower ? dt::kStyleMain : dt::kStyleHidden);
    } else if (section) {
      dt::LineSeg(0, yL, S, yL, dt::kStyleMain);
      dt::LineSeg(D - S, yR, D, yR, dt::kStyleMain);
    }
    // Outer and inner edges cross at the middle: the one behind is hidden up to the crossing.
    auto crossing = [&](BreakSegment outer, BreakSegment innerEdge) {
      const bool met = section ? DrawBreakLines(outer, innerEdge) : DrawBreakLines(innerEdge, outer);
      if (!met) dt::LineSeg(outer.x1, outer.y1, outer.x2, outer.y2, dt::kStyleMain);
    };
    crossing({D, yT, 0, h, dt::kStyleMain}, {S, h, D - S, yT, dt::kStyleMain});
    if (straight) {
      BreakSegment outer{D, yR, 0, yL, dt::kStyleMain}, innerEdge{S, yL, D - S, yR, dt::kStyleMain};
      if (GG == 180) {
        std::swap(outer.x1, outer.x2);
        std::swap(outer.y1, outer.y2);
        std::swap(innerEdge.x1, innerEdge.x2);
        std::swap(innerEdge.y1, innerEdge.y2);
      }
      crossing(outer, innerEdge);
    }
  }
  const Pt axisEnd = CutCylPlanePoint(pipe, 90, true, true);
  dt::LineSeg(D / 2, (h + yT) / 2, axisEnd.x, axisEnd.y, dt::kStyleAxis);
  const bool plainMain = mode == 1 && !p.section;
  const bool sectionA = mode == 0 && p.section;
  if ((p.A1 != 0 || p.A2 != 0) && (plainMain || sectionA)) {
    const double c = dt::CosD(GG);
    // The offset reaches from the lower end (under the turned cut) to 10 beyond the right generatrix.
    DrawLinearDim(1, {D / 2 + c * D / 2, -tA}, {D, yT}, (D / 2 - c * D / 2) * s + 10, 0, 2, s, Type2Measured());
  }
}

void CCutCylType2::DrawMainView() {
  const double D = p.D, S = p.S, H = p.H, GG = p.GG;
  const double s = scale > 0 ? scale : 1;
  DrawOutline(1);
  if (p.wallShown && p.section) {
    HatchAtPoint(S / 2, S / 2);
    HatchAtPoint(D - S / 2, S / 2);
  }
  const double tA = dt::TanD(p.A2) * D;
  const double yL = -(1 - dt::CosD(GG)) * tA / 2, yR = -(1 - dt::CosD(GG + 180)) * tA / 2;
  DrawLinearDim(1, {0, yL}, {0, p.h}, -10, 0, 2, s, Type2Measured());
  DrawMark52(0, yR - 10 / s, 180);
  DrawMark52(S, yR - 10 / s, 0);
  DrawLinearDim(0, {0, yL}, {D, yR}, 0, yR * s - 30, 0, s, Type2Measured(true));
  DrawLinearDim(0, {0, yL}, {S, yL}, 0, yR * s - 20, 0, s, Type2Measured());
  const double r = 0.8 * D;
  DimOptions host;
  auto ray = [&](Pt c, double a) { return Pt{c.x + r * dt::CosD(a), c.y + r * dt::SinD(a)}; };
  const Pt top{D, H - tA};
  DrawAngularDim(top, r * s, ray(top, 180), ray(top, p.A1 + 180), 1, 180, p.A1 + 180, s, host);
  if (GG == 0 && p.A2 != 0) {
    const Pt corner{D, -tA};
    DrawAngularDim(corner, r * s, ray(corner, 180), ray(corner, 180 - p.A2), -1, 180, 180 - p.A2, s, host);
  } else if (GG == 180 && p.A2 != 0) {
    const Pt corner{0, -tA};
    DrawAngularDim(corner, r * s, ray(corner, 0), ray(corner, p.A2), 1, 0, p.A2, s, host);
  }
}

void CCutCylType2::DrawViewA() {
  const double D = p.D, s = scale > 0 ? scale : 1;
  const double r = 0.8 * D;
  DimOptions host;
  if (const dt::reference angle = dt::NewGroup(0)) {
    const Pt c{D, dt::TanD(p.A2) * D + p.h};
    DrawAngularDim(c, r * s, {c.x - r, c.y}, {c.x + r * dt::CosD(p.A2 + 180), c.y + r * dt::SinD(p.A2 + 180)}, 1, 180,
                   p.A2 + 180, s, host);
    dt::EndGroup();
    // Mirrored about y = 0 and about x = D/2: turned by 180 degrees about (D/2, 0).
    dt::RotateObj(angle, D / 2, 0, 180);
    dt::ClearGroup(angle);
  }
  if (const dt::reference outline = dt::NewGroup(0)) {
    DrawOutline(0);
    dt::EndGroup();
    dt::RotateObj(outline, 0, 0, 180);
    dt::MoveGroup(outline, D, 0);
    dt::ClearGroup(outline);
  }
  PlaceViewSymbol(D / 2, dt::TanD(p.A1) * D + 10 / s, 63);
}

void CCutCylType2::DrawTopView() {
  const double R = p.D / 2, S = p.S, C = p.C, GG = p.GG;
  const double s = scale > 0 ? scale : 1;
  dt::Circle(0, 0, R, dt::kStyleMain);
  if (p.wallShown) {
    dt::Circle(0, 0, R - S, dt::kStyleMain);
    dt::LineSeg((R - S) * dt::CosD(C), (R - S) * dt::SinD(C), R * dt::CosD(C), R * dt::SinD(C), dt::kStyleMain);
  }
  const double e = R + 2 / s;
  dt::LineSeg(-e, 0, e, 0, dt::kStyleAxis);
  dt::LineSeg(0, -e, 0, e, dt::kStyleAxis);
  DimOptions host;
  const double r = 0.6 * p.D;
  if (C != 0 && C != 90 && C != 180 && C != 270 && C != 360) {
    DrawAngularDim({0, 0}, r * s, {r, 0}, {r * dt::CosD(C), r * dt::SinD(C)}, 1, 0, C, s, host);
  }
  if (!Straight(GG) && p.A2 != 0) {
    const double a = GG + 90;
    DrawAngularDim({0, 0}, r * s + 10, {r, 0}, {r * dt::CosD(a), r * dt::SinD(a)}, 1, 0, a, s, host);
    const double tip = 0.65 * p.D + 10 / s;
    dt::ViewSign(tip * dt::CosD(a), tip * dt::SinD(a), a + 180, 1, "A");
  }
}

}  // namespace rizizi

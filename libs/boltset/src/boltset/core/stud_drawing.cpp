// The stud in its own coordinates: axis along x, drawn from the end of its first thread at x = 0
// and moved by -b1, so that the insertion point lies where the screwed-in (or first) thread ends.

#include <cmath>

#include "boltset/core/stud.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace boltset {
namespace {

constexpr int kMain = 1;
constexpr int kThin = 2;
constexpr int kAxis = 3;
constexpr double kThreadDepth = 1.083;  // times p/2: the depth of a metric thread

}  // namespace

void Shpilka::DrawThreadLines(int s, double total) {
  const StudPart& p = Part();
  const double r = p.d / 2;
  // With d = 20 and pitch 2.5 this is about 1.35, putting the thin root line at radius 8.65.
  // Starting that line at c - w puts its end exactly on the 45 degree chamfer; the other end of
  // the stud mirrors this.
  const double w = kThreadDepth * p.pitch / 2;
  const double c = p.chamfer;
  dt::LineSeg(c, s * r, c, 0, kMain);
  dt::LineSeg(c - w, s * (r - w), p.screwEnd, s * (r - w), kThin);
  dt::LineSeg(p.screwEnd, 0, p.screwEnd, s * r, kMain);
  dt::LineSeg(total - p.nutEnd, 0, total - p.nutEnd, s * r, kMain);
  dt::LineSeg(total - c, s * r, total - c, 0, kMain);
  dt::LineSeg(total - c + w, s * (r - w), total - p.nutEnd, s * (r - w), kThin);
}

void Shpilka::DrawTypeIIShank(int s) {
  StudPart& p = Part();
  const double b1 = p.screwEnd, b = p.nutEnd, L = p.length, d = p.d, d1 = p.shank;
  const double g = L - b1 - b;
  // The arcs have radius g / 2, so the second condition keeps the groove from cutting below the
  // shank diameter. With d = 20, d1 = 16, fillet 4 and g = 3 it reaches radius 8.5, above the
  // shank's 8.
  if (g <= p.fillet && d - d1 >= g) {
    // A short shank: a groove of half circles.
    if (s > 0) {
      dt::ArcByAngle(b1 + g / 2, s * d / 2, g / 2, 180, 270, 1, kMain);
      dt::ArcByAngle(b1 + g / 2, s * d / 2, g / 2, 270, 360, 1, kMain);
    } else {
      dt::ArcByAngle(b1 + g / 2, s * d / 2, g / 2, 90, 180, 1, kMain);
      dt::ArcByAngle(b1 + g / 2, s * d / 2, g / 2, 0, 90, 1, kMain);
    }
    return;
  }
  if (g < p.fillet) p.fillet = (d - d1) / 2;
  const double R = p.fillet;
  // The arc touches the shank line at its lowest point and must meet the thread's surface at b1.
  // Here e is the height of its centre above that surface and v the distance along the axis: d =
  // 20, d1 = 16 and R = 5 give e = 3 and v = 4.
  const double e = R - (d - d1) / 2;
  const double v = std::sqrt(std::max(0.0, R * R - e * e));
  dt::ArcByPoint(b1 + v, s * (R + d1 / 2), R, b1, s * d / 2, b1 + v, s * d1 / 2, s, kMain);
  dt::ArcByPoint(L - b - v, s * (R + d1 / 2), R, L - b, s * d / 2, L - b - v, s * d1 / 2, -s, kMain);
  if (b1 + v != L - b - v) dt::LineSeg(b1 + v, s * d1 / 2, L - b - v, s * d1 / 2, kMain);
}

void Shpilka::DrawHalf(int s, bool outline) {
  const StudPart& p = Part();
  const double r = p.d / 2;
  const double c = p.chamfer;
  const double total = Total();
  dt::LineSeg(0, 0, 0, s * (r - c), kMain);
  dt::LineSeg(0, s * (r - c), c, s * r, kMain);
  dt::LineSeg(c, s * r, p.screwEnd, s * r, kMain);
  if (p.kind == kStud2040 && p.type == 2) {
    DrawTypeIIShank(s);
  } else if (p.kind == kStud2039) {
    dt::LineSeg(p.screwEnd, s * r, total - p.nutEnd, s * r, kMain);
  } else {
    // For type I ScrewEndFor returns the nut-end length, so starting at nutEnd is the same as
    // starting at screwEnd.
    dt::LineSeg(p.nutEnd, s * r, total - p.nutEnd, s * r, kMain);
  }
  dt::LineSeg(total, 0, total, s * (r - c), kMain);
  dt::LineSeg(total, s * (r - c), total - c, s * r, kMain);
  dt::LineSeg(total - c, s * r, total - p.nutEnd, s * r, kMain);
  if (outline) return;
  DrawThreadLines(s, total);
  dt::reference axis = 0;
  DrawAxis(axis);
}

void Shpilka::DrawTop(bool outline) {
  const StudPart& p = Part();
  dt::Circle(0, 0, p.d / 2, kMain);
  if (outline) return;
  const double r1 = (p.d - kThreadDepth * p.pitch) / 2;
  const double a = 15.0 * M_PI / 180.0;
  // The thin root circle runs counterclockwise from 75 to 345 degrees, leaving the quarter open
  // that marks an external thread on drawings.
  dt::ArcByPoint(0, 0, r1, r1 * std::sin(a), r1 * std::cos(a), r1 * std::cos(a), -r1 * std::sin(a), 1, kThin);
  dt::reference axis = 0;
  DrawAxis(axis);
}

void Shpilka::DrawSideView(bool outline) {
  switch (View()) {
    case kViewMain:
    case kViewSide:
      dt::Mtr(-Part().screwEnd, 0, 0, 1);
      DrawHalf(1, outline);
      DrawHalf(-1, outline);
      break;
    case kViewTop:
    case kViewAlong:
      dt::Mtr(0, 0, 0, 1);
      DrawTop(outline);
      break;
    default:
      // Even an unknown view opens a transformation, because both callers end with DeleteMtr.
      dt::Mtr(0, 0, 0, 1);
      break;
  }
}

void Shpilka::Draw(dt::reference& group) {
  if (OutlineRequest == 1) {
    DrawOutline(group);
    return;
  }
  group = dt::NewGroup(1);
  dt::Macro(0);
  DrawSideView(false);
  // StoreParams later writes the stud's block into the macro held by this handle.
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  dt::DeleteMtr();
}

void Shpilka::DrawOutline(dt::reference& group) {
  group = dt::NewGroup(1);
  dt::Macro(0);
  DrawSideView(true);
  dt::DeleteMtr();
  MacroHandle = dt::EndObj();
  dt::EndGroup();
}

// Uses the stud's own coordinates, so it must run while the transformation from DrawSideView is in
// force. The end view gets a cross reaching 3 past the circle, or 1 when d is under 6, and object
// receives only its vertical line. False means nothing was drawn and object is untouched.
bool Shpilka::DrawAxis(dt::reference& object) {
  if (Common().innerPart != 0 || Common().drawAxis == 0) return false;
  const double d = Part().d;
  if (View() == kViewTop || View() == kViewAlong) {
    const double m = d >= 6.0 ? 3.0 : 1.0;
    dt::LineSeg(-d / 2 - m, 0, d / 2 + m, 0, kAxis);
    object = dt::LineSeg(0, -d / 2 - m, 0, d / 2 + m, kAxis);
  } else {
    object = dt::LineSeg(-3, 0, Total() + 3, 0, kAxis);
  }
  return true;
}

}  // namespace boltset

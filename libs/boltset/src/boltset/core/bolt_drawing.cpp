// The bolt in its own coordinates: axis along x, bearing face of the head at x = 0, head towards
// -H, shank towards L; s = +1 and -1 draw the two halves.

#include <array>
#include <cmath>

#include "boltset/core/bolt.h"
#include "boltset/core/standards_table.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace boltset {
namespace {

constexpr double kCos30 = 0.86602540378443865;
constexpr double kSin30 = 0.5;
constexpr double kTan30 = 0.57735026918962576;

// The minor diameter of a thread of pitch p.
double MinorDiameter(double d, double p) { return d - 1.083 * p; }


// One side (s = 1 above, -1 below) of the shank: the fillet under the head, the shank, the chamfer
// and the end down to the axis.
void ShankSide(const BoltPart& p, int s) {
  // The chamfer runs at 45 degrees: over the last c of the length the radius falls from ds / 2 to
  // ds / 2 - c.
  const double L = p.length, c = p.chamfer, R = p.radius, ds = p.shank;
  // The fillet is a quarter circle tangent to the bearing face and the shank. Its mirror image
  // needs other angles, 90 to 180 instead of 180 to 270, because the sign of s moves only the
  // centre.
  if (s > 0) {
    dt::ArcByAngle(R, s * (ds / 2 + R), R, 180, 270, 1, dt::kStyleMain);
  } else {
    dt::ArcByAngle(R, s * (ds / 2 + R), R, 90, 180, 1, dt::kStyleMain);
  }
  dt::LineSeg(R, s * ds / 2, L - c, s * ds / 2, dt::kStyleMain);
  dt::LineSeg(L - c, s * ds / 2, L, s * (ds / 2 - c), dt::kStyleMain);
  dt::LineSeg(L, s * (ds / 2 - c), L, 0, dt::kStyleMain);
}

}  // namespace

// The distance between opposite corners of a hexagon whose flats are s apart: s = 30 gives about
// 34.64.
double TBolt::AcrossCorners() const { return Part().s / kCos30; }

// The macro is opened inside the group and closed before it, and EndObj is what yields the handle
// kept in MacroHandle.
void TBolt::Draw(dt::reference& group) {
  group = dt::NewGroup(1);
  dt::Macro(0);
  DrawView();
  MacroHandle = dt::EndObj();
  dt::EndGroup();
}

// The main view shows three sides of the hexagon, the side view two, and the other two views look
// along the axis. In the first two views the axis line comes from DrawShank, so a bolt drawn
// without its shank has none there.
void TBolt::DrawView() {
  switch (View()) {
    case kViewMain:
      if (Part().drawShank == 1) {
        DrawShank(1);
        DrawShank(-1);
      }
      for (int s : {1, -1}) {
        if (Variant() == 3) {
          DrawHeadVariant4(s);
        } else {
          DrawHeadAcrossCorners(s);
        }
      }
      break;
    case kViewSide:
      for (int s : {1, -1}) DrawHeadAcrossFlats(s);
      if (Part().drawShank == 1) {
        DrawShank(1);
        DrawShank(-1);
      }
      break;
    case kViewTop: {
      const BoltPart& p = Part();
      // The pitch of the fixed coarse table; a size it lacks takes the row's own pitch.
      double pitch = CoarsePitch(p.d);
      if (pitch == 0.0) pitch = p.pitch;
      dt::Circle(0, 0, p.d / 2, dt::kStyleMain);
      dt::Circle(0, 0, MinorDiameter(p.d, pitch) / 2, dt::kStyleThin);
      DrawHexagon();
      dt::reference axis = 0;
      DrawAxis(axis);
      break;
    }
    case kViewAlong: {
      DrawHexagon();
      // The chamfer's circle on the end face, 0.9 of s in diameter; DrawHeadAcrossFlats ends its
      // flat at the same 0.45 of s.
      dt::Circle(0, 0, 0.45 * Part().s, dt::kStyleMain);
      dt::reference axis = 0;
      DrawAxis(axis);
      if (Variant() == 2) DrawCrossHoleAlongAxis();
      break;
    }
    default:
      break;
  }
}

void TBolt::DrawShank(int s) {
  const BoltPart& p = Part();
  const double L = p.length, b = p.thread, c = p.chamfer, R = p.radius, d = p.d;
  const double d1 = MinorDiameter(d, p.pitch);
  // The depth of the thread: d = 20 with pitch 2.5 gives d1 = 17.29 and t = 1.35.
  const double t = (d - d1) / 2;
  ShankSide(p, s);
  // The thread is measured back from the end. With L = 80 and b = 46 it stops at x = 34; a bolt no
  // longer than its thread is threaded up to the end of the fillet at R.
  const double threadEnd = L > b ? L - b : R;
  // The thin line starts t past the beginning of the chamfer, where the 45 degree slope has come
  // down to d1 / 2 if the shank is as thick as the thread.
  dt::LineSeg(L - c + t, s * d1 / 2, threadEnd, s * d1 / 2, dt::kStyleThin);
  dt::LineSeg(threadEnd, s * d / 2, threadEnd, 0, dt::kStyleMain);
  dt::LineSeg(L - c, s * d / 2, L - c, 0, dt::kStyleMain);
  if (Variant() == 1) {
    // groovePos is the middle of the groove, measured from the bearing face, so its walls lie half
    // a width to each side.
    const double g = p.groovePos, w = p.grooveWidth;
    dt::LineSeg(g - w / 2, 0, g - w / 2, s * d / 2, dt::kStyleHidden);
    dt::LineSeg(g + w / 2, 0, g + w / 2, s * d / 2, dt::kStyleHidden);
  }
  // One axis line serves both halves, so only the upper one draws it.
  if (s > 0) {
    dt::reference axis = 0;
    DrawAxis(axis);
  }
}

void TBolt::DrawHeadAcrossFlats(int s) {
  const BoltPart& p = Part();
  const double H = p.h, S = p.s;
  // The depth of the chamfer along the axis, at 30 degrees to the end face: S = 30 and circle = 33
  // give 0.577 * (33 - 27) / 2 = 1.73.
  const double k = kTan30 * (p.circle - 0.9 * S) / 2;
  dt::LineSeg(-H, 0, -H, s * 0.45 * S, dt::kStyleMain);
  dt::LineSeg(-H, s * 0.45 * S, k - H, s * S / 2, dt::kStyleMain);
  // Each half shows one whole side of the hexagon, from the axis to S / 2, so the chamfer's curve
  // touches the end face at its middle, S / 4.
  dt::ArcBy3Points(k - H, s * S / 2, -H, s * S / 4, k - H, 0, dt::kStyleMain);
  dt::LineSeg(k - H, s * S / 2, 0, s * S / 2, dt::kStyleMain);
  dt::LineSeg(0, s * S / 2, 0, 0, dt::kStyleMain);
  // The edge between the two visible sides lies on the axis and belongs to both halves.
  if (s > 0) dt::LineSeg(k - H, 0, 0, 0, dt::kStyleMain);
}

void TBolt::DrawHeadAcrossCorners(int s) {
  const BoltPart& p = Part();
  const double H = p.h, D = p.circle, e = AcrossCorners();
  const double k = kTan30 * (e - 0.9 * D) / 2;
  // A quarter of the corner distance: the edges of the side facing the viewer lie at +q and -q,
  // and the slanted sides reach from there to e / 2.
  const double q = kSin30 * e / 2;
  dt::LineSeg(-H, 0, -H, s * 0.45 * D, dt::kStyleMain);
  dt::LineSeg(-H, s * 0.45 * D, k - H, s * e / 2, dt::kStyleMain);
  dt::LineSeg(k - H, s * e / 2, 0, s * e / 2, dt::kStyleMain);
  dt::LineSeg(k - H, s * q, 0, s * q, dt::kStyleMain);
  dt::LineSeg(0, 0, 0, s * e / 2, dt::kStyleMain);
  if (k > 0) {
    // The radius of the arc with half chord q and rise k: q = 8.66 and k = 1.43 give about 27. It
    // touches the end face on the axis and meets the edge at q. Without a positive k there is no
    // chamfer curve, and k = 0 would divide by zero.
    const double r = (q * q + k * k) / (2 * k);
    dt::ArcByPoint(r - H, 0, r, -H, 0, k - H, s * q, -s, dt::kStyleMain);
  }
  // The curve on the slanted side starts halfway along the chamfer line, touches the end face
  // midway between q and e / 2, and ends at the edge, where the middle arc ends too.
  dt::ArcBy3Points(k / 2 - H, s * (e / 2 - (e - 0.9 * D) / 4), -H, (q + (e / 2 - q) / 2) * s, k - H, s * q,
                   dt::kStyleMain);
  if (Variant() == 2 && s > 0) {
    const double r = p.crossHole / 2, x = -p.crossHoleDist;
    // The middle of the lower slanted side. That side is turned 60 degrees from the view, so the
    // hole appears there as an ellipse of half its width.
    const double ye = -(e / 2 - q) / 2 - q;
    dt::Circle(x, 0, r, dt::kStyleMain);
    dt::Ellipse(x, ye, r, r / 2, 0, dt::kStyleMain);
    dt::LineSeg(x - r - 2, 0, x + r + 2, 0, dt::kStyleThin);
    dt::LineSeg(x, -r - 2, x, r + 2, dt::kStyleThin);
  }
}

// This head has no chamfer: its corners run straight to the end face, which may carry a recess
// instead.
void TBolt::DrawHeadVariant4(int s) {
  const BoltPart& p = Part();
  const double H = p.h, S = p.s, e = AcrossCorners();
  const double q = kSin30 * e / 2;
  dt::LineSeg(0, 0, 0, s * e / 2, dt::kStyleMain);
  dt::LineSeg(-H, s * e / 2, 0, s * e / 2, dt::kStyleMain);
  dt::LineSeg(-H, 0, -H, s * e / 2, dt::kStyleMain);
  dt::LineSeg(-H, s * q, 0, s * q, dt::kStyleMain);
  const double rd = p.recessDepth;
  if (rd > 0) {
    // The bottom of the recess is one arc across the axis, drawn once; the slanted wall below is
    // drawn for each half and closes in by 1 over the depth.
    if (s > 0) dt::ArcBy3Points(rd - H, -(0.45 * S - 1), -H, 0, rd - H, 0.45 * S - 1, dt::kStyleHidden);
    dt::LineSeg(-H, s * 0.45 * S, rd - H, s * (0.45 * S - 1), dt::kStyleHidden);
  }
}

void TBolt::DrawHexagon() {
  const double S = Part().s, e = AcrossCorners(), q = kSin30 * e / 2;
  // The corners go round in order, so joining each to the next, and the last to the first, closes
  // the hexagon. Two of its sides are parallel to y.
  const std::array<dt::MathPoint, 6> corner = {{{-S / 2, q}, {0, e / 2}, {S / 2, q}, {S / 2, -q}, {0, -e / 2}, {-S / 2, -q}}};
  for (std::size_t i = 0; i < corner.size(); ++i) {
    const dt::MathPoint& a = corner[i];
    const dt::MathPoint& b = corner[(i + 1) % corner.size()];
    dt::LineSeg(a.x, a.y, b.x, b.y, dt::kStyleMain);
  }
}

// The cross hole seen along the axis: the hexagon's centre lines turned by -60 degrees, each moved
// by half the hole's diameter to both sides and cut at the hexagon's sides.
void TBolt::DrawCrossHoleAlongAxis() {
  const double S = Part().s, e = AcrossCorners(), q = kSin30 * e / 2, r = Part().crossHole / 2;
  const std::array<dt::MathPoint, 6> corner = {{{-S / 2, q}, {0, e / 2}, {S / 2, q}, {S / 2, -q}, {0, -e / 2}, {-S / 2, -q}}};
  for (double direction : {-60.0, 30.0}) {
    const double ux = dt::CosD(direction), uy = dt::SinD(direction);
    for (double offset : {r, -r}) {
      // The offset is taken at right angles to the direction, giving the two walls of the hole on
      // either side of its centre line.
      const double px = -uy * offset, py = ux * offset;
      std::vector<dt::MathPoint> cut;
      for (std::size_t i = 0; i < corner.size() && cut.size() < 2; ++i) {
        const dt::MathPoint& a = corner[i];
        const dt::MathPoint& b = corner[(i + 1) % corner.size()];
        dt::MathPoint hit{};
        // The trial segment reaches e both ways from its base point, so it passes beyond the
        // hexagon for a hole that fits inside it.
        if (dt::IntersectSegSeg(px - ux * e, py - uy * e, px + ux * e, py + uy * e, a.x, a.y, b.x, b.y, hit)) {
          // A line through a corner hits two neighbouring sides at one point. Counting that point
          // twice would fill both places and lose the exit on the far side.
          if (cut.empty() || std::hypot(hit.x - cut[0].x, hit.y - cut[0].y) > 1e-9) cut.push_back(hit);
        }
      }
      if (cut.size() == 2) dt::LineSeg(cut[0].x, cut[0].y, cut[1].x, cut[1].y, dt::kStyleHidden);
    }
  }
}

bool TBolt::DrawAxis(dt::reference& object) {
  object = 0;
  // With the axis switched off, or for an inner part, object stays 0 and nothing is created.
  if (Common().innerPart == 1 || Common().drawAxis == 0) return false;
  const BoltPart& p = Part();
  if (View() != kViewTop && View() != kViewAlong) {
    object = dt::LineSeg(-p.h - 3, 0, p.length + 3, 0, dt::kStyleAxis);
    return true;
  }
  const double e = AcrossCorners();
  // The centre lines stand out by 3, or by 1 on a small head: s = 10 has e / 2 = 5.77 and gets 1,
  // s = 11 has 6.35 and gets 3.
  const double m = e / 2 >= 6 ? 3 : 1;
  object = dt::NewGroup(1);
  dt::LineSeg(-(p.s / 2 + m), 0, p.s / 2 + m, 0, dt::kStyleAxis);
  dt::LineSeg(0, -(e / 2 + m), 0, e / 2 + m, dt::kStyleAxis);
  dt::EndGroup();
  return true;
}

// A simplified contour without threads, edges or axis. Views other than the side and top ones
// leave the macro empty, but MacroHandle is set all the same.
void TBolt::DrawOutline(dt::reference& object) {
  const BoltPart& p = Part();
  object = dt::NewGroup(1);
  dt::Macro(0);
  if (View() == kViewSide) {
    const double R = p.radius, ds = p.shank;
    for (int s : {1, -1}) {
      if (p.drawShank != 1) continue;
      // The bearing face is drawn out to ds / 2 + R, where the fillet of ShankSide begins.
      dt::LineSeg(0, 0, 0, s * (ds / 2 + R), dt::kStyleMain);
      ShankSide(p, s);
    }
    const double H = p.h, D = p.circle, e = AcrossCorners();
    const double k = kTan30 * (e - 0.9 * D) / 2;
    for (int s : {1, -1}) {
      dt::LineSeg(-H, 0, -H, s * 0.45 * D, dt::kStyleMain);
      dt::LineSeg(-H, s * 0.45 * D, k - H, s * e / 2, dt::kStyleMain);
      dt::LineSeg(k - H, s * e / 2, 0, s * e / 2, dt::kStyleMain);
      dt::LineSeg(0, s * e / 2, 0, 0, dt::kStyleMain);
    }
  } else if (View() == kViewTop) {
    DrawHexagon();
  }
  MacroHandle = dt::EndObj();
  dt::EndGroup();
}

}  // namespace boltset

// Kind 2, OST 26-2095-83: a plate between x = -(b1 + 3) and -3 and, by execution, a 3 mm layer at its
// contact face (execution 1 full, 2 up to D2) or a raised ring between -3 and 6 (execution 3). A
// threaded hole for the handle's screw lies at the radius D1/2 - 50.
#include "manway/cover/cover_drawing.h"
#include "hostapi/draw.h"
#include "hostapi/point_geometry.h"

namespace manway::cover {
namespace {

constexpr double kThreadMinor = 4.188125;
constexpr double kThreadMajor = 5.0;
constexpr double kScrewInset = 50.0;

double HoleRadius2095(int execution) { return execution == 1 ? 9.0 : 11.5; }

// The plate's hatch (first, HA): the same for all executions but the hole's radius.
void PlateHatch(const Painter& pen, double hole) {
  const LidPart& p = pen.p;
  const double back = -(p.b1 + 3), screw = p.D1 / 2 - kScrewInset;
  if (!pen.Hatch(pen.lid.HatchAngle())) return;
  pen.Seg(-3, p.D / 2, back, p.D / 2);
  pen.Seg(-3, p.D1 / 2 + hole, back, p.D1 / 2 + hole);
  pen.Seg(-3, p.D / 2, -3, p.D1 / 2 + hole);
  pen.Seg(back, p.D / 2, back, p.D1 / 2 + hole);
  if (pen.s > 0) {
    pen.Seg(-3, screw + kThreadMinor, back, screw + kThreadMinor, kThin);
    pen.Seg(-3, screw - kThreadMinor, back, screw - kThreadMinor, kThin);
    pen.Seg(-3, p.D1 / 2 - hole, -3, screw + kThreadMinor);
    pen.Seg(back, p.D1 / 2 - hole, back, screw + kThreadMinor);
    pen.Seg(-3, 0, -3, screw - kThreadMinor);
    pen.Seg(back, 0, back, screw - kThreadMinor);
  } else {
    pen.Seg(back, 0, back, p.D1 / 2 - hole);
    pen.Seg(-3, 0, -3, p.D1 / 2 - hole);
  }
  pen.Seg(-3, p.D1 / 2 - hole, back, p.D1 / 2 - hole);
  pen.Seg(-3, 0, back, 0);
  pen.EndHatch();
}

// The handle's threaded hole in the half s > 0; `major` the style of its major lines.
void ThreadedHole(const Painter& pen, int major, bool minorLines) {
  const LidPart& p = pen.p;
  const double back = -(p.b1 + 3), screw = p.D1 / 2 - kScrewInset;
  pen.Seg(-3, screw + kThreadMajor, back, screw + kThreadMajor, major);
  pen.Seg(-3, screw - kThreadMajor, back, screw - kThreadMajor, major);
  pen.Seg(back, screw, 3, screw, kAxis);
  if (minorLines) {
    pen.Seg(-3, screw + kThreadMinor, back, screw + kThreadMinor);
    pen.Seg(-3, screw - kThreadMinor, back, screw - kThreadMinor);
  }
}

void Execution1(const Painter& pen) {
  const LidPart& p = pen.p;
  const double back = -(p.b1 + 3), hole = HoleRadius2095(1);
  pen.Seg(0, p.D / 2, 0, 0);
  pen.Seg(-3, p.D / 2, -3, 0);
  pen.Seg(back, p.D / 2, back, 0);
  pen.Seg(0, p.D / 2, back, p.D / 2);
  if (pen.Section()) {
    pen.Seg(0, p.D1 / 2 + hole, back, p.D1 / 2 + hole);
    pen.Seg(0, p.D1 / 2 - hole, back, p.D1 / 2 - hole);
    if (pen.s > 0) ThreadedHole(pen, kThin, true);
    PlateHatch(pen, hole);
    if (pen.Hatch(-pen.lid.HatchAngle())) {
      pen.Seg(-3, p.D / 2, 0, p.D / 2);
      pen.Seg(-3, p.D1 / 2 + hole, 0, p.D1 / 2 + hole);
      pen.Seg(-3, p.D / 2, -3, p.D1 / 2 + hole);
      pen.Seg(0, p.D / 2, 0, p.D1 / 2 + hole);
      pen.Seg(-3, 0, -3, p.D1 / 2 - hole);
      pen.Chain({{0, 0}, {0, p.D1 / 2 - hole}, {-3, p.D1 / 2 - hole}});
      pen.Seg(0, 0, -3, 0);
      pen.EndHatch();
    }
  }
  pen.Seg(back, p.D1 / 2, 3, p.D1 / 2, kAxis);
}

// Executions 2 and 3 share the plate; they differ at the contact side.
void Execution23(const Painter& pen, int execution) {
  const LidPart& p = pen.p;
  const double back = -(p.b1 + 3), hole = HoleRadius2095(execution);
  if (execution == 2) {
    pen.Seg(0, p.D2 / 2, 0, 0);
  } else {
    pen.Seg(6, p.D3 / 2, -3, p.D3 / 2);
    if (pen.Section()) {
      pen.Chain({{0, 0}, {0, p.D4 / 2}, {6, p.D4 / 2}, {6, p.D3 / 2}});
    } else {
      pen.Seg(6, p.D3 / 2, 6, 0);
    }
  }
  pen.Seg(-3, p.D / 2, -3, 0);
  pen.Seg(back, p.D / 2, back, 0);
  pen.Seg(-3, p.D / 2, back, p.D / 2);
  if (execution == 2) pen.Seg(0, p.D2 / 2, -3, p.D2 / 2);
  if (pen.Section()) {
    pen.Seg(-3, p.D1 / 2 + hole, back, p.D1 / 2 + hole);
    pen.Seg(-3, p.D1 / 2 - hole, back, p.D1 / 2 - hole);
  }
  // The minor thread lines are drawn as the major ones beside them are.
  const int major = pen.Section() ? kThin : kHidden;
  if (pen.s > 0) ThreadedHole(pen, major, false);
  if (pen.s > 0) {
    const double screw = p.D1 / 2 - kScrewInset;
    pen.Seg(-3, screw + kThreadMinor, back, screw + kThreadMinor, major);
    pen.Seg(-3, screw - kThreadMinor, back, screw - kThreadMinor, major);
  }
  if (pen.Section()) {
    PlateHatch(pen, hole);
    if (pen.Hatch(-pen.lid.HatchAngle())) {
      if (execution == 2) {
        pen.Seg(-3, p.D2 / 2, 0, p.D2 / 2);
        pen.Seg(-3, 0, -3, p.D2 / 2);
        pen.Seg(0, 0, 0, p.D2 / 2);
        pen.Seg(0, 0, -3, 0);
      } else {
        pen.Chain({{0, 0}, {0, p.D4 / 2}, {6, p.D4 / 2}, {6, p.D3 / 2}, {-3, p.D3 / 2}, {-3, 0}, {0, 0}});
      }
      pen.EndHatch();
    }
  }
  pen.Seg(-p.b1 - 6, p.D1 / 2, 3, p.D1 / 2, kAxis);
  if (pen.s > 0 && pen.AxisFlag()) pen.Seg(-p.b1 - 9, 0, 6, 0, kAxis);
}

}  // namespace

void DrawCover2095(const Painter& pen) {
  switch (pen.Execution()) {
    case 1: Execution1(pen); break;
    case 2:
    case 3: Execution23(pen, pen.Execution()); break;
    default: break;
  }
}

void DrawCoverFace2095(const TLid& lid) {
  const LidPart& p = lid.Part();
  dt::Circle(0, 0, p.D / 2, kMain);
  // Drawn turned back by half a pitch: the face's own turn brings it onto the negative y axis.
  const double back = p.n >= 1 ? -180.0 / p.n : 0.0;
  double tx = 0, ty = kScrewInset - p.D1 / 2;
  dt::Rotate(tx, ty, 0, 0, back);
  dt::Circle(tx, ty, kThreadMinor, kMain);
  dt::ArcByAngle(tx, ty, kThreadMajor, 80, 350, 1, kThin);
  double x1 = 8, y1 = kScrewInset - p.D1 / 2, x2 = -8, y2 = kScrewInset - p.D1 / 2;
  dt::Rotate(x1, y1, 0, 0, back);
  dt::Rotate(x2, y2, 0, 0, back);
  dt::LineSeg(x1, y1, x2, y2, kAxis);
  BoltHoles(lid.Part(), HoleRadius2095(lid.Execution()), !lid.InnerPart());
  if (!lid.InnerPart()) dt::Circle(0, 0, p.D1 / 2, kAxis);
}

void DrawCoverBack2095(const TLid& lid) {
  const LidPart& p = lid.Part();
  dt::Circle(0, 0, p.D / 2, kMain);
  BoltHoles(lid.Part(), HoleRadius2095(lid.Execution()), true);
  dt::Circle(0, 0, p.D1 / 2, kAxis);
  if (lid.Execution() == 2) dt::Circle(0, 0, p.D2 / 2, kMain);
  if (lid.Execution() == 3) {
    dt::Circle(0, 0, p.D3 / 2, kMain);
    dt::Circle(0, 0, p.D4 / 2, kMain);
  }
}

}  // namespace manway::cover

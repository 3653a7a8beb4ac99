// The drawing of a pipe: its first straight, first bend and the straight after it in every view,
// the section hatching, the preview's labels and dimensions.
#include <cmath>
#include <cstring>

#include "valvia/base/draw_helpers.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "valvia/pipe/pipe.h"
#include "valvia/pipe/pipe_lines.h"
#include "valvia/pipe/pipe_parts.h"

namespace valvia {
namespace {

constexpr int kThin = 2;

}  // namespace

// Follows a line that starts y0 above the axis through straight, bend and straight. All such lines
// turn about one centre, so they stay parallel: with D = 10, L1 = L2 = 20 and a = 90, the axis
// runs (0, 0), (20, 0), (60, -40), (60, -60), and the line at y0 = 5 ends at (65, -60).
ProfilePoints CPipe::ProfileLine(double x0, double y0) const {
  const PipeRecord& p = rec_;
  const double R = 4.0 * p.d;
  ProfilePoints out;
  out.x[0] = x0;
  out.y[0] = y0;
  // A missing part adds no length, so its two points coincide and index 3 is the pipe's end
  // whatever parts it has.
  out.x[1] = x0 + (p.part1 || IsS() ? p.l1 : 0.0);
  out.y[1] = y0;
  out.x[2] = out.x[1];
  out.y[2] = out.y[1];
  if ((p.part2 && p.a > 0.0001) || IsS()) {
    // Clockwise about the bend's centre (P1.x, -R).
    const double c = dt::CosD(-p.a), s = dt::SinD(-p.a);
    // The bend starts straight above its centre, so the arm has no x component and its length is R
    // + y0.
    const double vx = 0, vy = out.y[1] + R;
    out.x[2] = out.x[1] + vx * c - vy * s;
    out.y[2] = -R + vx * s + vy * c;
  }
  out.x[3] = out.x[2];
  out.y[3] = out.y[2];
  if (p.part3 || IsS()) {
    out.x[3] += p.l3 * dt::CosD(-p.a);
    out.y[3] += p.l3 * dt::SinD(-p.a);
  }
  return out;
}

// The radius must fit the offset the points were made with, that is R + y0. For D = 10 the upper
// outline takes 45 and the lower one 35.
void CPipe::DrawProfileLine(const ProfilePoints& p, double radius, double centreY, int style, bool reversed) const {
  if (style == kAxis && !GetAxis()) return;
  const bool first = rec_.part1 || IsS();
  const bool bend = (rec_.part2 && rec_.a > 0.0001) || IsS();
  const bool last = rec_.part3 || IsS();
  auto piece = [&](int i) {
    if (i == 0 && first) Seg(p.x[0], p.y[0], p.x[1], p.y[1], style);
    if (i == 1 && bend) dt::ArcByPoint(p.x[1], centreY, radius, p.x[1], p.y[1], p.x[2], p.y[2], -1, style);
    if (i == 2 && last) Seg(p.x[2], p.y[2], p.x[3], p.y[3], style);
  };
  for (int i = 0; i < 3; ++i) piece(reversed ? 2 - i : i);
}

void CPipe::Draw(int view) {
  const SPartLengths absent(*this);
  const int turn = rec_.turn;
  switch (view) {
    case 0:
    case 2:
    case 4:
    case 6:
      DrawPipe(false, false);
      break;
    case 1:
      DrawPipe(true, false);
      break;
    case 10:
      // For these two turns the top view is left wholly to DrawSBendTop. A plain pipe passes the
      // test, as SetDefaults gives it turn 1.
      if (turn != 90 && turn != 270) DrawPipe(false, false);
      break;
    default:
      break;
  }
  if (!IsS()) return;
  if (view == 0) {
    DrawSBendMain(false, false);
  } else if (view == 1) {
    // The lines drawn up to EndObj form the boundary of the hatch; the second call then draws the
    // visible lines themselves.
    dt::Hatch(0, rec_.hatchAngle, rec_.hatchStep, 0, 0, 0);
    DrawSBendMain(true, false);
    dt::EndObj();
    DrawSBendMain(false, false);
  } else if (view == 2 || view == 10) {
    DrawSBendTop(false);
  }
}

void CPipe::DrawPipe(bool hatched, bool labelled) {
  const int view = GetView();
  // In the mirrored top view of a U the bend begins at x = L2, so the straight drawn from 0 has
  // the length L2. GetBasePos places the start at L2 - L1 to match: L1 = 50 and L2 = 30 give -20.
  if (IsS() && view == 10 && rec_.turn == 180) SwapFirstAndLast();
  switch (view) {
    case 0:
    case 1:
      DrawMainView(hatched);
      break;
    case 2:
    case 10:
      DrawTopView();
      break;
    case 4:
    case 6:
      DrawSideView();
      break;
    default:
      break;
  }
  if (labelled) DrawLabels();
}

// T, A and B are the upper outline, the axis and the lower outline, drawn about a common bend
// centre at y = -R. With hatching, the inner surfaces lie s inside the outlines: D = 10 and s = 2
// give bend radii 45 and 43 for the upper wall, 37 and 35 for the lower.
void CPipe::DrawMainView(bool hatched) {
  const double r = rec_.d / 2.0, R = 4.0 * rec_.d, s = rec_.s;
  const ProfilePoints T = ProfileLine(0, r), A = ProfileLine(0, 0), B = ProfileLine(0, -r);
  DrawProfileLine(A, R, -R, kAxis);
  // The S-bent pipe gets no closing line here, because its second bend goes on from this point.
  if (!IsS()) Seg(T.x[3], T.y[3], B.x[3], B.y[3], kOutline);
  Seg(T.x[0], T.y[0], B.x[0], B.y[0], kOutline);
  DrawProfileLine(T, R + r, -R, kOutline);
  DrawProfileLine(B, R - r, -R, kOutline);
  if (!hatched) return;
  const ProfilePoints TI = ProfileLine(0, r - s), BI = ProfileLine(0, -(r - s));
  DrawProfileLine(TI, R + r - s, -R, kOutline);
  DrawProfileLine(BI, R - r + s, -R, kOutline);
  // Round the wall: across the start, along the inner surface, across the end, back along the outline.
  auto wall = [&](const ProfilePoints& outer, double outerRadius, const ProfilePoints& inner, double innerRadius) {
    dt::Hatch(0, rec_.hatchAngle, rec_.hatchStep, 0, 0, 0);
    Seg(outer.x[0], outer.y[0], inner.x[0], inner.y[0], kOutline);
    DrawProfileLine(inner, innerRadius, -R, kOutline);
    Seg(inner.x[3], inner.y[3], outer.x[3], outer.y[3], kOutline);
    DrawProfileLine(outer, outerRadius, -R, kOutline, true);
    dt::EndObj();
  };
  // Each wall is a closed contour and a hatch of its own, which keeps the bore between them free.
  wall(T, R + r, TI, R + r - s);
  wall(B, R - r, BI, R - r + s);
}

void CPipe::DrawTopView() {
  const int view = GetView();
  const double r = rec_.d / 2.0, R = 4.0 * rec_.d, s = rec_.s, a = rec_.a;
  const bool axis = GetAxis();
  const ProfilePoints T = ProfileLine(0, r), A = ProfileLine(0, 0);
  const double ax = A.x[3];
  const double l1 = rec_.part1 ? rec_.l1 : 0.0;
  if (!rec_.part2 && !IsS()) {
    Seg(ax, -r, ax, r, kOutline);
    Seg(ax, r, 0, r, kOutline);
    Seg(ax, -r, 0, -r, kOutline);
    Seg(0, r, 0, -r, kOutline);
    if (axis) Seg(-kAxisOvershoot, 0, rec_.l1 + kAxisOvershoot, 0, kAxis);
    return;
  }
  // H is half the width of the tilted end circle as seen from above, r times the sine of a: for r
  // = 5 it is 2.5 at 30 degrees and the full 5 at 90.
  const double H = T.x[3] - ax, G = s * dt::SinD(a);
  // Past 90 degrees the bend turns back, so the furthest point of its axis is L1 + R and no longer
  // the pipe's end.
  const double X = a > 90 ? l1 + R : ax;
  const bool halfTurn = std::fabs(a - 180) < 0.001;
  Seg(X, r, 0, r, kOutline);
  Seg(X, -r, 0, -r, kOutline);
  if (!(IsS() && rec_.turn == 0)) DrawEllipseArc(X, 0, a > 90 ? r : H, r, 90, -90);
  if (IsS()) {
    Seg(0, r, 0, -r, kOutline);
    if (rec_.turn != 0 && rec_.turn != 180 && axis) {
      const double xe = a > 90 ? rec_.l1 + R + r : T.x[3];
      Seg(xe + kAxisOvershoot, 0, -kAxisOvershoot, 0, kAxis);
    }
    return;
  }
  // An end that comes back to x = 0 or beyond covers the start edge in view 10. With L1 = 50, L2 =
  // 100 and a = 180, ax is 50 - 100 = -50.
  if (!(view == 10 && ax <= 0)) Seg(0, r, 0, -r, kOutline);
  if (ax >= 0) {
    if (view == 10 && halfTurn) Seg(ax, r, ax, -r, kOutline);
    const double xe = a > 90 ? l1 + R + r : T.x[3];
    if (axis) Seg(xe + kAxisOvershoot, 0, -kAxisOvershoot, 0, kAxis);
  } else {
    // The end lies behind the start.
    Seg(0, r, ax, r, kOutline);
    Seg(0, -r, ax, -r, kOutline);
    if (view == 2 && !halfTurn) DrawEllipseArc(ax, 0, H, r, -90, 90);
    if (halfTurn) Seg(ax, r, ax, -r, kOutline);
    if (axis) Seg(l1 + R + r + kAxisOvershoot, 0, ax - H - kAxisOvershoot, 0, kAxis);
  }
  if (view == 10 && !halfTurn) {
    // The open end, seen along the pipe.
    DrawEllipseArc(ax, 0, H, r, -90, 90);
    DrawEllipseArc(ax, 0, H - G, r - G, -90, 90);
    DrawEllipseArc(ax, 0, H - G, r - G, 90, -90);
    if (a > 90) DrawEllipseArc(ax, 0, H, r, 90, -90);
  }
}

void CPipe::DrawSideView() {
  const int view = GetView();
  const double r = rec_.d / 2.0, s = rec_.s, a = rec_.a;
  const bool axis = GetAxis();
  const ProfilePoints T = ProfileLine(0, r), A = ProfileLine(0, 0), B = ProfileLine(0, -r);
  // Half the height of the end circle in this view, r times the cosine of a without its sign: r =
  // 5 gives 2.5 at 60 degrees and 0 at 90, where a plain line replaces the ellipse.
  const double E = std::fabs(B.y[3] - A.y[3]);
  const double G = (view == 6 ? -1.0 : 1.0) * s * dt::CosD(a);
  // A straight pipe, or view 6, shows the whole start face with its bore. View 4 of a bent pipe
  // draws only half of the outer circle.
  if (!rec_.part2 || view == 6) {
    dt::Circle(0, 0, r, kOutline);
    dt::Circle(0, 0, r - s, kOutline);
    if (!rec_.part2 && axis) {
      Seg(0, r + kAxisOvershoot, 0, -r - kAxisOvershoot, kAxis);
      Seg(r + kAxisOvershoot, 0, -r - kAxisOvershoot, 0, kAxis);
    }
  }
  if (!rec_.part2 && !IsS()) return;
  const double ey = A.y[3];
  if (view == 4) DrawEllipseArc(0, 0, r, r, 180, 0);
  Seg(r, 0, r, ey, kOutline);
  Seg(-r, 0, -r, ey, kOutline);
  if (a == 90) {
    Seg(r, ey, -r, ey, kOutline);
  } else {
    DrawEllipseArc(0, ey, r, E, 0, 180);
    // The open end faces the viewer in view 4 while the bend is under 90 degrees, and in view 6
    // once it is over.
    if ((view == 4 && a < 90) || (view == 6 && a > 90)) {
      DrawEllipseArc(0, ey, r, E, 180, 0);
      DrawEllipseArc(0, ey, r - G, E - G, 180, 0);
      DrawEllipseArc(0, ey, r - G, E - G, 0, 180);
    }
  }
  // The axis runs past whichever outline ends lower: the upper one from 90 degrees on, the lower
  // one before that.
  if (axis) Seg(0, r + kAxisOvershoot, 0, (a >= 90 ? T.y[3] : B.y[3]) - kAxisOvershoot, kAxis);
}

// The marks stand at the ends GetBasePos gives for a plain pipe, numbered 1 and 2. For the S-bent
// pipe only the start is marked here.
void CPipe::DrawLabels() {
  const int view = GetView();
  dt::Point(0, 0, kMarker);
  if (IsS()) return;
  const ProfilePoints A = ProfileLine(0, 0);
  const double x = (view == 4 || view == 6) ? 0 : A.x[3];
  const double y = (view == 2 || view == 10) ? 0 : A.y[3];
  dt::Point(x, y, kMarker);
  if (rec_.part2 && rec_.a > 0.0001) {
    const double height = rec_.part3 ? 8 : 7;
    dt::Text(-7, 2, 0, height, 1.0, 0, "1");
    dt::Text(x + 6, y - 6, 0, height, 1.0, 0, "2");
  } else {
    dt::Text(-4, -1, 0, 3, 1.0, 0, "1");
    dt::Text(x + 3, y - 1, 0, 3, 1.0, 0, "2");
  }
}

// Draws with fixed sizes so that the picture keeps its proportions whatever pipe is chosen; only
// the part flags and the turn come from the real record. rec_ is overwritten meanwhile, so the
// saved sizes must be copied back at the end.
void CPipe::DrawPreview(int view) {
  PipeRecord kept = rec_;
  SetDefaults(rec_.standard, 1);
  rec_.part1 = kept.part1;
  rec_.part2 = kept.part2;
  rec_.part3 = kept.part3;
  rec_.turn = kept.turn;
  rec_.dy = 6;
  rec_.d = 10;
  rec_.l1 = 20;
  rec_.s = 2;
  rec_.l2s = 20;
  rec_.l3 = 20;
  const bool sTop10 = IsS() && view == 10;
  if (sTop10) {
    // DrawPipe asks GetView for the view, so the element's view has to change along with the local
    // variable. It is set back to 10 below.
    SetView(2);
    view = 2;
  }
  if (view == 1) {
    DrawPipe(true, true);
  } else if (view == 0 || view == 2 || view == 4 || view == 6 || view == 10) {
    DrawPipe(false, true);
  }
  if (IsS()) {
    DrawSPreviewDimensions(view);
  } else {
    DrawPreviewDimensions(view);
  }
  if (sTop10) SetView(10);
  std::memcpy(reinterpret_cast<std::uint8_t*>(&rec_) + kPipeSizesOffset,
              reinterpret_cast<const std::uint8_t*>(&kept) + kPipeSizesOffset, kPipeSizesLength);
}

void CPipe::DrawPreviewDimensions(int view) {
  const double R = 4.0 * rec_.d;
  const double l1 = rec_.part1 ? rec_.l1 : 0.0;
  const bool side = view == 4 || view == 6;
  if (!side && rec_.part1) {
    if (rec_.part2) {
      DrawDimH("L1", 0, 0, rec_.l1, 0, 25, 1, 10, 1, false);
    } else {
      DrawDimH("L1", 0, 0, rec_.l1, 0, 10, 1, 4, 1, false);
    }
  }
  if ((view == 0 || view == 1 || side) && rec_.part3) {
    // The bend is the 90 degrees of SetDefaults here, so the last straight hangs at x = L1 + R.
    // With the preview sizes its dimension runs from -40 to -60.
    const double x = side ? 0 : l1 + R;
    DrawDimV("L2", x, -R, x, -R - rec_.l3, 30, 1, 10, 1, false);
  }
  if ((view == 0 || view == 1) && rec_.part2) {
    DrawTextMark("a", 20, 90, 0, -1, 1, l1, -R, 10);
    Seg(l1, -R, l1 + R, -R, kThin);
    Seg(l1, -R, l1, 0, kThin);
  }
}

}  // namespace valvia

/*
 * Draws the saddle support of either kind in four views, with or without a pad plate. Geometry()
 * first works out the points around the saddle arc that the elevations share. Those views draw the
 * pad on the target canvas and everything standing on it through a canvas shifted upwards, so the
 * support's own coordinates are the same in both variants. The hole layout uses the target
 * directly and adds callouts and dimensions at the end, for the real element with axes switched
 * on.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include "ziru/base/lib_strings.h"
#include "platform/numtext.h"
#include "ziru/supports/opr3283.h"
#include "ziru/supports/shifted_canvas.h"
#include "ziru/supports/support_drawing.h"
#include "ziru/supports/support_ids.h"
#include "ziru/draw/angles.h"

// The saddle support's views. y points up from the underside of the base plate; C is the vessel's
// centre, Ys the lowest point of the saddle arc.

namespace ziru {
namespace {

constexpr double kPadShift = 10.0;  // what stands on the pad plate is drawn this much higher
// Inner radius of the bend in kind 2; the upright leg and the base start this far from the inner
// corner.
constexpr double kBendRadius = 15.0;
// Hole and thread radii for the round holes of the pad variant, which are drawn as threaded holes.
constexpr double kThreadHoleR = 6.37617;
constexpr double kThreadR = 8.0;
// The arc covers 270 degrees and leaves a quarter open, the usual sign for a thread seen from its
// end.
constexpr double kThreadArcFrom = 20.0, kThreadArcTo = 290.0;
// Multiplied by the pitch, this gives how far the inner circle lies inside the thread: for a
// diameter of 36 and a pitch of 4 the radius is 18 - 2.17 = 15.83.
constexpr double kThreadDepthFactor = 0.5412765877;

// The thread's open circle of radius rho about c (thin line).
void ThreadArc(Canvas& canvas, Pt c, double rho) {
  supports::ArcOf(canvas, c, rho, kThreadArcFrom, kThreadArcTo, kStyleThin);
}

LinearDim HorzDim(Pt a, Pt b, double position) { return DimBetween(false, a, b, position); }

LinearDim VertDim(Pt a, Pt b, double position) { return DimBetween(true, a, b, position); }

// A hole's callout: the text, then the hole's or the thread's measured diameter (with its sign when
// `textArgument` is 1).
void Call(Canvas& canvas, Pt c, double radius, double angle, int textArgument, int direction, const std::string& text) {
  Callout callout;
  callout.centre = c;
  callout.r = radius;
  callout.shelf = 20;
  callout.angle = angle;
  callout.textArgument = textArgument;
  callout.direction = direction;
  callout.text = text;
  canvas.Leader(callout);
}

// Heights here are measured from the underside of the base and leave out the pad's shift. P1 and
// P2 are the right-hand ends of the sheet on its outer and inner radius. Q is the right-hand point
// where the end rib (kind 1) or the plate's slanted edge (kind 2) meets the sheet.
struct SaddleGeometry {
  double T, Yc, Ys;
  Pt C, P1, P2;
  std::optional<Pt> Q;
};

SaddleGeometry Geometry(const HorizSupportRecord& r) {
  SaddleGeometry g;
  g.T = r.baseThick;
  g.Ys = double(r.height) + g.T;
  g.Yc = g.Ys + r.saddleR;
  g.C = {0, g.Yc};
  g.P1 = supports::OnRay(g.C, r.saddleR, -20);
  g.P2 = supports::OnRay(g.C, double(r.saddleR) - r.s, -20);
  // endRibSpan is taken over the outer faces, so the inner face lies one thickness further in.
  // With the defaults that is 528 - 8 = 520, and on a radius of 622 the rib ends about 341 below
  // the centre. If the face does not cut the arc, Q stays empty.
  if (r.kind == 1) g.Q = supports::LowerCut(g.C, r.saddleR, double(r.endRibSpan) / 2 - r.ribThick);
  else g.Q = supports::OnRay(g.C, r.saddleR, -30);
  return g;
}

}  // namespace

void Opr3283::Draw(Canvas& target, int view) const {
  const SaddleGeometry g = Geometry(r);
  const bool pad = r.variant == kVariantPad;
  const bool kind1 = r.kind == 1;
  const double T = g.T, Ys = g.Ys;

  // Numbers the base points, with larger figures for kind 1. The canvas is passed in so that the
  // marks shift with the support.
  auto marks = [&](Canvas& canvas) {
    if (DrawingElement()) return;
    double a = 20, b = 20, c = 30;
    if (kind1) {
      a = view == 0 ? 150 : 55;
      b = view == 0 ? 100 : 45;
      c = view == 0 ? 150 : 82;
    }
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.PointMark({0, 2.0 * r.ribThick + r.height}, kStylePointMark);
    canvas.Text({-c, -c}, a, "1");
    canvas.Text({b, double(r.height) + r.ribThick + b}, b, "2");
  };
  // In shifted coordinates -12 comes out at -2 on the target, just under the pad, whose underside
  // is at 0 there.
  const double axisFoot = pad ? -12 : -2;
  // The hole axes go down through the pad, so their foot follows its thickness; with 10 it is the
  // same -12.
  const double holeAxisFoot = pad ? -double(r.padThick) - 2 : -2;

  // The bent plate of kind 2 seen from the side: both bend arcs, the upright leg from the bend to
  // `legTop`, the lower leg's end.
  const double hwSide = double(r.width) / 2;
  // With a width of 120 and T = 10 the bend's centre is at x = -35, y = 25. The leg lies between
  // -60 and -50 and rises from y = 25, and the base starts at -35.
  const Pt bend{-(hwSide - T - kBendRadius), T + kBendRadius};
  auto bendArcs = [&](Canvas& canvas) { supports::BendArcs(canvas, hwSide, T, kBendRadius); };

  if (view == 0) {
    if (pad) supports::Box(target, -double(r.padLength) / 2, 0, double(r.padLength) / 2, r.padThick);
    // From here on the support is drawn on the shifted canvas, while the pad above went to the
    // target and stays at 0.
    ShiftedCanvas shifted(target, 0, pad ? kPadShift : 0);
    Canvas& canvas = shifted;
    const double hl = double(r.length) / 2;
    canvas.Line({hl, T}, {-hl, T}, kStyleMain);
    canvas.Line({hl, T}, {hl, 0}, kStyleMain);
    canvas.Line({-hl, T}, {-hl, 0}, kStyleMain);
    // On a pad 10 thick this edge falls on the pad's top line, so it is not drawn a second time.
    if (!pad) canvas.Line({hl, 0}, {-hl, 0}, kStyleMain);
    CircularArc outer;
    outer.centre = g.C;
    outer.r = r.saddleR;
    outer.from = g.P1;
    outer.to = {-g.P1.x, g.P1.y};
    // Clockwise from -20 degrees, so the arc passes the lowest point instead of the top. The inner
    // arc inherits this from the copy.
    outer.direction = -1;
    canvas.CircArc(outer);
    CircularArc inner = outer;
    inner.r = double(r.saddleR) - r.s;
    inner.from = g.P2;
    inner.to = {-g.P2.x, g.P2.y};
    canvas.CircArc(inner);
    canvas.Line(g.P2, g.P1, kStyleMain);
    canvas.Line({-g.P2.x, g.P2.y}, {-g.P1.x, g.P1.y}, kStyleMain);
    if (kind1) {
      const double a = double(r.endRibSpan) / 2, b = a - r.ribThick;
      // Without a cut there is no height for the rib tops, and the end ribs are left out.
      if (g.Q) {
        for (double side : {1.0, -1.0}) {
          canvas.Line({side * b, T}, {side * b, g.Q->y}, kStyleMain);
          canvas.Line({side * a, T}, {side * a, g.Q->y}, kStyleMain);
          canvas.Line({side * a, g.Q->y}, {side * b, g.Q->y}, kStyleMain);
        }
      }
      // Only the boss at positive x is shown here. In the hole layout the two bosses stand at
      // opposite ends and in opposite rows.
      const double bx = double(r.bossPitch) / 2, bh = T + r.bossHeight;
      canvas.Line({bx - double(r.bossD) / 2, T}, {bx - double(r.bossD) / 2, bh}, kStyleMain);
      canvas.Line({bx + double(r.bossD) / 2, T}, {bx + double(r.bossD) / 2, bh}, kStyleMain);
      canvas.Line({bx - double(r.bossD) / 2, bh}, {bx + double(r.bossD) / 2, bh}, kStyleMain);
      if (GetAxis()) canvas.Line({bx, T - 2}, {bx, bh + 2}, kStyleAxis);
    } else if (g.Q) {
      const double tan30 = std::tan(DegToRad(30));
      // The corner lies on the same 30-degree ray as Q, so the edge between them points at the
      // vessel's centre.
      const Pt rp{hl, g.Yc - tan30 * hl};
      canvas.Line(rp, *g.Q, kStyleMain);
      canvas.Line({-rp.x, rp.y}, {-g.Q->x, g.Q->y}, kStyleMain);
      canvas.Line(rp, {rp.x, T}, kStyleMain);
      canvas.Line({-rp.x, rp.y}, {-rp.x, T}, kStyleMain);
    }
    // Schemes other than 1 have the rib pair; 1 and 3 have the centre web, so 3 draws both.
    if (r.ribScheme != 1) {
      // midRibGap is the clear distance between the ribs, unlike endRibSpan: 80 with a thickness
      // of 6 puts the faces at 40 and 46.
      const double c = double(r.midRibGap) / 2, d = c + r.ribThick;
      if (const auto m = supports::LowerCut(g.C, r.saddleR, c)) {
        for (double side : {1.0, -1.0}) {
          canvas.Line({side * c, T}, {side * c, m->y}, kStyleMain);
          canvas.Line({side * d, T}, {side * d, m->y}, kStyleMain);
          canvas.Line({side * d, m->y}, {side * c, m->y}, kStyleMain);
        }
      }
    }
    if (r.ribScheme == 1 || r.ribScheme == 3) {
      const double w = double(r.ribThick) / 2;
      canvas.Line({w, T}, {w, Ys}, kStyleMain);
      canvas.Line({-w, T}, {-w, Ys}, kStyleMain);
      canvas.Line({-w, Ys}, {w, Ys}, kStyleMain);
    }
    if (GetAxis()) {
      canvas.Line({0, axisFoot}, {0, Ys + r.s + 2}, kStyleAxis);
      if (pad)
        for (double side : {1.0, -1.0})
          canvas.Line({side * r.holePitchX / 2, -double(r.padThick) - 2}, {side * r.holePitchX / 2, T + 2}, kStyleAxis);
    }
    marks(canvas);
    return;
  }

  if (view == 1) {
    if (pad) {
      const double hp = double(r.padWidth) / 2, tp = r.padThick, gap = double(r.slotWidth) / 2;
      // A slot pitch below 1 puts the slot in the middle, where the section cuts it, so the pad
      // falls into two parts. A slot width of 0 means no slot, and the pad stays whole.
      const bool broken = r.slotPitch < 1 && gap > 0;
      auto outline = [&](Canvas& canvas) {
        if (broken) {
          supports::Box(canvas, gap, 0, hp, tp);
          supports::Box(canvas, -hp, 0, -gap, tp);
        } else {
          supports::Box(canvas, -hp, 0, hp, tp);
        }
      };
      // Pad and sheet are hatched at 90 degrees to the support between them, so neighbouring parts
      // differ. The outline is run once as the boundary and once for the edges.
      target.BeginHatch(double(r.hatchAngle) + 90, r.hatchStep);
      outline(target);
      target.EndHatch();
      outline(target);
    }
    ShiftedCanvas shifted(target, 0, pad ? kPadShift : 0);
    Canvas& canvas = shifted;
    const double hw = hwSide;
    const double sw = double(r.sheetWidth) / 2;
    auto sheet = [&] {
      canvas.Line({sw, Ys}, {-sw, Ys}, kStyleMain);
      canvas.Line({-sw, Ys}, {-sw, Ys + r.s}, kStyleMain);
      canvas.Line({-sw, Ys + r.s}, {sw, Ys + r.s}, kStyleMain);
      canvas.Line({sw, Ys + r.s}, {sw, Ys}, kStyleMain);
    };
    // Runs twice: with `boundary` false for the edges, including ribs and gusset beyond the
    // section, and with true for the closed profile of the cut parts.
    auto support = [&](bool boundary) {
      if (kind1) {
        const double w = double(r.ribThick) / 2;
        canvas.Line({hw, T}, {-hw, T}, kStyleMain);
        canvas.Line({w, T}, {w, Ys}, kStyleMain);
        canvas.Line({-w, T}, {-w, Ys}, kStyleMain);
        if (!boundary) {
          if (!pad) canvas.Line({hw, 0}, {-hw, 0}, kStyleMain);
          canvas.Line({hw, 0}, {hw, Ys}, kStyleMain);
          canvas.Line({-hw, 0}, {-hw, Ys}, kStyleMain);
          return;
        }
        // With the lines above, these close two rectangles, the base plate and the web, which meet
        // at height T.
        canvas.Line({hw, 0}, {-hw, 0}, kStyleMain);
        canvas.Line({hw, 0}, {hw, T}, kStyleMain);
        canvas.Line({-hw, 0}, {-hw, T}, kStyleMain);
        canvas.Line({-w, T}, {w, T}, kStyleMain);
        canvas.Line({-w, Ys}, {w, Ys}, kStyleMain);
        return;
      }
      bendArcs(canvas);
      canvas.Line({-hw, T + kBendRadius}, {-hw, Ys}, kStyleMain);
      canvas.Line({T - hw, T + kBendRadius}, {T - hw, Ys}, kStyleMain);
      canvas.Line({hw, 0}, {hw, T}, kStyleMain);
      // Either pitch below 1 means that a hole or slot sits in the middle of the base, where the
      // section passes.
      const bool gap = r.holePitchX < 1 || r.slotPitch < 1;
      // With a pair of holes present the central opening is the slot, cut along its length: 50
      // gives 25 to either side. Otherwise it is the round hole, where 28 gives 14.
      const double half = r.holePitchX >= 1 ? double(r.slotLength) / 2 : double(r.holeD) / 2;
      if (gap) {
        canvas.Line({half, 0}, {half, T}, kStyleMain);
        canvas.Line({-half, 0}, {-half, T}, kStyleMain);
      }
      // The boundary must stop at the opening, or the hatching would run across it. The drawn
      // edges go on through, as the far rim of the opening is visible behind the cut.
      if (gap && boundary) {
        for (double y : {T, 0.0}) {
          canvas.Line({hw, y}, {half, y}, kStyleMain);
          canvas.Line({-half, y}, {bend.x, y}, kStyleMain);
        }
      } else {
        canvas.Line({hw, T}, {bend.x, T}, kStyleMain);
        if (boundary) canvas.Line({hw, 0}, {bend.x, 0}, kStyleMain);
      }
      if (boundary) {
        canvas.Line({-hw, Ys}, {T - hw, Ys}, kStyleMain);
        return;
      }
      if (!pad) canvas.Line({hw, 0}, {bend.x, 0}, kStyleMain);
      const double gx = (double(r.gussetReach) + T) / 2;
      canvas.Line({gx, T}, {gx, Ys}, kStyleMain);
      // Chord between the two ends of the inner bend arc; like the gusset's edge it is not part of
      // the cut profile.
      canvas.Line({T - hw, T + kBendRadius}, {bend.x, T}, kStyleMain);
    };
    support(false);
    sheet();
    canvas.BeginHatch(r.hatchAngle, r.hatchStep);
    support(true);
    canvas.EndHatch();
    canvas.BeginHatch(double(r.hatchAngle) + 90, r.hatchStep);
    sheet();
    canvas.EndHatch();
    if (GetAxis()) {
      canvas.Line({0, axisFoot}, {0, Ys + r.s + 2}, kStyleAxis);
      // Kind 2 has its holes on the middle line, so only kind 1 needs axes to either side.
      if (kind1)
        for (double side : {1.0, -1.0})
          canvas.Line({side * r.holePitchY / 2, holeAxisFoot}, {side * r.holePitchY / 2, T + 2}, kStyleAxis);
    }
    marks(canvas);
    return;
  }

  if (view == 4) {
    if (pad) supports::Box(target, -double(r.padWidth) / 2, 0, double(r.padWidth) / 2, r.padThick);
    ShiftedCanvas shifted(target, 0, pad ? kPadShift : 0);
    Canvas& canvas = shifted;
    const double hw = hwSide, sw = double(r.sheetWidth) / 2;
    // The two end edges of the sheet, inner one first. They lie at different heights because the
    // end face is cut along a radius.
    canvas.Line({sw, g.P2.y}, {-sw, g.P2.y}, kStyleMain);
    canvas.Line({sw, g.P1.y}, {-sw, g.P1.y}, kStyleMain);
    canvas.Line({sw, g.P2.y}, {sw, Ys}, kStyleMain);
    canvas.Line({-sw, g.P2.y}, {-sw, Ys}, kStyleMain);
    // The sheet's lower edge shows only outside the support beneath it. For kind 2 on the right
    // that begins at the gusset's outer edge.
    canvas.Line({-sw, Ys}, {-hw, Ys}, kStyleMain);
    if (kind1) canvas.Line({sw, Ys}, {hw, Ys}, kStyleMain);
    else canvas.Line({double(r.gussetReach) - hw + T, Ys}, {sw, Ys}, kStyleMain);
    if (GetAxis()) canvas.Line({0, axisFoot}, {0, g.P2.y + 2}, kStyleAxis);
    if (kind1) {
      if (!pad) canvas.Line({hw, 0}, {-hw, 0}, kStyleMain);
      if (g.Q) {
        // The end rib hides the web behind it, so its outline goes from the underside of the base
        // to the height of Q.
        canvas.Line({hw, 0}, {hw, g.Q->y}, kStyleMain);
        canvas.Line({-hw, 0}, {-hw, g.Q->y}, kStyleMain);
        canvas.Line({-hw, g.Q->y}, {hw, g.Q->y}, kStyleMain);
        canvas.Line({-hw, T}, {hw, T}, kStyleMain);
      }
      if (GetAxis())
        for (double side : {1.0, -1.0})
          canvas.Line({side * r.holePitchY / 2, holeAxisFoot}, {side * r.holePitchY / 2, T + 2}, kStyleAxis);
    } else {
      bendArcs(canvas);
      canvas.Line({hw, T}, {bend.x, T}, kStyleMain);
      canvas.Line({hw, 0}, {hw, T}, kStyleMain);
      if (!pad) canvas.Line({hw, 0}, {bend.x, 0}, kStyleMain);
      if (g.Q) {
        // Seen from the end, the leg rises beyond the sheet's lowest point, up to where its
        // slanted edge meets the sheet.
        canvas.Line({-hw, T + kBendRadius}, {-hw, g.Q->y}, kStyleMain);
        canvas.Line({T - hw, T + kBendRadius}, {T - hw, g.Q->y}, kStyleMain);
        canvas.Line({-hw, g.Q->y}, {T - hw, g.Q->y}, kStyleMain);
      }
      canvas.Line({T - hw, T + kBendRadius}, {bend.x, T}, kStyleMain);
      // The gusset's top is level at the height where the rib's inner face meets the sheet. With
      // the defaults the face is at x = 40 on a radius of 84, about 74 below the centre.
      if (const auto gc = supports::LowerCut(g.C, r.saddleR, double(r.midRibGap) / 2)) {
        // The gusset starts at the leg's inner face and extends by its reach: -60 + 10 + 110 = 60.
        const double gx = double(r.gussetReach) - hw + T;
        canvas.Line({T - hw, gc->y}, {gx, gc->y}, kStyleMain);
        canvas.Line({gx, gc->y}, {gx, T}, kStyleMain);
      }
    }
    marks(canvas);
    return;
  }

  if (view != 2) return;
  Canvas& canvas = target;
  // On a pad the outline is the pad's, and most offsets below are taken from it.
  const double hx = pad ? double(r.padLength) / 2 : double(r.length) / 2;
  const double hy = pad ? double(r.padWidth) / 2 : double(r.width) / 2;
  supports::Box(canvas, -hx, -hy, hx, hy);
  const bool axis = GetAxis();
  const double holeR = double(r.holeD) / 2;
  const double sw = r.slotWidth, sl = r.slotLength;
  if (kind1) {
    const double py = double(r.holePitchY) / 2;
    for (double sigma : {1.0, -1.0}) {
      for (double row : {py, -py}) {
        const Pt h{sigma * r.holePitchX / 2, row};
        // On the pad these holes are threaded, with fixed radii instead of holeD.
        if (pad) {
          canvas.Circle(h, kThreadHoleR, kStyleMain);
          ThreadArc(canvas, h, kThreadR);
        } else {
          canvas.Circle(h, holeR, kStyleMain);
        }
        if (axis) supports::Cross(canvas, h, (pad ? kThreadR : holeR) + 2);
      }
      // The signs put one boss at the left in the upper row and the other at the right in the
      // lower row.
      const Pt boss{-sigma * r.bossPitch / 2, sigma * py};
      const double threadR = double(r.bossThreadD) / 2;
      canvas.Circle(boss, threadR - kThreadDepthFactor * r.bossThreadPitch, kStyleMain);
      ThreadArc(canvas, boss, threadR);
      if (axis) supports::Cross(canvas, boss, threadR + 2);
      if (sl > 1) {
        for (double row : {py, -py}) {
          const Pt c{sigma * r.slotPitch / 2, row};
          supports::Slot(canvas, c, sw, sl);
          if (axis) {
            // Distance from the slot's middle to the centres of its round ends, 25 - 18 = 7 for a
            // slot of 50 by 36. Each end gets its own cross.
            const double straight = sl / 2 - sw / 2;
            supports::Cross(canvas, {c.x, c.y + straight}, sw / 2 + 2);
            supports::Cross(canvas, {c.x, c.y - straight}, sw / 2 + 2);
          }
        }
      }
    }
  } else {
    auto axisOf = [&](Pt c, double radius) {
      if (axis) canvas.Line({c.x, c.y - radius - 2}, {c.x, c.y + radius + 2}, kStyleAxis);
    };
    // A hole pitch of at most 1 stands for a single hole in the middle.
    if (r.holePitchX <= 1) {
      canvas.Circle({0, 0}, holeR, kStyleMain);
      axisOf({0, 0}, holeR);
    } else {
      for (double sigma : {1.0, -1.0}) {
        const Pt h{sigma * r.holePitchX / 2, 0};
        canvas.Circle(h, pad ? kThreadHoleR : holeR, kStyleMain);
        if (pad) ThreadArc(canvas, h, kThreadR);
        axisOf(h, pad ? kThreadR : holeR);
      }
    }
    if (sl > 1) {
      const std::vector<double> centres =
          r.slotPitch >= 1 ? std::vector<double>{r.slotPitch / 2.0, -r.slotPitch / 2.0} : std::vector<double>{0.0};
      for (double x : centres) {
        supports::Slot(canvas, {x, 0}, sw, sl);
        if (axis) {
          canvas.Line({x, -sl / 2 - 2}, {x, sl / 2 + 2}, kStyleAxis);
          const double straight = sl / 2 - sw / 2;
          canvas.Line({x - sw / 2 - 2, straight}, {x + sw / 2 + 2, straight}, kStyleAxis);
          canvas.Line({x - sw / 2 - 2, -straight}, {x + sw / 2 + 2, -straight}, kStyleAxis);
        }
      }
    }
  }
  if (axis) {
    canvas.Line({0, -hy - 2}, {0, hy + 2}, kStyleAxis);
    canvas.Line({-hx - 2, 0}, {hx + 2, 0}, kStyleAxis);
  }
  if (!DrawingElement()) {
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.PointMark({-hx, 0}, kStylePointMark);
    if (kind1) {
      canvas.Text({150, 50}, 100, "1");
      canvas.Text({-hx - 150, 50}, 100, "2");
    } else {
      canvas.Text({20, 15}, 25, "1");
      canvas.Text({-hx - 30, 15}, 25, "2");
    }
    // The numbered picture has no callouts or dimensions.
    return;
  }
  if (!axis) return;
  const double hpx = double(r.holePitchX) / 2, sp = double(r.slotPitch) / 2;
  if (kind1) {
    const double py = double(r.holePitchY) / 2;
    // Distance from the middle to the outer edge of a hole row. It cancels in the offset below,
    // which leaves the dimension line k outside the outline.
    const double r1 = holeR + py;
    if (pad) Call(canvas, {-hpx, py}, kThreadR, 45, 0, -1, LoadLibStr(ids::kFourThreaded));
    else Call(canvas, {-hpx, py}, holeR, 45, 1, -1, LoadLibStr(ids::kFourHoles));
    Call(canvas, {-double(r.bossPitch) / 2, py}, double(r.bossThreadD) / 2, 45, 0, 1, LoadLibStr(ids::kTwoThreaded));
    // The longer pitch gets the outer line so that the two do not cross. Holes at 940 and slots at
    // 800 give 50 for the holes and 35 for the slots; with the slots wider apart it is 20 and 50.
    const double k = r.holePitchX > r.slotPitch ? 50 : 20;
    canvas.Dimension(HorzDim({hpx, -r1}, {-hpx, -r1}, r1 - k - hy));
    const double threadHalf = double(r.bossThreadD) / 2;
    canvas.Dimension(HorzDim({-double(r.bossPitch) / 2, py - threadHalf}, {double(r.bossPitch) / 2, -py - threadHalf},
                             45 - py + hy));
    double xg = 0, position = 0;
    // The row pitch is dimensioned on the left, from the left edge of whichever stands further
    // out. Holes of 18 at a pitch of 940 start it at -470 - 9 = -479.
    if (r.holePitchX >= r.slotPitch) {
      xg = -hpx - holeR;
      position = hpx - 20 - double(r.length) / 2;
    } else {
      xg = -sp - sw / 2;
      position = sp - 20 - hx;
    }
    canvas.Dimension(VertDim({xg, -py}, {xg, py}, position));
    canvas.Line({xg, py}, {xg + sw, py}, kStyleAxis);
    canvas.Line({xg, -py}, {xg + sw, -py}, kStyleAxis);
    if (r.slotPitch > 1) {
      // Outer end of a slot from the middle: rows 140 apart and slots 50 long give 70 + 25 = 95.
      const double u = py + sl / 2;
      const double k2 = r.holePitchX > r.slotPitch ? 35 : 50;
      canvas.Dimension(HorzDim({sp, -u}, {-sp, -u}, u - k2 - hy));
      canvas.Dimension(VertDim({sp, u}, {sp, py - sl / 2}, -sw / 2 - 20));
      LinearDim width = HorzDim({sp + sw / 2, u - sw / 2}, {sp - sw / 2, u - sw / 2}, sw / 2 - u + double(r.width) / 2 + 20);
      // The text names the number of slots along with the width, so it replaces the measured
      // value.
      width.measured = false;
      width.text = platform::Sprintf("4 паза %g", sw);
      canvas.Dimension(width);
    }
    return;
  }
  // Puts the hole pitch line a fixed 20 beyond the outline, counted from the lower edge of the
  // holes.
  const double c = hy + 20;
  if (r.holePitchX > 1) {
    canvas.Dimension(HorzDim({hpx, -holeR}, {-hpx, -holeR}, -c));
    if (pad) Call(canvas, {-hpx, 0}, kThreadR, 45, 0, -1, LoadLibStr(ids::kTwoThreaded));
    else Call(canvas, {-hpx, 0}, holeR, 45, 1, -1, LoadLibStr(ids::kTwoHoles));
  } else {
    Call(canvas, {0, 0}, holeR, 135, 1, -1, "");
  }
  if (sl > 1) {
    canvas.Dimension(VertDim({sp, -sl / 2}, {sp, sl / 2}, -sw / 2 - 20));
    LinearDim width = HorzDim({sp + sw / 2, sl / 2 - sw / 2}, {sp - sw / 2, sl / 2 - sw / 2}, sw / 2 + 20);
    canvas.Dimension(width);
    // One slot in the middle has no pitch to show.
    if (r.slotPitch > 1) canvas.Dimension(HorzDim({sp, -sl / 2}, {-sp, -sl / 2}, 15 - c));
  }
}

}  // namespace ziru

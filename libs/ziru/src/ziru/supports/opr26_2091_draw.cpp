/*
 * Draws the four views of the support from the record `r`, which it only reads. The heights and
 * half sizes worked out first serve the views in common, so a change to one of them moves all
 * views that use it. A chain of view tests follows, in which a view draws its lines and returns.
 * The hole layout gathers its holes in a list, draws them from it, and then picks from the same
 * list the holes to call out and dimension, so the order in which they are added matters.
 */
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "ziru/base/lib_strings.h"
#include "platform/numtext.h"
#include "ziru/supports/opr26_2091.h"
#include "ziru/supports/support_drawing.h"
#include "ziru/supports/support_ids.h"
#include "ziru/draw/angles.h"

// The OST 26-2091-93 support's views. y points up from the underside of the base plate; the vessel's
// centre lies at (0, yc) in the main view.

namespace ziru {
namespace {

// Inner radius of type 1's bend between web and base. The straight edges stop this far from the
// corner to leave room for the arcs.
constexpr double kOstBend = 15.0;

LinearDim OstDim(Pt a, Pt b, double position, bool vertical) { return DimBetween(vertical, a, b, position); }

}  // namespace

void Opr26_2091::Draw(Canvas& canvas, int view) const {
  const double t = r.ribThick, T = r.baseThick, H = r.H, R = r.R, s = r.s;
  // The sheet's outer face has its lowest point at T + H, so the centre lies one outer radius
  // above that. With T = 10, H = 200 and R = 300 the centre is at 510.
  const double yc = T + H + R;
  const Pt C{0, yc};
  const double hw = double(r.width) / 2, hl = double(r.length) / 2;
  const double tU = r.padThick;
  const bool axis = GetAxis();
  // A contact angle of 140 gives 20 here, so the sheet runs from -20 to -160 degrees. At 180 it
  // gives 0 and the ends are level with the centre.
  const double half = (180.0 - r.angle) / 2;  // the sheet's ends lie this far below the horizontal
  const double sheetTop = T + H;

  // Numbers the two base points of the view. While DrawingElement() holds nothing is added, so the
  // numbers stay out of the element itself.
  auto marks = [&] {
    if (DrawingElement()) return;
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.PointMark({0, sheetTop}, kStylePointMark);
    canvas.Text({-30, -30}, 20, "1");
    canvas.Text({20, sheetTop + 20}, 20, "2");
  };

  // The bent plate of type 1 seen along the vessel: the web on the -x side up to `webTop`, the bend,
  // the base to x = hw. As a closed profile when `boundary`; `gap` cuts the base at +-gap.
  const Pt bend{-(hw - T - kOstBend), T + kOstBend};
  // Height of the outer circle's point 30 degrees below the horizontal, which is R / 2 under the
  // centre. The main view ends the web's slanted edges at the same point, so the two must change
  // together.
  const double webTop = yc - R * std::sin(DegToRad(30));
  auto bentPlate = [&](bool boundary, double gap) {
    canvas.Line({-hw, T + kOstBend}, {-hw, webTop}, kStyleMain);
    canvas.Line({-hw, webTop}, {-hw + T, webTop}, kStyleMain);
    canvas.Line({-hw + T, webTop}, {-hw + T, T + kOstBend}, kStyleMain);
    supports::BendArcs(canvas, hw, T, kOstBend);
    canvas.Line({hw, 0}, {hw, T}, kStyleMain);
    // A cut base becomes two pieces, each closed by an end line at the gap; a gap of 0 leaves it
    // whole.
    if (gap > 0) {
      for (double y : {0.0, T}) {
        canvas.Line({bend.x, y}, {-gap, y}, kStyleMain);
        canvas.Line({gap, y}, {hw, y}, kStyleMain);
      }
      canvas.Line({-gap, 0}, {-gap, T}, kStyleMain);
      canvas.Line({gap, 0}, {gap, T}, kStyleMain);
    } else {
      canvas.Line({bend.x, 0}, {hw, 0}, kStyleMain);
      canvas.Line({bend.x, T}, {hw, T}, kStyleMain);
    }
    // This chord joins the two ends of the inner bend arc. It is no edge of the plate's profile,
    // so the hatch boundary leaves it out.
    if (!boundary) canvas.Line({-hw + T, T + kOstBend}, {-hw + T + kOstBend, T}, kStyleMain);
  };
  // The cut may come back empty, so the side view has to test `ribTop` or replace it before use.
  const auto ribCut = supports::LowerCut(C, R, double(r.ribSpan) / 2);
  const std::optional<double> ribTop = ribCut ? std::optional<double>(ribCut->y) : std::nullopt;

  if (view == 0) {
    supports::Box(canvas, -hl, 0, hl, T);
    // The pad goes below y = 0, so the heights of the support itself are the same with and without
    // it.
    if (r.withPad) supports::Box(canvas, -double(r.padLength) / 2, -tU, double(r.padLength) / 2, 0);
    // Both arcs go from the right end clockwise through the lowest point to the left end. The
    // opposite direction would take them over the top of the vessel.
    for (double rho : {R, R - s}) {
      CircularArc arc;
      arc.centre = C;
      arc.r = rho;
      arc.from = supports::OnRay(C, rho, -half);
      arc.to = supports::OnRay(C, rho, -180 + half);
      arc.direction = -1;
      canvas.CircArc(arc);
    }
    canvas.Line(supports::OnRay(C, R, -half), supports::OnRay(C, R - s, -half), kStyleMain);
    canvas.Line(supports::OnRay(C, R, -180 + half), supports::OnRay(C, R - s, -180 + half), kStyleMain);
    // Draws two mirrored ribs whose inner faces are `span` apart. The top is level, at the height
    // where the inner face meets the sheet: with R = 500 and a span of 600 the face is at 300, and
    // the top lies 400 below the centre. Without a cut the pair is left out.
    auto ribPair = [&](double span) {
      const double a = span / 2;
      const auto cut = supports::LowerCut(C, R, a);
      if (!cut) return;
      const double top = cut->y;
      for (double side : {1.0, -1.0}) {
        canvas.Line({side * a, T}, {side * a, top}, kStyleMain);
        canvas.Line({side * (a + t), T}, {side * (a + t), top}, kStyleMain);
        canvas.Line({side * a, top}, {side * (a + t), top}, kStyleMain);
      }
    };
    ribPair(r.ribSpan);
    if (r.type == 3 && r.ribCount > 3) ribPair(r.ribSpan2);
    // An odd count means one more rib on the centre line, which ends at the sheet's lowest point.
    if (r.ribCount % 2 == 1) {
      canvas.Line({t / 2, T}, {t / 2, T + H}, kStyleMain);
      canvas.Line({-t / 2, T}, {-t / 2, T + H}, kStyleMain);
      canvas.Line({-t / 2, T + H}, {t / 2, T + H}, kStyleMain);
    }
    if (r.type == 1) {
      const double tan30 = std::tan(DegToRad(30));
      for (double side : {1.0, -1.0}) {
        // This corner lies on the ray from the centre 30 degrees below the horizontal, at x = hl.
        // The line from it to the circle therefore points straight at the centre.
        const Pt end{side * hl, yc - tan30 * hl};
        canvas.Line({side * hl, T}, end, kStyleMain);
        const Pt onCircle = supports::OnRay(C, R, side > 0 ? -30 : -150);
        canvas.Line(end, onCircle, kStyleMain);
      }
    }
    if (axis) canvas.Line({0, -2}, {0, H + 2 * T + 2}, kStyleAxis);
    marks();
    return;
  }

  if (view == 4 || view == 1) {
    const double sw = double(r.sheetWidth) / 2;
    if (view == 4) {
      if (r.withPad) supports::Box(canvas, -double(r.padWidth) / 2, -tU, double(r.padWidth) / 2, 0);
      // Heights of the sheet's end edges. With 20 degrees the outer edge is lower than the inner
      // one by s * sin 20; with 0 both fall on the centre's height.
      const double yi = supports::OnRay(C, R - s, -half).y, yo = supports::OnRay(C, R, -half).y;
      canvas.Line({-sw, yi}, {sw, yi}, kStyleMain);
      canvas.Line({-sw, yo}, {sw, yo}, kStyleMain);
      canvas.Line({sw, yi}, {sw, sheetTop}, kStyleMain);
      canvas.Line({-sw, yi}, {-sw, sheetTop}, kStyleMain);
      canvas.Line({sw, sheetTop}, {hw, sheetTop}, kStyleMain);
      canvas.Line({-sw, sheetTop}, {-hw, sheetTop}, kStyleMain);
      if (axis) canvas.Line({0, -2}, {0, yi + 2}, kStyleAxis);
      if (r.type != 1) {
        // Without a cut the rib is drawn up to the sheet's lowest point instead.
        const double top = ribTop.value_or(sheetTop);
        canvas.Line({hw, 0}, {hw, top}, kStyleMain);
        canvas.Line({-hw, 0}, {-hw, top}, kStyleMain);
        canvas.Line({-hw, top}, {hw, top}, kStyleMain);
        canvas.Line({-hw, 0}, {hw, 0}, kStyleMain);
        canvas.Line({-hw, T}, {hw, T}, kStyleMain);
        if (axis)
          for (double side : {1.0, -1.0})
            canvas.Line({side * r.rowPitch / 2, -2}, {side * r.rowPitch / 2, T + 2}, kStyleAxis);
      } else {
        bentPlate(false, 0);
        // The rib fills the space from the web's inner face to the free edge of the base.
        if (ribTop) {
          canvas.Line({-hw + T, *ribTop}, {hw, *ribTop}, kStyleMain);
          canvas.Line({hw, *ribTop}, {hw, T}, kStyleMain);
        }
      }
      marks();
      return;
    }
    // The section through the middle of the support.
    if (r.type != 1) {
      canvas.Line({hw, 0}, {hw, sheetTop}, kStyleMain);
      canvas.Line({-hw, 0}, {-hw, sheetTop}, kStyleMain);
      canvas.BeginHatch(r.hatchAngle, r.hatchStep);
      // The boundary goes once round the section, an upside-down T of base plate and web, and must
      // end where it began.
      canvas.Line({-hw, 0}, {hw, 0}, kStyleMain);
      canvas.Line({hw, 0}, {hw, T}, kStyleMain);
      canvas.Line({hw, T}, {t / 2, T}, kStyleMain);
      canvas.Line({t / 2, T}, {t / 2, sheetTop}, kStyleMain);
      canvas.Line({t / 2, sheetTop}, {-t / 2, sheetTop}, kStyleMain);
      canvas.Line({-t / 2, sheetTop}, {-t / 2, T}, kStyleMain);
      canvas.Line({-t / 2, T}, {-hw, T}, kStyleMain);
      canvas.Line({-hw, T}, {-hw, 0}, kStyleMain);
      canvas.EndHatch();
    } else {
      // A slot pitch below 1 stands for one central hole, which the section plane passes through.
      // The base is then open by half of d2 to either side: for d2 = 28 from -14 to 14.
      const double gap = r.slotPitch < 1 ? double(r.d2) / 2 : 0;
      bentPlate(false, gap);
      canvas.BeginHatch(r.hatchAngle, r.hatchStep);
      bentPlate(true, gap);
      canvas.EndHatch();
    }
    supports::Box(canvas, -sw, sheetTop, sw, sheetTop + s);
    // Turned by 90 degrees against the support's hatching, so that the two touching parts can be
    // told apart.
    canvas.BeginHatch(double(r.hatchAngle) + 90, r.hatchStep);
    supports::Box(canvas, -sw, sheetTop, sw, sheetTop + s);
    canvas.EndHatch();
    if (axis) {
      canvas.Line({0, -2}, {0, H + T + s + 2}, kStyleAxis);
      if (r.isp == 1)
        for (double side : {1.0, -1.0})
          canvas.Line({side * r.rowPitch / 2, -2}, {side * r.rowPitch / 2, s + 2}, kStyleAxis);
    }
    marks();
    return;
  }

  if (view != 2) return;
  // The base seen from above: x across the vessel, y along it.
  supports::Box(canvas, -hl, -hw, hl, hw);
  if (r.withPad) supports::Box(canvas, -double(r.padLength) / 2, -double(r.padWidth) / 2, double(r.padLength) / 2,
                     double(r.padWidth) / 2);
  // From here on `d1` and `d2` are radii, while `r.d1` and `r.d2` remain full sizes. Slot() is
  // given the full width `r.d2`.
  const double d1 = double(r.d1) / 2, d2 = double(r.d2) / 2;
  struct Hole {
    Pt c;
    double radius;
    bool slot;
  };
  std::vector<Hole> holes;
  if (r.type == 1) {
    // In type 1 the web stands along the edge y = hw, and the ribs run from it to the opposite
    // edge.
    const double y0 = hw - t;
    canvas.Line({-hl, y0}, {hl, y0}, kStyleMain);
    std::vector<double> faces{r.ribSpan / 2.0, r.ribSpan / 2.0 + t};
    if (r.ribCount % 2 == 1) faces.push_back(t / 2);
    for (double x : faces)
      for (double side : {1.0, -1.0}) canvas.Line({side * x, y0}, {side * x, -hw}, kStyleMain);
    // Dn from 159 to 273 inclusive puts the holes 60 from the web's edge with one slot in the
    // middle; other diameters put them 90 away with two slots. Dn 219 gives one slot at x = 0.
    const bool far = r.Dn < 159 || r.Dn > 273;
    const double row = hw - (far ? 90 : 60);
    for (double side : {1.0, -1.0}) holes.push_back({{side * r.holePitch / 2, row}, d1, false});
    if (far)
      for (double side : {1.0, -1.0}) holes.push_back({{side * r.slotPitch / 2, row}, d2, true});
    else
      holes.push_back({{0, row}, d2, true});
  } else {
    canvas.Line({-hl, t / 2}, {hl, t / 2}, kStyleMain);
    canvas.Line({-hl, -t / 2}, {hl, -t / 2}, kStyleMain);
    // Distances of the rib faces from the centre line. Each is mirrored across x and y below, as
    // ribs stand on both sides of the web.
    std::vector<double> faces{r.ribSpan / 2.0, r.ribSpan / 2.0 + t};
    if (r.ribCount > 3) faces.insert(faces.end(), {r.ribSpan2 / 2.0, r.ribSpan2 / 2.0 + t});
    if (r.ribCount % 2 == 1) faces.push_back(t / 2);
    for (double x : faces)
      for (double sx : {1.0, -1.0})
        for (double sy : {1.0, -1.0}) canvas.Line({sx * x, sy * hw}, {sx * x, sy * t / 2}, kStyleMain);
    for (double sx : {1.0, -1.0})
      for (double sy : {1.0, -1.0}) {
        const double y = sy * r.rowPitch / 2;
        // The d1 hole goes in before the d2 hole of the third pitch. The callout takes the first
        // round hole with a negative x, so the reverse order would make it show d2.
        holes.push_back({{sx * r.slotPitch / 2, y}, d2, true});
        holes.push_back({{sx * r.holePitch / 2, y}, d1, false});
        if (r.thirdPitch > 0) holes.push_back({{sx * r.thirdPitch / 2, y}, d2, false});
      }
  }
  for (const Hole& h : holes) {
    canvas.Circle(h.c, h.radius, kStyleMain);
    if (h.slot && r.slotLength > 1) supports::Slot(canvas, h.c, r.d2, r.slotLength);
    // The cross reaches 2 beyond the outline: 27 from the centre for a slot 50 long, 11 for a
    // round hole of 18.
    if (axis) supports::Cross(canvas, h.c, (h.slot && r.slotLength > 1 ? double(r.slotLength) / 2 : h.radius) + 2);
  }
  if (axis) {
    canvas.Line({-hl - 2, 0}, {hl + 2, 0}, kStyleAxis);
    canvas.Line({0, -hw - 2}, {0, hw + 2}, kStyleAxis);
  }
  if (!DrawingElement()) {
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.PointMark({0, hw}, kStylePointMark);
    if (r.isp == 1) {
      canvas.Text({150, 50}, 100, "1");
      canvas.Text({150, hw + 50}, 100, "2");
    } else {
      canvas.Text({20, 15}, 25, "1");
      canvas.Text({0, hw + 15}, 25, "2");
    }
    // The numbered picture ends here, without callouts or dimensions.
    return;
  }
  if (!axis) return;
  // Callouts and dimensions of the real object.
  const Hole* round = nullptr;
  const Hole* slot = nullptr;
  // The pointers refer into `holes`, so the list must not grow after this loop.
  for (const Hole& h : holes) {
    if (!h.slot && h.c.x < 0 && round == nullptr) round = &h;
    if (h.slot && slot == nullptr) slot = &h;
  }
  if (round != nullptr) {
    Callout callout;
    callout.centre = round->c;
    callout.r = round->radius;
    callout.shelf = 20;
    callout.angle = 135;
    callout.textArgument = 1;
    callout.direction = -1;
    callout.text = LoadLibStr(r.type == 1 ? ids::kTwoHoles : ids::kFourHoles);
    canvas.Leader(callout);
    // Added to the hole's own y, the offset gives -hw - 20, so the line stays 20 outside the plate
    // whatever the row.
    canvas.Dimension(OstDim({-round->c.x, round->c.y}, round->c, -round->c.y - hw - 20, false));
  }
  // A central slot has no pitch to show.
  if (slot != nullptr && std::fabs(slot->c.x) > 0)
    canvas.Dimension(OstDim({slot->c.x, slot->c.y}, {-slot->c.x, slot->c.y}, hw - slot->c.y + 20, false));
  if (r.type != 1) canvas.Dimension(OstDim({hl, -r.rowPitch / 2.0}, {hl, r.rowPitch / 2.0}, 30, true));
  if (slot != nullptr && r.slotLength > 1) {
    const double y1 = slot->c.y - double(r.slotLength) / 2, y2 = slot->c.y + double(r.slotLength) / 2;
    canvas.Dimension(OstDim({slot->c.x, y1}, {slot->c.x, y2}, -d2 - 20, true));
    const int count = r.type == 1 && r.slotCount == 1 ? 1 : 2;
    // The line comes out at hw + 20 for any slot length, since y2 and d2 cancel against the
    // points' height. The text is written out because it also carries the number of slots.
    LinearDim width = OstDim({slot->c.x - d2, y2 - d2}, {slot->c.x + d2, y2 - d2}, hw - y2 + d2 + 20, false);
    width.measured = false;
    // "пазa" ends in a Latin "a", as the drawings have always had it.
    width.text = platform::Sprintf(count == 1 ? "1 паз %g" : "2 пазa %g", double(r.d2));
    canvas.Dimension(width);
  }
}

}  // namespace ziru

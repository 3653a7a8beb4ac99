/*
 * Draws a manhole in outline from its parameter record: view 2 is the plan from above, and other
 * view numbers give the main view. Draw turns away a hinged manhole that lacks its cover flange or
 * head, then moves the canvas to the chosen base point and runs the parts in turn. A short-lived
 * ManholeDrawing reads the record and the flange rows and offers methods that draw the parts. Most
 * small parts are drawn in local coordinates, and a ShiftedCanvas moves and turns them into place.
 * Main-view heights run up from the neck's lower edge at y = 0. Several constants in the bolt,
 * hinge and body code describe the same surfaces and must change together.
 */
#include <cmath>
#include <numbers>

#include "ziru/flanges/flng_vess.h"
#include "ziru/heads/bottom6533.h"
#include "ziru/manholes/hatch13616.h"
#include "ziru/supports/shifted_canvas.h"
#include "ziru/draw/angles.h"

namespace ziru {
namespace {

// The thread's inner line lies this fraction of the pitch inside the bolt's outline.
constexpr double kThreadDepth = 0.5412765877;
// The same for the hinge's threaded rod (its pitch folded in).
constexpr double kRodThreadDepth = 1.6238297631;
// The record has no nut height, so it is derived from the bolt head's: a 12.5 head gives 1.44 *
// 12.5 = 18.
constexpr double kNutHeightFactor = 1.44;
constexpr double kTongueHeight = 6;  // a 13.622-73 tongue over its plate
constexpr double kManholeMarkHeight = 40;
constexpr double kTopMarkHeight = 50;


void HL(Canvas& c, double x1, double y1, double x2, double y2, int style = kStyleMain) {
  c.Line({x1, y1}, {x2, y2}, style);
}

void HatchArc(Canvas& c, double xc, double yc, double r, double a1, double a2, int direction,
                 int style = kStyleMain) {
  c.Arc({xc, yc, r, r, 0, a1, a2, direction, style});
}

void HatchArcTo(Canvas& c, Pt centre, double r, Pt from, Pt to, int direction) {
  c.CircArc({centre, r, from, to, direction, kStyleMain});
}

// Half the chord where the circle of diameter e meets the line x = s/2; false when they do not meet.
bool HatchNutFlat(double e, double s, double& y0) {
  // With e = 10 and s = 6 this is 25 - 9 = 16, so y0 = 4. The negated test below also turns away
  // NaN, which a plain q < 0 would let through.
  const double q = e * e / 4 - s * s / 4;
  if (!(q >= 0)) return false;
  y0 = std::sqrt(q);
  return true;
}

// The nut as seen across its corners: the inner verticals stand at y0 and the outer ones at e/2.
// The seating edge at y = 0 is left undrawn, and h is the height away from the seat.
void HatchNutSide(Canvas& c, double e, double s, double h) {
  double y0 = 0;
  if (!HatchNutFlat(e, s, y0)) return;
  for (double x : {y0, -y0, e / 2, -e / 2}) HL(c, x, 0, x, h);
  HL(c, -e / 2, h, e / 2, h);
}

// The hexagon has two flats at x = s/2 and x = -s/2 and two corners on the y axis, so local x is
// the direction across flats. DrawTop relies on this when it turns a nut to face along its radius.
void HatchNutTop(Canvas& c, double e, double s) {
  double y0 = 0;
  if (!HatchNutFlat(e, s, y0)) return;
  HL(c, s / 2, -y0, s / 2, y0);
  HL(c, -s / 2, -y0, -s / 2, y0);
  HL(c, s / 2, y0, 0, e / 2);
  HL(c, 0, e / 2, -s / 2, y0);
  HL(c, -s / 2, -y0, 0, -e / 2);
  HL(c, 0, -e / 2, s / 2, -y0);
}

// The length is what sticks out beyond the nut. Zero, negative or NaN leaves the bare nut, which
// is how a bolt too short for its clamp comes out.
void HatchNutWithBoltEnd(Canvas& c, double e, double s, double h, double d, double length, double pitch) {
  HatchNutSide(c, e, s, h);
  if (!(length > 0)) return;
  for (int a : {1, -1}) {
    HL(c, a * d / 2, h + length, a * d / 2, h);
    HL(c, a * (d / 2 - kThreadDepth * pitch), h + length, a * (d / 2 - kThreadDepth * pitch), h, kStyleThin);
  }
  HL(c, d / 2, h + length, -d / 2, h + length);
}

// One unit of shank on the flange side of the seat. It goes to negative y, so it needs the same
// turned canvas as the nut or head above it.
void HatchBoltStub(Canvas& c, double d) {
  HL(c, d / 2, 0, d / 2, -1);
  HL(c, -d / 2, 0, -d / 2, -1);
  HL(c, d / 2, -1, -d / 2, -1);
}

// The angles of the bolts of the front half: from half a step, jumping past the back half once.
std::vector<double> HatchFrontBoltAngles(int n) {
  std::vector<double> out;
  if (n < 1) return out;
  const double step = 360.0 / n;
  double theta = step / 2;
  bool jumped = false;
  // The count is n / 2 for an even n. For n = 8 the step is 45: 22.5 and 67.5 come first, then
  // 112.5 exceeds 90 and becomes 202.5, followed by 247.5. Their cosines give four different
  // abscissas, symmetric about the axis. For n = 6 the angle 90 itself is kept, which puts a bolt
  // on the axis.
  for (int i = 0, count = static_cast<int>(std::trunc(n / 2.0 + 1)) - 1; i < count; ++i) {
    out.push_back(theta);
    theta += step;
    if (!jumped && theta > 90) {
      theta = step / 2 + 180;
      jumped = true;
    }
  }
  return out;
}

// The two ends of a bolt's centre line, as heights in the main view. Users must take off the shift
// of their own canvas.
struct HatchAxisSpan {
  double p, q;
};

// The fixed symbol of the cotter pin's head seen from above.
void HatchCotterHead(Canvas& c) {
  struct CotterArc {
    double x, y, r, a1, a2;
    int dir;
  };
  // Centres, radii and angles are constants, so the symbol keeps one size whatever pin or cotter
  // sizes the record holds.
  static constexpr CotterArc kArcs[] = {
      {-0.03, -0.022, 19.5, 267.943, 188.37, -1},
      {-0.03, -0.022, 19.5, 134.357, 171.43, 1},
      {20.97, 0.028, 4, 230.17, 129.6, 1},
      {17.166144, 4.027572, 4.019594, 313.530915, 270.363451, -1},
      {17.22, -3.992, 4, 90.31, 46.96, -1},
      {16.600694, 5.435206, 2.95251, 308.045893, 274.192919, -1},
      {16.723625, -5.091376, 2.651331, 50.559529, 87.836806, 1},
      {20.970721, 0.029696, 1.499271, 227.094748, 133.714682, 1},
      {-16.841876, -2.501306, 2.506299, 93.617228, 188.240229, 1},
      {-16.817988, 2.514854, 2.521432, 171.585038, 265.86043, 1},
  };
  for (const CotterArc& a : kArcs) HatchArc(c, a.x, a.y, a.r, a.a1, a.a2, a.dir);
  HL(c, -11.904807, 12.135715, -13.663, 13.921);
  HL(c, -0.729928, -19.509435, -0.609869, -16.989057);
  HL(c, 16.999998, 0.008, 17.2, 0.008);
}

// Keeps references to the element and its record, so it must not outlive them. The flange rows are
// copied at construction, hence a new object for each drawing. A neck flange is required, while a
// missing cover flange leaves the cover row zeroed.
class ManholeDrawing {
 public:
  ManholeDrawing(const Hatch13616& e) : e_(e), r_(e.r) {
    neck_ = e.NeckFlange()->Row13620();
    if (e.CoverFlange() != nullptr) cover_ = e.CoverFlange()->Row13620();
    axis_ = e.GetAxis();
    building_ = e.DrawingElement();
  }

  // Separates the flat plate cover with its handle (13533) from the three hinged covers with an
  // elliptic head.
  bool Plain() const { return r_.Gost == kGost13533; }
  // The numbers are one off from the row's fields: D() reads D1, the outer diameter; D1() reads
  // D2, the bolt circle; D2() reads D3, the rim between the flanges. Check which set a formula
  // uses before editing it.
  double D() const { return neck_.D1; }
  double D1() const { return neck_.D2; }
  double D2() const { return neck_.D3; }
  double Bn() const { return neck_.b; }
  // Zero when there is no cover flange, because the row is then left value-initialised.
  double Bc() const { return cover_.b; }

  void DrawNeck(Canvas& c) const {
    // Bore radius plus wall: a 400 bore with a wall of 8 puts the outer edge at 208.
    const double x = r_.boreD / 2.0 + r_.wall;
    HL(c, x, r_.neckLength, x, 0);
    HL(c, -x, r_.neckLength, -x, 0);
    HL(c, x, 0, -x, 0);
  }

  void DrawFlangeRim(Canvas& c) const {
    const double y1 = double(r_.height) - r_.coverRise, y2 = double(r_.neckLength) - r_.insertDepth;
    HL(c, D2() / 2, y1, D2() / 2, y2);
    HL(c, -D2() / 2, y1, -D2() / 2, y2);
    if (Plain() && r_.gummed) HL(c, -D2() / 2, y1 - 4, D2() / 2, y1 - 4);
  }

  // The side a is 1 or -1. The long horizontal edges belong to the call with 1, so calling both
  // sides draws them once.
  void DrawCoverPlate(Canvas& c, int a) const {
    const double y0 = double(r_.height) - r_.coverRise;
    HL(c, a * D() / 2, y0, a * D() / 2, y0 + r_.plateThickness);
    if (a != 1) return;
    HL(c, D() / 2, y0, -D() / 2, y0);
    HL(c, D() / 2, y0 + r_.plateThickness, -D() / 2, y0 + r_.plateThickness);
  }

  void DrawHandleSide(Canvas& c, int a) const {
    const double y0 = double(r_.height) - r_.coverRise + r_.plateThickness, y1 = y0 + r_.handleLeg;
    // With length 200, rod 16 and bend 20, xo = 100, xi = 84 and xc = 64. The outer radius 36 then
    // equals xo - xc, so the arc starts on the leg. At the grip the arcs meet the lines when
    // handleHeight = handleLeg + handleBend + handleRod.
    const double xo = r_.handleLength / 2.0, xi = xo - r_.handleRod, xc = xi - r_.handleBend;
    const double yt = y0 + r_.handleHeight;
    HL(c, a * xo, y0, a * xo, y1);
    HL(c, a * xi, y0, a * xi, y1);
    // The side doubles as the arc's direction, since the mirrored bend runs the other way round.
    HatchArcTo(c, {a * xc, y1}, double(r_.handleRod) + r_.handleBend, {a * xo, y1}, {a * xc, yt}, a);
    HatchArcTo(c, {a * xc, y1}, r_.handleBend, {a * xi, y1}, {a * xc, yt - r_.handleRod}, a);
    if (a != 1) return;
    HL(c, xc, yt, -xc, yt);
    HL(c, xc, yt - r_.handleRod, -xc, yt - r_.handleRod);
  }

  void DrawHandleEnd(Canvas& c) const {
    // The semicircle's centre lies one rod radius below the top: height 60 and rod 16 give yc =
    // 52, so the arc peaks at 60.
    const double r = r_.handleRod / 2.0, yc = r_.handleHeight - r;
    HL(c, r, yc, r, 0);
    HL(c, -r, yc, -r, 0);
    HL(c, r, 0, -r, 0);
    HatchArcTo(c, {0, yc}, r, {r, yc}, {-r, yc}, 1);
  }

  // Each call adds one long edge and one end, so both sides are needed for a whole handle. The
  // axis is left out for 13533, where DrawTop's own horizontal axis lies on the same line.
  void DrawHandleTop(Canvas& c, int a) const {
    const double r = r_.handleRod / 2.0, xc = r_.handleLength / 2.0 - r;
    HL(c, xc, a * r, -xc, a * r);
    HatchArcTo(c, {a * xc, 0}, r, {a * xc, r}, {a * xc, -r}, a);
    if (a == 1 && axis_ && !Plain()) HL(c, r_.handleLength / 2.0 + 2, 0, -r_.handleLength / 2.0 - 2, 0, kStyleAxis);
  }

  // A plain rectangle used in place of the flange's own drawing when the manhole is lined.
  // Thickness runs along x from 0, so callers turn it by 90 for the cover, which grows upward, and
  // by -90 for the neck, which grows downward.
  void DrawFlangeBlock(Canvas& c) const {
    HL(c, 0, -D() / 2, 0, D() / 2);
    HL(c, Bn(), D() / 2, 0, D() / 2);
    HL(c, Bn(), -D() / 2, 0, -D() / 2);
    HL(c, Bn(), -D() / 2, Bn(), D() / 2);
  }

  // The abscissa of a bolt of the front half; false when the bolt circle is missing.
  bool BoltX(double theta, double& x) const {
    if (!(D1() > 0)) return false;
    // Projects the bolt circle onto the main view: D1() = 500 at 22.5 degrees gives 250 * 0.924 =
    // 231.
    x = D1() / 2 * std::cos(DegToRad(theta));
    return true;
  }

  void DrawBolts(Canvas& c) const {
    const double bn = Bn(), bc = Bc();
    // yA is the nut's seat and yB the opposite one. On 13533 the nut sits on top of the cover and
    // the head under the neck flange; on the hinged covers the nut is below and the head above.
    const double yA = Plain() ? double(r_.height) - r_.handleHeight : double(r_.neckLength) - bn;
    const double yB = Plain() ? double(r_.neckLength) - bn : double(r_.height) - r_.coverRise + bc;
    const bool lifted = r_.Gost == kGost13617 || r_.Gost == kGost13618;
    // The head (13618: the second nut) seats on the tongue flange's back, the tongue's height above
    // its plate; the bolt's length runs from there, a stud's over both nuts and both ends.
    const double yHead = lifted ? yB + kTongueHeight : yB;
    // The absolute value is needed because yA lies above yHead on 13533 and below it on the
    // others.
    const double clamp = std::fabs(yA - yHead);
    const double nutH = kNutHeightFactor * r_.headK;
    const bool stud = r_.Gost == kGost13618;
    // What remains beyond the nut. A bolt of 100 with clamp 56 and nut 18 leaves 100 - 74 = 26; a
    // stud of 130 with clamp 62 and two such nuts leaves (130 - 62 - 36) / 2 = 16 at each end.
    const double end = stud ? (r_.boltLength - clamp - 2 * nutH) / 2 : r_.boltLength - (clamp + nutH);
    for (double theta : HatchFrontBoltAngles(r_.boltCount)) {
      double x = 0;
      if (!BoltX(theta, x)) continue;
      // The turn makes local y point away from the clamped flanges, so nut and head can share the
      // same drawing helpers. The two angles must stay opposite.
      ShiftedCanvas nut(c, x, yA, Plain() ? 0 : 180);
      HatchNutWithBoltEnd(nut, r_.nutE, r_.nutS, nutH, r_.boltD, end, r_.pitch);
      HatchBoltStub(nut, r_.boltD);
      ShiftedCanvas head(c, x, yHead, Plain() ? 180 : 0);
      if (stud) HatchNutWithBoltEnd(head, r_.nutE, r_.nutS, nutH, r_.boltD, end, r_.pitch);
      else HatchNutSide(head, r_.nutE, r_.nutS, r_.headK);
      HatchBoltStub(head, r_.boltD);
    }
  }

  // The ends are constants chosen by standard and do not follow the record's height or neck
  // length.
  HatchAxisSpan ShankAxis() const {
    if (Plain()) return {173.5, 250};
    if (r_.Gost == kGost13618) return {171, 295};
    return {176.03, 272.5};
  }

  void DrawBoltShanks(Canvas& c) const {
    // The shank starts 3 below the neck's end and ends extra - 3 above the cover's lower plane:
    // level with it for 13533, 3 above for 13616 and 6 above for the other two.
    const double extra = Plain() ? 3 : r_.Gost == kGost13616 ? 6 : 9;
    const double h = double(r_.height) - r_.coverRise - r_.neckLength + extra;
    const double d = r_.boltD / 2.0, t = d - kThreadDepth * r_.pitch;
    const HatchAxisSpan span = ShankAxis();
    for (double theta : HatchFrontBoltAngles(r_.boltCount)) {
      double x = 0;
      if (!BoltX(theta, x)) continue;
      ShiftedCanvas s(c, x, r_.neckLength - 3.0);
      HL(s, d, h + 0.001, d, -0.001);
      HL(s, -d, h + 0.001, -d, -0.001);
      HL(s, -d, -0.001, d, -0.001);
      HL(s, -d, h + 0.001, d, h + 0.001);
      HL(s, t, h + 0.001, t, -0.001, kStyleThin);
      HL(s, -t, h + 0.001, -t, -0.001, kStyleThin);
      // A lined manhole gets these axes from DrawBoltAxes instead, so drawing them here too would
      // double them. Adding 3 - neckLength cancels the canvas shift and puts the ends at the
      // heights ShankAxis gives.
      if (!r_.gummed && axis_)
        HL(s, 0, span.p - r_.neckLength + 3, 0, span.q - r_.neckLength + 3, kStyleAxis);
    }
  }

  // Serves the lined manhole and has its own spans, which differ from ShankAxis. It does not test
  // the axis flag; the caller does.
  void DrawBoltAxes(Canvas& c) const {
    const HatchAxisSpan span = Plain() ? HatchAxisSpan{173.5, 260} : HatchAxisSpan{166.03, 272.5};
    for (double theta : HatchFrontBoltAngles(r_.boltCount)) {
      double x = 0;
      if (!BoltX(theta, x)) continue;
      ShiftedCanvas s(c, x, r_.neckLength - 3.0);
      HL(s, 0, span.p - r_.neckLength + 3, 0, span.q - r_.neckLength + 3, kStyleAxis);
    }
  }

  void DrawAxisAndMarkers(Canvas& c) const {
    if (axis_) {
      // Hinged covers use a fixed top: 376 for Dy 400, otherwise 403. The tolerance avoids an
      // exact comparison of a floating-point size.
      const double top = Plain() ? r_.height + 2.0 : std::fabs(r_.Dy - 400) < 0.001 ? 376 : 403;
      HL(c, 0, -2, 0, top, kStyleAxis);
    }
    // Base point marks and their numbers are left out while DrawingElement() holds.
    if (building_) return;
    const double y2 = Plain() ? double(r_.height) - r_.handleHeight : e_.TopHeight();
    c.PointMark({0, 0}, kStylePointMark);
    c.PointMark({0, y2}, kStylePointMark);
    HL(c, 0, -40, 0, -40.01, kStyleAxis);
    c.Text({-40, 40}, kManholeMarkHeight, "1");
    c.Text({40, y2 - 100}, kManholeMarkHeight, "2");
  }

  // Local origin: x = 0 is the pin's axis, so the flange edge lies at -hingeOffset; y = 0 is the
  // upper bracket's lower edge, which DrawBody places lift above the cover's lower plane.
  void DrawHingeSide(Canvas& c) const {
    const int g = r_.Gost;
    const double gap = g == kGost13618 ? 16 : 3;
    // With recess 3, gap 3 and block height 30, the lower bracket runs from yl = -6 down to yb =
    // -36.
    const double yl = -r_.recessDepth - gap, yb = yl - r_.hingeBlockHeight;
    // k1 is the lift used in DrawBody, less the tongue's height of 6 where there is one: 8, then 8
    // - 6 = 2, then 16 - 6 = 10. Changing the lift alone would take the upper arm off the flange's
    // back. k2 is fixed by standard too and does not follow the record's heights.
    const double k1 = g == kGost13616 ? 8 : g == kGost13617 ? 2 : 10;
    // The arms' ends on the flange backs: the cover's k1 below the frame, the neck's k2 and its b.
    const double k2 = g == kGost13616 ? -11 : g == kGost13617 ? -6 : -14;
    const double ho = r_.hingeOffset, xa = -ho - r_.armLength, bc = Bc(), bn = Bn();
    const double pin = r_.pinD / 2.0, rod = r_.rodD / 2.0;
    // Upper bracket, its recess, the lower bracket.
    Rect(c, -ho, 0, r_.hingeBlockEnd / 2.0, r_.hingeBlockHeight);
    HL(c, r_.recessWidth / 2.0, 0, r_.recessWidth / 2.0, -r_.recessDepth);
    HL(c, -r_.recessWidth / 2.0, 0, -r_.recessWidth / 2.0, -r_.recessDepth);
    HL(c, -r_.recessWidth / 2.0, -r_.recessDepth, r_.recessWidth / 2.0, -r_.recessDepth);
    Rect(c, -ho, yb, r_.lowerBlockEnd / 2.0, yl);
    // The pin in the gap, the threaded rod below, the pin above.
    HL(c, pin, yl, pin, -r_.recessDepth);
    HL(c, -pin, yl, -pin, -r_.recessDepth);
    HL(c, -rod, -r_.rodBottom, rod, -r_.rodBottom);
    HL(c, rod, yb, rod, -r_.rodBottom);
    HL(c, -rod, yb, -rod, -r_.rodBottom);
    HL(c, rod - kRodThreadDepth, yb, rod - kRodThreadDepth, -r_.rodBottom, kStyleThin);
    HL(c, -rod + kRodThreadDepth, yb, -rod + kRodThreadDepth, -r_.rodBottom, kStyleThin);
    const double cy = r_.cotterHeight, rc = r_.cotterD / 2.0;
    // The left edge is broken between cy - rc and cy + rc, where the cotter comes through; the
    // right edge stays whole.
    HL(c, -pin, r_.pinTop, -pin, cy + rc);
    HL(c, pin, r_.pinTop, pin, r_.hingeBlockHeight);
    HL(c, -pin, cy - rc, -pin, r_.hingeBlockHeight);
    HL(c, -pin, r_.pinTop, pin, r_.pinTop);
    HL(c, 0, r_.pinTop, 0, r_.pinTop - r_.recessDepth);
    HL(c, -pin, r_.pinTop - r_.recessDepth, pin, r_.pinTop - r_.recessDepth);
    // The arms on both flanges.
    HL(c, xa, bc - k1, xa, bc + r_.armLow - k1);
    // The arm's edge slopes: armHigh above the flange's back at the hinge end, armLow at the far
    // end.
    HL(c, -ho, bc + r_.armHigh - k1, xa, bc + r_.armLow - k1);
    HL(c, xa, -bn + k2, xa, -bn - r_.armLow + k2);
    HL(c, -ho, -bn - r_.armHigh + k2, xa, -bn - r_.armLow + k2);
    // The cotter pin through the pin.
    const double xc = r_.cotterLength / 2.0 - rc;
    HL(c, xc, cy - rc, pin, cy - rc);
    HL(c, xc, cy + rc, pin, cy + rc);
    HatchArcTo(c, {xc, cy}, rc, {xc, cy - rc}, {xc, cy + rc}, 1);
    HL(c, 0, cy - rc, -pin, cy - rc);
    HL(c, 0, cy + rc, -pin, cy + rc);
    HL(c, 0, cy - rc, 0, cy + rc);
    HatchArcTo(c, {-pin, cy}, rc, {-pin, cy - rc}, {-pin, cy + rc}, -1);
    if (axis_) HL(c, 0, r_.pinTop + 2.0, 0, -r_.rodBottom - 2.0, kStyleAxis);
  }

  void DrawHingeTop(Canvas& c) const {
    const double R = r_.hingeBlockEnd / 2.0, ho = r_.hingeOffset;
    // The bracket is a circle cut by the line x = -ho. With R = 25 and ho = 15 the cut reaches yc
    // = 20. When the offset exceeds the radius there is no cut, and the arm is skipped with it.
    if (ho <= R) {
      // The first point of the vertical cut is the upper one.
      const double yc = std::sqrt(R * R - ho * ho);
      HL(c, -ho, yc, -ho, -yc);
      HatchArcTo(c, {0, 0}, R, {-ho, -yc}, {-ho, yc}, 1);
      const double w = r_.armWidth / 2.0, xe = -ho - r_.armLength;
      HL(c, -ho, w, xe, w);
      HL(c, -ho, -w, xe, -w);
      HL(c, xe, w, xe, -w);
    }
    const double rp = r_.pinD / 2.0;
    c.Circle({0, 0}, rp, kStyleMain);
    // The pin head's flats: chords of the pin's circle at half the flats from the centre.
    const double f = r_.pinFlats / (2 * std::numbers::sqrt2), half = r_.pinFlats / 2.0;
    if (half <= rp) {
      const double hc = std::sqrt(rp * rp - half * half) / std::numbers::sqrt2;
      for (int sx : {1, -1})
        for (int sy : {1, -1}) HL(c, sx * (f + hc), sy * (f - hc), sx * (f - hc), sy * (f + hc));
    }
    HatchCotterHead(c);
    if (axis_) HL(c, 0, R + 2, 0, -R - 2, kStyleAxis);
  }

  static void Rect(Canvas& c, double x1, double y1, double x2, double y2) {
    HL(c, x1, y1, x2, y1);
    HL(c, x2, y1, x2, y2);
    HL(c, x2, y2, x1, y2);
    HL(c, x1, y2, x1, y1);
  }

 private:
  // r_ refers to the record inside this same element, so both references depend on one lifetime.
  const Hatch13616& e_;
  const HatchRecord& r_;
  FlngRow13620 neck_{}, cover_{};
  bool axis_ = false, building_ = false;
};

}  // namespace

std::vector<double> Hatch13616::FrontBoltAngles(int boltCount) { return HatchFrontBoltAngles(boltCount); }

// For a hinged cover both the head and the cover flange must exist; Draw tests them before it gets
// here. With height 300, rise 60, flange 30, insert 5 and head parts 25, 100 and 8, the sum is
// 398.
double Hatch13616::TopHeight() const {
  if (Is13533()) return r.height;
  const EllipticHeadParams& h = head_->p;
  return double(r.height) - r.coverRise + coverFlange_->Row13620().b - r.insertDepth + h.h1 + h.hv + h.s;
}

void Hatch13616::Draw(Canvas& canvas, int view) const {
  if (!Is13533() && (!coverFlange_ || !head_)) return;
  // The flanges draw as parts here, so their own annotation and axes are switched off first; this
  // drawing adds its own.
  for (CFlngVess* flange : {neck_.get(), coverFlange_.get()}) {
    if (flange == nullptr) continue;
    flange->SetAnnotate(false);
    flange->SetAxis(false);
  }
  if (view == 2) {
    DrawTop(canvas);
    if (!DrawingElement()) {
      canvas.PointMark({0, 0}, kStylePointMark);
      canvas.Text({-40, 40}, kTopMarkHeight, "1");
    }
    return;
  }
  // Base point 1 brings the top to y = 0 by lowering the whole view; otherwise the neck's lower
  // edge stays there.
  ShiftedCanvas c(canvas, 0, GetBasePoint() == 1 ? -TopHeight() : 0);
  const ManholeDrawing d(*this);
  DrawBody(c);
  // The shanks are drawn once in either case: here when lined, at the very end when not. Keep the
  // two conditions opposite.
  if (r.gummed) d.DrawBoltShanks(c);
  if (Is13533()) {
    d.DrawCoverPlate(c, 1);
    d.DrawCoverPlate(c, -1);
  } else {
    ShiftedCanvas f(c, 0, double(r.height) - r.coverRise - 0.001, 90);
    if (r.gummed) d.DrawFlangeBlock(f);
    else coverFlange_->Draw(f, 0);
  }
  {
    ShiftedCanvas f(c, 0, r.neckLength, -90);
    if (r.gummed) d.DrawFlangeBlock(f);
    else neck_->Draw(f, 0);
  }
  if (r.gummed && GetAxis()) d.DrawBoltAxes(c);
  d.DrawAxisAndMarkers(c);
  if (!r.gummed) d.DrawBoltShanks(c);
}

void Hatch13616::DrawBody(Canvas& c) const {
  const ManholeDrawing d(*this);
  d.DrawNeck(c);
  d.DrawFlangeRim(c);
  if (Is13533()) {
    d.DrawHandleSide(c, 1);
    d.DrawHandleSide(c, -1);
  } else {
    // DrawHingeSide's k1 and k2 are counted from this lift, so the three have to change together.
    const double lift = r.Gost == kGost13618 ? 16 : 8;
    ShiftedCanvas hinge(c, d.D() / 2 + r.hingeOffset - 0.001, double(r.height) - r.coverRise + lift);
    d.DrawHingeSide(hinge);
    // The head's seat is the first part of TopHeight's sum. Change both or the reported top will
    // no longer fit the outline.
    ShiftedCanvas head(c, 0, double(r.height) - r.coverRise + d.Bc() - r.insertDepth);
    head_->DrawOutline(head);
  }
  d.DrawBolts(c);
  if (!Is13533()) {
    // The handle's foot is set so that its top ends 18 below the record's height.
    ShiftedCanvas handle(c, -r.handleX, double(r.height) - r.handleHeight - 18);
    d.DrawHandleEnd(handle);
    if (GetAxis()) HL(handle, 0, -2, 0, 62, kStyleAxis);
  }
}

void Hatch13616::DrawTop(Canvas& c) const {
  const ManholeDrawing d(*this);
  const bool axis = GetAxis();
  if (!Is13533()) {
    ShiftedCanvas hinge(c, d.D() / 2 + r.hingeOffset, 0);
    d.DrawHingeTop(hinge);
    c.Circle({0, 0}, head_->R0() + head_->p.s, kStyleMain);
    ShiftedCanvas handle(c, -r.handleX, 0, 90);
    d.DrawHandleTop(handle, 1);
    d.DrawHandleTop(handle, -1);
  } else {
    d.DrawHandleTop(c, 1);
    d.DrawHandleTop(c, -1);
  }
  c.Circle({0, 0}, d.D() / 2, kStyleMain);
  const int n = r.boltCount;
  const double step = 360.0 / n, rb = d.D1() / 2;
  // The bolt's end shows from above where a nut is on top: 13533 has its nuts there and the 13618
  // stud has nuts at both ends. The other two show bolt heads, matching DrawBolts.
  const bool ends = Is13533() || r.Gost == kGost13618;
  // Unlike the main view this covers the whole circle, starting at the same half step. With no
  // bolts or no bolt circle the body does not run.
  for (int k = 0; k < n && rb > 0; ++k) {
    const double theta = step / 2 + k * step;
    // Turning by theta points the nut's flats along the radius.
    ShiftedCanvas nut(c, rb * std::cos(DegToRad(theta)), rb * std::sin(DegToRad(theta)), theta);
    HatchNutTop(nut, r.nutE, r.nutS);
    if (ends) {
      nut.Circle({0, 0}, r.boltD / 2.0, kStyleMain);
      // The thread's inner line covers 270 degrees, from 20 to 290, and is left open for the rest.
      HatchArc(nut, 0, 0, r.boltD / 2.0 - kThreadDepth * r.pitch, 20, 290, 1, kStyleThin);
    }
    if (axis) HL(nut, -r.nutE / 2.0 - 2, 0, r.nutE / 2.0 + 2, 0, kStyleAxis);
  }
  if (!axis) return;
  // On the hinge side the axis goes on past the bracket: the pin's offset from the flange edge,
  // the bracket's radius and 2 more.
  const double right = Is13533() ? d.D() / 2 + 2 : d.D() / 2 + r.hingeBlockEnd / 2.0 + r.hingeOffset + 2;
  HL(c, -d.D() / 2 - 2, 0, right, 0, kStyleAxis);
  HL(c, 0, -d.D() / 2 - 2, 0, d.D() / 2 + 2, kStyleAxis);
  c.Circle({0, 0}, rb, kStyleAxis);
}

}  // namespace ziru

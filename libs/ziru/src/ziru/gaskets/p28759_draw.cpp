/*
 * Draws the gasket with x running through its thickness from 0 to t and y along the radius, so
 * each profile is worked out for one half and mirrored by e = -1. Draw sends view 4 to LeftView;
 * for the other views it calls Profile once per half, and in views 1 and 14 again between
 * BeginHatch and EndHatch for the hatch boundary. The mode passed down decides which edges a
 * profile emits. The sizes are expected to have met SizesDrawable.
 */
#include <cmath>
#include <numbers>

#include "ziru/gaskets/p28759.h"
#include "hostapi/geometry.h"

namespace ziru {
namespace {

constexpr int kOutline = -1;  // the profile's hatch outline
constexpr double kRingFlank = 23.0;

double TanD(double degrees) { return std::tan(degrees * std::numbers::pi / 180.0); }

// These tests sort the edges. Main is for faces seen whole, from +R to -R; SectionOrOutline for
// the parts of those faces that bound cut material; CutOrOutline for edges that a cut brings to
// light. Mode 0 passes only the first, mode 1 the first and third, modes 14 and -1 the second and
// third.
bool Main(int mode) { return mode == 0 || mode == 1; }
bool SectionOrOutline(int mode) { return mode == 14 || mode == kOutline; }
bool CutOrOutline(int mode) { return mode == 1 || mode == 14 || mode == kOutline; }

// A point inside the convex polygon (vertices counter-clockwise).
bool Inside(const std::vector<Pt>& polygon, Pt q) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Pt a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // The cross product is positive when q lies left of the edge; a point on an edge counts as
    // outside.
    if ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x) <= 0) return false;
  }
  return true;
}

// A fillet's centre and its tangent points on the first and second line. Without a fillet all
// three equal the sharp corner, so the adjoining lines still meet.
struct Corner {
  Pt centre, start, end;
};

}  // namespace

void P28759::Profile(Canvas& c, int e, int mode) const {
  if (p.gost == kGasketFlat) FlatProfile(c, e, mode);
  else if (p.gost == kGasketShell) ShellProfile(c, e, mode);
  else RingProfile(c, e, mode);
}

void P28759::FlatProfile(Canvas& c, int e, int mode) const {
  const double R1 = p.c5 / 2.0, R2 = p.c6 / 2.0, s = p.c8;
  // These lines span both halves, so they are drawn for the upper one only.
  if (Main(mode) && e > 0) {
    c.Line({0, R1}, {0, -R1}, kStyleMain);
    c.Line({s, R1}, {s, -R1}, kStyleMain);
  }
  if (SectionOrOutline(mode)) {
    c.Line({0, e * R1}, {0, e * R2}, kStyleMain);
    c.Line({s, e * R1}, {s, e * R2}, kStyleMain);
  }
  c.Line({0, e * R1}, {s, e * R1}, kStyleMain);
  if (CutOrOutline(mode)) c.Line({0, e * R2}, {s, e * R2}, kStyleMain);
}

void P28759::ShellProfile(Canvas& c, int e, int mode) const {
  const double R1 = p.c5 / 2.0, R2 = p.c6 / 2.0, b = ShellB(), b1 = ShellB1();
  const bool doc = DrawingElement();
  // The smaller set suits the preview's sizes, whose radial width is 2.5: o = 3 alone would exceed
  // it.
  const double m = doc ? 0.5 : 0.15, o = doc ? 3.0 : 0.3, w = doc ? 0.5 : 0.05, r = doc ? 1.5 : 0.15;
  const double y = doc ? b : 0.1 * b;
  const double l = TanD(15) * (b1 - b), H = TanD(15) * w, J = l + H;
  // F is the flat left between two grooves on the face x = b1: two slopes l, three flats and two
  // grooves of 2m fill R1 - R2. With diameters 457 and 433, a steel shell and m = 0.5, l is about
  // 0.24 and F about 3.17.
  const double F = ((R1 - R2) - 2 * l - 4 * m) / 3, M = (R1 + R2) / 2;
  auto L = [&](double x1, double y1, double x2, double y2) { c.Line({x1, e * y1}, {x2, e * y2}, kStyleMain); };
  auto Arc = [&](double x, double yc, double radius, int direction) {
    // From 90° to 270° about the centre: the upper point to the lower one, whatever the half.
    const double cy = e * yc;
    c.CircArc({{x, cy}, radius, {x, cy + radius}, {x, cy - radius}, direction, kStyleMain});
  };
  const int mode0 = mode;
  if (p.isp == 1) {
    L(0, R1, b, R1);
    L(b, R1, b1, R1 - l);
    if (CutOrOutline(mode)) {
      L(0, R2, b, R2);
      L(b, R2, b1, R2 + l);
      // Direction 1 passes through 180° and -1 through 0°, so the grooves on both faces bend into
      // the gasket.
      Arc(b1, R2 + l + F + m, m, 1);
      Arc(b1, R1 - l - F - m, m, 1);
    }
    if (Main(mode) && e > 0) {
      c.Line({0, R1}, {0, -R1}, kStyleMain);
      c.Line({b1, R1 - l}, {b1, -(R1 - l)}, kStyleMain);
      // Uncut, the edge at x = b is seen over the full diameter; in the cut it shows only across
      // the bore.
      if (mode0 == 0) c.Line({b, R1}, {b, -R1}, kStyleMain);
      else c.Line({b, R2}, {b, -R2}, kStyleMain);
    }
    if (SectionOrOutline(mode)) {
      L(b1, R1 - l, b1, R1 - l - F);
      L(b1, R2 + l, b1, R2 + l + F);
      L(b1, R1 - l - F - 2 * m, b1, R1 - l - 2 * F - 2 * m);
      L(0, R1, 0, R1 - o);
      L(0, R2, 0, R2 + o);
      L(0, R1 - o - 2 * m, 0, M + m);
      L(0, R2 + o + 2 * m, 0, M - m);
    }
    if (CutOrOutline(mode)) {
      Arc(0, M, m, -1);
      Arc(0, R1 - o - m, m, -1);
      Arc(0, R2 + o + m, m, -1);
    }
  } else if (p.isp == 2) {
    // K is the outer end of the raised face at x = b1, reached from R1 by the rim o, the undercut
    // H, the straight r and the slope J. For outer diameter 457 with a steel shell and the larger
    // set: 228.5 - 3 - 0.134 - 1.5 - 0.375 = 223.49.
    const double K = R1 - o - H - r - J;
    L(0, R1, b, R1);
    if (CutOrOutline(mode)) {
      L(0, R2, b, R2);
      L(b, R2 + o, b - w, R2 + o + H);
      L(b, R1 - o, b - w, R1 - o - H);
      L(b - w, R1 - o - H, b - w, R1 - o - H - r);
      L(b - w, R2 + o + H, b - w, R2 + o + H + r);
      L(b - w, R1 - o - H - r, b1, K);
      L(b - w, R2 + o + H + r, b1, R2 + o + H + r + J);
    }
    if (Main(mode) && e > 0) {
      c.Line({0, R1}, {0, -R1}, kStyleMain);
      c.Line({b1, K}, {b1, -K}, kStyleMain);
      // The slope starts at b - w and has moved by another H when it crosses x = b, hence 2H here
      // and in the two mode0 lines below.
      const double v = R2 + o + 2 * H + r;
      if (mode0 == 0) c.Line({b, R1}, {b, -R1}, kStyleMain);
      else c.Line({b, v}, {b, -v}, kStyleMain);
    }
    if (mode0 == 0) L(b, R1 - o - 2 * H - r, b1, K);
    if (mode0 == 1) L(b, R1, b, R1 - o - 2 * H - r);
    if (SectionOrOutline(mode)) {
      L(0, R1, 0, R2);
      L(b1, K, b1, R2 + o + H + r + J);
      L(b, R1, b, R1 - o);
      L(b, R2, b, R2 + o);
    }
  } else {
    // The third variant has the first one's outer edge, but a ledge of width y at x = b next to
    // the bore, and no grooves.
    L(0, R1, b, R1);
    L(b, R1, b1, R1 - l);
    if (CutOrOutline(mode)) {
      L(0, R2, b, R2);
      L(b, R2 + y, b1, R2 + y + l);
    }
    if (Main(mode) && e > 0) {
      c.Line({0, R1}, {0, -R1}, kStyleMain);
      c.Line({b1, R1 - l}, {b1, -(R1 - l)}, kStyleMain);
      if (mode0 == 0) c.Line({b, R1}, {b, -R1}, kStyleMain);
      else c.Line({b, R2 + y}, {b, -(R2 + y)}, kStyleMain);
    }
    if (SectionOrOutline(mode)) {
      L(0, R1, 0, R2);
      L(b, R2, b, R2 + y);
      L(b1, R1 - l, b1, R2 + y + l);
    }
  }
}

void P28759::RingProfile(Canvas& c, int e, int mode) const {
  const double R1 = p.c5 / 2.0, B2 = p.c6 / 2.0, s = p.c8, cc = p.c9, R = p.c10;
  // The preview's ring, s = 7 and cc = 3, gives x1 = 2, k = 0.85, top = 15 and low = 10, so its
  // flat side face runs from 10.85 to 14.15.
  const double k = TanD(kRingFlank) * (s - cc) / 2, x1 = (s - cc) / 2, top = R1 + B2, low = R1 - B2;
  // The left half of the upper section, counter-clockwise: the fillets' centres lie inside it.
  const std::vector<Pt> section = {{0, low + k}, {x1, low}, {s / 2, low}, {s / 2, top}, {x1, top}, {0, top - k}};
  auto fillet = [&](Pt a, double angleA, Pt b, double angleB, Pt corner) {
    Corner out{corner, corner, corner};
    if (!(R > 0)) return out;
    dt::Coupling found[4];
    // Two lines can have several tangent circles of radius R; the one wanted has its centre inside
    // the half section. If none does, the corner stays sharp.
    const int n = dt::CouplingLineLine(a.x, a.y, angleA, b.x, b.y, angleB, R, found);
    for (int i = 0; i < n; ++i) {
      const Pt centre{found[i].centre.x, found[i].centre.y};
      if (Inside(section, centre)) return Corner{centre, {found[i].onFirst.x, found[i].onFirst.y},
                                                  {found[i].onSecond.x, found[i].onSecond.y}};
    }
    return out;
  };
  // The line through the origin at 90° is the side face x = 0, so start lies on that face and end
  // on the flank; f2 goes on from the flank to the top edge.
  const Corner f1 = fillet({0, 0}, 90, {x1, top}, 180 + kRingFlank, {0, top - k});
  const Corner f2 = fillet({0, top - k}, kRingFlank, {s / 2, top}, 180, {x1, top});
  const Corner f3 = fillet({0, 0}, 270, {x1, low}, 180 - kRingFlank, {0, low + k});
  const Corner f4 = fillet({0, low + k}, 360 - kRingFlank, {s / 2, low}, 180, {x1, low});
  const bool cut = CutOrOutline(mode);
  for (int side : {1, -1}) {
    // side 1 the left half as computed, -1 mirrored about x = s/2.
    auto P = [&](Pt q) { return Pt{side > 0 ? q.x : s - q.x, e * q.y}; };
    auto arc = [&](const Corner& f, int direction) {
      // Each mirroring reverses an arc's sense: the callers allow for e, and this line for side.
      if (R > 0) c.CircArc({P(f.centre), R, P(f.start), P(f.end), side > 0 ? direction : -direction, kStyleMain});
    };
    arc(f1, -e);
    arc(f2, -e);
    if (cut) {
      arc(f3, e);
      arc(f4, e);
    }
    // The edge crosses both halves of the section, so one side draws it.
    if (side > 0) c.Line(P(f2.end), P({s - f2.end.x, f2.end.y}), kStyleMain);
    c.Line(P(f2.start), P(f1.end), kStyleMain);
    if (cut) {
      c.Line(P(f3.end), P(f4.start), kStyleMain);
      if (side > 0) c.Line(P(f4.end), P({s - f4.end.x, f4.end.y}), kStyleMain);
    }
    if (SectionOrOutline(mode)) c.Line(P(f1.start), P(f3.start), kStyleMain);
    // Written without P because the line itself runs from the upper half to the lower.
    if (Main(mode) && e > 0) c.Line({side > 0 ? f1.start.x : s - f1.start.x, f1.start.y},
                                    {side > 0 ? f1.start.x : s - f1.start.x, -f1.start.y}, kStyleMain);
  }
}

void P28759::LeftView(Canvas& c) const {
  const double R1 = p.c5 / 2.0;
  double q = R1 + 2;
  if (p.gost == kGasketOctagonal) {
    const double B2 = p.c6 / 2.0, k = TanD(kRingFlank) * (p.c8 - p.c9) / 2;
    // Outer and inner edge, then the two edges where the flanks meet the flat face, taken sharp
    // without the fillets.
    for (double r : {R1 + B2, R1 - B2, R1 + B2 - k, R1 - B2 + k}) c.Circle({0, 0}, r, kStyleMain);
    q = R1 + B2 + 2;
  } else {
    c.Circle({0, 0}, R1, kStyleMain);
    c.Circle({0, 0}, p.c6 / 2.0, kStyleMain);
  }
  if (GetAxis()) {
    c.Line({-q, 0}, {q, 0}, kStyleAxis);
    c.Line({0, -q}, {0, q}, kStyleAxis);
  }
  if (DrawingPreview()) c.PointMark({0, 0}, kStylePointMark);
}

void P28759::Draw(Canvas& canvas, int view) const {
  if (view == 4) {
    LeftView(canvas);
    return;
  }
  const int mode = view == 1 || view == 14 ? view : 0;
  Profile(canvas, 1, mode);
  Profile(canvas, -1, mode);
  if (mode != 0) {
    // The ring is hatched once; the other kinds get a second pass turned by 90°, so 45 is crossed
    // by 135.
    const int hatches = p.gost == kGasketOctagonal ? 1 : 2;
    for (int i = 0; i < hatches; ++i) {
      canvas.BeginHatch(p.hatchAngle + 90.0 * i, p.hatchStep);
      // Both halves go into one hatch, each closing its own boundary, so the bore between them
      // stays empty.
      Profile(canvas, 1, kOutline);
      Profile(canvas, -1, kOutline);
      canvas.EndHatch();
    }
  }
  const double t = Thickness();
  if (GetAxis()) canvas.Line({-2, 0}, {t + 2, 0}, kStyleAxis);
  // The marks sit on the base points of GetBasePos: label 1 is base 0 at x = 0, label 2 is base 1
  // at x = t.
  if (DrawingPreview()) {
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.PointMark({t, 0}, kStylePointMark);
    canvas.Text({-5, 0}, 4, "1");
    canvas.Text({t + 3, 0}, 4, "2");
  }
}

}  // namespace ziru

// Drawing the flanges: the halves of the main view and section of each standard, the sealing faces of
// the nine executions, the face and back views and the preview marks.
#include <algorithm>
#include <cmath>

#include "valvia/fittings/flange.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kFlMain = dt::kStyleMain;
constexpr int kFlAxis = dt::kStyleAxis;
constexpr int kFlMark = 5;
// How far the centre lines run past the outline.
constexpr double kFlOver = 2;
constexpr double kFlPi = 3.14159;
constexpr double kFlHubAngle = 157.38;  // the hub falls toward the axis 5:12
constexpr double kFlMarkHeight = 6;

FlangePiece Seg(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2}; }

// Pieces joining consecutive points.
void Chain(std::vector<FlangePiece>& out, std::initializer_list<std::pair<double, double>> points) {
  const auto* prev = points.begin();
  for (const auto* p = prev + 1; p != points.end(); ++p, ++prev) out.push_back(Seg(prev->first, prev->second, p->first, p->second));
}

void FlSeg(double x1, double y1, double x2, double y2, int style = kFlMain) { dt::LineSeg(x1, y1, x2, y2, style); }

// The hatched band of the disc outside the bolt hole, from x1 to x2 between the hole's outer side and
// the rim.
void FlHatchBand(const FlangeParams& r, double x1, double x2, double yIn, double yOut) {
  // The lines between Hatch and EndObj are the boundary of the hatched area, not outline, so
  // callers draw the visible edges separately.
  dt::Hatch(0, r.hatchAngle, r.hatchStep, 0, 5, 5);
  FlSeg(x1, yOut, x2, yOut);
  FlSeg(x1, yIn, x2, yIn);
  FlSeg(x1, yIn, x1, yOut);
  FlSeg(x2, yIn, x2, yOut);
  dt::EndObj();
}

}  // namespace

// Executions 2, 4 and 8 have a straight step, so the face keeps its radius down to the disc. The
// others widen by h over the 45° chamfer: a face of 35 with h = 2 reaches 17.5 + 2 = 19.5.
double CFlange::SealingTop(double h) const {
  const FlangeParams& r = rec_;
  switch (FlangeExecution(r)) {
    case 2:
    case 4:
    case 8:
      return r.face33 / 2.0;
    case 7:
      return r.face29 / 2.0 + h;
    default:
      return r.face25 / 2.0 + h;
  }
}

double CFlange::SealingFront(double xF) const { return xF - FaceStep(); }

// On false xh is left untouched, so callers preset it or test the result. The hole meets the
// chamfer only when its inner edge Rh lies from Dc up to, but not including, Dc + h. With d1 = 50,
// a hole of 13, a face of 35, h = 2 and xF = -8, Rh is 18.5 and xh is -10 + 1 = -9.
bool CFlange::ChamferPoint(double xF, double& xh) const {
  const int e = FlangeExecution(rec_);
  if (e == 2 || e == 4 || e == 8) return false;
  const double Dc = (e == 7 ? rec_.face29 : rec_.face25) / 2.0;
  const double Rh = rec_.d1 / 2.0 - rec_.dHole / 2.0;
  if (Rh >= Dc + rec_.h || Rh < Dc) return false;
  xh = SealingFront(xF) + (Rh - Dc);
  return true;
}

std::vector<FlangePiece> CFlange::SealingProfile(double xF, double startY) const {
  const FlangeParams& r = rec_;
  const int e = FlangeExecution(r);
  const double R0 = r.bore / 2.0, h = r.h, h1 = r.h1, xT = SealingFront(xF);
  std::vector<FlangePiece> out;
  // The raised face with its 45° chamfer down to the front of the sealing face at Dc.
  auto chamfer = [&](double Dc) {
    const double top = Dc + h;
    // A start on the chamfer itself leaves out the part above it, which the bolt hole has cut
    // away; otherwise the profile runs along the disc front to the chamfer top first.
    if (startY < top && startY >= Dc) {
      out.push_back(Seg(xT + (startY - Dc), startY, xT, Dc));
    } else {
      Chain(out, {{xF, startY}, {xF, top}, {xT, Dc}});
    }
  };
  switch (e) {
    case 1:
      chamfer(r.face25 / 2.0);
      Chain(out, {{xT, r.face25 / 2.0}, {xT, R0}});
      break;
    case 2:
      Chain(out, {{xF, startY}, {xF, r.face33 / 2.0}, {xT, r.face33 / 2.0}, {xT, R0}});
      break;
    case 3:
      chamfer(r.face25 / 2.0);
      Chain(out, {{xT, r.face25 / 2.0}, {xT, r.face29 / 2.0}, {xT + h1, r.face29 / 2.0}, {xT + h1, R0}});
      break;
    case 4:
    case 8: {
      // On 12820 and 12821 the step is h1 high, so a recess h1 deep ends level with the disc
      // front. On 12822 the step is h, and the depth has to be measured from the sealing front.
      const double inner = standard_ == kStandard822 ? xT + h1 : xF;
      Chain(out, {{xF, startY}, {xF, r.face33 / 2.0}, {xT, r.face33 / 2.0}, {xT, r.face29 / 2.0}, {inner, r.face29 / 2.0},
                  {inner, R0}});
      break;
    }
    case 6: {
      chamfer(r.face25 / 2.0);
      const double D7 = r.face29 / 2.0;
      // The seat is a cone that sinks from D7 to the bore at 20° from the face plane. With D7 = 10
      // and R0 = 7 it goes 3 * tan 20°, about 1.09, deep.
      Chain(out, {{xT, r.face25 / 2.0}, {xT, D7}, {xT + (D7 - R0) * dt::TanD(20), R0}});
      break;
    }
    case 7: {
      chamfer(r.face29 / 2.0);
      // The centre of the rounded groove bottom, set back by its radius so that the deepest point
      // is h1 behind the front. With h1 = 4, b2 = 4 and r = 1 the sides narrow from 2 to 1 on
      // either side of D8 over a depth of 3, and the arc adds the last 1.
      const double D8 = r.face25 / 2.0, xr = xT + h1 - r.r;
      Chain(out, {{xT, r.face29 / 2.0}, {xT, D8 + r.b2 / 2.0}, {xr, D8 + r.r}});
      // Direction -1 turns clockwise from the upper side to the lower one, which makes the arc
      // bulge into the metal.
      FlangePiece arc{xr, D8 + r.r, xr, D8 - r.r, true, xr, D8, r.r, -1};
      out.push_back(arc);
      Chain(out, {{xr, D8 - r.r}, {xT, D8 - r.b2 / 2.0}, {xT, R0}});
      break;
    }
    default:  // 5 and 9: the groove
      chamfer(r.face25 / 2.0);
      Chain(out, {{xT, r.face25 / 2.0}, {xT, r.face29 / 2.0}, {xT + h1, r.face29 / 2.0}, {xT + h1, r.face33 / 2.0},
                  {xT, r.face33 / 2.0}, {xT, R0}});
      break;
  }
  // A zero-length first piece (the start on the chamfer top) is left out.
  std::erase_if(out, [](const FlangePiece& p) { return !p.arc && p.x1 == p.x2 && p.y1 == p.y2; });
  return out;
}

// The profile is given for the upper half; s = -1 mirrors it below the axis. Mirroring reverses
// the sense of rotation, hence the changed arc direction.
void CFlange::DrawPieces(const std::vector<FlangePiece>& pieces, double s, int style) const {
  for (const FlangePiece& p : pieces) {
    if (p.arc) {
      dt::ArcByPoint(p.cx, s * p.cy, p.r, p.x1, s * p.y1, p.x2, s * p.y2, s > 0 ? p.dir : -p.dir, style);
    } else {
      dt::LineSeg(p.x1, s * p.y1, p.x2, s * p.y2, style);
    }
  }
}

void CFlange::DrawSealingOutline(double xF, bool upper) const {
  const double s = upper ? 1 : -1;
  const auto profile = SealingProfile(xF, SealingTop(rec_.h));
  // Finds the foremost x and the greatest radius reached there. For a face of 35 with h = 2 and xF
  // = -8 these are -10 and 17.5.
  double xMin = xF, yTop = 0;
  for (const FlangePiece& p : profile) {
    for (const auto& [x, y] : {std::pair{p.x1, p.y1}, std::pair{p.x2, p.y2}}) {
      if (x < xMin - 1e-9) xMin = x, yTop = y;
      if (std::fabs(x - xMin) < 1e-9) yTop = std::max(yTop, y);
    }
  }
  for (const FlangePiece& p : profile) {
    // Pieces that dip below that radius belong to the face itself, its recess or the bore, which
    // are hidden from the side. Those lying on xF are skipped too, because the caller has already
    // drawn that line.
    if (p.arc || std::min(p.y1, p.y2) < yTop - 1e-9) continue;
    if (std::fabs(p.x1 - xF) < 1e-9 && std::fabs(p.x2 - xF) < 1e-9) continue;
    FlSeg(p.x1, s * p.y1, p.x2, s * p.y2);
  }
  if (upper) FlSeg(xMin, -yTop, xMin, yTop);
}

// --- 12820

void CFlange::DrawHalf(bool upper) {
  const FlangeParams& r = rec_;
  const double s = upper ? 1 : -1, b = r.b, D = r.d / 2.0, R0 = r.bore / 2.0;
  const double Rh = r.d1 / 2.0 - r.dHole / 2.0, Rk = r.d1 / 2.0 + r.dHole / 2.0, xF = -b;
  const bool cut = GetView() == 1;
  // A section without centre lines gets its back edge from each half, from the bore to the rim,
  // leaving the bore open. Otherwise the upper half draws one line over the whole height and the
  // lower half adds nothing, so the two calls belong together.
  if (cut && !GetAxis()) {
    FlSeg(0, s * R0, 0, s * D);
  } else if (upper) {
    FlSeg(0, -D, 0, D);
  }
  FlSeg(0, s * D, -b, s * D);
  if (GetAxis()) FlSeg(kFlOver, s * r.d1 / 2.0, -b - kFlOver, s * r.d1 / 2.0, kFlAxis);
  const double xT = SealingFront(xF);
  if (GetAxis() && upper) FlSeg(xT - kFlOver, 0, kFlOver, 0, kFlAxis);
  if (!cut) {
    if (upper) FlSeg(xF, -D, xF, D);
    DrawSealingOutline(xF, upper);
    return;
  }
  double xh = xF;
  const bool chamfered = ChamferPoint(xF, xh);
  // Starting at the hole's inner edge joins the profile to the hole line drawn below, which ends
  // at xh on a chamfer and at the disc front otherwise.
  const auto profile = SealingProfile(xF, Rh);
  FlSeg(xF, s * Rk, xF, s * D);
  DrawPieces(profile, s);
  // The bore line starts where the profile ended, which for a recess or a cone lies behind the
  // sealing front.
  const double xb = profile.empty() ? xT : profile.back().x2;
  FlSeg(xb, s * R0, 0, s * R0);
  FlSeg(0, s * Rk, -b, s * Rk);
  FlSeg(0, s * Rh, chamfered ? xh : -b, s * Rh);
  FlHatchBand(r, 0, -b, s * Rk, s * D);
  // The metal between bore and hole is a second hatched area. Its lines repeat the edges drawn
  // above and have to close: back face, hole, sealing profile, bore.
  dt::Hatch(0, r.hatchAngle, r.hatchStep, 0, -1, s * R0 + 1);
  FlSeg(0, s * R0, 0, s * Rh);
  FlSeg(0, s * Rh, chamfered ? xh : -b, s * Rh);
  DrawPieces(profile, s);
  FlSeg(xb, s * R0, 0, s * R0);
  dt::EndObj();
}

// --- 12821

void CFlange821::DrawHalf(bool upper) {
  const FlangeParams& r = Rec();
  const double s = upper ? 1 : -1, b = r.b, D = r.d / 2.0, R0 = r.bore / 2.0, Dn = r.outer / 2.0, Dm = r.dm / 2.0;
  const double Rh = r.d1 / 2.0 - r.dHole / 2.0, Rk = r.d1 / 2.0 + r.dHole / 2.0, xF = -b, xe = double{r.h4} - b;
  const bool cut = GetView() == 1;
  // The bevel, the neck, the hub and its fillet into the back face.
  const double p1x = xe - (Dn - R0 - 1) * dt::TanD(30);
  // The hub starts at radius Dm on the back face and reaches the neck radius after 12/5 of the
  // difference: from 11 to 7.5 takes 8.4.
  const double p2x = (Dm - Dn) * 12.0 / 5.0;
  const double nx = dt::SinD(kFlHubAngle), ny = -dt::CosD(kFlHubAngle);  // the hub's normal, upward
  // The fillet centre lies rf from both the back face and the hub line; subtracting rf along the
  // normal gives the point of contact with the hub. With b = 8 and Dm = 11 the radius is 4, the
  // centre about (4, 13.67) and the contact about (2.46, 9.97).
  const double rf = b / 2.0, cx = rf, cy = Dm + (rf - cx * nx) / ny;
  const double t2x = cx - nx * rf, t2y = cy - ny * rf;
  // The contour needs fillet, hub, neck and bevel in that order along x. Sizes that break it draw
  // nothing of this half; the tests are written negated so that a NaN fails them as well.
  if (!(p2x < p1x) || !(t2x > 0 && t2x < p2x) || !std::isfinite(cy)) return;
  if (cut && !GetAxis()) {
    FlSeg(xe, s * R0, xe, s * (R0 + 1));
  } else if (upper) {
    FlSeg(xe, -(R0 + 1), xe, R0 + 1);
  }
  FlSeg(xe, s * (R0 + 1), p1x, s * Dn);
  FlSeg(p1x, s * Dn, p2x, s * Dn);
  FlSeg(p2x, s * Dn, t2x, s * t2y);
  dt::ArcByPoint(cx, s * cy, rf, 0, s * cy, t2x, s * t2y, upper ? 1 : -1, kFlMain);
  FlSeg(0, s * cy, 0, s * D);
  FlSeg(0, s * D, -b, s * D);
  if (GetAxis()) FlSeg(kFlOver, s * r.d1 / 2.0, -b - kFlOver, s * r.d1 / 2.0, kFlAxis);
  const double xT = SealingFront(xF);
  if (GetAxis() && upper) FlSeg(xT - kFlOver, 0, xe + kFlOver, 0, kFlAxis);
  if (!cut) {
    if (upper) {
      // The edges where the bevel and the hub meet the neck show as full-height lines in a plain
      // view.
      FlSeg(p1x, -Dn, p1x, Dn);
      FlSeg(p2x, -Dn, p2x, Dn);
      FlSeg(xF, -D, xF, D);
    }
    DrawSealingOutline(xF, upper);
    return;
  }
  double xh = xF;
  const bool chamfered = ChamferPoint(xF, xh);
  const auto profile = SealingProfile(xF, Rh);
  FlSeg(xF, s * Rk, xF, s * D);
  DrawPieces(profile, s);
  const double xb = profile.empty() ? xT : profile.back().x2;
  FlSeg(xb, s * R0, xe, s * R0);
  FlSeg(0, s * Rk, -b, s * Rk);
  FlSeg(0, s * Rh, chamfered ? xh : -b, s * Rh);
  FlHatchBand(r, 0, -b, s * Rk, s * D);
  // The inner area takes in disc, hub and neck, so its boundary repeats the whole contour from the
  // weld end through the fillet and back along the sealing profile and the bore.
  dt::Hatch(0, r.hatchAngle, r.hatchStep, 0, -1, s * (R0 + 1));
  FlSeg(xe, s * R0, xe, s * (R0 + 1));
  FlSeg(xe, s * (R0 + 1), p1x, s * Dn);
  FlSeg(p1x, s * Dn, p2x, s * Dn);
  FlSeg(p2x, s * Dn, t2x, s * t2y);
  dt::ArcByPoint(cx, s * cy, rf, 0, s * cy, t2x, s * t2y, upper ? 1 : -1, kFlMain);
  FlSeg(0, s * cy, 0, s * Rh);
  FlSeg(0, s * Rh, chamfered ? xh : -b, s * Rh);
  DrawPieces(profile, s);
  FlSeg(xb, s * R0, xe, s * R0);
  dt::EndObj();
}

void CFlange821::DrawBackExtra() {
  // Seen from behind, the weld end shows as two more circles: the outer edge of the 1 wide land
  // and the outside of the neck.
  dt::Circle(0, 0, Rec().bore / 2.0 + 1, kFlMain);
  dt::Circle(0, 0, Rec().outer / 2.0, kFlMain);
}

// --- 12822

void CFlange822::DrawHalf(bool upper) {
  const FlangeParams& r = Rec();
  const double s = upper ? 1 : -1, D = r.d / 2.0, R0 = r.bore / 2.0, h = r.h, bl = r.bLoose, c = r.h4;
  const double Rh = r.d1 / 2.0 - r.dHole / 2.0, Rk = r.d1 / 2.0 + r.dHole / 2.0, xF = -double{r.b};
  // The loose disc lies between -h and back, the ring in front of it. With h = 2, bLoose = 7 and b
  // = 8 the disc runs from -2 to 5, the ring from -8 to -2, and the face stands out to -10.
  const double back = bl - h;
  const bool cut = GetView() == 1;
  for (const double x : {back, -h}) {
    if (cut && !GetAxis()) {
      FlSeg(x, s * R0, x, s * D);
    } else if (upper) {
      FlSeg(x, -D, x, D);
    }
  }
  FlSeg(-h, s * D, back, s * D);
  if (GetAxis()) FlSeg(-h - kFlOver, s * r.d1 / 2.0, back + kFlOver, s * r.d1 / 2.0, kFlAxis);
  // The ring is as wide as the top of its sealing face, so the profile starts at the rim and not
  // at a bolt hole, as it does in the other two standards.
  const double rout = SealingTop(h);
  const double xT = SealingFront(xF);
  const auto profile = SealingProfile(xF, rout);
  FlSeg(-h, s * rout, xF, s * rout);
  if (GetAxis() && upper) FlSeg(xT - kFlOver, 0, back + kFlOver, 0, kFlAxis);
  if (!cut) {
    if (upper) FlSeg(xF, -rout, xF, rout);
    DrawSealingOutline(xF, upper);
    return;
  }
  DrawPieces(profile, s);
  const double xb = profile.empty() ? xT : profile.back().x2;
  FlSeg(xb, s * R0, -h, s * R0);
  FlSeg(c - h, s * R0, back, s * R0);
  // The disc's bore is chamfered at 45° by h4 on the side of the ring, from R0 at c - h to R0 + c
  // at -h.
  FlSeg(c - h, s * R0, -h, s * (R0 + c));
  if (GetAxis() && upper) FlSeg(c - h, -R0, c - h, R0);
  FlSeg(back, s * Rk, -h, s * Rk);
  FlSeg(back, s * Rh, -h, s * Rh);
  FlHatchBand(r, -h, back, s * Rk, s * D);
  // Disc and ring are separate parts, so each closes its own area; this one runs along the back,
  // the hole, the front and the chamfer.
  dt::Hatch(0, r.hatchAngle, r.hatchStep, 0, -1, s * R0 + 1);
  FlSeg(back, s * R0, back, s * Rh);
  FlSeg(back, s * Rh, -h, s * Rh);
  FlSeg(back, s * R0, c - h, s * R0);
  FlSeg(-h, s * Rh, -h, s * (R0 + c));
  FlSeg(c - h, s * R0, -h, s * (R0 + c));
  dt::EndObj();
  // The ring, a quarter turn from the flange's hatch.
  dt::Hatch(0, r.hatchAngle + 90, r.hatchStep, 0, -h - 2, s * (R0 + 2));
  FlSeg(-h, s * R0, -h, s * rout);
  FlSeg(-h, s * rout, xF, s * rout);
  DrawPieces(profile, s);
  FlSeg(xb, s * R0, -h, s * R0);
  dt::EndObj();
}

// --- face and back

void CFlange::DrawFace() {
  const FlangeParams& r = rec_;
  const double R = r.d / 2.0, D1 = r.d1 / 2.0, d = r.dHole / 2.0;
  dt::Circle(0, 0, D1, kFlAxis);
  for (int i = 1; i <= r.n; ++i) {
    // The half step keeps the holes off the main axes: four of them fall at 45°, 135°, 225° and
    // 315°. With n = 0 the loop does not run, so nothing is divided by zero.
    const double theta = (i - 0.5) * 360.0 / r.n, a = theta * kFlPi / 180;
    const double cs = std::cos(a), sn = std::sin(a);
    dt::Circle(D1 * cs, D1 * sn, d, kFlMain);
    if (GetAxis()) FlSeg((D1 - d - kFlOver) * cs, (D1 - d - kFlOver) * sn, (D1 + d + kFlOver) * cs, (D1 + d + kFlOver) * sn, kFlAxis);
  }
  dt::Circle(0, 0, r.bore / 2.0, kFlMain);
  double extent = R;
  if (!FlangeSquare(r)) {
    dt::Circle(0, 0, R, kFlMain);
  } else {
    const double half = r.square / 2.0;
    extent = half;
    if (R > half) {
      // Where the disc's circle crosses a side of the square, measured from the middle of that
      // side. For d = 75 and a square of 60 it is sqrt(37.5² - 30²) = 22.5, less than 30, so the
      // sides stop at 22.5 and arcs of the disc's radius round the corners. From half upward the
      // square fits inside the circle and keeps sharp corners.
      const double t = std::sqrt(R * R - half * half);
      if (t >= half) {
        FlSeg(-half, -half, half, -half);
        FlSeg(half, -half, half, half);
        FlSeg(half, half, -half, half);
        FlSeg(-half, half, -half, -half);
      } else {
        FlSeg(half, -t, half, t);
        FlSeg(t, half, -t, half);
        FlSeg(-half, t, -half, -t);
        FlSeg(-t, -half, t, -half);
        dt::ArcByPoint(0, 0, R, t, half, half, t, -1, kFlMain);
        dt::ArcByPoint(0, 0, R, -half, t, -t, half, -1, kFlMain);
        dt::ArcByPoint(0, 0, R, -t, -half, -half, -t, -1, kFlMain);
        dt::ArcByPoint(0, 0, R, half, -t, t, -half, -1, kFlMain);
      }
    }
  }
  if (GetAxis()) {
    FlSeg(-(extent + kFlOver), 0, extent + kFlOver, 0, kFlAxis);
    FlSeg(0, -(extent + kFlOver), 0, extent + kFlOver, kFlAxis);
  }
}

void CFlange::Draw(int view) {
  const FlangeParams& r = rec_;
  if (view == 4 || view == 6) {
    DrawFace();
    if (view == 6) {
      DrawBackExtra();
      return;
    }
    // The circles repeat the radii of the edges in SealingProfile, so a changed face has to be
    // changed in both places.
    std::vector<double> radii;
    const double h = r.h;
    switch (FlangeExecution(r)) {
      case 1:
        radii = {r.face25 / 2.0 + h, r.face25 / 2.0};
        break;
      case 2:
        radii = {r.face33 / 2.0};
        break;
      case 3:
        radii = {r.face25 / 2.0 + h, r.face25 / 2.0, r.face29 / 2.0};
        break;
      case 4:
      case 8:
        radii = {r.face33 / 2.0, r.face29 / 2.0};
        break;
      case 6:
        radii = {r.face25 / 2.0 + h, r.face25 / 2.0, r.face29 / 2.0};
        break;
      case 7:
        radii = {r.face29 / 2.0 + h, r.face29 / 2.0, r.face25 / 2.0 - r.b2 / 2.0, r.face25 / 2.0 + r.b2 / 2.0};
        break;
      default:
        radii = {r.face25 / 2.0 + h, r.face25 / 2.0, r.face33 / 2.0, r.face29 / 2.0};
        break;
    }
    for (double radius : radii) {
      if (radius > 0) dt::Circle(0, 0, radius, kFlMain);
    }
    return;
  }
  // The upper half must be drawn along with the lower one, as it also adds the axis and the lines
  // that cross it.
  DrawHalf(true);
  DrawHalf(false);
  if (!preview_ || (view != 0 && view != 1)) return;
  BasePosition p1{}, p2{};
  GetBasePos(0, p1);
  GetBasePos(1, p2);
  dt::Point(p1.x, 0, kFlMark);
  dt::Point(p2.x, 0, kFlMark);
  dt::Text(-20, -2, 0, kFlMarkHeight, 1, 0, "1");
  dt::Text(p2.x + 6, -2, 0, kFlMarkHeight, 1, 0, "2");
}

void CFlange::DrawPreview(int view) {
  // The sample sizes replace the real record while drawing, and the copy restores it afterwards.
  // The execution is read before the defaults go in, because the default face of execution 7
  // differs.
  const FlangeParams kept = rec_;
  InitFlangeParams(rec_, standard_, FlangeExecution(rec_));
  InitFlangeTypeParams(rec_, standard_);
  preview_ = true;
  Draw(view);
  if (view == 4 || view == 6) dt::Point(0, 0, kFlMark);
  preview_ = false;
  rec_ = kept;
}

}  // namespace valvia

// Drawing the double bend: two legs joined by a half turn over the top, each leg ending in a 15 degree
// chamfer and a weld bevel of one of two kinds.
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "valvia/fittings/bends_records.h"
#include "valvia/fittings/hp_tables.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace valvia {
namespace {

constexpr int kBndLine = dt::kStyleMain;
constexpr double kBndAxisOver = 2;
constexpr double kBndKneeRadius = 4;

double BndTan(double degrees) { return std::tan(degrees * std::numbers::pi / 180); }

struct BndPoint {
  double x, y;
};

void BndSeg(double x1, double y1, double x2, double y2) { dt::LineSeg(x1, y1, x2, y2, kBndLine); }

// Where a leg's chamfer, going up from its lower end, first meets the bend arc of its side; none when
// it never does.
std::optional<BndPoint> BndMeet(double qx, double qy, double angle, double radius) {
  // The chamfer is a ray q + t * u with u of unit length, so t solves t * t + 2 * b * t + c = 0.
  // The smaller root is tried first to get the nearer crossing, and negative roots lie behind the
  // start. From (3, 0) at 90 degrees with radius 5 the roots are -4 and 4, giving (3, 4).
  const double ux = std::cos(angle * std::numbers::pi / 180), uy = std::sin(angle * std::numbers::pi / 180);
  const double b = qx * ux + qy * uy, c = qx * qx + qy * qy - radius * radius;
  const double disc = b * b - c;
  if (disc < 0) return std::nullopt;
  const double root = std::sqrt(disc);
  for (double t : {-b - root, -b + root}) {
    if (t >= 0) return BndPoint{qx + t * ux, qy + t * uy};
  }
  return std::nullopt;
}

// Draws one bend in coordinates whose origin is the bend centre: the legs run down from y = 0 to
// -L and the half turn lies above. The constructor derives every level once, and the view methods
// only read them. The record is held by reference and must outlive the object.
class BndDrawing {
 public:
  BndDrawing(const BendsParams& p, bool axis) : p_(p), axis_(axis) {
    D2_ = p.D / 2.0, D12_ = p.D1 / 2.0, d2_ = p.d / 2.0, d02_ = p.d0 / 2.0, L_ = p.L, r_ = p.r;
    kind2_ = p.kind != 1;
    // The axial length of the 15 degree chamfer from D1 to D: for D = 18 and D1 = 13 it is 2.5 /
    // tan 15, about 9.33.
    const double c15 = (p.D - p.D1) / 2.0 / BndTan(15);
    // yB_ is the level where the bevel reaches D1. The compound bevel has a 1.5 land, then 4.5 of
    // radius at 30 degrees to the axis, which makes 6, and the rest at 9 degrees to the end face.
    // The single bevel has a land of 1 and rises at 30 degrees: with L = 30, D1 = 13 and d0 = 6.5
    // it gains 2.25 * tan 30, about 1.3, so yB_ is about -28.7. These offsets must agree with
    // those in Profile.
    yB_ = kind2_ ? -L_ + 4.5 / BndTan(30) + BndTan(9) * ((double{p.D1} - p.d0) / 2 - 6)
                 : -L_ + BndTan(30) * (D12_ - d02_ - 1);
    yC_ = yB_ + c15;
    yS_ = -L_ + c15;
    yT_ = -L_ + (double{p.d0} - p.d) / 2 / BndTan(12);
    // A chamfer that ends above y = 0 would run past the straight leg into the bend, so it has to
    // be cut at the bend arc.
    short_ = kind2_ && yC_ > 0;
  }

  void Main(bool section) {
    if (p_.flags & kBendsSimplified) {
      SimpleMain(section);
    } else {
      FullMain(section);
    }
    BendAxis();
  }

  void Top() const {
    // Seen from above, the outline is two outward half circles around the leg axes joined by
    // tangents; r = 45 and D = 18 make it 108 long and 18 wide.
    dt::ArcByAngle(-r_, 0, D2_, 270, 90, -1, kBndLine);
    dt::ArcByAngle(r_, 0, D2_, 90, 270, -1, kBndLine);
    BndSeg(-r_, D2_, r_, D2_);
    BndSeg(-r_, -D2_, r_, -D2_);
    if (axis_) dt::LineSeg(-r_ - D2_ - kBndAxisOver, 0, r_ + D2_ + kBndAxisOver, 0, dt::kStyleAxis);
  }

  void Side() {
    if (p_.flags & kBendsSimplified) {
      for (double s : {-1.0, 1.0}) {
        BndSeg(s * D2_, r_, s * D2_, 0);
        BndSeg(s * D2_, 0, s * D2_, yS_);
        BndSeg(s * D2_, yS_, s * D12_, -L_);
      }
      BndSeg(-D12_, -L_, D12_, -L_);
      BndSeg(-D2_, yS_, D2_, yS_);
    } else {
      // The legs hide one another in this view, so one profile centred on x = 0 stands for both,
      // and the chamfer is not trimmed to the bend arc.
      for (double s : {-1.0, 1.0}) Profile(0, s, false);
      BndSeg(-d02_, -L_, d02_, -L_);
      BndSeg(-D2_, yC_, D2_, yC_);
      BndSeg(-D12_, yB_, D12_, yB_);
      for (double s : {-1.0, 1.0}) BndSeg(s * D2_, 0, s * D2_, r_);
    }
    dt::ArcByAngle(0, r_, D2_, 0, 180, 1, kBndLine);
    if (axis_) dt::LineSeg(0, r_ + D2_ + kBndAxisOver, 0, -L_ - kBndAxisOver, dt::kStyleAxis);
  }

 private:
  // True for the side facing away from the bend centre: the left leg's -x side and the right leg's
  // +x side.
  bool Outer(double xc, double s) const { return xc * s > 0; }

  // One side of a leg's end: outer surface, chamfer and bevel down to the bore at the end face. With
  // the bend drawn and a chamfer reaching above the legs, the chamfer runs up to the bend arc instead.
  void Profile(double xc, double s, bool withBend) {
    const double xD = xc + s * D2_, xD1 = xc + s * D12_;
    bool drawn = false;
    if (withBend && short_) {
      const double radius = Outer(xc, s) ? r_ + D2_ : r_ - D2_;
      // The chamfer widens upwards, so it leans away from the leg's axis: 75 degrees on the +x
      // side, 105 on the -x side. The meeting point is kept for Outline and FullMain.
      if (const auto m = BndMeet(xD1, yB_, 90 - s * 15, radius)) {
        BndSeg(xD1, yB_, m->x, m->y);
        meets_[xc > 0 ? 1 : 0][s > 0 ? 1 : 0] = *m;
        drawn = true;
      }
    }
    if (!drawn) {
      BndSeg(xD, 0, xD, yC_);
      BndSeg(xD, yC_, xD1, yB_);
    }
    if (!kind2_) {
      BndSeg(xD1, yB_, xc + s * (d02_ + 1), -L_);
      BndSeg(xc + s * (d02_ + 1), -L_, xc + s * d02_, -L_);
      return;
    }
    const double px = xc + s * (d02_ + 1.5);
    BndSeg(px, -L_, xc + s * d02_, -L_);
    double nx = 0, ny = 0;
    // The knee is the crossing of the 30 degree flank from the land with the 9 degree flank from
    // the D1 edge, rounded with radius 4. Without a crossing neither flank is drawn.
    if (MeetLines(px, -L_, 90 - s * 30, xD1, yB_, 180 + s * 9, nx, ny))
      DrawKnee(px, -L_, xD1, yB_, nx, ny, kBndKneeRadius, kBndLine);
  }

  // Both legs' profiles and the bend arcs of the outer surface.
  void Outline() {
    // Outline runs twice for a section, so old meeting points are cleared first. The profiles must
    // come before the arcs, which are trimmed to the points they record.
    meets_ = {};
    for (double xc : {-r_, r_}) {
      for (double s : {-1.0, 1.0}) Profile(xc, s, true);
    }
    for (int outer = 0; outer < 2; ++outer) {
      const double radius = outer ? r_ + D2_ : r_ - D2_;
      // The outer arc joins the left leg's -x side to the right leg's +x side, and the inner arc
      // the two sides between the legs. Unless both points exist, the full half circle is drawn.
      const auto& left = meets_[0][outer ? 0 : 1];
      const auto& right = meets_[1][outer ? 1 : 0];
      if (left && right) {
        dt::ArcByPoint(0, 0, radius, right->x, right->y, left->x, left->y, 1, kBndLine);
      } else {
        dt::ArcByAngle(0, 0, radius, 0, 180, 1, kBndLine);
      }
    }
  }

  void Bore() const {
    for (double xc : {-r_, r_}) {
      for (double s : {-1.0, 1.0}) {
        // The bore keeps diameter d down to yT_ and then opens at 12 degrees to d0 at the end
        // face.
        BndSeg(xc + s * d2_, 0, xc + s * d2_, yT_);
        BndSeg(xc + s * d2_, yT_, xc + s * d02_, -L_);
      }
    }
    for (double radius : {r_ + d2_, r_ - d2_}) dt::ArcByAngle(0, 0, radius, 0, 180, 1, kBndLine);
  }

  void FullMain(bool section) {
    Outline();
    if (!section) {
      for (double xc : {-r_, r_}) {
        BndSeg(xc - d02_, -L_, xc + d02_, -L_);
        // When both chamfers were cut at the bend, their upper edge joins the two meeting points
        // instead of lying level at yC_.
        const auto& a = meets_[xc > 0 ? 1 : 0][0];
        const auto& b = meets_[xc > 0 ? 1 : 0][1];
        if (a && b) {
          BndSeg(a->x, a->y, b->x, b->y);
        } else {
          BndSeg(xc - D2_, yC_, xc + D2_, yC_);
        }
        BndSeg(xc - D12_, yB_, xc + D12_, yB_);
      }
      return;
    }
    Bore();
    for (double xc : {-r_, r_}) {
      BndSeg(xc - d02_, -L_, xc + d02_, -L_);
      BndSeg(xc - d2_, yT_, xc + d2_, yT_);
    }
    // The contours drawn above are the visible lines; repeating them between Hatch and EndObj
    // gives the hatch its boundary.
    dt::Hatch(0, p_.hatchAngle, p_.hatchStep, 0, kind2_ ? r_ : 0, r_ + p_.d0);
    Outline();
    Bore();
    dt::EndObj();
  }

  void SimpleOutline(bool faces) const {
    for (double xc : {-r_, r_}) {
      for (double s : {-1.0, 1.0}) {
        BndSeg(xc + s * D2_, 0, xc + s * D2_, yS_);
        BndSeg(xc + s * D2_, yS_, xc + s * D12_, -L_);
      }
      if (faces) {
        BndSeg(xc - D12_, -L_, xc + D12_, -L_);
        BndSeg(xc - D2_, yS_, xc + D2_, yS_);
      }
    }
    for (double radius : {r_ + D2_, r_ - D2_}) dt::ArcByAngle(0, 0, radius, 0, 180, 1, kBndLine);
  }

  void SimpleBore() const {
    for (double xc : {-r_, r_}) {
      for (double s : {-1.0, 1.0}) BndSeg(xc + s * d2_, 0, xc + s * d2_, -L_);
    }
    for (double radius : {r_ + d2_, r_ - d2_}) dt::ArcByAngle(0, 0, radius, 0, 180, 1, kBndLine);
  }

  void SimpleMain(bool section) const {
    SimpleOutline(!section);
    if (!section) return;
    SimpleBore();
    dt::Hatch(0, p_.hatchAngle, p_.hatchStep, 0, 0, r_ + 2);
    SimpleOutline(false);
    // The end faces are closed only between bore and D1, so the hatch boundary encloses the wall
    // and not the bore.
    for (double xc : {-r_, r_}) {
      for (double s : {-1.0, 1.0}) BndSeg(xc + s * D12_, -L_, xc + s * d2_, -L_);
    }
    SimpleBore();
    dt::EndObj();
    SimpleBore();
  }

  void BendAxis() const {
    if (!axis_) return;
    dt::ArcByAngle(0, 0, r_, 0, 180, 1, dt::kStyleAxis);
    for (double xc : {-r_, r_}) dt::LineSeg(xc, 0, xc, -L_ - kBndAxisOver, dt::kStyleAxis);
  }

  const BendsParams& p_;
  bool axis_;
  double D2_, D12_, d2_, d02_, L_, r_;
  bool kind2_;
  double yB_, yC_, yS_, yT_;
  bool short_;
  // The chamfer meeting points: [leg: left, right][side: -x, +x].
  std::array<std::array<std::optional<BndPoint>, 2>, 2> meets_{};
};

}  // namespace

void DrawBendsView(const BendsParams& p, int view, bool axis) {
  BndDrawing drawing(p, axis);
  switch (view) {
    case 0:
    case 1:
      drawing.Main(view == 1);
      break;
    case 2:
      drawing.Top();
      break;
    case 4:
      drawing.Side();
      break;
    default:
      break;
  }
}

}  // namespace valvia

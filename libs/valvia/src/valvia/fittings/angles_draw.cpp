// Drawing the elbow: an L-shaped body of square section B with two plain ends bevelled for welding.
// End 2 is end 1 turned clockwise by 90 degrees about the corner of the axes K = (0, L).
#include <array>
#include <cmath>
#include <vector>
#include <numbers>
#include <optional>

#include "valvia/fittings/angles_records.h"
#include "valvia/fittings/hp_tables.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace valvia {
namespace {

constexpr int kAngLine = dt::kStyleMain;
// How far the axis lines run past the outline.
constexpr double kAngAxisOver = 2;
constexpr double kAngBlend = 10;  // radius of the arcs from an end to the body face
constexpr double kAngKnee = 4;
constexpr double kAngSame = 1e-9;

double AngTan(double degrees) { return std::tan(degrees * std::numbers::pi / 180); }

struct AngPt {
  double x, y;
};

// Works out the whole geometry in the constructor, so the drawing methods are const and can run in
// any order. Coordinates are those of end 1, whose face lies on y = 0 with its axis along x = 0;
// end 2 is obtained through Map.
class AngDrawing {
 public:
  AngDrawing(const AnglesParams& p, bool axis) : p_(p), axis_(axis) {
    D2_ = p.D / 2.0, d2_ = p.d / 2.0, d02_ = p.d0 / 2.0, B2_ = p.B / 2.0, L_ = p.L, l_ = p.l, r_ = p.r;
    simple_ = (p.flags & kAnglesSimplified) != 0;
    type1_ = p.t == 1;
    // Height of the straight bevel, which leans 60 degrees from the end's axis and leaves a flat
    // land 1 wide. The default sizes give (25 - 13.5 - 1) / tan 60 = 6.06.
    a_ = (D2_ - d02_ - 1) / AngTan(60);
    // Height of the two-slope groove: a steep part 4.5 wide, then a 9 degree slope out to the
    // cylinder. The default sizes give 7.79 + 0.87 = 8.67.
    h_ = 4.5 / AngTan(30) + AngTan(9) * (D2_ - d02_ - 6);
    // Depth at which the bore, widened to d0 at the face, has narrowed to d at 12 degrees to the
    // axis: 1 / tan 12 = 4.70 for the defaults.
    c_ = (d02_ - d2_) / AngTan(12);
    // The cylinder's side starts here, above the weld preparation, or at the face itself when
    // simplified.
    e_ = simple_ ? 0 : (type1_ ? a_ : h_);
    // Both steps read the half sizes set above, so they must stay after them.
    Transition();
    Corner();
  }

  void Main(bool section) const {
    if (!simple_) {
      Preparation(section, true);
    }
    Arcs(true);
    if (simple_) {
      Seg({-L_, L_ + D2_}, {-L_, L_ - D2_});
      Seg({-D2_, 0}, {D2_, 0});
    }
    Lines();
    if (!section) {
      FaceLine(false);
      FaceLine(true);
    } else {
      Section();
    }
    if (axis_) {
      dt::LineSeg(0, -kAngAxisOver, 0, L_, dt::kStyleAxis);
      dt::LineSeg(-L_ - kAngAxisOver, L_, 0, L_, dt::kStyleAxis);
    }
  }

  void Side(bool left) const {
    if (!simple_) {
      if (type1_) {
        Seg({-D2_, a_}, {-d02_ - 1, 0});
        Seg({-d02_ - 1, 0}, {d02_ + 1, 0});
        Seg({d02_ + 1, 0}, {D2_, a_});
        Seg({-D2_, a_}, {D2_, a_});
      } else {
        Seg({-d02_ - 1.5, 0}, {d02_ + 1.5, 0});
        Knee(-1, false);
        Knee(1, false);
        Seg({-D2_, h_}, {D2_, h_});
      }
    }
    if (showArcs_) {
      BlendArc(1, false);
      BlendArc(-1, false);
    }
    if (simple_) Seg({-D2_, 0}, {D2_, 0});
    Seg({B2_, L_ + B2_}, {-B2_, L_ + B2_});
    Seg({D2_, e_}, {D2_, yt_});
    Seg(stub1_, stub2_);
    Seg({B2_, l_}, {B2_, L_ + B2_});
    Seg({-B2_, L_ + B2_}, {-B2_, l_});
    Seg({-D2_, yt_}, {-D2_, e_});
    if (left) {
      // The left view looks straight at the face of end 2, so its diameters appear as circles
      // about (0, L); the last radius is the outer edge of the flat land.
      for (double radius : simple_ ? std::vector<double>{D2_, d2_}
                                   : std::vector<double>{D2_, d2_, d02_, type1_ ? d02_ + 1 : d02_ + 1.5})
        dt::Circle(0, L_, radius, kAngLine);
      Seg({-B2_, L_ - B2_}, {B2_, L_ - B2_});
    }
    if (case3_) {
      Seg({-D2_, yt_}, {D2_, yt_});
    } else {
      Seg({-B2_, l_}, {B2_, l_});
    }
    if (axis_) {
      dt::LineSeg(0, -kAngAxisOver, 0, L_ + B2_ + kAngAxisOver, dt::kStyleAxis);
      dt::LineSeg(-B2_ - kAngAxisOver, L_, B2_ + kAngAxisOver, L_, dt::kStyleAxis);
    }
  }

 private:
  // End 2's point of an end-1 point.
  AngPt Map(AngPt p) const { return {p.y - L_, L_ - p.x}; }
  void Seg(AngPt a, AngPt b) const { dt::LineSeg(a.x, a.y, b.x, b.y, kAngLine); }
  // With end2 set, the points are given as for end 1 and turned here: for L = 100, (25, 0) lands
  // at (-100, 75).
  void Seg(AngPt a, AngPt b, bool end2) const {
    if (end2) {
      Seg(Map(a), Map(b));
    } else {
      Seg(a, b);
    }
  }

  // Where the end's cylinder meets the body face, and the arc between them (end 1, right side).
  void Transition() {
    // How far the body stands out beyond the cylinder on each side; negative when the cylinder is
    // the wider one.
    const double gap = (p_.B - p_.D) / 2.0;
    if (p_.D <= p_.B && gap <= kAngBlend) {
      // The arc touches the cylinder's side and is cut off by the body's edge before a full
      // quarter. With gap 5 it rises by sqrt(100 - 25) = 8.66, so for l = 50 the cylinder ends at
      // 41.34.
      const double s = std::sqrt(kAngBlend * kAngBlend - (gap - kAngBlend) * (gap - kAngBlend));
      yt_ = l_ - s;
      arc_ = {{{D2_ + kAngBlend, yt_}, {B2_, l_}, {D2_, yt_}}};
      stub1_ = stub2_ = {B2_, l_};
    } else if (p_.D <= p_.B) {
      // The body is wide enough for a full quarter arc, and a straight stub covers the rest of the
      // face. B = 80 and D = 50 give a stub from x = 35 to x = 40.
      yt_ = l_ - kAngBlend;
      arc_ = {{{D2_ + kAngBlend, l_ - kAngBlend}, {D2_ + kAngBlend, l_}, {D2_, l_ - kAngBlend}}};
      stub1_ = {D2_ + kAngBlend, l_};
      stub2_ = {B2_, l_};
    } else {
      case3_ = true;
      // Here the arc touches the body's side instead and ends on the wider cylinder. D = 70 and B
      // = 60 give over = -5 and the same rise of 8.66; q turns negative once the cylinder stands
      // out by more than 20 per side.
      const double over = (p_.D - p_.B) / 2.0 - kAngBlend;
      const double q = kAngBlend * kAngBlend - over * over;
      // Wider than the body by more than the arcs can bridge: no arcs, the cylinder meets the face.
      solvable_ = q >= 0;
      yt_ = solvable_ ? l_ - std::sqrt(q) : l_;
      arc_ = {{{B2_ + kAngBlend, l_}, {B2_, l_}, {D2_, yt_}}};
      stub1_ = stub2_ = {D2_, yt_};
    }
    const AngPt& s = arc_[1];
    const AngPt& e = arc_[2];
    // An arc whose ends share an x or a y is dropped. For D = B both ends coincide at (B2_, l_),
    // so there is nothing to round.
    showArcs_ = solvable_ && std::fabs(s.x - e.x) > kAngSame && std::fabs(s.y - e.y) > kAngSame;
  }

  // The rounded inner corner: its arc, the inner side of the vertical bar and the underside of the
  // horizontal one.
  void Corner() {
    // The full fillet needs B2_ + r_ between the face and the axis corner. The defaults have 50
    // against 45, which leaves straight pieces 5 long beside the arc.
    if (L_ - l_ >= B2_ + r_) {
      corner_ = {{{-B2_ - r_, L_ - B2_ - r_}, {-B2_ - r_, L_ - B2_}, {-B2_, L_ - B2_ - r_}}};
      hasCorner_ = true;
      side_ = {{{-B2_, L_ - B2_ - r_}, {-B2_, l_}}};
      under_ = {{{l_ - L_, L_ - B2_}, {-B2_ - r_, L_ - B2_}}};
      return;
    }
    // Too short for the full fillet: the straight pieces shrink to points and an arc of the same
    // radius joins the two face edges A and C directly.
    const AngPt A{l_ - L_, L_ - B2_}, C{-B2_, l_}, inner{-B2_, L_ - B2_};
    side_ = {{C, C}};
    under_ = {{A, A}};
    const double dx = C.x - A.x, dy = C.y - A.y, dist = std::hypot(dx, dy);
    // A chord longer than the diameter cannot be spanned, and a zero one has no direction. Leaving
    // here also keeps the square root's argument from going negative and the divisions from a zero
    // dist.
    if (dist > 2 * r_ || dist < kAngSame) return;
    const double half = std::sqrt(r_ * r_ - dist * dist / 4);
    const AngPt mid{(A.x + C.x) / 2, (A.y + C.y) / 2};
    const AngPt c1{mid.x - dy / dist * half, mid.y + dx / dist * half};
    const AngPt c2{mid.x + dy / dist * half, mid.y - dx / dist * half};
    const auto far = [&](AngPt p) { return std::hypot(p.x - inner.x, p.y - inner.y); };
    // Two circles pass through A and C; the centre farther from the square corner makes the arc
    // bulge towards that corner, as a fillet does.
    corner_ = {{far(c1) >= far(c2) ? c1 : c2, A, C}};
    hasCorner_ = true;
  }

  // A transition arc: end 1 right (sign 1) or left (-1), or the same at end 2.
  void BlendArc(double sign, bool end2) const {
    auto at = [&](AngPt p) {
      const AngPt q{sign * p.x, p.y};
      return end2 ? Map(q) : q;
    };
    const AngPt c = at(arc_[0]), s = at(arc_[1]), e = at(arc_[2]);
    // Mirroring reverses the sense of the arc, while the turn to end 2 does not, so the direction
    // depends on sign alone.
    dt::ArcByPoint(c.x, c.y, kAngBlend, s.x, s.y, e.x, e.y, sign > 0 ? 1 : -1, kAngLine);
  }

  void Arcs(bool main) const {
    if (showArcs_) {
      BlendArc(1, false);
      if (main) {
        BlendArc(-1, true);
        BlendArc(1, true);
      }
      BlendArc(-1, false);
    }
    if (main && hasCorner_) {
      const auto& [c, s, e] = corner_;
      dt::ArcByPoint(c.x, c.y, r_, s.x, s.y, e.x, e.y, -1, kAngLine);
    }
  }

  // The lines of the main view's outline.
  void Lines() const {
    const AngPt leftLow{-D2_, e_}, leftHigh{-D2_, yt_};
    if (case3_) {
      // This piece has no length; in this case the left side is drawn as the last line below.
      Seg(leftHigh, leftHigh);
    } else {
      Seg(leftHigh, leftLow);
    }
    Seg(side_[0], side_[1]);
    Seg(under_[0], under_[1]);
    Seg({e_ - L_, L_ - D2_}, {yt_ - L_, L_ - D2_});
    Seg({yt_ - L_, L_ + D2_}, {e_ - L_, L_ + D2_});
    Seg({B2_, L_ + B2_}, {l_ - L_, L_ + B2_});
    Seg({B2_, l_}, {B2_, L_ + B2_});
    Seg({D2_, e_}, {D2_, yt_});
    Seg(stub1_, stub2_);
    Seg({-stub1_.x, stub1_.y}, {-stub2_.x, stub2_.y}, true);
    Seg(stub1_, stub2_, true);
    Seg({-stub1_.x, stub1_.y}, {-stub2_.x, stub2_.y});
    if (case3_) Seg(leftLow, leftHigh);
  }

  void FaceLine(bool end2) const {
    // A wider cylinder hides the body's face, so the visible edge is the cylinder's own, at yt_.
    if (case3_) {
      Seg({D2_, yt_}, {-D2_, yt_}, end2);
    } else {
      Seg({B2_, l_}, {-B2_, l_}, end2);
    }
  }

  // The J-groove knee of one side (sign -1 left, 1 right) of end 1 or end 2.
  void Knee(double sign, bool end2) const {
    const AngPt P{sign * (d02_ + 1.5), 0}, Q{sign * D2_, h_};
    double nx = 0, ny = 0;
    // The steep line from the land meets the 9 degree line from the cylinder; 120 and 171 are the
    // mirrored angles for the left side. The defaults meet at (19.5, 7.79). Without a meeting
    // point the knee is left out.
    if (!MeetLines(P.x, P.y, sign > 0 ? 60 : 120, Q.x, Q.y, sign > 0 ? 189 : 171, nx, ny)) return;
    AngPt p = P, q = Q, n{nx, ny};
    if (end2) p = Map(p), q = Map(q), n = Map(n);
    DrawKnee(p.x, p.y, q.x, q.y, n.x, n.y, kAngKnee, kAngLine);
  }

  // Both ends' weld preparations; with `cross` the cross lines of the view follow.
  void Preparation(bool section, bool cross) const {
    for (bool end2 : {false, true}) {
      if (type1_) {
        Seg({-D2_, a_}, {-d02_ - 1, 0}, end2);
        Seg({-d02_ - 1, 0}, {-d02_, 0}, end2);
        if (section) {
          Seg({-d02_, 0}, {-d2_, c_}, end2);
          Seg({d2_, c_}, {d02_, 0}, end2);
        }
        Seg({d02_, 0}, {d02_ + 1, 0}, end2);
        Seg({d02_ + 1, 0}, {D2_, a_}, end2);
      } else {
        Seg({-d02_ - 1.5, 0}, {-d02_, 0}, end2);
        Seg({d02_, 0}, {d02_ + 1.5, 0}, end2);
        if (section) {
          Seg({-d02_, 0}, {-d2_, c_}, end2);
          Seg({d2_, c_}, {d02_, 0}, end2);
        }
      }
    }
    if (!type1_) {
      Knee(-1, false);
      Knee(1, false);
      Knee(-1, true);
      Knee(1, true);
    }
    // The section's hatch contour is built without the cross lines, since they would run across
    // the bore.
    if (!cross) return;
    const double top = type1_ ? a_ : h_;
    for (bool end2 : {false, true}) {
      if (section) {
        Seg({-d2_, c_}, {d2_, c_}, end2);
      } else {
        Seg({-D2_, top}, {D2_, top}, end2);
      }
      Seg({-d02_, 0}, {d02_, 0}, end2);
    }
  }

  void Section() const {
    const double cp = simple_ ? 0 : c_;
    auto bore = [&] {
      Seg({d2_, cp}, {d2_, L_});
      Seg({-d2_, cp}, {-d2_, L_ - d2_});
      Seg({cp - L_, L_ - d2_}, {-d2_, L_ - d2_});
      Seg({cp - L_, L_ + d2_}, {0, L_ + d2_});
      dt::ArcByAngle(0, L_, d2_, 0, 90, 1, kAngLine);
    };
    // What follows up to EndObj is the hatch's contour, which is why the outline and bore are
    // given again here. The point passed last lies 1 outside the bore, in the metal.
    dt::Hatch(0, p_.hatchAngle, p_.hatchStep, 0.0, d2_ + 1, l_);
    Arcs(true);
    Lines();
    if (simple_) {
      Seg({-D2_, 0}, {-d2_, 0});
      Seg({d2_, 0}, {D2_, 0});
      Seg({-L_, L_ + D2_}, {-L_, L_ + d2_});
      Seg({-L_, L_ - d2_}, {-L_, L_ - D2_});
    } else {
      Preparation(true, false);
    }
    bore();
    dt::EndObj();
    // The contour does not show as main lines, so the bore is drawn once more, followed by the
    // slanting edge where the two bores meet.
    bore();
    Seg({-d2_, L_ - d2_}, {0, L_});
  }

  // Held by reference, so the record must outlive the drawing.
  const AnglesParams& p_;
  bool axis_;
  double D2_, d2_, d02_, B2_, L_, l_, r_;
  bool simple_, type1_;
  double a_, h_, c_, e_;
  double yt_ = 0;
  // case3_ means the cylinder is wider than the body; solvable_ goes false when the arcs cannot
  // bridge that difference.
  bool case3_ = false, solvable_ = true, showArcs_ = false;
  std::array<AngPt, 3> arc_{};  // centre, start, end
  AngPt stub1_{}, stub2_{};
  bool hasCorner_ = false;
  std::array<AngPt, 3> corner_{};
  std::array<AngPt, 2> side_{}, under_{};
};

}  // namespace

void DrawAnglesView(const AnglesParams& p, int view, bool axis) {
  const AngDrawing drawing(p, axis);
  if (view == 0 || view == 1) {
    drawing.Main(view == 1);
  } else if (view == 4 || view == 6) {
    drawing.Side(view == 4);
  }
}

}  // namespace valvia

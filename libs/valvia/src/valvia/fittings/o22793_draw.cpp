// Drawing the bent bend: leg 1 up from the origin, leg 2 leaving the corner of the leg axes at 90 - angle
// degrees; both ends bevelled for welding; the side views show leg 2's end as ellipses.
#include <cmath>
#include <numbers>
#include <optional>

#include "valvia/fittings/hp_tables.h"
#include "valvia/fittings/o22793_records.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace valvia {
namespace {

constexpr int kO93Line = dt::kStyleMain;
constexpr double kO93AxisOver = 2;
constexpr double kO93KneeRadius = 4;
constexpr int kO93SmallAngle = 15;

double O93DrawRad(double degrees) { return degrees * std::numbers::pi / 180; }
double O93Tan(double degrees) { return std::tan(O93DrawRad(degrees)); }

struct O93Pt {
  double x, y;
};

// An end's local frame: the end face on local x, the pipe along local +y.
struct O93Frame {
  O93Pt o, ax, ay;
  // For leg 2 at angle 90 and L 130 the origin is (130, 130), local x points down and local y back
  // to the corner, so (5, 0) maps to (130, 125).
  O93Pt Map(double u, double v) const { return {o.x + u * ax.x + v * ay.x, o.y + u * ax.y + v * ay.y}; }
};

void O93Seg(O93Pt a, O93Pt b, int style = kO93Line) { dt::LineSeg(a.x, a.y, b.x, b.y, style); }

void O93Ellipse(double yc, double a, double b, double from, double to) {
  const dt::EllipseArcRecord r{0, yc, a, b, 0, from, to, 1, static_cast<std::int16_t>(kO93Line)};
  dt::EllipseArc(r);
}

// The tangent point, right of the axis, of the line from (0, p) to the ellipse about (0, yc).
std::optional<O93Pt> O93TangentPoint(double yc, double a, double b, double p) {
  // Height of the point above the centre. With a 5, b 4 and h 5 the tangent point lies 16 / 5 =
  // 3.2 above the centre and 3 to the right. A point not beyond the ellipse's top or bottom has no
  // such tangent.
  const double h = p - yc;
  if (std::fabs(h) <= b || b <= 0) return std::nullopt;
  const double y = b * b / h;
  return O93Pt{a * std::sqrt(1 - (y / b) * (y / b)), yc + y};
}

// Derives the shared dimensions and the two end frames once, then draws either the main view or a
// side view from them. It keeps a reference to the record, which must outlive it.
class O93Drawing {
 public:
  O93Drawing(const O22793Params& p, bool axis) : p_(p), axis_(axis) {
    alpha_ = p.angle;
    const double a = O93DrawRad(alpha_);
    sa_ = std::sin(a), ca_ = std::cos(a);
    D2_ = p.D / 2.0, d02_ = p.d0 / 2.0, L_ = p.L, bore2_ = D2_ - p.s;
    compound_ = p.tr != 0;
    simple_ = p.simplified != 0;
    if (simple_) {
      // Zero heights make the pipe walls start right at the end faces when the bevels are left
      // out.
      yB_ = yT_ = 0;
    } else {
      // Height at which the bevel reaches the outer surface. The single bevel rises at 60 degrees
      // from the face: D 11 and d0 6.5 give 0.75 / tan 30, about 1.3. The compound one rises so
      // over a width of 4.5 and then at 9 degrees.
      yB_ = compound_ ? 4.5 / O93Tan(30) + O93Tan(9) * (D2_ - d02_ - 6) : (D2_ - d02_ - 1.5) / O93Tan(30);
      // Depth at which the 12 degree taper from d0 reaches the pipe's bore; half diameters 3.25
      // and 3 give about 1.18.
      yT_ = (d02_ - bore2_) / O93Tan(12);
    }
    leg1_ = {{0, 0}, {1, 0}, {0, 1}};
    // Local x is turned so that its positive side is the inside of the bend on both legs; Surface
    // relies on this for its radii.
    leg2_ = {{L_ * sa_, L_ + L_ * ca_}, {ca_, -sa_}, {-sa_, -ca_}};
  }

  void Main(bool section) const {
    for (double e : {1.0, -1.0}) Pass(e, section, false);
    if (!section) return;
    // The section is drawn a second time between Hatch and EndObj, now as the hatch boundary,
    // without the axis and the lines across the bore.
    dt::Hatch(0, p_.hatchAngle, p_.hatchStep, 0, 0, 0);
    for (double e : {1.0, -1.0}) Pass(e, true, true);
    dt::EndObj();
  }

  void Side(bool right) const {
    // Centre heights of leg 2's bevel top and end face. Seen from the side, a circle of radius R
    // on leg 2 becomes an ellipse with half-axes R and R sin(angle).
    const double yO = L_ + (L_ - yB_) * ca_, yE = L_ + L_ * ca_;
    const double t = compound_ ? d02_ + 1 : d02_ + 1.5;
    if (!simple_) {
      for (double e : {1.0, -1.0}) End(leg1_, e, false);
      O93Seg({-d02_, 0}, {d02_, 0});
    }
    O93Seg({-D2_, yB_}, {D2_, yB_});
    for (double e : {-1.0, 1.0}) O93Seg({e * D2_, yB_}, {e * D2_, yO});
    const double full = alpha_ == kO93SmallAngle ? 0 : 360;
    // The visible edge of the conical bevel, where the land ellipse shows above the bevel top.
    std::optional<double> edge;
    // At 90 degrees both centres are at height L and the smaller land stays inside the outer
    // ellipse, so no bevel edge shows.
    const bool landHigher = yE + t * sa_ > yO + D2_ * sa_;
    if (!simple_ && landHigher && D2_ > t) {
      // The bevel is treated as a cone, and its apex projected into the view: with radii 10 and 5
      // and height 3 it lies 6 beyond the bevel top. Tangents from it touch both ellipses and form
      // the visible edges.
      const double apex = yO + yB_ * ca_ * D2_ / (D2_ - t);
      const auto top = O93TangentPoint(yO, D2_, D2_ * sa_, apex);
      const auto land = O93TangentPoint(yE, t, t * sa_, apex);
      if (top && land && land->y > yO) {
        O93Seg(*top, *land);
        O93Seg({-top->x, top->y}, {-land->x, land->y});
        edge = std::atan2(top->y - yO, top->x) * 180 / std::numbers::pi;
      }
    }
    struct Last {
      double yc, a, b;
    } last{yO, D2_, D2_ * sa_};
    if (!right) {
      O93Ellipse(yO, D2_, D2_ * sa_, 0, 180);
    } else if (edge) {
      // Leaves out the arc between the two tangent points, which the bevel covers: for an edge at
      // 30 degrees the arc runs from 150 round the bottom to 30.
      O93Ellipse(yO, D2_, D2_ * sa_, 180 - *edge, *edge);
    } else {
      O93Ellipse(yO, D2_, D2_ * sa_, 0, full);
    }
    if (right) {
      O93Ellipse(yE, d02_, d02_ * sa_, 0, 360);
      last = {yE, d02_, d02_ * sa_};
    }
    if (!simple_ && (right || edge)) {
      if (right) {
        O93Ellipse(yE, t, t * sa_, 0, full);
      } else {
        O93Ellipse(yE, t, t * sa_, *edge, 180 - *edge);
      }
      // Remembers the ellipse drawn last, so that the axis cross is centred on it and reaches past
      // it.
      last = {yE, t, t * sa_};
    }
    if (!axis_) return;
    dt::LineSeg(0, last.yc + last.b + kO93AxisOver, 0, -kO93AxisOver, dt::kStyleAxis);
    dt::LineSeg(-last.a - kO93AxisOver, last.yc, last.a + kO93AxisOver, last.yc, dt::kStyleAxis);
  }

 private:
  // One half (sign e) of an end's profile in its frame.
  void End(const O93Frame& f, double e, bool section) const {
    if (simple_) return;
    // Mirrors local x by the sign, so one description of the profile serves both halves.
    auto at = [&](double u, double v) { return f.Map(e * u, v); };
    O93Seg(at(d02_, 0), at(d02_ + 1.5, 0));
    if (!compound_) {
      O93Seg(at(d02_ + 1.5, 0), at(D2_, yB_));
    } else {
      double nx = 0, ny = 0;
      // The corner of the 60 degree and the 9 degree slopes is found in local coordinates and
      // mapped afterwards, so the angles hold for both legs and both halves.
      if (MeetLines(d02_ + 1.5, 0, 60, D2_, yB_, 189, nx, ny)) {
        const O93Pt P = at(d02_ + 1.5, 0), Q = at(D2_, yB_), N = at(nx, ny);
        DrawKnee(P.x, P.y, Q.x, Q.y, N.x, N.y, kO93KneeRadius, kO93Line);
      }
    }
    if (section) O93Seg(at(d02_, 0), at(bore2_, yT_));
  }

  // Two straight lines at distance `offset` from the leg axes (on side e) joined by their arc.
  void Surface(double e, double offset, double y0, int style = kO93Line) const {
    const O93Pt a{e * offset, y0};
    // The same offset and distance from the end face as point a, but in leg 2's frame.
    const O93Pt b{e * offset * ca_ + (L_ - y0) * sa_, L_ + (L_ - y0) * ca_ - e * offset * sa_};
    double nx = 0, ny = 0;
    if (!MeetLines(a.x, a.y, 90, b.x, b.y, 90 - alpha_, nx, ny)) {
      O93Seg(a, b, style);
      return;
    }
    // Keeps the arcs concentric with the axis: r 55 and offset 5.5 give 49.5 inside and 60.5
    // outside the bend.
    DrawKnee(a.x, a.y, b.x, b.y, nx, ny, p_.r - e * offset, style);
  }

  void Pass(double e, bool section, bool boundary) const {
    for (const O93Frame* f : {&leg1_, &leg2_}) {
      End(*f, e, section);
      // In section each half closes its own wall at the end face, as the hatch needs; otherwise
      // one line across the full width is drawn, in the positive pass alone.
      if (simple_ && (section || e > 0)) {
        if (!section) {
          O93Seg(f->Map(-D2_, 0), f->Map(D2_, 0));
        } else {
          O93Seg(f->Map(e * D2_, 0), f->Map(e * bore2_, 0));
        }
      }
      // These lines span both halves, so they belong to one pass, and they stay out of the
      // boundary because they would cross the bore.
      if (e > 0 && !boundary && !simple_) {
        O93Seg(f->Map(-d02_, 0), f->Map(d02_, 0));
        if (section) {
          O93Seg(f->Map(-bore2_, yT_), f->Map(bore2_, yT_));
        } else {
          O93Seg(f->Map(-D2_, yB_), f->Map(D2_, yB_));
        }
      }
    }
    if (e > 0 && axis_ && !boundary) {
      const O93Pt a{0, -kO93AxisOver}, b{sa_ * (L_ + kO93AxisOver), L_ + ca_ * (L_ + kO93AxisOver)};
      DrawKnee(a.x, a.y, b.x, b.y, 0, L_, p_.r, dt::kStyleAxis);
    }
    Surface(e, D2_, yB_);
    if (section) Surface(e, bore2_, yT_);
  }

  const O22793Params& p_;
  bool axis_;
  // Held as an integer, so the comparison with 15 degrees in Side is exact.
  int alpha_;
  double sa_, ca_, D2_, d02_, L_, bore2_, yB_, yT_;
  bool compound_, simple_;
  O93Frame leg1_, leg2_;
};

}  // namespace

// A view other than 0, 1, 4 and 6 draws nothing.
void DrawO22793View(const O22793Params& p, int view, bool axis) {
  const O93Drawing drawing(p, axis);
  if (view == 0 || view == 1) {
    drawing.Main(view == 1);
  } else if (view == 4 || view == 6) {
    drawing.Side(view == 6);
  }
}

}  // namespace valvia

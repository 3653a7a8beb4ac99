/*
 * Draws one stair as lines and circles from the sizes in its style, in plan, whole or cut, or from
 * the side. DrawStair finds the style, rejects sizes that cannot be drawn, derives the size of one
 * step and passes on to the plan or the side drawing. Both work in a frame where the unmirrored
 * flight starts at x = 0 and climbs towards positive x. Pen takes the anchor's offset off every
 * point, so the anchor ends up at the origin of the object.
 */
#include "roda/stairs/stair_drawing.h"

#include <cmath>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "roda/elements/element_data.h"
#include "roda/elements/stair_room_records.h"
#include "roda/geometry/plan_point.h"

namespace roda {
namespace {

constexpr int kStairThick = 1, kStairThin = 2, kStairArrow = 2, kStairHidden = 4;
constexpr double kArrowCircle = 50;
constexpr int kFullView = 0, kCutOutlineView = 1, kCutView = 2, kSideView = 3;
constexpr double kTolerancePx = 0.0005;

// Draws in the stair's frame, shifted by the anchor offset.
struct Pen {
  dt::automation::IDocument2D& doc;
  PlanPoint b;
  void Line(double x1, double y1, double x2, double y2, int style) const {
    doc.DrawLine(x1 - b.x, y1 - b.y, x2 - b.x, y2 - b.y, style);
  }
  void Circle(double x, double y, double r, int style) const { doc.DrawCircle(x - b.x, y - b.y, r, style); }
};

bool Sane(double v) { return IsSaneReal(v); }

// Crossing of the line through p in direction (dx, dy) with the horizontal y = h or vertical x = v.
PlanPoint OnHorizontal(const PlanPoint& p, double dx, double dy, double h) {
  // dy must not be zero. DrawSide passes the slope of a flight whose rise and run are both
  // positive, so neither dx nor dy is.
  return {p.x + (h - p.y) * dx / dy, h};
}
PlanPoint OnVertical(const PlanPoint& p, double dx, double dy, double v) { return {v, p.y + (v - p.x) * dy / dx}; }

void DrawPlan(const Pen& pen, const CLadderStyle& st, const CLadderData& r, int N, double Lr, double Lt, double Lb,
              double W, double S, int K) {
  const bool mirrored = r.mirrored != 0;
  const double mid = W / 2;
  // The sign of back sets the side of the barbs: positive for a head pointing to the right,
  // negative for one pointing to the left.
  const auto arrow = [&](double xs, double xe, double back) {
    pen.Circle(xs, mid, kArrowCircle, kStairArrow);
    pen.Line(xs, mid, xe, mid, kStairArrow);
    pen.Line(xe, mid, xe - back, mid + S, kStairArrow);
    pen.Line(xe, mid, xe - back, mid - S, kStairArrow);
  };
  if (r.view == kFullView) {
    // Mirroring turns x into Lr - x, so the landings change ends. With Lr 3000, Lb 900 and Lt 0
    // the outline spans -900 to 3000, mirrored 0 to 3900.
    const double x0 = mirrored ? -Lt : -Lb, x1 = mirrored ? Lr + Lb : Lr + Lt;
    pen.Line(x0, 0, x0, W, K);
    pen.Line(x0, W, x1, W, K);
    pen.Line(x1, W, x1, 0, K);
    pen.Line(x1, 0, x0, 0, K);
    if (!mirrored) {
      arrow(Lb > 0 ? S : 0, st.option2 == 1 ? Lr - S : Lr, S);
    } else {
      arrow(Lb > 0 ? Lr - S : Lr, st.option2 == 1 ? S : 0, -S);
    }
    // These lines need no mirrored case, since i * S reflects onto (N - i) * S.
    for (int i = 1; i <= N - 1; ++i) pen.Line(i * S, 0, i * S, W, K);
    if (st.option1) {
      const double u = mirrored ? -kStairNosing : kStairNosing;
      for (int i = 1; i <= N - 1; ++i) pen.Line(i * S + u, 0, i * S + u, W, kStairHidden);
    }
    return;
  }
  const int k = N / 2;
  const double Xc = k * S;
  if (!mirrored) {
    pen.Line(-Lb, 0, -Lb, W, K);
    pen.Line(-Lb, W, Xc + S, W, K);
    pen.Line(Xc + S, W, Xc - S, 0, K);
    pen.Line(Xc - S, 0, -Lb, 0, K);
    arrow(Lb > 0 ? S : 0, Xc, S);
    for (int i = 1; i <= k - 1; ++i) pen.Line(i * S, 0, i * S, W, K);
    // The slanting cut crosses this line at mid-width; its other half lies beyond the cut and is
    // left out.
    pen.Line(Xc, mid, Xc, W, K);
    if (st.option1) {
      for (int i = 1; i <= k - 1; ++i) pen.Line(i * S + kStairNosing, 0, i * S + kStairNosing, W, kStairHidden);
      pen.Line(Xc + kStairNosing, mid, Xc + kStairNosing, W, kStairHidden);
    }
    if (r.view == kCutOutlineView) {
      pen.Line(Xc + S, W, Lr + Lt, W, kStairHidden);
      pen.Line(Lr + Lt, W, Lr + Lt, 0, kStairHidden);
      pen.Line(Lr + Lt, 0, Xc - S, 0, kStairHidden);
    }
    return;
  }
  // The cut reflected: with N 15 and S 300, Xc is 2100, Lr 4500 and Xm 2400. The steps that are
  // kept now lie to the right of it.
  const double Xm = Lr - Xc;
  pen.Line(Xm + S, 0, Xm - S, W, K);
  pen.Line(Xm - S, W, Lr + Lb, W, K);
  pen.Line(Lr + Lb, W, Lr + Lb, 0, K);
  pen.Line(Lr + Lb, 0, Xm + S, 0, K);
  arrow(Lb > 0 ? Lr - S : Lr, Xm, -S);
  pen.Line(Xm, mid, Xm, W, K);
  for (int i = 1; i <= k - 1; ++i) pen.Line(Xm + i * S, 0, Xm + i * S, W, K);
  if (st.option1) {
    pen.Line(Xm - kStairNosing, mid, Xm - kStairNosing, W, kStairHidden);
    for (int i = 1; i <= k - 1; ++i) pen.Line(Xm + i * S - kStairNosing, 0, Xm + i * S - kStairNosing, W, kStairHidden);
  }
  if (r.view == kCutOutlineView) {
    pen.Line(Xm + S, 0, -Lt, 0, kStairHidden);
    pen.Line(-Lt, 0, -Lt, W, kStairHidden);
    pen.Line(-Lt, W, Xm - S, W, kStairHidden);
  }
}

void DrawSide(const Pen& pen, const CLadderStyle& st, const CLadderData& r, int N, double Lr, double Hr, double Lt,
              double Lb, double T1, double T2, double T3, double S, double H, int K) {
  const double alpha = std::atan2(Hr, Lr);
  const double dx = std::cos(alpha), dy = std::sin(alpha);
  // T1 is measured square to the slope, so the vertical drop is longer: a rise of 3000 over a run
  // of 4000 has a cosine of 0.8, and a T1 of 100 drops 125.
  const PlanPoint under{0, -T1 / std::cos(alpha)};
  // The outline goes down the upper end (0, 1), along the underside (2, 3), up the lower end (4,
  // 5), then up the steps from 6 and back to a copy of point 0. The drawing below relies on these
  // indices.
  std::vector<PlanPoint> p(6);
  p[0] = {Lt + Lr, Hr};
  p[1] = {Lt + Lr, Hr - T2};
  p[2] = OnHorizontal(under, dx, dy, p[1].y);
  p[4] = {-Lb, H - T3};
  p[5] = {-Lb, H};
  p[3] = OnHorizontal(under, dx, dy, p[4].y);
  // The sloping underside may reach the lower end before it comes down to the level of p[4]. It
  // then stops at that end, and the equal x makes the test further down draw p[3] straight to
  // p[5].
  if (p[4].x > p[3].x) p[3] = OnVertical(under, dx, dy, p[4].x);
  for (int i = 1; i <= N - 1; ++i) {
    p.push_back({i * S, i * H});
    p.push_back({i * S, (i + 1) * H});
  }
  p.push_back(p[0]);
  const bool mirrored = r.mirrored != 0;
  for (PlanPoint& q : p) {
    if (mirrored) q.x = Lr - q.x;
  }
  const double U = mirrored ? -kStairNosing : kStairNosing;
  const auto line = [&](const PlanPoint& a, const PlanPoint& b) { pen.Line(a.x, a.y, b.x, b.y, K); };
  line(p[0], p[1]);
  if (std::fabs(p[1].x - p[2].x) >= kTolerancePx) {
    line(p[1], p[2]);
    line(p[2], p[3]);
  } else {
    line(p[1], p[3]);
  }
  if (std::fabs(p[3].x - p[4].x) >= kTolerancePx) {
    line(p[3], p[4]);
    line(p[4], p[5]);
  } else {
    line(p[3], p[5]);
  }
  const std::size_t last = p.size() - 1;
  if (!st.option1) {
    line(p[5], p[6]);
    for (std::size_t i = 6; i < last; ++i) line(p[i], p[i + 1]);
    return;
  }
  // With option1 each tread is a slab of thickness d. Its front edge stays at q.x, and the riser
  // stands U behind it, from the underside of one tread to that of the next.
  const double d = kStairTreadThickness;
  const PlanPoint& first = p[6];
  line(p[5], {first.x + U, first.y});
  line({p[5].x, p[5].y - d}, {first.x + U, first.y - d});
  for (int i = 1; i <= N - 1; ++i) {
    const PlanPoint& a = p[6 + 2 * (i - 1)];
    const PlanPoint& q = p[6 + 2 * (i - 1) + 1];
    const PlanPoint& next = p[6 + 2 * (i - 1) + 2];
    line({a.x + U, a.y - d}, {q.x + U, q.y - d});
    line(q, {q.x, q.y - d});
    // The last tread has no riser after it, so it runs to the end of the outline without the U.
    if (i == N - 1) {
      line(q, next);
      line({q.x, q.y - d}, {next.x, next.y - d});
    } else {
      line(q, {next.x + U, next.y});
      line({q.x, q.y - d}, {next.x + U, next.y - d});
    }
  }
}

}  // namespace

void DrawStair(const appbase::DocumentDriver& doc, const CLadderData& record, const CBrowser& browser) {
  const CLadderStyle* found = browser.stairStyles.documentStyles.Find(record.styleName);
  if (!doc || !found) return;
  const CLadderStyle st = *found;
  double Lr = st.run, Hr = st.rise, W = st.width, Lt = st.landing1, Lb = st.landing2;
  double T1 = st.joint1, T2 = st.joint2, T3 = st.joint3;
  int N = st.stepCount;
  // The style is outside input: every size finite, the step count bounded before any loop.
  for (const double v : {Lr, Hr, W, Lt, Lb, T1, T2, T3}) {
    if (!Sane(v)) return;
  }
  if (!(Lr > 0 && Hr > 0 && W > 0 && N >= 2 && N <= kMaxStairSteps && T1 > 0)) return;
  // Taken from the full step count, before the shortening below, so the step size stays that of
  // the style.
  const double S = Lr / N, H = Hr / N;
  // The flight ends one step lower, with no upper landing: 15 steps of 300 by 180 become 14, with
  // Lr 4200 and Hr 2520. T2 loses the same H, which keeps the level Hr - T2 where it was.
  if (st.option2 == 0) {
    Lt = 0;
    N -= 1;
    Lr -= S;
    Hr -= H;
    T2 -= H;
    // Checked again because the shortening can use up a value that passed before: 2 steps become
    // 1.
    if (Lr <= 0 || Hr <= 0 || T2 <= 0 || N < 2) return;
  }
  if (record.view < kFullView || record.view > kSideView) return;
  const Pen pen{*doc, st.AnchorPoint(record.anchor, record.view, record.mirrored != 0)};
  const int K = record.thickOutline == 1 ? kStairThick : kStairThin;
  if (record.view == kSideView) {
    DrawSide(pen, st, record, N, Lr, Hr, Lt, Lb, T1, T2, T3, S, H, K);
  } else {
    DrawPlan(pen, st, record, N, Lr, Lt, Lb, W, S, K);
  }
}

}  // namespace roda

// Drawing the pipe with a branch incut: the parameter check, the intersection line of the two
// cylinders, the views and the preview.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "valvia/base/draw_helpers.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/messages.h"
#include "hostapi/objects.h"
#include "valvia/pipe/pipe.h"
#include "valvia/pipe/pipe_incut.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

// Sizes are stored as float but checked in double; this leeway keeps such rounding from rejecting
// a size that was just corrected.
constexpr double kSlack = 0.001;
constexpr int kLine = dt::kStyleMain;
constexpr int kIncutMarker = 5;

struct P {
  double x = 0, y = 0;
};

// The point of the horizontal line y = level on the line through (x, y) in the direction.
bool AtLevel(double level, double x, double y, double angle, P& out) {
  dt::MathPoint p{};
  if (!dt::IntersectLinLin(0, level, 0, x, y, angle, p)) return false;
  out = {p.x, p.y};
  return true;
}

bool Meet(double x1, double y1, double a1, double x2, double y2, double a2, P& out) {
  dt::MathPoint p{};
  if (!dt::IntersectLinLin(x1, y1, a1, x2, y2, a2, p)) return false;
  out = {p.x, p.y};
  return true;
}

void Seg(P a, P b) { dt::LineSeg(a.x, a.y, b.x, b.y, kLine); }

void Announce(int id, double value) { dt::Message(platform::Sprintf(LoadLibStr(id).c_str(), value)); }

}  // namespace

// Corrections are written into rec_ and outlast the drawing. l is corrected before lt is tested,
// because the branch's right edge is measured from the new l.
void CPipeIncut::CheckParams() {
  IncutRecord& r = rec_;
  const double sa = dt::SinD(r.a), ca = dt::CosD(r.a), rm = r.d / 2.0, ri = rm - r.s, rb = r.db / 2.0;
  // This call draws nothing; it is made because DrawIntersection replaces an angle that is too
  // flat for a branch wider than the bore.
  if (GetView() == 1 && r.joint == kJointInside) DrawIntersection(r.d - 2.0 * r.s, r.db, 0, 0, false, false, false, true);
  // The two sums are the heights of the branch's end corners above the top of the main pipe. The
  // new length puts the lower corner exactly on that line: 20 for a = 45 and db = 40.
  if (sa * r.lp - ca * rb < -kSlack || sa * r.lp + ca * rb < -kSlack) {
    r.lp = static_cast<float>(std::fabs(ca * rb / sa));
    Announce(ids::kIncutBadLp, r.lp);
  }
  const double x1 = r.l - rb / sa;
  // On its way down through the wall, a branch over 90 moves left, so with an inside joint its
  // leftmost point lies at the bore; under 90 it moves right and the rightmost point lies there.
  // With l = 100, db = 40 and a = 90, x1 is 80 and lt must reach 120.
  if (r.a >= 90) {
    P w;
    const double limit = r.joint == kJointInside && AtLevel(ri, x1, rm, -r.a, w) ? w.x : x1;
    if (limit < -kSlack) {
      r.l = static_cast<float>(r.l - limit);
      Announce(ids::kIncutBadL, r.l);
    }
    if (r.lt + kSlack < r.l + rb / sa) {
      r.lt = static_cast<float>(r.l + rb / sa);
      Announce(ids::kIncutBadLt, r.lt);
    }
  } else {
    if (x1 < -kSlack) {
      r.l = static_cast<float>(r.l - x1);
      Announce(ids::kIncutBadL, r.l);
    }
    const double x2 = r.l + rb / sa;
    P y;
    const double limit = r.joint == kJointInside && AtLevel(ri, x2, rm, -r.a, y) ? y.x : x2;
    if (limit > r.lt + kSlack) {
      r.lt = static_cast<float>(limit);
      Announce(ids::kIncutBadLt, r.lt);
    }
  }
}

// Draws one half of the curve: left of the branch axis with side set, right of it with side clear.
// c and d are the curve's left and right ends at height dm / 2. The samples of both halves are
// measured from c; d is just the start of the right half.
void CPipeIncut::DrawIntersection(double dm, double db, double c, double d, bool side, bool line, bool closing,
                                  bool silent) {
  IncutRecord& r = rec_;
  const double a = r.a, sa = dt::SinD(a), ca = dt::CosD(a);
  const double rmi = dm / 2.0, rbi = db / 2.0;
  double h = rbi, z0 = 0;
  // A branch wider than the main pipe cannot meet it over its full width. h becomes the greatest
  // distance from the drawing plane that the curve reaches, and z0 the height of the curve above
  // the main axis there.
  if (dm < db) {
    if (std::fabs(a - 90) > 1e-9) {
      const double rc = rbi * ca;
      z0 = std::sqrt(std::fabs((rmi * rmi - rbi * rbi) / (1 - rbi * rbi / (rc * rc))));
      h = std::sqrt(std::fabs((rmi * rmi - rc * rc) / (1 - rc * rc / (rbi * rbi))));
    } else {
      h = rmi;
    }
    // Past this limit the curve has no such point. The angle is set to the one whose cosine is rmi
    // / rbi in size: for dm = 50 and db = 100, turn is 30 and the angle becomes 60, or 120 when it
    // was over 90.
    if (z0 > rmi) {
      const double turn = std::asin(rmi / rbi) * 180.0 / std::numbers::pi;
      r.a = static_cast<float>(a < 90 ? std::fabs(turn - 90) : std::fabs(turn + 90));
      Announce(ids::kIncutBadAngle, r.a);
      return;
    }
  }
  P pts[3];
  for (int k = 0; k < 3; ++k) {
    // Samples are taken at h, 0.95 h and 0.9 h. w is the offset from the branch axis and yk the
    // height on the main pipe, to which AtLevel slides the point along the branch. With dm = 100,
    // db = 60 and z = 30, w is 0 and yk is 40.
    const double z = h - k * 0.05 * h;
    const double w = std::sqrt(std::max(0.0, rbi * rbi - z * z));
    const double yk = z > rmi ? 0.0 : std::sqrt(std::max(0.0, rmi * rmi - z * z));
    const double xk = side ? c + (rbi - w) / sa : c + (rbi + w) / sa;
    AtLevel(yk, xk, rmi, -a, pts[k]);
  }
  if (dm < db && !closing) {
    // Follows the line through the deepest sample, square to the branch, down to the mirrored
    // height below the axis, and keeps the x found there.
    closing_ = pts[0].x - 2 * pts[0].y / dt::TanD(-a - 90);
    if (line && !silent) {
      if (std::fabs(a - 90) > 1e-9) {
        dt::LineSeg(pts[0].x, pts[0].y, closing_, -pts[0].y, kLine);
      } else {
        dt::LineSeg(pts[0].x, 0, r.l + (r.l - pts[0].x), 0, kLine);
      }
    }
  }
  if (silent) return;
  dt::Bezier(0, kLine);
  dt::Point(side ? c : d, rmi, 0);
  // The deepest sample goes last so that the closing point can follow it.
  for (int k = 2; k >= 0; --k) dt::Point(pts[k].x, pts[k].y, 0);
  if (dm < db && closing) dt::Point(closing_, -z0, 0);
  dt::EndObj();
}

void CPipeIncut::DrawPipe(bool hatched) {
  // Must run before the sizes are copied below, or the copies would miss its corrections.
  CheckParams();
  const IncutRecord& r = rec_;
  const double a = r.a, sa = dt::SinD(a), ca = dt::CosD(a);
  const double rm = r.d / 2.0, ri = rm - r.s, rb = r.db / 2.0, L = r.l, lt = r.lt, sb = r.sb;
  const double x1 = L - rb / sa, x2 = L + rb / sa, t = sb / sa;
  const P e{L - ca * r.lp, rm + sa * r.lp};
  const P k1{e.x - rb * sa, e.y - rb * ca}, k2{e.x + rb * sa, e.y + rb * ca};
  const P ki1{k1.x + sb * sa, k1.y + sb * ca}, ki2{k2.x - sb * sa, k2.y - sb * ca};
  const bool section = GetView() == 1;
  const bool plain = !hatched;
  // 1. Outlines.
  Seg({0, rm}, {x1, rm});
  Seg({lt, rm}, {x2, rm});
  Seg({0, -rm}, {lt, -rm});
  if (plain) {
    Seg({0, rm}, {0, -rm});
    Seg({lt, rm}, {lt, -rm});
    Seg(k1, k2);
  }
  P w, y;
  bool haveW = false, haveY = false;
  double v = 0, u = 0;
  // 2. The section.
  if (section) {
    Seg({0, -ri}, {lt, -ri});
    if (hatched) {
      Seg({0, ri}, {0, rm});
      Seg({0, -ri}, {0, -rm});
      Seg({lt, ri}, {lt, rm});
      Seg({lt, -ri}, {lt, -rm});
    }
    // Ends the hatch that Draw opened for the main pipe and starts one turned by 90 for the
    // branch. The EndObj in Draw then closes this second hatch.
    auto secondHatch = [&] {
      dt::EndObj();
      dt::Hatch(0, r.hatchAngle + 90, r.hatchStep, 0, 0, 0);
    };
    // Seams run from the outer corners to w, where the axes cross. y1 and y2 are their crossings
    // with the main bore, z1 and z2 with the branch bore. With l = 100, both diameters 48, both
    // walls 3 and a = 90, w is (100, 0), b1 is 45, and y1 and z1 are both (79, 21).
    if (r.joint == kJointAngleCut) {
      AtLevel(0, L, rm, -a, w);
      if (plain) {
        Seg({x1, rm}, w);
        Seg({x2, rm}, w);
      }
      const double b1 = dt::AtanD(rm / (w.x - x1)), b2 = dt::AtanD(rm / (x2 - w.x));
      P y1, y2, z1, z2;
      AtLevel(ri, x1, rm, -b1, y1);
      AtLevel(ri, x2, rm, b2, y2);
      Seg({0, ri}, y1);
      Seg({lt, ri}, y2);
      if (hatched) {
        Seg({x1, rm}, y1);
        Seg({x2, rm}, y2);
        secondHatch();
      }
      Meet(ki1.x, ki1.y, -a, x1, rm, -b1, z1);
      Meet(ki2.x, ki2.y, -a, x2, rm, b2, z2);
      Seg(ki1, z1);
      Seg(ki2, z2);
      if (hatched) {
        Seg({x1, rm}, z1);
        Seg({x2, rm}, z2);
      }
    } else {
      const double yb = r.joint == kJointOutside ? rm : ri;
      haveW = AtLevel(yb, x1 + t, rm, -a, w);
      haveY = AtLevel(yb, x2 - t, rm, -a, y);
      if (r.joint == kJointInside) {
        if (haveW) {
          Seg({x1, rm}, {w.x - t, ri});
          Seg({0, ri}, {w.x - t, ri});
        }
        if (haveY) {
          Seg({x2, rm}, {y.x + t, ri});
          Seg({lt, ri}, {y.x + t, ri});
        }
        if (hatched) {
          secondHatch();
          if (haveW) Seg({x1, rm}, {w.x - t, ri});
          if (haveY) Seg({x2, rm}, {y.x + t, ri});
          if (haveW && haveY) {
            Seg({w.x, ri}, {w.x - t, ri});
            Seg({y.x, ri}, {y.x + t, ri});
          }
        }
      } else {
        // The hole is as wide as the branch bore, but never wider than the main bore.
        v = std::min(ri / sa, (rb - sb) / sa);
        u = L + r.s * ca / sa;
        Seg({L - v, rm}, {x1, rm});
        Seg({L + v, rm}, {x2, rm});
        Seg({u - v, ri}, {0, ri});
        Seg({u + v, ri}, {lt, ri});
        Seg({L - v, rm}, {u - v, ri});
        Seg({L + v, rm}, {u + v, ri});
        if (hatched) {
          secondHatch();
          Seg({L - (rb - sb) / sa, rm}, {x1, rm});
          Seg({L + (rb - sb) / sa, rm}, {x2, rm});
        }
      }
      if (haveW && haveY) {
        Seg({w.x, yb}, ki1);
        Seg({y.x, yb}, ki2);
      }
    }
    if (hatched) {
      Seg(k2, ki2);
      Seg(k1, ki1);
    }
  }
  // 3. The branch's outer generators.
  Seg({x1, rm}, k1);
  Seg({x2, rm}, k2);
  if (hatched) return;
  // 4. Axes.
  if (GetAxis()) {
    dt::LineSeg(0, 0, lt, 0, dt::kStyleAxis);
    P foot;
    if (AtLevel(0, L, rm, -a, foot)) dt::LineSeg(foot.x, foot.y, e.x, e.y, dt::kStyleAxis);
  }
  // 5. Intersection lines.
  if (!section) {
    DrawIntersection(r.d, r.db, x1, x2, true, true, false, false);
    DrawIntersection(r.d, r.db, x1, x2, false, false, false, false);
    return;
  }
  if (r.joint == kJointAngleCut) return;
  const double m = r.d - 2.0 * r.s;
  double n = r.db - 2.0 * r.sb;
  double c1 = 0, d1 = 0, e1 = 0, dm2 = 0, db2 = 0, c2 = 0;
  const double cot = ca / sa;
  // The first pair of curves lies on the main bore, the second on the bore for an inside joint,
  // where the branch's outside meets it, and on the outer surface otherwise, around the hole.
  if (r.joint == kJointInside) {
    c1 = r.s * cot + x1 + t;
    d1 = c1 + n / sa;
    e1 = w.x - t + r.db / sa;
    dm2 = m, db2 = r.db, c2 = w.x - t;
  } else {
    v = std::min(m / 2.0 / sa, n / 2.0 / sa);
    u = L + r.s * cot;
    c1 = u - v, d1 = u + v, e1 = L + v;
    n = std::min(m, n);
    dm2 = r.d, db2 = n, c2 = L - v;
  }
  // The first call of a pair stores closing_ and the second ends on it, so no other intersection
  // call may come between them. At 90 each half ends by itself.
  if (a > 90) {
    DrawIntersection(m, n, c1, d1, true, false, false, false);
    DrawIntersection(m, n, c1, d1, false, false, true, false);
    DrawIntersection(dm2, db2, c2, e1, true, true, false, false);
    DrawIntersection(dm2, db2, c2, e1, false, false, true, false);
  } else if (a < 90) {
    DrawIntersection(m, n, c1, d1, false, false, false, false);
    DrawIntersection(m, n, c1, d1, true, false, true, false);
    DrawIntersection(dm2, db2, c2, e1, false, true, false, false);
    DrawIntersection(dm2, db2, c2, e1, true, false, true, false);
  } else {
    DrawIntersection(m, n, c1, d1, true, false, false, false);
    DrawIntersection(m, n, c1, d1, false, false, false, false);
    DrawIntersection(dm2, db2, c2, e1, true, true, false, false);
    DrawIntersection(dm2, db2, c2, e1, false, false, false, false);
  }
}

void CPipeIncut::Draw(int view) {
  if (view == 0) {
    DrawPipe(false);
  } else if (view == 1) {
    // The outline pass goes first, so corrections and their messages come before the hatch object
    // is opened.
    DrawPipe(false);
    dt::Hatch(0, rec_.hatchAngle, rec_.hatchStep, 0, 0, 0);
    DrawPipe(true);
    dt::EndObj();
  }
}

void CPipeIncut::DrawPreview(int view) {
  // The defaults and the parameter check both write to rec_, so the user's record is set aside
  // here and put back at the end.
  const IncutRecord kept = rec_;
  SetMainDefaults(kDesignation3262);
  SetBranchDefaults(kDesignation3262);
  Draw(view);
  const IncutRecord& r = rec_;
  const double rm = r.d / 2.0;
  dt::Point(0, 0, kIncutMarker);
  dt::Point(r.lt, 0, kIncutMarker);
  dt::Point(r.l, rm + r.lp, kIncutMarker);
  constexpr double kHeight = 5;
  dt::Text(-8, 8, 0, kHeight, 1.0, 0, "1");
  dt::Text(r.lt + 8, 8, 0, kHeight, 1.0, 0, "2");
  dt::Text(r.l - 8, rm + r.lp + 8, 0, kHeight, 1.0, 0, "3");
  DrawDimH("L", 0, 0, r.l, 0, 25, 1, kHeight, 1.0, false);
  DrawTextMark("a", 20, 180, 90, -1, 1, r.l, 0, kHeight);
  DrawDimV("Lп", r.db / 2.0 + r.l, rm, r.db / 2.0 + r.l, rm + r.lp, 12, 1, kHeight, 1.0, false);
  rec_ = kept;
}

}  // namespace valvia

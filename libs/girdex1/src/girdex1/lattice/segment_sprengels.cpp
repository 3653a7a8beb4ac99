// Kinds D (a chevron brace) and E (an X brace), both with sprengels: pairs of mirrored struts from
// nodes on the leg to the brace.
#include <cmath>

#include "hostapi/geometry.h"
#include "girdex1/lattice/grid.h"

namespace girdex1 {
namespace {

constexpr double kSmallSine = 0.001;

}  // namespace

// Draws a horizontal from the leg node at lineY to the brace, then a strut from the next node on
// the leg to the same brace point, and repeats both mirrored about the panel's middle. An apexX of
// 0 stands for the far top corner, as an X brace needs; the chevron passes its centre.
void Segment::DrawSprengel(double step, double lineY, double lineX1, double lineX2, double direction, float apexX) {
  const double W = baseWidth;
  const double apex = apexX == 0 ? W - dx : apexX;
  dt::MathPoint a{}, b{};
  // A node whose horizontal meets neither the leg nor the brace lies outside the panel: nothing.
  if (!dt::IntersectSegSeg(lineX1, lineY, lineX2, lineY, 0, 0, dx, dy, a)) return;
  // A direction below 180 runs up the leg and uses the brace rising from the bottom left corner;
  // otherwise the brace falling from the top left corner is used.
  const bool rising = direction < 180;
  const bool met = rising ? dt::IntersectSegSeg(lineX1, lineY, lineX2, lineY, 0, 0, apex, dy, b)
                          : dt::IntersectSegSeg(lineX1, lineY, lineX2, lineY, dx, dy, W, 0, b);
  if (!met) return;
  Line(a.x, a.y, b.x, b.y);
  Line(W - a.x, a.y, W - b.x, b.y);
  const dt::MathPoint next = dt::MovePoint(a.x, a.y, direction, step);
  Line(next.x, next.y, b.x, b.y);
  Line(W - next.x, next.y, W - b.x, b.y);
}

void Segment::DrawSprengels(const SArray<float>& spans, bool even, double reach, double angle, double lineX1,
                            double lineX2, float apexX) {
  const std::uint32_t n = spans.Count();
  const double s = dt::SinD(angle);
  if (even) {
    // n nodes cut the stretch into n + 1 equal parts: a reach of 400 with 3 spans gives a step of
    // 100 and nodes at 100, 200 and 300. Multiplying by the sine turns leg distance into height.
    const double step = reach / (n + 1);
    for (std::uint32_t k = 1; k <= n; ++k) DrawSprengel(step, k * step * s, lineX1, lineX2, angle, apexX);
    return;
  }
  double sigma = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    sigma += spans[i];
    // Each span is the distance from the previous node. Spans 100 and 150 in a reach of 500 put
    // nodes at 100 and 250; their struts rise by 150 and by the remaining 250.
    const double step = i + 1 < n ? spans[i + 1] : reach - sigma;
    DrawSprengel(step, sigma * s, lineX1, lineX2, angle, apexX);
  }
}

// Kind D.

dt::reference Segment4::Draw(double angle, double width) {
  DrawBase(angle, width);
  const float c = static_cast<float>(baseWidth * 0.5);
  Line(0, 0, c, dy);
  Line(baseWidth, 0, c, dy);
  if (flags & kFlagUpper) UpperHorizontal();
  const double s = dt::SinD(angle);
  const double legLength = std::fabs(s) > kSmallSine ? dy / s : 0;
  // The trial horizontal must reach across both leg and brace, or the segment intersections miss.
  // With dx -50 and c 150 it runs from -50 to 200; with dx 0 or more, from -1 to 151.
  const double x1 = dx < 0 ? dx : -1;
  const double x2 = dx < 0 ? c - dx : c + 1.0;
  DrawSprengels(spans, (flags & kFlagEvenD) != 0, legLength, angle, x1, x2, c);
  return group;
}

// Kind E.

void Segment1::Take(const Segment2Param& p) {
  length = p.length;
  flags = p.flags;
  lowerSpans = p.lowerSpans;
  upperSpans = p.upperSpans;
}

bool Segment1::HasHorizontal(int position) const {
  const std::uint16_t bit = position == 1 ? kFlagUpper : position == 2 ? kFlagMiddle : kFlagLowerE;
  return (flags & bit) != 0;
}

dt::reference Segment1::Draw(double angle, double width) {
  DrawBase(angle, width);
  Line(0, 0, baseWidth - dx, dy);
  Line(dx, dy, baseWidth, 0);
  if (flags & kFlagUpper) UpperHorizontal();
  // This also sets dx, dy and baseWidth anew from the grid, and the lines below use those values.
  const double yc = CrossingHeight(angle);
  const double t = dt::TanD(angle);
  if ((flags & kFlagMiddle) && std::fabs(t) > 0.0001) {
    const double xc = yc / t;
    Line(xc, yc, baseWidth - xc, yc);
  }
  if (flags & kFlagLowerE) LowerHorizontal();
  const double s = dt::SinD(angle);
  // Turns the crossing's height into a distance along the leg, the unit the spans are given in; an
  // almost flat leg gives 0 instead of a huge quotient.
  const double crossing = std::fabs(s) > kSmallSine ? yc / s : 0;
  const double x1 = dx < 0 ? dx : -1;
  const double x2 = dx < 0 ? baseWidth - dx : baseWidth + 1;
  DrawSprengels(lowerSpans, (flags & kFlagLowerEven) != 0, crossing, angle, x1, x2, 0);
  // Above the crossing the sprengels run downwards, each by its own node's span.
  const std::uint32_t q = upperSpans.Count();
  if (q > 0) {
    if (flags & kFlagUpperEven) {
      // With length 1000, the crossing at 600 and 3 spans, the step is 100: nodes lie at 700, 800
      // and 900, and the lowest strut ends at the crossing.
      const double step = (length - crossing) / (q + 1);
      for (std::uint32_t k = 1; k <= q; ++k) DrawSprengel(step, (crossing + k * step) * s, x1, x2, angle + 180, 0);
    } else {
      double sigma = crossing;
      for (std::uint32_t i = 0; i < q; ++i) {
        // Spans 100 and 150 above a crossing at 600 give nodes at 700 and 850. Stepping back by
        // its own span, each strut lands on the node before it, the first on the crossing.
        sigma += upperSpans[i];
        DrawSprengel(upperSpans[i], sigma * s, x1, x2, angle + 180, 0);
      }
    }
  }
  return group;
}

}  // namespace girdex1

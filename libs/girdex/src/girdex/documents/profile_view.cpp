/*
 * Dimensions the holes of a member's view from both ends. ViewHoles scales the holes across,
 * MirrorHolesForView sorts them and splits them into a near and a far series, and
 * ViewDimensions::Series then walks both and joins them. Row handles one hole and passes its drawn
 * and true places on through SeriesState. Texts come from true positions, while lines and symbols
 * use drawn ones, which may be shifted for legibility.
 */
#include "girdex/documents/profile_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "girdex/documents/dimension_kit.h"

namespace girdex {
namespace {

constexpr double kPvSame = 0.0001;
constexpr double kPvWide = 12;
constexpr int kPvArrowInside = 1, kPvArrowTight = 3;
constexpr double kPvBelow = 20, kPvAbove = 30;
constexpr int kPvGroupPlacement = 1;
constexpr double kPvGroupShelf = 20;

std::string PvText(const char* format, double v) {
  char text[48];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

}  // namespace

// Only the offset is scaled here; the position stays true, because Row multiplies it by the ratio
// and takes the dimension text from it.
std::vector<ViewHole> ViewHoles(const std::vector<SizeCircle>& holes, double acrossScale) {
  std::vector<ViewHole> out;
  out.reserve(holes.size());
  for (const SizeCircle& h : holes)
    out.push_back({h.along, h.across * acrossScale, h.diameter, h.markIndex, h.rowMark != 0, h.gauge1, h.gauge2});
  return out;
}

// With length 1000 and holes at 100, 480, 520 and 900, two lie within 500. If 520 shares the group
// of 480 it joins them, so the result is 3 and only 900 is remeasured, to 100.
std::size_t MirrorHolesForView(std::vector<ViewHole>& holes, double length, bool mirror) {
  std::stable_sort(holes.begin(), holes.end(),
                   [](const ViewHole& a, const ViewHole& b) { return a.position < b.position; });
  const double half = length / 2;
  std::size_t near = 0;
  while (near < holes.size() && holes[near].position <= half) ++near;
  // A group that straddles the middle stays with its first holes.
  if (near > 0)
    while (near < holes.size() && holes[near].group == holes[near - 1].group) ++near;
  // Only the far series is measured from the other end: a hole its group keeps in the near
  // series stays where it is from the start, so the chain gives every hole its place.
  for (std::size_t i = 0; i < holes.size(); ++i) {
    if (i >= near) holes[i].position = length - holes[i].position;
    if (mirror) holes[i].offset = -holes[i].offset;
  }
  return near;
}

void ViewDimensions::Register(float diameter) {
  const float d = diameter + 1;
  if (diameter == 0) return;
  // A diameter within 0.001 of a listed one is not added again.
  for (float known : diameters_)
    if (std::fabs(known - d) <= 0.001f) return;
  diameters_.push_back(d);
}

void ViewDimensions::Row(const ViewHole& hole, const ViewHole* previous, bool gaugeHole, bool fromEnd,
                         SeriesState& state, int placement, int side, const std::vector<double>* obstacles) {
  const double before = state.previousDrawn;
  double h = hole.position * ratio_;
  // Compares unshifted positions, so a second hole at the same place gets no dimension and its
  // symbol uses the drawn x of the first.
  if (std::fabs(h - state.previousPosition) > kPvSame) {
    // With ratio 0.33, holes at 30 and 50 fall at 9.9 and 16.5; the second is drawn at 18.9, yet
    // its text reads 20.
    h = std::max(h, state.previousDrawn + kViewHoleGap);
    if (obstacles != nullptr)
      for (double o : *obstacles)
        if (std::fabs(h - o) < kViewObstacleReach) {
          // Moves to the side the hole is already on: with an obstacle at 20, 18.9 becomes 16 and
          // 21 becomes 24. The first obstacle in reach decides.
          h = h > o ? o + kViewObstacleReach : o - kViewObstacleReach;
          break;
        }
    // The previous offset cancels out, so the line lies at y = -20 for side 1 and at y = 30
    // otherwise, whatever row the hole is in.
    const double textOffset = side == 1 ? -(state.previousOffset + kPvBelow) : kPvAbove - state.previousOffset;
    const int arrow = std::fabs(h - state.previousDrawn) > kPvWide ? kPvArrowInside : kPvArrowTight;
    PlaceLinearDimOriented(X(state.previousDrawn, fromEnd), state.previousOffset, X(h, fromEnd), hole.offset,
                           PvText("%.0f", std::fabs(hole.position - state.previousTrue)), textOffset, 0, arrow,
                           placement, kDimHorizontal);
    state.previousDrawn = h;
    state.drawn.push_back(h);
  }
  if (gaugeHole && previous != nullptr && hole.startsGroup && hole.group != state.lastGroup) {
    // Group expects the lower hole first. `before` still holds the previous hole's drawn x, since
    // state.previousDrawn may have moved on above.
    const bool thisLower = hole.offset <= previous->offset;
    const double xThis = X(state.previousDrawn, fromEnd), xPrevious = X(before, fromEnd);
    Group(X(0, fromEnd), thisLower ? xThis : xPrevious, thisLower ? xPrevious : xThis,
          thisLower ? hole.offset : previous->offset, thisLower ? previous->offset : hole.offset, hole.gauge1,
          hole.gauge2);
    state.lastGroup = hole.group;
  }
  state.previousPosition = hole.position * ratio_;
  state.previousOffset = hole.offset;
  state.previousTrue = hole.position;
  Register(hole.diameter);
  DrawHoleSymbol(X(state.previousDrawn, fromEnd), hole.offset, hole.diameter, symbol_, 0);
}

// Both dimension lines land on one vertical, 20 outside the member's end: at x + 20 for the far
// end and at -20 for x = 0. The second shelf subtracts xa because it is counted from the lower
// hole.
void ViewDimensions::Group(double x, double xa, double xb, double ylow, double yhigh, double first, double second) {
  // Measured across: the dimension line stands off the points by the shelf.
  const double shelf1 = x != 0 ? kPvGroupShelf : -kPvGroupShelf;
  const double shelf2 = x != 0 ? x - xa + kPvGroupShelf : -xa - kPvGroupShelf;
  PlaceLinearDimOriented(x, -m_, xa, ylow, PvText("%g", first), shelf1, 0, kPvArrowTight, kPvGroupPlacement,
                         kDimVertical);
  PlaceLinearDimOriented(xa, ylow, xb, yhigh, PvText("%g", second), shelf2, 0, kPvArrowTight, kPvGroupPlacement,
                         kDimVertical);
}

// Expects holes as MirrorHolesForView leaves them, with far positions counted from the far end.
// `reversed` swaps the ends from which the two series are drawn.
std::pair<SeriesState, SeriesState> ViewDimensions::Series(const std::vector<ViewHole>& holes, std::size_t k,
                                                           double trueLength, bool reversed, int side, int placement,
                                                           const char* joinFormat, double joinOffsetBase,
                                                           const SeriesState* obstacles1,
                                                           const SeriesState* obstacles2) {
  SeriesState first, second;
  const std::size_t n = holes.size();
  k = std::min(k, n);
  // Indexes run over the whole flange, not one series. With three holes both conditions name index
  // 1; with two, both holes qualify.
  const auto gauge = [n](std::size_t full) { return full == 1 || (n >= 2 && full == n - 2); };
  for (std::size_t i = 0; i < k; ++i)
    Row(holes[i], i > 0 ? &holes[i - 1] : nullptr, gauge(i), reversed, first, placement, side,
        obstacles1 != nullptr ? &obstacles1->drawn : nullptr);
  // The far series runs from the last hole back to the first far one.
  for (std::size_t i = n; i-- > k;)
    Row(holes[i], i + 1 < n ? &holes[i + 1] : nullptr, gauge(i), !reversed, second, placement, side,
        obstacles2 != nullptr ? &obstacles2->drawn : nullptr);
  // With length 1000, a near series ending at 480 and a far one ending 300 from its end, the gap
  // is 1000 - 300 - 480 = 220. An empty series stays at 0, so the gap then reaches to the member's
  // end.
  const double gap = std::fabs(first.previousTrue - (trueLength - second.previousTrue));
  if (!holes.empty() && gap > kPvSame) {
    const double x1 = X(first.previousDrawn, reversed), x2 = X(second.previousDrawn, !reversed);
    const int arrow = std::fabs(x1 - x2) > kPvWide ? kPvArrowInside : kPvArrowTight;
    PlaceLinearDimOriented(x1, first.previousOffset, x2, second.previousOffset, PvText(joinFormat, gap),
                           joinOffsetBase - first.previousOffset, 0, arrow, placement, kDimHorizontal);
  }
  return {first, second};
}

}  // namespace girdex

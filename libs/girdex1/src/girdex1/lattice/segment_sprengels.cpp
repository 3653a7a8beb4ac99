// Kinds D (a chevron brace) and E (an X brace), both with sprengels: pairs of mirrored struts from
// nodes on the leg to the brace.
#include <cmath>

#include "girdex1/cfg_file.h"
#include "girdex1/grid_params.h"
#include "girdex1/services.h"
#include "hostapi/geometry.h"
#include "girdex1/lattice/dialog_hooks.h"
#include "girdex1/lattice/grid.h"

namespace girdex1 {
namespace {

constexpr double kSmallSine = 0.001;

}  // namespace

void Segment::DrawSprengel(double step, double lineY, double lineX1, double lineX2, double direction, float apexX) {
  const double W = baseWidth;
  const double apex = apexX == 0 ? W - dx : apexX;
  dt::MathPoint a{}, b{};
  // A node whose horizontal meets neither the leg nor the brace lies outside the panel: nothing.
  if (!dt::IntersectSegSeg(lineX1, lineY, lineX2, lineY, 0, 0, dx, dy, a)) return;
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

// Kind D.

std::uint8_t Segment4::Kind() const { return kGridKindD; }

bool Segment4::HasHorizontal(int) const { return (flags & kFlagUpper) != 0; }

bool Segment4::SharedHorizontal(bool) const { return (flags & kFlagUpper) != 0; }

void Segment4::Assign(const Segment& other) {
  const auto* same = dynamic_cast<const Segment4*>(&other);
  if (same == nullptr || same == this || typeid(other) != typeid(*this)) return;
  Segment::Assign(other);
  flags = same->flags;
  spans = same->spans;
}

Segment* Segment4::Clone(Grid* owner) const {
  auto* copy = new Segment4(owner ? owner : grid);
  copy->Assign(*this);
  copy->grid = owner ? owner : grid;
  return copy;
}

bool Segment4::Edit(ui::owl::TWindow* parent) {
  Segment4 copy(grid);
  copy.Assign(*this);
  const bool upperFree = !grid->NeighbourHasHorizontal(this, false);
  const LatticeDialogs& dialogs = InstalledLatticeDialogs();
  if (!dialogs.segment4 || !dialogs.segment4(parent, copy, upperFree)) return false;
  Assign(copy);
  return true;
}

dt::reference Segment4::Draw(double angle, double width) {
  DrawBase(angle, width);
  const float c = static_cast<float>(baseWidth * 0.5);
  Line(0, 0, c, dy);
  Line(baseWidth, 0, c, dy);
  if (flags & kFlagUpper) UpperHorizontal();
  const double s = dt::SinD(angle);
  const double legLength = std::fabs(s) > kSmallSine ? dy / s : 0;
  const std::uint32_t n = spans.Count();
  if (n == 0) return group;
  const double x1 = dx < 0 ? dx : -1;
  const double x2 = dx < 0 ? c - dx : c + 1.0;
  if (flags & kFlagEvenD) {
    const double step = legLength / (n + 1);
    for (std::uint32_t k = 1; k <= n; ++k) DrawSprengel(step, k * step * s, x1, x2, angle, c);
  } else {
    double sigma = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      sigma += spans[i];
      const double step = i + 1 < n ? spans[i + 1] : legLength - sigma;
      DrawSprengel(step, sigma * s, x1, x2, angle, c);
    }
  }
  return group;
}

void Segment4::LoadDefaults() {
  Segment5Param p;
  p.length = length;
  p.flags = flags;
  p.spans = spans;
  GETGRIDPARAM(Kind(), &p);
  length = p.length;
  flags = p.flags;
  spans = p.spans;
}

void Segment4::SaveDefaults() {
  Segment5Param p;
  p.length = length;
  p.flags = flags;
  p.spans = spans;
  SETGRIDPARAM(Kind(), &p);
}

// Kind E.

std::uint8_t Segment1::Kind() const { return kGridKindE; }

bool Segment1::HasHorizontal(int position) const {
  const std::uint16_t bit = position == 1 ? kFlagUpper : position == 2 ? kFlagMiddle : kFlagLowerE;
  return (flags & bit) != 0;
}

bool Segment1::SharedHorizontal(bool lower) const { return (flags & (lower ? kFlagLowerE : kFlagUpper)) != 0; }

void Segment1::Assign(const Segment& other) {
  const auto* same = dynamic_cast<const Segment1*>(&other);
  if (same == nullptr || same == this || typeid(other) != typeid(*this)) return;
  Segment::Assign(other);
  flags = same->flags;
  lowerSpans = same->lowerSpans;
  upperSpans = same->upperSpans;
}

Segment* Segment1::Clone(Grid* owner) const {
  auto* copy = new Segment1(owner ? owner : grid);
  copy->Assign(*this);
  copy->grid = owner ? owner : grid;
  return copy;
}

bool Segment1::Edit(ui::owl::TWindow* parent) {
  Segment1 copy(grid);
  copy.Assign(*this);
  const bool upperFree = !grid->NeighbourHasHorizontal(this, false);
  const bool lowerFree = !grid->NeighbourHasHorizontal(this, true);
  const LatticeDialogs& dialogs = InstalledLatticeDialogs();
  if (!dialogs.segment1 || !dialogs.segment1(parent, copy, upperFree, lowerFree)) return false;
  Assign(copy);
  return true;
}

dt::reference Segment1::Draw(double angle, double width) {
  DrawBase(angle, width);
  Line(0, 0, baseWidth - dx, dy);
  Line(dx, dy, baseWidth, 0);
  if (flags & kFlagUpper) UpperHorizontal();
  const double yc = CrossingHeight(angle);
  const double t = dt::TanD(angle);
  if ((flags & kFlagMiddle) && std::fabs(t) > 0.0001) {
    const double xc = yc / t;
    Line(xc, yc, baseWidth - xc, yc);
  }
  if (flags & kFlagLowerE) LowerHorizontal();
  const double s = dt::SinD(angle);
  const double crossing = std::fabs(s) > kSmallSine ? yc / s : 0;
  const double x1 = dx < 0 ? dx : -1;
  const double x2 = dx < 0 ? baseWidth - dx : baseWidth + 1;

  const std::uint32_t p = lowerSpans.Count();
  if (p > 0) {
    if (flags & kFlagLowerEven) {
      const double step = crossing / (p + 1);
      for (std::uint32_t k = 1; k <= p; ++k) DrawSprengel(step, k * step * s, x1, x2, angle, 0);
    } else {
      double sigma = 0;
      for (std::uint32_t i = 0; i < p; ++i) {
        sigma += lowerSpans[i];
        const double step = i + 1 < p ? lowerSpans[i + 1] : crossing - sigma;
        DrawSprengel(step, sigma * s, x1, x2, angle, 0);
      }
    }
  }
  const std::uint32_t q = upperSpans.Count();
  if (q > 0) {
    if (flags & kFlagUpperEven) {
      const double step = (length - crossing) / (q + 1);
      for (std::uint32_t k = 1; k <= q; ++k) DrawSprengel(step, (crossing + k * step) * s, x1, x2, angle + 180, 0);
    } else {
      double sigma = crossing;
      for (std::uint32_t i = 0; i < q; ++i) {
        sigma += upperSpans[i];
        DrawSprengel(upperSpans[i], sigma * s, x1, x2, angle + 180, 0);
      }
    }
  }
  return group;
}

void Segment1::LoadDefaults() {
  Segment2Param p;
  p.length = length;
  p.flags = flags;
  p.lowerSpans = lowerSpans;
  p.upperSpans = upperSpans;
  GETGRIDPARAM(Kind(), &p);
  length = p.length;
  flags = p.flags;
  lowerSpans = p.lowerSpans;
  upperSpans = p.upperSpans;
}

void Segment1::SaveDefaults() {
  Segment2Param p;
  p.length = length;
  p.flags = flags;
  p.lowerSpans = lowerSpans;
  p.upperSpans = upperSpans;
  SETGRIDPARAM(Kind(), &p);
}

}  // namespace girdex1

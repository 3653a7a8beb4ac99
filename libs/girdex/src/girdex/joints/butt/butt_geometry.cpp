/*
 * Computes the butt joint's extents, its hole band and the joint angle's edges from plain records.
 * `ComputeButtGeometry` calls `ButtLengths` first, since the half band it returns is needed for
 * the top and the bottom. The results go into the joint record itself, and the exchange of left
 * and right comes last.
 */
#include "girdex/joints/butt/butt_geometry.h"

#include <cmath>

#include "girdex/base/records.h"

namespace girdex {
namespace {

constexpr double kCollinear = 0.1;
constexpr double kEdgeFactor = 1.5;      // hole centre to plate end, in bolt diameters
constexpr double kAngleEdgeFactor = 1.2;  // hole centre to the joint angle's flange edge

bool Whole(double v) { return std::fabs(v - std::round(v)) < 1e-9; }

}  // namespace

ButtRows ButtLengths(const UnitBaseStruct& base, ButtRecord& j) {
  const double d = base.boltDiameter;
  // `h` is the number of holes in one member. With 8 holes `q` is 2 and `h` is 4: arrangement 1
  // sets four in one row, three pitches long, while the default sets two rows of one pitch.
  const double q = j.holes * 0.25, h = 2 * q, p = j.pitch;
  double e = kEdgeFactor * d + 0.5 * j.gap;
  ButtRows rows{0, kEdgeFactor * d + 0.5 * j.a2};
  double lead = 0;  // what the one-row joint adds: half the gap once more
  switch (j.arrangement) {
    case 1:
      rows.k = h - 1;
      rows.f = kEdgeFactor * d;
      lead = 0.5 * j.gap;
      break;
    case 3:
      if (Whole(h)) {
        rows.k = q - 1;
        e += 0.5 * p;
      } else {
        rows.k = std::floor(q + 1);
      }
      break;
    default:
      rows.k = std::floor((h - 1) * 0.5);
      break;
  }
  // For arrangement 1 with 8 holes, bolt 20, gap 10, pitch 60 and `size2` 0 this is 5 + 35 + 0 +
  // 180 = 220.
  j.left = static_cast<float>(lead + e + base.size2 + rows.k * p);
  j.right = static_cast<float>(lead + e + base.size3 + rows.k * p);
  return rows;
}

void ComputeButtGeometry(const UnitBaseStruct& base, ButtRecord& j, const ProfileStruct& s) {
  const double w = s.markOffset;
  j.markOffset = s.markOffset;
  const ButtRows rows = ButtLengths(base, j);
  // `r` is the middle of the hole band seen from the marking line. It is a1 - w for one row;
  // otherwise the edge terms cancel and a1 + a2 / 2 - w remains, halfway between the two rows.
  const double r = j.arrangement == 1 ? j.a1 - w : j.a1 - kEdgeFactor * base.boltDiameter - (w - rows.f);
  j.top = static_cast<float>(rows.f + r);
  j.bottom = static_cast<float>(r - rows.f);
  j.formFlags = static_cast<std::uint8_t>((j.formFlags & ~butt_form::kInvisible) |
                                          ((s.flags & profile_flag::kInvisible) ? butt_form::kInvisible : 0));
  j.angleInner = s.thickness - s.markOffset;
  j.angleOuter = j.angleInner + ((s.flags & profile_flag::kTopView) ? j.angleWidth : j.angleHeight);
  if (j.angleFlags & profile_flag::kFlangeUp) {
    const float left = j.left;  // packed fields: no references
    j.left = j.right;
    j.right = left;
  }
}

bool SegmentsCollinear(double angle1, double angle2) {
  double d = std::fabs(angle1 - angle2);
  // Lines drawn in opposite directions differ by about 180: a difference of 179.95 becomes -0.05
  // and passes.
  if (d > 179 && d < 181) d -= 180;
  // Nearly opposite directions leave a negative remainder: its size is what counts.
  return std::fabs(d) <= kCollinear;
}

double RequiredAngleFlange(const UnitBaseStruct& base, const ButtRecord& j) {
  return kAngleEdgeFactor * base.boltDiameter + j.a1 + (j.arrangement == 1 ? 0.0 : j.a2);
}

}  // namespace girdex

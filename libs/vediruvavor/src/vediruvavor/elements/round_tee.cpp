/*
 * Fits round tees to catalogue sizes, adapts their pose to a connection, a command or the cursor,
 * and draws them. The pose lies in axis, orientation, direction and anchor of the shared record in
 * data, and these fields choose the menu, the handling of commands and the view in DrawTee. conn1
 * and conn3 are the ends of the main, whose diameter follows conn1, and conn2 is the branch.
 * FitGeometry changes the pose first, then fits the sizes and goes back to backup if that fails,
 * and sets the menu last.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "vediruvavor/base/cut_in_geometry.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "vediruvavor/elements/tees.h"
#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "hostapi/types.h"
#include "vediruvavor/base/scheme_drawing.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/elements/text_rows.h"

namespace vent {
namespace {

constexpr double kRoundTeeSame = 0.1;
constexpr double kPi = 3.14159265358979323846;
constexpr int kRoundTeeNoTurn = 641;
constexpr int kRoundTeeRedrawKind = 5;
constexpr int kMenuRTeeAxis = 849, kMenuRTeeTurnAxis = 850, kMenuRTeeTurn = 852, kMenuRTeeFree = 863,
              kMenuRTeeAngleOn = 865, kMenuRTeeAngleOff = 866;

#pragma pack(push, 1)
// The packing keeps the doubles after the ten-byte name directly behind it: 4 x 8 + 10 + 3 x 8 =
// 66 bytes, where normal alignment would add padding.
struct RoundTeeRecord {
  double D, d, L, S;
  char mk[10];
  double t, m, p;
};
#pragma pack(pop)
static_assert(sizeof(RoundTeeRecord) == 66);

bool ReadRoundTeeRows(const std::string& file, std::vector<RoundTeeRecord>& rows) {
  // Eight columns are listed for the eight fields, leaving out column 6. The declarations below
  // must keep the order and types of RoundTeeRecord, since rows are delivered as that struct.
  return ReadTextRows<RoundTeeRecord>(
      file, "2 3 4 5 7 8 9 10",
      [] {
        for (const char* n : {"D", "d", "L", "S"}) dt::RDouble(n);
        dt::RChar("Mk", 10);
        for (const char* n : {"t", "m", "p"}) dt::RDouble(n);
      },
      [&rows](const RoundTeeRecord& r) { rows.push_back(r); });
}

}  // namespace

CThreeCir::CThreeCir() {
  type = types::kRoundTee;
  axisLimit = 3;
  orientationLimit = 3;
  // -1 means that no direction has been remembered yet; OrientToCursor fills it in on first use.
  savedDirection = -1;
  sketchFlag = 0;
  InitTypeName();
}

// Reduces each section to a diameter in width with height 0 before the rectangular tee's code
// takes over. conn3 is compared only after conn1 has been repaired, so it receives the final main
// diameter.
int CThreeCir::DrawShape(int kind) {
  CElemData& d = data;
  for (CElemConn* c : {&d.conn1, &d.conn2}) {
    if (c->width < kRoundTeeSame) c->width = c->height;
    c->height = 0;
  }
  if (std::fabs(d.conn3.width - d.conn1.width) > kRoundTeeSame) d.conn3.width = d.conn1.width;
  d.conn3.height = 0;
  return CThreeRect::DrawShape(kind);
}

bool CThreeCir::ConnectionAccepted(const ParamTest& c) const {
  return std::abs(c.axisCode) <= 1 && c.b < kRoundBelow;
}

// Returns 2 when both wanted sizes match, 1 when just the main does, and 0 when nothing was taken.
// With endCode 2 only the branch is compared and a hit counts as 2, although the row then replaces
// the main diameter as well.
int CThreeCir::FitCatalogRow(int endCode) {
  std::string file;
  std::vector<RoundTeeRecord> rows;
  if (!ListFile(file) || !ReadRoundTeeRows(file, rows)) return 0;
  CElemData& d = data;
  const RoundTeeRecord* candidate = nullptr;
  const RoundTeeRecord* exact = nullptr;
  for (const RoundTeeRecord& r : rows) {
    if (endCode == 2) {
      if (std::fabs(d.conn2.width - r.d) < sizeTolerance) {
        exact = &r;
        break;
      }
      continue;
    }
    // The first row with the right main is kept as a fallback while the search goes on for the
    // right branch. Given rows 200/100 and 200/125, a tee of 200/125 takes the second and returns
    // 2; one of 200/140, if the tolerance is below 15, falls back to the first, gets a branch of
    // 100 and returns 1.
    if (!candidate && std::fabs(d.conn1.width - r.D) < kRoundTeeSame) candidate = &r;
    if (candidate && std::fabs(d.conn1.width - r.D) < sizeTolerance && std::fabs(d.conn2.width - r.d) < sizeTolerance) {
      exact = &r;
      break;
    }
  }
  const RoundTeeRecord* taken = exact ? exact : candidate;
  if (!taken) return 0;
  d.conn1.width = d.conn3.width = taken->D;
  d.conn2.width = taken->d;
  d.length = taken->L;
  d.dimension2 = taken->S;
  // The name may fill all ten bytes without a closing zero, so its length is bounded by the field.
  SetCatalogRow(std::string(taken->mk, strnlen(taken->mk, sizeof taken->mk)), static_cast<float>(taken->t),
                static_cast<float>(taken->m), static_cast<float>(taken->p));
  return exact ? 2 : 1;
}

// Brings the other pose fields into line after a command so that the combination can be drawn.
// Only command 10 can be turned down with 0; the rest return 1 even where they undo the change and
// show a message.
int CThreeCir::OnParamChange(int command) {
  CElemData& d = data;
  switch (command) {
    case 2:
      // Outside a duct, an inclined branch with axis 0 cannot be held by the branch end, so the
      // anchor moves on to 3. With axis 1 the rule is reversed and an inclined branch forces
      // anchor 2.
      if (d.axis == 0 && (d.orientation == 2 || d.orientation == 3) && d.anchor == 2 && !d.insertIntoDuct) d.anchor = 3;
      if (d.axis == 1 && (d.orientation == 1 || d.orientation == 2) && d.anchor != 2) d.anchor = 2;
      return 1;
    case 5:
      if (d.insertIntoDuct) {
        d.axis = d.axis == 0 ? 1 : 0;
      } else if (d.axis == 1) {
        if (d.anchor != 2) d.direction = 0;
        d.orientation = 0;
      }
      return 1;
    case 6:
      if (d.axis == 0 && d.insertIntoDuct && savedDirection >= 0) d.direction = savedDirection;
      if (((d.axis == 0 && d.anchor == 2) || d.axis == 1) && d.orientation > 1) d.orientation = 0;
      return 1;
    case 8:
      if (d.axis == 1 && d.direction == 1 && d.anchor != 2) {
        d.direction = 0;
        // With axis 1 and the anchor on the main, direction 1 is refused. When held by the branch
        // in plan, the same request becomes a half turn with direction 0, which puts the main the
        // other way round.
        ErrorMsg(kRoundTeeNoTurn);
      } else if (d.anchor == 2 && d.direction == 1 && d.orientation == 0 && d.axis == 0) {
        d.direction = 0;
        RotateBy(180);
      } else if (d.axis == 0 && d.insertIntoDuct) {
        // The remembered direction is switched too, because command 6 and OrientToCursor write it
        // back into the record. An unset -1 becomes 1.
        savedDirection = static_cast<std::int16_t>(savedDirection == 1 ? 0 : 1);
      }
      return 1;
    case 10:
      if (!(d.axis == 0 && d.orientation == 1 && d.anchor == 2 &&
            std::fabs(d.conn2.width - d.conn2.height) < kRoundTeeSame) &&
          (d.axis == 0 || d.anchor == 2)) {
        ErrorMsg(kRoundTeeNoTurn);
        return 0;
      }
      return 1;
    default:
      return 1;
  }
}

void CThreeCir::SetRequestMenu() {
  CElemData& d = data;
  const int angleMenu = angleInputShown ? kMenuRTeeAngleOff : kMenuRTeeAngleOn;
  if (!HasElements()) {
    menu = d.axis == 0 ? kMenuRTeeFree : d.anchor != 2 ? kMenuRTeeAxis : d.orientation == 0 ? kMenuRTeeTurnAxis
                                                                                             : kMenuRTeeFree;
    return;
  }
  const bool ends = d.anchor == 1 || d.anchor == 3;
  // For axis 0 or 1 and anchors 1 to 3, angle input survives here in two poses: an end of the main
  // with axis 1 and orientation 0, and the branch with axis 0 and orientation 1. A tee inserted
  // into a duct loses it in any pose.
  if ((ends && (d.axis == 0 || d.orientation != 0)) ||
      (d.anchor == 2 && ((d.orientation != 1 && d.axis == 0) || d.axis == 1)) || d.insertIntoDuct)
    d.angleInput = 0;
  if (d.insertIntoDuct) {
    menu = kMenuRTeeTurn;
  } else if (d.axis == 0) {
    menu = d.anchor != 2 ? kMenuRTeeFree : d.orientation == 0 ? kMenuRTeeAxis : angleMenu;
  } else {
    menu = d.anchor == 2 ? kMenuRTeeFree : angleMenu;
  }
}

void CThreeCir::AreaAndMass(CElemData& p) const {
  const double D = p.conn1.width, d = p.conn2.width;
  // dimension2 is measured from the main's axis, so the half diameter inside the main is taken off
  // the branch. D 200, length 300, d 100 and dimension2 200 give 3.1416 x (60000 + 10000) =
  // 219912. The opening in the main's wall is not deducted.
  SheetAreaAndMass(p, D * 3.1416 * p.length + d * 3.1416 * (p.dimension2 - D / 2));
  p.coefficient = 0.1f;
}

// Returns -1 when no size had to be fitted, otherwise the result of the last catalogue fit, with 0
// for failure. Sizes are compared with backup, so backup must hold the tee as it was before the
// connection changed it.
int CThreeCir::FitGeometry(const ParamTest& r) {
  CElemData& d = data;
  const std::int16_t oldAnchor = d.anchor, oldAxis = d.axis, oldOrientation = d.orientation;
  const bool vertical = r.axisCode == 1 || r.axisCode == -1;
  if (d.anchor == 2) {
    if (vertical) {
      d.axis = 0, d.orientation = 1;
      // angle belongs to the main, so a connection through the branch is turned by a quarter.
      d.angle = r.direction + 90;
      d.direction = r.axisCode == -1 ? 0 : 1;
    } else if (r.axisCode == 0) {
      if (d.axis == 0) d.orientation = d.direction = 0;
      d.angle = r.direction - 90;
    }
  } else {
    const bool third = d.anchor == 3;
    // Sizes are led by conn1, so a diameter that arrived at the third end is copied there first.
    // That end also faces the opposite way, hence the half turn in its angle.
    if (third) d.conn1.width = d.conn3.width, d.conn1.height = 0;
    if (r.axisCode == 0) {
      d.axis = 0;
      d.angle = third ? r.direction + 180 : r.direction;
    } else if (vertical) {
      d.axis = 1;
      d.orientation = d.direction = 0;
      d.angle = r.direction;
      // On a vertical main the sense of the connection decides which end is held, whichever end
      // was held before.
      d.anchor = r.axisCode == 1 ? 1 : 3;
    }
  }
  int result = -1;
  if (std::fabs(d.conn1.width - backup.conn1.width) > kRoundTeeSame ||
      std::fabs(d.conn3.width - backup.conn3.width) > kRoundTeeSame)
    result = FitCatalogAtConnection(r, 1, d.conn1.width, d.conn1.height);
  // A failed fit of the main skips the branch, so the 0 is not overwritten and the whole record is
  // restored below.
  if (result != 0 && std::fabs(d.conn2.width - backup.conn2.width) > kRoundTeeSame)
    result = FitCatalogAtConnection(r, 2, d.conn2.width, d.conn2.height);
  if (result == 0) d = backup;
  // Angle input is decided again only if the pose really changed. SetRequestMenu has to follow,
  // because it can still clear the flag and its menu depends on the final pose.
  if (d.anchor != oldAnchor || d.axis != oldAxis || d.orientation != oldOrientation) {
    d.angleInput = HasElements() ? 0 : 1;
    if (((d.anchor == 1 || d.anchor == 3) && d.axis == 1) || (d.anchor == 2 && d.orientation == 1 && d.axis == 0))
      d.angleInput = angleInputShown;
  }
  SetRequestMenu();
  return result;
}

double CThreeCir::DirectionAngle() const {
  if (data.axis != 1) return data.angle;
  return data.angle + (data.anchor == 2 ? -90 : 90);
}

bool CThreeCir::ShowDialog(int mode) {
  int m = mode;
  return RunDialog(FittingDialogs().threeCir, m, data);
}

// While placing is below 2, the distance from f to the cursor chooses how the branch stands. For a
// duct of 400, r is 200: 120 to 200 lays it in plan, 40 to 120 inclines it, and less than 40 sets
// it upright. On the limits themselves and beyond r the orientation stays as it is.
void CThreeCir::OrientToCursor(double x, double y) {
  if (placing >= 2) return;
  CElemData& d = data;
  dt::MathPoint f{};
  const bool otherSide = CursorBeyondBranch(x, y, f);
  const double dist = dt::DistancePntPnt(f.x, f.y, x, y), r = ductWidth / 2;
  d.axis = 0;
  // The plan band may switch direction, so the earlier one is remembered once and written back in
  // the other two bands.
  if (savedDirection < 0) savedDirection = d.direction;
  if (dist > 0.6 * r && dist < r) {
    d.orientation = 0;
    if (otherSide) {
      if (d.anchor == 2) {
        RotateBy(180);
      } else {
        d.direction = d.direction == 1 ? 0 : 1;
      }
    }
  } else if (dist > 0.2 * r && dist < 0.6 * r) {
    if (d.orientation == 0 || d.orientation == 1) {
      // Coming from another band, the side follows direction as it stands now, before it is
      // restored below. A branch that is already inclined changes side only when the cursor
      // crosses over.
      d.orientation = d.direction == 1 ? 3 : 2;
    } else if (otherSide) {
      d.orientation = d.orientation == 2 ? 3 : 2;
    }
    d.direction = savedDirection;
  } else if (dist > 0 && dist < 0.2 * r) {
    d.direction = savedDirection;
    d.orientation = 1;
  }
}

// Chooses the view from axis and orientation. The pass with first false draws the walls without
// axes, and the redraw kind also leaves out axes and small circles.
void CThreeCir::DrawTee(int kind, bool first) {
  CElemData& d = data;
  const double D = d.conn1.width, dd = d.conn2.width;
  const bool marks = first && kind != kRoundTeeRedrawKind;
  if (d.axis == 0 && d.orientation == 0) {
    DrawPlanOutline(D, dd, first, true);
  } else if (d.axis == 0 && d.orientation == 1) {
    DrawSegmentOutline(d.conn1.x, d.conn1.y, d.conn3.x, d.conn3.y, D, first, first, true, true, lineStyle);
    if (kind != kRoundTeeRedrawKind && d.direction == 0) dt::Circle(d.axisX, d.axisY, dd / 2, lineStyle);
    if (marks) {
      Line(d.conn1.x, d.conn1.y, d.conn3.x, d.conn3.y, dt::kStyleAxis);
      const double u = dt::AngleOf(d.conn1.x, d.conn1.y, d.conn3.x, d.conn3.y) + 90;
      const dt::MathPoint a = dt::MovePoint(d.axisX, d.axisY, u, 0.6 * dd), b = dt::MovePoint(d.axisX, d.axisY, u, -0.6 * dd);
      Line(a.x, a.y, b.x, b.y, dt::kStyleAxis);
    }
  } else if (d.axis == 0) {
    DrawSegmentOutline(d.conn1.x, d.conn1.y, d.conn3.x, d.conn3.y, D, first, first, true, true, lineStyle);
    DrawInclinedBranch(D, dd);
  } else if (d.axis == 1) {
    const bool inclined = d.orientation == 1 || d.orientation == 2;
    // Drawing also tidies the record here: with axis 1, a pose that is not inclined is stored with
    // orientation and direction 0.
    if (!inclined) d.orientation = d.direction = 0;
    // The branch's walls leave the main's circle; seen from above it runs from the circle's centre.
    const double u = dt::AngleOf(d.conn1.x, d.conn1.y, d.conn2.x, d.conn2.y);
    // Half the angle that the branch covers on the main's circle. D 200 and dd 100 give 30
    // degrees, so the arc leaves a gap of 60; a branch as wide as the main or wider takes 90,
    // which keeps asin within its range.
    const double halfOpening = D > dd ? std::asin(dd / D) * 180 / kPi : 90;
    // If both ends coincide in plan, u has no meaning and a gap could not be placed, so the full
    // circle is drawn.
    if (inclined && dt::DistancePntPnt(d.conn1.x, d.conn1.y, d.conn2.x, d.conn2.y) > kRoundTeeSame) {
      // The rising branch hides the main's wall where it leaves it.
      dt::ArcByAngle(d.conn1.x, d.conn1.y, D / 2, u + halfOpening, u - halfOpening + 360, 1, lineStyle);
    } else {
      dt::Circle(d.conn1.x, d.conn1.y, D / 2, lineStyle);
    }
    for (double side : {dd / 2, -dd / 2}) {
      const dt::MathPoint p = dt::MovePoint(d.conn1.x, d.conn1.y, u + 90, side);
      // Starts each wall on the circle instead of at its centre: with D 200 and dd 100 that is
      // sqrt(10000 - 2500) = 86.6 out. The lower bound of 0 covers a branch wider than the main.
      const dt::MathPoint start = dt::MovePoint(p.x, p.y, u, std::sqrt(std::max(0.0, D * D / 4 - dd * dd / 4)));
      const dt::MathPoint q = dt::MovePoint(d.conn2.x, d.conn2.y, u + 90, side);
      Line(start.x, start.y, q.x, q.y);
    }
    if (inclined) {
      DrawHalfEllipse(d.conn2.x, d.conn2.y, u, kObliqueViewAngle, dd, lineStyle);
    } else if (kind != kRoundTeeRedrawKind) {
      dt::Circle(d.conn1.x, d.conn1.y, 0.01, dt::kStyleMain);
    }
  } else {
    DrawDuctView(Point3Of(d.conn1), Point3Of(d.conn3), D, 0, kObliqueViewAngle, first, !first, lineStyle);
    if (d.orientation == 1)
      DrawDuctView(Point3{d.axisX, d.axisY, d.axisZ}, Point3Of(d.conn2), dd, 0, kObliqueViewAngle, first, !first,
                   lineStyle);
  }
}

// Draws the curve where the branch meets the main, then its walls and end. Points are placed by a
// distance out along u and a shift along the main, which makes the figure symmetrical about the
// branch's axis.
void CThreeCir::DrawInclinedBranch(double D, double dd) {
  const CElemData& d = data;
  const double u = dt::AngleOf(d.axisX, d.axisY, d.conn2.x, d.conn2.y);
  const double along = dt::AngleOf(d.conn1.x, d.conn1.y, d.conn3.x, d.conn3.y);
  // In the main's section the branch leaves at 45 degrees; seen from above, the distances from the
  // main's axis to where its generatrices at 0, 0.35 and 0.5 of its width across meet the main.
  const double reach = std::max(double{d.dimension2}, D / 2);
  // The branch is limited to the main's diameter for this calculation, and reach is at least the
  // main's radius, so the branch end never falls inside the main.
  const std::array<double, 6> r = CalcCutInLengths(kObliqueViewAngle, D, std::min(dd, D), reach);
  const double start = reach * dt::CosD(kObliqueViewAngle);
  const double y0 = start - r[0], y1 = start - r[4] - r[1], y2 = start - r[5] - r[2];
  const auto at = [&](double out, double side) {
    const dt::MathPoint p = dt::MovePoint(d.axisX, d.axisY, u, out);
    return dt::MovePoint(p.x, p.y, along, side);
  };
  // Where the branch's generatrix at 0.35 of its width across lies along the main.
  const double side1 = 0.5 * dd * std::sqrt(1 - 0.7 * 0.7);
  const dt::MathPoint a = at(y0, -dd / 2), b = at(y1, -side1), c = at(y2, 0), e = at(y1, side1), g = at(y0, dd / 2);
  // Two arcs meeting at c follow the curve through all five points. When it is flatter than 0.01
  // the points are almost in line and would not define an arc, so a straight line replaces it.
  if (std::fabs(y2 - y0) > kRoundTeeSame / 10) {
    dt::ArcBy3Points(a.x, a.y, b.x, b.y, c.x, c.y, lineStyle);
    dt::ArcBy3Points(c.x, c.y, e.x, e.y, g.x, g.y, lineStyle);
  } else {
    Line(a.x, a.y, g.x, g.y);
  }
  const dt::MathPoint endA = dt::MovePoint(d.conn2.x, d.conn2.y, along, -dd / 2);
  const dt::MathPoint endG = dt::MovePoint(d.conn2.x, d.conn2.y, along, dd / 2);
  Line(a.x, a.y, endA.x, endA.y);
  Line(g.x, g.y, endG.x, endG.y);
  DrawHalfEllipse(d.conn2.x, d.conn2.y, u, kObliqueViewAngle, dd, lineStyle);
}

// Replaces data with the record scaled to sketchSize and returns the group that holds the picture.
// DrawShape must come before the dimensions, because they use the end positions.
std::int32_t CThreeCir::DrawSketch(const CElemData& record) {
  sketchFlag = 1;
  data = record;
  data.anchor = 1;
  if (data.conn1.width < 0.1) data.conn1.width = data.conn1.height;
  if (data.conn1.width < 0.1) return 0;
  const double k = sketchSize / data.conn1.width;
  // One factor for all four sizes keeps the proportions; the limits below then override them for
  // stubby tees. With sketchSize 40 and a tee of 200/160 with length 150, k is 0.2 and the length
  // 30, which is raised to 1.2 x 32 = 38.4.
  data.conn1.width *= k, data.conn2.width *= k, data.length *= k, data.dimension2 *= k;
  data.conn1.height = data.conn2.height = 0;
  data.length = std::max(double{data.length}, 1.2 * data.conn2.width);
  data.dimension2 = std::max(double{data.dimension2}, 0.75 * data.conn1.width);
  const double s = dt::DistancePntPnt(0, 0, 3 * sketchSize, 3 * sketchSize) * 0.6;
  double offset = 0, height = 0;
  DimensionSizes(s, offset, height);
  const std::int32_t group = dt::NewGroup(1);
  DrawShape(0);
  DrawSectionDim(*this, 1, s, true, -1, "D", true);
  const auto f = [](double v) { return static_cast<float>(v); };
  const double lm = data.length, D = data.conn1.width;
  DrawDimension(false, "L", f(data.conn1.x), f(data.conn1.y + D / 2), f(data.conn3.x), f(data.conn3.y + D / 2),
                offset, height, false);
  // Measured upright at the third end, from the main's axis to the level of the branch end, which
  // matches how dimension2 is counted.
  DrawDimension(true, "S", f(data.conn3.x), f(data.conn3.y), f(data.conn3.x), f(data.conn2.y), offset, height, false);
  for (int i = 1; i <= 3; ++i) DrawConnNumber(*this, i, 1, s);
  const dt::MathPoint marks[4] = {{-0.5 * lm, 0}, {1.5 * lm, 0}, {0, -1.5 * lm}, {0, 1.5 * lm}};
  MarkPoints4(marks);
  dt::EndGroup();
  sketchFlag = 0;
  return group;
}

}  // namespace vent

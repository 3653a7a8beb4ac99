// Fitting a chamber to a stored record (a changed view plane), and its height at placement.

#include <cmath>

#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/equipment/chamber_math.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "hostapi/geometry.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/plane_geometry.h"

namespace vent::equip {

// Turns a chamber's settings to agree with a stored record, and works out the height it is placed
// at. MatchRecord picks axis, direction, orientation and angle from which of the record's three
// points coincide in plan or in height, compares the result through SameEnds and, on a miss,
// searches other angles. It works on data in place, so a false return can leave the anchor and
// angle changed. Place goes through AnchorHeight, which draws a probe copy and measures between
// its connection points.
bool CCamera::MatchRecord(const CElemData& record) {
  double s[6];
  // Read before the axis and orientation change and written back by SetSections afterwards, so the
  // sizes survive the turn.
  EffectiveSections(data, s[0], s[1], s[2], s[3], s[4], s[5]);
  const CElemConn &c1 = record.conn1, &c2 = record.conn2, &c3 = record.conn3;
  if (data.anchor == 2) {
    data.anchor = 1;
    data.x = c1.x, data.y = c1.y, data.z = c1.z;
  }
  const bool far1 = chamber::PlanDistance(c1, c3) > chamber::kSame;
  const bool far2 = chamber::PlanDistance(c2, c3) > chamber::kSame;
  const bool level12 = chamber::Level(c1.z, c2.z), level13 = chamber::Level(c1.z, c3.z);
  const bool level23 = chamber::Level(c2.z, c3.z);
  const std::int16_t e = data.variant;
  const bool sideOrTop = e == kExecutionSide || e == kExecutionTop;
  double angle = far1 ? dt::AngleOf(c1.x, c1.y, c3.x, c3.y) : dt::AngleOf(c2.x, c2.y, c3.x, c3.y);
  const auto flag = [](bool b) { return static_cast<std::int16_t>(b ? 1 : 0); };
  bool applied = true;
  if (far1 && level12 && e == kExecutionBack) {
    data.axis = 0;
    data.orientation = flag(std::hypot(record.axisX - c3.x, record.axisY - c3.y) >= chamber::kSame);
    angle = dt::AngleOf(c1.x, c1.y, c2.x, c2.y);
  } else if (!far1 && !level12 && e == kExecutionBack) {
    data.axis = 1;
    data.direction = flag(c1.z >= c2.z);
    angle = dt::AngleOf(c3.x, c3.y, record.axisX, record.axisY);
  } else if (far1 && level13) {
    data.axis = 0;
    if (e == kExecutionBack) {
      data.direction = 0;
      data.orientation = flag(record.axisZ <= c3.z);
    } else if (sideOrTop) {
      if (level23) {
        data.direction = flag(record.axisZ <= c3.z);
        data.orientation = flag(e == kExecutionTop);
      }
      // When point 2 coincides with point 3 in plan and in height, both tests hold and this one
      // overrides the pair just set, so their order matters.
      if (!far2) {
        data.direction = flag(c2.z <= c3.z);
        data.orientation = flag(e == kExecutionSide);
      }
    }
  } else if (far2 && level23 && sideOrTop && !far1) {
    data.axis = 1;
    data.direction = flag(c1.z >= c3.z);
    data.orientation = flag(e == kExecutionSide);
  } else {
    applied = false;
  }
  if (!applied) return false;
  data.angle = angle;
  SetSections(data, s[0], s[1], s[2], s[3], s[4], s[5]);
  if (SameEnds(record)) return true;
  // The other direction (or rotation) at each of nine angles, 45 degrees apart.
  const auto toggle = [this] {
    if (data.variant == kExecutionBack) {
      double t[6];
      EffectiveSections(data, t[0], t[1], t[2], t[3], t[4], t[5]);
      data.orientation = static_cast<std::int16_t>(data.orientation == 0 ? 1 : 0);
      SetSections(data, t[0], t[1], t[2], t[3], t[4], t[5]);
    } else {
      data.direction = static_cast<std::int16_t>(data.direction == 0 ? 1 : 0);
    }
  };
  constexpr int kAngleSteps = 9;
  // The angles run from the start down to 360 below it: 90, 45, 0 and on to -270. The second
  // toggle undoes the first, so the next angle begins from the same setting. If nothing fits, the
  // angle is left 405 lower.
  for (int i = 0; i < kAngleSteps; ++i) {
    toggle();
    if (SameEnds(record)) return true;
    toggle();
    if (SameEnds(record)) return true;
    data.angle -= 45;
  }
  return false;
}

// Draws on a probe, so this chamber's own connection points stay as they are. z comes back
// unchanged when no case below applies.
double CCamera::AnchorHeight(double z) {
  CCamera probe;
  probe.data = data;
  probe.distributor = distributor;
  probe.sideSign = sideSign;
  probe.DrawShape(-1);
  const CElemConn &c1 = probe.data.conn1, &c2 = probe.data.conn2, &c3 = probe.data.conn3;
  const std::int16_t anchor = probe.data.anchor;  // 0 counts as 1
  const bool section = IsSectionView(CurrentViewRecord());
  const double s = data.direction == 1 ? -1 : 1;
  const double b = data.conn2.height, B = data.conn1.height;
  const auto dist = [](const CElemConn& p, const CElemConn& q) { return libkit::Distance3D(p.x, p.y, p.z, q.x, q.y, q.z); };
  const auto back = [&] {
    if (anchor == 1) z -= s * dist(c2, c1);
  };
  // With point 1 over point 3, 200 apart, and x of 100, a z of 3000 becomes 3250, or 2850 when
  // point 3 is below point 2.
  const auto vertical = [&](double x) {
    if (chamber::NearInPlan(c1, c3)) {
      z += (c3.z < c2.z ? -1 : 1) * dist(c1, c3) + x / 2;
    } else if (chamber::NearInPlan(c2, c3)) {
      z -= s * (anchor == 1 ? dist(c2, c3) : 0);
    } else if (!section && chamber::Level(c2.z, c3.z)) {
      z += b / 2;
    }
  };
  const std::int16_t e = data.variant;
  const bool sideOrTop = e == kExecutionSide || e == kExecutionTop;
  // Section view is tested first, so a distributor gets no half height there: vertical(0) adds
  // none and its level case is skipped.
  if (section) {
    if (e == kExecutionBack && data.axis == 1) back();
    else if (sideOrTop) vertical(0);
  } else if (distributor) {
    if (e == kExecutionBack && data.axis == 0) z += b / 2;
    else if (e == kExecutionBack && data.axis == 1) back();
    else if (sideOrTop && anchor == 1) vertical(b);
  } else if (SystemHasElements() == 0) {
    if (anchor == 2 && chamber::Level(c2.z, c3.z)) z += b / 2;
    else if (anchor == 1 && chamber::Level(c1.z, c3.z)) z += B / 2;
  }
  return z;
}

bool CCamera::Place() {
  // The mounting height stays the dialog's for the next placement.
  const double mounting = data.z;
  // data.z holds the anchor height just while CElement::Place runs, and is restored even when that
  // returns false.
  data.z = AnchorHeight(mounting);
  const bool placed = CElement::Place();
  data.z = mounting;
  return placed;
}

}  // namespace vent::equip

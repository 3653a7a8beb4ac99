// How a grille finds its place in the system: the snap (its own, or its chamber's inlet), the fit to
// a connection it snapped to, and the search that draws it again from a stored record.

#include <cmath>

#include "vediruvavor/equipment/chamber_math.h"
#include "vediruvavor/equipment/grille.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/plane_geometry.h"

namespace vent::equip {
namespace {

constexpr double kGsSame = 0.1;

}  // namespace

bool CReshetka::SnapToElement(double x, double y, bool fit) {
  if (OnChamber() && chamber && !editingObject) return SnapChamber(x, y, fit);
  if (CElement::SnapToElement(x, y, fit)) return true;
  data.z = savedAnchorHeight;
  return false;
}

bool CReshetka::SnapChamber(double x, double y, bool fit) {
  CCamera& c = *chamber;
  // The host is told which of the chamber's spigots the pick stands for.
  cursorId = ChamberRequestCode(c.data.anchor);
  if (c.data.anchor == 2) {
    // Anchored at its outlet, where the grille sits, the chamber has no spigot to hang on: both
    // follow the cursor.
    c.DeletePhantom();
    chamberSnapped = false;
    return false;
  }
  c.placing = placing;
  chamberSnapped = c.SnapToElement(x, y, fit);
  if (!chamberSnapped) {
    c.DeletePhantom();
    data.z = savedAnchorHeight;
    return false;
  }
  // The chamber's mark at the connection found is the grille's to delete.
  if (c.marker != 0) {
    if (marker != 0 && marker != c.marker && dt::ExistObj(marker)) dt::DeleteObj(marker);
    marker = c.marker;
    c.marker = 0;
  }
  rebuild = 1;
  c.UpdateGeometry(-1);
  // A rectangular inlet level with the body: the connection gives its axis, the chamber stands lower.
  if (c.data.conn1.height > kGsSame && chamber::Level(c.data.conn1.z, c.data.conn3.z))
    c.data.z -= c.data.conn1.height / 2;
  data.orientation = c.data.orientation;
  NormalizeSection(data, data.conn1);
  NormalizeSection(data, data.conn2);
  data.x = c.data.x, data.y = c.data.y;
  data.angle = c.data.angle;
  UpdateGeometry(-1);
  return true;
}

int CReshetka::FitGeometry(const ParamTest& c) {
  if (OnCutIn() || OnChamber()) return -1;
  data.angle = c.direction;
  switch (c.axisCode) {
    case 0:
      data.axis = 0;
      break;
    case 1:
      data.axis = 1, data.direction = 0;
      break;
    case -1:
      data.axis = 1, data.direction = 1;
      break;
    case -2:
      data.axis = 3;
      break;
    case 2:
      data.axis = 2;
      break;
    default:
      break;
  }
  return FitSectionAtConnection(c);
}

void CReshetka::TakeAxisFromPoints(const CElemConn& p, const CElemConn& q, double e) {
  const double pq = libkit::Distance3D(p.x, p.y, p.z, q.x, q.y, q.z);
  if (e > kGsSame && pq > kGsSame) heightOffset = static_cast<float>((q.z - p.z) * e / pq);
  if (std::fabs(p.z - q.z) < kGsSame) {
    data.axis = 0;
    return;
  }
  data.direction = static_cast<std::int16_t>(p.z > q.z ? 1 : 0);
  data.axis = static_cast<std::int16_t>(Hypot(p.x - q.x, p.y - q.y) >= kGsSame ? 2 : 1);
}

bool CReshetka::MatchAtAngles(const CElemData& record, std::initializer_list<double> angles) {
  for (double angle : angles) {
    NormAngle360(angle);
    data.angle = angle;
    for (const bool side : {false, true}) {
      sideSign = side;
      if (SameEnds(record)) return true;
    }
  }
  return false;
}

bool CReshetka::MatchRecord(const CElemData& record) {
  decoded = DecodeGrilleVariant(data.variant);
  const CElemConn &p1 = record.conn1, &p2 = record.conn2, &p3 = record.conn3;
  TakeAxisFromPoints(p1, p2);
  const bool facing = Hypot(p1.x - p2.x, p1.y - p2.y) <= kGsSame;
  const double a12 = dt::AngleOf(p1.x, p1.y, p2.x, p2.y), a13 = dt::AngleOf(p1.x, p1.y, p3.x, p3.y);
  if (facing) data.orientation = 0;
  for (int turn = 0; turn < 2; ++turn) {
    if (turn == 1) data.orientation = static_cast<std::int16_t>(data.orientation == 0 ? 1 : 0);
    NormalizeSection(data, data.conn1);
    NormalizeSection(data, data.conn2);
    // Facing the viewer the grille stands a quarter turn from point 3, on either side of it.
    const bool found = facing ? MatchAtAngles(record, {a13 + 90, a13 - 90}) : MatchAtAngles(record, {a12});
    if (found) return true;
  }
  sideSign = false;
  return false;
}

}  // namespace vent::equip

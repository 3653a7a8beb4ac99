// Where the chamber's connections lie, how they are coded for the system, and how a chamber takes a
// connection, its context menu and its rotation and axis commands.

#include <cmath>
#include <cstdlib>
#include <utility>

#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/equipment/chamber_math.h"
#include "vediruvavor/elements/context_menus.h"
#include "hostapi/geometry.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::equip {
namespace {


// Lays the chamber out in its own coordinates and sets its codes to suit what it joins.
// PlacePoints puts the anchored connection at the origin, derives the other points from the table
// sizes, turns them by the axis, rotation and direction codes, and then reads the link codes off
// the result. FitGeometry and ToggleAxis change those codes, so they take the sections in table
// orientation first and write them back afterwards. The context menu depends on the points too, so
// SetRequestMenu asks for a layout when both spigots lie over the centre.
constexpr int kChamberParamsCommand = 20;


void PutChamberPoint(CElemConn& c, double x, double y, double z) { c.x = x, c.y = y, c.z = z; }

dt::MathPoint ChamberPolar(double x, double y, double angle, double length) {
  dt::MathPoint p{};
  PolarPoint(x, y, angle, length, p.x, p.y);
  return p;
}

double ChamberAngle360(double angle) {
  NormAngle360(angle);
  return angle;
}

}  // namespace

void CCamera::PlacePoints() {
  // Unusable codes fall back to defaults: a zero side sign becomes 1, and an anchor other than 1
  // or 2 becomes the inlet.
  if (std::abs(sideSign) < 1) sideSign = 1;
  if (data.anchor < 1 || data.anchor > 2) data.anchor = 1;
  double w1, h1, w2, h2, w3, h3;
  EffectiveSections(data, w1, h1, w2, h2, w3, h3);
  const double L = data.length, r1 = data.dimension2, r2 = data.dimension3;
  const std::int16_t e = data.variant;
  if (e == kExecutionTop) {
    PlaceTopOutlet(w3, h3);
  } else {
    // Distance from the centre to the face carrying the outlet: half the width for a side outlet,
    // half the length for one at the back.
    const double half = e == kExecutionSide ? w3 / 2 : L / 2;
    // A side outlet with L = 400, r1 = 50, w3 = 300 and r2 = 60 has its centre at (250, 0) and its
    // outlet at (250, -210). Anchored at the outlet, the same shape is shifted: centre (0, 210),
    // inlet (-250, 210).
    if (data.anchor == 1) {
      PutChamberPoint(data.conn1, 0, 0, 0);
      const dt::MathPoint c = ChamberPolar(0, 0, 0, L / 2 + r1);
      const dt::MathPoint o = ChamberPolar(c.x, c.y, e == kExecutionSide ? -90 : 0, half + r2);
      PutChamberPoint(data.conn3, c.x, c.y, 0);
      PutChamberPoint(data.conn2, o.x, o.y, 0);
    } else {
      PutChamberPoint(data.conn2, 0, 0, 0);
      const dt::MathPoint c = ChamberPolar(0, 0, e == kExecutionSide ? 90 : 180, half + r2);
      const dt::MathPoint i = ChamberPolar(c.x, c.y, 180, L / 2 + r1);
      PutChamberPoint(data.conn3, c.x, c.y, 0);
      PutChamberPoint(data.conn1, i.x, i.y, 0);
    }
    // The axis point marks a face of the body beside the spigots' plane, so it still tells how the
    // body is turned when the spigots line up.
    data.axisX = data.conn3.x, data.axisY = data.conn3.y, data.axisZ = sideSign * h3 / 2;
  }
  // The turn comes before the link codes because those are read from the final positions.
  TurnByCodes();
  LinkCodes();
}

void CCamera::PlaceTopOutlet(double w3, double h3) {
  const double L = data.length, r1 = data.dimension2, r2 = data.dimension3;
  if (data.anchor == 1) {
    PutChamberPoint(data.conn1, 0, 0, 0);
    PutChamberPoint(data.conn3, L / 2 + r1, 0, 0);
    PutChamberPoint(data.conn2, data.conn3.x, data.conn3.y, h3 / 2 + r2);
  } else {
    PutChamberPoint(data.conn2, 0, 0, 0);
    PutChamberPoint(data.conn3, 0, 0, 0);
    const dt::MathPoint i = ChamberPolar(0, 0, 180, L / 2 + r1);
    // With the outlet at the origin the body hangs below it, so the inlet lies lower by half the
    // height plus the outlet spigot.
    PutChamberPoint(data.conn1, i.x, i.y, -(h3 / 2 + r2));
  }
  // The centre takes the inlet's level, which matters for anchor 2, where it was first put at
  // height 0. The outlet occupies the top, so the axis point goes to a side face, w3 / 2 away in
  // plan.
  data.conn3.z = data.conn1.z;
  const dt::MathPoint a = ChamberPolar(data.conn3.x, data.conn3.y, 90.0 * sideSign, w3 / 2);
  data.axisX = a.x, data.axisY = a.y, data.axisZ = data.conn1.z;
}

void CCamera::TurnByCodes() {
  const int e = data.variant, a = data.axis, r = data.orientation, d = data.direction, n = data.anchor;
  if (e == kExecutionBack) {
    // The rotation about the chamber's own axis must precede the turn that stands it upright;
    // turns about different axes do not commute.
    if (r != 0) AdjustPointsYZ(90);
    if (a == 1) AdjustPointsXZ(d == 0 ? 90 : -90);
    return;
  }
  if (e != kExecutionSide && e != kExecutionTop) return;
  if (e == kExecutionTop && a == 1) {
    if (d == 1) {
      AdjustPointsXZ(-90);
    } else {
      AdjustPointsXZ(90);
      AdjustPointsXY(180);
    }
    return;
  }
  // Turning about Y keeps the outlet pointing the same way and moves the inlet to the other side:
  // a centre at (0, 210) stays and an inlet at (-250, 210) goes to (250, 210). The table's half
  // turn about X would carry the centre to (0, -210) instead.
  if (e == kExecutionSide && n == 2 && a == 0 && r == 0 && d == 1) {
    AdjustPointsXZ(180);
    return;
  }
  if (e == kExecutionTop && n == 2 && a == 0 && r == 1 && d == 1) {
    AdjustPointsYZ(90);
    AdjustPointsXY(180);
    return;
  }
  // The turn by (rotation, direction): about X in a plan, about Y otherwise.
  static constexpr double kTurns[4][2] = {{0, 180}, {-90, 90}, {-45, 45}, {-135, 135}};
  // Rotation codes outside the table leave the points unturned, as does the basic position 0, 0.
  if (r < 0 || r > 3 || (r == 0 && d == 0)) return;
  // Rotation 1 with direction 0 gives -90, used as it is about X in a plan and as +90 about Y for
  // a standing chamber.
  const double t = kTurns[r][d != 0 ? 1 : 0];
  if (a == 0) AdjustPointsYZ(t);
  else AdjustPointsXZ(r == 0 ? t : -t);
}

int CCamera::DrawShape(int kind) {
  PlacePoints();
  // A negative kind asks for the layout alone, with nothing drawn.
  if (kind < 0) return 2;
  DrawPlan();
  return 2;
}

void CCamera::SetAxisCodes() {
  // Both spigots over the centre: points not laid out yet (a block just read) or a vertical
  // through-chamber; the layout settles which.
  if (chamber::NearInPlan(data.conn1, data.conn3) && chamber::NearInPlan(data.conn2, data.conn3)) UpdateGeometry(-1);
  LinkCodes();
}

void CCamera::LinkCodes() {
  const CElemConn &c1 = data.conn1, &c2 = data.conn2, &c3 = data.conn3;
  const double a1 = dt::AngleOf(c1.x, c1.y, c3.x, c3.y), a2 = dt::AngleOf(c2.x, c2.y, c3.x, c3.y);
  const bool away1 = chamber::PlanDistance(c1, c3) > chamber::kSame, away2 = chamber::PlanDistance(c2, c3) > chamber::kSame;
  // Directions point outwards, hence the half turn added to an angle that runs towards the centre.
  // An inlet at (0, 0) with the centre at (250, 0) gets 180. A spigot over the centre has no plan
  // direction and borrows the other one's inward angle.
  data.conn1.direction = ChamberAngle360(away1 ? a1 + 180 : a2);
  data.conn2.direction = ChamberAngle360(away2 ? a2 + 180 : a1);
  // The link code is 1 for a spigot above the centre, -1 below it, 0 for a level one and 2 for one
  // that is both offset and sloping.
  const auto link = [&c3](const CElemConn& c) -> std::int16_t {
    if (chamber::NearInPlan(c, c3)) return c.z > c3.z ? 1 : -1;
    return std::fabs(c.z - c3.z) >= chamber::kSame ? 2 : 0;
  };
  data.conn1.axisCode = link(c1);
  data.conn2.axisCode = link(c2);
}

double CCamera::DirectionAngle() const {
  // The factor counts half turns: -0.5 takes 90 degrees off the stored angle, so 30 becomes -60.
  // The sum is not brought into 0 to 360.
  double f = data.anchor == 2 ? 1 : 0;
  if (data.variant == kExecutionSide) f = data.axis == 0 && data.anchor == 1 ? 0 : -0.5;
  if (data.variant == kExecutionTop && data.anchor == 2) f = data.axis == 0 && data.orientation == 1 ? -1.5 : 1;
  return data.angle + 180 * f;
}

bool CCamera::ConnectionAccepted(const ParamTest& c) const {
  // Sloping connections, code 2, are refused along with radial fans.
  if (std::abs(c.axisCode) > 1 || c.type == types::kRadialFan) return false;
  const double anchorHeight = data.anchor == 2 ? data.conn2.height : data.conn1.height;
  // Round fits round and rectangular fits rectangular; the sizes themselves are not compared.
  return (c.b < chamber::kSame) == (anchorHeight < chamber::kSame);
}

int CCamera::FitGeometry(const ParamTest& c) {
  // The snap took the connection's section into the anchored end: the chamber keeps its own.
  data.conn1.width = backup.conn1.width, data.conn1.height = backup.conn1.height;
  data.conn2.width = backup.conn2.width, data.conn2.height = backup.conn2.height;
  // The rotation must be back before the sections are read, because EffectiveSections uses it to
  // undo the turn in the stored sizes.
  data.orientation = backup.orientation;
  double s[6];
  EffectiveSections(data, s[0], s[1], s[2], s[3], s[4], s[5]);
  const int v = c.axisCode, n = data.anchor == 2 ? 2 : 1;
  const double theta = c.direction;
  // 1 when anchored at the inlet, 0 at the outlet; the codes below are mirrored between the two
  // ends through it.
  const std::int16_t first = n == 1 ? 1 : 0;
  switch (data.variant) {
    case kExecutionBack:
      data.angle = n == 1 ? theta : theta + 180;
      data.axis = static_cast<std::int16_t>(std::abs(v) == 1 ? 1 : 0);
      if (v == -1) data.direction = first;
      if (v == 1) data.direction = static_cast<std::int16_t>(1 - first);
      break;
    case kExecutionSide:
    case kExecutionTop: {
      const bool side = data.variant == kExecutionSide;
      data.angle = n == 1 ? theta : theta + (side ? 270 : 90);
      // Tests the axis code as it was before the fit, so it has to come ahead of the branches that
      // change it.
      if (!side && v == 0 && n == 2 && data.axis == 1) data.angle = theta + 180;
      const CElemConn& own = n == 2 ? data.conn2 : data.conn1;
      // For a rectangular vertical connection whose second side is the longer, a quarter turn
      // lines the chamber's section up with it.
      if (c.b > c.a + chamber::kSame && std::abs(v) == 1 && own.height > chamber::kSame) data.angle += 90;
      const std::int16_t axisBefore = data.axis;
      if (v == -1) {
        if (side) data.orientation = 1;
        else data.orientation = first;
        // The outlet stands at right angles to the body, so a vertical connection at the inlet
        // stands the body up (1) while one at the outlet leaves it lying (0).
        data.axis = data.direction = first;
      } else if (v == 0) {
        if (side) data.axis = static_cast<std::int16_t>(n == 2 && data.orientation == 1 ? 1 : 0);
        else if (n == 2) data.orientation = static_cast<std::int16_t>(data.axis == 0 ? 1 : 0);
        else data.axis = 0;
        // A chamber brought down from standing to lying drops rotation 1, which belonged to the
        // standing position.
        if (axisBefore != 0 && data.axis == 0 && data.orientation == 1) data.orientation = 0;
      } else if (v == 1) {
        data.orientation = static_cast<std::int16_t>(side ? 1 : 0);
        data.axis = first;
        data.direction = static_cast<std::int16_t>(1 - first);
      }
      break;
    }
    default:
      break;
  }
  SetRequestMenu();
  // Writes the table sizes back turned for the new rotation code; without this the width and
  // height would stay as the old code had them.
  SetSections(data, s[0], s[1], s[2], s[3], s[4], s[5]);
  return 1;
}

void CCamera::SetRequestMenu() {
  if (chamber::NearInPlan(data.conn1, data.conn3) && chamber::NearInPlan(data.conn2, data.conn3)) UpdateGeometry(-1);
  const bool hasElements = SystemHasElements() != 0;
  const bool free = !hasElements || data.optionFlag == 1;
  const bool test = free || distributor;
  const bool r = CanRotate(false, test);
  const bool t = CanTurn(data, false, test);
  // Picks one of four menus by what is possible: with (863, 867, 850, 849), a chamber that can
  // rotate but not turn gets 850.
  const auto pick = [r, t](int both, int turnOnly, int rotateOnly, int none) {
    return r && t ? both : t ? turnOnly : r ? rotateOnly : none;
  };
  const CElemConn& anchorConn = data.anchor == 2 ? data.conn2 : data.conn1;
  const bool atCentre = chamber::NearInPlan(anchorConn, data.conn3);
  const bool anchorRect = anchorConn.height >= chamber::kSame;
  const bool snapOn = angleInputShown != 0;
  // Besides choosing between the menus for snapping on and off, this copies the displayed angle
  // setting into the block.
  const auto snapMenu = [&](int on1, int on2, int on3, int on4, int off1, int off2, int off3, int off4) {
    data.angleInput = angleInputShown;
    return snapOn ? pick(on1, on2, on3, on4) : pick(off1, off2, off3, off4);
  };
  if (!hasElements) {
    menu = distributor ? pick(912, 909, 910, 911) : pick(863, 867, 850, 849);
  } else if (distributor) {
    menu = snapMenu(905, 906, 907, 908, 901, 902, 903, 904);
  } else if (data.optionFlag == 1) {
    if (atCentre && data.variant != kExecutionBack && anchorRect) menu = pick(893, 894, 895, 864);
    else if (atCentre) menu = snapMenu(889, 870, 891, 866, 888, 869, 890, 865);
    else menu = pick(863, 867, 850, 849);
  } else if (!atCentre) {
    // No angle snapping while the chamber hangs on a spigot away from its centre.
    angleInputShown = data.angleInput;
    data.angleInput = 0;
    menu = pick(851, 852, 868, 848);
  } else if (data.variant == kExecutionNone && anchorRect) {
    menu = pick(892, 857, 900, 853);
  } else {
    menu = snapMenu(897, 862, 899, 860, 896, 861, 898, 859);
  }
}

bool CCamera::SameEnd3(const CElemData& record) {
  if (data.variant != kExecutionBack || data.axis == 0) return CElement::SameEnd3(record);
  constexpr double kNear = 10;
  // For a standing through-chamber the axis point is compared, each coordinate on its own: a
  // difference of 9 matches, 10 does not.
  return std::fabs(data.axisX - record.axisX) < kNear && std::fabs(data.axisY - record.axisY) < kNear &&
         std::fabs(data.axisZ - record.axisZ) < kNear;
}

void CCamera::ToggleAxis() {
  double s[6];
  EffectiveSections(data, s[0], s[1], s[2], s[3], s[4], s[5]);
  // The outgoing codes are kept for the way back, so each position of the axis has its own
  // direction and, except for a back outlet, its own rotation.
  std::swap(data.direction, rememberedDirection);
  if (data.variant != kExecutionBack) std::swap(data.orientation, rememberedRotation);
  data.axis = static_cast<std::int16_t>(data.axis == 0 ? 1 : 0);
  SetRequestMenu();
  SetSections(data, s[0], s[1], s[2], s[3], s[4], s[5]);
}

void CCamera::Rotate() {
  ToggleRotation(data);
  OnParamChange(6);
}

int CCamera::OnMenuCommand(int command) {
  return CElement::OnMenuCommand(command == kChamberParamsCommand ? 1 : command);
}

}  // namespace vent::equip

/*
 * Models the axial fan from its catalogue row to its drawing, dialog and flexible inserts.
 * ApplyRow turns the row into block sizes, PlacePoints lays the connections out on a local axis,
 * OrientPoints brings them into the current view, and DrawShape draws from the result. The axis,
 * orientation and direction codes in `data` select the view throughout. The stored block carries
 * the whole row, so a fan read back gets its sizes by applying that row again.
 */
#include "vediruvavor/equipment/axial_fan.h"

#include <cmath>
#include <cstring>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/flex_inserts.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/equipment/equipment_dialog_hooks.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"

namespace vent::equip {
namespace {

constexpr int kViewMain = 15, kViewLeft = 16, kViewBack = 17, kViewRight = 18;
constexpr double kMatch = 0.1;
// The preview draws every fan at one size.
constexpr double kPreviewD = 400, kPreviewLength = 250, kPreviewHeight = 486, kPreviewWidth = 400;


}  // namespace

bool ShowVentOsDlg(int mode, CElemData& block, CRecordVentOs& row) {
  return RunDialog(EquipmentDialogs().axialFan, mode, block, row);
}

CVentOs::CVentOs() {
  // The type is set before InitTypeName, which takes no argument and so can only work from the
  // object's own state.
  type = types::kAxialFan;
  InitTypeName();
  row.kIsp = -1;
  row.kNazn = -1;
}

void CVentOs::ApplyRow() {
  // N_Vent is kept in hundredths: 6.3 gives 630.5 before the conversion to a whole number, and
  // ShowStoredParams compares it through variant * 0.01.
  data.variant = static_cast<std::int16_t>(libkit::WholeOr0<int>(row.N_Vent * 100.0 + 0.5));
  data.conn1.width = data.conn2.width = row.D;
  data.conn1.height = data.conn2.height = 0;
  // The row's letters do not match the block's names: H is the casing's length along the axis, L
  // the full height from the stand's foot to the casing's top, B the stand's width.
  data.length = row.H;
  data.dimension2 = row.L;
  data.dimension3 = row.B;
  data.massPerMetre = row.m;
  SetFieldText(data.text1, sizeof data.text1, FieldText(row.MK_VENT, sizeof row.MK_VENT));
  SetFieldText(data.text2, sizeof data.text2, FieldText(row.MK_Motor, sizeof row.MK_Motor));
}

void CVentOs::PlacePoints() {
  data.conn1.y = data.conn1.z = data.conn2.y = data.conn2.z = 0;
  // Seen from the back the fan runs to the left: with anchor 1 and length 250, connection 2 stands
  // at x = -250 instead of 250.
  const double s = data.axis == 0 && data.orientation == 1 && data.direction == 1 ? -1.0 : 1.0;
  if (data.anchor < 1 || data.anchor > 2) data.anchor = 1;
  if (data.anchor == 1) {
    data.conn1.x = 0;
    data.conn2.x = s * data.length;
  } else {
    data.conn2.x = 0;
    data.conn1.x = -s * data.length;
  }
  const double d = data.conn1.width;
  // Connection 3 lies half a diameter off the axis in Y and the axis point half a diameter off in
  // Z, so that one of them gives DrawImpeller its width whichever way the fan is seen.
  data.conn3.x = data.conn2.x;
  data.conn3.y = sideSign * d / 2;
  data.conn3.z = data.conn2.z;
  data.axisX = data.conn2.x;
  data.axisY = data.conn2.y;
  data.axisZ = d / 2;
}

void CVentOs::OrientPoints() {
  // The adjustments below work on the points in place, so every pass starts from fresh local
  // coordinates; otherwise repeated redraws would add up their turns.
  PlacePoints();
  if (data.axis == 1) {
    data.conn1.direction = data.conn2.direction = 0;
  } else {
    data.conn1.direction = Angle12() + 180;
    // The two ends face opposite ways along the line from connection 1 to 2; seen along the axis
    // they have no direction in the drawing and both get 0.
    data.conn2.direction = Angle12();
  }
  if (data.axis == 1 || data.orientation != 0) AdjustPointsYZ(-90);
  // In a plan the axis lies in the plan's plane, from the base point towards the second pick: the
  // casing is its D x L outline between the connections.
  if (InPlan()) return;
  if (data.axis == 1 || data.orientation != 1) AdjustPointsXZ(data.direction ? -90 : 90);
}

void CVentOs::SetAxisCodes() {
  if (data.axis == 0) {
    data.conn1.axisCode = data.conn2.axisCode = 0;
    return;
  }
  // Seen along the axis the ends carry opposite signs, and the direction code decides which of
  // them is positive.
  data.conn1.axisCode = static_cast<std::int16_t>(data.direction ? 1 : -1);
  data.conn2.axisCode = static_cast<std::int16_t>(data.direction ? -1 : 1);
}

int CVentOs::DrawShape(int kind) {
  OrientPoints();
  SetAxisCodes();
  // A negative kind refreshes the points and axis codes without drawing anything.
  if (kind >= 0) {
    if (data.axis == 1) DrawFront();
    else DrawSide();
  }
  return 2;
}

void CVentOs::DrawFront() const {
  const double d = data.conn1.width, h = data.dimension2, b = data.dimension3;
  dt::Circle(0, 0, d / 2, lineStyle);
  // The foot lies h - d/2 below the casing's centre: diameter 400 and height 486 put it at -286.
  const double foot = -(h - d / 2);
  DrawGuardedLine(-d / 2, 0, -b / 2, foot, lineStyle);
  DrawGuardedLine(-b / 2, foot, b / 2, foot, lineStyle);
  DrawGuardedLine(b / 2, foot, d / 2, 0, lineStyle);
  dt::Circle(data.conn1.x, data.conn1.y, 0.001, 1);
}

void CVentOs::DrawSide() const {
  const double d = data.conn1.width, h = data.dimension2;
  const CElemConn &c1 = data.conn1, &c2 = data.conn2;
  DrawSegmentOutline(c1.x, c1.y, c2.x, c2.y, d, true, true, true, true, 1);
  // The third point has to be the one that lies d/2 off the axis in this view: the axis point in
  // an elevation, connection 3 in a plan.
  if (data.orientation != 0) DrawImpeller(c1.x, c1.y, c2.x, c2.y, data.axisX, data.axisY);
  else DrawImpeller(c1.x, c1.y, c2.x, c2.y, data.conn3.x, data.conn3.y);
  // The stand's legs belong to the elevation; in a plan they would lie under the casing.
  if (data.orientation == 0) return;
  for (const CElemConn* c : {&c1, &c2}) DrawGuardedLine(c->x, c->y - d / 2, c->x, c->y - (h - d / 2), lineStyle);
}

// Draws two lines along the axis joined by two crossing diagonals. The sign spans two thirds of
// the length and, as p3 lies d/2 off the axis, two thirds of the diameter: a 250 long casing of
// diameter 400 gets corners 83.3 either side of the middle and 133.3 either side of the axis.
void DrawImpeller(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double a = dt::AngleOf(x1, y1, x2, y2);
  const double l = Hypot(x2 - x1, y2 - y1);
  const double r = 4.0 / 3.0 * Hypot(x3 - x2, y3 - y2);
  const dt::MathPoint m = dt::MovePoint(x1, y1, a, l / 2);
  const dt::MathPoint q1 = dt::MovePoint(m.x, m.y, a, l / 3);
  const dt::MathPoint q2 = dt::MovePoint(m.x, m.y, a + 180, l / 3);
  const dt::MathPoint q1p = dt::MovePoint(q1.x, q1.y, a + 90, r / 2), q2p = dt::MovePoint(q2.x, q2.y, a + 90, r / 2);
  const dt::MathPoint q1m = dt::MovePoint(q1.x, q1.y, a - 90, r / 2), q2m = dt::MovePoint(q2.x, q2.y, a - 90, r / 2);
  DrawGuardedLine(q1p.x, q1p.y, q2p.x, q2p.y, 1);
  DrawGuardedLine(q2p.x, q2p.y, q1m.x, q1m.y, 1);
  DrawGuardedLine(q1m.x, q1m.y, q2m.x, q2m.y, 1);
  DrawGuardedLine(q2m.x, q2m.y, q1p.x, q1p.y, 1);
}

std::int32_t CVentOs::BuildPreview(const CElemData& block) {
  // The block replaces the object's own data and the fixed sizes then overwrite it, so the preview
  // needs a fan whose data is not wanted afterwards.
  data = block;
  if (data.axis == 0) data.anchor = 1;
  data.conn1.width = data.conn2.width = kPreviewD;
  data.length = kPreviewLength;
  data.dimension2 = kPreviewHeight;
  data.dimension3 = kPreviewWidth;
  const double s = 1.8 * kPreviewD;
  const std::int32_t group = dt::NewGroup(1);
  const bool shifted = data.axis == 0;
  if (shifted) {
    // Centres the casing on the origin. From anchor 1 it runs to +250, or to -250 seen from the
    // back, hence a shift of -125 or +125; the sign must agree with PlacePoints. Seen along the
    // axis it is centred already.
    const double c = data.direction == 1 && data.orientation == 1 ? 1.0 : -1.0;
    dt::Mtr(c * data.length * 0.5, 0, 0, 1.0);
  }
  DrawShape(1);
  if (shifted) dt::DeleteMtr();
  // Four tiny circles give every view the same extent: with s = 720 they stand at x = -360 and 360
  // and at y = -396 and 324, lower down to leave room for the stand.
  for (const auto& [x, y] : {std::pair{-s / 2, 0.0}, {s / 2, 0.0}, {0.0, -0.55 * s}, {0.0, 0.45 * s}})
    dt::Circle(x, y, 0.0001, 2);
  dt::EndGroup();
  return group;
}

void CVentOs::SetRequestMenu() {
  // A section offers the choice of side view instead of an angle, so an angle left from a plan is
  // cleared.
  if (IsSectionView(CurrentViewRecord())) {
    data.angleInput = 0;
    data.angle = 0;
    menu = kMenuSideViews;
  } else if (SystemHasElements() == 0) {
    menu = kMenuParamsAnchor;
  } else {
    menu = data.angleInput ? kMenuAngleOff : kMenuAngleOn;
  }
}

// Main and back are elevations across the axis, left and right look along it. Orientation is 1 in
// all four, so no command leads to a plan, and an unknown one changes nothing.
void CVentOs::SetView(int command) {
  switch (command) {
    case kViewMain:
      data.axis = 0, data.orientation = 1, data.direction = 0;
      break;
    case kViewLeft:
      data.axis = 1, data.orientation = 1, data.direction = 0;
      break;
    case kViewBack:
      data.axis = 0, data.orientation = 1, data.direction = 1;
      break;
    case kViewRight:
      data.axis = 1, data.orientation = 1, data.direction = 1;
      break;
    default:
      break;
  }
}

std::vector<std::uint8_t> CVentOs::WriteBlock() const { return FanBlockBytes(macro, data, row); }

void CVentOs::ReadBlock(std::span<const std::uint8_t> bytes) {
  // A block that is not accepted leaves the current macro record and row as they were.
  if (!TakeFanBlock(bytes, stored_)) return;
  // The stored angle is where the fan stands: 0 as placed in a section, a riser's run, or where the
  // host's turn or mirror of the drawing left it. An edit must not turn it back.
  macro = stored_.macro;
  row = stored_.row;
}

void CVentOs::UnpackTail() {
  // Needs ReadBlock first: the sizes come from `row`, and connection 3, which ApplyRow leaves
  // alone, from the stored block.
  ApplyRow();
  RestoreConn3(stored_, data);
}

bool CVentOs::Place() {
  if (IsSectionView(CurrentViewRecord())) cursorY = data.y;
  // The inserts are built from copies of `data`, so they wait until the fan itself is placed; a
  // failed placement adds none.
  if (!CElement::Place()) return false;
  AddFlexInserts();
  return true;
}

void CVentOs::AddFlexInserts() {
  if (data.optionFlag != 0) return;
  CElemData first = data;
  first.anchor = 1;
  CInsertCir insert1;
  insert1.drawIntoDocument = drawIntoDocument;
  // If the first insert cannot be set up, the second is not tried and the connections are not
  // rebuilt.
  if (!insert1.InitFromRecord(type, first)) return;
  CElemData second = data;
  second.anchor = 1;
  // The whole point and its link word: seen along its axis in a section the fan's ends differ in
  // depth alone, and the second insert stands at the far one, running away from the casing.
  second.conn1.x = data.conn2.x;
  second.conn1.y = data.conn2.y;
  second.conn1.z = data.conn2.z;
  second.conn1.axisCode = data.conn2.axisCode;
  // The copy still holds connection 1's direction; half a turn makes it point out of the far end.
  if (data.axis == 0) second.conn1.direction += 180;
  CInsertCir insert2;
  insert2.drawIntoDocument = drawIntoDocument;
  insert2.InitFromRecord(type, second);
  if (Frame* f = LoadedFrame(); f != nullptr && CurrentCommand(*f) != nullptr) CurrentCommand(*f)->RebuildConnections();
}

bool CVentOs::ShowDialog(int mode) {
  // The sizes and texts are taken from the row only after the dialog is accepted.
  if (!ShowVentOsDlg(mode, data, row)) return false;
  ApplyRow();
  return true;
}

void CVentOs::ShowStoredParams(const CElemData& block) {
  data = block;
  row.H = static_cast<float>(block.length);
  row.D = static_cast<float>(block.conn1.width);
  row.L = static_cast<float>(block.dimension2);
  row.B = static_cast<float>(block.dimension3);
  const std::string mk = FieldText(block.text1, sizeof block.text1);
  const std::string motor = FieldText(block.text2, sizeof block.text2);
  SetFieldText(row.MK_VENT, sizeof row.MK_VENT, mk);
  SetFieldText(row.MK_Motor, sizeof row.MK_Motor, motor);
  std::vector<CRecordVentOs> rows;
  if (!fit::ReadCatalogRows(types::kAxialFan, rows)) return;
  for (const CRecordVentOs& r : rows) {
    const std::string rowMk = FieldText(r.MK_VENT, sizeof r.MK_VENT);
    const std::string rowMotor = FieldText(r.MK_Motor, sizeof r.MK_Motor);
    // The block's texts need only contain the row's, so a stored text with additions still finds
    // its row.
    if (mk.find(rowMk) == std::string::npos || motor.find(rowMotor) == std::string::npos) continue;
    if (std::fabs(r.N_Vent - block.variant * 0.01) >= kMatch) continue;
    if (std::fabs(r.D - row.D) >= kMatch || std::fabs(r.L - row.L) >= kMatch || std::fabs(r.B - row.B) >= kMatch)
      continue;
    // The first row that agrees in the texts, N_Vent, D, L and B is shown; H is not compared.
    row = r;
    ShowDialog(10);
    return;
  }
}

double CVentOs::HeightAboveFloor(double floorLevel, bool sectionView) const {
  const double anchor = sectionView ? data.y : data.z;
  // L - D/2 is the drop from the axis to the foot: an axis at 3000 over floor 0 with L 486 and D
  // 400 gives 2714. It is read from `row`, which therefore has to be filled.
  return anchor - floorLevel - (row.L - row.D / 2);
}

}  // namespace vent::equip

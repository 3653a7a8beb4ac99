/*
 * Places, draws and previews fans mounted in a duct, rectangular or round. The catalogue row
 * drives the rest: ApplyRow copies it into the data block after the dialog and after a block is
 * read, and DrawShape then sets the connections through PlacePoints, OrientPoints and
 * SetAxisCodes, in that order, before it draws one of three views. While the cursor moves,
 * SnapToElement looks for a free end through FreeEndAt and takes its height and direction, or
 * leaves a fan meant for a cut-in to SnapToDuct. Place uses the height saved before the first snap
 * when the fan ends up standing free.
 */
#include "vediruvavor/equipment/duct_fans.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vediruvavor/elements/flex_inserts.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "vediruvavor/equipment/equipment_dialog_hooks.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/equipment/fan_spec_text.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "vediruvavor/base/scheme_drawing.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"
#include "libkit/plane_geometry.h"

namespace vent::equip {
namespace {

constexpr int kDuctFanName = 2552;
constexpr int kDirectionCommand = 8;
constexpr int kMenuCutIn = 852, kMenuFreeAxis = 867, kMenuFreeRect = 850, kMenuFree = 849;
constexpr int kMenuAngleOnAxis = 870, kMenuAngleOnRect = 891, kMenuAngleOnSquare = 866;
constexpr int kMenuAngleOffAxis = 869, kMenuAngleOffRect = 890, kMenuAngleOffSquare = 865;
// The preview scales the row so that A of a rectangular fan, or D of a round one, gets this size.
constexpr double kPreviewSize = 600;


// Scaling by 100 keeps two decimals of the fan number in a whole field, so 3.15 is stored as 315;
// 16 bits hold numbers up to 327.67.
std::int16_t FanNumber(float n) { return static_cast<std::int16_t>(libkit::WholeOr0<int>(n * 100.0 + 0.5)); }

}  // namespace

// On a false answer ShowDialog skips ApplyRow, so the geometry stays that of the row last applied.
bool ShowVentCnlDlg(int mode, CElemData& block, CRecordVentCnl& row) {
  return RunDialog(EquipmentDialogs().rectDuctFan, mode, block, row);
}

bool ShowVentCnlDlg2(int mode, CElemData& block, CRecordVentCnl2& row) {
  return RunDialog(EquipmentDialogs().roundDuctFan, mode, block, row);
}

// --- the family ---

CVentCnlX::CVentCnlX() {
  reverseOnDuct = 0;
  takeDuctSize = 0;
}

// Expects the fan as PlacePoints leaves it, lying along x. The roll about that axis has to come
// first: after the XZ turn the axis no longer lies along x, and the same roll would swing the fan
// instead. Direction 1 reverses the XZ turn, 90 degrees for the end view and 45 for the
// axonometric one.
void CVentCnlX::OrientPoints() {
  if (data.orientation == 1) AdjustPointsYZ(-90);
  const double sign = data.direction == 1 ? -1.0 : 1.0;
  if (data.axis == 1) AdjustPointsXZ(90 * sign);
  else if (data.axis == 2) AdjustPointsXZ(45 * sign);
}

// Rebuilds the connections from scratch on each call, so the turns never add up from one drawing
// to the next.
int CVentCnlX::DrawShape(int kind) {
  if (data.conn1.width > 0.1) NormalizeSection(data, data.conn1);
  takeDuctSize = 0;
  PlacePoints();
  OrientPoints();
  if (data.axis == 0) {
    // Connection 1 faces back along the axis and connection 2 forward, so both point out of the
    // fan. The other views store 0 and describe the ends by their axis codes.
    data.conn1.direction = Angle12() + 180;
    data.conn2.direction = Angle12();
  } else {
    data.conn1.direction = data.conn2.direction = 0;
  }
  SetAxisCodes();
  // A negative kind is a request for geometry alone: the connections are up to date by now and
  // nothing is drawn.
  if (kind < 0) return 2;
  if (data.axis == 0) {
    DrawPlan();
  } else if (data.axis == 1) {
    DrawEnd();
    dt::Circle(data.conn1.x, data.conn1.y, 0.01, lineStyle);
    dt::Circle(data.conn2.x, data.conn2.y, 0.01, lineStyle);
  } else {
    DrawAxon();
  }
  return 2;
}

// Needs the heights after OrientPoints. In the end view the higher connection gets 1 and the lower
// -1: with z 0 at connection 1 and 500 at connection 2 the codes are -1 and 1. The axonometric
// view has fixed codes whatever the direction.
void CVentCnlX::SetAxisCodes() {
  std::int16_t a = 0, b = 0;
  if (data.axis == 2) {
    a = -2, b = 2;
  } else if (data.axis == 1) {
    const bool firstHigher = data.conn1.z > data.conn2.z;
    a = firstHigher ? 1 : -1;
    b = firstHigher ? -1 : 1;
  }
  data.conn1.axisCode = a;
  data.conn2.axisCode = b;
}

// Compares the kind of section, not its size: a second side b under 0.1 stands for a round end.
// Another fan is refused, and so is any joint while connection 3 is the anchor.
bool CVentCnlX::ConnectionAccepted(const ParamTest& c) const {
  if (IsFanType(c.type) || data.anchor == 3) return false;
  return Rectangular() ? c.b >= 0.1 : c.b <= 0.1;
}

// Switches the cut-in off first if the system has no duct of this section, because the cut-in
// outranks the other menus. After that an empty system comes before the angle input, and a view
// other than the plan before unequal sides.
void CVentCnlX::SetRequestMenu() {
  if (Rectangular() ? !HasRectDucts() : !HasRoundDucts()) data.insertIntoDuct = 0;
  const bool differ = Rectangular() && std::fabs(data.conn1.width - data.conn1.height) > 0.1;
  if (data.insertIntoDuct) menu = kMenuCutIn;
  else if (SystemHasElements() == 0) menu = data.axis != 0 ? kMenuFreeAxis : differ ? kMenuFreeRect : kMenuFree;
  else if (data.angleInput) menu = data.axis != 0 ? kMenuAngleOnAxis : differ ? kMenuAngleOnRect : kMenuAngleOnSquare;
  else menu = data.axis != 0 ? kMenuAngleOffAxis : differ ? kMenuAngleOffRect : kMenuAngleOffSquare;
}

int CVentCnlX::OnParamChange(int command) {
  if (command == kDirectionCommand && data.axis != 1) {
    // OnMenuCommand has turned the direction flag already; a fan in a duct turns on it too.
    if (data.insertIntoDuct) {
      // The angle may grow past 360 here; Place reduces it before testing whether the fan lies
      // level.
      reverseOnDuct = reverseOnDuct ? 0 : 1;
      data.angle += 180;
    }
  }
  return 1;
}

// Called after each accepted dialog but acts on the first one, so an angle set later survives
// reopening the dialog. The flag is set before the editing test, which lets a fan under editing
// keep its angle for good.
void CVentCnlX::ResetAngleOnce() {
  if (angleResetDone) return;
  angleResetDone = 1;
  Frame* f = LoadedFrame();
  if (f != nullptr && f->editing != 0) return;
  if (IsSectionView(CurrentViewRecord())) data.angle = 0;
}

double CVentCnlX::HeightAboveFloor(double floorLevel, bool sectionView) const {
  // In a section view the drawing's y is the height; in the other views the height is z.
  return (sectionView ? data.y : data.z) - floorLevel;
}

// Rely on c after a true answer only. Without a frame or a running command there is no system to
// search and the answer is false.
bool CVentCnlX::FreeEndAt(double x, double y, ParamTest& c) const {
  CMainVent* command = LoadedFrame() != nullptr ? CurrentCommand(*LoadedFrame()) : nullptr;
  return command != nullptr && command->FindConnection(c, x, y) && CanFitConnection(c);
}

// False means the fan follows the cursor freely. The data is backed up before anything changes,
// and during placing a cut-in fan is accepted at once, as PlacementAccepted breaks the duct.
bool CVentCnlX::SnapToElement(double x, double y, bool fit) {
  if (!SystemHasElements()) return false;
  backup = data;
  if (data.insertIntoDuct && placing) return true;
  ParamTest c{};
  const bool freeEnd = FreeEndAt(x, y, c);
  if (data.insertIntoDuct) {
    // Only the inside of a duct is broken: at a free end of the system the fan joins that end.
    if (!freeEnd) return SnapToDuct(x, y, fit ? 1 : 0);
    ductUnderCursor = 0;
    needsDialog = 0;
  } else if (!freeEnd) {
    SetRequestCursor(false);
    return false;
  }
  PositionChanged(c.x, c.y, c.z);
  data.x = c.x, data.y = c.y;
  // Saved on the first snap only, since a later one would save the height of the previous
  // connection. A fan at 2500 that touches an end at 3000 and is then placed free goes back to
  // 2500 in Place.
  if (!savedHeightValid) {
    savedHeight = data.z;
    savedHeightValid = 1;
  }
  data.z = c.z;
  // Only 0 counts as a refusal; the -1 of FitGeometry lets the snap stand.
  if (fit && FitGeometry(c) == 0) {
    SetRequestCursor(false);
    DeletePhantom();
    return false;
  }
  SetRequestCursor(true);
  return true;
}

int CVentCnlX::FitGeometry(const ParamTest& c) {
  data.angle = c.direction;
  if (Rectangular() && data.conn1.height > 0.1 && std::fabs(c.a - c.b) > 0.1)
    data.orientation = static_cast<std::int16_t>(c.a > c.b ? 0 : 1);
  // Before the turn the body lies at positive x for anchor 1 and at negative x for anchor 2, so
  // the two anchors need opposite directions to end on the same side of the joint. In the plan the
  // same is done by half a turn for anchor 2. Other axis codes keep the view and direction already
  // set.
  switch (c.axisCode) {
    case -1:
      data.axis = 1;
      data.direction = data.anchor != 2 ? 1 : 0;
      break;
    case 0:
      data.axis = 0;
      if (data.anchor == 2) data.angle -= 180;
      break;
    case 1:
      data.axis = 1;
      data.direction = data.anchor != 1 ? 1 : 0;
      break;
    default:
      break;
  }
  // The view may have changed above, and the menu depends on it.
  SetRequestMenu();
  return -1;
}

bool CVentCnlX::PlacementAccepted(double x, double y) {
  // A rectangular fan goes through the break routine with or without the cut-in, while a round one
  // without it is accepted directly. The round fan also hands over the distance that belongs to
  // connection 3.
  if (Rectangular()) return BreakDuctForInsert(x, y, 2, 0, data.length, 0, 0);
  if (!data.insertIntoDuct) return true;
  return BreakDuctForInsert(x, y, 2, 3, data.length, Length23(), 0);
}

int CVentCnlX::OnCursorStep(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic) {
  ParamTest c{};
  if (dynamic || command != dt::kCommandPick || !data.insertIntoDuct || !SystemHasElements() || !FreeEndAt(*x, *y, c))
    return CElement::OnCursorStep(command, x, y, request, phantom, dynamic);
  // A pick on a free end is placed as a fan without the cut-in; the cut-in stays chosen for the next picks.
  const std::int32_t before = placedObject;
  // CElement's handling reads this flag through SnapToElement, Place and PlacementAccepted, so it
  // has to be off for the whole call.
  data.insertIntoDuct = 0;
  const int answer = CElement::OnCursorStep(command, x, y, request, phantom, dynamic);
  data.insertIntoDuct = 1;
  // A changed object number shows that the pick placed a fan. The flag is on again by now, so the
  // saved defaults keep the cut-in.
  if (placedObject != 0 && placedObject != before) SaveAsDefaults();
  return answer;
}

bool CVentCnlX::Place() {
  const bool section = IsSectionView(CurrentViewRecord());
  ParamTest c{};
  const bool connected = FreeEndAt(cursorX, cursorY, c);
  if (connected && !data.insertIntoDuct) {
    cursorX = c.x, cursorY = c.y;
    data.z = c.z;
  } else if (!connected && savedHeightValid) {
    data.z = savedHeight;  // free-standing after all: the height from before the snap
  }
  // A free rectangular fan is lifted by half its side, so that the height given counts for its
  // underside: a side of 400 lifts the axis by 200. In a section this applies to a fan within 1
  // degree of level, elsewhere to one whose two ends are equally high.
  double raisedY = 0, raisedZ = 0;
  if (!connected && !data.insertIntoDuct) {
    if (Rectangular()) {
      const double a = std::fmod(std::fabs(data.angle), 360.0);
      const bool level = a < 1 || std::fabs(a - 180) < 1 || a > 359;
      if (section && level) {
        raisedY = data.conn1.width / 2;
        cursorY = data.y + raisedY;
      } else if (section) {
        cursorY = data.y;
      } else if (std::fabs(data.conn1.z - data.conn2.z) < 0.1) {
        raisedZ = data.conn1.height / 2;
        data.z += raisedZ;
      }
    } else if (section) {
      cursorY = data.y;
    }
  }
  const bool placed = CElement::Place();
  // The lift is taken off after placing; otherwise each further fan would start half a side
  // higher.
  data.y -= raisedY;
  data.z -= raisedZ;
  return placed;
}

// The triangle is centred in the length and points at connection 2. Length 500 and side 400 give a
// height of 280, from 110 to 390 along the axis; at length 200 those 280 would not fit, so the
// height becomes 140.
void CVentCnlX::DrawFanSymbol(double x, double y, double length, double smallSide) const {
  double h = 0.7 * smallSide;
  if (h > length) h = 0.7 * length;
  const double a = dt::AngleOf(data.conn1.x, data.conn1.y, data.conn2.x, data.conn2.y);
  const dt::MathPoint base = dt::MovePoint(x, y, a, (length - h) / 2);
  const dt::MathPoint apex = dt::MovePoint(base.x, base.y, a, h);
  const dt::MathPoint left = dt::MovePoint(base.x, base.y, a + 90, 0.6 * h);
  const dt::MathPoint right = dt::MovePoint(base.x, base.y, a - 90, 0.6 * h);
  DrawGuardedLine(left.x, left.y, apex.x, apex.y, lineStyle);
  DrawGuardedLine(apex.x, apex.y, right.x, right.y, lineStyle);
  DrawGuardedLine(right.x, right.y, left.x, left.y, lineStyle);
}

// Draws with anchor 1, which puts connection 1 at the origin that the shifts below count from. The
// caller's anchor is marked in the picture and put back at the end, with values under 1 raised to
// 1.
std::int32_t CVentCnlX::DrawPreview(double width, double height) {
  const double s = 0.6 * Hypot(width, height);
  const int savedAnchor = data.anchor < 1 ? 1 : data.anchor;
  data.anchor = 1;
  const std::int32_t group = dt::NewGroup(1);
  const double a = data.conn1.width, l = data.length;
  if (data.axis != 0) {
    dt::Mtr(0, -a, 0, 1.0);
    DrawShape(1);
    DrawConnMark(*this, savedAnchor, 1, s, 0, true);
    dt::DeleteMtr();
    // The second picture needs the plan view and, for a rectangular fan, the other side of the
    // section, so the block is changed for one drawing and restored from this copy.
    const CElemData kept = data;
    data.axis = 0;
    if (Rectangular()) {
      data.orientation = static_cast<std::int16_t>(data.orientation ? 0 : 1);
      const double w = data.conn1.width;
      data.conn1.width = data.conn1.height;
      data.conn1.height = w;
    }
    // The gap is a tenth of the width for a long fan and the whole length for a short one: width
    // 600 gives 60 at length 1000 but 600 at length 600. Both placements fill the strip from g to
    // g + l, one upwards from g, the other downwards from g + l.
    const double g = (a + 0.1 > l ? l : 0.1 * a);
    if (data.direction) dt::Mtr(0, g + l, -90, 1.0);
    else dt::Mtr(0, g, 90, 1.0);
    DrawShape(1);
    DrawConnMark(*this, 1, 1, s, 0, true);
    DrawConnMark(*this, 2, 1, s, 0, true);
    dt::DeleteMtr();
    data = kept;
  } else {
    dt::Mtr(-l / 2, 0, 0, 1.0);
    DrawShape(1);
    DrawConnMark(*this, 1, 1, s, 0, true);
    // Connections 2 and 3 get marks of their own when more than 1 apart; closer together they
    // would overlap, so one mark stands for both and carries the chosen anchor.
    if (!Rectangular() && Hypot(data.conn2.x - data.conn3.x, data.conn2.y - data.conn3.y) > 1) {
      DrawConnMark(*this, 2, 1, s, 0, true);
      DrawConnMark(*this, 3, 2, s, 0, true);
    } else {
      DrawConnMark(*this, Rectangular() || savedAnchor == 1 ? 2 : savedAnchor, 1, s, 0, true);
    }
    dt::DeleteMtr();
  }
  const dt::MathPoint marks[4] = {{-width / 2, 0}, {width / 2, 0}, {0, -height / 2}, {0, height / 2}};
  MarkPoints4(marks);
  dt::EndGroup();
  data.anchor = static_cast<std::int16_t>(savedAnchor);
  return group;
}

void CVentCnlX::SpecText(std::string& name, std::string& designation, bool oneLine, bool grouped) const {
  // The field sizes come from CRecordVentCnl for both fans, so the same two fields of
  // CRecordVentCnl2 must keep equal sizes.
  FanSpecText(name, designation, oneLine, grouped, fit::TheText(kDuctFanName), Rectangular() ? 1 : 0,
              ShownField(RowMk(), sizeof(CRecordVentCnl::MK_VENT)), ShownField(RowMotor(), sizeof(CRecordVentCnl::MK_Motor)),
              RowPower(), RowSpeed());
}

// --- rectangular ---

CVentCnl::CVentCnl() {
  type = types::kDuctFan;
  InitTypeName();
  row.kNazn = row.Orient = -1;
}

void CVentCnl::ApplyRow() {
  data.variant = FanNumber(row.N_Vent);
  // Orientation 1 swaps the sides: A 600 and B 300 become width 300 and height 600.
  const bool turned = data.orientation == 1;
  data.conn1.width = data.conn2.width = turned ? row.B : row.A;
  data.conn1.height = data.conn2.height = turned ? row.A : row.B;
  data.length = row.L;
  data.massPerMetre = row.m;
  SetFieldText(data.text1, sizeof data.text1, FieldText(row.MK_VENT, sizeof row.MK_VENT));
  SetFieldText(data.text2, sizeof data.text2, FieldText(row.MK_Motor, sizeof row.MK_Motor));
}

void CVentCnl::PlacePoints() {
  CElemConn &c1 = data.conn1, &c2 = data.conn2;
  c1.y = c2.y = c1.z = c2.z = 0;
  // The anchor stands at x 0 and the other end one length away: anchor 2 with length 500 puts
  // connection 1 at -500.
  if (data.anchor == 2) c2.x = 0, c1.x = -data.length;
  else c1.x = 0, c2.x = data.length;
  const double h = c1.height;  // A when turned, B otherwise
  // Connection 3 lies on the face B wide: on top, or on the side once the turn below lays the fan
  // over, so that it stays on the outline the fan is drawn with.
  const double face = data.orientation == 1 ? c1.width : c1.height;
  data.conn3.x = c2.x;
  data.conn3.y = c2.y;
  data.conn3.z = thirdBelow ? -face / 2 : face / 2;
  data.axisX = c2.x;
  data.axisY = c2.y + h / 2;
  data.axisZ = 0;
}

void CVentCnl::DrawPlan() {
  const CElemConn &c1 = data.conn1, &c2 = data.conn2;
  DrawSegmentOutline(c1.x, c1.y, c2.x, c2.y, c1.width, true, true, true, true, lineStyle);
  const double w = c1.width, h = c1.height;
  // The smaller side sizes the sign, which keeps it inside the outline in both orientations.
  DrawFanSymbol(c1.x, c1.y, data.length, std::min(w, h));
}

void CVentCnl::DrawEnd() { DrawRectCentred(data.conn1.x, data.conn1.y, data.conn1.height, data.conn1.width); }

void CVentCnl::DrawAxon() {
  const CElemConn &c1 = data.conn1, &c2 = data.conn2;
  DrawDuctAxon({c1.x, c1.y, c1.z}, {c2.x, c2.y, c2.z}, c1.width, c1.height, true);
}

std::int32_t CVentCnl::BuildPreview(const CElemData& block, const CRecordVentCnl& shownRow) {
  data = block;
  row = shownRow;
  // The factor is taken before A is overwritten: A 300, B 200 and L 450 become 600, 400 and 900.
  // An A near zero is left unscaled, which avoids the division.
  if (row.A > 0.1f) {
    const float f = static_cast<float>(kPreviewSize / row.A);
    row.B *= f, row.L *= f;
    row.A = static_cast<float>(kPreviewSize);
  }
  ApplyRow();
  // Comes after ApplyRow, which would set the length back to the row's.
  if (data.length < data.conn1.width) data.length = data.conn1.width;
  return DrawPreview(1.2 * row.A, 1.4 * (row.A + data.length));
}

// --- round ---

CVentCnl2::CVentCnl2() {
  type = types::kRoundDuctFan;
  InitTypeName();
  row.kNazn = row.Set = row.Orient = -1;
}

void CVentCnl2::ApplyRow() {
  data.variant = FanNumber(row.N_Vent);
  data.conn1.width = data.conn2.width = row.d;
  // Height 0 marks the section as round, the same rule by which ConnectionAccepted knows a round
  // end.
  data.conn1.height = data.conn2.height = 0;
  data.length = row.L;
  data.dimension2 = row.D;
  data.dimension3 = row.A;
  // The distance from connection 2 back to connection 3, which PlacePoints passes to PlaceEnds.
  data.rowT = row.L3 + row.L4;
  data.massPerMetre = row.m;
  SetFieldText(data.text1, sizeof data.text1, FieldText(row.MK_VENT, sizeof row.MK_VENT));
  SetFieldText(data.text2, sizeof data.text2, FieldText(row.MK_Motor, sizeof row.MK_Motor));
}

void CVentCnl2::PlacePoints() {
  PlaceEnds(data.rowT);
  data.axisX = data.conn3.x;
  data.axisY = data.conn3.y;
  data.axisZ = data.conn1.width / 2;
}

void CVentCnl2::PlaceEnds(double s) {
  CElemConn &c1 = data.conn1, &c2 = data.conn2, &c3 = data.conn3;
  const double l = data.length;
  c1.y = c2.y = c1.z = c2.z = c3.z = 0;
  // With length 1000 and s 250, connections 1, 2 and 3 lie at 0, 1000 and 750 for anchor 1, at
  // -1000, 0 and -250 for anchor 2, and at -750, 250 and 0 for anchor 3.
  if (data.anchor == 2) {
    c2.x = 0, c1.x = -l, c3.x = -s;
  } else if (data.anchor == 3) {
    c3.x = 0, c2.x = s, c1.x = -(l - s);
  } else {
    c1.x = 0, c2.x = l, c3.x = l - s;
  }
  c3.y = 0.05;
}

void CVentCnl2::DrawPlan() {
  const double d = data.conn1.width, bigD = row.D, l = data.length;
  // The stations run from connection 1 to connection 2, and half holds the outline's half width at
  // each. Length 1000 with L1 and L4 100, L2 and L3 50 gives 0, 100, 150, 850, 900 and 1000.
  const double st[6] = {0, row.L1, row.L1 + row.L2, l - row.L3 - row.L4, l - row.L4, l};
  const double half[6] = {d / 2, d / 2, bigD / 2, bigD / 2, d / 2, d / 2};
  const double a = dt::AngleOf(data.conn1.x, data.conn1.y, data.conn2.x, data.conn2.y);
  const auto at = [&](double along, double across) {
    const dt::MathPoint p = dt::MovePoint(data.conn1.x, data.conn1.y, a, along);
    return dt::MovePoint(p.x, p.y, a + 90, across);
  };
  for (int side : {-1, 1})
    for (int i = 0; i < 5; ++i) {
      const dt::MathPoint p = at(st[i], side * half[i]), q = at(st[i + 1], side * half[i + 1]);
      DrawGuardedLine(p.x, p.y, q.x, q.y, lineStyle);
    }
  for (int i : {0, 5}) {
    const dt::MathPoint p = at(st[i], -d / 2), q = at(st[i], d / 2);
    DrawGuardedLine(p.x, p.y, q.x, q.y, lineStyle);
  }
  for (int i = 1; i <= 4; ++i) {
    // A part shorter than 1 would put two cross lines on top of each other, so the second is left
    // out. The line at station 3 reaches out to A where A exceeds the housing.
    if (st[i] < st[i - 1] + 1) continue;
    const double reach = i == 3 && row.A > bigD ? row.A / 2 : half[i];
    const dt::MathPoint p = at(st[i], -reach), q = at(st[i], reach);
    DrawGuardedLine(p.x, p.y, q.x, q.y, lineStyle);
  }
  DrawGuardedLine(data.conn1.x, data.conn1.y, data.conn2.x, data.conn2.y, 3);
  const dt::MathPoint start = at(st[2], 0);
  DrawFanSymbol(start.x, start.y, 0.9 * (st[3] - st[2]), d);
}

void CVentCnl2::DrawEnd() {
  const double x = data.anchor == 2 ? data.conn2.x : data.anchor == 3 ? data.conn3.x : data.conn1.x;
  const double y = data.anchor == 2 ? data.conn2.y : data.anchor == 3 ? data.conn3.y : data.conn1.y;
  const double d = data.conn1.width;
  dt::Circle(x, y, d / 2, lineStyle);
  if (std::fabs(row.D - d) > 0.1) dt::Circle(x, y, row.D / 2, lineStyle);
  if (row.A > row.D) dt::Circle(x, y, row.A / 2, lineStyle);
}

void CVentCnl2::DrawAxon() {
  const CElemConn &c1 = data.conn1, &c2 = data.conn2;
  // Measured in space, because the turned axis also runs in z and its length in the drawing plane
  // would be too short.
  const double l = libkit::Distance3D(c1.x, c1.y, c1.z, c2.x, c2.y, c2.z);
  const auto along = [&](double t) {
    Point3 p;
    PointAlong3D(c1.x, c1.y, c1.z, c2.x, c2.y, c2.z, t, p.x, p.y, p.z);
    return p;
  };
  // The housing is what the other four parts leave: 1000 less 100, 50, 50 and 100 is 700, drawn
  // from 150 to 850. The transitions stay open, and parts of 0.1 or less are skipped.
  const double d = c1.width, housing = l - row.L1 - row.L2 - row.L3 - row.L4;
  if (row.L1 > 0.1f) {
    const Point3 a = along(0), b = along(row.L1);
    DrawReducerAxonPts(&a, &b, d, 0, d, 0, true);
  }
  if (housing > 0.1) {
    const Point3 a = along(row.L1 + row.L2), b = along(row.L1 + row.L2 + housing);
    DrawReducerAxonPts(&a, &b, row.D, 0, row.D, 0, true);
  }
  if (row.L4 > 0.1f) {
    const Point3 a = along(row.L1 + row.L2 + housing + row.L3), b = along(l);
    DrawReducerAxonPts(&a, &b, d, 0, d, 0, true);
  }
}

std::int32_t CVentCnl2::BuildPreview(const CElemData& block, const CRecordVentCnl2& shownRow) {
  data = block;
  row = shownRow;
  if (row.D > 0.1f) {
    const float f = static_cast<float>(kPreviewSize / row.D);
    row.A *= f, row.d *= f, row.L *= f;
    row.D = static_cast<float>(kPreviewSize);
  }
  if (row.L < row.d) row.L = row.d;
  // Each end part that exists becomes a tenth of the length, so the housing keeps at least six
  // tenths and stays readable. This must precede ApplyRow, which derives the place of connection 3
  // from L3 and L4.
  const auto part = [&](float v) { return v > 0.1f ? 0.1f * row.L : v; };
  row.L1 = part(row.L1), row.L2 = part(row.L2), row.L3 = part(row.L3), row.L4 = part(row.L4);
  ApplyRow();
  if (data.length < data.conn1.width) data.length = data.conn1.width;
  const double bigD = row.D, plate = row.A;
  const double b = std::max(bigD, plate);
  return DrawPreview(1.2 * b, 1.4 * (b + data.length));
}

}  // namespace vent::equip

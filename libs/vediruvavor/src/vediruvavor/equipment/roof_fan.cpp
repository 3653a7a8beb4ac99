/*
 * Turns one catalogue row of a roof fan into a placed and drawn element. ApplyRow spreads the row
 * over the element's common data, PlacePoints derives the connections from that data and the
 * anchor, and DrawShape runs PlacePoints before it draws the side or the top view. The macro block
 * stores the row, so after a block is read ApplyRow has to refill the data. Axis 0 stands for a
 * section view and axis 1 for a plan; ShowDialog and DrawPreview set it from the current view.
 */
#include "vediruvavor/equipment/roof_fan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vediruvavor/base/catalog_table.h"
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
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"

namespace vent::equip {
namespace {

// Spacing of the two connections when the row has no intake pipe; it keeps them apart, so that a
// direction between them still exists.
constexpr double kNoPipeRise = 200;
constexpr double kPreviewCasing = 600;
constexpr int kRoofFanName = 5000;
constexpr double kUpTolerance = 1;


// Rounded before the comparison, so 0.9 counts as 1, while the -1 set by the constructor does not.
bool TopDischarge(const CRecordVentRoof& r) { return std::lround(r.Vbros) == 1; }

}  // namespace


bool ShowVentRoofDlg(int mode, CElemData& block, CRecordVentRoof& row) {
  return RunDialog(EquipmentDialogs().roofFan, mode, block, row);
}

CVentRoof::CVentRoof() {
  type = types::kRoofFan;
  InitTypeName();
  row.Vbros = row.kNazn = -1;
}

// Fields common to all elements are reused here for the fan's own values: variant holds N_Vent in
// hundredths (6.3 gives 630), materialIndex holds Vbros and thickness holds kNazn. A height of 0
// on both connections marks them as round.
void CVentRoof::ApplyRow() {
  data.length = row.H;
  data.dimension3 = row.H2;
  data.dimension2 = row.H1;
  data.conn2.width = row.D;
  data.conn2.height = 0;
  data.conn1.width = row.d;
  data.conn1.height = 0;
  data.variant = static_cast<std::int16_t>(libkit::WholeOr0<int>(row.N_Vent * 100.0 + 0.5));
  SetFieldText(data.text1, sizeof data.text1, FieldText(row.MK_VENT, sizeof row.MK_VENT));
  SetFieldText(data.text2, sizeof data.text2, FieldText(row.MK_Motor, sizeof row.MK_Motor));
  // Anchor 0 is not a valid choice and becomes 1. A new fan without a pipe also starts at
  // connection 1, whatever anchor was set before.
  if ((newElement && row.H1 < 0.1f) || data.anchor == 0) data.anchor = 1;
  data.materialIndex = libkit::WholeOr0<std::int32_t>(row.Vbros + 0.5f);
  data.thickness = row.kNazn;
  data.massPerMetre = row.m;
}

// The anchored connection lies at the origin and the other is derived from it. With H1 = 350,
// anchor 1 gives y = 0 and 350 for connections 1 and 2; any other anchor gives -350 and 0.
void CVentRoof::PlacePoints() {
  const double b = data.dimension2 < 0.1 ? kNoPipeRise : data.dimension2;
  CElemConn &c1 = data.conn1, &c2 = data.conn2;
  c1.z = c2.z = 0;
  c1.x = c2.x = 0;
  if (data.anchor == 1) {
    c1.y = 0;
    c2.y = b;
  } else {
    c2.y = 0;
    c1.y = -b;
  }
  const double d = c1.width;
  data.conn3.x = c1.x + d / 2;
  data.conn3.y = c1.y;
  data.conn3.z = c1.z;
  data.axisX = c1.x;
  data.axisY = c1.y;
  data.axisZ = c1.z + d / 2;
  // The points are built as seen from the side, so the turn into the plan must come after all of
  // them are set.
  if (data.axis == 1) AdjustPointsYZ(90);
}

void CVentRoof::SetAxisCodes() {
  data.conn2.axisCode = 2;
  data.conn1.axisCode = static_cast<std::int16_t>(data.axis == 0 ? 0 : -1);
}

int CVentRoof::DrawShape(int kind) {
  PlacePoints();
  SetAxisCodes();
  // Connection 1 faces away from connection 2; with both at one point there is no angle to take,
  // hence 0.
  data.conn1.direction = Length12() > 0.1 ? Angle12() + 180 : 0;
  // A negative kind only refreshes the points, axis codes and direction.
  if (kind < 0) return 2;
  if (data.axis != 0) DrawTop();
  else DrawSide();
  return 2;
}

void CVentRoof::DrawSide() {
  const dt::MathPoint p1{data.conn1.x, data.conn1.y};
  const bool pipe = row.H1 >= 0.1f;
  // Without a pipe the casing stands directly on connection 1. Connection 2 cannot be used then,
  // because PlacePoints has put it 200 higher.
  const dt::MathPoint p2 = pipe ? dt::MathPoint{data.conn2.x, data.conn2.y} : p1;
  const dt::MathPoint t1 = dt::MovePoint(p1.x, p1.y, 90, data.length);
  const dt::MathPoint t2 = dt::MovePoint(t1.x, t1.y, 270, row.H2);
  // A missing base diameter falls back to the casing's. The value stays in the row, so a block
  // written later carries it.
  if (row.D2 < 0.1f) row.D2 = row.D;
  const auto side = [](dt::MathPoint c, double angle, double diameter) { return dt::MovePoint(c.x, c.y, angle, diameter / 2); };
  constexpr double kLeft = 180, kRight = 0;
  // Points 0 to 6 close the casing outline and 7 to 11 trace the pipe down its right side, through
  // connection 1 and up the left. The step from 6 to 7 is a jump and is not drawn.
  const dt::MathPoint pts[12] = {side(p2, kLeft, row.D2),  side(t2, kLeft, row.D),   side(t1, kLeft, row.D1),
                                 side(t1, kRight, row.D1), side(t2, kRight, row.D),  side(p2, kRight, row.D2),
                                 side(p2, kLeft, row.D2),  side(p2, kRight, row.d),  side(p1, kRight, row.d),
                                 p1,                       side(p1, kLeft, row.d),   side(p2, kLeft, row.d)};
  for (int k = 0; k <= 5; ++k) DrawGuardedLine(pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y, lineStyle);
  if (pipe)
    for (int k = 7; k <= 10; ++k) DrawGuardedLine(pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y, lineStyle);
  DrawGuardedLine(pts[1].x, pts[1].y, pts[4].x, pts[4].y, lineStyle);
}

void CVentRoof::DrawTop() const {
  // Radii within 0.1 of each other would give two nearly coincident outlines, so one is left out.
  const bool differ = std::fabs(row.D / 2 - row.D1 / 2) > 0.1;
  if (!TopDischarge(row)) {
    if (differ) dt::Circle(0, 0, row.D / 2, 1);
    dt::Circle(0, 0, row.D1 / 2, 1);
  } else {
    DrawRectCentred(0, 0, row.D, row.D);
    if (differ) DrawRectCentred(0, 0, row.D1, row.D1);
  }
  dt::Circle(0, 0, 0.01, 1);
}

std::int32_t CVentRoof::DrawPreview(int anchor, CRecordVentRoof& shownRow) {
  if (shownRow.D > 0.1f) {
    // The factor is taken before D is overwritten. A casing of 300 gives 2, so H = 400 becomes
    // 800.
    const float f = static_cast<float>(kPreviewCasing / shownRow.D);
    shownRow.d *= f, shownRow.D2 *= f, shownRow.D1 *= f;
    shownRow.H *= f, shownRow.H1 *= f, shownRow.H2 *= f;
    shownRow.D = static_cast<float>(kPreviewCasing);
  }
  row = shownRow;
  ApplyRow();
  data.axis = IsSectionView(CurrentViewRecord()) ? 0 : 1;
  // The preview is always drawn from connection 1, so the anchor passed in has no effect.
  data.anchor = 1;
  (void)anchor;
  newElement = false;
  const double height = data.length, casing = row.D;
  const double s = 1.8 * std::max(height, casing);
  const double c = 1.2 * Hypot(s, s) * 0.5;
  const std::int32_t group = dt::NewGroup(1);
  DrawShape(1);
  if (data.axis == 1) {
    DrawConnMark(*this, 1, 1, c, 0, true);
    if (Length12() > 0.1) DrawConnMark(*this, 2, 1, c, 0, true);
  } else if (data.dimension2 > 0.1) {
    DrawConnMark(*this, 1, 1, c, 0, true);
    DrawConnMark(*this, 2, 1, c, 0, true);
  } else {
    // With no pipe the two connections are one point on the drawing, so the spacing added by
    // PlacePoints is removed and a single mark is drawn.
    data.conn2.x = data.conn1.x;
    data.conn2.y = data.conn1.y;
    DrawConnMark(*this, data.anchor, 1, c, 0, true);
  }
  const dt::MathPoint marks[4] = {{-s / 2, 0}, {s / 2, 0}, {0, -s / 2}, {0, s / 2}};
  MarkPoints4(marks);
  dt::EndGroup();
  return group;
}

bool CVentRoof::ConnectionAccepted(const ParamTest& c) const {
  if (IsFanType(c.type)) return false;
  const ViewRecord view = CurrentViewRecord();
  if (view.sectionFlag == 0) return c.axisCode == 1;
  // In a section the duct has to point upward within one degree: 90.8 is accepted, 92 is refused.
  if (view.sectionFlag == 1) return c.axisCode == 0 && std::fabs(c.direction - 90) <= kUpTolerance;
  return true;
}

void CVentRoof::SetRequestMenu() {
  const bool section = IsSectionView(CurrentViewRecord());
  const bool top = TopDischarge(row);
  // In an empty system the angle request is dropped, except for a top-discharge fan in a plan.
  if (SystemHasElements() == 0 && (!top || section)) data.angleInput = 0;
  const bool pipe = data.dimension2 > 0.1;
  if (section) {
    data.angleInput = 0;
    data.angle = 0;
    menu = pipe ? kMenuParamsAnchor : kMenuParamsOnly;
  } else if (top) {
    menu = pipe ? kMenuParamsAnchor : kMenuParamsOnly;
  } else if (data.angleInput) {
    menu = pipe ? kMenuAngleOff : kMenuNoAnchorAngleOff;
  } else {
    menu = pipe ? kMenuAngleOn : kMenuNoAnchorAngleOn;
  }
}

std::vector<std::uint8_t> CVentRoof::WriteBlock() const { return FanBlockBytes(macro, data, row); }

void CVentRoof::ReadBlock(std::span<const std::uint8_t> bytes) {
  // A block that is not taken leaves macro and row as they were.
  if (!TakeFanBlock(bytes, stored_)) return;
  // The stored angle is where the fan stands: 0 as placed in a section, or where the host's turn or
  // mirror of the drawing left it on its duct. An edit must not turn it back.
  macro = stored_.macro;
  row = stored_.row;
}

// Needs the row and stored_ that ReadBlock filled.
void CVentRoof::UnpackTail() {
  ApplyRow();
  RestoreConn3(stored_, data);
}

bool CVentRoof::Place() {
  const double y = data.y, z = data.z;
  ParamTest c{};
  CMainVent* command = LoadedFrame() != nullptr ? CurrentCommand(*LoadedFrame()) : nullptr;
  if (command != nullptr && command->FindConnection(c, cursorX, cursorY) && ConnectionAccepted(c)) {
    cursorX = c.x;
    cursorY = c.y;
    data.z = c.z;
  } else if (IsSectionView(CurrentViewRecord())) {
    cursorY = data.y;
  }
  needsDialog = 0;
  const bool placed = CElement::Place();
  // A height taken from the duct holds only during CElement::Place; both values are put back even
  // when placing fails.
  data.y = y;
  data.z = z;
  if (placed) AddFlexInserts();
  return placed;
}

void CVentRoof::AddFlexInserts() {
  if (data.optionFlag != 0) return;
  // The inserts are worked out on a copy, so forcing anchor 1 does not change the fan's own
  // anchor.
  CElemData copy = data;
  copy.anchor = 1;
  CInsertCir insert;
  insert.drawIntoDocument = drawIntoDocument;
  if (!insert.InitFromRecord(type, copy)) return;
  if (Frame* f = LoadedFrame(); f != nullptr && CurrentCommand(*f) != nullptr) CurrentCommand(*f)->RebuildConnections();
}

bool CVentRoof::ShowDialog(int mode) {
  const bool ok = ShowVentRoofDlg(mode, data, row);
  if (ok) ApplyRow();
  // The axis follows the view even after Cancel, whereas the row is applied only on OK.
  if (IsSectionView(CurrentViewRecord())) {
    data.axis = 0;
    if (!readPlaced) data.angle = 0;
  } else {
    data.axis = 1;
  }
  return ok;
}

void CVentRoof::ShowStoredParams(const CElemData& block) {
  data = block;
  std::vector<CRecordVentRoof> rows;
  if (!fit::ReadCatalogRows(types::kRoofFan, rows)) return;
  const std::string mk = FieldText(block.text1, sizeof block.text1);
  const std::string motor = FieldText(block.text2, sizeof block.text2);
  bool found = false;
  // The first row matching both texts wins, and only that row has its codes swapped. Without a
  // match the dialog stays closed.
  for (CRecordVentRoof& r : rows) {
    if (FieldText(r.MK_VENT, sizeof r.MK_VENT) != mk || FieldText(r.MK_Motor, sizeof r.MK_Motor) != motor) continue;
    SwapRoofCodes(r);
    row = r;
    found = true;
    break;
  }
  ApplyRow();
  if (found) ShowDialog(10);
}

void CVentRoof::SpecText(std::string& name, std::string& designation, bool oneLine, bool grouped) const {
  FanSpecText(name, designation, oneLine, grouped, fit::TheText(kRoofFanName), -1,
              ShownField(row.MK_VENT, sizeof row.MK_VENT), ShownField(row.MK_Motor, sizeof row.MK_Motor), row.P, row.n);
}

}  // namespace vent::equip

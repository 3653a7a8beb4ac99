/*
 * Draws, places, stores and reads back an air grille that stands alone, on a duct through a held
 * cut-in, or on a held chamber. The flags insertIntoDuct and optionFlag in the element's record
 * choose between these, and the cut-in is tested first. The dialog fills the record, and
 * RefreshParts then fits the held part to it. Each draw takes the axis from the part, lays out the
 * connection points and only then draws. Placing on a part makes two objects, the part first,
 * because the grille's position comes from the part's outlet. Stored blocks hold only the grille,
 * so one read back is plain.
 */
#include "vediruvavor/equipment/grille.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/equipment/equipment_dialog_hooks.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/record_bytes.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"
#include "libkit/plane_geometry.h"

namespace vent::equip {
namespace {

// Tolerance for lengths and heights: points no further apart than this in plan count as one, so no
// direction is taken between them.
constexpr double kGrSame = 0.1;
constexpr double kGrArrowLength = 80, kGrArrowHead = 25;
constexpr int kGrArrowStyle = 2;
constexpr double kGrPreviewDepth = 20;
constexpr std::size_t kGrStoredDesignation = 24;  // the block's designation fields: 24 characters
constexpr std::size_t kGrGrilleDesignationWidth = sizeof(CSHResh::Marka);
constexpr std::size_t kGrChamberDesignationWidth = 30;

// Copies at most 24 characters and always leaves room for a terminator: a 30-character designation
// is stored as its first 24 if the field has 25 bytes or more.
void CopyCutGr(char* field, std::size_t size, const char* text, std::size_t textSize) {
  // Clearing the whole field first supplies the terminator and keeps stray bytes out of the stored
  // block.
  std::memset(field, 0, size);
  const std::size_t n = std::min({strnlen(text, textSize), size - 1, kGrStoredDesignation});
  std::memcpy(field, text, n);
}

}  // namespace

bool ShowReshetkaDlg(int mode, CElemData& block, CElemData& chamberBlock) {
  return RunDialog(EquipmentDialogs().grille, mode, block, chamberBlock);
}

// Restores a designation that was cut on storing by looking for the first table row that starts
// with it. An empty text would match every row, so it returns at once; an unreadable table or no
// match gives the stored text back.
std::string FullDesignation(int list, std::size_t width, const std::string& stored) {
  if (stored.empty()) return stored;
  std::vector<std::vector<std::uint8_t>> records;
  if (!fit::ReadCatalogRecords(list, records)) return stored;
  for (const auto& r : records) {
    // A record shorter than the designation field would be read past its end.
    if (r.size() < width) continue;
    const std::string text = FieldText(reinterpret_cast<const char*>(r.data()), width);
    if (text.size() >= stored.size() && text.compare(0, stored.size(), stored) == 0) return text;
  }
  return stored;
}

CReshetka::CReshetka() : chamberBlock(EmptyElemData()) {
  type = types::kGrille;
  InitTypeName();
  // SetRequestMenu overwrites name with "part + grille", so the bare type name is kept apart to
  // build it from again.
  ownName_ = name;
  data.anchor = 1;
  cutIn = std::make_unique<CCutRect>();
  chamber = std::make_unique<CCamera>();
}

CReshetka::~CReshetka() = default;

std::int16_t CReshetka::FlowKind() {
  const ViewRecord view = CurrentViewRecord();
  if (view.systemKind != kSystemNone) return static_cast<std::int16_t>(view.systemKind);
  if (decoded.flow < 0) decoded = DecodeGrilleVariant(data.variant);
  return decoded.flow;
}

// Puts the anchored connection at the origin. With length 100, anchor 2 gives connection 1 at x =
// -100 and connection 2 at 0; any other anchor gives 0 and 100.
void CReshetka::PlaceConnections() {
  const double dL = data.length;
  data.conn1.y = data.conn1.z = data.conn2.y = data.conn2.z = 0;
  if (data.anchor == 2) {
    data.conn2.x = 0;
    data.conn1.x = -dL;
  } else {
    data.conn1.x = 0;
    data.conn2.x = dL;
  }
  // Point 3 and the axis point lie in the plane of the face, so they follow connection 2 whichever
  // end is anchored.
  data.conn3.x = data.axisX = data.conn2.x;
  UpdateSidePoints();
  data.conn1.direction = Angle12() + 180;
  data.conn2.direction = Angle12();
}

void CReshetka::UpdateSidePoints() { SetSidePoints(data.conn1.width, data.conn1.height); }

// Sets both points half a side away from the axis, at right angles to each other. With a = 400, b
// = 200 and sideSign off, orientation 0 gives conn3.y = 200 and axisZ = 100; any other orientation
// gives conn3.z = 100 and axisY = -200. sideSign mirrors both.
void CReshetka::SetSidePoints(double a, double b) {
  const double s = sideSign ? -1.0 : 1.0;
  if (data.orientation != 0) {
    data.conn3.z = s * b / 2, data.conn3.y = 0;
    data.axisY = -s * a / 2, data.axisZ = 0;
  } else {
    data.conn3.y = s * a / 2, data.conn3.z = 0;
    data.axisZ = s * b / 2, data.axisY = 0;
  }
}

// The order matters: the held part settles axis and orientation, which the connection points and
// axis codes are then built from. A negative kind only computes the geometry. When DrawWithPart
// succeeds it has drawn the grille too, so drawing again would double it.
int CReshetka::DrawShape(int kind) {
  FollowChamber();
  FollowCutIn();
  PlaceConnections();
  SetAxisCodes();
  if (kind >= 0 && DrawWithPart(kind)) return 2;
  DrawByAxis(kind);
  return 2;
}

void CReshetka::FollowChamber() {
  if (!OnChamber() || !chamber || editingObject || !chamberGeometry) return;
  // The chamber's own points are laid out on a copy: a placed chamber keeps its document points.
  const CElemData kept = chamber->data;
  // A negative kind makes the chamber compute its points without drawing. They must be read before
  // the kept record is put back below.
  chamber->DrawShape(-1);
  const CElemData& c = chamber->data;
  // The grille faces where the outlet leads: from the body's centre, or along a back chamber.
  TakeAxisFromPoints(c.variant != kExecutionBack ? c.conn3 : c.conn1, c.conn2);
  // The width and height of both connections depend on the rotation code, so they are normalized
  // again whenever it changes.
  if (data.orientation != c.orientation) {
    data.orientation = c.orientation;
    NormalizeSection(data, data.conn1);
    NormalizeSection(data, data.conn2);
  }
  chamber->data = kept;
}

void CReshetka::FollowCutIn() {
  if (!OnCutIn() || !cutIn || editingObject) return;
  // As with the chamber, a placed cut-in keeps its document points.
  const CElemData kept = cutIn->data;
  // Computes the branch's points only; they are copied out before the kept record returns.
  cutIn->DrawShape(-1);
  const CElemConn c1 = cutIn->data.conn1, c2 = cutIn->data.conn2;
  // A branch along the plan carries the grille along its axis, an upright one shows its face.
  TakeAxisFromPoints(c1, c2, libkit::Distance3D(c1.x, c1.y, c1.z, c2.x, c2.y, c2.z));
  cutIn->data = kept;
}

// On a cut-in the pick must suit the cut-in, since that is what gets cut into the duct.
bool CReshetka::InsertPointAccepted() {
  if (!OnCutIn() || !cutIn) return CElement2::InsertPointAccepted();
  return cutIn->InsertPointAccepted();
}

// Axis 1 turns the points by 90 degrees and axis 2 by 45, with the sign from the direction; other
// codes leave them flat. The turn is also done for a negative kind, because callers need the
// points even when nothing is drawn.
void CReshetka::DrawByAxis(int kind) {
  switch (data.axis) {
    case 1:
      AdjustPointsXZ(data.direction == 1 ? -90 : 90);
      if (kind < 0) break;
      if (data.direction == 1 && OnChamber() && !diffuser) {
        DrawGuardedLine(0, 0, 1.1, 0, lineStyle);
      } else {
        DrawFace(0);
      }
      break;
    case 2:
      AdjustPointsXZ(data.direction == 1 ? -45 : 45);
      if (kind >= 0) DrawFace(45);
      break;
    default:
      if (kind >= 0) DrawAlongAxis();
      break;
  }
}

// Draws the held part, then the grille in a frame set on the part's connection 2. Returns false
// when there is no part to draw, and DrawShape then draws the grille alone. The drawOn flags are
// switched off during final placement, so the part does not also enter the grille's own object.
bool CReshetka::DrawWithPart(int kind) {
  if (editingObject) return false;
  CElement* part = nullptr;
  if (OnCutIn() && cutIn && drawOnCutIn && ductUnderCursor != 0) part = cutIn.get();
  else if (OnChamber() && chamber && drawOnChamber && chamberGeometry) part = chamber.get();
  if (part == nullptr) return false;
  part->DrawShape(kind);
  const CElemConn c1 = part->data.conn1, c2 = part->data.conn2, c3 = part->data.conn3;
  double angle = 0;
  if (part == cutIn.get()) {
    angle = dt::AngleOf(c1.x, c1.y, c2.x, c2.y);
  } else if (Hypot(c3.x - c2.x, c3.y - c2.y) > kGrSame) {
    angle = dt::AngleOf(c2.x, c2.y, c3.x, c3.y) + 180;
  } else if (Hypot(c3.x - c1.x, c3.y - c1.y) > kGrSame) {
    angle = dt::AngleOf(c1.x, c1.y, c3.x, c3.y);
  }
  dt::Mtr(c2.x, c2.y, angle, 1.0);
  DrawByAxis(kind);
  dt::DeleteMtr();
  return true;
}

bool CReshetka::SnapToDuct(double x, double y, int flag) {
  if (!OnCutIn() || !cutIn) return CElement::SnapToDuct(x, y, flag);
  const bool found = cutIn->SnapToDuct(x, y, flag);
  // Zero when nothing was found: ConnectionAccepted, DrawPhantom and DrawWithPart all read this as
  // "no duct here".
  ductUnderCursor = found ? cutIn->ductUnderCursor : 0;
  for (int i = 0; i < 3; ++i) ductStart[i] = cutIn->ductStart[i], ductEnd[i] = cutIn->ductEnd[i];
  cursorId = cutIn->cursorId;
  return found;
}

void CReshetka::DrawPhantom() {
  // On a cut-in the phantom stands where the cut-in meets the duct, turned as the cut-in.
  if (OnCutIn() && cutIn && cutIn->snapped && ductUnderCursor != 0) {
    data.x = cutIn->ductPoint[0], data.y = cutIn->ductPoint[1];
    data.angle = cutIn->data.angle;
    // Position and angle have just changed, so the phantom has to be built anew.
    rebuild = 1;
  }
  CElement2::DrawPhantom();
}

// The inlet's code is 0 when flat, 1 or -1 when upright by direction, and -2 when slanted. The
// face gets -2, which lies outside the -1 to 1 range ConnectionAccepted takes.
void CReshetka::SetAxisCodes() {
  data.conn1.axisCode = data.axis == 0 ? 0 : data.axis == 1 ? (data.direction == 1 ? 1 : -1) : -2;
  data.conn2.axisCode = -2;
}

void CReshetka::DrawAlongAxis() {
  DrawRectSides(0, 0, data.length, data.conn2.width, true, true, true, true);
  // The arrow starts a fifth of the length beyond the face: for length 100 it runs from 120 to
  // 200.
  DrawFlowArrow(1.2 * data.length, 0, FlowKind());
}

// Draws the face seen along its axis or at an angle; the side lying along the view is shortened by
// the cosine. With C = 200, h is 100 at 0 degrees and about 70.7 at 45.
void CReshetka::DrawFace(double angle) {
  const double k = dt::CosD(angle);
  const double A = data.conn1.width, B = data.conn1.height, D = data.conn2.width, C = data.conn2.height;
  const double h = k * C / 2, m = std::min(A, B), M = std::max(A, B);
  const CElemConn c1 = data.conn1, c2 = data.conn2, c3 = data.conn3;
  // The neck stands above the face, which then hides it, so only the face is outlined.
  const bool downwards = c1.z > c2.z + kGrSame;
  if (downwards) {
    if (angle != 0) DrawRectSides(-h, 0, 2 * h, D, true, true, true, true);
    else DrawRectSides(c2.x - h, c2.y, 2 * h, D, true, true, true, true);
  } else {
    // With the neck not hidden its outline is drawn as well, along the line from connection 2 to
    // point 3. For a 300 by 150 neck at angle 0 it is 240 long (0.4 of 300 each way) and 100 wide
    // (150 / 3 each way).
    const double dir = dt::AngleOf(c2.x, c2.y, c3.x, c3.y);
    const dt::MathPoint e1 = dt::MovePoint(c2.x, c2.y, dir, 0.4 * M);
    const dt::MathPoint e2 = dt::MovePoint(c2.x, c2.y, dir + 180, 0.4 * M);
    const double w = k * m / 3;
    const dt::MathPoint p1 = dt::MovePoint(e1.x, e1.y, dir + 90, w), p2 = dt::MovePoint(e1.x, e1.y, dir - 90, w);
    const dt::MathPoint p3 = dt::MovePoint(e2.x, e2.y, dir - 90, w), p4 = dt::MovePoint(e2.x, e2.y, dir + 90, w);
    DrawGuardedLine(p1.x, p1.y, p2.x, p2.y, lineStyle);
    DrawGuardedLine(p2.x, p2.y, p3.x, p3.y, lineStyle);
    DrawGuardedLine(p3.x, p3.y, p4.x, p4.y, lineStyle);
    DrawGuardedLine(p4.x, p4.y, p1.x, p1.y, lineStyle);
    DrawRectSides(c2.x - h, c2.y, 2 * h, D, true, true, true, true);
  }
  const std::int16_t flow = FlowKind();
  // Moving the origin to the face centre lets all four arrows start just outside its edges; a
  // smaller neck side of 150 leaves a gap of 12.5.
  dt::Mtr(c2.x, c2.y, 0, 1.0);
  DrawFlowArrow(m / 12 + h, 0, flow);
  DrawFlowArrow(m / 12 + h, 180, flow);
  DrawFlowArrow(m / 12 + D / 2, 90, flow);
  DrawFlowArrow(m / 12 + D / 2, 270, flow);
  dt::DeleteMtr();
  // Seen straight on, the box shows no depth.
  if (angle == 0) return;
  // The depth of the box seen at an angle: its far edge and the two sides.
  const double along = downwards ? 180.0 : 0.0;
  const dt::MathPoint f1 = dt::MovePoint(c1.x, c1.y, along + 90, D / 2), f2 = dt::MovePoint(c1.x, c1.y, along - 90, D / 2);
  const dt::MathPoint n1 = dt::MovePoint(c2.x + (downwards ? h : -h), c2.y, along + 90, D / 2);
  const dt::MathPoint n2 = dt::MovePoint(c2.x + (downwards ? h : -h), c2.y, along - 90, D / 2);
  DrawGuardedLine(f1.x, f1.y, f2.x, f2.y, lineStyle);
  DrawGuardedLine(f1.x, f1.y, n1.x, n1.y, lineStyle);
  DrawGuardedLine(f2.x, f2.y, n2.x, n2.y, lineStyle);
}

// Flow 0 becomes -1, which moves the head to the inner end and flips its strokes. With r = 100 the
// shaft runs from 100 to 180: supply has its head at 180 with strokes going back 25, exhaust at
// 100 with strokes going out 25.
void DrawFlowArrow(double r, double angle, int flow) {
  const double d = flow == 0 ? -1.0 : static_cast<double>(flow);
  const dt::MathPoint p1 = dt::MovePoint(0, 0, angle, r), p2 = dt::MovePoint(0, 0, angle, r + kGrArrowLength);
  dt::LineSeg(p1.x, p1.y, p2.x, p2.y, kGrArrowStyle);
  const dt::MathPoint at = d == 1 ? p2 : p1;
  dt::Mtr(at.x, at.y, angle, 1.0);
  dt::LineSeg(0, 0, -kGrArrowHead * d, kGrArrowHead * d, kGrArrowStyle);
  dt::LineSeg(0, 0, -kGrArrowHead * d, -kGrArrowHead * d, kGrArrowStyle);
  dt::DeleteMtr();
}

void CReshetka::SetRequestMenu() {
  // The request names the part the grille is placed with: "part + grille".
  if (OnCutIn() && cutIn) {
    name = cutIn->name + " + " + ownName_;
    cutIn->SetRequestMenu();
    menu = cutIn->menu;
    return;
  }
  if (OnChamber() && chamber) {
    name = chamber->name + " + " + ownName_;
    chamber->data.angleInput = data.angleInput;
    chamber->heightTaken = true;
    chamber->distributor = true;
    chamber->SetRequestMenu();
    menu = chamber->menu;
    cursorId = ChamberRequestCode(chamber->data.anchor);
    return;
  }
  // Drops a part name left in front by an earlier request.
  name = ownName_;
  SelectMenu();
}

// With elements in the system the menu depends on both the angle input and the axis: input off and
// axis 1 gives 884. In an empty system only the axis counts.
void CReshetka::SelectMenu() {
  const bool axisSet = data.axis != 0;
  if (SystemHasElements() != 0) {
    if (data.angleInput) menu = axisSet ? kMenuGrilleAngleOnAxis : kMenuGrilleAngleOn;
    else menu = axisSet ? kMenuGrilleAngleOffAxis : kMenuGrilleAngleOff;
  } else {
    menu = axisSet ? kMenuGrilleEmptyAxis : kMenuGrilleEmpty;
  }
}

// Routes a command to whatever owns the menu shown. A cut-in takes all but the parameters command,
// a chamber also leaves the two angle commands to the grille, and negative codes go to the base
// class.
int CReshetka::OnMenuCommand(int command) {
  constexpr int kParams = 1, kAngleOn = 3, kAngleOff = 4;
  if (OnCutIn() && cutIn && command >= 0 && command != kParams) {
    // The cut-in's menu is the one shown: its commands turn or flip the branch the grille ends.
    cutIn->OnMenuCommand(command);
    data.direction = cutIn->data.direction;
    SetRequestMenu();
    return 1;
  }
  if (!(OnChamber() && chamber) || command < 0 || command == kParams || command == kAngleOn || command == kAngleOff) {
    const int r = CElement::OnMenuCommand(command);
    // Keeps the cut-in's direction equal to the grille's, as RefreshCutIn does; a diffuser holds
    // no cut-in.
    if (cutIn) cutIn->data.direction = data.direction;
    return r;
  }
  chamber->OnMenuCommand(command);
  // The chamber has done the turning, so the grille takes over its angle and rotation code, and
  // its sections are normalized to match.
  data.angle = chamber->data.angle;
  data.orientation = chamber->data.orientation;
  NormalizeSection(data, data.conn1);
  NormalizeSection(data, data.conn2);
  rebuild = 1;
  SetRequestMenu();
  return 1;
}

// Refuses other grilles, connections whose axis code is outside -1 to 1, and sections with a side
// b under 0.1. On a cut-in nothing is accepted until a duct is under the cursor.
bool CReshetka::ConnectionAccepted(const ParamTest& c) const {
  if (OnCutIn() && ductUnderCursor == 0) return false;
  if (c.type == types::kGrille) return false;
  return c.axisCode >= -1 && c.axisCode <= 1 && c.b >= kGrSame;
}

std::vector<std::uint8_t> CReshetka::WriteBlock() const {
  return dt::RecordBytes<GrilleBlock>([this](GrilleBlock& b) {
    b.macro = macro;
    // The chamber is not part of this block, so its flag must not be stored.
    b.macro.optionFlag = 0;
    CopyCutGr(b.designation, sizeof b.designation, data.text1, sizeof data.text1);
    b.D = static_cast<float>(data.conn2.width);
    b.C = static_cast<float>(data.conn2.height);
    b.L = static_cast<float>(data.dimension2);
    b.H = static_cast<float>(data.dimension3);
    b.dL = static_cast<float>(data.length);
    // The record keeps the flow per grille in the width of connection 3, and below it the number
    // of grilles in thickness.
    b.flowPerGrille = static_cast<float>(data.conn3.width);
    CopyCutGr(b.chamber, sizeof b.chamber, data.text2, sizeof data.text2);
    // The half guards against a float just under a whole number: 2.99 becomes 3.49 and is stored
    // as 3.
    b.count = libkit::WholeOr0<std::int32_t>(data.thickness + 0.5f);
    b.variant = data.variant;
    PutChartValues(b, data);
  });
}

// Only the macro is taken over here; the rest waits in stored_ for UnpackTail, which must
// therefore run after this.
void CReshetka::ReadBlock(std::span<const std::uint8_t> bytes) {
  stored_ = ReadStoredBlock<GrilleBlock>(bytes);
  macro = stored_.macro;
}

void CReshetka::UnpackTail() {
  const GrilleBlock& b = stored_;
  data.conn2.width = b.D;
  data.conn2.height = b.C;
  data.dimension2 = b.L;
  data.dimension3 = b.H;
  data.length = b.dL;
  data.conn3.width = b.flowPerGrille;
  data.thickness = static_cast<float>(b.count);
  data.variant = b.variant;
  TakeChartValues(b, data);
  // A designation of the full 24 characters may have been cut: the table has it whole.
  std::string mk = FieldText(b.designation, sizeof b.designation);
  // Only a text of exactly 24 characters can have been cut, so shorter ones skip the table search.
  if (mk.size() == kGrStoredDesignation) mk = FullDesignation(types::kGrille, kGrGrilleDesignationWidth, mk);
  SetFieldText(data.text1, sizeof data.text1, mk);
  std::string cam = FieldText(b.chamber, sizeof b.chamber);
  if (cam.size() == kGrStoredDesignation) cam = FullDesignation(types::kChamber, kGrChamberDesignationWidth, cam);
  SetFieldText(data.text2, sizeof data.text2, cam);
  data.insertIntoDuct = 0;
  data.optionFlag = 0;
}

bool CReshetka::ShowDialog(int mode) {
  // Taken before the dialog runs, because the dialog works directly on data.
  const std::string chamberBefore = FieldText(data.text2, sizeof data.text2);
  if (!ShowReshetkaDlg(mode, data, chamberBlock)) return false;
  // Another chamber was chosen, so the variant picked for the former one must not carry over.
  if (FieldText(data.text2, sizeof data.text2) != chamberBefore) chamberBlock.variant = 0;
  decoded = DecodeGrilleVariant(data.variant);
  // Runs before the anchor is reset, because SyncChamber hands the grille's current anchor on to
  // the chamber.
  RefreshParts();
  data.anchor = 1;
  return true;
}

void CReshetka::RefreshParts() {
  if (OnCutIn()) RefreshCutIn();
  if (OnChamber()) SyncChamber();
  savedAnchorHeight = data.z;
}

// Rebuilds the held chamber from chamberBlock and its table row, then fits it to the grille. The
// orientation goes to the chamber first and is read back after UpdateGeometry, so both end with
// the same code. The result is kept in chamberBlock as the start of the next sync.
void CReshetka::SyncChamber() {
  if (!OnChamber()) return;
  // A chamber no longer in its table: the grille goes plain.
  const std::string cam = FieldText(data.text2, sizeof data.text2);
  chamber->data = chamberBlock;
  if (NoChamber(cam) || !chamber->LoadByDesignation(cam)) {
    // OnChamber is false from here on, so drawing and placing treat the grille as plain.
    data.optionFlag = 0;
    return;
  }
  chamber->SetDistributor(FieldText(data.text1, sizeof data.text1), data.conn3.width);
  chamber->distributor = true;
  CCamera::TakeOrientation(chamber->data, data);
  chamber->data.anchor = data.anchor == 2 ? 2 : 1;
  chamber->UpdateGeometry(-1);
  data.orientation = chamber->data.orientation;
  NormalizeSection(data, data.conn1);
  NormalizeSection(data, data.conn2);
  chamberBlock = chamber->data;
}

void CReshetka::RefreshCutIn() {
  if (!cutIn) {
    data.insertIntoDuct = 0;
    return;
  }
  cutIn->data.direction = data.direction;
  // Without a duct side there is nothing to search the table by, so the cut-in keeps its sizes.
  if (data.conn1.width <= kGrSame) return;
  decoded = DecodeGrilleVariant(data.variant);
  double a = data.conn1.width, b = data.conn1.height;
  if (data.orientation == 1 || data.orientation == 3) std::swap(a, b);
  // Mounting codes up to 1 are the table variant themselves; for higher ones the rotation code
  // decides.
  const int variant = decoded.mounting <= 1 ? decoded.mounting : data.orientation;
  // The round-duct lengths are listed too: on a round duct the cut-in's length is its diameter's.
  const int found = cutIn->LoadSizeList(std::max(a, b), std::min(a, b), variant, true);
  // A grille whose duct side no cut-in has goes plain.
  if (found == 0) {
    data.insertIntoDuct = 0;
    return;
  }
  // The result is a set of bits, and the rectangular duct wins: 3 and 2 take rectDuctBlock, 1
  // takes roundDuctBlock. This replaces the whole record, which is why the direction is set again
  // next.
  cutIn->data = (found & 2) != 0 ? cutIn->rectDuctBlock : cutIn->roundDuctBlock;
  cutIn->data.direction = data.direction;
  cutIn->savedDirection = data.direction;
  // Codes already set are left alone; the default is applied only while one of them is still
  // negative.
  if (cutIn->codeTurn < 0 || cutIn->codeVariant < 0 || cutIn->codeMounting < 0) cutIn->SetCode(0, variant, 1);
}

// Cuts in the branch first and stops if that fails, since the grille's point, angle and height all
// come from it. The request's angle and height are restored after success for the next placement.
bool CReshetka::PlaceOnCutIn() {
  DeletePhantom();
  const double angle = data.angle, z = data.z;
  if (PlaceCutInAt(*cutIn, cursorX, cursorY) == 0) return false;
  // The pick settles the axis the branch gives (a script may pick without moving first).
  FollowCutIn();
  // The grille sits on the cut-in's branch end, facing away from the duct.
  const CElemConn outlet = CutInOutlet(*cutIn);
  const CElemConn inlet = cutIn->data.conn1;
  // An upright branch has both ends at one point in plan and so gives no direction; the cut-in's
  // own angle is used instead.
  const double along = Hypot(outlet.x - inlet.x, outlet.y - inlet.y) > kGrSame
                           ? dt::AngleOf(inlet.x, inlet.y, outlet.x, outlet.y)
                           : cutIn->data.angle;
  // Its height is the branch end's: the mounting-height rule of a plain grille stays off.
  data.z = cutIn->data.z + heightOffset;
  // The cut-in is an object already, so it must stay out of the grille's drawing.
  drawOnCutIn = false;
  placedObject = PlaceFinal(outlet.x, outlet.y, along);
  drawOnCutIn = true;
  if (placedObject == 0) return false;
  // Refreshes the points and codes for the placed position before they are reported as
  // connections.
  UpdateGeometry(-1);
  SetAxisCodes();
  if (Frame* f = LoadedFrame(); f != nullptr && CurrentCommand(*f) != nullptr)
    CurrentCommand(*f)->AddConnections(type, data);
  data.angle = angle;
  data.z = z;
  return true;
}

// Editing an existing grille takes the common path even with a part set, so no second part is
// placed.
bool CReshetka::Place() {
  if (OnCutIn() && cutIn && !editingObject) return PlaceOnCutIn();
  if (OnChamber() && chamber && !editingObject) return PlaceOnChamber();
  return CElement::Place();
}

// Places the chamber, then the grille on its outlet, and reports the connections of both. If the
// chamber fails, no grille is placed.
bool CReshetka::PlaceOnChamber() {
  CMainVent* command = nullptr;
  if (Frame* f = LoadedFrame()) command = CurrentCommand(*f);
  CCamera& c = *chamber;
  // The pick settles the snap its last move showed (a script may pick without moving).
  if (SystemHasElements() != 0 && step == 0) SnapToElement(cursorX, cursorY, true);
  DeletePhantom();
  c.DeletePhantom();
  const double angle = data.angle, z = data.z;
  if (chamberSnapped) {
    // Hung on a connection the chamber keeps the place and height the snap gave it.
    c.heightTaken = false;
  } else {
    c.data.x = cursorX, c.data.y = cursorY, c.data.angle = data.angle;
    c.data.z = data.z;
  }
  c.cursorX = c.data.x, c.cursorY = c.data.y;
  // Set only while the chamber is anchored and placed, and cleared before the result is tested, so
  // a failure does not leave it on.
  c.placing = 1;
  AnchorChamber(c, c.data.anchor);
  chamberObject = PlaceChamber(c);
  c.placing = 0;
  if (chamberObject == 0) return false;
  // The grille sits on the chamber's outlet, turned by its outlet direction.
  const CElemConn outlet = ChamberOutlet(c);
  double outletAngle = 0;
  // Uses the same fallbacks as the phantom in DrawWithPart, so the grille lands turned as it was
  // shown.
  if (c.Length23() > kGrSame) outletAngle = c.Angle23() + 180;
  else if (c.Length13() > kGrSame) outletAngle = c.Angle13();
  // A flat grille is set half its neck height below the outlet's level: outlet 3000 and height 200
  // give 2900. With another axis code it takes 3000 unchanged.
  data.z = outlet.z - (data.axis == 0 ? data.conn1.height / 2 : 0);
  drawOnChamber = false;
  placedObject = PlaceFinal(outlet.x, outlet.y, c.data.variant != kExecutionBack ? outletAngle : c.data.angle);
  drawOnChamber = true;
  if (placedObject == 0) return false;
  UpdateGeometry(-1);
  SetAxisCodes();
  // The outlet carries the grille: only the chamber's inlet stays free.
  CElemData chamberData = c.data;
  // Changed on a copy, so the held chamber keeps its real directions.
  chamberData.conn1.direction = chamberData.conn2.direction = -180;
  chamberData.conn2.axisCode = 2;
  if (command) {
    command->AddConnections(types::kChamber, chamberData);
    command->AddConnections(type, data);
  }
  if (Frame* f = LoadedFrame()) f->systemChanged = 1;
  data.angle = angle;
  data.z = z;
  return true;
}

// Overwrites data with the block and does not bring the former record back. Both part flags are
// cleared so that only the grille is drawn, at a fixed depth.
std::int32_t CReshetka::BuildPreview(const CElemData& block) {
  data = block;
  data.insertIntoDuct = 0;
  data.optionFlag = 0;
  data.length = kGrPreviewDepth;
  // The slanted view is not used in previews; such a grille is shown flat.
  if (data.axis > 1) data.axis = 0;
  const std::int32_t group = dt::NewGroup(1);
  const double A = data.conn1.width;
  // An upright grille gets two views side by side: for A = 400 the face is centred at y = -200 and
  // the side view at 200.
  if (data.axis == 1) {
    dt::Mtr(0, -A / 2, 0, 1.0);
    DrawShape(1);
    dt::DeleteMtr();
    // The second view changes the axis and rotation code, so the record is put back afterwards.
    const CElemData saved = data;
    data.axis = 0;
    data.orientation = data.orientation == 0 ? 1 : 0;
    dt::Mtr(0, A / 2, data.direction == 1 ? -90 : 90, 1.0);
    DrawShape(1);
    dt::DeleteMtr();
    data = saved;
  } else {
    DrawShape(1);
  }
  const double s = std::max({data.conn2.width, data.conn2.height, A, 100.0});
  // Four tiny circles stretch the group's extent to at least s each way. As s is never under 100,
  // a 50 by 50 grille still gets a picture 200 across and looks small in it.
  for (const auto& [x, y] : {std::pair{-s, 0.0}, {s, 0.0}, {0.0, -s}, {0.0, s}}) dt::Circle(x, y, 0.0001, 2);
  dt::EndGroup();
  return group;
}

}  // namespace vent::equip

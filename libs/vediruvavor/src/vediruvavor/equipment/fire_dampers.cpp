/*
 * Places, draws, stores and previews rectangular and round fire dampers on top of the duct fan
 * behaviour. The chosen catalogue row lives in sfx and is copied into the parameter block, from
 * which points and drawing are made. Placed dampers save that row together with fire index, flow,
 * pressure loss and curve, which travel in general-purpose fields of the block. The installation
 * kind in the block limits the connections and ducts a damper accepts and helps choose the request
 * menu.
 */
#include "vediruvavor/equipment/fire_dampers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/equipment/equipment_dialog_hooks.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/record_bytes.h"
#include "vediruvavor/base/scheme_drawing.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"

namespace vent::equip {
namespace {

constexpr int kFdMenuCutIn = 852, kFdMenuFree = 849, kFdMenuFreeAxis = 867, kFdMenuTurnable = 868;
constexpr double kFdBladeReach = 0.35, kFdPivotRadius = 0.035;
constexpr double kFdPreviewWidth = 400, kFdPreviewLength = 160;
constexpr int kFdAxisStyle = 3;


// Halves go up: 2.5 gives 3 and -2.5 gives -2.
std::int32_t FdRounded(double v) { return libkit::WholeOr0<std::int32_t>(std::floor(v + 0.5)); }

}  // namespace

bool ShowStopFireDlg(int mode, CElemData& block, CRecordSFX& row) {
  return RunDialog(EquipmentDialogs().rectFireDamper, mode, block, row);
}

bool ShowStopFireDlg2(int mode, CElemData& block, CRecordSFX& row) {
  return RunDialog(EquipmentDialogs().roundFireDamper, mode, block, row);
}

// This field carries the curve number that WriteBlock saves, so a new damper starts with curve 0.
CStopFireX::CStopFireX() { data.conn3.axisCode = 0; }

CStopFire::CStopFire() {
  type = types::kRectFireDamper;
  InitTypeName();
}

CStopFire2::CStopFire2() {
  type = types::kRoundFireDamper;
  InitTypeName();
}

int CStopFireX::InstallKind() const { return libkit::WholeOr0<int>(std::floor(BlockInstallKind(data) + 0.5)); }

void CStopFireX::ApplyRow() { ApplyStopFireRow(data, sfx); }

void CStopFireX::PlacePoints() {
  // The ends must be placed first, as the axis point is measured from connection 1 towards
  // connection 2. rowT holds the row's L1, while the half length comes from L; DrawShape centres
  // the blade on the result.
  PlaceEnds(data.rowT);
  const CElemConn &c1 = data.conn1, &c2 = data.conn2;
  double x = 0, y = 0, z = 0;
  PointAlong3D(c1.x, c1.y, c1.z, c2.x, c2.y, c2.z, data.length / 2, x, y, z);
  data.axisX = x, data.axisY = y, data.axisZ = z;
}

int CStopFireX::DrawShape(int kind) {
  const int result = CVentCnlX::DrawShape(kind);
  // A negative kind ends here, before the blade and axis are drawn.
  if (kind < 0) return result;
  const CElemConn &c1 = data.conn1, &c2 = data.conn2;
  if (data.axis == 0) {
    const double a = dt::AngleOf(c1.x, c1.y, c2.x, c2.y);
    // The blade is a diagonal through the axis point. With length 400 and width 200 its ends lie
    // 140 along and 70 to opposite sides, and the pivot circle has radius 14.
    const double along = kFdBladeReach * data.length, across = kFdBladeReach * c1.width;
    const dt::MathPoint p = dt::MovePoint(data.axisX, data.axisY, a, -along);
    const dt::MathPoint q = dt::MovePoint(data.axisX, data.axisY, a, along);
    const dt::MathPoint p1 = dt::MovePoint(p.x, p.y, a - 90, across);
    const dt::MathPoint q1 = dt::MovePoint(q.x, q.y, a + 90, across);
    DrawGuardedLine(p1.x, p1.y, q1.x, q1.y, 1);
    const double largest = std::max({c1.width, c1.height, data.length});
    dt::Circle(data.axisX, data.axisY, kFdPivotRadius * largest, 1);
  }
  // Seen end on, both connections fall on one point and there is no axis line to draw.
  if (!Rectangular() && Hypot(c2.x - c1.x, c2.y - c1.y) > 0.1) DrawGuardedLine(c1.x, c1.y, c2.x, c2.y, kFdAxisStyle);
  return result;
}

void CStopFireX::DrawPlan() {
  const CElemConn &c1 = data.conn1, &c2 = data.conn2;
  // A round damper with a housing is outlined at the housing's width, not at the duct diameter.
  const double width = !Rectangular() && data.conn3.width > 0.1 ? double{data.conn3.width} : double{c1.width};
  DrawSegmentOutline(c1.x, c1.y, c2.x, c2.y, width, true, true, true, true, lineStyle);
}

void CStopFireX::DrawEnd() {
  const CElemConn& at = data.anchor == 2 ? data.conn2 : data.anchor == 3 ? data.conn3 : data.conn1;
  if (Rectangular()) {
    DrawRectCentred(at.x, at.y, data.conn1.height, data.conn1.width);
    return;
  }
  // The housing is drawn around the duct circle only when the row gave it a size.
  if (data.conn3.width > 0.1) DrawRectCentred(at.x, at.y, data.conn3.height, data.conn3.width);
  DrawCircleAxes(at.x, at.y, data.conn1.width);
}

void CStopFireX::DrawAxon() {
  const CElemConn &c1 = data.conn1, &c2 = data.conn2;
  const bool housing = Rectangular() || data.conn3.width > 0.1;
  const double w = housing ? double{data.conn3.width} : double{c1.width};
  const double h = housing ? double{data.conn3.height} : 0.0;
  DrawDuctAxon({c1.x, c1.y, c1.z}, {c2.x, c2.y, c2.z}, w, h, true);
}

std::vector<std::uint8_t> CStopFireX::WriteBlock() const {
  return dt::RecordBytes<FireDamperBlock>([this](FireDamperBlock& block) {
    block.macro = macro;
    block.fireIndex = storedFireIndex;
    // Flow and pressure loss are saved as whole numbers, so 12.6 comes back as 13 after a reload.
    block.flow = FdRounded(data.rowScale);
    block.pressureLoss = static_cast<float>(FdRounded(data.density));
    block.curve = data.conn3.axisCode;
    block.row = sfx;
  });
}

void CStopFireX::ReadBlock(std::span<const std::uint8_t> bytes) {
  const FireDamperBlock block = ReadStoredBlock<FireDamperBlock>(bytes);
  macro = block.macro;
  sfx = block.row;
  storedFireIndex = block.fireIndex;
  data.dimension3 = block.fireIndex;
  data.density = block.pressureLoss;
  data.rowScale = static_cast<float>(block.flow);
  data.conn3.axisCode = static_cast<std::int16_t>(block.curve);
}

void CStopFireX::UnpackTail() {
  // The tail's values are kept over the row's: the row does not carry them.
  const double fireIndex = data.dimension3;
  const float loss = data.density, flow = data.rowScale;
  const std::int16_t curve = data.conn3.axisCode;
  // Works from sfx and the block's orientation, so both must be in place before this call.
  ApplyRow();
  data.dimension3 = fireIndex;
  data.density = loss;
  data.rowScale = flow;
  data.conn3.axisCode = curve;
}

bool CStopFireX::ShowDialog(int mode) {
  // The form levels a damper in a section whose angle its installation does not allow; a placed one
  // stands on its ducts at the angle it was placed at or where the host's turn or mirror left it, and
  // keeps it while its installation and axis stay.
  const double angle = data.angle;
  const std::int16_t axis = data.axis;
  // Taken before the dialog runs, since the dialog may change the block it is read from.
  const int kind = InstallKind();
  const bool ok = type == types::kRoundFireDamper ? ShowStopFireDlg2(mode, data, sfx) : ShowStopFireDlg(mode, data, sfx);
  if (!ok) return false;
  if (readPlaced && InstallKind() == kind && data.axis == axis) data.angle = angle;
  // WriteBlock saves storedFireIndex, not dimension3, so an accepted choice has to be copied
  // across. A cancelled dialog returns earlier and leaves the stored index as it was.
  storedFireIndex = FdRounded(data.dimension3);
  return true;
}

bool CStopFireX::ConnectionAccepted(const ParamTest& c) const {
  if (!CVentCnlX::ConnectionAccepted(c)) return false;
  return StopFireConnectionFits(IsSectionView(CurrentViewRecord()), c.axisCode, InstallKind(), c.direction);
}

bool CStopFireX::SnapToDuct(double x, double y, int flag) {
  // Kept because the snap may turn the damper before the installation test below refuses the duct.
  const double angle = data.angle;
  if (!CVentCnl2::SnapToDuct(x, y, flag)) return false;
  if (!IsSectionView(CurrentViewRecord())) return true;
  const double direction = dt::AngleOf(ductStart[0], ductStart[1], ductEnd[0], ductEnd[1]);
  if (StopFireAngleFits(direction, InstallKind())) return true;
  // A refused duct is undone completely: no duct under the cursor, normal cursor, former angle. In
  // a section a vertical damper over a duct at 0 degrees ends here, while one at 90 is accepted.
  ductUnderCursor = 0;
  SetRequestCursor(false);
  data.angle = angle;
  return false;
}

bool CStopFireX::PlacementAccepted(double x, double y) {
  // Free placement needs no duct; otherwise the duct must be broken for the damper's length, and
  // that result decides.
  if (!data.insertIntoDuct) return true;
  return BreakDuctForInsert(x, y, 2, 3, data.length, Length23(), 0);
}

void CStopFireX::SetRequestMenu() {
  const bool round = data.conn1.height < kRoundBelow;
  // Cutting in is switched off when no duct of the damper's shape exists. This precedes the menu
  // choice, which tests the flag first.
  if ((round && !HasRoundDucts()) || (!round && !HasRectDucts())) data.insertIntoDuct = 0;
  const float kind = BlockInstallKind(data);
  if (data.insertIntoDuct) menu = kFdMenuCutIn;
  else if (SystemHasElements() != 0) menu = kMenuParamsAnchor;
  else if (kind < 0.1f) menu = data.axis != 0 ? kFdMenuFreeAxis : kFdMenuFree;
  else if (kind < 1.5f) menu = std::fabs(data.conn3.width - data.conn3.height) > 0.1 ? kFdMenuTurnable : kMenuParamsAnchor;
  else menu = kFdMenuCutIn;
}

std::int32_t CStopFireX::BuildPreview(const CElemData& block, int elementType) {
  (void)elementType;
  data = block;
  // Both sizes are divisors below, so a block without them gives no preview.
  if (data.conn1.width <= 0.1 || data.length <= 0.1) return 0;
  // Section and length are scaled separately to fixed sizes. A 200 x 100 damper 320 long is drawn
  // 400 x 200 and 160 long, with factors 2 and 0.5.
  const double f = kFdPreviewWidth / data.conn1.width;
  data.conn1.width = kFdPreviewWidth;
  data.conn1.height *= f;
  data.conn2.width *= f, data.conn2.height *= f;
  data.conn3.width *= f, data.conn3.height *= f;
  const double g = kFdPreviewLength / data.length;
  data.length = kFdPreviewLength;
  data.dimension2 *= g;
  // PlacePoints passes rowT to PlaceEnds, so it must shrink or grow with the length just as
  // dimension2 does.
  data.rowT = static_cast<float>(data.rowT * g);
  const double b = std::max({data.conn1.width, data.conn1.height, data.conn2.width, data.conn2.height});
  return DrawPreview(1.2 * b, 1.5 * (b + kFdPreviewLength));
}

std::int32_t StopFirePreview(CElemData block, int elementType) {
  // The damper exists just for this call and works on a copy of the block. Any type other than the
  // round one is previewed as rectangular.
  std::unique_ptr<CStopFireX> damper;
  if (elementType == types::kRoundFireDamper) damper = std::make_unique<CStopFire2>();
  else damper = std::make_unique<CStopFire>();
  return damper->BuildPreview(block, elementType);
}

}  // namespace vent::equip

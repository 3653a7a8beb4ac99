/*
 * Splits chamber catalogue records into side, top and back executions, keeps the selected one in
 * the block, and matches a chamber's orientation with its grille's. The sections are stored as
 * they appear in the current orientation, so code that changes the orientation reads them with
 * EffectiveSections before and writes them with SetSections after. Several answers depend on
 * connection positions, which is why UpdateGeometry runs before or after many steps. Free
 * functions at the end serve callers that place or look up a chamber.
 */
#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/equipment/chamber_math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/equipment/equipment_dialog_hooks.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "hostapi/objects.h"
#include "hostapi/record_bytes.h"

namespace vent::equip {
namespace {


constexpr int kChamberRequest1 = 4002;
constexpr int kChamberRequest2 = 4003;
constexpr std::int16_t kChamberMaxAxis = 3;
constexpr std::int16_t kChamberMaxRotation = 2;

int ChamberIntOf(const char* field, std::size_t size) { return std::atoi(FieldText(field, size).c_str()); }

// An opening may exceed its wall by kSame and still fit.
bool ChamberFits(double inner, double outer) { return inner <= outer + chamber::kSame; }



}  // namespace

std::string CSHCam::Designation() const { return FieldText(designation, sizeof designation); }

CCamera::CCamera() {
  type = types::kChamber;
  axisLimit = kChamberMaxAxis;
  orientationLimit = kChamberMaxRotation;
  InitTypeName();
  // Connection 3 is the body, and its axis code holds the chart setting that WriteBlock saves.
  data.conn3.axisCode = 0;
  data.variant = kExecutionNone;
  // Comes last, since it copies the codes the chamber starts with.
  RememberCodes();
}

void CCamera::RememberCodes() {
  rememberedDirection = data.direction;
  rememberedRotation = data.orientation;
}

std::string CCamera::Designation() const { return FieldText(data.text1, sizeof data.text1); }

// Taken from the current view, so the same record can give other charts when another view is
// active.
int CCamera::FlowKind() const { return CurrentViewRecord().systemKind; }

// --- the table ---

void CCamera::RowFromRecord(const CamRecord& r, CSHCam& row, int flowKind, int index) {
  // Starts from an empty row, so nothing of an earlier record stays in a reused one.
  row = CSHCam{};
  SetFieldText(row.designation, sizeof row.designation, FieldText(r.Marka, sizeof r.Marka));
  row.s1 = r.s1, row.h1 = r.h1, row.s2 = r.s2, row.h2 = r.h2;
  row.dL = r.dL, row.s3 = r.s3, row.h3 = r.h3, row.dR = r.dR, row.dR2max = r.dR2max;
  row.qmin = r.Qmin, row.qmax = r.Qmax;
  row.material = ChamberIntOf(r.idMarka, sizeof r.idMarka);
  row.m = r.m, row.p = r.p;
  const bool supply = flowKind == 1;
  const bool inletFits = ChamberFits(r.s1, r.s3) && ChamberFits(r.h1, r.h3);
  bool fits = false;
  const char* chart = nullptr;
  const char* toggle = nullptr;
  std::int16_t code = kExecutionNone;
  switch (index) {
    case 1:
      // The inlet always sits in the s3 x h3 face; the outlet is checked against the wall it would
      // use: dL x h3 at the side, s3 x dL on top, s3 x h3 at the back. In a body of s3 500, h3 400
      // and dL 600, an outlet of 550 x 300 fits the side alone.
      fits = inletFits && ChamberFits(r.s2, r.dL) && ChamberFits(r.h2, r.h3);
      toggle = r.Isp1, chart = supply ? r.JPG_P1 : r.JPG_V1, code = kExecutionSide;
      break;
    case 2:
      fits = inletFits && ChamberFits(r.s2, r.s3) && ChamberFits(r.h2, r.dL);
      toggle = r.Isp2, chart = supply ? r.JPG_P2 : r.JPG_V2, code = kExecutionTop;
      break;
    default:
      fits = inletFits && ChamberFits(r.s2, r.s3) && ChamberFits(r.h2, r.h3);
      toggle = r.Isp3, chart = supply ? r.JPG_P3 : r.JPG_V3, code = kExecutionBack;
      break;
  }
  // All charts are read with JPG_P1's size, and the toggles below with Isp1's, so the fields of
  // each group must stay equally long.
  SetFieldText(row.chart, sizeof row.chart, FieldText(chart, sizeof r.JPG_P1));
  // An execution needs both a fitting geometry and its own toggle set to 1 in the record.
  row.execution = fits && ChamberIntOf(toggle, sizeof r.Isp1) == 1 ? code : kExecutionNone;
  if (!row.Usable()) SetFieldText(row.designation, sizeof row.designation, "-");
}

bool CCamera::SplitRecord(const CamRecord& record, CSHCam& side, CSHCam& top, CSHCam& back, int flowKind) {
  // All three rows are filled whatever the answer, so callers still have to ask each one whether
  // it is usable.
  RowFromRecord(record, side, flowKind, 1);
  RowFromRecord(record, top, flowKind, 2);
  RowFromRecord(record, back, flowKind, 3);
  return side.Usable() || top.Usable() || back.Usable();
}

bool CCamera::ReadTable(std::vector<CamRecord>& records) { return fit::ReadCatalogRows(types::kChamber, records); }

void CCamera::PutRowValues(CElemData& block, const CSHCam& row) {
  // The swap depends on the block's orientation, which must be final before the row's sizes are
  // put in.
  SetSections(block, row.s1, row.h1, row.s2, row.h2, row.s3, row.h3);
  block.length = row.dL;
  block.dimension2 = row.dR;
  block.dimension3 = row.dR2max;
  block.massPerMetre = static_cast<float>(row.m);
  block.rowP = static_cast<float>(row.p);
  block.materialIndex = row.material;
}

// Does not take the row's execution: the caller sets data.variant first, as LoadByDesignation
// does, so that the geometry is refreshed with the right one.
void CCamera::ApplyRow(const CSHCam& row) {
  SetFieldText(data.text1, sizeof data.text1, row.Designation());
  PutRowValues(data, row);
  UpdateGeometry(-1);
}

bool CCamera::LoadByDesignation(const std::string& designation) {
  // A designation already held is not read again, which keeps sizes changed since and leaves
  // `distributor` as it is.
  if (designation == Designation()) return true;
  distributor = false;
  std::vector<CamRecord> records;
  if (!ReadTable(records)) return false;
  const int flowKind = FlowKind();
  for (const CamRecord& record : records) {
    CSHCam rows[3];
    if (!SplitRecord(record, rows[0], rows[1], rows[2], flowKind)) continue;
    for (const CSHCam& row : rows) {
      if (!row.Usable() || row.Designation() != designation) continue;
      data.variant = row.execution;
      const bool kept = distributor;
      // The flag is raised only while the row is applied and then returns to false, the value set
      // at the start.
      distributor = true;
      ApplyRow(row);
      distributor = kept;
      return true;
    }
  }
  return false;
}

void CCamera::SetDistributor(const std::string& designation, double airFlow) {
  SetFieldText(data.text2, sizeof data.text2, designation);
  // The block's thickness field carries the air flow of a chamber; WriteBlock saves it as airFlow.
  data.thickness = static_cast<float>(airFlow);
}

// --- sizes ---

void CCamera::EffectiveSections(CElemData b, double& w1, double& h1, double& w2, double& h2, double& w3,
                                double& h3) {
  w1 = b.conn1.width, h1 = b.conn1.height, w2 = b.conn2.width, h2 = b.conn2.height;
  w3 = b.conn3.width, h3 = b.conn3.height;
  // Orientations 1 and 3 keep width and height exchanged. A 400 x 200 connection is stored there
  // as 200 x 400 and comes back as 400 x 200, while a round one, with its diameter in the width
  // and no height, is left alone. The body is always a box and is always exchanged.
  if (b.orientation != 1 && b.orientation != 3) return;
  if (chamber::Rectangular(h1)) std::swap(w1, h1);
  if (chamber::Rectangular(h2)) std::swap(w2, h2);
  std::swap(w3, h3);
}

// The inverse of EffectiveSections as long as the orientation is the same; an exchange here undoes
// the exchange there.
void CCamera::SetSections(CElemData& b, double w1, double h1, double w2, double h2, double w3, double h3) {
  if (b.orientation == 1 || b.orientation == 3) {
    if (chamber::Rectangular(h1)) std::swap(w1, h1);
    if (chamber::Rectangular(h2)) std::swap(w2, h2);
    std::swap(w3, h3);
  }
  b.conn1.width = w1, b.conn1.height = h1;
  b.conn2.width = w2, b.conn2.height = h2;
  b.conn3.width = w3, b.conn3.height = h3;
}

void CCamera::ToggleRotation(CElemData& b) {
  double s[6];
  // Read under the old orientation and written back under the new one at the end, so the true
  // sizes survive the toggle.
  EffectiveSections(b, s[0], s[1], s[2], s[3], s[4], s[5]);
  b.orientation = static_cast<std::int16_t>(b.orientation != 1 ? 1 : 0);
  // With the side outlet as anchor the axis follows the rotation: axis 0, orientation 0 becomes 1,
  // 1, and the next toggle leads back to 0, 0 through the last condition.
  if (b.variant == kExecutionSide && b.anchor == 2 && b.axis == 0 && b.orientation == 1) b.axis = 1;
  if (b.variant == kExecutionTop && b.anchor == 2) {
    if (b.axis == 0 && b.orientation == 0) b.axis = 1;
    // Two toggles bring a top outlet back: from axis 0, orientation 1, angle 0 the first gives
    // axis 1, orientation 0, angle 90; the second gives axis 0, orientation 1 and adds 90 and 180,
    // a full 360.
    b.angle += 90;
    if (b.axis == 1 && b.orientation == 1) {
      b.axis = 0;
      b.angle += 180;
    }
  }
  if (b.variant != kExecutionTop && b.axis == 1 && b.orientation == 0) b.axis = 0;
  SetSections(b, s[0], s[1], s[2], s[3], s[4], s[5]);
}

// May correct the block's orientation while answering: seen along the axis, a side execution is
// put to 1 and a top one to 0. The connection positions must be current, since the anchor is
// compared with the body in plan.
bool CCamera::CanRotateBlock(CElemData& b, bool skip, bool free) {
  bool answer = b.axis != 1;
  const CElemConn& anchorConn = b.anchor == 2 ? b.conn2 : b.conn1;
  const bool anchorAtCentre = chamber::NearInPlan(anchorConn, b.conn3);
  switch (b.variant) {
    case kExecutionBack: {
      // A square body whose connections are both round or square looks the same after the
      // rotation, so it is not offered; a body that is not square keeps the answer from the axis
      // code.
      if (std::fabs(b.conn3.height - b.conn3.width) > chamber::kSame) break;
      const auto round = [](const CElemConn& c) { return c.height < chamber::kSame; };
      const auto square = [](const CElemConn& c) { return std::fabs(c.width - c.height) < chamber::kSame; };
      const bool plain1 = round(b.conn1) || square(b.conn1), plain2 = round(b.conn2) || square(b.conn2);
      if (plain1 && plain2) answer = false;
      break;
    }
    case kExecutionSide:
      if (b.axis == 1 && b.orientation == 0) b.orientation = 1;
      if (!skip && b.axis == 1) answer = true;
      if (!free) {
        if (b.anchor == 1 && b.axis != 0) answer = false;
        if (b.anchor == 2 && b.axis == 0 && chamber::NearInPlan(b.conn2, b.conn3)) answer = false;
      }
      // Checked last, so it overrides the permissions above: an anchor over the body's point in
      // plan rules the rotation out.
      if (anchorAtCentre) answer = false;
      break;
    case kExecutionTop:
      if (b.axis == 1 && b.orientation == 1) b.orientation = 0;
      if (!skip && b.axis == 1 && b.anchor == 2) answer = true;
      if (anchorAtCentre) answer = false;
      break;
    default:
      break;
  }
  return answer;
}

bool CCamera::CanRotate(bool skip, bool free) {
  // With `skip` the caller answers for up-to-date connection positions.
  if (!skip) UpdateGeometry(-1);
  const std::int16_t before = data.orientation;
  const bool answer = CanRotateBlock(data, skip, free);
  // The check may have corrected the orientation, and the points then no longer agree with it.
  if (data.orientation != before) UpdateGeometry(-1);
  return answer;
}

// Works on a copy, so unlike CanRotateBlock it never changes the caller's block.
bool CCamera::CanTurn(CElemData b, bool skip, bool free) {
  const CElemConn& anchorConn = b.anchor == 2 ? b.conn2 : b.conn1;
  switch (b.variant) {
    case kExecutionBack:
      // A back execution turns only when seen along its axis, and even then only if `skip` or
      // `free` is given.
      return b.axis != 0 && (skip || free);
    case kExecutionSide:
      if (free) return true;
      if (b.anchor == 1 && b.axis != 0) return false;
      return !(b.anchor == 2 && b.axis == 0 && chamber::NearInPlan(b.conn2, b.conn3));
    case kExecutionTop:
      return free || !chamber::NearInPlan(anchorConn, b.conn3);
    default:
      return true;
  }
}

void CCamera::ConnectionHeights(const CElemData& block, double& z1, double& z2) {
  // Worked out on a scratch chamber, so the caller's block keeps its own points.
  CCamera chamber;
  chamber.data = block;
  chamber.DrawShape(-1);
  const CElemData& d = chamber.data;
  z1 = d.conn1.z, z2 = d.conn2.z;
  // A connection level with the body's point is lowered by its own height: at 3000 with a height
  // of 200 it gives 2800.
  if (std::fabs(z1 - d.conn3.z) < chamber::kSame) z1 -= d.conn1.height;
  if (std::fabs(z2 - d.conn3.z) < chamber::kSame) z2 -= d.conn2.height;
}

// --- the block ---

std::vector<std::uint8_t> CCamera::WriteBlock() const {
  return dt::RecordBytes<ChamberBlock>([this](ChamberBlock& b) {
    b.macro = macro;
    SetFieldText(b.designation, sizeof b.designation, Designation());
    b.execution = data.variant;
    b.inletSpigot = static_cast<float>(data.dimension2);
    // Sizes are saved as they stand in the current orientation, without EffectiveSections, and
    // UnpackTail puts them back the same way.
    b.outletWidth = static_cast<float>(data.conn2.width);
    b.outletHeight = static_cast<float>(data.conn2.height);
    b.outletSpigot = static_cast<float>(data.dimension3);
    b.bodyWidth = static_cast<float>(data.conn3.width);
    b.bodyHeight = static_cast<float>(data.conn3.height);
    b.bodyLength = static_cast<float>(data.length);
    b.airFlow = data.thickness;
    // The density field carries the chamber's pressure.
    b.pressure = data.density;
    // The stored field has 16 bits, so only the low ones are kept: an index of 70000 would be
    // stored as 4464.
    b.material = static_cast<std::int16_t>(data.materialIndex & 0xFFFF);
    b.chartSetting = data.conn3.axisCode;
  });
}

void CCamera::ReadBlock(std::span<const std::uint8_t> bytes) {
  // Only keeps the bytes and the macro record; the chamber's own fields are filled later by
  // UnpackTail, which relies on stored_.
  stored_ = ReadStoredBlock<ChamberBlock>(bytes);
  macro = stored_.macro;
}

void CCamera::UnpackTail() {
  SetFieldText(data.text1, sizeof data.text1, FieldText(stored_.designation, sizeof stored_.designation));
  data.variant = stored_.execution;
  data.dimension2 = stored_.inletSpigot;
  data.conn2.width = stored_.outletWidth;
  data.conn2.height = stored_.outletHeight;
  data.dimension3 = stored_.outletSpigot;
  data.conn3.width = stored_.bodyWidth;
  data.conn3.height = stored_.bodyHeight;
  data.length = stored_.bodyLength;
  data.density = stored_.pressure;
  data.conn3.axisCode = stored_.chartSetting;
  // The macro record carries the flow and the material too; its values stand.
  RememberCodes();
}

// --- dialog ---

bool ShowCameraDlg(int mode, CElemData& block, bool withDistributor) {
  return RunDialog(EquipmentDialogs().chamber, mode, block, withDistributor);
}

bool CCamera::ShowDialog(int mode) {
  if (!ShowCameraDlg(mode, data, distributor)) return false;
  angleInputShown = data.angleInput;
  // The codes accepted in the dialog become the new reference values; a cancelled dialog keeps the
  // old ones.
  RememberCodes();
  return true;
}

// --- grille support ---

void CCamera::TakeOrientation(CElemData& chamber, CElemData& grille) {
  double s[6];
  EffectiveSections(chamber, s[0], s[1], s[2], s[3], s[4], s[5]);
  const std::int16_t e = chamber.variant;
  if (e == kExecutionBack) {
    // The outlet of a back execution lies on the body's axis, so the chamber simply takes the
    // grille's three codes.
    chamber.axis = grille.axis, chamber.orientation = grille.orientation, chamber.direction = grille.direction;
  } else if (e == kExecutionSide || e == kExecutionTop) {
    const bool side = e == kExecutionSide;
    // At the side or top the outlet stands across the body, so a grille seen along its axis means
    // a chamber seen from the side. The grille's own orientation is changed to match, which the
    // caller sees through the reference.
    if (grille.axis == 1) {
      chamber.axis = 0;
      chamber.orientation = side ? 1 : 0;
      chamber.direction = grille.direction;
      grille.orientation = chamber.orientation;
    } else {
      // Grille orientation 0 gives axis 0 for a side outlet and 1 for a top one; any other
      // orientation gives the reverse. The chamber's direction is kept.
      chamber.axis = static_cast<std::int16_t>(grille.orientation == 0 ? (side ? 0 : 1) : (side ? 1 : 0));
      chamber.orientation = grille.orientation;
    }
  }
  SetSections(chamber, s[0], s[1], s[2], s[3], s[4], s[5]);
}

void CCamera::OrientGrille(CElemData& grille, const CElemData& chamber) {
  grille.orientation = chamber.orientation;
  // The reverse way, from chamber to grille: an outlet straight above or below the body's point is
  // seen along its axis. The direction is 0 only when the outlet is higher, so equal heights give
  // 1. Both need current connection points.
  grille.axis = static_cast<std::int16_t>(chamber::NearInPlan(chamber.conn3, chamber.conn2) ? 1 : 0);
  grille.direction = static_cast<std::int16_t>(chamber.conn2.z > chamber.conn3.z ? 0 : 1);
}

void CCamera::FillForGrille(const std::string& designation, CElemData& chamber, const std::string& distributor,
                            CElemData grille) {
  // Catalogue sizes are loaded only into a chamber without a designation, so one already chosen
  // keeps its values. If the load fails the sizes stay as they are, but the distributor,
  // orientation and air flow are still set.
  if (FieldText(chamber.text1, sizeof chamber.text1).empty()) {
    CCamera loaded;
    if (loaded.LoadByDesignation(designation)) {
      const CElemData& d = loaded.data;
      std::memcpy(chamber.text1, d.text1, sizeof chamber.text1);
      chamber.variant = d.variant;
      chamber.conn1.width = d.conn1.width, chamber.conn1.height = d.conn1.height;
      chamber.conn2.width = d.conn2.width, chamber.conn2.height = d.conn2.height;
      chamber.conn3.width = d.conn3.width, chamber.conn3.height = d.conn3.height;
      chamber.dimension2 = d.dimension2, chamber.dimension3 = d.dimension3;
      chamber.length = d.length;
    }
  }
  SetFieldText(chamber.text2, sizeof chamber.text2, distributor);
  // The grille was passed by value, so the orientation TakeOrientation may give it does not reach
  // the caller.
  TakeOrientation(chamber, grille);
  // The grille keeps its air flow per grille in connection 3's width.
  chamber.thickness = static_cast<float>(grille.conn3.width);
}

// Takes the flow kind from the caller instead of the current view. The first usable row with the
// designation wins, and `row` is untouched when none is found.
bool FindChamberRow(const std::string& designation, int flowKind, CSHCam& row) {
  std::vector<CamRecord> records;
  if (!CCamera::ReadTable(records)) return false;
  for (const CamRecord& record : records) {
    CSHCam rows[3];
    if (!CCamera::SplitRecord(record, rows[0], rows[1], rows[2], flowKind)) continue;
    for (const CSHCam& r : rows) {
      if (r.Usable() && r.Designation() == designation) {
        row = r;
        return true;
      }
    }
  }
  return false;
}

// Any anchor other than 2 counts as connection 1, here and in AnchorChamber.
int ChamberRequestCode(int anchor) { return anchor == 2 ? kChamberRequest2 : kChamberRequest1; }

void AnchorChamber(CCamera& chamber, int anchor) {
  chamber.data.anchor = static_cast<std::int16_t>(anchor == 2 ? 2 : 1);
  // Moving the anchor shifts the connection points, so they are refreshed before anyone reads
  // them.
  chamber.UpdateGeometry(-1);
}

std::int32_t PlaceChamber(CCamera& chamber) {
  const std::int32_t object = chamber.PlaceFinal(chamber.data.x, chamber.data.y, chamber.data.angle);
  // Refreshed after the placement so that the chamber's points can be read at once, for example
  // for a grille at the outlet.
  chamber.UpdateGeometry(-1);
  return object;
}

CElemConn ChamberOutlet(CCamera& chamber) {
  // Refreshed first, as the caller gets a copy that does not follow later changes of the chamber.
  chamber.UpdateGeometry(-1);
  return chamber.data.conn2;
}

}  // namespace vent::equip

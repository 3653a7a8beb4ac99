/*
 * Adapts the grille class CReshetka to diffusers: their menus, dialog, stored block, drawing and
 * preview. A block comes in two sizes; ReadBlock tells them apart and fills current_ and older_,
 * and UnpackTail, which must run after it, moves their fields into data. The currentForm flag set
 * there also decides how the side points are placed. In data, conn1 is the neck and conn2 the
 * face, whose height is near zero when the face is round.
 */
#include "vediruvavor/equipment/diffuser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/equipment/equipment_dialog_hooks.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/record_bytes.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"

namespace vent::equip {
namespace {

// A face height C not above this is drawn as a round face of diameter D.
constexpr double kDfSame = 0.1;
constexpr double kDfPreviewNeck = 35;
constexpr double kDfMinNeck = 0.1;
constexpr double kDfSmallFace = 5;
constexpr int kDfAxisStyle = 3;
constexpr int kDfOlderSupplyFrom = 11;
constexpr double kDfTextSize = 35;

}  // namespace

bool ShowPlaphCirDlg2(int mode, CElemData& block, CElemData& chamberBlock, bool& currentForm) {
  return RunDialog(EquipmentDialogs().diffuser, mode, block, chamberBlock, currentForm);
}

// The tens carry the flow and the last digit the placement: 12 gives flow 1 and placement 2, while
// 2 gives flow 0 and placement 2. The mounting is fixed at 2.
GrilleVariant DecodeOlderDiffuserVariant(int word) {
  GrilleVariant v;
  v.flow = static_cast<std::int16_t>(word >= kDfOlderSupplyFrom ? 1 : 0);
  v.placement = static_cast<std::int16_t>(word % 10);
  v.mounting = 2;
  return v;
}

CPlaphCir::CPlaphCir() {
  type = types::kDiffuser;
  InitTypeName();
  ownName_ = name;
  diffuser = true;
  // A diffuser never goes through a cut-in.
  cutIn.reset();
}

bool CPlaphCir::StoredSizeAccepted(int size) const {
  return size == static_cast<int>(sizeof(DiffuserBlock)) || size == static_cast<int>(sizeof(OldDiffuserBlock));
}

int CPlaphCir::DrawShape(int kind) {
  // Without chamber geometry a flag left in data must not reach the grille's drawing, so it is
  // cleared before each draw.
  if (!chamberGeometry) data.optionFlag = 0;
  return CReshetka::DrawShape(kind);
}

void CPlaphCir::SelectMenu() {
  const double C = data.conn2.height, D = data.conn2.width;
  // A round face (C of 0) and a square one (300 x 300) both count as not rectangular; 200 x 300
  // does. A nonzero axis takes precedence over this in the choice below.
  const bool rect = C > kDfSame && std::fabs(C - D) > kDfSame;
  const bool axisSet = data.axis != 0;
  if (SystemHasElements() != 0) {
    if (data.angleInput) menu = axisSet ? kMenuDiffuserAngleOffAxis : rect ? kMenuDiffuserAngleOffRect : kMenuDiffuserAngleOff;
    else menu = axisSet ? kMenuDiffuserAngleOnAxis : rect ? kMenuDiffuserAngleOnRect : kMenuDiffuserAngleOn;
  } else {
    menu = axisSet ? kMenuDiffuserEmptyAxis : rect ? kMenuDiffuserEmptyRect : kMenuDiffuserEmpty;
  }
}

std::vector<std::uint8_t> CPlaphCir::WriteBlock() const {
  return dt::RecordBytes<DiffuserBlock>([this](DiffuserBlock& b) {
    b.macro = macro;
    // The macro record's option byte says whether the diffuser stands on a chamber, so that an edit
    // or a reopened drawing draws it as it was placed (its neck hidden in the chamber).
    b.macro.optionFlag = Seated() ? 1 : 0;
    b.macro.thickness = data.thickness;
    SetFieldText(b.designation, sizeof b.designation, FieldText(data.text1, sizeof data.text1));
    b.variant = data.variant;
    b.D = static_cast<float>(data.conn2.width);
    b.C = static_cast<float>(data.conn2.height);
    b.dL = static_cast<float>(data.length);
    b.flowPerDiffuser = static_cast<float>(data.conn3.width);
    // Cut to one character less than the field, which leaves room for the closing zero.
    SetFieldText(b.chamber, sizeof b.chamber, FieldText(data.text2, sizeof data.text2).substr(0, sizeof b.chamber - 1));
    // data.thickness carries the number of diffusers, and UnpackTail puts the count back there.
    b.count = libkit::WholeOr0<std::int32_t>(data.thickness);
    PutChartValues(b, data);
  });
}

void CPlaphCir::ReadBlock(std::span<const std::uint8_t> bytes) {
  // Size is the mark of the form: whatever is not exactly the older size is read as the current
  // one.
  currentForm = bytes.size() != sizeof(OldDiffuserBlock);
  current_ = DiffuserBlock{};
  if (currentForm) current_ = ReadStoredBlock<DiffuserBlock>(bytes);
  // Read from the same bytes in both forms, because UnpackTail takes designation, variant and
  // sizes from older_ either way. The current block must therefore keep the older one's fields at
  // its start, in the same layout.
  older_ = ReadStoredBlock<OldDiffuserBlock>(bytes);
  macro = older_.macro;
  seated_ = macro.optionFlag != 0;
  chamberGeometry = false;
}

void CPlaphCir::UnpackTail() {
  SetFieldText(data.text1, sizeof data.text1, FieldText(older_.designation, sizeof older_.designation));
  data.variant = older_.variant;
  data.length = older_.dL;
  data.conn2.width = older_.D;
  data.conn2.height = older_.C;
  // The older block has no flow field of its own; there the value sits in the macro record's
  // thickness. It is read from older_, so the later change of macro.thickness does not disturb it.
  data.conn3.width = currentForm ? current_.flowPerDiffuser : older_.macro.thickness;
  const std::string cam = FieldText(current_.chamber, sizeof current_.chamber);
  SetFieldText(data.text2, sizeof data.text2, cam);
  // For the older form current_ was left as an empty block, so the chamber text and the count come
  // out empty.
  data.thickness = static_cast<float>(current_.count);
  macro.thickness = data.thickness;
  TakeChartValues(current_, data);
  data.insertIntoDuct = 0;
  data.optionFlag = 0;
}

void CPlaphCir::AreaAndMass(CElemData& record) const {
  // Fills a width of exactly zero from the height, as for a round size given by its height alone;
  // a width already set is kept.
  if (record.conn1.width == 0) record.conn1.width = record.conn1.height;
  if (record.conn2.width == 0) record.conn2.width = record.conn2.height;
}

bool CPlaphCir::ConnectionAccepted(const ParamTest& c) const {
  return c.type != types::kDiffuser && c.axisCode >= -1 && c.axisCode <= 1 && c.b < kDfSame && data.anchor == 1;
}

bool CPlaphCir::SnapToElement(double x, double y, bool fit) {
  // A diffuser that already has its chamber takes its place from it, so the ordinary search for an
  // element is not tried.
  if (OnChamber() && chamber) return false;
  return CElement::SnapToElement(x, y, fit);
}

bool CPlaphCir::ShowDialog(int mode) {
  // Copied first because the dialog edits data in place. A different chamber afterwards resets the
  // chamber's variant, so the old choice does not carry over, and this happens before the parts
  // are refreshed.
  const std::string chamberBefore = FieldText(data.text2, sizeof data.text2);
  if (!ShowPlaphCirDlg2(mode, data, chamberBlock, currentForm)) return false;
  if (FieldText(data.text2, sizeof data.text2) != chamberBefore) chamberBlock.variant = 0;
  RefreshParts();
  if (OnChamber()) data.anchor = 1;
  return true;
}

void CPlaphCir::UpdateSidePoints() {
  // In the older form the side point and the axis point both fall on the face centre.
  if (!currentForm) {
    data.conn3.x = data.axisX = data.conn2.x;
    data.conn3.y = data.axisY = data.conn2.y;
    data.conn3.z = data.axisZ = data.conn2.z;
    return;
  }
  const double D = data.conn2.width, C = data.conn2.height;
  // A round face has no height of its own, so D serves for both sizes.
  SetSidePoints(D, C < kDfSame ? D : C);
}

void CPlaphCir::DrawAlongAxis() { DrawTaper(); }

void CPlaphCir::DrawTaper() {
  const double A = data.conn1.width, D = data.conn2.width, C = data.conn2.height, dL = data.length;
  const CElemConn c1 = data.conn1, c2 = data.conn2;
  // Length of the straight part at the face: for dL of 200 it is 100 on a rectangular face and 60
  // on a round one.
  const double e = C > kDfSame ? dL / 2 : dL * 0.3;
  const double dir = dt::AngleOf(c1.x, c1.y, c2.x, c2.y);
  // The ceiling panel.
  DrawRectSides(c2.x, c2.y, 0.05 * A, 1.1 * D, true, true, true, true);
  // Neck to face: a straight neck part of 0.1, the taper, a straight part e at the face, closed there.
  const auto at = [&](double along, double across) {
    const dt::MathPoint p = dt::MovePoint(c1.x, c1.y, dir, along);
    return dt::MovePoint(p.x, p.y, dir + 90, across);
  };
  const double l = Length12();
  // The limits keep the points in order on a short diffuser. With l of 200 and e of 60 the taper
  // ends at 140; with l of 50 and e of 100 it would end at -50, so it is held at 0.1.
  const double neckEnd = std::min(0.1, l), faceStart = std::max(neckEnd, l - e);
  for (const double s : {1.0, -1.0}) {
    const dt::MathPoint a = at(0, s * A / 2), b = at(neckEnd, s * A / 2), c = at(faceStart, s * D / 2),
                        d = at(l, s * D / 2);
    DrawGuardedLine(a.x, a.y, b.x, b.y, lineStyle);
    DrawGuardedLine(b.x, b.y, c.x, c.y, lineStyle);
    DrawGuardedLine(c.x, c.y, d.x, d.y, lineStyle);
  }
  const dt::MathPoint f1 = at(l, D / 2), f2 = at(l, -D / 2);
  DrawGuardedLine(f1.x, f1.y, f2.x, f2.y, lineStyle);
  // Two lines across the face and the diagonals between them.
  const double x1 = c2.x - 0.2 * e, x2 = c2.x - e;
  dt::LineSeg(x1, D / 2, x1, -D / 2, lineStyle);
  dt::LineSeg(x2, D / 2, x2, -D / 2, lineStyle);
  dt::LineSeg(x1, D / 2, x2, -D / 2, lineStyle);
  dt::LineSeg(x1, -D / 2, x2, D / 2, lineStyle);
  DrawGuardedLine(c1.x, c1.y, c2.x, c2.y, kDfAxisStyle);
  if (!arrows) return;
  const ViewRecord view = CurrentViewRecord();
  // The system's kind decides the arrow when there is one; otherwise the variant does, with the
  // same threshold of 11 as in DecodeOlderDiffuserVariant.
  const int flow = view.systemKind != kSystemNone ? view.systemKind : (data.variant >= kDfOlderSupplyFrom ? 1 : 0);
  DrawFlowArrow(c2.x + 1.5 * e, 0, flow);
}

void CPlaphCir::DrawFace(double angle) {
  (void)angle;
  const double A = data.conn1.width, D = data.conn2.width;
  double C = data.conn2.height;
  const CElemConn c1 = data.conn1, c2 = data.conn2;
  // A height between 0.1 and 5 is taken as a square face: C of 3 with D of 300 draws 300 x 300.
  if (C > kDfSame && C < kDfSmallFace) C = D;
  const bool round = C <= kDfSame;
  if (!round) {
    DrawRectSides(c2.x - C / 2, 0, C, D, true, true, true, true);
  } else {
    dt::Circle(c2.x, c2.y, D / 2, lineStyle);
    dt::LineSeg(c2.x - 0.6 * D, c2.y, c2.x + 0.6 * D, c2.y, kDfAxisStyle);
    dt::LineSeg(0, -0.6 * D, 0, 0.6 * D, kDfAxisStyle);
  }
  // The neck shows when it lies above the face and is not hidden in a chamber. A round face has
  // drawn its centre lines already, so the neck adds its own for the other shapes.
  if (c1.z > c2.z && !Seated()) {
    dt::Circle(c1.x, c1.y, A / 2, lineStyle);
    if (!round) {
      dt::LineSeg(c1.x - 0.55 * A, c1.y, c1.x + 0.55 * A, c1.y, kDfAxisStyle);
      dt::LineSeg(c1.x, c1.y - 0.55 * A, c1.x, c1.y + 0.55 * A, kDfAxisStyle);
    }
  }
  if (!arrows) return;
  const double r = round ? 0.6 * D : 0.75 * std::max(C, D);
  const std::int16_t flow = FlowKind();
  for (const double a : {45.0, -45.0, 135.0, -135.0}) DrawFlowArrow(r, a, flow);
}

std::int32_t CPlaphCir::BuildPreview(const CElemData& block) {
  data = block;
  data.optionFlag = 0;
  data.anchor = 1;
  const double A = data.conn1.width;
  // A neck below 0.1 cannot be scaled: no picture (the dialog shows "not found").
  if (A < kDfMinNeck) return 0;
  arrows = false;
  // Scales the neck to 35 and the face by the same factor: a neck of 100 gives 0.35, so a face of
  // 300 becomes 105. The length is then set to half the smaller face side, here 52.5, whatever the
  // row says.
  const double k = kDfPreviewNeck / A;
  data.conn1.width *= k;
  data.conn1.height *= k;
  data.conn2.width *= k;
  data.conn2.height *= k;
  const double faceW = data.conn2.width, faceH = data.conn2.height;
  const double face = faceH > kDfSame ? std::min(faceW, faceH) : faceW;
  data.length = face / 2;
  const std::int32_t group = dt::NewGroup(1);
  const bool round = data.conn2.height < kDfSame;
  // The sizes are already scaled, so the tolerance is scaled too and still means 0.1 in real size.
  const bool square = !round && std::fabs(data.conn2.height - data.conn2.width) < kDfSame * k;
  if (data.axis != 0) {
    chamberGeometry = false;
    DrawShape(1);
    dt::Text(0, data.conn1.width, 0, kDfTextSize / 10, 1, 0, "d");
    if (round || square) dt::Text(data.conn2.width / 2, data.conn2.width / 2, 0, kDfTextSize / 10, 1, 0, round ? "D" : "A");
    else {
      dt::Text(data.conn2.height / 2, 0, 0, kDfTextSize / 10, 1, 0, "B");
      dt::Text(0, data.conn2.width / 2, 0, kDfTextSize / 10, 1, 0, "A");
    }
  } else {
    DrawShape(1);
    dt::Text(data.length / 2, -data.conn2.width / 2 - 6, 0, kDfTextSize / 10, 1, 0, "L");
    dt::Text(-6, 0, 0, kDfTextSize / 10, 1, 0, "d");
    if (round) {
      dt::Text(data.length + 4, 0, 0, kDfTextSize / 10, 1, 0, "D");
    } else {
      dt::Text(data.length + 4, 0, 0, kDfTextSize / 10, 1, 0, "A");
      if (!square) dt::Text(data.length + 4, -data.conn2.height / 2, 0, kDfTextSize / 10, 1, 0, "B");
    }
  }
  // Tiny circles mark the four ends of the picture, at least 70 from the centre, so a small face
  // does not shrink its extent.
  const double s = std::max(faceW, 2 * kDfPreviewNeck);
  for (const auto& [x, y] : {std::pair{-s, 0.0}, {s, 0.0}, {0.0, -s}, {0.0, s}}) dt::Circle(x, y, 0.0001, 2);
  dt::EndGroup();
  return group;
}

}  // namespace vent::equip

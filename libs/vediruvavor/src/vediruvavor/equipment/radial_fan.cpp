#include "vediruvavor/equipment/radial_fan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/elements/flex_inserts.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "vediruvavor/equipment/equipment_dialog_hooks.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/equipment/fan_spec_text.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/format_amount.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/record_bytes.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"
#include "vediruvavor/base/resource_ids.h"

namespace vent::equip {
namespace {

constexpr int kRadialFanName = 1800;
constexpr int kCasingPosition = 1827, kLeftRotation = 1825, kRightRotation = 1826;
constexpr int kStoredAngle = 1000;  // added to the casing angle of a block read from a placed fan
constexpr int kPreviewMode = 3;
constexpr double kCasingClearance = 30;
constexpr double kSupportSideSlack = 0.05;  // a casing box ending this near the support's side ends on it
constexpr float kShapeRatio = 0.1f;


struct Pt {
  double x, y;
};

// A point of the casing view turned about the inlet centre by the angle (degrees).
Pt Turn(Pt p, double angle) {
  const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace


bool ShowVentRadDlg(int mode, CElemData& block, CParamVentRad& selection) {
  return RunDialog(EquipmentDialogs().radialFan, mode, block, selection);
}

CVentRad::CVentRad() {
  type = types::kRadialFan;
  InitTypeName();
  orientationLimit = 3;
  const ViewRecord view = CurrentViewRecord();
  data.axis = IsSectionView(view) ? 1 : 0;
  floorLevel = BaseLevelOf(view);
}

// --- geometry ---

void CVentRad::ComputeCasingGeometry() {
  const double d = Dim(kRadD), h2 = Dim(kRadH2), a1 = Dim(kRadA1);
  double hh = Dim(kRadHH);
  if (d / 2 > hh) hh = d / 2 + kCasingClearance;
  const double angle = sel.casingAngle == 0 ? 0.01 : sel.casingAngle;
  // Across the shaft as the left view shows it: a fan of left rotation is its mirror image.
  const double side = CasingSide(true);
  const auto across = [side](Pt p) { return Pt{side * p.x, p.y}; };
  const Pt c{d / 2 - a1 - h2 / 2, 0};
  const Pt outlet = across(Turn({-a1, hh}, -angle));
  geometry = RadGeometry{};
  geometry.conn2Horizontal = static_cast<float>(outlet.x);
  geometry.conn2Vertical = static_cast<float>(outlet.y);
  const Pt centre = across(Turn(c, -angle));
  geometry.points[0] = static_cast<float>(centre.x);
  geometry.points[1] = static_cast<float>(centre.y);
  // The outline's extremes: the casing circle and the outlet's corners.
  const Pt corners[] = {{c.x, c.y + d / 2}, {c.x + d / 2, c.y}, {c.x, c.y - d / 2}, {c.x - d / 2, c.y},
                        {c.x - d / 2, hh},  {c.x - d / 2 + h2, hh}};
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  for (const Pt& p : corners) {
    const Pt q = across(Turn(p, -angle));
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  geometry.points[2] = static_cast<float>(minX);
  geometry.points[3] = static_cast<float>(maxX);
  geometry.points[4] = static_cast<float>(minY);
  geometry.points[5] = static_cast<float>(maxY);
}

void CVentRad::ComputeExtents() {
  if (Dim(kRadD) / 2 > Dim(kRadHH)) sel.dims[kRadHH] = Dim(kRadD) / 2 + static_cast<float>(kCasingClearance);
  if (editingObject || Dim(kRadD1) < 0.1f) return;
  ComputeCasingGeometry();
  if (sel.supportHeight > 0.1f && previewE1 > 0.1 && previewE2 > 0.1) return;
  // The extents of the casing positions that reach furthest: up (45), across (315), down (270).
  const CParamVentRad kept = sel;
  const RadGeometry keptGeometry = geometry;
  const double h = Dim(kRadH);
  sel.casingAngle = 45;
  ComputeCasingGeometry();
  previewE1 = 1.05 * (geometry.points[5] + h);
  sel.casingAngle = 315;
  ComputeCasingGeometry();
  previewE2 = 1.2 * std::max<double>(geometry.points[3] - geometry.points[2], Dim(kRadL));
  sel.casingAngle = 270;
  ComputeCasingGeometry();
  const float support = static_cast<float>(std::max(0.0, 0.8 * (geometry.points[4] + h)));
  sel = kept;
  sel.supportHeight = support;
  geometry = keptGeometry;
}

void CVentRad::ViewPoint(double along, double up, double across, double& x, double& y, double& z) const {
  // The fan's own axes: along the shaft from the inlet to the motor, up, and across as the left view
  // sees it (toward the main view's eye). Each view sees them turned about the vertical.
  if (data.axis == 0) {
    x = -along, y = across, z = up;
    return;
  }
  y = up;
  switch (data.orientation) {
    case 0:
      x = along, z = across;
      break;
    case 2:
      x = -along, z = -across;
      break;
    case 1:
      x = across, z = -along;
      break;
    default:
      x = -across, z = along;
      break;
  }
}

void CVentRad::Conn2Offset(double& horizontal, double& vertical) const {
  double depth = 0;
  Conn2Offset3(horizontal, vertical, depth);
}

void CVentRad::Conn2Offset3(double& horizontal, double& vertical, double& depth) const {
  ViewPoint(Dim(kRadB1), geometry.conn2Vertical, geometry.conn2Horizontal, horizontal, vertical, depth);
}

void CVentRad::PlaceConnections(int kind) {
  if (Dim(kRadD) / 2 > Dim(kRadHH)) sel.dims[kRadHH] = Dim(kRadD) / 2 + static_cast<float>(kCasingClearance);
  if (kind < 0) ComputeExtents();
  if (kind == kPreviewMode) data.anchor = 1;
  if (data.anchor == 0) data.anchor = 1;
  ComputeCasingGeometry();
  // The outlet and the casing centre stand b1 along the shaft from the inlet; the anchored
  // connection is the drawing origin.
  double dx = 0, dy = 0, dz = 0;
  Conn2Offset3(dx, dy, dz);
  const double ox = data.anchor == 2 ? -dx : 0, oy = data.anchor == 2 ? -dy : 0, oz = data.anchor == 2 ? -dz : 0;
  data.conn1.x = ox, data.conn1.y = oy, data.conn1.z = oz;
  data.conn2.x = ox + dx, data.conn2.y = oy + dy, data.conn2.z = oz + dz;
  double cx = 0, cy = 0, cz = 0;
  ViewPoint(Dim(kRadB1), geometry.points[1], geometry.points[0], cx, cy, cz);
  cx += ox, cy += oy, cz += oz;
  data.conn3.x = cx, data.conn3.y = cy, data.conn3.z = cz;
  data.conn3.width = Dim(kRadD) < 0.1f ? 5 : Dim(kRadD);
  // The inlet faces away from the casing, so its insert runs outward; seen along the shaft the
  // insert stands across the view and the angle only turns it.
  data.conn1.direction = !CasingView() && ShaftSign() > 0 ? 180 : 0;
  if (CasingView()) {
    // Seen along the shaft the outlet faces out of the casing, turned with it: up at casing angle 0.
    const Pt out = Turn({0, 1}, -sel.casingAngle);
    const double across = CasingSide(true) * out.x;
    data.conn2.direction = dt::AngleOf(0, 0, data.orientation == 1 ? across : -across, out.y);
  } else {
    data.conn2.direction = dt::AngleOf(cx, cy, data.conn2.x, data.conn2.y);
  }
  data.conn1.width = Dim(kRadD1), data.conn1.height = 0;
  const bool acrossShaft = data.axis == 0 || data.orientation == 1 || data.orientation == 3;
  data.conn2.width = acrossShaft ? Dim(kRadH2) : Dim(kRadS2);
  data.conn2.height = acrossShaft ? Dim(kRadS2) : Dim(kRadH2);
  SetAxisCodes();
}

void CVentRad::DrawOutline(bool withCasing) {
  if (data.axis == 0) DrawTopView();
  else if (CasingView()) DrawCasingView(data.orientation == 1, withCasing);
  else DrawProfileView();
  dt::Circle(data.conn1.x, data.conn1.y, 0.01, 2);
  dt::Circle(data.conn2.x, data.conn2.y, 0.01, 2);
  sel.conn1X = static_cast<float>(data.conn1.x);
  sel.conn1Y = static_cast<float>(data.conn1.y);
}

void CVentRad::DrawMarks(int kind) {
  if (kind == kPreviewMode) {
    // Four tiny marks bound the preview so that every casing position is shown at one scale.
    double left = -0.1, right = 0.9;
    if (CasingView()) left = 0.5, right = -0.5;
    else if (ShaftSign() < 0) left = 0.1, right = -0.9;
    const dt::MathPoint bounds[4] = {{left * previewE2, 0}, {right * previewE2, 0}, {0, -previewE1 / 2},
                                     {0, previewE1 / 2}};
    MarkPoints4(bounds);
    const double s = 0.5 * Hypot(previewE1, previewE2);
    DrawConnNumber(*this, 1, 1, s);
    DrawConnNumber(*this, 2, 1, s);
  }
  DrawAxis(kind);
}

int CVentRad::DrawShape(int kind) {
  PlaceConnections(kind);
  if (kind < 0) return 2;
  DrawOutline(true);
  DrawMarks(kind);
  return 2;
}

std::int32_t CVentRad::DrawGroup(int mode) {
  elementGroup = dt::NewGroup(1);
  PlaceConnections(mode);
  if (mode >= 0) DrawOutline(!CasingView());
  dt::EndGroup();
  if (mode < 0) return elementGroup;
  // The casing of the side views and the marks are groups of their own, merged into the element's.
  const auto merge = [this](auto draw) {
    const std::int32_t part = dt::NewGroup(1);
    draw();
    dt::EndGroup();
    dt::AddObjGroup(elementGroup, part);
    dt::ClearGroup(part);
  };
  if (CasingView()) merge([this] { DrawCasingOutline(data.orientation == 1); });
  merge([this, mode] { DrawMarks(mode); });
  return elementGroup;
}

// The casing seen along the shaft, turned about the inlet centre by the casing angle.
void CVentRad::DrawCasingOutline(bool left) const {
  const double bigD = Dim(kRadD), h2 = Dim(kRadH2), a1 = Dim(kRadA1);
  const double hh = std::max<double>(Dim(kRadHH), bigD / 2 + kCasingClearance);
  const double s = CasingSide(left);
  const double angle = -s * (sel.casingAngle == 0 ? 0.01 : sel.casingAngle);
  const Pt o{data.conn1.x, data.conn1.y};
  const auto at = [&](Pt p) {
    const Pt q = Turn({s * p.x, p.y}, angle);
    return Pt{o.x + q.x, o.y + q.y};
  };
  const Pt c{bigD / 2 - a1 - h2 / 2, 0};
  const Pt top = at({c.x, bigD / 2}), side = at({c.x + bigD / 2, 0}), far = at({c.x - bigD / 2, 0});
  dt::ArcBy3Points(top.x, top.y, side.x, side.y, far.x, far.y, lineStyle);
  const Pt wallTop = at({c.x - bigD / 2, hh}), outletEnd = at({c.x - bigD / 2 + h2, hh});
  const Pt farWall = at({c.x - bigD / 2 + h2, bigD / 2});
  DrawGuardedLine(far.x, far.y, wallTop.x, wallTop.y, lineStyle);
  DrawGuardedLine(wallTop.x, wallTop.y, outletEnd.x, outletEnd.y, lineStyle);
  DrawGuardedLine(outletEnd.x, outletEnd.y, farWall.x, farWall.y, lineStyle);
  if (Hypot(farWall.x - top.x, farWall.y - top.y) > 0.5) DrawGuardedLine(farWall.x, farWall.y, top.x, top.y, lineStyle);
}

void CVentRad::DrawCasingView(bool left, bool withCasing) const {
  const double d = Dim(kRadD1), bigD = Dim(kRadD), h = Dim(kRadH);
  const Pt o{data.conn1.x, data.conn1.y};
  if (withCasing) DrawCasingOutline(left);
  if (left) {
    dt::Circle(o.x, o.y, d / 2, lineStyle);
  } else {
    dt::Circle(o.x, o.y, 1.025 * d / 2, lineStyle);
    dt::Circle(o.x, o.y, 0.75 * d / 2, lineStyle);
  }
  // The pedestal under the casing and the motor's stand up to the shaft.
  const double base = o.y - h, pedestal = std::max<double>(sel.supportHeight, 0.0);
  if (pedestal > 0.05) DrawRectCentred(o.x, base + pedestal / 2, bigD, pedestal);
  for (const double side2 : {-0.6 * d, 0.6 * d}) DrawGuardedLine(o.x + side2, base + pedestal, o.x + side2, o.y, lineStyle);
  if (!left) {
    DrawGuardedLine(o.x - 0.6 * d, o.y, o.x - 1.025 * d / 2, o.y, lineStyle);
    DrawGuardedLine(o.x + 0.6 * d, o.y, o.x + 1.025 * d / 2, o.y, lineStyle);
  }
}

// A line of the view between two points of the fan seen across its shaft (along the shaft from the
// inlet, and across it in the view: up in the main and back views, across in the plan).
void CVentRad::AcrossShaftLine(double along0, double cross0, double along1, double cross1) const {
  const double sign = ShaftSign(), x0 = data.conn1.x, y0 = data.conn1.y;
  DrawGuardedLine(x0 + sign * along0, y0 + cross0, x0 + sign * along1, y0 + cross1, lineStyle);
}

// The parts that stand along the shaft, the same in the plan and in the main and back views.
void CVentRad::DrawAlongShaft(double casingLow, double casingHigh, bool plan) const {
  const double d = Dim(kRadD1), h = Dim(kRadH);
  const RadialFanLayout layout = LayoutRadialFan(d, Dim(kRadS2), Dim(kRadB1), Dim(kRadL), Dim(kRadD));
  const auto box = [this](const ShaftPart& p, double low, double high, bool left, bool right, bool bottom, bool top) {
    if (bottom) AcrossShaftLine(p.from, low, p.to, low);
    if (top) AcrossShaftLine(p.from, high, p.to, high);
    if (left) AcrossShaftLine(p.from, low, p.from, high);
    if (right) AcrossShaftLine(p.to, low, p.to, high);
  };
  const ShaftPart& casing = layout.casing;
  box(casing, casingLow, casingHigh, true, true, true, true);
  DrawOutletEdges(casing, casingLow, casingHigh, plan);
  // The support: the pedestal from the inlet to L; in the plan D wide, each side open only under
  // the casing box where the box reaches past D/2 (a box ending on the side leaves it closed).
  const ShaftPart& support = layout.support;
  const double pedestal = std::max<double>(sel.supportHeight, 1.0);
  if (plan) {
    const double side = support.width / 2;
    box(support, -side, side, true, true, false, false);
    const auto sideLine = [&](double across, bool hiddenUnderCasing) {
      if (!hiddenUnderCasing) return AcrossShaftLine(support.from, across, support.to, across);
      const double low = std::min(casing.from, casing.to), high = std::max(casing.from, casing.to);
      if (low - support.from > kSupportSideSlack) AcrossShaftLine(support.from, across, std::min(low, support.to), across);
      if (support.to - high > kSupportSideSlack) AcrossShaftLine(std::max(high, support.from), across, support.to, across);
    };
    sideLine(-side, casingLow < -side - kSupportSideSlack);
    sideLine(side, casingHigh > side + kSupportSideSlack);
  } else {
    box(support, -h, -h + pedestal, true, true, true, true);
  }
  if (layout.motor.empty()) return;
  // The housing and the motor as one stepped outline: each part's sides, a face at every step as
  // wide as the wider part; the housing's first face only where the casing box does not cover it.
  const ShaftPart& housing = layout.housing;
  const double half = housing.width / 2;
  if (-half < casingLow) AcrossShaftLine(housing.from, -half, housing.from, std::min(casingLow, half));
  if (half > casingHigh) AcrossShaftLine(housing.from, std::max(casingHigh, -half), housing.from, half);
  double previous = housing.width;
  box(housing, -half, half, false, false, true, true);
  for (const ShaftPart& p : layout.motor) {
    const double face = std::max(previous, p.width) / 2;
    AcrossShaftLine(p.from, -face, p.from, face);
    box(p, -p.width / 2, p.width / 2, false, false, true, true);
    previous = p.width;
  }
  const ShaftPart& last = layout.motor.back();
  AcrossShaftLine(last.to, -last.width / 2, last.to, last.width / 2);
  // The terminal box stands on the body: on top of it in the elevations, over it in the plan.
  const double body = layout.motor[1].width / 2, boxHeight = layout.terminalBox.width;
  if (plan) box(layout.terminalBox, -boxHeight / 2, boxHeight / 2, true, true, true, true);
  else box(layout.terminalBox, body, body + boxHeight, true, true, false, true);
  // Under the housing the motor's stand reaches down to the pedestal, as the side views show it.
  if (!plan && -half - (-h + pedestal) > 0.05) box(housing, -h + pedestal, -half, true, true, false, false);
}

// Lines at the outlet's edges across the casing box when the outlet faces the eye of the view.
void CVentRad::DrawOutletEdges(const ShaftPart& casing, double casingLow, double casingHigh, bool plan) const {
  const Pt out = Turn({0, 1}, -sel.casingAngle);
  const double facingAcross = CasingSide(true) * out.x, facingUp = out.y;
  // The eye: above the plan, on the across side in the main view, opposite in the back view.
  const double toEye = plan ? facingUp : data.orientation == 2 ? -facingAcross : facingAcross;
  if (toEye < 1e-3) return;
  const double centre = plan ? geometry.conn2Horizontal : geometry.conn2Vertical;
  const double half = Dim(kRadH2) / 2 * std::fabs(plan ? facingUp : facingAcross);
  for (const double edge : {centre - half, centre + half}) {
    if (edge > casingLow + 0.5 && edge < casingHigh - 0.5) AcrossShaftLine(casing.from, edge, casing.to, edge);
  }
}

void CVentRad::DrawProfileView() const { DrawAlongShaft(geometry.points[4], geometry.points[5], false); }

void CVentRad::DrawTopView() const { DrawAlongShaft(geometry.points[2], geometry.points[3], true); }

void CVentRad::DrawAxis(int mode) const {
  constexpr int kAxisStyle = 3;
  const double d = Dim(kRadD1), l = Dim(kRadL);
  const double x = data.conn1.x, y = data.conn1.y;
  if (data.axis == 1 && (data.orientation == 1 || data.orientation == 3)) {
    DrawGuardedLine(x - 0.55 * d, y, x + 0.55 * d, y, kAxisStyle);
    DrawGuardedLine(x, y - 0.55 * d, x, y + 0.55 * d, kAxisStyle);
    return;
  }
  const double sign = ShaftSign();
  const double start = mode == kPreviewMode ? -0.05 * l : 0;
  DrawGuardedLine(x + sign * start, y, x + sign * 1.05 * l, y, kAxisStyle);
}

// --- codes, menu ---

std::int16_t CVentRad::Conn2LinkWord() const {
  const int a = sel.casingAngle;
  if (data.axis == 0) {
    switch (a) {
      case 0: return 1;
      case 45: case 315: return 2;
      case 135: return -2;
      case 180: return -1;
      default: return 0;
    }
  }
  if (data.orientation == 1 || data.orientation == 3) return 0;
  switch (a) {
    case 45: case 315: return 2;
    case 90: return 1;
    case 135: return -2;
    case 270: return -1;
    default: return 0;
  }
}

void CVentRad::SetAxisCodes() {
  data.conn1.axisCode = data.axis == 0 ? 0 : data.orientation == 1 ? 1 : data.orientation == 3 ? -1 : 0;
  data.conn2.axisCode = Conn2LinkWord();
}

void CVentRad::SetRequestMenu() {
  if (IsSectionView(CurrentViewRecord())) {
    data.angleInput = 0;
    data.angle = 0;
    menu = kMenuSideViews;
  } else {
    data.angleInput = 1;
    menu = kMenuParamsAnchor;
  }
}

// --- height ---

double CVentRad::AnchorHeight() const {
  double height = floorLevel + sel.mountHeight + Dim(kRadH);
  if (data.anchor == 2) height += geometry.conn2Vertical;
  return height;
}

double CVentRad::CalcMountHeight(double anchorHeight) const {
  const double offset = data.anchor == 2 ? geometry.conn2Vertical : 0.0;
  const double mount = anchorHeight - floorLevel - Dim(kRadH) - offset;
  if (std::fabs(mount + floorLevel + offset) < 0.1 || std::fabs(mount + floorLevel + offset + Dim(kRadH)) < 0.1) return 0;
  return mount;
}

bool CVentRad::Place() {
  ComputeCasingGeometry();
  if (IsSectionView(CurrentViewRecord())) {
    if (placingNew) cursorY = AnchorHeight();
  } else {
    data.z = AnchorHeight();
  }
  if (!CElement::Place()) return false;
  AddFlexInserts();
  return true;
}

void CVentRad::AddFlexInserts() {
  if (data.optionFlag != 0) return;
  CElemData round = data;
  round.anchor = 1;
  CElemData rect = data;
  rect.anchor = 2;
  CInsertCir roundInsert;
  roundInsert.drawIntoDocument = drawIntoDocument;
  roundInsert.InitFromRecord(type, round);
  CInsertRect rectInsert;
  rectInsert.drawIntoDocument = drawIntoDocument;
  rectInsert.InitFromRecord(type, rect);
  if (Frame* f = LoadedFrame(); f != nullptr && CurrentCommand(*f) != nullptr) CurrentCommand(*f)->RebuildConnections();
}

// --- block ---

std::vector<std::uint8_t> CVentRad::WriteBlock() const {
  return dt::RecordBytes<RadialFanBlock>([this](RadialFanBlock& block) {
    block.x = data.x, block.y = data.y, block.z = data.z;
    block.angle = static_cast<float>(data.angle);
    block.rotation = data.orientation, block.axis = data.axis, block.anchor = data.anchor;
    std::memcpy(block.baseName, macro.baseName, sizeof block.baseName);
    block.price = data.rowP;
    block.weight = data.massPerMetre;
    block.sel = sel;
    Frame* f = LoadedFrame();
    const bool keepZ = editingObject && f != nullptr && f->HasObjects() && f->Config().record.newPositionOnEdit == 0 &&
                       data.anchor == 1;
    if (!keepZ) block.sel.mountHeight = static_cast<float>(CalcMountHeight(data.axis == 1 ? data.y : data.z));
    block.geometry = geometry;
  });
}

void CVentRad::ReadBlock(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != sizeof(RadialFanBlock)) return;
  std::memcpy(&stored_, bytes.data(), sizeof stored_);
  std::memset(&macro, 0, sizeof macro);
  macro.x = stored_.x, macro.y = stored_.y, macro.z = stored_.z;
  macro.angle = stored_.angle;
  macro.orientation = stored_.rotation;
  macro.axis = stored_.axis;
  macro.anchor = stored_.anchor;
  std::memcpy(macro.baseName, stored_.baseName, sizeof macro.baseName);
  sel = stored_.sel;
  geometry = stored_.geometry;
  editingObject = 1;
  placingNew = false;
}

void CVentRad::UnpackTail() {
  data.rowP = stored_.price;
  data.massPerMetre = stored_.weight;
  SetFieldText(data.text1, sizeof data.text1, FieldText(sel.size, sizeof sel.size));
  SetFieldText(data.text2, sizeof data.text2, FieldText(sel.motor, sizeof sel.motor));
  data.dimension3 = sel.flow;
  data.conn3.height = sel.pressure;
  data.length = sel.design;
  data.dimension2 = sel.purpose;
  data.materialIndex = sel.direction;
  data.thickness = static_cast<float>(sel.casingAngle + kStoredAngle);
  data.conn1.width = Dim(kRadD1), data.conn1.height = 0;
  data.conn2.width = Dim(kRadS2), data.conn2.height = Dim(kRadH2);
  data.conn3.width = Dim(kRadD);
  data.coefficient = kShapeRatio;
  data.variant = static_cast<std::int16_t>(std::lround(sel.fanNumber * 100.0));
  SetAxisCodes();
}

void CVentRad::LoadForPreview(const CElemData& block, const CParamVentRad& selection) {
  data = block;
  sel = selection;
  ComputeExtents();
}

bool CVentRad::ShowDialog(int mode) {
  if (!ShowVentRadDlg(mode, data, sel)) return false;
  const std::uint8_t kept = editingObject;
  editingObject = 0;
  ComputeExtents();
  editingObject = kept;
  return true;
}

void CVentRad::ShowStoredParams(const CElemData& block) {
  data = block;
  if (block.thickness < kStoredAngle) return;
  data.thickness -= kStoredAngle;
  SetFieldText(sel.size, sizeof sel.size, FieldText(block.text1, sizeof block.text1));
  SetFieldText(sel.motor, sizeof sel.motor, FieldText(block.text2, sizeof block.text2));
  sel.flow = libkit::WholeOr0<std::int32_t>(block.dimension3);
  sel.pressure = libkit::WholeOr0<std::int32_t>(block.conn3.height);
  sel.design = libkit::WholeOr0<std::int16_t>(block.length);
  sel.purpose = libkit::WholeOr0<std::int16_t>(block.dimension2);
  sel.direction = std::lround(static_cast<double>(block.materialIndex)) != 0 ? 1 : 0;
  sel.casingAngle = static_cast<std::int16_t>(std::lround(data.thickness));
  std::vector<CRecordVentRad> rows;
  if (!fit::ReadCatalogRows(types::kRadialFan, rows)) return;
  const std::string size = FieldText(sel.size, sizeof sel.size), motor = FieldText(sel.motor, sizeof sel.motor);
  for (const CRecordVentRad& r : rows) {
    if (size.find(FieldText(r.MK_VENT, sizeof r.MK_VENT)) == std::string::npos) continue;
    if (motor.find(FieldText(r.MK_Motor, sizeof r.MK_Motor)) == std::string::npos) continue;
    if (std::fabs(r.kIsp - sel.design) >= 0.1 || std::fabs(r.kNazn - sel.purpose) >= 0.1) continue;
    ShowDialog(10);
    return;
  }
}

void CVentRad::SpecText(std::string& name, std::string& designation, bool oneLine, bool grouped) const {
  using fit::TheText;
  const std::string size = ShownField(sel.size, sizeof sel.size);
  name = TheText(kRadialFanName);
  if (!oneLine) name += "\r\n" + size;
  char text[256];
  std::snprintf(text, sizeof text, "%i@1 ,\r\n", static_cast<int>(sel.casingAngle));
  name += ", " + TheText(kCasingPosition) + " " + TheText(sel.direction ? kLeftRotation : kRightRotation) + text +
          TheText(kTextWithMotor);
  if (!oneLine) name += "\r\n";
  if (grouped) std::snprintf(text, sizeof text, " N=%s %s,  ", FormatAmount(sel.power).c_str(), TheText(kTextKw).c_str());
  else std::snprintf(text, sizeof text, " N=%.2f %s,  ", static_cast<double>(sel.power), TheText(kTextKw).c_str());
  name += text;
  std::snprintf(text, sizeof text, "n=%.0f %s\r\n", static_cast<double>(sel.speed), TheText(kTextRpm).c_str());
  name += text + TheText(kTextWithIsolators) + " " + ShownField(sel.isolator, sizeof sel.isolator);
  std::snprintf(text, sizeof text, " - %i %s", static_cast<int>(sel.isolatorCount), TheText(ids::kPieces).c_str());
  name += text;
  designation = size + "\r\n" + ShownField(sel.motor, sizeof sel.motor);
}

}  // namespace vent::equip

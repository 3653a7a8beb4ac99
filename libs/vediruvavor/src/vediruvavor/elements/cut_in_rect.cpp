// The cut-ins' shared behaviour: the cut code, the geometry in the element's own frame, the snap
// onto the duct under the cursor, the stored block, the dialog and the link to the duct.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/catalog_rows.h"
#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/base/cut_in_geometry.h"
#include "vediruvavor/elements/cut_ins.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/material_density.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "vediruvavor/base/object_attr.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/base/view_records.h"
#include "libkit/plane_geometry.h"

namespace vent {
namespace {

constexpr int kCutMenuRect = 872;
constexpr int kCutMenuRound = 873;
constexpr int kCutCursorOff = 4000;
constexpr int kCutCursorOn = 4001;
// One tolerance serves lengths, diameters and angles in degrees alike, so changing it moves all of
// those comparisons at once.
constexpr double kCutInSame = 0.1;
constexpr double kCutRowMatch = 0.5;
// Slack beyond the duct's wall that still counts as being over it: for a duct 200 wide the cursor
// may be up to 102 from the axis.
constexpr double kCutAxisMargin = 2;
constexpr double kCutSideTurn = 1;  // degrees between the cursor's side and the outlet's
// The smallest link value that counts as set; Place gives a duct holding less than this a new one.
constexpr double kCutLinkFromDuct = 1;

bool CutAxial(double angle) {
  for (double a : {0.0, 90.0, 180.0, 270.0})
    if (AngleGap(angle, a) <= kCutInSame) return true;
  return false;
}

// A catalogue row's values in a block: its material, sheet, mass and price, and the density of its
// material, which scales the row's mass to the sheet the cut-in is made of.
void StoreCutInRow(CElemData& block, const std::string& mk, double t, double m, double p) {
  // atoi turns text without a leading number into 0, and the density below is looked up from this
  // narrowed code, so the code has to be stored first.
  block.rowCode = static_cast<std::int16_t>(std::atoi(mk.c_str()));
  block.rowT = static_cast<float>(t);
  block.rowM = static_cast<float>(m);
  block.rowP = static_cast<float>(p);
  // This flag decides whose mass wins later: KeepStoredMass leaves a block alone once it has a row
  // mass.
  block.hasRowMass = block.rowM > 0.0001f ? 1 : 0;
  block.rowScale = DuctMaterialDensity(block.rowCode);
}

}  // namespace

// With no frame loaded, or a frame without objects, the answer is false, so the callers go on as
// in plan.
bool CutInSectionView() {
  Frame* f = LoadedFrame();
  if (!f || !f->HasObjects()) return false;
  ViewRecord view{};
  GetViewRecord(Host().CurrentView(), view, f->Dic());
  return view.sectionFlag != 0;
}

CCutRect::CCutRect() : rectDuctBlock(EmptyElemData()), roundDuctBlock(EmptyElemData()) {
  type = types::kRectCutIn;
  orientationLimit = 1;
  InitTypeName();
}

// data.variant holds the packed code and the three members are its working copy. A negative member
// means not decoded yet, which is what the other methods test before using them.
void CCutRect::DecodeCode() {
  const fit::CutCode c = fit::DecodeCutCode(data.variant);
  codeTurn = c.turned, codeVariant = c.execution, codeMounting = c.mounting;
}

// Parts that are still negative are packed as 0 while the members themselves stay negative. Decode
// first where the stored code matters, or the unknown parts overwrite it with zeros.
void CCutRect::EncodeCode() {
  fit::CutCode c;
  c.turned = std::max<std::int16_t>(codeTurn, 0);
  c.execution = std::max<std::int16_t>(codeVariant, 0);
  c.mounting = std::max<std::int16_t>(codeMounting, 0);
  data.variant = fit::EncodeCutCode(c);
}

void CCutRect::SetCode(int turned, int variant, int mounting) {
  codeTurn = static_cast<std::int16_t>(turned);
  codeVariant = static_cast<std::int16_t>(variant);
  codeMounting = static_cast<std::int16_t>(mounting);
  EncodeCode();
  copyDuctTail = 1;
  ductTailCopied = 0;
  // Lets SnapCore change the mounting to suit whichever kind of duct is under the cursor.
  eitherDuct = 1;
}

// Lays the three connections out flat, with connection 1 at the origin, 2 along x and 3 along y,
// then tilts them. With a normalised section of 200 by 100, dimension2 50, length 150, codeVariant
// 0, orientation 1, direction 0, axis 0 and no turn, e is 100 / 2 + 50 = 100, so connection 2
// starts at (150, 0), connection 3 at (0, 100), and beta is 45.
void CCutRect::Geometry() {
  if (codeTurn < 0 || codeVariant < 0 || codeMounting < 0) DecodeCode();
  CElemData& d = data;
  NormalizeSection(d, d.conn2);
  const double a = d.conn2.width, b = d.conn2.height, r = d.dimension2, l = d.length;
  const int o = d.orientation;
  const bool back = d.direction == 1;
  // The distance from connection 1 to connection 3 is half of one section side plus dimension2.
  // Which side counts depends on the orientation; a height below 1 means there is no second side,
  // so the width is used.
  double e = b / 2 + r, beta = 0;
  if (codeVariant == 1) {
    if (o == 1 || b < 1) e = a / 2 + r;
    if (o == 0) beta = back ? 135 : 45;
    if (o == 2) beta = back ? 45 : 135;
  } else {
    if (o == 0 || b < 1) e = a / 2 + r;
    if (o == 1) beta = back ? 135 : 45;
    if (o == 3) beta = back ? 45 : 135;
  }
  // The axis overrides the tilt chosen from the orientation: 1 stands the run upright, while 2 and
  // 3 keep it level and are turned about the other plane further down.
  if (d.axis == 1) beta = 90;
  if (d.axis >= 2) beta = 0;
  d.conn1.width = d.conn2.width, d.conn1.height = d.conn2.height;
  NormalizeSection(d, d.conn1);
  NormalizeSection(d, d.conn2);
  const double s = back ? -1 : 1, t = codeTurn == 1 ? -1 : 1;
  d.conn1.x = d.conn1.y = d.conn1.z = 0;
  d.conn2.x = s * l, d.conn2.y = d.conn2.z = 0;
  d.conn3.x = 0, d.conn3.y = t * e, d.conn3.z = 0;
  // The axis point lies half of connection 3's width behind connection 1, on the side away from
  // connection 2. It has to be set before the tilts, and connection 3 must already hold the duct's
  // width.
  d.axisX = -s * d.conn3.width / 2, d.axisY = d.axisZ = 0;
  AdjustPointsXZ(beta);
  if (d.axis == 2) AdjustPointsYZ(-90);
  if (d.axis == 3) AdjustPointsYZ(90);
  angle12 = Angle12();
  angle13 = Angle13();
  // An upright run has connections 1 and 2 over one another in plan, so no direction can be taken
  // between them and the one towards connection 3 stands in.
  if (Length12() > kCutInSame) {
    d.conn1.direction = angle12 + 180;
    d.conn2.direction = angle12;
  } else {
    d.conn1.direction = d.conn2.direction = angle13;
  }
}

bool CCutRect::ApplyInsulation(int sign) {
  if (!CElement::ApplyInsulation(sign)) return false;
  // The sign makes this reversible: dimension2 of 50 with 20 of insulation becomes 70 for sign 1
  // and returns to 50 for sign -1. When the base refuses, it is left as it was.
  data.dimension2 += sign * insulation.thickness;
  return true;
}

void CCutRect::SetAxisCodes() {
  data.conn1.axisCode = -2;
  switch (data.axis) {
    case 0:
      // codeVariant is compared as it stands, without the decoding Geometry does first, so the
      // code must already be decoded here.
      data.conn2.axisCode = static_cast<std::int16_t>(data.orientation == codeVariant ? 0 : -2);
      break;
    case 1:
      data.conn2.axisCode = static_cast<std::int16_t>(data.direction == 0 ? 1 : -1);
      break;
    default:
      data.conn2.axisCode = 0;
      break;
  }
}

int CCutRect::OnParamChange(int command) {
  // Only the remembered direction flips; data.direction picks it up when SnapCore or the dialog
  // restores it. An unset, negative value becomes 0.
  if (command == 8) savedDirection = static_cast<std::int16_t>(savedDirection == 0 ? 1 : 0);
  if (command == 19) {
    if (codeTurn < 0) DecodeCode();
    codeTurn = static_cast<std::int16_t>(codeTurn == 1 ? 0 : 1);
    EncodeCode();
  }
  return 1;
}

void CCutRect::SetRequestMenu() {
  data.angleInput = 0;
  data.insertIntoDuct = 1;
  menu = type == types::kRectCutIn ? kCutMenuRect : kCutMenuRound;
}

// Finds the first catalogue row for a rectangular duct and the first for a round one with section
// a by b. The answer is 2 for rectangular, 1 for round, 3 for both and 0 for neither. If the
// catalogue cannot be read it is also 0, and the earlier list and blocks stay.
int CCutRect::LoadSizeList(double a, double b, int k, bool fill) {
  codeVariant = static_cast<std::int16_t>(k);
  std::string file;
  std::vector<fit::CSHCut> rows;
  if (!ListFile(file) || !fit::ReadCatalogRows(types::kRectCutIn, rows, file)) return 0;
  sizeList.clear();
  rectDuctFound = roundDuctFound = 0;
  const auto take = [](CElemData& block, const fit::CSHCut& r) {
    block.conn1.width = block.conn2.width = r.S;
    block.conn1.height = block.conn2.height = r.H;
    block.length = r.L;
    block.dimension2 = r.R;
    // The row's catalogue values as the cut-in's form takes them, so that a cut-in placed for a
    // grille weighs what its form gives it: the row's mass for the sheet it is made of.
    StoreCutInRow(block, fit::FieldText(r.Mk), r.t, r.m, r.p);
  };
  for (const fit::CSHCut& r : rows) {
    const int isp = std::atoi(fit::FieldText(r.Isp).c_str());
    // A row marked 2 suits either variant; otherwise its mark has to equal k.
    if (isp != k && isp != 2) continue;
    if (std::fabs(r.S - a) >= kCutRowMatch || std::fabs(r.H - b) >= kCutRowMatch) continue;
    // A row without a duct diameter is for a rectangular duct.
    if (r.D < kCutInSame) {
      if (!rectDuctFound) take(rectDuctBlock, r);
      rectDuctFound = 1;
    } else {
      if (!roundDuctFound) take(roundDuctBlock, r);
      roundDuctFound = 1;
      // Each round match goes into the list, not just the first, because SnapCore looks up the
      // length there by the diameter of the duct it meets.
      if (fill) sizeList.push_back({r.D, r.L});
    }
    if (!fill && rectDuctFound && roundDuctFound) break;
  }
  return (rectDuctFound ? 2 : 0) + (roundDuctFound ? 1 : 0);
}

namespace {

// Only what a table row gives, its sizes and catalogue values: where the cut-in stands and its
// material stay.
void CutInTakeSizes(CElemData& to, const CElemData& from) {
  // Connection 3 is not taken over: SnapCore sets it from the duct it finds.
  to.conn1.width = from.conn1.width, to.conn1.height = from.conn1.height;
  to.conn2.width = from.conn2.width, to.conn2.height = from.conn2.height;
  to.length = from.length;
  to.dimension2 = from.dimension2;
  to.rowCode = from.rowCode, to.rowT = from.rowT, to.rowM = from.rowM, to.rowP = from.rowP;
  to.hasRowMass = from.hasRowMass, to.rowScale = from.rowScale;
}

}  // namespace

// Without a matching row the sizes stay as they are, but the remembered direction is still
// restored unless it is unset.
void CCutRect::TakeRectDuctSizes() {
  if (rectDuctFound) CutInTakeSizes(data, rectDuctBlock);
  data.direction = savedDirection < 0 ? data.direction : savedDirection;
}

void CCutRect::TakeRoundDuctSizes() {
  if (roundDuctFound) CutInTakeSizes(data, roundDuctBlock);
  data.direction = savedDirection < 0 ? data.direction : savedDirection;
}

// Allows one unit of excess: a duct 200 wide takes a cut-in 201 wide and refuses 201.5. With axis
// 1 the width is held against the duct's width, otherwise the height against its height. A round
// duct always passes here, since SnapCore has matched its diameter to the size list.
bool CCutRect::WidthFits() const {
  if (OnRoundDuct()) return true;
  CElemData d = data;
  NormalizeSection(d, d.conn2);
  const double a = d.conn2.width, b = d.conn2.height;
  if (d.axis == 1) return !(ductWidth + 1 < a);
  const double h = b < 1 ? a : b;
  return !(ductHeight + 1 < h);
}

bool CCutRect::InsertPointAccepted() {
  if (!snapped) return false;
  cursorX = ductPoint[0], cursorY = ductPoint[1];
  return WidthFits();
}

bool CCutRect::PlacementAccepted(double, double) {
  if (placing < 2) cursorX = ductPoint[0], cursorY = ductPoint[1];
  return true;
}

bool CCutRect::SnapToDuct(double x, double y, int) {
  // From stage 2 on the snapped position is frozen and the cursor no longer moves it.
  if (placing >= 2) return true;
  snapped = false;
  const int answer = SnapCore(x, y);
  snapped = answer != 0;
  cursorId = snapped ? kCutCursorOn : kCutCursorOff;
  if (!snapped) {
    data.axis = 0;
    data.orientation = std::max<std::int16_t>(codeVariant, 0);
    return false;
  }
  // SnapCore may change the axis, orientation and connection 3 after its own last Geometry call,
  // so the points are rebuilt before axisZ is read.
  Geometry();
  // Sets the height so that the axis point, not connection 1, comes level with the duct's start.
  double z = data.conn1.z - data.axisZ + ductStart[2];
  const bool round = OnRoundDuct();
  // A side cut-in on a rectangular duct sits flush with the duct's bottom in plan: with a duct 300
  // high and a cut-in 100 high it goes down by 150 - 50 = 100.
  if (!round && data.axis == 0 && data.conn2.height > kCutInSame && !CutInSectionView())
    z -= ductHeight / 2 - data.conn2.height / 2;
  data.z = z;
  return true;
}

// Picks the seat from the cursor's distance to the duct's axis and writes axis, orientation,
// direction, connection 3 and ductPoint. It returns 1 only when the cut-in fits; after a 0 some of
// the data may already have changed.
int CCutRect::SnapCore(double x, double y) {
  CElemData& d = data;
  d.anchor = 1;
  if (codeTurn < 0 || codeVariant < 0 || codeMounting < 0) DecodeCode();
  const auto searchHeight = [this, &d] {
    // The duct looked for is round while the cut-in mounts on a round one.
    if (codeMounting == 0) {
      d.conn1.height = 0;
    } else if (d.conn1.height < kCutInSame) {
      d.conn1.height = d.conn1.width;
    }
  };
  searchHeight();
  const std::int32_t duct = FindDuctAt(x, y, eitherDuct != 0);
  if (eitherDuct && duct != 0) {
    const int t = ElementTypeOfObject(duct);
    if (t == types::kRectDuct && codeMounting == 0) {
      codeMounting = 1;
      TakeRectDuctSizes();
    } else if (t == types::kRoundDuct && codeMounting == 1) {
      codeMounting = 0;
      TakeRoundDuctSizes();
    }
    EncodeCode();
    searchHeight();
  }
  // Connection 1's height was only borrowed to tell the search which kind of duct to look for, so
  // it is restored before any return.
  d.conn1.height = d.conn2.height;
  if (duct == 0) return 0;
  const double ductAngle = dt::AngleOf(ductStart[0], ductStart[1], ductEnd[0], ductEnd[1]);
  // In a section view only ducts lying along the view's axes are accepted. Clearing
  // ductUnderCursor keeps Place from linking to a refused duct.
  if (CutInSectionView() && !CutAxial(ductAngle)) {
    ductUnderCursor = 0;
    return 0;
  }
  const bool round = OnRoundDuct();
  const double w = ductWidth;
  // A round duct of another diameter needs its own length from the size list; if the list has no
  // such diameter, the seat is reset and the duct refused.
  if (round && w > kCutInSame && std::fabs(w - d.conn3.width) > kCutInSame) {
    const auto it = std::find_if(sizeList.begin(), sizeList.end(),
                                 [w](const fit::Cs3dL& e) { return std::fabs(e.D - w) < kCutInSame; });
    if (it == sizeList.end()) {
      d.axis = 0, d.direction = 0;
      d.orientation = std::max<std::int16_t>(codeVariant, 0);
      ductUnderCursor = 0;
      return 0;
    }
    d.length = it->L;
    d.conn3.width = w;
    d.conn3.height = 0;
  }
  const int t = ElementTypeOfObject(duct);
  if (!dt::ExistObj(duct) || t != (round ? types::kRoundDuct : types::kRectDuct)) return 0;
  const dt::MathPoint f = dt::PerpendicularFoot(x, y, ductStart[0], ductStart[1], ductAngle);
  const double dist = dt::DistancePntPnt(f.x, f.y, x, y);
  if (dist > w / 2 + kCutAxisMargin) return 0;
  // The element's x axis runs across the duct, so the outlet, which Geometry puts on x, points
  // sideways from it.
  d.angle = ductAngle + 90;
  d.z = ductStart[2];
  const double phi = dt::AngleOf(f.x, f.y, x, y);
  const auto outlet = [this] {
    // angle12 belongs to the last geometry built, so it is rebuilt for the current orientation and
    // direction before being compared with the cursor's side.
    Geometry();
    return angle12 + data.angle;
  };
  // Limits of the seating zones. On a round duct 200 wide, beyond 60 from the axis is the side
  // seat, over 20 and up to 60 the slanted one, and nearer the upright one. On a rectangular duct
  // both limits are 40, so the slanted zone is empty.
  const double t1 = (round ? 0.3 : 0.2) * w, t2 = (round ? 0.1 : 0.2) * w;
  // The side seat flips the direction to follow the cursor, so the other seats go back to the
  // remembered one, saving the current value the first time.
  const auto keepDirection = [this, &d] {
    if (savedDirection < 0) savedDirection = d.direction;
    d.direction = savedDirection;
  };
  if (dist > t1) {
    d.axis = 0;
    d.orientation = codeVariant;
    // If the outlet points away from the cursor's side of the duct, reversing the direction brings
    // it round.
    if (AngleGap(phi, outlet()) > kCutSideTurn) d.direction = static_cast<std::int16_t>(d.direction == 1 ? 0 : 1);
    const dt::MathPoint p = dt::MovePoint(f.x, f.y, phi, w / 2);
    ductPoint[0] = p.x, ductPoint[1] = p.y;
  } else if (round && dist > t2) {
    d.axis = 0;
    keepDirection();
    // The slanted seat allows only the two orientations to which Geometry gives a 45 or 135 degree
    // tilt: 0 and 2 for codeVariant 1, otherwise 1 and 3. Anything else falls back to the first of
    // the pair, and the other one is taken when the outlet faces away from the cursor.
    if (codeVariant == 1 && d.orientation == 1) d.orientation = 0;
    if (codeVariant != 1 && d.orientation == 0) d.orientation = 1;
    if (codeVariant == 1 && d.orientation != 0 && d.orientation != 2) d.orientation = 0;
    if (codeVariant != 1 && d.orientation != 1 && d.orientation != 3) d.orientation = 1;
    if (AngleGap(phi, outlet()) > kCutSideTurn) {
      if (codeVariant == 1) {
        d.orientation = static_cast<std::int16_t>(d.orientation == 0 ? 2 : 0);
      } else {
        d.orientation = static_cast<std::int16_t>(d.orientation == 1 ? 3 : 1);
      }
    }
    // In plan, a point 45 degrees up the round wall is nearer the axis than the edge: 100 * 0.707,
    // about 71, for a duct 200 wide.
    const dt::MathPoint p = dt::MovePoint(f.x, f.y, phi, w / 2 * dt::SinD(45));
    ductPoint[0] = p.x, ductPoint[1] = p.y;
  } else {
    d.axis = 1;
    d.orientation = static_cast<std::int16_t>(1 - codeVariant);
    keepDirection();
    ductPoint[0] = f.x, ductPoint[1] = f.y;
    // Reducing to a half turn treats both drawing directions of a duct alike; 179.95 counts as
    // horizontal just as 0.05 does. The point then drops by half the difference of the widths: 300
    // and 100 give 100.
    const double along = std::fmod(DegreesInTurn(ductAngle), 180.0);
    if (!round && CutInSectionView() && (along < kCutInSame || along > 180 - kCutInSame) && d.conn2.height > kCutInSame)
      ductPoint[1] -= w / 2 - d.conn2.width / 2;
  }
  if (!round) {
    d.conn3.width = w, d.conn3.height = ductHeight;
    const bool across = (codeVariant == 1 && (d.orientation == 0 || d.orientation == 2)) ||
                        (codeVariant == 0 && (d.orientation == 1 || d.orientation == 3));
    // The record is packed: its doubles are swapped by value, never through references.
    if (across) {
      const double width = d.conn3.width;
      d.conn3.width = d.conn3.height;
      d.conn3.height = width;
    }
  }
  return WidthFits() ? 1 : 0;
}

int CCutRect::OnCursorStep(int command, double* x, double* y, dt::RequestInfo* req, void* phantom, int dynamic) {
  const int answer = CElement::OnCursorStep(command, x, y, req, phantom, dynamic);
  // Set after the base call so that the snap's own cursor is the one that stays.
  if (req && dynamic) req->cursor = std::to_string(cursorId);
  return answer;
}

void CCutRect::DrawPhantom() {
  if (snapped && ductUnderCursor != 0) data.x = ductPoint[0], data.y = ductPoint[1];
  CElement::DrawPhantom();
}

bool CCutRect::Place() {
  // Read before the base places the element, so the link goes to the duct that was snapped to.
  const std::int32_t duct = ductUnderCursor;
  if (!CElement::Place()) return false;
  // The cut-in carries the link value of its duct; a duct without one gets a new value first.
  if (duct != 0 && dt::ExistObj(duct)) {
    CAttr attr;
    double value = attr.GetValue(duct);
    if (value < kCutLinkFromDuct) {
      value = AttrTimeStamp();
      attr.SetValue(duct, value);
    }
    attr.SetValue(placedObject, value);
  }
  return true;
}

bool CCutRect::ShowDialog(int mode) {
  if (savedDirection == -1) savedDirection = data.direction;
  if (codeTurn < 0 || codeVariant < 0 || codeMounting < 0) DecodeCode();
  EncodeCode();
  // The snap may have flipped the direction to follow the cursor; the dialog is shown the
  // remembered one.
  data.direction = savedDirection;
  std::vector<fit::Cs3dL> lengths;
  const bool ok = RunDialog(FittingDialogs().cutIn, type, mode, data, lengths);
  if (ok) {
    // An empty list from the dialog keeps the earlier sizes, which SnapCore still needs for round
    // ducts.
    if (!lengths.empty()) sizeList = lengths;
    DecodeCode();
    EncodeCode();
  }
  data.insertIntoDuct = 1;
  data.anchor = 1;
  savedDirection = data.direction;
  return ok;
}

std::vector<std::uint8_t> CCutRect::WriteBlock() const {
  CutInBlock b;
  // The block is returned as raw bytes, so clearing it first keeps padding and unset fields from
  // holding stray values.
  std::memset(&b, 0, sizeof b);
  b.macro = macro;
  const CElemData& d = data;
  b.a = static_cast<float>(d.conn2.width);
  b.b = static_cast<float>(d.conn2.height);
  b.ductWidth = static_cast<float>(d.conn3.width);
  b.ductHeight = static_cast<float>(d.conn3.height);
  b.heel = static_cast<float>(d.dimension2);
  b.length = static_cast<float>(d.length);
  fit::CutCode c = fit::DecodeCutCode(d.variant);
  // The working copy goes out only when all three parts are known; otherwise the code packed in
  // data.variant is kept.
  if (codeTurn >= 0 && codeVariant >= 0 && codeMounting >= 0) c = {codeTurn, codeVariant, codeMounting};
  b.code = fit::EncodeCutCode(c);
  b.thickness = d.thickness;
  b.density = d.density;
  const auto* p = reinterpret_cast<const std::uint8_t*>(&b);
  return {p, p + sizeof b};
}

void CCutRect::ReadBlock(std::span<const std::uint8_t> bytes) {
  block_ = ReadStoredBlock<CutInBlock>(bytes);
  macro = block_.macro;
}

// Relies on ReadBlock having filled block_. Connection 1 is not stored separately and gets
// connection 2's section.
void CCutRect::UnpackTail() {
  CElemData& d = data;
  d.length = block_.length;
  d.dimension2 = block_.heel;
  d.conn3.width = block_.ductWidth;
  d.conn3.height = block_.ductHeight;
  d.conn1.width = d.conn2.width = block_.a;
  d.conn1.height = d.conn2.height = block_.b;
  d.thickness = block_.thickness;
  d.density = block_.density;
  d.variant = block_.code;
  DecodeCode();
  EncodeCode();
  savedDirection = macro.direction;
  // Taken last, so that KeepStoredMass compares later values with the complete unpacked data.
  storedMass_ = {true, d};
}

// Puts the stored mass back while the piece is unchanged: 200 by 100 equals 100 by 200, but a
// length going from 150 to 160 leaves the newly computed mass. Comparison is exact, and a
// catalogue row's mass takes precedence.
void CCutRect::KeepStoredMass(CElemData& r) const {
  if (!storedMass_.read || r.hasRowMass) return;
  const CElemData& f = storedMass_.from;
  // A section seen from the other view has its sides the other way round: the same cut-in.
  const auto sameSection = [](const CElemConn& a, const CElemConn& b) {
    return (a.width == b.width && a.height == b.height) || (a.width == b.height && a.height == b.width);
  };
  const bool same = sameSection(r.conn1, f.conn1) && sameSection(r.conn2, f.conn2) && r.length == f.length &&
                    r.thickness == f.thickness && r.density == f.density && r.variant == f.variant;
  if (same) r.massPerMetre = f.massPerMetre;
}

void CCutRect::AreaAndMass(CElemData& r) const {
  r.coefficient = 0.1f;
  // The sheet is the perimeter times the length, (200 + 100) * 2 * 150 = 90000 for example. The
  // stored mass must come after this, as it replaces the computed one.
  SheetAreaAndMass(r, (r.conn1.width + r.conn1.height) * 2 * data.length);
  KeepStoredMass(r);
}

int CCutRect::SectionDiffers(const ParamTest& r) {
  if (codeMounting < 0) DecodeCode();
  const double a = data.conn2.width, b = data.conn2.height;
  if (codeMounting == 1) {
    if (data.axis == 0) return std::fabs(r.b + 0.5 - b) > kCutInSame ? 1 : 0;
    if (data.axis == 1) return std::fabs(r.a + 0.5 - a) > kCutInSame ? 1 : 0;
    return 0;
  }
  std::string file;
  std::vector<fit::CSHCut> rows;
  // On a round duct the catalogue decides: 1 when a row has this section and the diameter r.a, 0
  // when none does or the catalogue cannot be read.
  if (!ListFile(file) || !fit::ReadCatalogRows(types::kRectCutIn, rows, file)) return 0;
  for (const fit::CSHCut& row : rows)
    if (std::fabs(row.S - a) < kCutRowMatch && std::fabs(row.H - b) < kCutRowMatch && std::fabs(row.D - r.a) < kCutRowMatch)
      return 1;
  return 0;
}

// Tries seats and angles until SameEnds agrees with the record p, and leaves data at the first
// combination that fits. After a false, data holds the last one tried.
bool CCutRect::MatchRecord(const CElemData& p) {
  if (codeTurn < 0 || codeVariant < 0 || codeMounting < 0) DecodeCode();
  // Drawn in another view the cut-in is the same piece: it keeps the mass it was placed with.
  storedMass_ = {true, p};
  // Apart as the view shows them: in a section z is the depth, so a branch seen along with its
  // duct end-on has connection 3 on connection 1.
  const auto apart = [](const CElemConn& a, const CElemConn& b) { return std::hypot(a.x - b.x, a.y - b.y); };
  const auto tryAngles = [this, &p](double base) {
    // A line between two points does not tell which way round the element lies, so the opposite
    // heading is tried too.
    for (double a : {base, base + 180}) {
      data.angle = a;
      if (SameEnds(p)) return true;
    }
    return false;
  };
  const auto normalise = [this] {
    NormalizeSection(data, data.conn1);
    NormalizeSection(data, data.conn2);
  };
  const double a12 = dt::AngleOf(p.conn1.x, p.conn1.y, p.conn2.x, p.conn2.y);
  const std::int16_t heightDirection = p.conn2.z <= p.conn1.z ? 1 : 0;
  // Connection 3 over connection 1 with connection 2 at axis height means axis 2 or 3; two
  // directions and two headings for each make eight trials.
  if (apart(p.conn1, p.conn3) < 1 && std::fabs(p.conn2.z - p.axisZ) <= kCutInSame) {
    const std::int16_t axisBefore = data.axis;
    for (std::int16_t axis : {2, 3}) {
      data.axis = axis;
      for (std::int16_t dir : {0, 1}) {
        data.direction = dir;
        if (tryAngles(a12)) {
          if (axisBefore == 0 && data.orientation == codeVariant) {
            data.orientation = static_cast<std::int16_t>(data.orientation == 0 ? 1 : 0);
            normalise();
          }
          return true;
        }
      }
    }
    return false;
  }
  if (apart(p.conn1, p.conn2) >= 1) {
    data.axis = 0;
    const bool offAxis = std::fabs(p.conn2.z - p.axisZ) >= kCutInSame || std::fabs(p.conn1.z - p.axisZ) >= kCutInSame ||
                         std::fabs(p.conn3.z - p.axisZ) >= kCutInSame;
    // A connection away from the axis height means a tilted seat, so the orientation is searched
    // and the direction comes from the heights. When all are level, the orientation is codeVariant
    // and only the direction is open.
    if (offAxis) {
      data.direction = heightDirection;
      for (std::int16_t o = 0; o <= 3; ++o) {
        data.orientation = o;
        if (tryAngles(a12)) return true;
      }
      return false;
    }
    data.orientation = codeVariant;
    normalise();
    for (std::int16_t dir : {0, 1}) {
      data.direction = dir;
      if (tryAngles(a12)) return true;
    }
    return false;
  }
  data.direction = heightDirection;
  data.axis = 1;
  data.orientation = static_cast<std::int16_t>(1 - codeVariant);
  // Connections 1 and 2 coincide here and give no heading. Connection 3 lies on the element's y
  // axis, so its heading is a quarter turn off the element's angle.
  return tryAngles(dt::AngleOf(p.conn1.x, p.conn1.y, p.conn3.x, p.conn3.y) + 90);
}

std::int32_t PlaceCutInAt(CCutRect& cutIn, double x, double y) {
  cutIn.data.insertIntoDuct = 1;
  // SnapToDuct searches only below stage 2, so a cut-in left at a later stage would otherwise keep
  // its old position.
  cutIn.placing = 0;
  cutIn.cursorX = x, cutIn.cursorY = y;
  if (!cutIn.SnapToDuct(x, y, 1)) return 0;
  cutIn.data.x = cutIn.ductPoint[0], cutIn.data.y = cutIn.ductPoint[1];
  if (!cutIn.CanPlace()) return 0;
  cutIn.placing = 1;
  const bool placed = cutIn.Place();
  // The stage goes back to 0 whether or not placing worked, leaving the same cut-in ready for
  // another call.
  cutIn.placing = 0;
  return placed ? cutIn.placedObject : 0;
}

CElemConn CutInOutlet(CCutRect& cutIn) {
  // The geometry is refreshed first so that the returned copy of connection 2 matches the cut-in's
  // present data.
  cutIn.UpdateGeometry(-1);
  return cutIn.data.conn2;
}

}  // namespace vent

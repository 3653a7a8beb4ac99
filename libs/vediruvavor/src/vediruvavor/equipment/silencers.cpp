/*
 * Places, stores and draws the duct silencers; one class serves the rectangular and the round kind
 * and branches on the type code. The dialogs and the storing methods share one catalogue row:
 * WriteBlock saves it with the macro, flow and velocity, ReadBlock brings it back, and UnpackTail
 * must follow to carry it into the parameter block. For drawing, DrawShape runs Layout first,
 * which works out the connection points from length, anchor and view, and then hands them to the
 * end view or the side view. For a round silencer Layout also refreshes variantMember, which
 * decides between coaxial and off-axis drawing.
 */
#include "vediruvavor/equipment/silencers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "vediruvavor/equipment/equipment_dialog_hooks.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/local_systems.h"
#include "hostapi/objects.h"
#include "hostapi/record_bytes.h"
#include "vediruvavor/base/scheme_drawing.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"
#include "libkit/plane_geometry.h"

namespace vent::equip {
namespace {

// Tolerance for comparing sizes; a section height below it counts as none, which is how round is
// told from rectangular.
constexpr double kSsSame = 0.1;
constexpr double kSsConn3Rise = 100, kSsAxisShift = 100, kSsEnd3Shift = 200;
constexpr double kSsPreviewSize = 35;
constexpr double kSsMarkCircle = 0.001;
constexpr int kSsAxisStyle = 2, kSsCrossStyle = 3;
constexpr float kSsShapeRatio = 0.1f;
constexpr int kSsMenuFree = 849, kSsMenuFreeRotate = 850, kSsMenuFreeBoth = 863, kSsMenuFreeAxis = 867;
constexpr int kSsMenuSquareOn = 866, kSsMenuSquareOff = 865, kSsMenuAxisOn = 870, kSsMenuAxisOff = 869;
constexpr int kSsMenuRectOn = 891, kSsMenuRectOff = 890, kSsMenuBothOn = 897, kSsMenuBothOff = 896;
constexpr int kSsMenuRotateOn = 899, kSsMenuRotateOff = 898, kSsMenuAngleOn = 860, kSsMenuAngleOff = 859;
constexpr int kSsRotateCommand = 6;

Point3 SsAlong(const Point3& a, const Point3& b, double d) {
  Point3 p;
  PointAlong3D(a.x, a.y, a.z, b.x, b.y, b.z, d, p.x, p.y, p.z);
  return p;
}

// The direction must have length 1 for d to be a true distance; a zero direction leaves the point
// where it is.
Point3 SsShifted(const Point3& p, const Point3& dir, double d) { return {p.x + dir.x * d, p.y + dir.y * d, p.z + dir.z * d}; }

}  // namespace

bool ShowSoundStopDlg(int mode, CElemData& block, CSHSoundStopCom& row) {
  return RunDialog(EquipmentDialogs().rectSilencer, mode, block, row);
}

bool ShowSoundStopDlg2(int mode, CElemData& block, CSHSoundStopCom& row) {
  return RunDialog(EquipmentDialogs().roundSilencer, mode, block, row);
}

CSoundStop::CSoundStop() {
  type = types::kRectSilencer;
  InitTypeName();
  axisLimit = 3;
  takeDuctSize = 0;
}

// The base constructor has already run with the rectangular type, so its axisLimit and
// takeDuctSize hold here too; the type and its name are set again.
CSoundStop2::CSoundStop2() {
  type = types::kRoundSilencer;
  InitTypeName();
}

// A round silencer decodes its code afresh and caches the result; a rectangular one returns 0 and
// leaves variantMember untouched.
int CSoundStop::Variant() {
  if (type != types::kRoundSilencer) return 0;
  int purpose = 0, design = 0;
  DecodeSilencerCode(data.variant, purpose, design, variantMember);
  return variantMember;
}

// --- storing ---

std::vector<std::uint8_t> CSoundStop::WriteBlock() const {
  return dt::RecordBytes<SilencerBlock>([this](SilencerBlock& block) {
    block = stored;
    block.macro = macro;
    // A row with a length is kept as it stands and just flow and velocity are refreshed from the
    // parameter block. Without a length the row itself is rebuilt from the parameters.
    if (block.row.L >= kSsSame) {
      block.flow = data.dimension3;
      // Rounds to the nearest whole number: 3.4 gives 3, 3.5 gives 4, and -1 stays -1.
      block.velocity = libkit::WholeOr0<std::int32_t>(std::floor(data.thickness + 0.5f));
    } else {
      // The block is packed, with flow at offset 439, so its numbers cannot be bound to
      // references; locals take the results and are copied in afterwards.
      int velocity = 0;
      double flow = 0;
      CSHSoundStopCom row = block.row;
      SilencerParamsToRow(row, flow, velocity, data);
      block.row = row;
      block.flow = flow;
      block.velocity = velocity;
    }
    // The block began as a copy of the stored one, so bytes read earlier from a file would
    // otherwise be written out again.
    std::memset(block.zero, 0, sizeof block.zero);
  });
}

void CSoundStop::ReadBlock(std::span<const std::uint8_t> bytes) {
  stored = ReadStoredBlock<SilencerBlock>(bytes);
  macro = stored.macro;
}

void CSoundStop::UnpackTail() { SilencerRowToParams(data, stored.row, stored.flow, stored.velocity); }

bool CSoundStop::ShowDialog(int mode) {
  InitTypeName();
  return type == types::kRoundSilencer ? ShowSoundStopDlg2(mode, data, stored.row) : ShowSoundStopDlg(mode, data, stored.row);
}

// --- placing ---

bool CSoundStop::PlacementAccepted(double x, double y) { return BreakDuctForInsert(x, y, 2, 0, data.length, 0, 0); }

// The height of the offered section decides: a round silencer wants none, a rectangular one needs
// one.
bool CSoundStop::ConnectionAccepted(const ParamTest& c) const {
  return type == types::kRoundSilencer ? c.b <= kSsSame : c.b >= kSsSame;
}

void CSoundStop::AreaAndMass(CElemData& record) const { record.coefficient = kSsShapeRatio; }

// The catalogue row fixes the section: a silencer never takes another one.
int CSoundStop::FitCatalogRow(int flag) { return (void)flag, 0; }

// Seen along its axis, the two ends get opposite signs: direction 0 gives -1 and 1, a set
// direction 1 and -1. The slanted views 2 and 3 share -2 and 2, and view 0 leaves both at zero.
void CSoundStop::SetAxisCodes() {
  std::int16_t a = 0, b = 0;
  if (data.axis == 1) {
    a = data.direction ? 1 : -1;
    b = static_cast<std::int16_t>(-a);
  } else if (data.axis != 0) {
    a = -2, b = 2;
  }
  data.conn1.axisCode = a;
  data.conn2.axisCode = b;
}

// A body that looks the same after a quarter turn needs no check of point 3: 300x300 inside
// 500x500 passes at once, and so does a coaxial round one. The others go to the common test.
bool CSoundStop::SameEnd3(const CElemData& record) {
  const auto square = [](double a, double b) { return std::fabs(a - b) < kSsSame; };
  if (type == types::kRectSilencer) {
    if (square(data.conn1.width, data.conn1.height) && square(data.conn3.width, data.conn3.height)) return true;
  } else {
    if (variantMember < 0) Variant();
    if (variantMember == kCoaxial || variantMember == kBothCoaxial) return true;
  }
  if (CElement::SameEnd3(record)) return true;
  if (type != types::kRectSilencer) return false;
  // Layout puts point 3 at 100 from connection 1, so a shift of 200 carries it to the opposite
  // side, where a flat rectangle looks the same.
  const Point3 moved = SsAlong(Point3Of(data.conn3), Point3Of(data.conn1), kSsEnd3Shift);
  data.conn3.x = moved.x, data.conn3.y = moved.y, data.conn3.z = moved.z;
  return CElement::SameEnd3(record);
}

bool CSoundStop::SnapToElement(double x, double y, bool fit) {
  // The fit mark of an earlier snap does not ask for the dialog at this one's placement.
  needsDialog = 0;
  const bool section = IsSectionView(CurrentViewRecord());
  // The height is y in a section view and z in the others; it is read before the common snap,
  // which may overwrite it, and put back when nothing was caught.
  const double kept = section ? data.y : data.z;  // packed fields: no references
  const bool snapped = CElement::SnapToElement(x, y, fit);
  NormalizeSection(data, data.conn3);
  if (!snapped && section) data.y = kept;
  if (!snapped && !section) data.z = kept;
  return snapped;
}

void CSoundStop::SetRequestMenu() {
  bool rot = false, turn = false, axisChange = false;
  SilencerViewRules(data, rot, turn, axisChange);
  const bool round = type == types::kRoundSilencer;
  const bool snap = data.angleInput != 0;
  // With no elements in the system there is no duct to break, so insertion is switched off and the
  // menus without the angle snap state are used.
  if (SystemHasElements() == 0) {
    data.insertIntoDuct = 0;
    if (data.axis == 0) {
      if (!round) menu = rot ? kSsMenuFreeRotate : kSsMenuFree;
      else menu = rot && turn ? kSsMenuFreeBoth : rot ? kSsMenuFreeRotate : turn ? 0 : kSsMenuFree;
    } else {
      menu = data.axis == 1 ? kSsMenuFreeAxis : 0;
    }
    return;
  }
  if (!round) {
    // Both sections must be oblong for the rectangular menu; a 400x300 duct with a 500x500 body
    // still gets the square one.
    const bool flat = std::fabs(data.conn1.width - data.conn1.height) > kSsSame &&
                      std::fabs(data.conn3.width - data.conn3.height) > kSsSame;
    if (data.axis == 0) menu = flat ? (snap ? kSsMenuRectOn : kSsMenuRectOff) : (snap ? kSsMenuSquareOn : kSsMenuSquareOff);
    else menu = data.axis == 1 ? (snap ? kSsMenuAxisOn : kSsMenuAxisOff) : 0;
    return;
  }
  // One that may turn but not rotate takes the items of the rectangular one seen along its axis.
  if (rot && turn) menu = snap ? kSsMenuBothOn : kSsMenuBothOff;
  else if (rot) menu = snap ? kSsMenuRotateOn : kSsMenuRotateOff;
  else if (turn) menu = snap ? kSsMenuAxisOn : kSsMenuAxisOff;
  else menu = snap ? kSsMenuAngleOn : kSsMenuAngleOff;
}

bool CSoundStop::Place() {
  // Outside a duct the height held in the block replaces the cursor's before the common placement
  // runs.
  if (data.insertIntoDuct == 0 && IsSectionView(CurrentViewRecord())) cursorY = data.y;
  return CElement::Place();
}

int CSoundStop::OnParamChange(int command) {
  // Turns the body section, 500x300 becoming 300x500, before the command goes on to the base
  // class. A round body has height 0, and swapping would leave it without a diameter.
  if (command == kSsRotateCommand && data.conn3.height > kSsSame) {
    const double w = data.conn3.width;
    data.conn3.width = data.conn3.height;
    data.conn3.height = w;
  }
  return CConstRect::OnParamChange(command);
}

// --- geometry and drawing ---

void CSoundStop::Layout() {
  // The outlet has no size of its own: whatever was set on connection 2 is overwritten by
  // connection 1 at each layout.
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
  if (data.anchor != 1 && data.anchor != 2) data.anchor = 1;
  CElemConn &c1 = data.conn1, &c2 = data.conn2, &c3 = data.conn3;
  c1.y = c2.y = c1.z = c2.z = 0;
  // The anchored connection sits at the origin. With length 1000, anchor 1 puts connection 2 at x
  // = 1000, while anchor 2 puts connection 1 at x = -1000.
  if (data.anchor == 1) c1.x = 0, c2.x = data.length;
  else c2.x = 0, c1.x = -data.length;
  // Point 3 tells which way the body is turned; its distance is fixed and says nothing about the
  // body's size, which is held in its width and height.
  c3.x = c1.x, c3.y = c1.y, c3.z = c1.z + kSsConn3Rise;
  data.axisX = c1.x, data.axisY = c1.y - kSsAxisShift, data.axisZ = c1.z;
  if (data.axis == 0) {
    c1.direction = Angle12() + 180;
    c2.direction = Angle12();
  } else {
    c1.direction = c2.direction = 0;
  }
  const int v = Variant();
  // The turns in YZ roll the silencer about its own axis and so must come while it still lies
  // along x; the XZ turns after them tilt it into the end view or a slanted view.
  if (IsOffAxisVariant(v) && data.direction && data.axis != 1) AdjustPointsYZ(-180);
  if (data.orientation != 0) AdjustPointsYZ(-90);
  if (data.axis == 1) AdjustPointsXZ(data.direction ? -90 : 90);
  else if (data.axis == 2) AdjustPointsXZ(-45);
  else if (data.axis == 3) AdjustPointsXZ(45);
}

int CSoundStop::DrawShape(int kind) {
  Layout();
  SetAxisCodes();
  // A negative kind asks for the points and axis codes without any drawing; the return value is
  // the same.
  if (kind < 0) return 2;
  if (data.conn1.height > kSsSame) {
    NormalizeSection(data, data.conn1);
    NormalizeSection(data, data.conn3);
  }
  // Read after Layout, which has just decoded the variant. A row offering both ways, with neither
  // chosen yet, is drawn off-axis.
  const bool offAxis = type == types::kRoundSilencer && variantMember != kCoaxial && variantMember != kBothCoaxial;
  if (data.axis == 1) DrawEndView(offAxis);
  else DrawSide(offAxis);
  return 2;
}

void CSoundStop::DrawEndView(bool offAxis) {
  const CElemConn& c1 = data.conn1;
  const double a = c1.width, b = c1.height, a1 = data.conn3.width, b1 = data.conn3.height;
  dt::MathPoint c3{c1.x, c1.y};
  if (offAxis) {
    const double toward = dt::AngleOf(c1.x, c1.y, data.conn3.x, data.conn3.y);
    // Shifts the body until both circles touch on one side: a 200 duct in a 400 body moves the
    // centre by 100, half the difference.
    c3 = dt::MovePoint(c1.x, c1.y, toward, (a1 - a) * 0.5);
  }
  if (type == types::kRectSilencer) {
    DrawRectCentred(c1.x, c1.y, b, a);
    DrawRectCentred(c1.x, c1.y, b1, a1);
  } else {
    dt::Circle(c3.x, c3.y, a1 / 2, 1);
    dt::Circle(c1.x, c1.y, a / 2, 1);
    // The centre cross reaches a tenth beyond the duct circle: 110 against a radius of 100 for a
    // 200 duct.
    const double r = 0.55 * a;
    DrawGuardedLine(c1.x - r, c1.y, c1.x + r, c1.y, kSsCrossStyle);
    DrawGuardedLine(c1.x, c1.y - r, c1.x, c1.y + r, kSsCrossStyle);
  }
  dt::Circle(c1.x, c1.y, kSsMarkCircle / 2, 1);
}

void CSoundStop::DrawSide(bool offAxis) {
  const Point3 p1 = Point3Of(data.conn1), p2 = Point3Of(data.conn2), p3 = Point3Of(data.conn3);
  const double a = data.conn1.width, b = data.conn1.height, a1 = data.conn3.width, b1 = data.conn3.height;
  // What the body leaves of the length is split evenly between the ends: 1000 overall with an 800
  // body gives two stubs of 100.
  const double l = data.length, l1 = data.dimension2, stub = (l - l1) / 2;
  // The unshifted ends are kept apart because the stubs stay on the duct axis when an off-axis
  // body moves sideways.
  const Point3 s1u = SsAlong(p1, p2, stub), s2u = SsAlong(p2, p1, stub);
  Point3 s1 = s1u, s2 = s2u;
  if (offAxis) {
    const double d = libkit::Distance3D(p1.x, p1.y, p1.z, p3.x, p3.y, p3.z);
    // If point 3 coincides with connection 1 there is no direction to divide out, and the body
    // stays centred.
    const Point3 dir = d > 0 ? Point3{(p3.x - p1.x) / d, (p3.y - p1.y) / d, (p3.z - p1.z) / d} : Point3{};
    s1 = SsShifted(s1u, dir, (a1 - a) / 2);
    s2 = SsShifted(s2u, dir, (a1 - a) / 2);
  }
  const bool stubs = l - l1 > kSsSame;
  if (data.axis >= 2) {
    if (stubs) {
      DrawReducerAxonPts(&p1, &s1u, a, b, a, b, true);
      DrawReducerAxonPts(&s2u, &p2, a, b, a, b, true);
      DrawReducerAxonPts(&s1, &s2, a1, b1, a1, b1, true);
    } else {
      DrawReducerAxonPts(&s1, &s2, a, b, a, b, true);
      DrawReducerAxonPts(&s1, &s2, a1, b1, a1, b1, true);
    }
    return;
  }
  DrawSegmentOutline(s1.x, s1.y, s2.x, s2.y, a1, true, true, true, true, 1);
  if (stubs) {
    DrawSegmentOutline(p1.x, p1.y, s1u.x, s1u.y, a, true, false, true, true, 1);
    DrawSegmentOutline(s2u.x, s2u.y, p2.x, p2.y, a, false, true, true, true, 1);
  }
  if (type == types::kRoundSilencer) {
    if (offAxis) {
      DrawGuardedLine(p1.x, p1.y, s1u.x, s1u.y, kSsAxisStyle);
      DrawGuardedLine(s2u.x, s2u.y, p2.x, p2.y, kSsAxisStyle);
    } else {
      DrawGuardedLine(p1.x, p1.y, p2.x, p2.y, kSsAxisStyle);
    }
  }
  const double angle = dt::AngleOf(s1.x, s1.y, s2.x, s2.y);
  const double active = Hypot(s2.x - s1.x, s2.y - s1.y);
  // Three strokes on alternating sides, at a quarter, half and three quarters of the body. For a
  // body 300 wide each runs from 150 to 50 off the centre line.
  const double turns[3] = {90, -90, 90};
  for (int i = 0; i < 3; ++i) {
    const dt::MathPoint q = dt::MovePoint(s1.x, s1.y, angle, active * 0.25 * (i + 1));
    const dt::MathPoint from = dt::MovePoint(q.x, q.y, angle + turns[i], a1 / 2);
    const dt::MathPoint to = dt::MovePoint(q.x, q.y, angle + turns[i], a1 / 6);
    DrawGuardedLine(from.x, from.y, to.x, to.y, lineStyle);
  }
}

void CSoundStop::DrawConnMarks(int anchor, double size, double angle) {
  (void)anchor;
  // When the two connections fall together the first mark is left out, or it would lie on top of
  // the second.
  if (Length12() > 0.1) DrawConnMark(*this, 1, 1, size, angle, true);
  DrawConnMark(*this, 2, 1, size, angle, true);
}

// Overwrites this object's block, type and sketch size and does not restore them, so call it on an
// object kept for the picture.
std::int32_t CSoundStop::BuildDialogPreview(int elementType, const CElemData& block) {
  data = block;
  type = elementType;
  // The block's anchor is remembered for the marks, while the layout is forced to anchor 1 to
  // start at the origin.
  const int anchor = data.anchor < 1 ? 1 : data.anchor;
  data.anchor = 1;
  Variant();
  sketchSize = static_cast<float>(kSsPreviewSize);
  const double a = data.conn1.width;
  // Leaves before the group is opened and before the division by the width below.
  if (a < kSsSame) return 0;
  data.angle = 0;
  const double scale = kSsPreviewSize / a;
  for (CElemConn* c : {&data.conn1, &data.conn2, &data.conn3}) c->width *= scale, c->height *= scale;
  const double m = std::max({data.conn3.width, data.conn3.height});
  // Lengths are schematic, not to scale. A 200 duct in a 400 body is scaled to 35 and 70, giving
  // length 210 and body 168; a silencer without stubs keeps both lengths equal.
  if (std::fabs(data.length - data.dimension2) >= kSsSame) {
    data.length = 3 * m;
    data.dimension2 = 0.8 * data.length;
  } else {
    data.length = data.dimension2 = 3 * m;
  }
  const double l = data.length;
  const double w = 1.28 * l + 1.27 * m;
  const double markSize = 0.6 * Hypot(1.2 * l, w);
  const std::int32_t group = dt::NewGroup(1);
  data.conn1.x = data.conn1.y = 0;
  double f[4];
  if (data.axis != 0) {
    DrawShape(0);
    DrawConnNumber(*this, anchor, 1, markSize);
    // Places the side view clear of the first one. With widths 35 and 70 it starts at 52.5; a set
    // direction turns it downwards, so the length 210 is added and it ends at 52.5.
    const double t = data.conn3.width - 0.5 * data.conn1.width + (data.direction ? l : 0);
    const double turn = data.direction ? -90 : 90;
    // Changed after the first view is drawn; the next DrawShape lays the same silencer out again
    // from the side.
    data.axis = 0;
    data.orientation = static_cast<std::int16_t>(data.orientation ? 0 : 1);
    if (data.direction == 1) data.direction = 0;
    dt::Mtr(0, t, turn, 1.0);
    DrawShape(0);
    DrawConnMarks(anchor, markSize, turn);
    dt::DeleteMtr();
    const double fr[4] = {-0.5, 0.5, -0.17, 0.83};
    std::copy(fr, fr + 4, f);
  } else {
    const bool offAxis = IsOffAxisVariant(variantMember);
    const double t = offAxis ? 1.1 * (data.conn3.width - 0.5 * data.conn1.width) : 0;
    dt::Mtr(0, -t, 0, 1.0);
    DrawShape(0);
    DrawConnMarks(anchor, markSize, 0);
    dt::DeleteMtr();
    // An off-axis body looks different after a quarter turn, so a second side view goes on the
    // other side of the origin; a coaxial one needs just one.
    if (offAxis) {
      data.orientation = static_cast<std::int16_t>(data.orientation ? 0 : 1);
      dt::Mtr(0, t, 0, 1.0);
      DrawShape(0);
      dt::DeleteMtr();
    }
    const double fr[4] = {-0.1, 0.9, -0.5, 0.5};
    std::copy(fr, fr + 4, f);
  }
  // Points spanning the picture, as fractions of its width and height; the fractions differ
  // because the two arrangements sit differently about the origin.
  const dt::MathPoint marks[4] = {{1.2 * l * f[0], 0}, {1.2 * l * f[1], 0}, {0, w * f[2]}, {0, w * f[3]}};
  MarkPoints4(marks);
  dt::EndGroup();
  return group;
}

}  // namespace vent::equip

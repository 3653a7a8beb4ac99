/*
 * Implements the rectangular straight duct and the parts its round variant inherits. BuildGeometry
 * fixes the anchored connection at the origin, lays the other one off along the axis angle and
 * finishes with PlaceConn3; DrawShape draws from those points. Saving goes through WriteBlock,
 * loading through ReadBlock and then UnpackTail, which moves the kept block into data. Catalogue
 * fitting may turn the section before it looks for a row. The dialog can hand over to a run drawn
 * by points, and DrawSketch replaces data with a scaled copy of its record.
 */
#include "vediruvavor/elements/const_rect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vediruvavor/elements/duct_run.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "hostapi/types.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/elements/text_rows.h"

namespace vent {
namespace {

constexpr int kHiddenStyle = dt::kStyleHidden;
constexpr int kMarkCircleStyle = dt::kStyleThin;
constexpr int kMenuWithElements = 847;
constexpr int kMenuInsertWithElements = 848;
constexpr int kMenuSquare = 849;
constexpr int kMenuTurnable = 850;
constexpr double kMinLength = 0.1;

#pragma pack(push, 1)
// Holds floats where the round duct's record has doubles; the order follows the RFloat and RChar
// calls in ReadDuctRows.
struct DuctRowRecord {
  float s, h, l;
  char mk[10];
  float t, m, p;
};
#pragma pack(pop)

// Radial fans have a type of their own, apart from the continuous range that starts at the axial
// ones.
bool IsFan(int type) { return type == types::kRadialFan || (type >= types::kAxialFan && type <= types::kLastFan); }

}  // namespace

// x is the starting edge and y the centre line. A negative length draws to the left: from x = 0,
// -1000 by 200 has its corners at (0, ±100) and (-1000, ±100). Both end edges are split at y,
// which leaves a line end point on the axis.
void DrawRectOutline(double x, double y, double length, double height, int style) {
  const double yb = y - height / 2, yt = y + height / 2, xe = x + length;
  dt::LineSeg(x, yb, xe, yb, style);
  dt::LineSeg(xe, yb, xe, y, style);
  dt::LineSeg(xe, y, xe, yt, style);
  dt::LineSeg(xe, yt, x, yt, style);
  dt::LineSeg(x, yt, x, y, style);
  dt::LineSeg(x, y, x, yb, style);
}

bool ReadDuctRows(const std::string& listFile, std::vector<DuctRow>& rows) {
  // Cleared before reading, so rows of an earlier call don't survive a failed one.
  rows.clear();
  return ReadTextRows<DuctRowRecord>(
      listFile, "2 3 4 5 6 7 8 ",
      [] {
        for (const char* n : {"s", "h", "l"}) dt::RFloat(n);
        dt::RChar("Mk", 10);
        for (const char* n : {"t", "m", "p"}) dt::RFloat(n);
      },
      [&rows](const DuctRowRecord& r) {
        rows.push_back({r.s, r.h, r.l, std::string(r.mk, strnlen(r.mk, sizeof r.mk)), r.t, r.m, r.p});
      });
}

CConstRect::CConstRect() {
  type = types::kRectDuct;
  axisLimit = 3;
  InitTypeName();
}

// Works in the x-z plane with y at 0. The result is 1 when connection 1 is the anchor and -1 for
// connection 2, and callers use it to draw to the proper side. With length 1000, angle 0 and
// anchor 2, connection 2 is at 0, connection 1 at x = -1000, the axis point at -500 and the answer
// is -1.
int CConstRect::BuildGeometry(bool mirror1, bool mirror2, double angle) {
  CElemData& d = data;
  d.conn2.width = d.conn1.width;
  d.conn2.height = d.conn1.height;
  d.conn1.direction = d.axis == 1 ? 0 : -180;
  d.conn2.direction = 0;
  const int s1 = mirror1 && d.direction == 1 ? -1 : 1;
  const int s2 = mirror2 && d.direction == 1 ? -1 : 1;
  // An anchor other than 1 or 2 becomes 1, and the corrected value stays in data.
  if (d.anchor != 1 && d.anchor != 2) d.anchor = 1;
  d.conn1.y = d.conn2.y = d.axisY = 0;
  const double l = d.length;
  int sign = 1, e = s1;
  CElemConn* other = &d.conn2;
  if (d.anchor == 1) {
    d.conn1.x = d.conn1.z = 0;
  } else {
    d.conn2.x = d.conn2.z = 0;
    sign = -1, e = -s1;
    other = &d.conn1;
  }
  other->x = dt::CosD(angle) * e * l;
  other->z = dt::SinD(angle) * e * l;
  d.axisX = dt::CosD(angle) * s1 * sign * l / 2;
  d.axisZ = dt::SinD(angle) * s1 * sign * l / 2;
  // Comes last because the third connection is offset from the axis point computed just above.
  PlaceConn3(s2, angle);
  return sign;
}

// Moves from the axis point to the wall: by half the width along y when the section is turned,
// otherwise by half the height at right angles to the duct. With angle 0, s = 1 and b = 200 the
// point is 100 below the axis; at angle 90 it is 100 along x instead. s = -1 takes the opposite
// wall.
void CConstRect::PlaceConn3(int s, double angle) {
  CElemData& d = data;
  const double a = d.conn1.width, b = d.conn1.height;
  if (d.orientation != 0) {
    d.conn3.x = d.axisX, d.conn3.y = d.axisY - s * a / 2, d.conn3.z = d.axisZ;
  } else {
    d.conn3.x = d.axisX + dt::SinD(angle) * s * b / 2;
    d.conn3.y = d.axisY;
    d.conn3.z = d.axisZ - dt::CosD(angle) * s * b / 2;
  }
}

int CConstRect::DrawShape(int kind) {
  static constexpr double kAxisAngles[4] = {0, 90, 45, -45};
  const int axis = data.axis >= 0 && data.axis <= 3 ? data.axis : 0;
  // The direction flips the third connection for every axis but 1; the ends themselves are never
  // mirrored here.
  const int sign = BuildGeometry(false, axis != 1, kAxisAngles[axis]);
  if (kind < 0) return 2;
  const std::int16_t kept = lineStyle;
  const bool insulated = ApplyInsulation(+1);
  const double l = data.length;
  const auto draw = [&](int style) {
    // Taken from data at each call, so the second pass works with the sizes ApplyInsulation(-1)
    // leaves.
    const double a = data.conn1.width, b = data.conn1.height;
    if (axis == 0) {
      DrawRectOutline(0, 0, sign * l, a, style);
    } else if (axis == 1) {
      // Seen end on, the length drops out and the section is centred on the point.
      DrawRectOutline(-b / 2, 0, b, a, style);
    } else {
      const double turn = axis == 2 ? 45 : -45;
      const double s45 = dt::SinD(45);
      // Picks the end with the greater z, whichever connection is the anchor; its opening is the
      // one seen from above.
      const CElemConn& at = axis == 2 ? data.conn2 : data.conn1;
      for (double side : {a / 2, -a / 2})
        dt::LineSeg(at.x - s45 * b / 2, at.y + side, at.x + s45 * b / 2, at.y + side, style);
      // The upper face, shifted by half the foreshortened height. With b = 200, l = 1000, axis 2
      // and anchor 1 it runs from -70.7 to 636.4, and the opening's side lines carry on from 636.4
      // to 777.8.
      DrawRectOutline(-dt::SinD(turn) * b / 2, 0, sign * dt::CosD(turn) * l, a, style);
    }
  };
  draw(lineStyle);
  if (insulated) {
    ApplyInsulation(-1);
    // In plan only the two long walls are repeated, without the end edges.
    if (axis == 0) {
      const double a = data.conn1.width;
      for (double side : {a / 2, -a / 2})
        dt::LineSeg(data.conn1.x, data.conn1.y + side, data.conn2.x, data.conn2.y + side, kHiddenStyle);
    } else {
      draw(axis == 1 ? lineStyle : kHiddenStyle);
    }
  }
  if (axis == 1) dt::Circle(data.conn1.x, data.conn1.y, 0.01, kMarkCircleStyle);
  lineStyle = kept;
  return 2;
}

std::vector<std::uint8_t> CConstRect::WriteBlock() const {
  DuctBlock block;
  // The struct is copied out byte by byte, so every byte, including those no field sets, needs a
  // defined value.
  std::memset(&block, 0, sizeof block);
  block.macro = macro;
  block.conn3Width = static_cast<float>(data.conn3.width);
  // Narrowed to float; AreaAndMass rounds the length the same way so that saved and reloaded ducts
  // agree.
  block.length = static_cast<float>(data.length);
  block.thickness = data.thickness;
  block.density = data.density;
  const auto* p = reinterpret_cast<const std::uint8_t*>(&block);
  return {p, p + sizeof block};
}

// Only macro is taken over here. The rest waits in block_ until UnpackTail.
void CConstRect::ReadBlock(std::span<const std::uint8_t> bytes) {
  block_ = ReadStoredBlock<DuctBlock>(bytes);
  macro = block_.macro;
}

void CConstRect::UnpackTail() {
  data.length = block_.length;
  data.conn3.width = block_.conn3Width;
  data.thickness = block_.thickness;
  data.density = block_.density;
  // The block has no size for connection 2, so connection 1 must be filled before this runs.
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
}

int CConstRect::FitCatalogRow(int) {
  std::string file;
  if (!ListFile(file)) return 0;
  std::vector<DuctRow> rows;
  if (!ReadDuctRows(file, rows)) return 0;
  double sizes[4];
  GetSizes(sizes);
  // Tries the larger side first by turning the section, then reads the sizes again under the new
  // orientation. The turn remains even when no row fits.
  if (sizes[0] < sizes[1] && data.orientation == 0) {
    data.orientation = 1;
    GetSizes(sizes);
  }
  for (const DuctRow& r : rows) {
    if (std::fabs(sizes[0] - r.s) < sizeTolerance && std::fabs(sizes[1] - r.h) < sizeTolerance) {
      // Both connections get the row's exact sizes, as two equal pairs.
      const double fitted[4] = {r.s, r.h, r.s, r.h};
      SetSizes(fitted);
      SetCatalogRow(r.mk, r.t, r.m, r.p);
      return 1;
    }
  }
  return 0;
}

// Fans other than duct fans are refused. The height test is the exact opposite of the round
// duct's, so a connection never suits both by its height.
bool CConstRect::ConnectionAccepted(const ParamTest& c) const {
  if (IsFan(c.type) && c.type != types::kDuctFan) return false;
  return c.b >= kRoundBelow;
}

void CConstRect::SetRequestMenu() {
  if (HasElements()) {
    menu = data.insertIntoDuct ? kMenuInsertWithElements : kMenuWithElements;
    return;
  }
  data.insertIntoDuct = 0;
  // Turning makes sense only for unequal sides: 400 x 200 gets the turnable menu and 200 x 200 the
  // square one. A round duct, with its height below the limit, gets the square one as well.
  menu = data.conn1.height > kRoundBelow && std::fabs(data.conn1.width - data.conn1.height) > kRoundBelow
             ? kMenuTurnable
             : kMenuSquare;
}

void CConstRect::AreaFromRow(CElemData& r) const {
  CElement::AreaFromRow(r);
  // The base result counts per unit of length here and is multiplied up to the whole duct. The
  // round duct relies on this too.
  r.area = static_cast<float>(r.area * r.length);
}

void CConstRect::AreaAndMass(CElemData& r) const {
  if (r.hasRowMass) {
    AreaFromRow(r);
  } else {
    // The length as the block keeps it (a float), and the shortest in that precision too: a duct
    // read back computes the mass it stored.
    const double l = static_cast<float>(r.length);
    // Perimeter times length in square metres: 400 x 200 with length 1000 gives 1.2.
    r.area = static_cast<float>((r.conn1.width + r.conn1.height) * 2 * l * 0.000001);
    r.massPerMetre = l > static_cast<float>(kMinLength) ? static_cast<float>(r.area * r.thickness * r.density / (l * 0.001)) : 0.0f;
  }
  r.coefficient = 0.1f;
}

// The anchored connection's section is copied to the other end before the connection is taken.
int CConstRect::FitGeometry(const ParamTest& c) {
  if (data.anchor == 2) {
    data.conn1.width = data.conn2.width, data.conn1.height = data.conn2.height;
  } else {
    data.conn2.width = data.conn1.width, data.conn2.height = data.conn1.height;
  }
  return TakeConnection(c);
}

std::int32_t CConstRect::DrawSketch(const CElemData& record) {
  data = record;
  data.anchor = 1;
  if (data.length < 0.1) data.length = 0.1;
  const bool turned = data.orientation != 0;
  // The dimension letters follow the orientation: a turned section swaps A and B.
  const std::string p = turned ? "B" : "A", q = turned ? "A" : "B";
  // Measured before NormalizeSection; a section without size keeps the scale at 1.
  const double m = std::max<double>(double{data.conn1.width}, double{data.conn1.height});
  NormalizeSection(data, data.conn1);
  const double f = m > 0 ? static_cast<float>(sketchSize / m) : 1.0;
  data.conn1.width *= f, data.conn1.height *= f, data.length *= f;
  const double a = data.conn1.width, b = data.conn1.height, l = data.length;
  double sizes[4];
  GetSizes(sizes);
  const double w = sizes[0];
  const double d = 2.3 * w >= l ? l : 2.3 * w;
  // 5w by 5w is the extent of the four marks in both views, which makes s about 4.24w.
  const double s = 1.2 * 0.5 * dt::DistancePntPnt(0, 0, 5 * w, 5 * w);
  double offset = 0, height = 0;
  DimensionSizes(s, offset, height);
  const auto f32 = [](double v) { return static_cast<float>(v); };
  const std::int32_t group = dt::NewGroup(1);
  dt::MathPoint marks[4];
  if (data.axis == 0) {
    // Exact comparison works because d is a copy of l whenever the duct is short enough to be
    // drawn whole.
    if (d == l) {
      DrawRectOutline(0, 0, d, a, 1);
    } else {
      DrawBrokenDuct(0, 0, d, a, true);
    }
    data.conn1.x = 0, data.conn1.y = 0, data.conn2.x = d, data.conn2.y = 0;
    DrawConnNumber(*this, 1, 1, s);
    DrawConnNumber(*this, 2, 1, s);
    DrawDimension(false, "L", 0, f32(a / 2), f32(d), f32(a / 2), offset, height, false);
    // The cross-section stands to the left of the side view, clear of its start at 0.
    const double x0 = -1.33 * w;
    DrawRectSides(x0, 0, b, a, true, true, true, true);
    DrawDimension(true, p, f32(x0), f32(-a / 2), f32(x0), f32(a / 2), -offset, height, false);
    DrawDimension(false, q, f32(x0), f32(a / 2), f32(x0 + b), f32(a / 2), offset, height, false);
    const dt::MathPoint pts[4] = {{-2.2 * w, 0}, {2.8 * w, 0}, {0, -2.5 * w}, {0, 2.5 * w}};
    std::copy(pts, pts + 4, marks);
  } else {
    data.conn1.x = data.conn1.y = 0;
    data.conn2 = data.conn1;
    DrawConnNumber(*this, 1, 3, s);
    DrawRectCentred(0, 0, b, a);
    DrawDimension(true, p, f32(-b / 2), f32(-a / 2), f32(-b / 2), f32(a / 2), -offset, height, false);
    DrawDimension(false, q, f32(-b / 2), f32(a / 2), f32(b / 2), f32(a / 2), offset, height, false);
    const double base = 1.6 * w;
    if (d == l) {
      DrawRectCentred(0, base + d / 2, b, d);
    } else {
      DrawBrokenDuct(-b / 2, base + d / 2, b, d, false);
    }
    // Until now both connections lay on the end view; their numbers need the ends of the side
    // view.
    data.conn1.y = base, data.conn2.y = base + d;
    DrawConnNumber(*this, 1, 1, s);
    DrawConnNumber(*this, 2, 1, s);
    DrawDimension(true, "L", f32(-b / 2), f32(base), f32(-b / 2), f32(base + d), -offset, height, false);
    const dt::MathPoint pts[4] = {{-2.5 * w, 0}, {2.5 * w, 0}, {0, -0.6 * w}, {0, 4.4 * w}};
    std::copy(pts, pts + 4, marks);
  }
  MarkPoints4(marks);
  dt::EndGroup();
  return group;
}

// The by-points answer loops back to the dialog in mode 1. False means that the dialog was not
// accepted, or that a run was drawn while an object was being edited.
bool CConstRect::ShowDialog(int mode) {
  constexpr int kByPoints = 3;
  int m = mode;
  for (;;) {
    if (!RunDialog(FittingDialogs().conRect, mode, data, m)) return false;
    if (m != kByPoints) return true;
    // Drawing a run by points comes with its own element; the dialog opens again.
    DrawByPoints();
    m = 1;
    mode = 1;
    if (editingObject) return false;
  }
}

void CConstRect::DrawByPoints() {
  // Lives only for this call, so it has to take the insulation itself before it builds the run
  // from this duct's data.
  CRubConst byPoints;
  byPoints.TakeInsulation();
  byPoints.BuildRun(data);
}

}  // namespace vent

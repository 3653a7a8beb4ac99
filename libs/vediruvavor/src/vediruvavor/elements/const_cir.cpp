/*
 * Gives the straight duct its round form: one diameter serves both ends, while the geometry, the
 * stored block and the menus come from the rectangular duct's class. Drawing starts with
 * BuildGeometry, which puts the ends and the middle of the axis into data; the outline follows
 * from them, with a second pass for an insulated duct. Catalogue fitting takes the size and mass
 * values of the first row that matches the diameter. DrawSketch overwrites the same data member,
 * so the element holds scaled sketch values afterwards.
 */
#include "vediruvavor/elements/const_cir.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "hostapi/types.h"
#include "vediruvavor/base/scheme_drawing.h"
#include "vediruvavor/elements/text_rows.h"

namespace vent {
namespace {

constexpr double kRoundPi = 3.1416;  // the catalogue's areas were worked out with it
constexpr double kMinCirLength = 0.1;
// Indexed by data.axis. BuildGeometry takes x from the cosine and z from the sine, so 90 stands
// the duct on end.
constexpr double kCirAxisAngles[4] = {0, 90, 45, -45};
constexpr double kSketchBreakFactor = 2.5;

#pragma pack(push, 1)
// Field order and widths must match the reading calls in ReadRoundDuctRows: two doubles take 16
// bytes and the mark 10, so t starts at 26 only while the struct is packed.
struct RoundDuctRecord {
  double d, l;
  char mk[10];
  double t, m, p;
};
#pragma pack(pop)
static_assert(sizeof(RoundDuctRecord) == 50);
static_assert(offsetof(RoundDuctRecord, t) == 26);

}  // namespace

bool ReadRoundDuctRows(const std::string& listFile, std::vector<RoundDuctRow>& rows) {
  rows.clear();
  return ReadTextRows<RoundDuctRecord>(
      listFile, "2 3 4 5 6 7",
      [] {
        dt::RDouble("d");
        dt::RDouble("l");
        dt::RChar("Mk", 10);
        for (const char* n : {"t", "m", "p"}) dt::RDouble(n);
      },
      [&rows](const RoundDuctRecord& r) {
        // A mark that fills all 10 bytes has no terminator, so the length is bounded by the field.
        rows.push_back({r.d, r.l, std::string(r.mk, strnlen(r.mk, sizeof r.mk)), r.t, r.m, r.p});
      });
}

CConstCir::CConstCir() {
  type = types::kRoundDuct;
  InitTypeName();
}

// Sits on the middle of the axis whatever the sign and angle; a round section has no side to
// prefer. BuildGeometry calls it last, once axisX to axisZ are set.
void CConstCir::PlaceConn3(int, double) {
  data.conn3.x = data.axisX;
  data.conn3.y = data.axisY;
  data.conn3.z = data.axisZ;
}

int CConstCir::DrawShape(int kind) {
  const int axis = data.axis >= 0 && data.axis <= 3 ? data.axis : 0;
  const int c = BuildGeometry(false, axis != 1, kCirAxisAngles[axis]);
  // A negative kind asks for the connection points alone, and BuildGeometry has just set them.
  if (kind < 0) return 2;
  const std::int16_t kept = lineStyle;
  const bool insulated = ApplyInsulation(+1);
  const double l = data.length;
  const double s45 = dt::SinD(45);
  // The oblique figures, at the present diameter.
  const auto oblique = [&](int style) {
    // Read at each call, so the hidden pass gets the width left by ApplyInsulation(-1). At 45
    // degrees a length of 1000 shows as 707.
    const double d = data.conn1.width;
    const double sign = axis == 2 ? -1 : 1;
    for (double side : {d / 2, -d / 2}) dt::LineSeg(0, side, c * l * dt::CosD(45), side, style);
    DrawHalfEllipse(data.conn1.x, data.conn1.y, 0, 45, sign * d, static_cast<std::int16_t>(style));
    DrawHalfEllipse(data.conn2.x, data.conn2.y, 0, 45, sign * d, static_cast<std::int16_t>(style));
    const double shift = sign * d / 2 * s45;
    dt::LineSeg(data.conn1.x + shift, data.conn1.y, data.conn2.x + shift, data.conn2.y, dt::kStyleAxis);
  };
  const double d = data.conn1.width;
  switch (axis) {
    case 0:
      DrawRectOutline(0, 0, c * l, d, lineStyle);
      dt::LineSeg(0, 0, c * l, 0, dt::kStyleAxis);
      break;
    case 1:
      dt::Circle(0, 0, d / 2, lineStyle);
      dt::LineSeg(0.55 * d, 0, -0.55 * d, 0, dt::kStyleAxis);
      dt::LineSeg(0, 0.55 * d, 0, -0.55 * d, dt::kStyleAxis);
      break;
    default:
      oblique(lineStyle);
      break;
  }
  if (insulated) {
    ApplyInsulation(-1);
    const double r = data.conn1.width / 2;
    if (axis == 0) {
      for (double side : {r, -r})
        dt::LineSeg(data.conn1.x, data.conn1.y + side, data.conn2.x, data.conn2.y + side, dt::kStyleHidden);
    } else if (axis == 1) {
      dt::Circle(0, 0, r, dt::kStyleHidden);
    } else {
      oblique(dt::kStyleHidden);
    }
  }
  lineStyle = kept;
  return 2;
}

int CConstCir::FitCatalogRow(int) {
  std::string file;
  if (!ListFile(file)) return 0;
  std::vector<RoundDuctRow> rows;
  if (!ReadRoundDuctRows(file, rows)) return 0;
  const double d = data.conn1.width;
  // Only the diameter is compared, the row's length is not. The first row within the tolerance
  // wins, and without one the data stays as it was.
  for (const RoundDuctRow& r : rows) {
    if (std::fabs(d - r.d) < sizeTolerance) {
      data.conn1.width = data.conn2.width = r.d;
      SetCatalogRow(r.mk, static_cast<float>(r.t), static_cast<float>(r.m), static_cast<float>(r.p));
      return 1;
    }
  }
  return 0;
}

bool CConstCir::ConnectionAccepted(const ParamTest& c) const {
  // Duct fans are refused here too, although the rectangular duct accepts them.
  if (c.type == types::kRadialFan || c.type == types::kAxialFan || c.type == types::kDuctFan) return false;
  return c.b < kRoundBelow;
}

void CConstCir::AreaAndMass(CElemData& r) const {
  if (r.hasRowMass) {
    AreaFromRow(r);
  } else {
    // The length as the block keeps it (a float), and the shortest in that precision too: a duct
    // read back computes the mass it stored.
    const double l = static_cast<float>(r.length);
    // The 1e-6 turns square millimetres into square metres: diameter 100 and length 1000 give
    // 0.31416.
    r.area = static_cast<float>(r.conn1.width * kRoundPi * l * 1e-6);
    // Dividing by the length in metres makes the result independent of it. The limit is a float
    // because 0.1f is slightly more than the double 0.1: a stored length of 0.1 would otherwise
    // pass the test.
    r.massPerMetre = l > static_cast<float>(kMinCirLength) ? static_cast<float>(r.area * r.thickness * r.density / (0.001 * l)) : 0.0f;
  }
  r.coefficient = 0.1f;
}

// Answer 3 draws a run by points and then opens the dialog again in mode 1, except while a placed
// object is being edited, where the method ends with false.
bool CConstCir::ShowDialog(int mode) {
  constexpr int kByPoints = 3;
  int m = mode;
  for (;;) {
    if (!RunDialog(FittingDialogs().conCir, mode, data, m)) return false;
    if (m != kByPoints) return true;
    DrawByPoints();
    m = 1;
    mode = 1;
    if (editingObject) return false;
  }
}

void CConstCir::RedrawPlaced(std::int32_t object) {
  // The axis code tested next belongs to the placed object, so the object has to be read first.
  ReadFromHost(object, true);
  if (std::abs(data.conn1.axisCode) == 1) RedrawOverObject(object);
}

std::int32_t CConstCir::DrawSketch(const CElemData& record) {
  data = record;
  data.anchor = 1;
  if (data.length < kMinCirLength) data.length = kMinCirLength;
  // Brings the diameter to sketchSize; the length takes the same factor, so their ratio holds. A
  // zero diameter keeps the scale at 1.
  const double k = data.conn1.width > 0 ? sketchSize / data.conn1.width : 1.0;
  data.conn1.width *= k;
  data.length *= k;
  data.conn2.width = data.conn1.width;
  const double d = data.conn1.width, l = data.length;
  // With diameter 100 a length of 300 is drawn broken and 250 long, while a length of 200 is drawn
  // whole.
  const bool broken = l > kSketchBreakFactor * d;
  const double ld = broken ? kSketchBreakFactor * d : l;
  // 3.7d by 5d is the extent of the four marks set below in either view; s comes to about 3.73d
  // and sizes the numbers and dimensions.
  const double s = 1.2 * 0.5 * dt::DistancePntPnt(0, 0, 3.7 * d, 5 * d);
  double offset = 0, height = 0;
  DimensionSizes(s, offset, height);
  const auto f32 = [](double v) { return static_cast<float>(v); };
  const std::int32_t group = dt::NewGroup(1);
  if (data.axis == 0) {
    if (broken) {
      DrawBrokenDuct(0, 0, ld, d, true);
    } else {
      DrawRectOutline(0, 0, ld, d, dt::kStyleMain);
    }
    data.conn1.x = data.conn1.y = 0;
    data.conn2.x = ld, data.conn2.y = 0;
    DrawConnNumber(*this, 1, 1, s);
    DrawConnNumber(*this, 2, 1, s);
    dt::LineSeg(-0.1 * d, 0, ld + 0.1 * d, 0, dt::kStyleAxis);
    DrawSectionDim(*this, 1, s, true, -1, "D", true);
    DrawDimension(false, "L", 0, f32(d / 2), f32(ld), f32(d / 2), offset, height, false);
    const dt::MathPoint marks[4] = {{-0.9 * d, 0}, {2.8 * d, 0}, {0, -2.5 * d}, {0, 2.5 * d}};
    MarkPoints4(marks);
  } else {
    const double cy = d / 4;
    dt::Circle(0, cy, d / 2, dt::kStyleMain);
    data.conn1.x = 0, data.conn1.y = cy;
    // Seen end on, both connections fall on the circle's centre, so a single number is drawn
    // there.
    data.conn2 = data.conn1;
    DrawConnNumber(*this, 1, 3, s);
    dt::LineSeg(-0.55 * d, cy, 0.55 * d, cy, dt::kStyleAxis);
    dt::LineSeg(0, cy - 0.55 * d, 0, cy + 0.55 * d, dt::kStyleAxis);
    DrawSectionDim(*this, 1, s, false, 1, "D", true);
    for (double x : {-d / 2, d / 2}) dt::LineSeg(x, cy, x, 3 * d / 4, dt::kStyleThin);
    const double base = 1.5 * d;
    if (broken) {
      DrawBrokenDuct(-d / 2, base + ld / 2, d, ld, false);
    } else {
      DrawRectCentred(0, base + ld / 2, d, ld);
    }
    dt::LineSeg(0, base - 0.1 * d, 0, base + ld + 0.1 * d, dt::kStyleAxis);
    // The connections move to the ends of the side view before their numbers are drawn a second
    // time.
    data.conn1.x = 0, data.conn1.y = base;
    data.conn2.x = 0, data.conn2.y = base + ld;
    DrawConnNumber(*this, 1, 1, s);
    DrawConnNumber(*this, 2, 1, s);
    DrawDimension(true, "L", f32(-d / 2), f32(base), f32(-d / 2), f32(base + ld), -offset, height, false);
    const dt::MathPoint marks[4] = {{-1.85 * d, 0}, {1.85 * d, 0}, {0, -0.6 * d}, {0, 4.4 * d}};
    MarkPoints4(marks);
  }
  dt::EndGroup();
  return group;
}

}  // namespace vent

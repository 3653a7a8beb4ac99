/*
 * Sizes, places, fits and draws the rectangular tee, with a few branches that serve the round tee
 * type too. All methods work on the element's data record, where the main runs from connection 1
 * to connection 3 and the branch ends at connection 2. TeeGeometry turns sizes, anchor, axis and
 * orientation into connection positions and the branch's foot on the main axis, so it has to run
 * before code that reads those. FitGeometry adapts the tee to a connection and the catalogue, and
 * returns to the backup record when no row fits.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/scheme_drawing.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "vediruvavor/elements/tees.h"
#include "vediruvavor/elements/text_rows.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "hostapi/types.h"

namespace vent {
namespace {

constexpr double kTeeSame = 0.1;
constexpr int kTeeMessageNoTurn = 641;
constexpr int kTeeRedrawKind = 5;
constexpr int kTeeFarEnd = 3, kTeeNearEnd = 2;
constexpr int kMenuTeePlain = 848, kMenuTeeAxis = 849, kMenuTeeTurn = 852, kMenuTeeFree = 863, kMenuTeeAngle = 864;

#pragma pack(push, 1)
// One catalogue row as the host's table reader fills it. Order and widths have to match the
// RDouble and RChar calls in FitCatalogRow, and packing keeps gaps out: 4 x 8 + 4 + 4 + 3 x 8 = 64
// bytes. The two texts may fill all 4 characters without a terminator.
struct RectTeeRecord {
  double s, h, s2, dR;
  char isp[4];
  char mk[4];
  double t, m, p;
};
#pragma pack(pop)
static_assert(sizeof(RectTeeRecord) == 64);

// Points are turned in place: packed fields are read and written by value.
void TurnYZ(CElemConn& c, double yc, double zc, double angle) {
  // Both old coordinates are copied first, since the second assignment would otherwise use an
  // already turned y. For -90 degrees an offset of (-250, 0) becomes (0, 250).
  const double y = c.y - yc, z = c.z - zc, cs = dt::CosD(angle), sn = dt::SinD(angle);
  c.y = yc + y * cs - z * sn;
  c.z = zc + y * sn + z * cs;
}
void TurnXZ(CElemConn& c, double angle) {
  const double x = c.x, z = c.z, cs = dt::CosD(angle), sn = dt::SinD(angle);
  c.x = x * cs - z * sn;
  c.z = x * sn + z * cs;
}
void TurnXY(CElemConn& c, double angle) {
  const double x = c.x, y = c.y, cs = dt::CosD(angle), sn = dt::SinD(angle);
  c.x = x * cs - y * sn;
  c.y = x * sn + y * cs;
}

void SetXYZ(CElemConn& c, double x, double y, double z) { c.x = x, c.y = y, c.z = z; }

void NormalizeMain(CElemData& d) { NormalizeSection(d, d.conn1); }

// The branch size S2 of a rectangular tee: the branch side that is not a side of the main.
double RectBranchSize(const CElemData& d) {
  const int v = Variant(d), a = d.axis, o = d.orientation;
  // SetSize2 has the same cases for writing; a change here must be made there too, or a stored
  // size would be read from the wrong side.
  if (v == 0) return a == 0 && o == 0 ? d.conn2.width : d.conn2.height;
  return a == 0 && o == 1 ? d.conn2.width : d.conn2.height;
}

}  // namespace

// The element's own data is replaced even when no row fits, while the caller's block changes only
// on success.
bool FitParamsToCatalogue(CElement& element, int endCode, CElemData& block) {
  element.data = block;
  if (element.FitCatalogRow(endCode) == 0) return false;
  block = element.data;
  return true;
}

CThreeRect::CThreeRect() {
  type = types::kRectTee;
  axisLimit = 3;
  // -1 stands for no direction remembered yet, and 0 in savedAnchor for no anchor to restore.
  savedDirection = -1;
  savedAnchor = 0;
  InitTypeName();
}

double CThreeRect::GetSize2() const { return RectBranchSize(data); }

// Writes the branch size to the side from which RectBranchSize reads it and copies the other side
// from the main, which is why the main is normalised first. For variant 0 with axis and
// orientation 0, a main of 400 x 200 and s2 = 250 give a branch of 250 x 200.
void CThreeRect::SetSize2(double s2) {
  CElemData& d = data;
  NormalizeMain(d);
  const int v = Variant(d), a = d.axis, o = d.orientation;
  if (v == 0) {
    if (a == 0 && o == 0) {
      d.conn2.width = s2, d.conn2.height = d.conn1.height;
    } else if (a == 0) {
      d.conn2.height = s2, d.conn2.width = d.conn1.width;
    } else {
      d.conn2.height = s2, d.conn2.width = d.conn1.height;
    }
  } else if (a == 0 && o == 1) {
    d.conn2.width = s2, d.conn2.height = d.conn1.height;
  } else {
    d.conn2.height = s2, d.conn2.width = d.conn1.width;
  }
}

// dimension2 stands on both sides of the branch: 250 + 2 x 50 = 350.
double CThreeRect::MainLength() const { return GetSize2() + 2 * data.dimension2; }

// The distance from the main's axis to the branch end: half the main side the branch passes, plus
// dimension2. A side of 400 and a dimension2 of 50 give 250.
double CThreeRect::BranchOffset() const {
  const CElemData& d = data;
  const int v = Variant(d), a = d.axis, o = d.orientation;
  // DrawTee repeats this condition for the width it draws; the two must agree, or the branch would
  // not start on the drawn side of the main.
  const bool byHeight = (v == 1 && (a != 0 || o != 1)) || (v == 0 && a == 0 && o != 0);
  return d.dimension2 + (byHeight ? d.conn1.height : d.conn1.width) / 2;
}

// Gives the sizes in the order SetSizes takes them back. A main 200 wide and 400 high with
// orientation 1 comes out as 400, 200. The branch size is in out[2] for variant 0 and in out[3]
// otherwise.
void CThreeRect::GetSizes(double out[4]) const {
  const CElemData& d = data;
  double a = d.orientation == 0 ? d.conn1.width : d.conn1.height;
  double b = d.orientation == 0 ? d.conn1.height : d.conn1.width;
  if (d.axis == 1 && a + kTeeSame < b) std::swap(a, b);
  out[0] = a, out[1] = b;
  if (Variant(d) == 0) {
    out[2] = GetSize2(), out[3] = d.conn2.height;
  } else {
    out[2] = a, out[3] = GetSize2();
  }
}

void CThreeRect::SetSizes(const double in[4]) {
  CElemData& d = data;
  double a = in[0], b = in[1];
  if (d.axis == 1 && a + kTeeSame < b) std::swap(a, b);
  if (d.orientation == 0) {
    d.conn1.width = a, d.conn1.height = b;
  } else {
    d.conn1.height = a, d.conn1.width = b;
  }
  // Of the two branch entries only the branch size itself is used; SetSize2 derives the other side
  // from the main just stored.
  SetSize2(Variant(d) == 0 ? in[2] : in[3]);
  NormalizeMain(d);
}

// Lays the points out with the anchor connection at the origin and then turns them step by step.
// The axis point goes through the same turns as the connections, so it remains the foot of the
// branch on the main.
void CThreeRect::TeeGeometry() {
  CElemData& d = data;
  d.conn3.width = d.conn1.width, d.conn3.height = d.conn1.height;
  if (d.anchor == 4 || d.anchor < 1 || d.anchor > 4) d.anchor = 1;
  CElemConn axisPoint{};
  CElemConn* pts[4] = {&d.conn1, &d.conn2, &d.conn3, &axisPoint};
  if (d.axis == 1) {
    // After this a vertical main has a nonzero orientation only if its height is 0.1 or less,
    // which is the case the tilt by 45 degrees below is meant for.
    if (d.conn1.height > kTeeSame) d.direction = d.orientation = 0;
    if (d.conn1.width < kTeeSame) d.conn1.width = d.conn1.height;
    if (d.conn2.width < kTeeSame) d.conn2.width = d.conn2.height;
  }
  const double lm = MainLength(), h = BranchOffset();
  if (d.axis == 1) {
    // With a main length of 350 and an offset of 250 the default puts connection 1 at z = 0,
    // connection 2 at (0, -250, 175) and connection 3 at z = 350.
    switch (d.anchor) {
      case 2:
        SetXYZ(d.conn1, 0, h, -lm / 2), SetXYZ(d.conn2, 0, 0, 0), SetXYZ(d.conn3, 0, h, lm / 2);
        break;
      case 3:
        SetXYZ(d.conn1, 0, 0, -lm), SetXYZ(d.conn2, 0, -h, -lm / 2), SetXYZ(d.conn3, 0, 0, 0);
        break;
      default:
        SetXYZ(d.conn1, 0, 0, 0), SetXYZ(d.conn2, 0, -h, lm / 2), SetXYZ(d.conn3, 0, 0, lm);
        break;
    }
    SetXYZ(axisPoint, d.conn2.x, d.conn1.y, d.conn2.z);
    const bool round = d.conn1.height < kRoundBelow;
    if (round && (d.orientation == 1 || d.orientation == 2))
      for (CElemConn* c : pts) TurnXZ(*c, d.direction == 1 ? -45 : 45);
    // Swings the branch round the vertical main: (0, -250) becomes (-250, 0).
    if (Variant(d) == 1)
      for (CElemConn* c : pts) TurnXY(*c, -90);
    d.conn1.direction = d.conn3.direction = 0;
    d.conn2.direction = dt::AngleOf(axisPoint.x, axisPoint.y, d.conn2.x, d.conn2.y);
  } else {
    const double s = d.direction == 0 ? -1 : 1;
    SetXYZ(d.conn1, 0, 0, 0), SetXYZ(d.conn2, lm / 2, s * h, 0), SetXYZ(d.conn3, lm, 0, 0);
    SetXYZ(axisPoint, lm / 2, 0, 0);
    // Shifts the anchor to the origin: for anchor 2, direction 0, length 350 and offset 250 the
    // shift is (-175, 250), which brings connection 2 from (175, -250) to (0, 0).
    const double dx = d.anchor == 2 ? -lm / 2 : d.anchor == 3 ? -lm : 0, dy = d.anchor == 2 ? -s * h : 0;
    for (CElemConn* c : pts) c->x += dx, c->y += dy;
    // The turns go round the main's axis, which for anchor 2 does not pass through y = 0. Variant
    // 1 takes a branch offset of (-250, 0) in y and z to (0, 250), and a nonzero orientation turns
    // it once more to (250, 0).
    const double yc = d.conn1.y, zc = d.conn1.z;
    if (Variant(d) == 1)
      for (CElemConn* c : pts) TurnYZ(*c, yc, zc, -90);
    if (d.orientation != 0)
      for (CElemConn* c : pts) TurnYZ(*c, yc, zc, -90);
    const double t = (d.orientation == 2 && d.direction == 1) || (d.orientation == 3 && d.direction == 0) ? -45 : 45;
    if (d.orientation == 2 || d.orientation == 3)
      for (CElemConn* c : pts) TurnYZ(*c, yc, zc, t);
    if (d.axis == 2)
      for (CElemConn* c : pts) TurnXZ(*c, t);
    d.conn3.direction = dt::AngleOf(d.conn1.x, d.conn1.y, d.conn3.x, d.conn3.y);
    d.conn1.direction = d.conn3.direction + 180;
    // A branch standing straight up or down has no angle in plan, so it borrows the main's.
    d.conn2.direction = dt::DistancePntPnt(axisPoint.x, axisPoint.y, d.conn2.x, d.conn2.y) <= kTeeSame
                            ? d.conn1.direction
                            : dt::AngleOf(axisPoint.x, axisPoint.y, d.conn2.x, d.conn2.y);
  }
  d.axisX = axisPoint.x, d.axisY = axisPoint.y, d.axisZ = axisPoint.z;
}

// Code 0 is an end lying in the plan, and 1 and -1 are ends facing up and down: a vertical main
// gets -1 at connection 1 and 1 at connection 3, which TeeGeometry puts higher. The inclined
// positions get 2 or -2.
void CThreeRect::SetAxisCodes() {
  CElemData& d = data;
  if (d.axis == 0) {
    d.conn1.axisCode = d.conn3.axisCode = 0;
    const int o = Orientation(d);
    d.conn2.axisCode = static_cast<std::int16_t>(o == 0 ? 0 : o == 1 ? (d.direction == 1 ? -1 : 1) : -2);
  } else if (d.axis == 1) {
    d.conn2.axisCode = 0;
    const std::int16_t k = d.orientation != 0 ? 2 : 1;
    d.conn1.axisCode = static_cast<std::int16_t>(-k), d.conn3.axisCode = k;
  } else {
    d.conn1.axisCode = d.conn2.axisCode = d.conn3.axisCode = -2;
  }
}

bool CThreeRect::ApplyInsulation(int sign) {
  if (!CElement::ApplyInsulation(sign)) return false;
  // dimension2 moves against the sides, so the overall lengths hold. If insulation of 20 grows a
  // branch size from 250 to 290, dimension2 falls from 50 to 30 and MainLength stays at 350.
  data.dimension2 -= sign * insulation.thickness;
  return true;
}

std::vector<std::uint8_t> CThreeRect::WriteBlock() const {
  TeeBlock block;
  // Clearing the whole block first gives bytes that no field assignment reaches a fixed value in
  // what is stored.
  std::memset(&block, 0, sizeof block);
  block.macro = macro;
  block.variant = data.variant;
  block.size2 = static_cast<float>(GetSize2());
  block.length = type == types::kRoundTee ? static_cast<float>(data.length) : 0.0f;
  block.offset = static_cast<float>(data.dimension2);
  block.thickness = data.thickness;
  block.density = data.density;
  const auto* p = reinterpret_cast<const std::uint8_t*>(&block);
  return {p, p + sizeof block};
}

void CThreeRect::ReadBlock(std::span<const std::uint8_t> bytes) {
  // Only the macro is taken over at once; the block is kept until UnpackTail spreads the rest into
  // the data record.
  block_ = ReadStoredBlock<TeeBlock>(bytes);
  macro = block_.macro;
}

void CThreeRect::UnpackTail() {
  CElemData& d = data;
  d.dimension2 = block_.offset;
  d.variant = block_.variant;
  d.conn2.height = block_.length;
  d.conn3.width = d.conn1.width, d.conn3.height = d.conn1.height;
  d.thickness = block_.thickness;
  d.density = block_.density;
  if (type == types::kRoundTee) {
    d.length = block_.length;
    d.conn2.height = 0;
  }
  // Comes last because it picks the side by variant and copies the other one from the main. It
  // also replaces the value put into the branch height above.
  SetSize2(block_.size2);
}

// Returns 0 without a fit, 1 for a row that matches only the end in question and 2 when all three
// sizes match; for 1 and 2 the row's sizes overwrite the element's. The rows are complete before
// the search starts, so the pointers into the vector stay valid.
int CThreeRect::FitCatalogRow(int endCode) {
  std::string file;
  if (!ListFile(file)) return 0;
  std::vector<RectTeeRecord> rows;
  // A table that cannot be read leaves no rows, and so no fit.
  ReadTextRows<RectTeeRecord>(
      file, "2 3 4 5 6 7 8 9 10",
      [] {
        for (const char* n : {"s", "h", "s2", "dR"}) dt::RDouble(n);
        dt::RChar("Isp", 4);
        dt::RChar("Mk", 4);
        for (const char* n : {"t", "m", "p"}) dt::RDouble(n);
      },
      [&rows](const RectTeeRecord& r) { rows.push_back(r); });
  CElemData& d = data;
  const int v = Variant(d);
  const bool turned = d.orientation != 0;
  // A turned tee compares its height with the row's s: a main 200 wide and 400 high matches s =
  // 400, h = 200.
  const double w = turned ? d.conn1.height : d.conn1.width, h = turned ? d.conn1.width : d.conn1.height;
  const double s2 = GetSize2();
  const auto near = [this](double a, double b) { return std::fabs(a - b) < sizeTolerance; };
  const RectTeeRecord* candidate = nullptr;
  const RectTeeRecord* exact = nullptr;
  for (const RectTeeRecord& r : rows) {
    // A text without digits converts to 0 and so counts as variant 0, while 2 fits either variant.
    const int isp = std::atoi(std::string(r.isp, strnlen(r.isp, sizeof r.isp)).c_str());
    if (isp != v && isp != 2) continue;
    if (!candidate) {
      // From the branch end only the branch size and the one main side it shares have to match,
      // since the other main side is free to follow the catalogue.
      const bool first = endCode == 2 ? near(r.s2, s2) && (v == 1 ? near(r.s, w) : near(r.h, h))
                                      : near(r.s, w) && near(r.h, h);
      if (first) candidate = &r;
    }
    // The search goes on after the first candidate. For 400, 200 and 250, a row with s2 = 200 may
    // become the candidate, and a later row with 250 still wins; without that later row the branch
    // changes to 200.
    if (candidate && near(r.s, w) && near(r.h, h) && near(r.s2, s2)) {
      exact = &r;
      break;
    }
  }
  const RectTeeRecord* taken = exact ? exact : candidate;
  if (!taken) return 0;
  if (turned) {
    d.conn1.height = taken->s, d.conn1.width = taken->h;
  } else {
    d.conn1.width = taken->s, d.conn1.height = taken->h;
  }
  d.dimension2 = taken->dR;
  SetCatalogRow(std::string(taken->mk, strnlen(taken->mk, sizeof taken->mk)), static_cast<float>(taken->t),
                static_cast<float>(taken->m), static_cast<float>(taken->p));
  // Must follow the assignment of the main's sides, because the branch's second side is copied
  // from them.
  SetSize2(taken->s2);
  return exact ? 2 : 1;
}

// Reacts to a value changed in the request line. Only command 10 can answer 0, after a message;
// the other commands return 1 even when they have put a value back.
int CThreeRect::OnParamChange(int command) {
  CElemData& d = data;
  switch (command) {
    case 5:
      if (!d.insertIntoDuct) {
        // The axis already has its new value here. Going from axis 0 to 1 with variant 0 and
        // orientation 0, the branch size is read from the width and then written to the height.
        const std::int16_t axis = d.axis;
        d.axis = axis == 0 ? 1 : 0;  // the branch size as the old axis reads it
        const double s2 = GetSize2();
        d.axis = axis;
        SetSize2(s2);
      }
      if (d.axis == 1) d.direction = d.orientation = 0;
      NormalizeMain(d);
      return 1;
    case 6:
      if (d.axis == 0 && d.insertIntoDuct) {
        if (savedDirection >= 0) d.direction = savedDirection;
      } else if (d.axis != 0 && d.orientation != 0) {
        ErrorMsg(kTeeMessageNoTurn);
      }
      if (d.orientation > 1) d.orientation = 0;
      return 1;
    case 8:
      // For a tee held by its branch end, mirroring the branch is the same as turning the whole
      // tee by 180 degrees, so direction can go back to 0.
      if (d.anchor == 2 && d.direction == 1 && Orientation(d) == 0) {
        d.direction = 0;
        RotateBy(180);
      } else if (d.axis == 1 && d.direction == 1) {
        d.direction = 0;
        ErrorMsg(kTeeMessageNoTurn);
      } else if (d.axis == 0 && d.insertIntoDuct) {
        savedDirection = static_cast<std::int16_t>(savedDirection == 1 ? 0 : 1);
      }
      return 1;
    case 10:
      if (d.axis == 0 && Orientation(d) == 1 && d.anchor == 2 && std::fabs(d.conn2.width - d.conn2.height) < kTeeSame)
        return 1;
      if (d.axis == 0 || d.anchor == 2) {
        ErrorMsg(kTeeMessageNoTurn);
        return 0;
      }
      return 1;
    default:
      return 1;
  }
}

// Vertical and level ends are taken; the inclined codes 2 and -2 and sections with b under
// kRoundBelow are not.
bool CThreeRect::ConnectionAccepted(const ParamTest& c) const { return std::abs(c.axisCode) <= 1 && c.b >= kRoundBelow; }

void CThreeRect::SetRequestMenu() {
  CElemData& d = data;
  if (!HasElements()) {
    menu = d.axis == 0 ? kMenuTeeFree : kMenuTeeAxis;
    return;
  }
  d.angleInput = 0;
  if (d.insertIntoDuct) {
    menu = std::fabs(d.conn1.width - d.conn1.height) >= kTeeSame && Orientation(d) != 1 ? kMenuTeePlain : kMenuTeeTurn;
  } else if (d.axis != 0) {
    menu = d.anchor == 2 ? kMenuTeeAxis : kMenuTeeAngle;
  } else if (d.anchor != 2) {
    menu = kMenuTeeFree;
  } else {
    menu = Orientation(d) == 0 ? kMenuTeeAxis : kMenuTeeAngle;
  }
}

void CThreeRect::AreaAndMass(CElemData& p) const {
  // All sizes are read from p, not from the element's data, which is why RectBranchSize is called
  // here instead of GetSize2.
  const double s2 = RectBranchSize(p);
  const double h0 = p.orientation == 0 ? p.conn1.height : p.conn1.width;
  const double w0 = p.orientation == 0 ? p.conn1.width : p.conn1.height;
  const double l = p.dimension2;
  SheetAreaAndMass(p, (w0 + h0) * 2 * (l + s2) - h0 * s2 + l * (h0 + s2) * 2);
  p.coefficient = 0.1f;
}

// Fits the tee to the connection r, first by position and size, then through the catalogue. The
// result is -1 when neither the attached section nor the axis changed and no row was looked up,
// and 0 when none fitted and the backup was restored.
int CThreeRect::FitGeometry(const ParamTest& r) {
  CElemData& d = data;
  if (d.axis == 1) d.orientation = d.direction = 0;
  NormalizeMain(d);
  const double ra = r.a, rb = r.b;
  const bool square = std::fabs(ra - rb) < kTeeSame;
  const bool vertical = r.axisCode == 1 || r.axisCode == -1;
  if (d.anchor == 1 || d.anchor == 3) {
    // The code below treats connection 1 as the main's section, so the section of the attached end
    // goes there first.
    if (d.anchor == 3) d.conn1.width = d.conn3.width, d.conn1.height = d.conn3.height;
    if (vertical) {
      d.axis = 1;
      // The larger side becomes the width and the angle makes up for the exchange: 200 x 400 is
      // stored as 400 x 200 with the direction turned by 90 degrees.
      d.conn1.width = std::max(ra, rb), d.conn1.height = std::min(ra, rb);
      d.angle = AlignAngle(d.angle, rb > ra ? r.direction + 90 : r.direction);
      d.orientation = d.direction = 0;
      // The attached ends face each other: connection 3 of a vertical main has code 1 and meets
      // -1, connection 1 has -1 and meets 1.
      d.anchor = r.axisCode == -1 ? 3 : 1;
    } else if (r.axisCode == 0) {
      d.anchor = 1;
      d.axis = 0;
      d.conn1.width = ra, d.conn1.height = rb;
      if (!square && ra <= rb) d.orientation = 1;
      d.angle = r.direction;
    }
    d.conn3.width = d.conn1.width, d.conn3.height = d.conn1.height;
  } else if (d.anchor == 2) {
    // The main side that the branch connection says nothing about; it has to be read before
    // orientation is changed below.
    const double former = d.orientation != 0 ? d.conn1.width : d.conn1.height;
    const int v = Variant(d);
    if (vertical) {
      d.axis = 0;
      d.direction = r.axisCode == -1 ? 0 : 1;
      if (v == 0) {
        d.conn2.width = square ? ra : std::max(ra, rb), d.conn2.height = square ? rb : std::min(ra, rb);
        d.conn1.width = d.conn2.width;
        d.orientation = 1;
        d.angle = square ? AlignAngle(d.angle, r.direction) : ra > rb ? r.direction + 90 : r.direction;
      } else {
        d.conn2.width = square ? ra : std::min(ra, rb), d.conn2.height = square ? rb : std::max(ra, rb);
        d.orientation = 0;
        d.angle = AlignAngle(d.angle, rb > ra ? r.direction - 90 : r.direction);
      }
    } else if (r.axisCode == 0) {
      d.conn2.width = ra, d.conn2.height = rb;
      if (v == 0) {
        // A duct of 400 x 200 gives a level main 200 high, one of 200 x 400 a vertical main; a
        // square section leaves the axis as it was.
        if (!square) d.axis = ra > rb ? 0 : 1;
        d.conn1.height = d.axis == 1 ? ra : rb;
        d.orientation = d.direction = 0;
      } else if (square) {
        if (d.axis == 0) d.orientation = 1, d.direction = 0;
      } else if (ra > rb) {
        d.conn1.width = d.conn2.width, d.conn1.height = former;
        d.axis = 1, d.orientation = 0, d.direction = 0;
      } else {
        d.conn1.width = former, d.conn1.height = d.conn2.height;
        d.axis = 0, d.orientation = 1, d.direction = 0;
      }
      // At angle 0, variant 0 has its main in the +y direction from connection 2, so the element's
      // angle is 90 less than the connection's. Variant 1 with a vertical main has it in +x and
      // needs no correction.
      d.angle = v == 1 && d.axis == 1 ? r.direction : r.direction - 90;
    }
  }
  const bool second = d.anchor == 2;
  const CElemConn& now = second ? d.conn2 : d.conn1;
  const CElemConn& was = second ? backup.conn2 : backup.conn1;
  int result = -1;
  if (std::fabs(now.width - was.width) > kTeeSame || std::fabs(now.height - was.height) > kTeeSame ||
      d.axis != backup.axis) {
    result = FitCatalogAtConnection(r, second ? 2 : 1, now.width, now.height);
    // Undoes the changes of axis, anchor, orientation and angle made above together with the
    // sizes.
    if (result == 0) d = backup;
    NormalizeMain(d);
    const auto differs = [](double a, double b) { return std::fabs(a - b) > kTeeSame; };
    // A row that is only near may have altered a size unasked; PlacementAccepted then shows the
    // dialog before the duct is broken.
    if (result == 1 && (differs(d.conn1.width, backup.conn1.width) || differs(d.conn1.height, backup.conn1.height) ||
                        differs(d.conn2.width, backup.conn2.width) || differs(d.conn2.height, backup.conn2.height)))
      needsDialog = 1;
  }
  SetRequestMenu();
  return result;
}

bool CThreeRect::PlacementAccepted(double x, double y) {
  if (!data.insertIntoDuct) return true;
  if (needsDialog) {
    if (!ShowDialog(0)) return false;
    // The dialog may have changed the direction, and OrientToCursor would otherwise return to the
    // older one.
    savedDirection = data.direction;
    DrawPhantom();
    placing = 1;
  }
  return BreakDuctForInsert(x, y, kTeeFarEnd, kTeeNearEnd, MainLength(), MainLength() / 2, BranchOffset());
}

void CThreeRect::SeatOnDuct(double ductAngle, double) {
  // A tee picked by its branch end stands beside the duct: its main belongs on the duct's axis.
  UpdateGeometry(-1);
  CElemData& d = data;
  // Moves the insertion point by the vector from the branch end to its foot on the main, which is
  // why the geometry is brought up to date first.
  d.x += d.axisX - d.conn2.x, d.y += d.axisY - d.conn2.y, d.z += d.axisZ - d.conn2.z;
  const dt::MathPoint f = dt::PerpendicularFoot(cursorX, cursorY, ductStart[0], ductStart[1], ductAngle);
  // The tee starts half its length before the cursor's foot on the duct axis, so the branch comes
  // out at that foot: 175 before it for a main length of 350.
  const dt::MathPoint start = dt::MovePoint(f.x, f.y, ductAngle + 180, MainLength() / 2);
  cursorX = start.x, cursorY = start.y;
  // The insertion point is now that of connection 1, so the anchor has to be 1 while the tee is
  // placed; Place puts the user's anchor back afterwards.
  savedAnchor = d.anchor;
  d.anchor = 1;
  d.angle = dt::AngleOf(start.x, start.y, f.x, f.y);
  d.x = start.x, d.y = start.y;
  if (phantomGroup != 0) DrawPhantom();
  d.z = ductStart[2];
}

bool CThreeRect::Place() {
  const bool placed = CElement::Place();
  if (savedAnchor != 0 && data.insertIntoDuct) data.anchor = savedAnchor;
  // Cleared whether or not the placing succeeded, so that the next tee does not inherit this
  // anchor.
  savedAnchor = 0;
  return placed;
}

bool CThreeRect::SnapToDuct(double x, double y, int flag) {
  // Taken before anything is altered, to tell at the end whether the request menu must change.
  const CElemData before = data;
  // The duct must hold the main piece: the rectangular tee keeps no length of its own.
  if (type == types::kRectTee) data.length = MainLength();
  bool found = CElement::SnapToDuct(x, y, flag);
  if (!found && (data.anchor == 1 || data.anchor == 3)) {
    // A tee held by a main end gets a second try with the point moved along its main, against the
    // angle for anchor 3: 240 away for a width of 400.
    const double along = data.anchor == 1 ? data.angle : data.angle + 180;
    const dt::MathPoint p = dt::MovePoint(x, y, along, 0.6 * data.conn1.width);
    found = CElement::SnapToDuct(p.x, p.y, flag);
  }
  if (!found) {
    if (data.orientation > 1) data.orientation = 0;
    return false;
  }
  OrientToCursor(x, y);
  if (data.direction != before.direction || data.orientation != before.orientation ||
      std::fabs(data.conn1.width - before.conn1.width) > kTeeSame ||
      std::fabs(data.conn1.height - before.conn1.height) > kTeeSame)
    SetRequestMenu();
  return true;
}

// Compares the plan direction of the branch with that from the duct's axis to the cursor; more
// than 1 degree apart means the cursor is not on the branch's side. The foot on the axis is handed
// back for the caller's distance test.
bool CThreeRect::CursorBeyondBranch(double x, double y, dt::MathPoint& foot) {
  const double ductAngle = dt::AngleOf(ductStart[0], ductStart[1], ductEnd[0], ductEnd[1]);
  foot = dt::PerpendicularFoot(x, y, ductStart[0], ductStart[1], ductAngle);
  UpdateGeometry(-1);
  const double a1 = dt::AngleOf(data.axisX, data.axisY, data.conn2.x, data.conn2.y);
  const double a2 = dt::AngleOf(foot.x, foot.y, x, y);
  return std::fabs(a2 - a1) > 1;
}

void CThreeRect::OrientToCursor(double x, double y) {
  if (placing >= 2) return;
  CElemData& d = data;
  dt::MathPoint f{};
  const bool otherSide = CursorBeyondBranch(x, y, f);
  if (savedDirection < 0) savedDirection = d.direction;
  // A main that is not square keeps its orientation, since turning it would no longer match the
  // duct; the cursor can only move the branch to the other side.
  if (std::fabs(d.conn1.width - d.conn1.height) >= kTeeSame) {
    if (Orientation(d) == 0) {
      if (otherSide) {
        if (d.anchor == 2) {
          RotateBy(180);
        } else {
          d.direction = d.direction == 1 ? 0 : 1;
        }
      }
    } else {
      d.direction = savedDirection;
    }
    return;
  }
  const double dist = dt::DistancePntPnt(f.x, f.y, x, y), half = ductWidth / 2;
  d.axis = 0;
  // For a square duct the distance from the axis picks the position. With a width of 300 the
  // branch lies in the plan between 49.5 and 150 from the axis and leaves across the view nearer
  // than 49.5; exactly on the axis or outside the duct the orientation stays.
  if (dist > half * 0.33 && dist < half) {
    d.orientation = 0;
    if (otherSide) d.direction = d.direction == 1 ? 0 : 1;
  } else if (dist > 0 && dist < half * 0.33) {
    d.direction = savedDirection;
    d.orientation = 1;
  }
}

void CThreeRect::RedrawPlaced(std::int32_t object) {
  ReadFromHost(object, true);
  if ((data.axis == 0 && Orientation(data) == 1 && data.direction == 1) || data.axis == 1) RedrawOverObject(object);
}

bool CThreeRect::ShowDialog(int mode) { return RunDialog(FittingDialogs().threeRect, mode, data); }

// A negative kind only computes the geometry. TeeGeometry runs once, before insulation alters the
// sizes, so both passes use the same connection positions and differ only in their widths.
int CThreeRect::DrawShape(int kind) {
  TeeGeometry();
  if (kind < 0) return 3;
  const std::int16_t kept = lineStyle;
  const bool insulated = ApplyInsulation(+1);
  DrawTee(kind, true);
  if (insulated) {
    ApplyInsulation(-1);
    lineStyle = dt::kStyleHidden;
    DrawTee(kind, false);
  }
  lineStyle = kept;
  return 3;
}

void CThreeRect::DrawPlanOutline(double mainWidth, double branchWidth, bool first, bool roundJoint) {
  const CElemData& d = data;
  using P = dt::MathPoint;
  const P c1{d.conn1.x, d.conn1.y}, c2{d.conn2.x, d.conn2.y}, c3{d.conn3.x, d.conn3.y}, m{d.axisX, d.axisY};
  const double u = dt::AngleOf(c1.x, c1.y, c3.x, c3.y);
  const double toBranch = dt::AngleOf(m.x, m.y, c2.x, c2.y);
  // n points from the main's axis to the branch's side, so one set of lines serves both
  // directions: for u = 0 and a branch at 270 degrees the sine is -1 and n is -90.
  const double n = dt::SinD(toBranch - u) >= 0 ? u + 90 : u - 90;
  const auto go = [](P p, double a, double l) { return dt::MovePoint(p.x, p.y, a, l); };
  const double hw = mainWidth / 2, hb = branchWidth / 2;
  const P a1 = go(c1, n, hw), a3 = go(c3, n, hw), b1 = go(c1, n + 180, hw), b3 = go(c3, n + 180, hw);
  // The corners of the branch opening on the main's side. With the foot at (175, 0), u = 0, n =
  // -90 and widths of 400 and 250 they are (50, -200) and (300, -200).
  const P o1 = go(go(m, u + 180, hb), n, hw), o2 = go(go(m, u, hb), n, hw);
  const P e1 = go(c2, u + 180, hb), e2 = go(c2, u, hb);
  Line(a1.x, a1.y, o1.x, o1.y);
  Line(o1.x, o1.y, e1.x, e1.y);
  Line(e2.x, e2.y, o2.x, o2.y);
  Line(o2.x, o2.y, a3.x, a3.y);
  Line(b1.x, b1.y, b3.x, b3.y);
  if (roundJoint) {
    // The branch meets the round main in a curve; equal diameters meet in two straight lines.
    const double depth = std::sqrt(std::max(0.0, hw * hw - hb * hb));
    // The curve's middle lies where a circle of the main's radius is cut at half the branch width:
    // 200 and 120 give 160 from the axis. Equal widths give 0, so the two straight lines meet on
    // the axis, and the max keeps a wider branch from a negative root.
    const P mid = go(m, n, depth);
    if (hw - hb >= kTeeSame / 2) {
      dt::ArcBy3Points(o1.x, o1.y, mid.x, mid.y, o2.x, o2.y, lineStyle);
    } else {
      Line(o1.x, o1.y, mid.x, mid.y);
      Line(mid.x, mid.y, o2.x, o2.y);
    }
  }
  // The hidden pass stops here: end faces and axes were already drawn by the first one.
  if (!first) return;
  Line(a1.x, a1.y, b1.x, b1.y);
  Line(a3.x, a3.y, b3.x, b3.y);
  Line(e1.x, e1.y, e2.x, e2.y);
  Line(c1.x, c1.y, c3.x, c3.y, dt::kStyleAxis);
  Line(m.x, m.y, c2.x, c2.y, dt::kStyleAxis);
}

void CThreeRect::DrawTee(int kind, bool first) {
  const CElemData& d = data;
  const double s2 = GetSize2();
  const int v = Variant(d), a = d.axis, o = d.orientation;
  const bool byHeight = (v == 1 && (a != 0 || o != 1)) || (v == 0 && a == 0 && o != 0);
  const double mainWidth = byHeight ? d.conn1.height : d.conn1.width;
  if (d.axis == 0 && Orientation(d) == 0) {
    DrawPlanOutline(mainWidth, s2, first, false);
  } else if (d.axis == 0) {
    // The branch leaves across the view: the main shows its side along the view, not the one the
    // branch offset runs through.
    const double seenWidth = byHeight ? d.conn1.width : d.conn1.height;
    DrawSegmentOutline(d.conn1.x, d.conn1.y, d.conn3.x, d.conn3.y, seenWidth, first, first, true, true, lineStyle);
    dt::Circle(d.axisX, d.axisY, s2 / 2, lineStyle);
  } else if (d.axis == 1) {
    const double w = d.conn1.width, h = d.conn1.height;
    // The vertical main is seen end on, with its height along x and its width along y.
    DrawRectCentred(d.conn1.x, d.conn1.y, h, w);
    // The branch starts at the main's face: half the width away when it runs along y in variant 0,
    // half the height when variant 1 has turned it to x.
    const double across = v == 0 ? w : h;
    const double u = dt::AngleOf(d.conn1.x, d.conn1.y, d.conn2.x, d.conn2.y);
    const dt::MathPoint from = dt::MovePoint(d.conn1.x, d.conn1.y, u, across / 2);
    for (double side : {s2 / 2, -s2 / 2}) {
      const dt::MathPoint p = dt::MovePoint(from.x, from.y, u + 90, side);
      const dt::MathPoint q = dt::MovePoint(d.conn2.x, d.conn2.y, u + 90, side);
      Line(p.x, p.y, q.x, q.y);
    }
    if (kind != kTeeRedrawKind) {
      dt::Circle(d.conn1.x, d.conn1.y, 0.01, dt::kStyleMain);
      dt::Circle(d.conn2.x, d.conn2.y, 0.01, dt::kStyleMain);
    }
  } else {
    // A main perpendicular to a section view is seen obliquely.
    const double mainOther = byHeight ? d.conn1.width : d.conn1.height;
    DrawDuctView(Point3Of(d.conn1), Point3Of(d.conn3), mainWidth, mainOther, kObliqueViewAngle, first, !first,
                 lineStyle);
    if (o == 1) {
      const Point3 axisPoint{d.axisX, d.axisY, d.axisZ};
      // The branch side that is not the branch size: a section of 250 x 200 with s2 = 250 gives
      // 200.
      const double branchOther = std::fabs(s2 - d.conn2.width) < kTeeSame ? d.conn2.height : d.conn2.width;
      DrawDuctView(axisPoint, Point3Of(d.conn2), s2, branchOther, kObliqueViewAngle, first, !first, lineStyle);
    }
    if (o == 2 || o == 3) dt::Circle(d.axisX, d.axisY, 0.05, dt::kStyleThin);
  }
}

std::int32_t CThreeRect::DrawSketch(const CElemData& record) {
  double sizes[4];
  data = record;
  data.anchor = 1;
  // Reading the sizes out and setting them again brings the record into the element's own order
  // and rebuilds the branch's dependent side.
  GetSizes(sizes);
  SetSizes(sizes);
  const double m = std::max(double{data.conn1.width}, double{data.conn1.height});
  if (m < 0.1) return 0;
  // The larger main side fills sketchSize: for 400 x 200 and a sketchSize of 100, k is 0.25.
  const double k = sketchSize / m;
  data.conn1.width *= k, data.conn1.height *= k, data.conn2.width *= k, data.conn2.height *= k;
  data.dimension2 *= k, data.length *= k;
  const double diagonal = dt::DistancePntPnt(0, 0, 3 * sketchSize, 3 * sketchSize);
  // Keeps room for the lettering between main and branch end: with sketchSize 100 the diagonal is
  // 424.3, so a scaled 12.5 is raised to 25.5.
  data.dimension2 = std::max(double{data.dimension2}, 0.06 * diagonal);
  const double s = 0.6 * diagonal;
  double offset = 0, height = 0;
  DimensionSizes(s, offset, height);
  const std::int32_t group = dt::NewGroup(1);
  // Has to precede the dimensions and numbers, which take the connection positions it computes.
  DrawShape(0);
  DrawSectionDim(*this, 1, s, true, -1, data.orientation == 0 ? "A" : "B", false);
  DrawSectionDim(*this, 3, s, true, 1, data.orientation == 0 ? "B" : "A", false);
  DrawBranchDims(offset, height);
  for (int i = 1; i <= 3; ++i) {
    if (i == 2 && data.insertIntoDuct) {
      // Put into a duct the tee is placed by the branch's foot on the duct axis.
      const CElemConn kept = data.conn2;
      data.conn2.x = data.axisX, data.conn2.y = data.axisY;
      DrawConnNumber(*this, 2, 1, s);
      data.conn2 = kept;
    } else {
      DrawConnNumber(*this, i, 1, s);
    }
  }
  const double w = 1.5 * MainLength();
  const dt::MathPoint marks[4] = {{-0.5 * w, 0}, {1.5 * w, 0}, {0, -w}, {0, w}};
  MarkPoints4(marks);
  dt::EndGroup();
  return group;
}

void CThreeRect::DrawBranchDims(double offset, double height) {
  const CElemData& d = data;
  const double reach = d.conn2.y - d.axisY;
  // Only a branch that leaves the main in the picture's plane shows its lengths.
  if (std::fabs(reach) <= kTeeSame || std::fabs(d.conn2.x - d.axisX) > kTeeSame) return;
  const double side = reach < 0 ? -1 : 1;
  // The offset less dimension2 leaves half the main, so face is the main's side on the branch's
  // side. With the axis at 0, the branch end at -250 and a dimension2 of 50 it is -200; l then
  // spans 50 and h 250.
  const double s2 = GetSize2(), face = d.axisY + side * (BranchOffset() - d.dimension2);
  const auto f = [](double v) { return static_cast<float>(v); };
  const double left = d.conn2.x - s2 / 2, right = d.conn2.x + s2 / 2;
  DrawDimension(false, "A2", f(left), f(d.conn2.y), f(right), f(d.conn2.y), side * offset, height, false);
  DrawDimension(true, "l", f(right), f(face), f(right), f(d.conn2.y), offset, height, false);
  // Beyond the main's section dimension at connection 3.
  DrawDimension(true, "h", f(d.conn3.x), f(d.axisY), f(d.conn3.x), f(d.conn2.y), 2 * offset, height, false);
}

}  // namespace vent

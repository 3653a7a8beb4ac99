/*
 * Handles flexible inserts joined to fans, for rectangular and round sections alike. A list file
 * gives rows of section, length and fan number; the row that fits the element's section and fan
 * number sets its sizes, designation and mass. Drawing goes through one outline routine, used for
 * the element itself and for the dialog sketch. A template over the duct class holds the shared
 * behaviour, and the section decides the list layout, the dialog and the connections accepted.
 * Stored data is read in two steps, first into a block and then into the element.
 */
#include "vediruvavor/elements/flex_inserts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/elements/text_rows.h"

namespace vent {
namespace {

constexpr int kNoElementToJoin = 1008;
constexpr double kFanNumberMatch = 1.1;
constexpr double kEndRadius = 0.01;
constexpr double kInsertSketchSide = 100, kInsertSketchNarrow = 60;

#pragma pack(push, 1)
// Filled directly from a text row, so order and widths must follow the columns declared in
// ReadInsertRows: 40 + 3 * 8 + 40 + 2 * 8 = 120 bytes. The round record drops h and has a 5-byte
// nv: 40 + 16 + 5 + 16 = 77.
struct RectInsertRecord {
  char mk[40];
  double s, h, l;
  char nv[40];
  double m, p;
};
struct RoundInsertRecord {
  char mk[40];
  double s, l;
  char nv[5];
  double m, p;
};
#pragma pack(pop)
static_assert(sizeof(RectInsertRecord) == 120);
static_assert(sizeof(RoundInsertRecord) == 77);

// A text that fills its whole field has no terminator, so the length is bounded by the field size.
std::string InsertField(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

struct BandPt {
  double x, y;
};

void BandSeg(BandPt a, BandPt b, int style = dt::kStyleMain) { dt::LineSeg(a.x, a.y, b.x, b.y, style); }
void BandArc(BandPt a, BandPt b, BandPt c) { dt::ArcBy3Points(a.x, a.y, b.x, b.y, c.x, c.y, dt::kStyleMain); }

// One side of the band; `mirror` draws the lower one, waving the same way as the upper.
void BandSide(const BandPt q[9], BandPt start, bool rect, double a, bool mirror) {
  BandPt p[9];
  std::copy(q, q + 9, p);
  if (mirror) {
    // Turning the wave over before the mirroring keeps both sides parallel. With A = 100 and a = 7
    // the upper crests are at 57, 43, 57 and the lower ones at -43, -57, -43.
    p[2].y -= 2 * a, p[4].y += 2 * a, p[6].y -= 2 * a;
    for (BandPt& v : p) v.y = -v.y;
  }
  // The start point lies on the axis, so each side draws half of the near edge, and the two calls
  // together close it.
  if (rect) BandSeg(start, p[0]);
  BandSeg(p[0], p[1]);
  BandArc(p[1], p[2], p[3]);
  BandArc(p[3], p[4], p[5]);
  BandArc(p[5], p[6], p[7]);
  BandSeg(p[7], p[8]);
}

}  // namespace

// Relies on the type codes from kAxialFan to kLastFan being consecutive fans.
bool IsFanType(int t) { return t == types::kRadialFan || (t >= types::kAxialFan && t <= types::kLastFan); }

int FanNumberCode(const std::string& text) {
  // Fan numbers are compared as whole hundredths: "3.15" gives 315 and "2.5" gives 250. Text that
  // does not begin with a number gives 0.
  return static_cast<int>(std::trunc(std::strtod(text.c_str(), nullptr) * 100 + 0.5));
}

// Draws the insert as seen along y, with x across and the ends' z telling whether it is inclined.
// A is the width across the axis and B the depth, which falls back to the width when there is no
// real height.
void DrawInsertOutline(const CElemData& d, bool round, int view) {
  double x1 = d.conn1.x, z1 = d.conn1.z, x2 = d.conn2.x, z2 = d.conn2.z;
  const double A = d.conn1.width, B = round || d.conn1.height < kRoundBelow ? d.conn1.width : d.conn1.height;
  // Both ends at the same x means the insert is seen end-on, so just its section is drawn.
  if (std::fabs(x1 - x2) < 0.1) {
    if (round) {
      DrawCircleAxes(x1, 0, A);
    } else {
      DrawRectCentred(0, 0, B, A);
    }
    return;
  }
  const bool oblique = std::fabs(z1 - z2) > 0.1;
  double s = 1;
  BandPt start{x1, 0};
  double c = 0;
  double alpha = 0;
  if (oblique) {
    alpha = dt::AngleOf(x1, z1, x2, z2);
    if (z2 < z1) {
      std::swap(x1, x2), std::swap(z1, z2);
      s = -1;
    }
    // An inclined end reaches past its centre by half the depth times the sine. With B = 60 and a
    // rise of 30 degrees that is 30 * 0.5 + 0.1 = 15.1, and a rectangular outline starts that much
    // before x1.
    const double o = B / 2 * dt::SinD(alpha) + 0.1;
    if (!round) {
      const dt::MathPoint p = dt::MovePoint(x1, 0, dt::AngleOf(x2, 0, x1, 0), o);
      start = {p.x, p.y};
    } else {
      start = {x1, 0};
    }
    c = o;
  }
  const double t = std::fabs(x2 - start.x);
  if (!oblique || c < 0.1) c = 0.1 * t;
  // The span is split into a plain cuff at each end and three equal wave steps. A level insert
  // with A = 200 and t = 120 gets c = 12, w = (120 - 24) / 3 = 32 and a = 0.07 * 120 = 8.4, so the
  // wave runs from 12 to 108.
  const double w = (t - 2 * c) / 3, a = 0.07 * std::min(A, t);
  BandPt q[9];
  q[0] = {start.x, A / 2};
  q[1] = {q[0].x + s * c, q[0].y};
  const double steps[6][2] = {{0.5, a}, {1, 0}, {1.5, -a}, {2, 0}, {2.5, a}, {3, 0}};
  for (int i = 0; i < 6; ++i) q[2 + i] = {q[1].x + s * steps[i][0] * w, q[1].y + steps[i][1]};
  // The doubled cuff of an inclined rectangular insert carries the outline past x2 by c, to match
  // the early start at the other end.
  q[8] = {q[7].x + s * (oblique && !round ? 2 * c : c), q[7].y};
  BandSide(q, start, !round, a, false);
  BandSide(q, start, !round, a, true);
  if (!oblique) {
    BandSeg(q[8], {q[8].x, -q[8].y});
    // A round outline gets no near edge from BandSide, so it is drawn here, along with the axis
    // line.
    if (round) {
      BandSeg(q[0], {q[0].x, -q[0].y});
      BandSeg(start, {start.x + s * t, 0}, dt::kStyleAxis);
    }
    return;
  }
  if (!round) {
    BandSeg(q[7], {q[7].x, -q[7].y});
    if (view == 3) BandSeg(q[8], {q[8].x, -q[8].y});
    return;
  }
  // A round end seen at a slant is an ellipse. Half of it is drawn at each end, and view 3
  // completes the one at conn2 and adds its centre lines, which reach 5% past the outline.
  const double turn = s < 0 ? 0 : 180;
  DrawHalfEllipseMain(d.conn2.x, 0, 0, alpha, A);
  DrawHalfEllipseMain(d.conn1.x, 0, turn, alpha, A);
  if (view == 3) {
    DrawHalfEllipseMain(d.conn2.x, 0, 180, alpha, A);
    dt::LineSeg(d.conn2.x, -0.525 * A, d.conn2.x, 0.525 * A, dt::kStyleThin);
    const double h = 0.525 * A * dt::SinD(45);
    dt::LineSeg(d.conn2.x - h, 0, d.conn2.x + h, 0, dt::kStyleThin);
  }
}

bool ReadInsertRows(const std::string& listFile, bool round, std::vector<InsertRow>& rows) {
  // Cleared first, so the caller's earlier rows are lost even when the list cannot be read.
  rows.clear();
  // The round list has no second side and a shorter fan number.
  const auto declare = [round] {
    dt::RChar("MK", 40);
    dt::RDouble("s");
    if (!round) dt::RDouble("h");
    dt::RDouble("L");
    dt::RChar("Nv", round ? 5 : 40);
    dt::RDouble("m");
    dt::RDouble("p");
  };
  if (round) {
    return ReadTextRows<RoundInsertRecord>(listFile, "", declare, [&rows](const RoundInsertRecord& r) {
      rows.push_back({InsertField(r.mk, sizeof r.mk), r.s, 0, r.l, InsertField(r.nv, sizeof r.nv), r.m, r.p});
    });
  }
  return ReadTextRows<RectInsertRecord>(listFile, "", declare, [&rows](const RectInsertRecord& r) {
    rows.push_back({InsertField(r.mk, sizeof r.mk), r.s, r.h, r.l, InsertField(r.nv, sizeof r.nv), r.m, r.p});
  });
}

template <class Duct>
std::vector<std::uint8_t> CInsertBase<Duct>::WriteBlock() const {
  InsertBlock block;
  // Zeroing first gives the bytes not set below a fixed value, and leaves the designation
  // terminated, as at most its size less one is copied.
  std::memset(&block, 0, sizeof block);
  block.macro = this->macro;
  const CElemData& d = this->data;
  std::memcpy(block.designation, d.text1, std::min(strnlen(d.text1, sizeof d.text1), sizeof block.designation - 1));
  block.variant = d.variant;
  block.conn3Width = static_cast<float>(d.conn3.width);
  block.length = static_cast<float>(d.length);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&block);
  return {p, p + sizeof block};
}

template <class Duct>
void CInsertBase<Duct>::ReadBlock(std::span<const std::uint8_t> bytes) {
  block_ = ReadStoredBlock<InsertBlock>(bytes);
  this->macro = block_.macro;
}

// ReadBlock must have filled block_ before this. The second end is not in the block; it is copied
// from conn1, which therefore has to be set already.
template <class Duct>
void CInsertBase<Duct>::UnpackTail() {
  CElemData& d = this->data;
  std::memset(d.text1, 0, sizeof d.text1);
  std::memcpy(d.text1, block_.designation, strnlen(block_.designation, sizeof block_.designation));
  d.variant = block_.variant;
  d.length = block_.length;
  d.conn3.width = block_.conn3Width;
  d.conn2.width = d.conn1.width;
  d.conn2.height = d.conn1.height;
}

// Returns 1 for the first row that fits and 0 when there is no list, it cannot be read or no row
// matches. Data is written just on a match, and the row's nominal sizes then replace the
// element's.
template <class Duct>
int CInsertBase<Duct>::FitCatalogRow(int) {
  std::string file;
  if (!this->ListFile(file)) return 0;
  const bool round = this->RoundSection();
  std::vector<InsertRow> rows;
  if (!ReadInsertRows(file, round, rows)) return 0;
  CElemData& d = this->data;
  double sizes[4];
  this->GetSizes(sizes);
  const double w = round ? double{d.conn1.width} : sizes[0], h = sizes[1];
  for (const InsertRow& r : rows) {
    if (std::fabs(w - r.s) >= this->sizeTolerance) continue;
    if (!round && std::fabs(h - r.h) >= this->sizeTolerance) continue;
    // The fan number must agree exactly here, while ConnectionAccepted lets it differ by 1.
    if (FanNumberCode(r.nv) != d.variant) continue;
    if (round) {
      d.conn1.width = d.conn2.width = r.s;
    } else {
      const double fitted[4] = {r.s, r.h, r.s, r.h};
      this->SetSizes(fitted);
    }
    std::memset(d.text1, 0, sizeof d.text1);
    std::memcpy(d.text1, r.mk.data(), std::min(r.mk.size(), sizeof d.text1 - 1));
    d.length = r.l;
    d.massPerMetre = static_cast<float>(r.m);
    d.rowP = static_cast<float>(r.p);
    return 1;
  }
  return 0;
}

template <class Duct>
bool CInsertBase<Duct>::ConnectionAccepted(const ParamTest& c) const {
  if (!IsFanType(c.type)) return false;
  if (std::abs(c.variant - this->data.variant) > kFanNumberMatch) return false;
  // The height tells the kind of section: round connections carry one below the limit. A height
  // exactly at the limit passes for both kinds.
  return this->RoundSection() ? c.b <= kRoundBelow : c.b >= kRoundBelow;
}

template <class Duct>
int CInsertBase<Duct>::DrawShape(int kind) {
  // The duct is called with -1 whatever the kind, and its result is returned; the outline is added
  // for a kind of 0 or more.
  const int n = Duct::DrawShape(-1);
  if (kind < 0) return n;
  DrawInsertOutline(this->data, this->RoundSection(), kind);
  if (!this->RoundSection()) {
    const CElemData& d = this->data;
    dt::Circle(d.conn1.x, d.conn1.y, kEndRadius, dt::kStyleMain);
    dt::Circle(d.conn2.x, d.conn2.y, kEndRadius, dt::kStyleMain);
  }
  return n;
}

// Overwrites data with the record and then with sketch sizes, without restoring them, so the
// element must not be placed from it afterwards unless data is set again. Returns the group that
// holds the sketch.
template <class Duct>
std::int32_t CInsertBase<Duct>::DrawSketch(const CElemData& record) {
  // The sketch shows the shape, not the sizes.
  CElemData& d = this->data;
  d = record;
  d.anchor = 1;
  if (d.length < 0.1) d.length = 0.1;
  const bool round = this->RoundSection();
  if (round) {
    d.conn1.width = d.conn2.width = kInsertSketchSide;
    d.conn1.height = d.conn2.height = 0;
    this->sketchSize = 25;
  } else {
    const bool square = std::fabs(record.conn1.height - record.conn1.width) <= 0.5;
    // Orientation 0 gives 100 by 60, another one 60 by 100, and sides within 0.5 of each other 100
    // by 100.
    const double a = square || d.orientation == 0 ? kInsertSketchSide : kInsertSketchNarrow;
    const double b = square ? kInsertSketchSide : d.orientation == 0 ? kInsertSketchNarrow : kInsertSketchSide;
    d.conn1.width = d.conn2.width = a;
    d.conn1.height = d.conn2.height = b;
    NormalizeSection(d, d.conn1);
  }
  const double w = d.conn1.width;
  d.length = std::max(double{d.conn1.width}, double{d.conn1.height}) / 2;
  // For a round insert w = 100, so h is about 480.8, s about 288.5 and the length 50; the side
  // view then runs from x = 100 to 150.
  const double h = dt::DistancePntPnt(0, 0, 3.4 * w, 3.4 * w);
  const double s = 1.2 * 0.5 * h;
  const std::int16_t axis = d.axis;
  const std::int32_t group = dt::NewGroup(1);
  // The axis is changed just for the end view and put back before the side view is laid out.
  d.axis = 1;
  this->UpdateGeometry(-1);
  if (!round) {
    DrawInsertOutline(d, false, 0);
    const std::string first = d.orientation == 0 ? "A" : "B", second = d.orientation == 0 ? "B" : "A";
    const double a = d.conn1.width, b = d.conn1.height, ds = 1.1 * 0.5 * h;
    DrawSectionDim(*this, 1, ds, true, -1, first, false);
    DrawDimension(false, second, static_cast<float>(-b / 2), static_cast<float>(a / 2), static_cast<float>(b / 2),
                  static_cast<float>(a / 2), 0.12 * ds, 0.09 * ds, false);
  }
  d.axis = axis;
  d.conn1 = {d.conn1.width, d.conn1.height, w, 0, 0, 0, 0};
  d.conn2 = {d.conn1.width, d.conn1.height, w + d.length, 0, 0, 0, 0};
  // The outline is drawn from 0 in a system shifted to conn1, on a copy, while data keeps the
  // sheet coordinates that the numbers and dimensions need.
  dt::Mtr(d.conn1.x, 0, 0, 1.0);
  CElemData local = d;
  local.conn1.x = 0, local.conn2.x = d.length;
  DrawInsertOutline(local, round, 0);
  dt::DeleteMtr();
  DrawConnNumber(*this, 1, 1, s);
  DrawConnNumber(*this, 2, 1, s);
  DrawDimension(false, "L", static_cast<float>(d.conn1.x), static_cast<float>(d.conn1.width / 2),
                static_cast<float>(d.conn2.x), static_cast<float>(d.conn1.width / 2), 0.12 * s, 0.09 * s, false);
  if (round) DrawSectionDim(*this, 1, s, true, -1, "D", true);
  const dt::MathPoint marks[4] = {{-1.6 * w, 0}, {2 * w, 0}, {0, -1.7 * w}, {0, 1.7 * w}};
  MarkPoints4(marks);
  dt::EndGroup();
  return group;
}

template <class Duct>
bool CInsertBase<Duct>::ShowDialog(int mode) {
  return this->RoundSection() ? RunDialog(FittingDialogs().insertCir, mode, this->data) : RunDialog(FittingDialogs().insertRect, mode, this->data);
}

// Turns the record's anchor connection into the first end of a new insert, fits it and places it.
// False means a section too small, no fitting row or connection, or a failed placement; data is
// already changed in the last two cases.
template <class Duct>
bool CInsertBase<Duct>::InitFromRecord(int, CElemData record) {
  if (record.conn1.width < kRoundBelow) return false;
  CElemData& d = this->data;
  d = record;
  // Taken by value, because conn1 is overwritten below from the same connection.
  const CElemConn at = d.anchor == 2 ? d.conn2 : d.anchor == 3 ? d.conn3 : d.conn1;
  ParamTest c{};
  c.type = this->type;
  c.variant = d.variant;
  c.x = at.x, c.y = at.y, c.z = at.z;
  c.axisCode = at.axisCode;
  c.direction = at.direction;
  c.a = at.width, c.b = at.height;
  d.x = at.x, d.y = at.y, d.z = at.z;
  d.conn1.width = at.width, d.conn1.height = at.height;
  d.angle = at.direction;
  d.anchor = 1;
  this->backup = d;
  this->backup.conn1.width = -1;  // the section is always fitted anew
  if (this->FitGeometry(c) == 0) {
    ErrorMsg(kNoElementToJoin);
    return false;
  }
  return this->PlaceFinal(d.x, d.y, d.angle) != 0;
}

// The template's members are defined in a source file, so each duct class used as a base must be
// instantiated here.
template class CInsertBase<CConstRect>;
template class CInsertBase<CConstCir>;

CInsertRect::CInsertRect() {
  type = types::kFlexRect;
  InitTypeName();
}

bool CInsertRect::PlacementAccepted(double x, double y) {
  // The insert's length is passed on, so the row must have been fitted before a placement is
  // tested.
  return BreakDuctForInsert(x, y, 2, 0, data.length, 0, 0);
}

CInsertCir::CInsertCir() {
  type = types::kFlexRound;
  InitTypeName();
}

}  // namespace vent

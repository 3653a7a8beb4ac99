/*
 * Builds the two regulating dampers as straight duct pieces with a blade symbol: reads their size
 * lists, fits a row, packs the stored block, draws the dialog sketch and puts the damper into a
 * drawn duct. FitCatalogRow reads a list through ReadDamperRows and writes the matching row into
 * data, from which drawing, storing and the duct break then take the length. Reading back goes in
 * two steps: ReadBlock keeps the block, and UnpackTail later spreads it over data, so it has to
 * run second. The rectangular and the round class differ in how they match a row and scale the
 * sketch.
 */
#include "vediruvavor/elements/dampers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/elements/text_rows.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "hostapi/types.h"

namespace vent {
namespace {

// Anchor values handed to the duct break, which compares data.anchor with them: at 2 the damper
// reaches backwards from the picked point, against data.angle.
constexpr int kFarEnd = 2, kNearEnd = 0;
constexpr double kDamperSketchSize = 25.0;

#pragma pack(push, 1)
// Fields stand in the order and sizes that ReadDamperRows declares for this list, without padding;
// a change to one needs the same change in the other. The same holds for the round record.
struct RectDamperRecord {
  char mk[40];
  double s, h, l;
  char pr[10];
  double m, p;
};
struct RoundDamperRecord {
  char mk[40];
  double s, l;
  char pr[10];
  char con[10];
  double m, p;
};
#pragma pack(pop)

// A text that fills its whole field has no terminating zero, so the length is bounded by the field
// size.
std::string Field(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }
// Blank or non-numeric text gives 0, so a row with an empty actuator column matches actuator 0.
int IntField(const char* text, std::size_t size) { return std::atoi(Field(text, size).c_str()); }

std::vector<std::uint8_t> DamperBytes(const CElemMacro& macro, const CElemData& data) {
  DamperBlock block;
  // Zeroing first leaves the unused end of the designation as zeros, so equal dampers give equal
  // bytes.
  std::memset(&block, 0, sizeof block);
  block.macro = macro;
  // At most 39 characters are kept, so the stored designation ends in a zero.
  std::memcpy(block.designation, data.text1, std::min(strnlen(data.text1, sizeof data.text1), sizeof block.designation - 1));
  block.variant = data.variant;
  block.length = static_cast<float>(data.length);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&block);
  return {p, p + sizeof block};
}

void UnpackDamper(const DamperBlock& block, CElemData& data) {
  std::memset(data.text1, 0, sizeof data.text1);
  std::memcpy(data.text1, block.designation, strnlen(block.designation, sizeof block.designation));
  data.variant = block.variant;
  data.length = block.length;
  // The block holds no second section. Both ends of a damper are equal, so connection 2 copies
  // connection 1, which must be filled before this runs.
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
}

void SetDesignation(CElemData& data, const std::string& mk) {
  // Clearing the whole field keeps the end of a longer earlier designation from showing behind a
  // shorter one.
  std::memset(data.text1, 0, sizeof data.text1);
  std::memcpy(data.text1, mk.data(), std::min(mk.size(), sizeof data.text1 - 1));
}

// The sketch both dampers share: the section, the side view with its numbers and labels, marks.
std::int32_t DamperSketch(CElement& e, bool round) {
  CElemData& d = e.data;
  const double a = d.conn1.width, b = round ? d.conn1.width : d.conn1.height;
  const double l = std::max(a, b) / 2;  // drawn as half the larger size
  // Works out at about 4.24 times the larger side: for 25 the distance is 176.8, and 0.6 of it
  // gives 106. Dimension and number sizes follow from it.
  const double s = 1.2 * 0.5 * dt::DistancePntPnt(0, 0, 5 * std::max(a, b), 5 * std::max(a, b));
  double offset = 0, height = 0;
  DimensionSizes(s, offset, height);
  const auto f32 = [](double v) { return static_cast<float>(v); };
  // The letters change places with the orientation: at 0 the horizontal side is A and the upright
  // one B, otherwise the reverse.
  const std::string across = round ? "D" : d.orientation == 0 ? "A" : "B";
  const std::string up = d.orientation == 0 ? "B" : "A";
  const std::int32_t group = dt::NewGroup(1);
  // The section.
  if (round) {
    dt::Circle(0, 0, a / 2, dt::kStyleMain);
    DrawDimension(false, across, f32(-a / 2), f32(a / 2), f32(a / 2), f32(a / 2), offset, height, true);
  } else {
    DrawRectCentred(0, 0, a, b);
    DrawDimension(false, across, f32(-a / 2), f32(b / 2), f32(a / 2), f32(b / 2), offset, height, false);
    DrawDimension(true, up, f32(-a / 2), f32(-b / 2), f32(-a / 2), f32(b / 2), -offset, height, false);
  }
  // The side view: to the right of a horizontal damper's section, upright above a vertical one's.
  const bool vertical = d.axis == 1;
  // Leaves a gap of a quarter of the section between the two views. With a = 25 and l = 12.5 the
  // section ends at 12.5 and the side view runs from 18.75 to 31.25.
  const double x0 = vertical ? 0 : 0.75 * a + l / 2, y0 = vertical ? 0.75 * b + l / 2 : 0;
  if (vertical) {
    DrawRectCentred(x0, y0, a, l);
    // The connections move to the ends of the drawn side view, in the element's own data, before
    // their numbers are drawn.
    d.conn1.x = x0, d.conn1.y = y0 - l / 2, d.conn2.x = x0, d.conn2.y = y0 + l / 2;
    DrawDimension(true, "L", f32(x0 + a / 2), f32(d.conn1.y), f32(x0 + a / 2), f32(d.conn2.y), offset, height, false);
  } else {
    DrawRectCentred(x0, y0, l, b);
    d.conn1.x = x0 - l / 2, d.conn1.y = y0, d.conn2.x = x0 + l / 2, d.conn2.y = y0;
    DrawDimension(false, "L", f32(d.conn1.x), f32(b / 2), f32(d.conn2.x), f32(b / 2), offset, height, false);
  }
  dt::LineSeg(x0 - 0.35 * (vertical ? a : l), y0 - 0.35 * (vertical ? l : b), x0 + 0.35 * (vertical ? a : l),
              y0 + 0.35 * (vertical ? l : b), dt::kStyleMain);
  dt::Circle(x0, y0, 0.035 * std::max({a, b, l}), dt::kStyleMain);
  DrawConnNumber(e, 1, 1, s);
  DrawConnNumber(e, 2, 1, s);
  const double w = std::max(a, b);
  // The mark on the side of the side view lies twice as far out, at 2.4 w: for w = 25 that is 60,
  // beyond the view's end at 31.25.
  const dt::MathPoint marks[4] = {{-1.2 * w, 0}, {vertical ? 1.2 * w : 2.4 * w, 0}, {0, -1.2 * w},
                                  {0, vertical ? 2.4 * w : 1.2 * w}};
  MarkPoints4(marks);
  dt::EndGroup();
  return group;
}

}  // namespace

void DrawDamperSymbol(const CElemData& d) {
  // A vertical duct shows just its section in plan, so it gets no blade.
  if (d.axis != 0) return;
  const double x = d.axisX, y = d.axisY, a = d.conn1.width, b = d.conn1.height, l = d.length;
  dt::LineSeg(x - 0.35 * l, y - 0.35 * a, x + 0.35 * l, y + 0.35 * a, dt::kStyleMain);
  dt::Circle(x, y, 0.035 * std::max({a, b, l}), dt::kStyleMain);
}

bool ReadDamperRows(const std::string& listFile, bool round, std::vector<DamperRow>& rows) {
  // Rows of an earlier read go first, so a failed read leaves the list empty.
  rows.clear();
  // The round list has no second side and adds the connection.
  const auto declare = [round] {
    // The designation column is spelled differently in the two lists, and the declarations must
    // follow the record's field order.
    dt::RChar(round ? "Mk" : "MK", 40);
    dt::RDouble("s");
    if (!round) dt::RDouble("h");
    dt::RDouble("L");
    dt::RChar("Pr", 10);
    if (round) dt::RChar("Con", 10);
    dt::RDouble("m");
    dt::RDouble("p");
  };
  if (round) {
    // A round row has no second side and gets h = 0; the rectangular one below has no connection
    // and gets con = 0.
    return ReadTextRows<RoundDamperRecord>(listFile, "", declare, [&rows](const RoundDamperRecord& r) {
      rows.push_back({Field(r.mk, sizeof r.mk), r.s, 0, r.l, IntField(r.pr, sizeof r.pr), IntField(r.con, sizeof r.con),
                      r.m, r.p});
    });
  }
  return ReadTextRows<RectDamperRecord>(listFile, "", declare, [&rows](const RectDamperRecord& r) {
    rows.push_back({Field(r.mk, sizeof r.mk), r.s, r.h, r.l, IntField(r.pr, sizeof r.pr), 0, r.m, r.p});
  });
}

// --- what both dampers share ---

template <class Duct>
int CDamperBase<Duct>::DrawShape(int kind) {
  const int n = Duct::DrawShape(kind);
  // A negative kind draws the duct outline without the blade; the answer is the base class's in
  // either case.
  if (kind >= 0) DrawDamperSymbol(this->data);
  return n;
}

template <class Duct>
std::vector<std::uint8_t> CDamperBase<Duct>::WriteBlock() const {
  return DamperBytes(this->macro, this->data);
}

template <class Duct>
void CDamperBase<Duct>::ReadBlock(std::span<const std::uint8_t> bytes) {
  // Just the macro record reaches the element here; designation, variant and length wait in block_
  // for UnpackTail.
  block_ = ReadStoredBlock<DamperBlock>(bytes);
  this->macro = block_.macro;
}

template <class Duct>
void CDamperBase<Duct>::UnpackTail() {
  UnpackDamper(block_, this->data);
}

template <class Duct>
bool CDamperBase<Duct>::PlacementAccepted(double x, double y) {
  // Both offsets are zero: the gap is exactly the damper's length and starts at the picked point's
  // foot on the duct axis.
  return this->BreakDuctForInsert(x, y, kFarEnd, kNearEnd, this->data.length, 0, 0);
}

// The template's bodies stand in this source file, so each duct class used as a base needs its
// instantiation here to link.
template class CDamperBase<CConstRect>;
template class CDamperBase<CConstCir>;

// --- the rectangular damper ---

CShiftRect::CShiftRect() {
  type = types::kRectDamper;
  InitTypeName();
}

int CShiftRect::FitCatalogRow(int) {
  std::string file;
  if (!ListFile(file)) return 0;
  std::vector<DamperRow> rows;
  if (!ReadDamperRows(file, false, rows)) return 0;
  double sizes[4];
  GetSizes(sizes);
  // The first row with both sides within tolerance and the same actuator wins. Without one the
  // answer is 0 and data stays as it was.
  for (const DamperRow& r : rows) {
    if (std::fabs(sizes[0] - r.s) < sizeTolerance && std::fabs(sizes[1] - r.h) < sizeTolerance &&
        r.pr == data.variant) {
      SetDesignation(data, r.mk);
      // Writing the row's sizes to both ends replaces values that were merely within tolerance by
      // the exact catalogue ones.
      const double fitted[4] = {r.s, r.h, r.s, r.h};
      SetSizes(fitted);
      data.length = r.l;
      data.massPerMetre = static_cast<float>(r.m);
      data.rowP = static_cast<float>(r.p);
      return 1;
    }
  }
  return 0;
}

bool CShiftRect::ShowDialog(int mode) { return RunDialog(FittingDialogs().shiftRect, mode, data); }

std::int32_t CShiftRect::DrawSketch(const CElemData& record) {
  // The sketch overwrites the element's own data and scales it, so the element no longer holds
  // real sizes afterwards.
  data = record;
  if (data.length < 0.1) data.length = 0.1;
  sketchSize = static_cast<float>(kDamperSketchSize);
  NormalizeSection(data, data.conn1);
  const double m = std::max(double{data.conn1.width}, double{data.conn1.height});
  // Scales the larger side to 25 and keeps the proportions: 500 x 250 gives k = 0.05 and draws 25
  // x 12.5. An empty section keeps the factor 1, which avoids a division by zero.
  const double k = m > 0 ? kDamperSketchSize / m : 1.0;
  data.conn1.width *= k, data.conn1.height *= k;
  return DamperSketch(*this, false);
}

// --- the round damper ---

CShiftCir::CShiftCir() {
  type = types::kRoundDamper;
  InitTypeName();
}

int CShiftCir::FitCatalogRow(int) {
  std::string file;
  if (!ListFile(file)) return 0;
  std::vector<DamperRow> rows;
  if (!ReadDamperRows(file, true, rows)) return 0;
  // Splits the variant into its two parts: 12 is actuator 2 with connection 1, while 2 is actuator
  // 2 with connection 0.
  const int actuator = data.variant >= 10 ? data.variant - 10 : data.variant;
  const int connection = data.variant >= 10 ? 1 : 0;
  const double d = data.conn1.width;
  // Shared by the exact and the fallback search; it leaves the diameter and the variant to them.
  const auto take = [&](const DamperRow& r) {
    SetDesignation(data, r.mk);
    data.length = r.l;
    data.massPerMetre = static_cast<float>(r.m);
    data.rowP = static_cast<float>(r.p);
  };
  for (const DamperRow& r : rows) {
    if (std::fabs(d - r.s) < sizeTolerance && r.pr == actuator && r.con == connection) {
      data.conn1.width = data.conn2.width = r.s;
      take(r);
      return 1;
    }
  }
  // No row of this actuator and connection: the first of the diameter, with its own.
  for (const DamperRow& r : rows) {
    if (std::fabs(d - r.s) < 0.1) {
      take(r);
      // Packs the row's own pair back into the variant, so actuator 3 with connection 1 becomes 13
      // and the next fit finds this row exactly.
      data.variant = static_cast<std::int16_t>(r.pr + 10 * r.con);
      return 1;
    }
  }
  return 0;
}

bool CShiftCir::ShowDialog(int mode) { return RunDialog(FittingDialogs().shiftCir, mode, data); }

std::int32_t CShiftCir::DrawSketch(const CElemData& record) {
  data = record;
  if (data.length < 0.1) data.length = 0.1;
  sketchSize = static_cast<float>(kDamperSketchSize);
  // The diameter alone sets the scale. The length needs none, as the sketch draws it as half the
  // section.
  const double k = data.conn1.width > 0 ? kDamperSketchSize / data.conn1.width : 1.0;
  data.conn1.width *= k;
  return DamperSketch(*this, true);
}

}  // namespace vent

/*
 * Handles a flat round plate drawn as a plain rectangle, with its sizes taken from a table. Rows
 * are grouped by p.isp, and within a group the diameter D and thickness s identify the row wanted.
 * OpenTables must succeed before the lists and lookups have anything to read; the lookups then
 * overwrite the table part of p, from which Draw and the specification texts are produced.
 */
#include "ziru/heads/bottom12623.h"

#include <cmath>
#include <cstring>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/library_files.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "ziru/base/working_copy.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

constexpr const char* kFlatHeadTable = "12623.loa";
constexpr double kFlatHeadTolerance = 0.0001;
// Seven four-byte columns, isp and six floats, matching the start of FlatHeadParams. The hatch
// settings lie outside this range and are not touched by a lookup.
constexpr int kFlatHeadRowBytes = 28;

// The list relation's row: {isp, D, s}.
struct FlatHeadListRow {
  std::int32_t isp;
  float D, s;
};
// The row must have no padding, as it mirrors the three columns chosen for the list relation.
static_assert(sizeof(FlatHeadListRow) == 12);

std::string IspTerm(int isp) { return "isp=" + std::to_string(isp); }

}  // namespace

Bottom12623::Bottom12623() { InitParams(); }

void Bottom12623::InitParams() {
  p = {};
  p.isp = 1;
  p.Dv = 0;
  p.Dn = 133;
  p.D = 119;
  p.s = 4;
  p.s1 = 5;
  p.m = 0.35f;
  p.HatchAngle = 45;
  p.HatchStep = 2;
}

int Bottom12623::GetMenuId() const { return ids::kHeadContextMenu; }

bool Bottom12623::GetBasePos(int base, BasePos& pos) const {
  if (!CanView(GetView())) return true;
  // Base 0 is the upper face and base 1 the lower face, on the axis in both cases.
  pos.y = base == 0 ? double(p.s) : 0.0;
  return true;
}

bool Bottom12623::SizesDrawable() const {
  // Only D and s shape the drawing, so Dv, Dn, s1 and m are not checked.
  for (float v : {p.D, p.s})
    if (!std::isfinite(v) || !(v > 0)) return false;
  if (GetView() == 1 || GetView() == 14) return std::isfinite(p.HatchAngle) && std::isfinite(p.HatchStep) && p.HatchStep > 0;
  return true;
}

int Bottom12623::GetSlideId() const {
  const bool section = GetView() == 1 || GetView() == 14;
  const int first = section ? 4910 : 4914;
  // Each group holds four consecutive ids: 1 is added when isp is not 1, and 2 when the axis is
  // off. The main view with isp 2 and no axis gives 4914 + 1 + 2 = 4917.
  return first + (p.isp == 1 ? 0 : 1) + (GetAxis() ? 0 : 2);
}

// ---- Tables ----

bool Bottom12623::OpenTables() {
  if (!ConnectTable(kFlatHeadTable)) return false;
  rowRelation_ = dt::Relation(db_);
  dt::RInt("isp", 4);
  for (const char* name : {"Dv", "Dn", "D", "s", "s1", "m"}) dt::RFloat(name);
  dt::EndRelation();
  if (!dt::DoStatement(db_, rowRelation_, "")) return false;
  listRelation_ = dt::Relation(db_);
  dt::RInt("isp", 4);
  for (const char* name : {"D", "s"}) dt::RFloat(name);
  dt::EndRelation();
  // Picks isp, D and s from the table's seven columns, in the order of the fields of
  // FlatHeadListRow.
  return dt::DoStatement(db_, listRelation_, "1 4 5");
}

void Bottom12623::LookupByThickness() {
  const std::string condition = IspTerm(p.isp) + " && " + ConditionTerm("D", p.D) + " && " + ConditionTerm("s", p.s);
  if (db_ == 0 || !dt::Condition(db_, rowRelation_, condition)) return;
  FlatHeadParams row = p;
  // The row is read into a copy first, so p keeps its values when nothing matches or the read
  // fails.
  if (dt::ReadRecord(db_, rowRelation_, &row, kFlatHeadRowBytes) > 0) std::memcpy(&p, &row, kFlatHeadRowBytes);
}

void Bottom12623::LookupNearest() {
  if (db_ == 0 || !dt::Condition(db_, rowRelation_, IspTerm(p.isp))) return;
  // These three are saved before the search because p may be overwritten during it.
  const double wanted = p.D;
  const float thickness = p.s;
  const int isp = p.isp;
  FlatHeadParams row = p;
  if (dt::ReadRecord(db_, rowRelation_, &row, kFlatHeadRowBytes) <= 0) return;
  double c = row.D;
  // The first row is already at or above the wanted diameter, so its diameter is taken, with the
  // wanted thickness if the table offers it and otherwise with the row's own.
  if (c > wanted || std::fabs(c - wanted) < kFlatHeadTolerance) {
    FlatHeadParams exact = row;
    const std::string condition = IspTerm(isp) + " && " + ConditionTerm("D", c) + " && " + ConditionTerm("s", thickness);
    if (dt::Condition(db_, rowRelation_, condition) && dt::ReadRecord(db_, rowRelation_, &exact, kFlatHeadRowBytes) > 0)
      row = exact;
    std::memcpy(&p, &row, kFlatHeadRowBytes);
    return;
  }
  // The first row is a candidate too: then the largest diameter not above the wanted one, the wanted
  // thickness winning within a diameter.
  std::memcpy(&p, &row, kFlatHeadRowBytes);
  double previous = c;
  while (dt::ReadRecord(db_, rowRelation_, &row, kFlatHeadRowBytes) > 0) {
    c = row.D;
    if (c > wanted + kFlatHeadTolerance) break;
    // Moving to another diameter always updates the candidate, while a further row of the same
    // diameter does so only with the wanted thickness. The break above depends on diameters
    // arriving in ascending order. For a wanted 125 and rows 119, then 133, the result is 119.
    if (std::fabs(c - previous) > kFlatHeadTolerance || std::fabs(row.s - thickness) < kFlatHeadTolerance)
      std::memcpy(&p, &row, kFlatHeadRowBytes);
    previous = c;
  }
}

std::vector<std::string> Bottom12623::Diameters() const {
  return DistinctColumn(IspTerm(p.isp), &FlatHeadListRow::D, kFlatHeadTolerance);
}

std::vector<std::string> Bottom12623::Thicknesses() const {
  // Depends on the current isp and D, so changing either of them makes an earlier list out of
  // date.
  return DistinctColumn(IspTerm(p.isp) + " && " + ConditionTerm("D", p.D), &FlatHeadListRow::s, kFlatHeadTolerance);
}

// ---- Drawing ----

void Bottom12623::Draw(Canvas& canvas, int view) const {
  const double x = p.D / 2.0, s = p.s;
  // Captures x and s by reference and draws the outline shared by all views.
  auto rectangle = [&] {
    canvas.Line({-x, 0}, {x, 0}, kStyleMain);
    canvas.Line({-x, s}, {x, s}, kStyleMain);
    canvas.Line({x, 0}, {x, s}, kStyleMain);
    canvas.Line({-x, 0}, {-x, s}, kStyleMain);
  };
  rectangle();
  if (GetAxis()) canvas.Line({0, -2}, {0, s + 2}, kStyleAxis);
  // The views are cumulative: the main view ends here, the section adds the hatch, and view 14
  // goes on to the dimensions.
  if (view != 1 && view != 14) return;
  canvas.BeginHatch(p.HatchAngle, p.HatchStep);
  // The same four sides, walked round.
  canvas.Line({-x, 0}, {x, 0}, kStyleMain);
  // Unlike in the outline above, each side starts where the last one ended, so the hatch boundary
  // closes at (-x, 0).
  canvas.Line({x, 0}, {x, s}, kStyleMain);
  canvas.Line({x, s}, {-x, s}, kStyleMain);
  canvas.Line({-x, s}, {-x, 0}, kStyleMain);
  canvas.EndHatch();
  if (view != 14) return;
  LinearDim across;
  across.p1 = {-x, 0};
  across.p2 = {x, 0};
  across.offset = -10;
  across.textArgument = 1;
  canvas.Dimension(across);
  // Measured along the left side, between the lower and upper faces, so the value is s.
  LinearDim wall;
  wall.vertical = true;
  wall.p1 = {-x, 0};
  wall.p2 = {-x, s};
  wall.offset = -10;
  wall.arrows = 2;
  canvas.Dimension(wall);
}

std::string Bottom12623::SpcName() const {
  return platform::Sprintf("Днище %1.0f-%1.0f ГОСТ 12623-78", double(p.D), double(p.s));
}

bool Bottom12623::FillSpc(SpcTexts& out) const {
  out.name = platform::Sprintf(LoadLibFormat(ids::kSpcNameFormat).c_str(), SpcName());
  // The mass is the table's m for the current row, with no calculation from the sizes.
  out.mass = DoubleToStr(p.m);
  return true;
}

}  // namespace ziru

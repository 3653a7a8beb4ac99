/*
 * Models a flat-bottomed head with a rounded knuckle and upright flange, whose sizes come from a
 * table and are held in p. OpenTables prepares two relations: one supplies the lists of diameters
 * and thicknesses, the other supplies whole rows that the Lookup methods copy over the front of p.
 * ByInner decides throughout which diameter counts, in the queries as well as in the geometry.
 * GetContour reduces the sizes to five numbers, and Draw passes them through DrawMain, DrawSection
 * and DrawSectionSizes, each of which builds on the one before.
 */
#include "ziru/heads/bottom12622.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/library_files.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "ziru/base/working_copy.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

constexpr const char* kFlatFlangedTable = "12622.loa";
constexpr double kFlatFlangedTolerance = 0.0001;
constexpr double kSteelPerM3 = 7850.0;  // kg/m³

// The list relation's row: {Dv, Dn, s}.
struct FlatFlangedListRow {
  float Dv, Dn, s;
};
// Columns are picked from this struct by member pointer, so it must match the three selected
// floats without padding.
static_assert(sizeof(FlatFlangedListRow) == 12);
// Eight four-byte floats, Dv to m, which stand at the front of FlatFlangedParams in the column
// order of the row relation. Reordering either side breaks the memcpy calls below.
constexpr int kFlatFlangedRowBytes = 32;

}  // namespace

Bottom12622::Bottom12622() { InitParams(); }

void Bottom12622::InitParams() {
  p = {};
  // Zero here means the head is given by its outer diameter; see ByInner.
  p.Dv = 0;
  p.Dn = 219;
  p.s = 4;
  p.h = 25;
  p.r = 30;
  p.F = 0.06f;
  p.V = 0.002f;
  p.m = 2.1f;
  p.HatchAngle = 45;
  p.HatchStep = 2;
  p.CalcMass = 0;
}

// The table stores 0 in the column of the diameter that does not apply, so a nonzero Dv selects
// the inner one.
bool Bottom12622::ByInner() const { return std::fabs(p.Dv) > kFlatFlangedTolerance; }

Bottom12622::Contour Bottom12622::GetContour() const {
  Contour c{};
  c.Ri = ByInner() ? p.Dv / 2.0 : p.Dn / 2.0 - p.s;
  c.Ro = c.Ri + p.s;
  // The outer knuckle is concentric with the inner one and has radius r + s, so it meets the
  // flange at C + Yc = Ro and the bottom at y = 0. The default sizes 219, 4, 25 and 30 give Ri =
  // 105.5, Ro = 109.5, C = 75.5, Yc = 34 and Top = 59.
  c.C = c.Ri - p.r;
  c.Yc = double(p.s) + p.r;
  c.Top = double(p.h) + p.s + p.r;
  return c;
}

double Bottom12622::ComputedMass() const {
  const double ri = ByInner() ? p.Dv / 2.0 : p.Dn / 2.0 - p.s;
  const double rm = ri + p.s / 2.0;          // mid radius of the flange wall
  const double km = p.r + p.s / 2.0;         // mid radius of the knuckle
  const double xc = (rm - km) + 2.0 * km / std::numbers::pi;  // centroid of the knuckle's arc
  // Flange cylinder, then knuckle, then flat disc. The knuckle is a quarter circle of length pi *
  // km / 2 whose centroid travels 2 * pi * xc, hence pi squared. With the default sizes the sum is
  // about 65073 mm².
  const double area = 2.0 * std::numbers::pi * rm * p.h + std::numbers::pi * std::numbers::pi * xc * km +
                      (rm - km) * std::numbers::pi * (rm - km);
  // The factor 1e-9 turns mm³ into m³. For the default sizes the result is about 2.04 kg.
  return area * p.s * kSteelPerM3 * 1e-9;
}

int Bottom12622::GetMenuId() const { return ids::kHeadContextMenu; }

bool Bottom12622::GetBasePos(int base, BasePos& pos) const {
  // For a view that cannot be shown, pos is left untouched although the call reports success.
  if (!CanView(GetView())) return true;
  pos.y = base == 0 ? double(p.h) + p.r + p.s : 0.0;
  return true;
}

bool Bottom12622::SizesDrawable() const {
  // Only the diameter in use is checked, since the other one is normally 0.
  for (float v : {p.s, p.h, p.r, ByInner() ? p.Dv : p.Dn})
    if (!std::isfinite(v) || !(v > 0)) return false;
  // The knuckles must leave a flat part.
  if (!(GetContour().C > 0)) return false;
  if (GetView() == 1 || GetView() == 14) return std::isfinite(p.HatchAngle) && std::isfinite(p.HatchStep) && p.HatchStep > 0;
  return true;
}

// ---- Tables ----

bool Bottom12622::OpenTables() {
  if (!ConnectTable(kFlatFlangedTable)) return false;
  // Columns are declared in the order of FlatFlangedListRow, and the statement "1 2 3" picks the
  // matching table columns. The row relation below has an empty statement and declares all eight.
  listRelation_ = dt::Relation(db_);
  for (const char* name : {"Dv", "Dn", "s"}) dt::RFloat(name);
  dt::EndRelation();
  if (!dt::DoStatement(db_, listRelation_, "1 2 3")) return false;
  rowRelation_ = dt::Relation(db_);
  for (const char* name : {"Dv", "Dn", "s", "h", "r", "F", "V", "m"}) dt::RFloat(name);
  dt::EndRelation();
  return dt::DoStatement(db_, rowRelation_, "");
}

bool Bottom12622::ReadRow(const std::string& condition) {
  if (db_ == 0 || !dt::Condition(db_, rowRelation_, condition)) return false;
  // Reading into a copy keeps p intact if the read fails, and only the table part is copied back,
  // so the hatch settings and CalcMass survive a lookup.
  FlatFlangedParams buffer = p;
  if (dt::ReadRecord(db_, rowRelation_, &buffer, kFlatFlangedRowBytes) <= 0) return false;
  std::memcpy(&p, &buffer, kFlatFlangedRowBytes);
  return true;
}

void Bottom12622::LookupByThickness() {
  const bool inner = ByInner();
  // The result is ignored on purpose of the flow here: without a matching row, p simply keeps its
  // values.
  ReadRow(ConditionTerm(inner ? "Dv" : "Dn", inner ? p.Dv : p.Dn) + " && " + ConditionTerm("s", p.s));
}

void Bottom12622::LookupNearest() {
  const bool inner = ByInner();
  // The rows of the same kind carry 0 in the other diameter's column.
  if (db_ == 0 || !dt::Condition(db_, rowRelation_, ConditionTerm(inner ? "Dn" : "Dv", 0))) return;
  // The wanted diameter and thickness are taken out first, because p is overwritten while the
  // search is still comparing against them.
  const double wanted = inner ? p.Dv : p.Dn;
  const float thickness = p.s;
  FlatFlangedParams row = p;
  auto diameter = [&](const FlatFlangedParams& r) { return double(inner ? r.Dv : r.Dn); };
  if (dt::ReadRecord(db_, rowRelation_, &row, kFlatFlangedRowBytes) <= 0) return;
  double c = diameter(row);
  // The first row already reaches the wanted diameter, so with rows in ascending order there is
  // nothing smaller to prefer.
  if (c > wanted || std::fabs(c - wanted) < kFlatFlangedTolerance) {
    // The wanted diameter or the first above it: with the wanted thickness when the table has it.
    FlatFlangedParams exact = row;
    exact.s = thickness;
    const std::string condition = ConditionTerm(inner ? "Dv" : "Dn", c) + " && " + ConditionTerm("s", thickness);
    // This puts a new condition on the same relation and so ends the scan begun above, which is
    // why the branch returns. If no row has the wanted thickness, the first row is used.
    if (dt::Condition(db_, rowRelation_, condition) && dt::ReadRecord(db_, rowRelation_, &exact, kFlatFlangedRowBytes) > 0)
      row = exact;
    std::memcpy(&p, &row, kFlatFlangedRowBytes);
    return;
  }
  // Below the wanted one: the first row is a candidate too, then the largest diameter not above it,
  // the wanted thickness winning within a diameter.
  std::memcpy(&p, &row, kFlatFlangedRowBytes);
  double previous = c;
  while (dt::ReadRecord(db_, rowRelation_, &row, kFlatFlangedRowBytes) > 0) {
    c = diameter(row);
    if (c > wanted + kFlatFlangedTolerance) break;
    // A new diameter always replaces the candidate; within one diameter only the wanted thickness
    // does. For a wanted 230 with thickness 6 and rows 219/4, 219/6, 219/8, 273/5, the candidate
    // goes from 219/4 to 219/6, skips 219/8, and the scan stops at 273. This relies on rows sorted
    // by diameter.
    if (std::fabs(c - previous) > kFlatFlangedTolerance || std::fabs(row.s - thickness) < kFlatFlangedTolerance)
      std::memcpy(&p, &row, kFlatFlangedRowBytes);
    previous = c;
  }
}

std::vector<std::string> Bottom12622::Diameters() const {
  const bool inner = ByInner();
  // Filtering on 0 in the other column keeps the rows of the current kind, and the distinct values
  // come from the column in use.
  return DistinctColumn(ConditionTerm(inner ? "Dn" : "Dv", 0), inner ? &FlatFlangedListRow::Dv : &FlatFlangedListRow::Dn,
                        kFlatFlangedTolerance);
}

std::vector<std::string> Bottom12622::Thicknesses() const {
  const bool inner = ByInner();
  // Lists the thicknesses for the current diameter only, so the list has to be fetched again after
  // the diameter changes.
  return DistinctColumn(ConditionTerm(inner ? "Dv" : "Dn", inner ? p.Dv : p.Dn), &FlatFlangedListRow::s,
                        kFlatFlangedTolerance);
}

// ---- Drawing ----

void Bottom12622::DrawMain(Canvas& canvas, const Contour& c) const {
  canvas.Line({-c.C, 0}, {c.C, 0}, kStyleMain);
  canvas.Line({-c.Ro, c.Top}, {c.Ro, c.Top}, kStyleMain);
  canvas.Line({c.Ro, c.Top}, {c.Ro, c.Yc}, kStyleMain);
  canvas.Line({-c.Ro, c.Top}, {-c.Ro, c.Yc}, kStyleMain);
  canvas.CircArc({{-c.C, c.Yc}, c.Yc, {-c.Ro, c.Yc}, {-c.C, 0}, 1, kStyleMain});
  canvas.CircArc({{c.C, c.Yc}, c.Yc, {c.Ro, c.Yc}, {c.C, 0}, -1, kStyleMain});
  if (GetAxis()) canvas.Line({0, -2}, {0, c.Top + 2}, kStyleAxis);
  // Labels 1 and 2 stand for base points 0, the rim, and 1, the bottom face.
  if (!DrawingElement()) {
    canvas.PointMark({0, c.Top}, kStylePointMark);
    canvas.Line({0, c.Top + 10}, {0, c.Top + 10.01}, kStyleAxis);
    canvas.Text({5, c.Top - 10}, 8, "1");
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.Line({0, -10}, {0, -10.01}, kStyleAxis);
    canvas.Text({5, -10}, 8, "2");
  }
}

void Bottom12622::DrawSection(Canvas& canvas, const Contour& c) const {
  DrawMain(canvas, c);
  const double s = p.s, r = p.r;
  const CircularArc innerLeft{{-c.C, c.Yc}, r, {-c.Ri, c.Yc}, {-c.C, s}, 1, kStyleMain};
  const CircularArc innerRight{{c.C, c.Yc}, r, {c.Ri, c.Yc}, {c.C, s}, -1, kStyleMain};
  canvas.Line({-c.C, s}, {c.C, s}, kStyleMain);
  canvas.Line({c.Ri, c.Top}, {c.Ri, c.Yc}, kStyleMain);
  canvas.Line({-c.Ri, c.Top}, {-c.Ri, c.Yc}, kStyleMain);
  canvas.CircArc(innerLeft);
  canvas.CircArc(innerRight);
  // The whole wall as one region, its boundary walked round once.
  canvas.BeginHatch(p.HatchAngle, p.HatchStep);
  // The pieces follow one another along the boundary, but innerRight and the outer left arc are
  // defined from the flange down, against the direction of the walk. Their direction flags belong
  // to that definition, so reversing the end points means flipping the flag too.
  canvas.Line({-c.Ro, c.Top}, {-c.Ri, c.Top}, kStyleMain);
  canvas.Line({-c.Ri, c.Top}, {-c.Ri, c.Yc}, kStyleMain);
  canvas.CircArc(innerLeft);
  canvas.Line({-c.C, s}, {c.C, s}, kStyleMain);
  canvas.CircArc(innerRight);
  canvas.Line({c.Ri, c.Yc}, {c.Ri, c.Top}, kStyleMain);
  canvas.Line({c.Ri, c.Top}, {c.Ro, c.Top}, kStyleMain);
  canvas.Line({c.Ro, c.Top}, {c.Ro, c.Yc}, kStyleMain);
  canvas.CircArc({{c.C, c.Yc}, c.Yc, {c.Ro, c.Yc}, {c.C, 0}, -1, kStyleMain});
  canvas.Line({c.C, 0}, {-c.C, 0}, kStyleMain);
  canvas.CircArc({{-c.C, c.Yc}, c.Yc, {-c.Ro, c.Yc}, {-c.C, 0}, 1, kStyleMain});
  canvas.Line({-c.Ro, c.Yc}, {-c.Ro, c.Top}, kStyleMain);
  canvas.EndHatch();
}

void Bottom12622::DrawSectionSizes(Canvas& canvas, const Contour& c) const {
  DrawSection(canvas, c);
  // A small cross marks the centre of the left knuckle, from which the radius is dimensioned
  // below.
  for (Pt d : {Pt{2, 0}, Pt{-2, 0}, Pt{0, 2}, Pt{0, -2}}) canvas.Line({-c.C, c.Yc}, {-c.C + d.x, c.Yc + d.y}, kStyleAxis);
  const bool doc = !inPreview_;
  auto dim = [&](bool vertical, Pt a, Pt b, double offset, int arrows, const char* text, int arg) {
    LinearDim d = DimBetween(vertical, a, b, offset, arrows);
    d.MeasuredOr(doc, text);
    d.textArgument = doc ? arg : 0;
    canvas.Dimension(d);
  };
  const bool inner = ByInner();
  const double half = inner ? c.Ri : c.Ro;
  dim(false, {-half, c.Top}, {half, c.Top}, 10, 1, inner ? "Dв" : "Dн", 1);
  dim(true, {-2 * c.C / 3, 0}, {-2 * c.C / 3, double(p.s)}, 0, 2, "s", 0);
  // The vertical distance from the rim to the knuckle centre is Top - Yc, which is exactly h.
  dim(true, {-c.Ro, c.Top}, {-c.C, c.Yc}, -10, 2, "h", 0);
  RadiusDim radius;
  radius.centre = {-c.C, c.Yc};
  radius.r = p.r;
  // The left knuckle spans 180 to 270 degrees, so 200 lands on the arc close to the flange.
  radius.angle = 200;
  radius.measured = doc;
  if (!doc) radius.text = "r";
  canvas.Radius(radius);
}

void Bottom12622::Draw(Canvas& canvas, int view) const {
  const Contour c = GetContour();
  if (view == 1) DrawSection(canvas, c);
  else if (view == 14) DrawSectionSizes(canvas, c);
  else DrawMain(canvas, c);
}

void Bottom12622::DrawPreview(Canvas& canvas, int view) {
  DrawSample(canvas, view, [&] {
    // The zero diameter stays zero, so ByInner answers as before. Both variants give the same
    // picture: 42 inside plus two walls of 4 is 50 outside.
    p.Dv = p.Dv != 0 ? 42 : 0;
    p.Dn = p.Dn != 0 ? 50 : 0;
    p.s = 4;
    p.h = 10;
    p.r = 10;
    p.HatchAngle = 30;
    p.HatchStep = 2;
  });
}

std::string Bottom12622::SpcName() const {
  // Both numbers are printed without decimals, so the default sizes give 219-4 and fractions are
  // rounded away.
  return platform::Sprintf("Днище %1.0f-%1.0f ГОСТ 12622-78", double(ByInner() ? p.Dv : p.Dn), double(p.s));
}

bool Bottom12622::FillSpc(SpcTexts& out) const {
  out.name = SpcName();
  out.mass = DoubleToStr(p.CalcMass);
  return true;
}

}  // namespace ziru

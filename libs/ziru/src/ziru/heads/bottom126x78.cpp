/*
 * Works out the right half of a conical head's contour, mirrors it for drawing, derives the flat
 * blank and its mass, and reads standard sizes from a table. The shared state is p: lookups
 * overwrite its first 48 bytes with a table row, while the contour and the blank are computed anew
 * from p on each call. GetContour feeds the base points, the size checks and the head views;
 * GetBlank feeds the mass and the blank views. A nonzero Dv means the head is given by its inner
 * diameter, otherwise by Dn, and that choice steers formulas, table conditions and labels alike.
 */
#include "ziru/heads/bottom126x78.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <cstring>
#include <numbers>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/library_files.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "ziru/base/working_copy.h"
#include "ziru/draw/view_scale.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

constexpr const char* kConeTable = "126X78.loa";
// Serves both to tell a zero size from a given one and to compare floats read from the table.
constexpr double kConeTolerance = 0.0001;
// Two 4-byte integers and ten floats: 12 · 4 = 48. Rows are copied as raw bytes over the start of
// the parameters, so the leading fields of ConicalHeadParams must keep the column order; what lies
// behind them is left alone.
constexpr int kConeRowBytes = 48;
constexpr double kConeRad = std::numbers::pi / 180.0;

// The list relation's row: {Gost, Alfa, Dv, Dn, d, h, s}.
struct ConeListRow {
  std::int32_t Gost, Alfa;
  float Dv, Dn, d, h, s;
};
// ReadRecord fills the struct as raw bytes, so padding or an extra field would shift the values.
static_assert(sizeof(ConeListRow) == 28);

// The left half comes from changing the sign of x, which also reverses the turn of every arc.
Pt Mirrored(Pt p) { return {-p.x, p.y}; }
// The inner generatrix rises at 90 - a degrees, so a step at -a is normal to it; this is how the
// wall thickness is set off.
Pt Along(Pt p, double length, double angleDeg) {
  return {p.x + length * std::cos(angleDeg * kConeRad), p.y + length * std::sin(angleDeg * kConeRad)};
}
// The point of the line through p at angleDeg (not vertical) whose x is given.
Pt AtX(Pt p, double angleDeg, double x) { return {x, p.y + (x - p.x) * std::tan(angleDeg * kConeRad)}; }

}  // namespace

Bottom126X78::Bottom126X78() { InitParams(); }

// Dv = 0 with Dn = 219 makes a new head one given by its outer diameter.
void Bottom126X78::InitParams() {
  p = {};
  p.Gost = 12619;
  p.Alfa = 60;
  p.Dv = 0;
  p.Dn = 219;
  p.H = 201;
  p.d = 0;
  p.r = 40;
  p.h = 30;
  p.s = 4;
  p.F = 0.11f;
  p.V = 0.003f;
  p.m = 3.5f;
  p.HatchAngle = 45;
  p.HatchStep = 2;
  p.CalcMass = 0;
}

// If both diameters are set, Dv wins.
bool Bottom126X78::ByInner() const { return std::fabs(p.Dv) > kConeTolerance; }

// y = 0 is the inner apex edge and y grows towards the open end. P4 to P7 and C are filled for
// 12619 only, so callers check Gost before using them.
std::optional<Bottom126X78::Contour> Bottom126X78::GetContour() const {
  if (p.Gost != 12619 && p.Gost != 12620 && p.Gost != 12621) return std::nullopt;
  const double a = p.Alfa / 2.0, s = p.s, r = p.r, h = p.h;
  // Dn = 219 and s = 4 give ri = 109.5 - 4 = 105.5 and ro = 109.5.
  const double ri = ByInner() ? p.Dv / 2.0 : p.Dn / 2.0 - s, ro = ri + s;
  Contour c{};
  Pt* P = c.P;
  P[0] = {p.d / 2.0, 0};
  P[1] = Along(P[0], s, -a);
  if (p.Gost == 12619) {
    // Both knuckle arcs have their centre at x = ri - r and touch the cone at angle -a from it.
    // With the defaults the outer tangent point is at 65.5 + 44 · 0.866 = 103.6.
    P[2] = AtX(P[1], 90 - a, ri - r + (r + s) * std::cos(a * kConeRad));
    P[5] = {ro, P[2].y + (r + s) * std::sin(a * kConeRad)};
    P[6] = {ro, P[5].y + h};
    // The same construction with radius r. P4 ends at the height of P5, which is also the
    // centre's: 173.4 + 40 · 0.5 = 193.4 for the defaults.
    P[3] = AtX(P[0], 90 - a, ri - r + r * std::cos(a * kConeRad));
    P[4] = {ri, P[3].y + r * std::sin(a * kConeRad)};
    P[7] = {ri, P[4].y + h};
    c.C = {ri - r, P[4].y};
  } else {
    // Without a flange the rim is cut normal to the wall, so P2 lies s · sin a below P3 and s ·
    // cos a outside it.
    P[3] = AtX(P[0], 90 - a, ri);
    P[2] = Along(P[3], s, -a);
  }
  return c;
}

std::optional<Bottom126X78::Blank> Bottom126X78::GetBlank() const {
  // The wall's share is added to inner sizes and subtracted from outer ones.
  const double sgn = ByInner() ? 1 : -1, D = ByInner() ? p.Dv : p.Dn, s = p.s, d = p.d, h = p.h, r = p.r;
  struct Row {
    int gost, alfa;
    double kD, kd, kDz, kdz, phi, kHz;
  };
  // kD, kd: the wall's share added to D and d; Dz = kDz·D′ (+ the flange and knuckle for 12619).
  static constexpr Row kRows[] = {
      {12619, 60, 1.0, 0.86, 1.92, 2.0, 180, 0.5},      {12619, 90, 1.0, 0.71, 1.289, 1.414, 254.31, 0.802},
      {12620, 60, 0.86, 0.86, 2.0, 2.0, 180, 0.5},      {12620, 90, 0.71, 0.71, 1.414, 1.414, 254.31, 0.802},
      {12620, 120, 0.5, 0.5, 1.154, 1.154, 312, 0.956}, {12621, 0, 0.34, 0.34, 1.065, 1.065, 338.24, 0.99},
  };
  for (const Row& row : kRows) {
    // 12621 is matched by the standard alone, whatever Alfa holds.
    if (row.gost != p.Gost || (row.gost != 12621 && row.alfa != p.Alfa)) continue;
    const double Dp = D + sgn * row.kD * s, dp = d + sgn * row.kd * s;
    Blank b{};
    if (row.gost == 12619) {
      const double Rp = r + sgn * 0.5 * s;
      // With the defaults Dp = 219 - 4 = 215 and Rp = 40 - 2 = 38, so Dz = 60 + 1.92 · 215 + 1.05
      // · 38 = 512.7.
      b.Dz = 2 * h + row.kDz * Dp + (row.alfa == 60 ? 1.05 : 1.57) * Rp;
    } else {
      b.Dz = row.kDz * Dp;
    }
    // With d = 0 and a given outer diameter this is negative (dp = -0.86 · 4 = -3.44), so dz has a
    // meaning only when d is set.
    b.dz = row.kdz * dp;
    b.phi = row.phi;
    // The factor is close to (1 - cos(phi / 2)) / 2, a sector's height as a share of its diameter:
    // 254.31 degrees gives 0.802.
    b.Hz = row.kHz * b.Dz;
    return b;
  }
  return std::nullopt;
}

std::optional<double> Bottom126X78::BlankMass() const {
  const auto b = GetBlank();
  if (!b) return std::nullopt;
  const double ring = 0.785 * (b->Dz * b->Dz - b->dz * b->dz) * b->phi / 360;
  double area = std::fabs(p.d) > kConeTolerance ? ring : 0.785 * b->Dz * b->Dz * b->phi / 360;
  // The closed base is a disc of its diameter (an area, not the diameter's length).
  if (p.Gost == 12621) area = ring + 0.785 * double(p.d) * p.d;
  // mm² · mm · 1e-9 gives m³, then kg at 7850 kg/m³. The defaults have an area of 0.785 · 512.7² /
  // 2, about 103173 mm², and so about 3.24 kg.
  return area * 1e-9 * p.s * 7850;
}

int Bottom126X78::GetMenuId() const {
  return GetView() == 8 || GetView() == 9 ? ids::kConeBlankContextMenu : ids::kConeContextMenu;
}

// In the blank views, or without a contour, pos keeps the caller's values and the result is still
// true. Any base other than 0 gets the outer apex edge.
bool Bottom126X78::GetBasePos(int base, BasePos& pos) const {
  if (GetView() == 8 || GetView() == 9) return true;
  const auto c = GetContour();
  if (!c) return true;
  pos.y = base == 0 ? (p.Gost == 12619 ? c->P[7].y : c->P[3].y) : c->P[1].y;
  return true;
}

bool Bottom126X78::SizesDrawable() const {
  const auto c = GetContour();
  if (!c) return false;  // a damaged standard
  // Only the diameter in use is tested, since the other one is normally 0.
  for (float v : {p.s, ByInner() ? p.Dv : p.Dn})
    if (!std::isfinite(v) || !(v > 0)) return false;
  // The half angle must stay strictly between 0 and 90 degrees for the tangents and the divisions
  // by them.
  if (!(p.Alfa > 0 && p.Alfa < 180) || !std::isfinite(p.d) || p.d < 0) return false;
  // C.x > 0 means that r is smaller than the inner radius; otherwise the knuckle would reach
  // across the axis into its mirror image.
  if (p.Gost == 12619 && (!std::isfinite(p.r) || !(p.r > 0) || !std::isfinite(p.h) || p.h < 0 || !(c->C.x > 0))) return false;
  // The wall must reach from the hole to the rim.
  if (!(c->P[3].x > c->P[0].x)) return false;
  // A 12619 head of 120 degrees, for example, has a contour but no blank row, so only its blank
  // views are refused.
  if ((GetView() == 8 || GetView() == 9) && !GetBlank()) return false;
  if (GetView() == 1 || GetView() == 14) return std::isfinite(p.HatchAngle) && std::isfinite(p.HatchStep) && p.HatchStep > 0;
  return true;
}

// ---- Tables ----

bool Bottom126X78::OpenTables() {
  if (!ConnectTable(kConeTable)) return false;
  // The field order here is the byte order of a row in p. RInt and RFloat name no relation, so
  // each definition is finished with EndRelation before the next begins.
  rowRelation_ = dt::Relation(db_);
  dt::RInt("Gost", 4);
  dt::RInt("Alfa", 4);
  for (const char* name : {"Dv", "Dn", "H", "d", "r", "h", "s", "F", "V", "m"}) dt::RFloat(name);
  dt::EndRelation();
  if (!dt::DoStatement(db_, rowRelation_, "")) return false;
  listRelation_ = dt::Relation(db_);
  dt::RInt("Gost", 4);
  dt::RInt("Alfa", 4);
  for (const char* name : {"Dv", "Dn", "d", "h", "s"}) dt::RFloat(name);
  dt::EndRelation();
  // The numbers are column positions in the order above: H (5), r (7) and F, V, m (10 to 12) are
  // skipped. The selection must match ConeListRow field by field.
  return dt::DoStatement(db_, listRelation_, "1 2 3 4 6 8 9");
}

// Also includes the standard and the angle, because the same diameter can occur under several of
// them.
std::string Bottom126X78::DiameterCondition(double diameter) const {
  return "Gost=" + std::to_string(p.Gost) + " && Alfa=" + std::to_string(p.Alfa) + " && " +
         ConditionTerm(ByInner() ? "Dv" : "Dn", diameter);
}

// Takes the first row that matches. Reading into a copy keeps p whole when there is none.
bool Bottom126X78::ReadRowInto(const std::string& condition) {
  if (db_ == 0 || !dt::Condition(db_, rowRelation_, condition)) return false;
  ConicalHeadParams row = p;
  if (dt::ReadRecord(db_, rowRelation_, &row, kConeRowBytes) <= 0) return false;
  std::memcpy(&p, &row, kConeRowBytes);
  return true;
}

void Bottom126X78::LookupByThickness() {
  // The row brings its own d, so the hole is saved before the read. For 12621 the table's value
  // stays, as d is the closed base there.
  const float hole = p.d;
  if (ReadRowInto(DiameterCondition(ByInner() ? p.Dv : p.Dn) + " && " + ConditionTerm("s", p.s)) && p.Gost != 12621)
    p.d = hole;  // the hole is the user's
}

// Here h picks the row, and s follows from the table along with the other sizes.
void Bottom126X78::LookupByFlange() {
  const float hole = p.d;
  if (ReadRowInto(DiameterCondition(ByInner() ? p.Dv : p.Dn) + " && " + ConditionTerm("h", p.h)) && p.Gost != 12621)
    p.d = hole;
}

// Copes with a diameter that is not in the table. It stops at the first larger one, so it relies
// on rows in ascending order of diameter.
void Bottom126X78::LookupNearest() {
  const bool inner = ByInner();
  // Requiring 0 in the other diameter keeps out the rows of heads given the other way.
  const std::string kind = "Gost=" + std::to_string(p.Gost) + " && Alfa=" + std::to_string(p.Alfa) + " && " +
                           ConditionTerm(inner ? "Dn" : "Dv", 0);
  if (db_ == 0 || !dt::Condition(db_, rowRelation_, kind)) return;
  // The wanted values are saved first because take() overwrites them in p.
  const double wanted = inner ? p.Dv : p.Dn;
  const float thickness = p.s, hole = p.d;
  ConicalHeadParams row = p;
  auto diameter = [inner](const ConicalHeadParams& r) { return double(inner ? r.Dv : r.Dn); };
  auto take = [&](const ConicalHeadParams& r) {
    std::memcpy(&p, &r, kConeRowBytes);
    // A row with d = 0 prescribes no hole, so the earlier one is kept.
    if (std::fabs(p.d) < kConeTolerance) p.d = hole;
  };
  if (dt::ReadRecord(db_, rowRelation_, &row, kConeRowBytes) <= 0) return;
  double c = diameter(row);
  // Nothing smaller is on offer, so the first diameter is taken, preferably in the current
  // thickness. The narrower condition replaces the one of the scan, which is why this branch
  // returns.
  if (c > wanted || std::fabs(c - wanted) < kConeTolerance) {
    ConicalHeadParams exact = row;
    const std::string condition = "Gost=" + std::to_string(p.Gost) + " && Alfa=" + std::to_string(p.Alfa) + " && " +
                                  ConditionTerm(inner ? "Dv" : "Dn", c) + " && " + ConditionTerm("s", thickness);
    if (dt::Condition(db_, rowRelation_, condition) && dt::ReadRecord(db_, rowRelation_, &exact, kConeRowBytes) > 0)
      row = exact;
    take(row);
    return;
  }
  // The first row is a candidate too; then the largest diameter not above the wanted one.
  take(row);
  double previous = c;
  while (dt::ReadRecord(db_, rowRelation_, &row, kConeRowBytes) > 0) {
    c = diameter(row);
    if (c > wanted + kConeTolerance) break;
    // A new diameter is taken with its first row, and a later row replaces it only if its
    // thickness matches. Wanting 219 with s = 4, rows 159/4, 219/3, 219/4, 219/5, 273/4 leave
    // 219/4.
    if (std::fabs(c - previous) > kConeTolerance || std::fabs(row.s - thickness) < kConeTolerance) take(row);
    previous = c;
  }
}

namespace {

// The values of one column of the list relation's rows under a condition, each once in a row.
std::vector<std::string> ConeList(dt::reference db, dt::reference relation, const std::string& condition,
                                  double (*value)(const ConeListRow&), bool integer) {
  std::vector<std::string> out;
  if (db == 0 || !dt::Condition(db, relation, condition)) return out;
  ConeListRow row{};
  // A leading value of 0 is not listed. Only neighbours are compared, so 3, 3, 4, 3 gives 3, 4, 3;
  // a list without repeats needs rows sorted by this column.
  double last = 0;
  while (dt::ReadRecord(db, relation, &row, sizeof row) > 0) {
    const double v = value(row);
    if (std::fabs(v - last) > kConeTolerance) out.push_back(integer ? std::to_string(static_cast<int>(v)) : DoubleToStr(v));
    last = v;
  }
  return out;
}

}  // namespace

std::vector<std::string> Bottom126X78::Angles() const {
  return ConeList(db_, listRelation_, "Gost=" + std::to_string(p.Gost), [](const ConeListRow& r) { return double(r.Alfa); },
                  true);
}

std::vector<std::string> Bottom126X78::Diameters() const {
  const bool inner = ByInner();
  const std::string condition = "Gost=" + std::to_string(p.Gost) + " && Alfa=" + std::to_string(p.Alfa) + " && " +
                                ConditionTerm(inner ? "Dn" : "Dv", 0);
  // The unary plus turns each lambda into a plain function pointer, the type ConeList takes.
  return ConeList(db_, listRelation_, condition,
                  inner ? +[](const ConeListRow& r) { return double(r.Dv); } : +[](const ConeListRow& r) { return double(r.Dn); },
                  false);
}

std::vector<std::string> Bottom126X78::Thicknesses() const {
  return ConeList(db_, listRelation_, DiameterCondition(ByInner() ? p.Dv : p.Dn), [](const ConeListRow& r) { return double(r.s); },
                  false);
}

std::vector<std::string> Bottom126X78::FlangeHeights() const {
  return ConeList(db_, listRelation_, DiameterCondition(ByInner() ? p.Dv : p.Dn), [](const ConeListRow& r) { return double(r.h); },
                  false);
}

// ---- Drawing ----

void Bottom126X78::DrawMain(Canvas& canvas, const Contour& c) const {
  // Draws the outside only. The right arc turns counterclockwise from the cone to the flange, and
  // its mirror image turns the other way.
  const Pt* P = c.P;
  const double r = p.r, s = p.s;
  canvas.Line(P[1], Mirrored(P[1]), kStyleMain);
  canvas.Line(P[1], P[2], kStyleMain);
  canvas.Line(Mirrored(P[1]), Mirrored(P[2]), kStyleMain);
  if (p.Gost == 12619) {
    canvas.CircArc({c.C, r + s, P[2], P[5], 1, kStyleMain});
    canvas.CircArc({Mirrored(c.C), r + s, Mirrored(P[2]), Mirrored(P[5]), -1, kStyleMain});
    canvas.Line(P[5], P[6], kStyleMain);
    canvas.Line(Mirrored(P[5]), Mirrored(P[6]), kStyleMain);
    canvas.Line(P[6], Mirrored(P[6]), kStyleMain);
  } else {
    canvas.Line(P[2], P[3], kStyleMain);
    canvas.Line(Mirrored(P[2]), Mirrored(P[3]), kStyleMain);
    canvas.Line(P[3], Mirrored(P[3]), kStyleMain);
  }
  const double top = p.Gost == 12619 ? P[7].y : P[3].y;
  if (GetAxis()) canvas.Line({0, -s * std::sin(p.Alfa / 2.0 * kConeRad) - 2}, {0, top + 2}, kStyleAxis);
  // Labels 1 and 2 stand at the heights GetBasePos gives for bases 0 and 1.
  if (!DrawingElement()) {
    canvas.PointMark({0, top}, kStylePointMark);
    canvas.Line({0, top + 20}, {0, top + 20.01}, kStyleAxis);
    canvas.Text({5, top + 5}, 8, "1");
    canvas.PointMark({0, P[1].y}, kStylePointMark);
    canvas.Line({0, P[1].y - 20}, {0, P[1].y - 20.01}, kStyleAxis);
    canvas.Text({-10, P[1].y - 15}, 8, "2");
  }
}

void Bottom126X78::DrawSection(Canvas& canvas, const Contour& c) const {
  DrawMain(canvas, c);
  const Pt* P = c.P;
  const double r = p.r, s = p.s;
  const bool flanged = p.Gost == 12619;
  canvas.Line(P[0], Mirrored(P[0]), kStyleMain);
  canvas.Line(P[0], P[3], kStyleMain);
  canvas.Line(Mirrored(P[0]), Mirrored(P[3]), kStyleMain);
  canvas.Line(P[0], P[1], kStyleMain);
  canvas.Line(Mirrored(P[0]), Mirrored(P[1]), kStyleMain);
  if (flanged) {
    canvas.CircArc({c.C, r, P[3], P[4], 1, kStyleMain});
    canvas.CircArc({Mirrored(c.C), r, Mirrored(P[3]), Mirrored(P[4]), -1, kStyleMain});
    canvas.Line(P[4], P[7], kStyleMain);
    canvas.Line(Mirrored(P[4]), Mirrored(P[7]), kStyleMain);
  }
  // One wall from the hole up the inside and back down the outside (side +1 right, -1 left); walked
  // backwards when the boundary comes to it from its outer apex edge.
  auto wall = [&](double side, bool backwards) {
    auto m = [side](Pt q) { return Pt{side * q.x, q.y}; };
    const int turn = side > 0 ? 1 : -1;
    std::vector<CircularArc> pieces;  // a line is an arc of radius 0
    auto line = [&](Pt a, Pt b) { pieces.push_back({{}, 0, a, b, 0, kStyleMain}); };
    line(m(P[0]), m(P[3]));
    if (flanged) {
      pieces.push_back({m(c.C), r, m(P[3]), m(P[4]), turn, kStyleMain});
      line(m(P[4]), m(P[7]));
      line(m(P[7]), m(P[6]));
      line(m(P[6]), m(P[5]));
      // The outer arc is walked down from P5 to P2, against the turn of the inner one.
      pieces.push_back({m(c.C), r + s, m(P[5]), m(P[2]), -turn, kStyleMain});
    } else {
      line(m(P[3]), m(P[2]));
    }
    line(m(P[2]), m(P[1]));
    // Reversing a path takes the order of the pieces, the ends of each piece and the sign of its
    // turn; leaving one out would break the chain. Lines have turn 0 and keep it.
    if (backwards) {
      std::reverse(pieces.begin(), pieces.end());
      for (CircularArc& piece : pieces) {
        std::swap(piece.from, piece.to);
        piece.direction = -piece.direction;
      }
    }
    for (const CircularArc& piece : pieces) {
      if (piece.r > 0) canvas.CircArc(piece);
      else canvas.Line(piece.from, piece.to, kStyleMain);
    }
  };
  canvas.BeginHatch(p.HatchAngle, p.HatchStep);
  if (p.Gost == 12621) {
    // Both walls and the closed base: one region.
    wall(1, false);
    // The first wall ends at P1; the path crosses the base, climbs the left wall from its outer
    // side and returns to P0, which closes one loop.
    canvas.Line(P[1], Mirrored(P[1]), kStyleMain);
    wall(-1, true);
    canvas.Line(Mirrored(P[0]), P[0], kStyleMain);
  } else {
    // Each wall ends at its own P1 and a short line back to P0 closes it, so the hole between the
    // two regions stays unhatched.
    wall(1, false);
    canvas.Line(P[1], P[0], kStyleMain);
    wall(-1, false);
    canvas.Line(Mirrored(P[1]), Mirrored(P[0]), kStyleMain);
  }
  canvas.EndHatch();
}

void Bottom126X78::DrawSectionSizes(Canvas& canvas, const Contour& c) const {
  DrawSection(canvas, c);
  const Pt* P = c.P;
  // In the document the dimensions show measured values; the preview shows letters, because its
  // sizes are samples.
  const bool doc = !inPreview_, inner = ByInner();
  const double a = p.Alfa / 2.0, s = p.s;
  auto dim = [&](bool vertical, Pt p1, Pt p2, double offset, const char* text, bool diameter, int p11 = 0) {
    LinearDim d = DimBetween(vertical, p1, p2, offset, vertical && !doc ? 2 : 1);
    d.p11 = p11;
    d.MeasuredOr(doc, text);
    d.textArgument = doc && diameter ? 1 : 0;
    canvas.Dimension(d);
  };
  dim(false, P[0], Mirrored(P[0]), P[1].y - (doc ? 10 : 20), "d", true);
  // The wall at the middle of the inner generatrix, normal to it.
  const Pt M{(P[0].x + P[3].x) / 2, P[0].y + ((P[0].x + P[3].x) / 2 - P[0].x) * std::tan((90 - a) * kConeRad)};
  // Runs from the left wall's inner face to the point s away along the normal, so the aligned
  // dimension measures the thickness itself.
  LinearDim wall;
  wall.aligned = true;
  wall.p1 = Mirrored(M);
  wall.p2 = Mirrored(Along(M, s, -a));
  wall.arrows = 2;
  wall.measured = doc;
  if (!doc) wall.text = "s";
  canvas.Dimension(wall);
  // Distance from the cone's apex to a point a third of the way up the inner wall. With Alfa = 90,
  // P0.x = 10 and P3.x = 25 it is 45 / (3 · 0.707) = 21.2, and the apex lies at y = -10.
  const double rho = (2 * P[0].x + P[3].x) / (3 * std::sin(a * kConeRad));
  AngleDim apex;
  apex.centre = {0, -P[0].x / std::tan(a * kConeRad)};
  apex.radius = (rho > 0 ? rho : 20) * DimensionScale(doc);
  apex.a1 = 90 - a;
  apex.a2 = 90 + a;
  apex.measured = doc;
  if (!doc) apex.text = p.Gost == 12621 ? "A" : "        A";
  canvas.Angle(apex);
  const char* diameterText = inner ? "Dв" : "Dн";
  if (p.Gost == 12619) {
    // A short flange height in the sheet tells the host so (drawing byte 9).
    dim(true, P[6], P[5], 10, "h", false, doc && p.h * DimensionScale(doc) <= 20 ? 1 : 0);
    RadiusDim knuckle;
    knuckle.centre = Mirrored(c.C);
    knuckle.r = p.r;
    knuckle.angle = 200;
    knuckle.measured = doc;
    if (!doc) knuckle.text = "r";
    canvas.Radius(knuckle);
    for (Pt d : {Pt{2, 0}, Pt{-2, 0}, Pt{0, 2}, Pt{0, -2}})
      canvas.Line(Mirrored(c.C), {-c.C.x + d.x, c.C.y + d.y}, kStyleAxis);
    // P5 is level with P4, so it serves as the upper end for inner and outer heights alike.
    dim(true, P[5], inner ? P[0] : P[1], 10, "H", false);
    dim(false, inner ? P[7] : P[6], Mirrored(inner ? P[7] : P[6]), doc ? 10 : 20, diameterText, true);
  } else {
    // L is the height of the unscaled angle arc's top, Y that of the open end. For a head given by
    // Dn in the document, L = 24 and Y = 15 give an offset of 24 - 15 + 10 = 19, which clears the
    // arc.
    const double L = rho - P[0].x / std::tan(a * kConeRad), Y = P[3].y;
    double offset = 20;
    if (doc) offset = inner ? (L + 10 >= Y ? L - Y + 10 : 10) : (Y > L ? 10 : L - Y + 10);
    dim(false, inner ? P[3] : P[2], Mirrored(inner ? P[3] : P[2]), offset, diameterText, true);
    dim(true, P[3], inner ? P[0] : P[1], 10, "H", false);
  }
}

void Bottom126X78::DrawBlank(Canvas& canvas, bool sizes) const {
  const auto b = GetBlank();
  if (!b) return;
  // The sector is symmetric about the vertical axis. F is 90 + phi / 2 less a full turn: phi = 180
  // gives E = 0 and F = -180, the upper half.
  const double R = b->Dz / 2, E = 90 - b->phi / 2, F = b->phi / 2 - 270;
  const bool hole = std::fabs(p.d) > kConeTolerance;
  // With a radius of 0 both straight edges run to the centre.
  const double ri = hole ? b->dz / 2 : 0;
  canvas.CircArc({{0, 0}, R, Along({0, 0}, R, E), Along({0, 0}, R, F), 1, kStyleMain});
  if (hole) canvas.CircArc({{0, 0}, ri, Along({0, 0}, ri, E), Along({0, 0}, ri, F), 1, kStyleMain});
  canvas.Line(Along({0, 0}, R, E), Along({0, 0}, ri, E), kStyleMain);
  canvas.Line(Along({0, 0}, R, F), Along({0, 0}, ri, F), kStyleMain);
  if (sizes) {
    const bool doc = !inPreview_;
    LinearDim height;
    height.vertical = true;
    height.p1 = {0, R};
    // The left lower corner of the sector, where R - Hz equals R · sin E up to rounding of the
    // table factors.
    height.p2 = {-R * std::cos(E * kConeRad), R - b->Hz};
    height.offset = doc ? -R * DimensionScale(doc) - 10 : -R - 10;
    height.arrows = doc ? 1 : 2;
    height.measured = doc;
    canvas.Dimension(height);
    LinearDim across;
    across.p1 = {-R, 0};
    across.p2 = {R, 0};
    across.offset = R - b->Hz - 20;
    across.measured = doc;
    across.textArgument = doc ? 1 : 0;
    canvas.Dimension(across);
    if (hole) {
      LinearDim inside = across;
      inside.p1 = {-ri, 0};
      inside.p2 = {ri, 0};
      inside.offset = R - b->Hz - 10;
      canvas.Dimension(inside);
    }
    AngleDim sector;
    // Halfway between the inner and outer radii, or at half the outer radius when there is no
    // hole.
    sector.radius = (b->Dz + (hole ? b->dz : 0)) / 4;
    sector.a1 = E;
    sector.a2 = F;
    sector.measured = doc;
    canvas.Angle(sector);
  }
  if (GetAxis()) {
    canvas.Line({0, R - b->Hz - 2}, {0, 0}, kStyleAxis);
    canvas.Line({0, 0}, {0, R + 2}, kStyleAxis);
    canvas.Line({-R - 2, 0}, {0, 0}, kStyleAxis);
    canvas.Line({0, 0}, {R + 2, 0}, kStyleAxis);
  }
}

void Bottom126X78::Draw(Canvas& canvas, int view) const {
  if (view == 8 || view == 9) {
    DrawBlank(canvas, view == 9);
    return;
  }
  // A standard without a contour draws nothing; views not named here get the main view.
  const auto c = GetContour();
  if (!c) return;
  if (view == 1) DrawSection(canvas, *c);
  else if (view == 14) DrawSectionSizes(canvas, *c);
  else DrawMain(canvas, *c);
}

void Bottom126X78::DrawPreview(Canvas& canvas, int view) {
  DrawSample(canvas, view, [&] {
    if (view == 14) {
      // The dimensioned preview keeps the kind of diameter, because its label depends on it; the
      // other views always use an inner one.
      p.Dv = p.Dv != 0 ? 50 : 0;
      p.Dn = p.Dn != 0 ? 50 : 0;
    } else {
      p.Dv = 50;
      p.Dn = 0;
    }
    p.s = 3;
    p.HatchAngle = 30;
    p.HatchStep = 2;
    const float hole = std::fabs(p.d) > kConeTolerance ? 20.0f : 0.0f;
    if (view == 8 || view == 9) {
      // This pair has a row in the blank table, so the blank's preview does not depend on the
      // chosen standard.
      p.Gost = 12620;
      p.Alfa = 90;
      p.h = 0;
      p.H = 20;
      p.r = 0;
      p.d = hole;
    } else if (p.Gost == 12619) {
      p.Alfa = 90;
      p.h = 10;
      p.H = 30;
      // Still fits the sample: ri is 25 by inner diameter and 22 by outer, which puts the
      // knuckle's centre at x = 5 or 2.
      p.r = 20;
      p.d = hole;
    } else if (p.Gost == 12620) {
      p.Alfa = 90;
      p.H = 25;
      p.d = hole;
    } else {
      p.H = 10;
      p.d = 20;
    }
  }, true);
}

std::string Bottom126X78::SpcName() const {
  // This form leaves the angle out. The defaults take the other one and give "Днище 60-219-4 ГОСТ
  // 12619-78".
  if (ByInner() && p.Gost == 12621) return platform::Sprintf("Днище %1.0f-%1.0f ГОСТ 12621-78", double(p.Dv), double(p.s));
  return platform::Sprintf("Днище %i-%1.0f-%1.0f ГОСТ %i-78", int(p.Alfa), double(ByInner() ? p.Dv : p.Dn), double(p.s),
                           int(p.Gost));
}

bool Bottom126X78::FillSpc(SpcTexts& out) const {
  out.name = SpcName();
  // Uses CalcMass, which starts at 0, and not the table's m.
  out.mass = DoubleToStr(p.CalcMass);
  return true;
}

}  // namespace ziru

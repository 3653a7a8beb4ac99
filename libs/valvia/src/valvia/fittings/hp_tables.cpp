/*
 * Looks up grades, pressures and end preparations in two tables, and works out the rounded corners
 * that the drawings need. Both table classes get their relation handle in Open and answer nothing
 * while it is 0, so Open has to succeed before a lookup. On the geometry side MeetLines finds the
 * corner of two lines, and DrawKnee rounds it with MakeKneeFillet.
 */
#include "valvia/fittings/hp_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "valvia/base/number_text.h"
#include "hostapi/draw.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kHpGradeChars = 25;
constexpr int kHpEndColumns = 7;

#pragma pack(push, 1)
// Filled by raw copy, so the fields must keep the order and widths of the columns added in
// HpGradeTable::Open. Packing puts i at offset 26, right after the text; default alignment would
// move it to 28.
struct HpGradeRow {
  char bs[kHpGradeChars + 1];
  float i, py, pp;
};
#pragma pack(pop)

double HpRad(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

bool HpGradeTable::Open() {
  if (!table_->Connect("22790.loa")) return false;
  rel_ = table_->AddRelation([] {
    dt::RChar("BS", kHpGradeChars + 1);
    for (const char* c : {"i", "Py", "Pp"}) dt::RFloat(c);
  });
  return rel_ != 0;
}

std::vector<std::string> HpGradeTable::GradesOf(float execution) {
  std::vector<std::string> out;
  if (!rel_) return out;
  for (const auto& bytes :
       ReadRows(table_->Db(), rel_, platform::Sprintf("i = %g", double{execution}), sizeof(HpGradeRow))) {
    HpGradeRow row{};
    std::memcpy(&row, bytes.data(), sizeof row);
    const std::string grade = ReadFixed(row.bs, sizeof row.bs);
    // A grade with several rows is listed once, at the place of its first row.
    if (std::find(out.begin(), out.end(), grade) == out.end()) out.push_back(grade);
  }
  return out;
}

bool HpGradeTable::Pressures(const std::string& grade, float execution, float& py, float& pp) {
  if (!rel_) return false;
  HpGradeRow row{};
  const std::string condition = "BS = " + dt::ConditionText(grade) + platform::Sprintf(" && i = %g", double{execution});
  if (!SetCondition(table_->Db(), rel_, condition) || !ReadRow(table_->Db(), rel_, &row, sizeof row)) return false;
  py = row.py;
  pp = row.pp;
  return true;
}

bool HpEndPrepTable::Open() {
  if (!table_->Connect("Разделка_концов_труб.loa")) return false;
  rel_ = table_->AddRelation([] {
    for (const char* c : {"Dy", "i", "d0", "nd0", "t", "D", "s"}) dt::RFloat(c);
  });
  return rel_ != 0;
}

// Loads the candidates first, then picks one by distance. The columns are used by position: 2 is
// d0, 4 is t, 5 is D and 6 is s, so the order in Open must not change.
bool HpEndPrepTable::Choose(float dy, float execution, float outer, float bore, float& d0, std::int32_t& kind) {
  if (!rel_ || !ResetRelation(table_->Db(), rel_)) return false;
  const auto rows = ReadRealRows(table_->Db(), rel_,
                                 platform::Sprintf("Dy = %g && i = %g", double{dy}, double{execution}), kHpEndColumns);
  if (rows.empty()) return false;
  // Half the difference of the diameters: outer 11 and bore 6 give a wall of 2.5.
  const double wall = (double{outer} - bore) / 2;
  std::size_t best = 0;
  double e1 = std::fabs(double{outer} - rows[0][5]), e2 = std::fabs(wall - rows[0][6]);
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const double a = std::fabs(double{outer} - rows[k][5]), b = std::fabs(wall - rows[k][6]);
    // The wall decides only between equal diameter distances, and a full tie keeps the earlier
    // row. For outer 25, a row with D 24 beats one with D 27 whatever their walls.
    if (a < e1 || (a == e1 && b < e2)) {
      best = k;
      e1 = a;
      e2 = b;
    }
  }
  d0 = rows[best][2];
  kind = static_cast<std::int32_t>(std::trunc(rows[best][4]));
  return true;
}

bool MeetLines(double px, double py, double a, double qx, double qy, double b, double& x, double& y) {
  const double ux = std::cos(HpRad(a)), uy = std::sin(HpRad(a));
  const double vx = std::cos(HpRad(b)), vy = std::sin(HpRad(b));
  // This equals sin(a - b), so the limit below measures how nearly parallel the lines are. From
  // (0, 0) at 90 degrees and (5, 3) at 0 degrees it is 1, t becomes 3 and the lines meet at (0,
  // 3).
  const double det = ux * (-vy) - uy * (-vx);
  if (std::fabs(det) < 1e-12) return false;
  const double t = ((qx - px) * (-vy) - (qy - py) * (-vx)) / det;
  x = px + t * ux;
  y = py + t * uy;
  return true;
}

bool MakeKneeFillet(double px, double py, double qx, double qy, double nx, double ny, double radius, KneeFillet& out) {
  const double lp = std::hypot(px - nx, py - ny), lq = std::hypot(qx - nx, qy - ny);
  if (lp < 1e-12 || lq < 1e-12) return false;
  const double ux = (px - nx) / lp, uy = (py - ny) / lp, vx = (qx - nx) / lq, vy = (qy - ny) / lq;
  // Rounding can push the product just past 1, where acos would return NaN.
  const double cosA = std::clamp(ux * vx + uy * vy, -1.0, 1.0);
  const double half = std::acos(cosA) / 2;
  // Rejects a knee folded onto itself and a straight one; in the straight case the bisector below
  // would have zero length.
  if (half < 1e-9 || half > std::numbers::pi / 2 - 1e-9) return false;
  // With a right angle at N and radius 4, half is 45 degrees: the tangent points lie 4 from N and
  // the centre about 5.66.
  const double along = radius / std::tan(half);
  if (along > lp + 1e-9 || along > lq + 1e-9) return false;
  double bx = ux + vx, by = uy + vy;
  const double lb = std::hypot(bx, by);
  bx /= lb, by /= lb;
  const double toCentre = radius / std::sin(half);
  out.t1x = nx + ux * along, out.t1y = ny + uy * along;
  out.t2x = nx + vx * along, out.t2y = ny + vy * along;
  out.cx = nx + bx * toCentre, out.cy = ny + by * toCentre;
  // The arc spans less than 180 degrees, so the sign of this cross product is enough to tell the
  // short way round.
  const double cross = (out.t1x - out.cx) * (out.t2y - out.cy) - (out.t1y - out.cy) * (out.t2x - out.cx);
  out.direction = cross >= 0 ? 1 : -1;
  return true;
}

void DrawKnee(double px, double py, double qx, double qy, double nx, double ny, double radius, int style) {
  KneeFillet f{};
  if (!MakeKneeFillet(px, py, qx, qy, nx, ny, radius, f)) {
    dt::LineSeg(px, py, nx, ny, style);
    dt::LineSeg(qx, qy, nx, ny, style);
    return;
  }
  dt::LineSeg(px, py, f.t1x, f.t1y, style);
  dt::LineSeg(qx, qy, f.t2x, f.t2y, style);
  dt::ArcByPoint(f.cx, f.cy, radius, f.t1x, f.t1y, f.t2x, f.t2y, f.direction, style);
}

}  // namespace valvia

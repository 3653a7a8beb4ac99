/*
 * Keeps the sizes of an elliptic head, fills them from a table and draws its outline, section and
 * dimensions. The head is given by either its outer or its inner diameter with the other one set
 * to 0, and R, H and R0 turn both kinds into the same outer geometry for the checks and the
 * drawing. Lookups replace the shared p with the first row found, going from strict conditions to
 * looser ones. The lists read a second, shorter relation that OpenTables sets up along with the
 * full one.
 */
#include "ziru/heads/bottom6533.h"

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

constexpr const char* kTableFile = "6533.loa";
// Column positions of the two diameters, s and h; the unnamed fourth column is skipped. The order
// must match ListRow.
constexpr const char* kListStatement = "1 2 3 5";
constexpr double kTolerance = 0.0001;

// The list relation's row: {outer diameter, inner diameter, s, hv}.
struct ListRow {
  // The first column, named "Dv" in the relation, is read as the outer diameter and "Dn" as the
  // inner one. The conditions below follow the same pairing.
  float outer, inner, s, h;
};
static_assert(sizeof(ListRow) == 16);

std::string Term(const char* column, double value) { return ConditionTerm(column, value); }

}  // namespace

Bottom6533::Bottom6533() { InitParams(); }


void Bottom6533::InitParams() {
  p = {};
  p.Dout = 0;
  p.Din = 250;
  p.s = 4;
  p.h1 = 25;
  p.hv = 62;
  p.Dblank = 0;
  p.F = 0.09f;
  p.V = 3.3f;
  p.M = 2.8f;
  p.HatchAngle = 45;
  p.HatchStep = 2;
}

// The defaults Din = 250, s = 4, hv = 62 give R = 129, H = 66 and R0 = 125: inner sizes grow by
// the wall, outer sizes are used as they are.
double Bottom6533::R() const { return GivenByOuter() ? p.Dout / 2.0 : p.Din / 2.0 + p.s; }
double Bottom6533::H() const { return GivenByOuter() ? double(p.hv) : double(p.hv) + p.s; }
double Bottom6533::R0() const { return GivenByOuter() ? p.Dout / 2.0 : p.Din / 2.0; }

int Bottom6533::GetMenuId() const { return ids::kHeadContextMenu; }

bool Bottom6533::GetBasePos(int base, BasePos& pos) const {
  if (!CanView(GetView())) return true;
  // The outer top of the head: 25 + 62 + 4 = 91 with the defaults. An outer hv already includes
  // the wall.
  if (base == 1) pos.y = p.Din >= 1.0f ? double(p.h1) + p.hv + p.s : double(p.h1) + p.hv;
  else pos.y = 0;
  return true;
}

bool Bottom6533::SizesDrawable() const {
  // Only the diameter that defines the head is tested, as the other one is 0.
  const float sizes[] = {p.s, p.h1, p.hv, GivenByOuter() ? p.Dout : p.Din};
  for (float v : sizes)
    if (!std::isfinite(v) || !(v > 0)) return false;
  // The wall must leave an inner contour.
  if (!(R() - p.s > 0) || !(H() - p.s > 0)) return false;
  if (GetView() == 1 || GetView() == 14) return std::isfinite(p.HatchAngle) && std::isfinite(p.HatchStep) && p.HatchStep > 0;
  return true;
}

// ---- Tables ----

bool Bottom6533::OpenTables() {
  if (!ConnectTable(kTableFile)) return false;
  listRelation_ = dt::Relation(db_);
  for (const char* name : {"Dv", "Dn", "s", "h"}) dt::RFloat(name);
  dt::EndRelation();
  if (!dt::DoStatement(db_, listRelation_, kListStatement)) return false;
  rowRelation_ = dt::Relation(db_);
  // Nine floats make the 36 bytes that Search reads. Only columns used in conditions have names,
  // but the rest must be declared to keep the positions.
  for (const char* name : {"Dv", "Dn", "s", "", "h", "", "", "", ""}) dt::RFloat(name);
  dt::EndRelation();
  return dt::DoStatement(db_, rowRelation_, "");
}

void Bottom6533::Search(const std::vector<std::string>& conditions) {
  if (db_ == 0) return;
  for (const std::string& condition : conditions) {
    // A condition that cannot be set ends the search, while one that finds no row lets the next be
    // tried.
    if (!dt::Condition(db_, rowRelation_, condition)) return;
    // Starting from p keeps the fields behind the 36 bytes, and p stays unchanged if no row is
    // found.
    EllipticHeadParams buffer = p;
    if (dt::ReadRecord(db_, rowRelation_, &buffer, 36) > 0) {
      p = buffer;
      return;
    }
  }
}

void Bottom6533::LookupHead(float D, float S, bool inner) {
  if (!(D > kTolerance)) return;  // a diameter of 0 would match the rows of the other kind
  const char* d = inner ? "Dn" : "Dv";
  // Height is given up first, then thickness; the diameter is never relaxed.
  Search({Term(d, D) + " && " + Term("s", S) + " && " + Term("h", p.hv), Term(d, D) + " && " + Term("s", S),
          Term(d, D)});
}

void Bottom6533::LookupByHeight(float D, float S, bool inner) {
  if (!(D > kTolerance)) return;  // a diameter of 0 would match the rows of the other kind
  const char* d = inner ? "Dn" : "Dv";
  // The height is held here, so it is the thickness that may change.
  Search({Term(d, D) + " && " + Term("s", S) + " && " + Term("h", p.hv), Term(d, D) + " && " + Term("h", p.hv)});
}

void Bottom6533::LookupByDiameter(float D, float S, bool inner) {
  if (!(D > kTolerance)) return;  // a diameter of 0 would match the rows of the other kind
  const char* d = inner ? "Dn" : "Dv";
  // Height takes no part, so the row found sets it anew.
  Search({Term(d, D) + " && " + Term("s", S), Term(d, D)});
}

std::vector<std::string> Bottom6533::Thicknesses(bool inner) const {
  std::vector<std::string> out;
  if (db_ == 0 || !dt::Condition(db_, listRelation_, std::string(inner ? "Dn" : "Dv") + ">0")) return out;
  const float wanted = inner ? p.Din : p.Dout;
  ListRow row{};
  while (dt::ReadRecord(db_, listRelation_, &row, sizeof row) > 0) {
    const float d = inner ? row.inner : row.outer;
    // The condition selects only the kind of head, so diameter and height are compared here.
    // Repeated thicknesses are not removed.
    if (std::fabs(d - wanted) < kTolerance && std::fabs(row.h - p.hv) < kTolerance)
      out.push_back(platform::Format("%g", row.s));
  }
  return out;
}

std::vector<std::string> Bottom6533::Diameters(bool inner) const {
  std::vector<std::string> out;
  // The statement keeps the list's last condition: all rows of the kind are asked for anew.
  if (db_ == 0 || !dt::DoStatement(db_, listRelation_, kListStatement) ||
      !dt::Condition(db_, listRelation_, std::string(inner ? "Dn" : "Dv") + ">0"))
    return out;
  ListRow row{};
  // Only the last listed value is remembered, so equal diameters must stand next to each other to
  // appear once.
  float last = 0;
  while (dt::ReadRecord(db_, listRelation_, &row, sizeof row) > 0) {
    const float d = inner ? row.inner : row.outer;
    if (std::fabs(d) > kTolerance && std::fabs(d - last) > kTolerance) {
      out.push_back(platform::Format("%g", d));
      last = d;
    }
  }
  return out;
}

std::vector<std::string> Bottom6533::Heights(bool inner) const {
  std::vector<std::string> out;
  if (db_ == 0 || !dt::Condition(db_, listRelation_, std::string(inner ? "Dn" : "Dv") + ">0")) return out;
  const float wanted = inner ? p.Din : p.Dout;
  ListRow row{};
  float last = 0;
  while (dt::ReadRecord(db_, listRelation_, &row, sizeof row) > 0) {
    const float d = inner ? row.inner : row.outer;
    if (std::fabs(d - wanted) < kTolerance && std::fabs(row.h - last) > kTolerance) {
      out.push_back(platform::Format("%g", row.h));
      last = row.h;
    }
  }
  return out;
}

// Clearing the other diameter is what changes the kind, so it comes before the lookup. If no row
// matches, D and S remain with the old height.
void Bottom6533::SwitchKind(bool inner, float D, float S) {
  if (inner) {
    p.Din = D;
    p.Dout = 0;
  } else {
    p.Dout = D;
    p.Din = 0;
  }
  p.s = S;
  LookupHead(D, S, inner);
}

// ---- Drawing ----

void Bottom6533::DrawContour(Canvas& canvas, bool boundary) const {
  const double r = R(), h = H(), h1 = p.h1, s = p.s;
  canvas.Line({r, 0}, {r, h1}, kStyleMain);
  canvas.Line({-r, 0}, {-r, h1}, kStyleMain);
  // The upper half of an ellipse with semi-axes r and h, centred where the straight flange ends.
  canvas.Arc({0, h1, r, h, 0, 0, 180, 1, kStyleMain});
  // Depends on GetView() and not on the view passed to Draw, so the two must agree for a section
  // to get its inner contour.
  if (GetView() == 1 || GetView() == 14) {
    canvas.Line({r - s, 0}, {r - s, h1}, kStyleMain);
    canvas.Line({-r + s, 0}, {-r + s, h1}, kStyleMain);
    canvas.Arc({0, h1, r - s, h - s, 0, 0, 180, 1, kStyleMain});
    if (boundary) {
      // For hatching, the wall's two ends are closed separately; a line right across would close
      // off the hollow as well.
      canvas.Line({r - s, 0}, {r, 0}, kStyleMain);
      canvas.Line({-r + s, 0}, {-r, 0}, kStyleMain);
    }
  }
  if (!boundary) canvas.Line({r, 0}, {-r, 0}, kStyleMain);
}

void Bottom6533::DrawMarks(Canvas& canvas) const {
  if (DrawingElement()) return;
  canvas.PointMark({0, 0}, kStylePointMark);
  // The height of 30 fits the preview sizes: 10 + 20 by outer diameter, 10 + 15 + 5 by inner.
  // Changing those sizes means moving this mark too.
  canvas.PointMark({0, 30}, kStylePointMark);
  canvas.Line({0, -10}, {0, -10.01}, kStyleAxis);
  canvas.Line({0, 40}, {0, 40.01}, kStyleAxis);
  canvas.Text({-7, 5}, 8, "1");
  canvas.Text({7, 35}, 8, "2");
}

void Bottom6533::DrawAxis(Canvas& canvas) const {
  if (GetAxis()) canvas.Line({0, p.h1 + H() + 2}, {0, -2}, kStyleAxis);
}

void Bottom6533::DrawSection(Canvas& canvas) const {
  DrawContour(canvas, false);
  canvas.BeginHatch(p.HatchAngle, p.HatchStep);
  // The same contour is repeated as the hatch boundary, this time without the line across the
  // opening.
  DrawContour(canvas, true);
  canvas.EndHatch();
}

void Bottom6533::DrawSectionSizes(Canvas& canvas) const {
  DrawSection(canvas);
  DrawAxis(canvas);
  const double r = R(), r0 = R0(), s = p.s, h1 = p.h1, hv = p.hv;
  const bool doc = !inPreview_;
  if (!doc) DrawMarks(canvas);
  auto dim = [&](bool vertical, Pt a, Pt b, double offset, int arrows, double height, const char* text, int arg) {
    LinearDim d = DimBetween(vertical, a, b, offset, arrows);
    d.height = height;
    d.MeasuredOr(doc, text);
    d.textArgument = arg;
    canvas.Dimension(d);
  };
  if (doc) {
    dim(false, {r0, 0}, {-r0, 0}, -30, 1, 5, "", 1);
    dim(false, {r, 0}, {r - s, 0}, -15, 2, 5, "", 0);
    dim(true, {-r, h1}, {-r, 0}, -15, 1, 5, "", 0);
    // The rise ends at the inner top for a head given by inner diameter and at the outer top
    // otherwise, since hv is measured that way.
    dim(true, {-r, h1}, {0, h1 + hv}, -35, 1, 5, "", 0);
  } else {
    dim(false, {r0, 0}, {-r0, 0}, -20, 1, 7, GivenByOuter() ? "Dн" : "Dв", 0);
    dim(false, {r, 0}, {r - s, 0}, -10, 2, 7, "S", 0);
    dim(true, {-r, 0}, {-r, h1}, -10, 2, 5, "H1", 0);
    dim(true, {-r, h1}, {0, h1 + hv}, -10, 1, 5, "Hв", 0);
  }
}

void Bottom6533::Draw(Canvas& canvas, int view) const {
  if (view == 1) {
    DrawSection(canvas);
    DrawMarks(canvas);
    DrawAxis(canvas);
  } else if (view == 14) {
    DrawSectionSizes(canvas);
  } else {
    DrawOutline(canvas);
    DrawMarks(canvas);
    DrawAxis(canvas);
  }
}

void Bottom6533::DrawPreview(Canvas& canvas, int view) {
  DrawSample(canvas, view, [&] {
    // The kind is kept, so the preview shows the matching diameter label.
    if (GivenByOuter()) {
      p.Dout = 60;
      p.Din = 0;
      p.hv = 20;
    } else {
      p.Dout = 0;
      p.Din = 50;
      p.hv = 15;
    }
    p.s = 5;
    p.h1 = 10;
    p.HatchAngle = 45;
    p.HatchStep = 3;
  });
}

std::string Bottom6533::SpcName() const {
  const double d = p.Din >= 1.0f ? p.Din : p.Dout;
  // An outer-diameter name leaves the height out. The defaults give "Днище 250-4-62 ГОСТ 6533-78".
  if (GivenByOuter()) return platform::Sprintf("Днище %g-%g ГОСТ 6533-78", d, double(p.s));
  return platform::Sprintf("Днище %g-%g-%g ГОСТ 6533-78", d, double(p.s), double(p.hv));
}

bool Bottom6533::FillSpc(SpcTexts& out) const {
  out.name = platform::Sprintf(LoadLibFormat(ids::kSpcNameFormat).c_str(), SpcName());
  // The mass is the stored p.M, not one computed from the current sizes.
  out.mass = platform::Format("%g", p.M);
  return true;
}

}  // namespace ziru

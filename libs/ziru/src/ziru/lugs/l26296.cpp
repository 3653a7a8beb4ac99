/*
 * Holds the data side of a support lug: default sizes, wall and pad geometry, table lookup, size
 * checks and specification texts. Most methods work on the one record r, which LookupRow fills
 * from the table and the geometry methods read. OpenTables must succeed before LookupRow or
 * LoadList can return anything, and the table handles may be shared between copies, with
 * ownsTables_ deciding which object deletes the database. The geometry relies on the limits that
 * SizesDrawable tests.
 */
#include "ziru/lugs/l26296.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/library_files.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "ziru/supports/support_ids.h"
#include "ziru/base/working_copy.h"
#include "ziru/draw/angles.h"

namespace ziru {
namespace {

// Loads must exceed the last listed one by more than this to count as different.
constexpr double kLugLoadStep = 0.1;
constexpr double kSteelPerMm3 = 7.85e-6;  // kg/mm³
// Items of the name column and their value kinds.
constexpr int kLugSpcExecution = 2;
constexpr int kLugSpcLoad = 4;
constexpr int kLugSpcPad = 6;

std::string LugG(double v) { return platform::Format("%g", v); }

}  // namespace

L26296::L26296() { SetDefaults(r, 1); }

L26296::~L26296() { CloseTables(); }

// Executions 4 and 3 are stored as 1 and 2, the first of their group. The pad is switched off, so
// a caller that wants it must set it afterwards.
void L26296::SetDefaults(LugRecord& rec, int execution) {
  const bool bent = execution == 1 || execution == 4;
  rec.isp = static_cast<std::int16_t>(bent ? 1 : 2);
  rec.Q = 6300, rec.L = 60;
  rec.B1 = bent ? 34 : 60, rec.B2 = 50;
  // For the second group H - h1 is the base thickness, here 99 - 95 = 4, the same as s.
  rec.h1 = bent ? 100 : 95, rec.H = bent ? 100 : 99;
  rec.c = 10, rec.e = 25, rec.s = 4, rec.d = 16, rec.t = 3;
  rec.m = bent ? 0.35f : 0.4f;
  rec.Bp = 80, rec.Hp = 135, rec.k = 8;
  rec.D = 100, rec.S = 8;
  rec.pad = 0;
  rec.hatchAngle = 45, rec.hatchStep = 2;
}

double L26296::PadMass() const { return (double(r.Hp) * r.Bp - 2.0 * r.t) * r.S * kSteelPerMm3; }

// The lug touches its bearing circle at half-width w and y = L, and the pad thickness is added to
// get back to the vessel. With L 60, D 100, w 25 and no pad this is 60 + 43.3 - 50 = 53.3. The
// root needs R of at least w.
double L26296::WallY() const {
  const double R = BearingRadius(), w = HalfWidth();
  return r.L + std::sqrt(R * R - w * w) - R + (r.pad ? double(r.S) : 0.0);
}

// Bp is measured along the arc, so half of it over R is the angle in radians: Bp 80 on R 58 gives
// about 39.5 degrees.
double L26296::PadHalfAngle() const { return r.Bp * 90.0 / (std::numbers::pi * BearingRadius()); }

// P0 to P3 lie on the bearing circle; P4 to P7 are computed only with a pad and must not be read
// without one.
L26296::WallPoints L26296::Wall() const {
  WallPoints out;
  const double R = BearingRadius(), w = HalfWidth();
  const double yc = r.L + std::sqrt(std::max(0.0, R * R - w * w));
  auto onVertical = [&](double x, double radius) {
    return Pt{x, yc - std::sqrt(std::max(0.0, radius * radius - x * x))};
  };
  out.p[0] = onVertical(0, R);
  out.p[1] = onVertical(w, R);
  out.p[2] = onVertical(r.B2 / 2.0, R);
  out.p[3] = onVertical(r.B2 / 2.0 - r.s, R);
  if (!r.pad) return out;
  const double theta = DegToRad(PadHalfAngle()), g = r.k / std::numbers::sqrt2;
  const double sn = std::sin(theta), cs = std::cos(theta);
  // The radial line at 270° + θ and its parallel shifted by g / cos θ toward negative x.
  auto onRadial = [&](double radius) { return Pt{radius * sn, yc - radius * cs}; };
  auto onShifted = [&](double radius) {
    // The shifted line passes the centre at distance g, so the root is half its chord and g·tan θ
    // is the way to the chord's middle. The clamp covers a radius smaller than g.
    const double t = g * sn / cs + std::sqrt(std::max(0.0, radius * radius - g * g));
    return Pt{-g / cs + t * sn, yc - t * cs};
  };
  const double inner = R - r.S;
  out.p[4] = onRadial(R);
  out.p[5] = onShifted(R);
  out.p[6] = onRadial(inner);
  out.p[7] = onShifted(inner);
  return out;
}

// ---- Tables ----

bool L26296::OpenTables() {
  // Reopening releases an owned database first. After a failure db_ may stay set, and CloseTables
  // still deletes it.
  CloseTables();
  ownsTables_ = true;
  db_ = dt::CreateDB("TXT_DB");
  const std::string path = FindLoadFile("26296.loa");
  if (db_ == 0 || path.empty() || !dt::ConnectDB(db_, path)) return false;
  list_ = dt::Relation(db_);
  dt::RInt("Gost");
  dt::RFloat("Dy");
  if (!dt::EndRelation() || !dt::DoStatement(db_, list_, "1  2")) return false;
  // The columns must follow the order of the leading fields of LugRecord, because LookupRow reads
  // a row straight into that record.
  full_ = dt::Relation(db_);
  dt::RInt("Gost");
  dt::RFloat("Dy");
  for (int i = 0; i < 14; ++i) dt::RFloat("");
  return dt::EndRelation() && dt::DoStatement(db_, full_, "");
}

void L26296::CloseTables() {
  if (ownsTables_ && db_ != 0) dt::DeleteDB(db_);
  db_ = full_ = list_ = 0;
  ownsTables_ = false;
}

bool L26296::LookupRow() {
  if (db_ == 0 || !dt::Condition(db_, full_, platform::Sprintf("Gost=%i", int(r.isp)) + " && Dy=" + LugG(r.Q)))
    return false;
  // Reading into a copy keeps r unchanged when the read fails.
  LugRecord copy = r;
  if (dt::ReadRecord(db_, full_, &copy, static_cast<int>(kLugRowSize)) <= 0) return false;
  r = copy;
  return true;
}

std::vector<std::string> L26296::LoadList() const {
  std::vector<std::string> out;
  if (db_ == 0 || !dt::Condition(db_, list_, platform::Sprintf("Gost=%i", int(r.isp)))) return out;
#pragma pack(push, 1)
  // Packed to 6 bytes to match the two columns; normal alignment would put padding before Dy.
  struct Row {
    std::int16_t Gost;
    float Dy;
  } row{};
#pragma pack(pop)
  double last = 0;
  while (dt::ReadRecord(db_, list_, &row, sizeof row) > 0) {
    // Repeated loads are dropped by comparing with the last one kept, which relies on ascending
    // rows: 6300, 6300, 10000 gives two entries.
    if (row.Dy - last > kLugLoadStep) {
      out.push_back(LugG(row.Dy));
      last = row.Dy;
    }
  }
  return out;
}

// ---- What the element answers ----

bool L26296::CanView(int view) const {
  return view == 0 || view == 1 || view == 2 || view == 4 || view == 6 || view == 8;
}

// Oblique views shorten lengths along the lug by cos 30° or cos 60°: view 1 with L 60 and e 25
// gives 0.5 · 35 = 17.5. The base number matters only in views 0 and 4.
bool L26296::GetBasePos(int base, BasePos& pos) const {
  pos = {};
  const double c30 = std::cos(DegToRad(30)), c60 = std::cos(DegToRad(60));
  switch (GetView()) {
    case 0: pos.y = base == 1 ? double(r.H) : 0.0; break;
    case 2: pos.y = WallY(); break;
    case 4:
      if (base == 1) pos.x = double(r.c) - r.L, pos.y = r.H;
      else pos.x = -r.e;
      break;
    case 6: pos.x = -c30 * r.e; break;
    case 8: pos.x = c30 * (double(r.e) - r.L); break;
    case 1: pos.x = c60 * (double(r.L) - r.e); break;
    default: break;
  }
  return true;
}

int L26296::GetMenuId() const {
  return GetView() == 0 || GetView() == 4 ? ids::kLugViewMenu : ids::kLugTurnedMenu;
}

bool L26296::SizesDrawable() const {
  const float positive[] = {r.L, r.B1, r.B2, r.H, r.s, r.d, r.D, r.hatchStep};
  for (float v : positive)
    if (!std::isfinite(v) || !(v > 0)) return false;
  const float finite[] = {r.h1, r.c, r.e, r.t, r.Bp, r.Hp, r.k, r.S, r.hatchAngle};
  for (float v : finite)
    if (!std::isfinite(v)) return false;
  if (r.isp < 1 || r.isp > 4) return false;
  // The vessel must hold the lug's width, and a pad must fit on it.
  const double R = BearingRadius();
  if (!(R > HalfWidth()) || !(R > r.B2 / 2.0)) return false;
  if (r.pad) {
    if (!(r.S > 0) || !(r.Bp > 0) || !(r.Hp > 0) || !(r.k >= 0)) return false;
    // The inner circle must exceed k, and so g in Wall, while an angle below 90° keeps the cosine
    // Wall divides by above zero.
    if (!(R - r.S > r.k) || !(r.Bp * 90.0 / (std::numbers::pi * R) < 90)) return false;
  }
  return BaseThickness() > 0;
}

bool L26296::FillSpc(SpcTexts& out) const {
  out.items = {{kLugSpcExecution, platform::FormatInt(r.isp), SpcTexts::kInteger, true},
               {kLugSpcLoad, LugG(r.Q), SpcTexts::kReal, true}};
  // The second specification object is the pad, with its own mass and an extra thickness item.
  const bool padObject = SpcNumber() == 2;
  if (padObject) out.items.push_back({kLugSpcPad, LugG(r.S), SpcTexts::kReal, true});
  out.mass = platform::Format("%f", padObject ? PadMass() : double(r.m));
  return true;
}

void L26296::DrawPreview(Canvas& canvas, int view) {
  // Every execution of a group previews the group's default lug.
  const LugRecord saved = r;
  SetDefaults(r, saved.isp);
  // SetDefaults clears the pad, so the user's choice is put back before drawing.
  r.pad = saved.pad;
  Draw(canvas, view);
  r = saved;
}

bool L26296::Edit() { return EditOnWorkingCopy(*this); }

std::unique_ptr<CElement> L26296::Clone() const { return CloneByAssign(*this); }

void L26296::Assign(const L26296& other) {
  if (&other == this) return;
  CopyFrom(other);
  r = other.r;
  // A copy borrows the source's handles without owning them, so the source must keep its tables
  // open while the copy uses them. Assigning such a copy back finds the same db_ and leaves
  // ownership in place.
  const bool same = db_ == other.db_;
  db_ = other.db_, full_ = other.full_, list_ = other.list_;
  ownsTables_ = ownsTables_ && same;
}

}  // namespace ziru

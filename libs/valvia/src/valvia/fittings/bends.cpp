#include "valvia/fittings/bends.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/spc_style.h"
#include "valvia/fittings/hp_ids.h"
#include "hostapi/draw.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kBndValueInt = 3;
constexpr int kBndValueReal = 6;
constexpr double kBndMassMin = 0.0001;
constexpr int kBndMark = 5;
constexpr double kBndMarkHeight = 10;

}  // namespace

void InitBendsParams(BendsParams& p) {
  p = {};
  p.Dy = 6, p.i = 2, p.D = 18, p.D1 = 13, p.d = 6, p.L = 30, p.r = 45, p.A = 90, p.s = 4.5f, p.s1 = 4.5f, p.m = 0.4f;
  p.reserved1 = 10, p.reserved2 = 100;
  p.Py = 50, p.Pp = 65;
  p.reserved3 = 1;
  p.hatchAngle = 45, p.hatchStep = 2;
  p.d0 = 6.5f;
  p.kind = 1;
  CopyFixed(p.grade, sizeof p.grade, "20Х3МВФ");
  p.standard = 22819, p.year = 83;
  p.reserved4 = 0, p.flags = 0, p.reserved5 = 0;
}

CBends::CBends() {
  InitBendsParams(rec_);
  // The tables open in order; the first that fails leaves the element invalid.
  bool ok = sizes_->Connect("22819.loa");
  if (ok) {
    sizeRel_ = sizes_->AddRelation([] {
      for (const char* c : {"Dy", "i", "D", "D1", "d", "L", "r", "A", "s", "s1", "m"}) dt::RFloat(c);
    });
    ok = sizeRel_ != 0;
  }
  ok = ok && grades_.Open() && ends_.Open();
  SetValid(ok);
}

std::unique_ptr<CElement> NewBends() { return std::make_unique<CBends>(); }

void CBends::Assign(const CBends& other) {
  CopyFrom(other);
  rec_ = other.rec_;
}

std::string CBends::Grade() const { return ReadFixed(rec_.grade, sizeof rec_.grade); }

void CBends::SetGrade(const std::string& grade) { CopyFixed(rec_.grade, sizeof rec_.grade, grade); }

bool CBends::GetBasePos(int index, BasePosition& position) {
  if (!CanBasePoint(index)) return false;
  const double r = rec_.r, L = rec_.L;
  const double down = GetTrend() ? 270 : -90;
  switch (GetView()) {
    case 2:
      position = index == 0 ? BasePosition{-r, 0, 180} : BasePosition{r, 0, 0};
      return true;
    case 4:
      position = {0, -L, down};
      return true;
    default:
      position = {index == 0 ? -r : r, -L, down};
      return true;
  }
}

bool CBends::GetDockParams(int, PipeParams& params, bool) {
  params.dy = rec_.Dy;
  params.s = rec_.s1;
  params.dn = rec_.D;
  return true;
}

int CBends::GetMenuId() const { return ids::kBendsMenu; }

void CBends::TakeRow(const float* row) { std::memcpy(&rec_.Dy, row, kBendsRowFloats * sizeof(float)); }

bool CBends::ReadRow(float dy, float i) {
  float row[kBendsRowFloats] = {};
  if (!ResetRelation(sizes_->Db(), sizeRel_) ||
      !SetCondition(sizes_->Db(), sizeRel_, platform::Sprintf("Dy = %g && i = %g", double{dy}, double{i})) ||
      !valvia::ReadRow(sizes_->Db(), sizeRel_, row, sizeof row))
    return false;
  TakeRow(row);
  return true;
}

bool CBends::ReadEndPrep(float dy, float i) {
  float d0 = 0;
  std::int32_t kind = 0;
  if (!ends_.Choose(dy, i, rec_.D, rec_.d, d0, kind)) return false;
  rec_.d0 = d0;
  rec_.kind = kind;
  return true;
}

bool CBends::ReadPressures() {
  float py = 0, pp = 0;
  if (!grades_.Pressures(Grade(), rec_.i, py, pp)) return false;
  rec_.Py = py;
  rec_.Pp = pp;
  return true;
}

std::vector<std::vector<float>> CBends::SizeRows(const std::string& condition) {
  if (!sizeRel_ || !ResetRelation(sizes_->Db(), sizeRel_)) return {};
  return ReadRealRows(sizes_->Db(), sizeRel_, condition, kBendsRowFloats);
}

bool CBends::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t chosen,
                           std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  const double lo = double{s} - ds, hi = double{s} + ds;
  std::string condition;
  if (chosen) {
    condition = byOuterDiameter ? platform::Sprintf("D = %g", double{d}) : platform::Sprintf("Dy = %g", double{dy});
  } else if (byOuterDiameter) {
    condition = platform::Sprintf("D = %g && s1 >= %g && s1 <= %g", double{d}, lo, hi);
  } else {
    condition = platform::Sprintf("Dy = %g && s1 >= %g && s1 <= %g ", double{dy}, lo, hi);
  }
  if (!ResetRelation(sizes_->Db(), sizeRel_) || !SetCondition(sizes_->Db(), sizeRel_, condition)) return false;
  float row[kBendsRowFloats] = {};
  bool result = false;
  if (valvia::ReadRow(sizes_->Db(), sizeRel_, row, sizeof row)) {
    TakeRow(row);
    result = ReadEndPrep(rec_.Dy, rec_.i);
  }
  if (result || !byOuterDiameter) return result;
  const double dlo = double{d} - dnTolerance, dhi = double{d} + dnTolerance;
  condition = chosen ? platform::Sprintf("D >= %g && D <= %g", dlo, dhi)
                     : platform::Sprintf("D >= %g && D <= %g && s1 >= %g && s1 <= %g", dlo, dhi, lo, hi);
  if (!SetCondition(sizes_->Db(), sizeRel_, condition)) return false;
  // The nearest outer diameter; of equally near rows the later one. A row taken stays even when its
  // ends have no preparation.
  double best = dnTolerance;
  while (valvia::ReadRow(sizes_->Db(), sizeRel_, row, sizeof row)) {
    const double distance = std::fabs(double{row[2]} - d);
    if (distance > best) continue;
    best = distance;
    TakeRow(row);
    result = ReadEndPrep(rec_.Dy, rec_.i);
  }
  return result;
}

bool CBends::Edit() {
  if (!IsValid()) return false;
  CBends copy;
  copy.Assign(*this);
  const bool ok = RunEditDialog<CBends>(copy);
  if (ok) Assign(copy);
  return ok;
}

void CBends::Draw(int view) { DrawBendsView(rec_, view, GetAxis()); }

void CBends::DrawPreview(int view) {
  const BendsParams kept = rec_;
  InitBendsParams(rec_);
  rec_.flags = (rec_.flags & ~kBendsSimplified) | (kept.flags & kBendsSimplified);
  Draw(view);
  const double r = rec_.r, L = rec_.L;
  auto text = [](double x, double y, const char* t) { dt::Text(x, y, 0, kBndMarkHeight, 1, 0, t); };
  if (view == 0 || view == 1) {
    dt::Point(-r, -L, kBndMark);
    dt::Point(r, -L, kBndMark);
    text(-r - 5, -L - 25, "1");
    text(r - 5, -L - 25, "2");
  } else if (view == 2) {
    dt::Point(-r, 0, kBndMark);
    dt::Point(r, 0, kBndMark);
    text(-r - 5, -25, "1");
    text(r - 5, -25, "2");
  } else if (view == 4) {
    dt::Point(0, -L, kBndMark);
    text(-10, -L - 20, "1");
  }
  rec_ = kept;
}

bool CBends::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcValue(c, 2, rec_.i, kBndValueReal);
  host.SetSpcValue(c, 4, rec_.Dy, kBndValueReal);
  host.SetSpcValue(c, 6, rec_.Py, kBndValueReal);
  host.SetSpcText(c, 8, Grade());
  host.SetSpcValue(c, 11, rec_.standard, kBndValueInt);
  host.SetSpcValue(c, 13, rec_.year, kBndValueInt);
  if (rec_.m > kBndMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

}  // namespace valvia

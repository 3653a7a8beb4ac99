#include "valvia/fittings/angles.h"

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

constexpr int kAngValueInt = 3;
constexpr int kAngValueReal = 6;
constexpr double kAngMassMin = 0.0001;
constexpr double kAngThinWall = 0.1;
constexpr int kAngMark = 5;
constexpr double kAngMarkHeight = 20;

}  // namespace

void InitAnglesParams(AnglesParams& p) {
  p = {};
  p.Dy = 25, p.i = 4, p.D = 50, p.d = 25, p.L = 100, p.l = 50, p.B = 60, p.r = 15, p.m = 3.5f;
  p.reserved1 = 10, p.reserved2 = 100;
  p.Py = 100, p.Pp = 125;
  p.reserved3 = 1;
  p.hatchAngle = 45, p.hatchStep = 2;
  p.d0 = 27, p.t = 1;
  CopyFixed(p.grade, sizeof p.grade, "20Х3МВФ");
  p.standard = 22820, p.year = 83;
}

CAngles::CAngles() {
  InitAnglesParams(rec_);
  // The tables open in order; the first that fails leaves the element invalid.
  bool ok = sizes_->Connect("22820.loa");
  if (ok) {
    sizeRel_ = sizes_->AddRelation([] {
      for (const char* c : {"Dy", "i", "D", "d", "L", "l", "B", "r", "m"}) dt::RFloat(c);
    });
    ok = sizeRel_ != 0;
  }
  ok = ok && grades_.Open() && ends_.Open();
  SetValid(ok);
}

std::unique_ptr<CElement> NewAngles() { return std::make_unique<CAngles>(); }

void CAngles::CopyFrom(const CAngles& other) {
  CElement::CopyFrom(other);
  rec_ = other.rec_;
}

std::string CAngles::Grade() const { return ReadFixed(rec_.grade, sizeof rec_.grade); }
void CAngles::SetGrade(const std::string& grade) { CopyFixed(rec_.grade, sizeof rec_.grade, grade); }

bool CAngles::GetBasePos(int index, BasePosition& position) {
  const bool side = GetView() == 4 || GetView() == 6;
  const double L = rec_.L;
  if (index == 0) {
    position = side ? BasePosition{0, L, 90} : BasePosition{-L, L, 180};
  } else if (index == 1) {
    position = {0, 0, !side && GetTrend() ? 270.0 : -90.0};
  } else {
    return false;
  }
  return true;
}

bool CAngles::GetDockParams(int, PipeParams& params, bool) {
  params.dy = rec_.Dy;
  params.s = (rec_.D - rec_.d0) / 2;
  params.dn = rec_.D;
  return true;
}

bool CAngles::CanTrend(bool value) {
  const int view = GetView();
  if (value && (view == 4 || view == 5)) {
    CElement::SetView(6);
  } else if (!value && (view == 6 || view == 7)) {
    CElement::SetView(4);
  }
  return true;
}

int CAngles::GetMenuId() const { return ids::kAnglesMenu; }

void CAngles::ReadRow(const float* row) { std::memcpy(&rec_.Dy, row, kAnglesRowFloats * sizeof(float)); }

std::vector<std::vector<float>> CAngles::SizeRows(const std::string& condition) {
  if (!sizeRel_ || !ResetRelation(sizes_->Db(), sizeRel_)) return {};
  return ReadRealRows(sizes_->Db(), sizeRel_, condition, kAnglesRowFloats);
}

bool CAngles::LookupRow(float dy, float i) {
  const auto rows = SizeRows(platform::Sprintf("Dy = %g && i = %g", double{dy}, double{i}));
  if (rows.empty()) return false;
  ReadRow(rows.front().data());
  return true;
}

bool CAngles::LookupEndPrep(float dy, float i) {
  float d0 = 0;
  std::int32_t t = 0;
  if (!ends_.Choose(dy, i, rec_.D, rec_.d, d0, t)) return false;
  rec_.d0 = d0;
  rec_.t = t;
  return true;
}

bool CAngles::LookupSteel(const std::string& grade, float i) {
  float py = 0, pp = 0;
  if (!grades_.Pressures(grade, i, py, pp)) return false;
  rec_.Py = py;
  rec_.Pp = pp;
  return true;
}

bool CAngles::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t,
                            std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  const double lo = double{s} - ds, hi = double{s} + ds;
  float row[kAnglesRowFloats] = {};
  const std::string exact =
      byOuterDiameter ? platform::Sprintf("D = %g", double{d}) : platform::Sprintf("Dy = %g", double{dy});
  if (!ResetRelation(sizes_->Db(), sizeRel_) || !SetCondition(sizes_->Db(), sizeRel_, exact)) return false;
  if (valvia::ReadRow(sizes_->Db(), sizeRel_, row, sizeof row)) {
    // The row stays in the record whatever the wall test says.
    ReadRow(row);
    if (!LookupEndPrep(rec_.Dy, rec_.i)) return false;
    if (s < kAngThinWall) return true;
    const double wall = (double{rec_.D} - rec_.d) / 2;
    return lo <= wall && wall <= hi;
  }
  if (!byOuterDiameter) return false;
  if (!SetCondition(sizes_->Db(), sizeRel_,
                    platform::Sprintf("D >= %g && D <= %g", double{d} - dnTolerance, double{d} + dnTolerance)))
    return false;
  // The nearest outer diameter, the later of equally near rows; the result tells whether a taken row
  // passed the wall test.
  double best = dnTolerance;
  bool result = false;
  while (valvia::ReadRow(sizes_->Db(), sizeRel_, row, sizeof row)) {
    const double distance = std::fabs(double{row[2]} - d);
    if (distance > best) continue;
    best = distance;
    ReadRow(row);
    const double wall = (double{rec_.D} - rec_.d) / 2;
    if (lo <= wall && wall <= hi) {
      LookupEndPrep(rec_.Dy, rec_.i);
      result = true;
    }
  }
  return result;
}

bool CAngles::Edit() {
  if (!IsValid()) return false;
  CAngles copy;
  copy.CopyFrom(*this);
  const bool ok = RunEditDialog<CAngles>(copy);
  if (ok) CopyFrom(copy);
  return ok;
}

void CAngles::Draw(int view) { DrawAnglesView(rec_, view, GetAxis()); }

void CAngles::DrawPreview(int view) {
  const AnglesParams kept = rec_;
  InitAnglesParams(rec_);
  rec_.flags = kept.flags;
  Draw(view);
  const double L = rec_.L, B = rec_.B;
  auto text = [](double x, double y, const char* t) { dt::Text(x, y, 0, kAngMarkHeight, 1, 0, t); };
  if (view == 4 || view == 6) {
    dt::Point(0, L, kAngMark);
    dt::Point(0, 0, kAngMark);
    text(B / 2 + 8, L - 10, "1");
    text(15, -28, "2");
  } else if (view == 0 || view == 1) {
    dt::Point(-L, L, kAngMark);
    dt::Point(0, 0, kAngMark);
    text(-L - 30, L - 10, "1");
    text(10, -30, "2");
  }
  rec_ = kept;
}

bool CAngles::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcValue(c, 2, rec_.i, kAngValueReal);
  host.SetSpcValue(c, 4, rec_.Dy, kAngValueReal);
  host.SetSpcValue(c, 6, rec_.Py, kAngValueReal);
  host.SetSpcText(c, 8, Grade());
  host.SetSpcValue(c, 11, rec_.standard, kAngValueInt);
  host.SetSpcValue(c, 13, rec_.year, kAngValueInt);
  if (rec_.m > kAngMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

}  // namespace valvia

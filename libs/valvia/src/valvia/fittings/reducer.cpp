#include "valvia/fittings/reducer.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/spc_style.h"
#include "valvia/fittings/fitting_ids.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kReducerValueReal = 6;
constexpr double kReducerMassMin = 0.0001;
constexpr int kReducerColumns = 11;
constexpr int kReducer01Columns = 9;

}  // namespace

void InitReducerParams(ReducerParams& p) {
  p.dyLarge = 40;
  p.dySmall = 25;
  p.dnLarge = 45;
  p.dnSmall = 32;
  p.l = 30;
  p.s = 2.5f;
  p.s1 = 2;
  p.p = 10;
  p.m = 0.1f;
  p.medium = 0;
  p.hatchAngle = 45;
  p.hatchStep = 2;
  p.reserved = 2;
}

void InitReducer01Params(Reducer01Params& p) {
  p.dy = 20;
  p.dm = 15;
  p.n = 1;
  p.d1 = 26.9f;
  p.s1 = 2;
  p.d2 = 21.3f;
  p.s2 = 2;
  p.l = 38;
  p.m = 0.05f;
  p.r1 = 10.76f;
  p.r2 = 8.52f;
  p.hatchAngle = 45;
  p.hatchStep = 2;
}

// --- the reducer of the 1983 standard

CReducer::CReducer(std::uint32_t kind) : TReducer(kind) { SetValid(OpenTable()); }

std::unique_ptr<CElement> NewReducer(std::uint32_t kind) { return std::make_unique<CReducer>(kind); }

bool CReducer::OpenTable() {
  if (!table_->Connect("17378.loa")) return false;
  bores_ = table_->AddRelation([] { dt::RFloat(""); }, "1");
  if (!bores_) return false;
  smallBores_ = table_->AddRelation([] {
    dt::RFloat("Dy");
    dt::RFloat("");
  }, "1 2");
  if (!smallBores_) return false;
  pressures_ = table_->AddRelation([] {
    for (const char* c : {"Dy", "dy", "", "", ""}) dt::RFloat(c);
  }, "1 2 8 9 10");
  if (!pressures_) return false;
  full_ = table_->AddRelation([] {
    for (const char* c : {"Dy", "dy", "Dn", "dn", "", "s", "s1", "Pna", "Psa", "Pwt", ""}) dt::RFloat(c);
  });
  return full_ != 0;
}

const char* CReducer::PressureColumn(std::uint32_t medium) {
  switch (medium) {
    case 0:
      return "Pna";
    case 1:
      return "Psa";
    default:
      return "Pwt";
  }
}

bool CReducer::CanView(int view) const {
  if (view == 6) return GetMode() != kModePipeDock;
  return view == 0 || view == 1 || view == 2;
}

bool CReducer::CanBasePoint(int index) const { return index == 0 || (index == 1 && GetView() != 6); }

bool CReducer::GetBasePos(int index, BasePosition& position) {
  if (!CanBasePoint(index)) return false;
  if (index == 0) {
    const bool centred = !Eccentric() || GetView() == 2 || GetView() == 6;
    position = {0, centred ? 0.0 : (double{rec_.dnLarge} - rec_.dnSmall) / 2, 180};
  } else {
    position = {rec_.l, 0, 0};
  }
  return true;
}

bool CReducer::GetDockParams(int index, PipeParams& params, bool) {
  if (index == 0) {
    params.dy = rec_.dyLarge, params.s = rec_.s, params.dn = rec_.dnLarge;
  } else if (index == 1) {
    params.dy = rec_.dySmall, params.s = rec_.s1, params.dn = rec_.dnSmall;
  } else {
    return false;
  }
  return true;
}

bool CReducer::CanTrend(bool) { return Eccentric() && (GetView() == 0 || GetView() == 1); }

int CReducer::GetMenuId() const {
  if (Eccentric()) return GetView() == 6 ? ids::kReducerMenuEccSide : ids::kReducerMenuEcc;
  return GetView() == 6 ? ids::kReducerMenuConc + 1 : ids::kReducerMenuConc;
}

void CReducer::ReadRow() {
  const char* column = PressureColumn(rec_.medium);
  float row[kReducerColumns] = {};
  if (!SetCondition(Db(), full_,
                    platform::Sprintf("Dy = %g && dy = %g && %s = %g && s = %g", double{rec_.dyLarge},
                                      double{rec_.dySmall}, column, double{rec_.p}, double{rec_.s})))
    return;
  if (valvia::ReadRow(Db(), full_, row, sizeof row)) {
    rec_.dnLarge = row[2], rec_.dnSmall = row[3], rec_.l = row[4], rec_.s1 = row[6], rec_.m = row[10];
    return;
  }
  if (SetCondition(Db(), full_,
                   platform::Sprintf("Dy = %g && dy = %g && %s = %g", double{rec_.dyLarge}, double{rec_.dySmall}, column,
                                     double{rec_.p})) &&
      valvia::ReadRow(Db(), full_, row, sizeof row)) {
    rec_.dnLarge = row[2], rec_.dnSmall = row[3], rec_.l = row[4], rec_.s = row[5], rec_.s1 = row[6];
    rec_.m = row[10];
  }
}

bool CReducer::FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                             std::uint8_t, std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  rec_.medium = static_cast<std::uint32_t>(environment);
  const bool small = GetBasePoint() == 1;
  const char* bore = small ? "dy" : "Dy";
  const char* outer = small ? "dn" : "Dn";
  const char* wall = small ? "s1" : "s";
  const char* pressure = rec_.medium == 1 ? "Psa" : rec_.medium == 0 ? "Pna" : "Pwt";
  const int pressureIndex = rec_.medium == 1 ? 8 : rec_.medium == 0 ? 7 : 9;
  const double lo = double{s} - ds, hi = double{s} + ds;
  auto take = [&](const float* row) {
    rec_.dyLarge = row[0], rec_.dySmall = row[1], rec_.dnLarge = row[2], rec_.dnSmall = row[3];
    rec_.l = row[4], rec_.s = row[5], rec_.s1 = row[6];
    rec_.p = row[pressureIndex];
    rec_.m = row[10];
  };
  float row[kReducerColumns] = {};
  const std::string exact = platform::Sprintf("%s = %g && %s >= %g && %s <= %g && %s >= %g",
                                              byOuterDiameter ? outer : bore, double{byOuterDiameter ? d : dy}, wall, lo,
                                              wall, hi, pressure, double{p});
  if (!SetCondition(Db(), full_, exact)) return false;
  if (valvia::ReadRow(Db(), full_, row, sizeof row)) {
    take(row);
    return true;
  }
  if (!byOuterDiameter) return false;
  const std::string near =
      platform::Sprintf("%s >= %g && %s <= %g && %s >= %g && %s <= %g && %s >= %g", outer, double{d} - dnTolerance,
                        outer, double{d} + dnTolerance, wall, lo, wall, hi, pressure, double{p});
  if (!SetCondition(Db(), full_, near)) return false;
  // The nearest outer diameter at that end wins; of equally near rows the later one.
  double best = dnTolerance;
  bool any = false;
  while (valvia::ReadRow(Db(), full_, row, sizeof row)) {
    const double distance = std::fabs(double{row[small ? 3 : 2]} - d);
    if (distance > best) continue;
    best = distance;
    take(row);
    any = true;
  }
  return any;
}

bool CReducer::Edit() { return EditOnCopy(*this, &RunEditDialog<CReducer>, rec_.kind); }

bool CReducer::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  if (Eccentric()) {
    host.SetSpcText(c, 2, rec_.medium == 3 ? "Пэ" : "Э");
  } else if (rec_.medium == 3) {
    host.SetSpcText(c, 2, "Пк");
  }
  host.SetSpcValue(c, 3, rec_.dnLarge, kReducerValueReal);
  host.SetSpcValue(c, 5, rec_.s, kReducerValueReal);
  host.SetSpcValue(c, 7, rec_.dnSmall, kReducerValueReal);
  host.SetSpcValue(c, 9, rec_.s1, kReducerValueReal);
  if (rec_.m > kReducerMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

// --- the reducer of the 2001 standard

CReducer_01::CReducer_01(std::uint32_t kind) : TReducer(kind) {
  bool ok = table_->Connect("17378_01.loa");
  if (ok) {
    rel_ = table_->AddRelation([] {
      for (const char* c : {"Dy", "dm", "n", "D1", "S1", "D2", "S2", "L", "m"}) dt::RFloat(c);
    });
    ok = rel_ != 0;
  }
  SetValid(ok);
}

std::unique_ptr<CElement> NewReducer_01(std::uint32_t kind) { return std::make_unique<CReducer_01>(kind); }

bool CReducer_01::CanBasePoint(int index) const {
  if (index == 0) return true;
  if (index != 1) return false;
  return Eccentric() || GetView() != 6;
}

bool CReducer_01::GetBasePos(int index, BasePosition& position) {
  if (!CanBasePoint(index)) return false;
  if (index == 0) {
    position = {0, 0, 180};
    return true;
  }
  const bool side = Eccentric() && GetView() == 6;
  const bool centred = !Eccentric() || GetView() == 2;
  position = {side ? 0.0 : double{rec_.l}, centred ? 0.0 : (double{rec_.d2} - rec_.d1) / 2, 0};
  return true;
}

bool CReducer_01::GetDockParams(int index, PipeParams& params, bool) {
  if (index == 0) {
    params.dy = rec_.dy, params.s = rec_.s1, params.dn = rec_.d1;
  } else if (index == 1) {
    params.dy = rec_.dm, params.s = rec_.s2, params.dn = rec_.d2;
  } else {
    return false;
  }
  return true;
}

int CReducer_01::GetMenuId() const {
  if (Eccentric()) return ids::kReducer01MenuEcc;
  return GetView() == 6 ? ids::kReducer01MenuConc + 1 : ids::kReducer01MenuConc;
}

bool CReducer_01::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t,
                                std::uint8_t byOuterDiameter) {
  const bool small = GetBasePoint() == 1;
  const char* bore = small ? "dm" : "Dy";
  const char* outer = small ? "D2" : "D1";
  const char* wall = small ? "S2" : "S1";
  float row[kReducer01Columns] = {};
  auto take = [&] { std::memcpy(&rec_.dy, row, sizeof row); };
  const std::string exact = platform::Sprintf("%s = %g && %s = %g", byOuterDiameter ? outer : bore,
                                              double{byOuterDiameter ? d : dy}, wall, double{s});
  if (ResetRelation(Db(), rel_) && SetCondition(Db(), rel_, exact) && ReadRow(Db(), rel_, row, sizeof row)) {
    take();
    return true;
  }
  const double lo = double{s} - ds, hi = double{s} + ds;
  const std::string near =
      byOuterDiameter ? platform::Sprintf("%s >= %g && %s <= %g && %s >= %g && %s <= %g", outer, double{d} - dnTolerance,
                                          outer, double{d} + dnTolerance, wall, lo, wall, hi)
                      : platform::Sprintf("%s = %g && %s >= %g && %s <= %g", bore, double{dy}, wall, lo, wall, hi);
  if (!ResetRelation(Db(), rel_) || !SetCondition(Db(), rel_, near)) return false;
  // The outer diameter nearest to the bore asked for, then the nearest wall; the later of ties.
  double best = 1000, bestWall = 10000;
  bool taken = false;
  while (ReadRow(Db(), rel_, row, sizeof row)) {
    const double first = std::fabs(double{row[small ? 5 : 3]} - dy);
    const double second = std::fabs(double{row[small ? 6 : 4]} - s);
    if (first < best) {
      best = first;
      bestWall = second;
    } else if (first == best && second <= bestWall) {
      bestWall = second;
    } else {
      continue;
    }
    take();
    taken = true;
  }
  return taken;
}

bool CReducer_01::Edit() { return EditOnCopy(*this, &RunEditDialog<CReducer_01>, rec_.kind); }

bool CReducer_01::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcText(c, 3, Eccentric() ? "Э" : "К");
  const bool first = rec_.n == 1;
  host.SetSpcItemOn(c, 4, first);
  host.SetSpcItemOn(c, 5, first);
  if (first) host.SetSpcText(c, 5, "1");
  host.SetSpcValue(c, 7, rec_.d1, kReducerValueReal);
  host.SetSpcValue(c, 9, rec_.s1, kReducerValueReal);
  host.SetSpcValue(c, 11, rec_.d2, kReducerValueReal);
  host.SetSpcValue(c, 13, rec_.s2, kReducerValueReal);
  host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

}  // namespace valvia

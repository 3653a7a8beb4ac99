#include "valvia/fittings/plug.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "valvia/base/spc_style.h"
#include "valvia/fittings/fitting_ids.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kPlugValueReal = 6;
constexpr double kPlugMassMin = 0.0001;

// The f32 at a block offset of the record.
float PlugFloatAt(const PlugParams& r, int blockOffset) {
  float v = 0;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + (blockOffset - 9), sizeof v);
  return v;
}

}  // namespace

void InitPlugParams(PlugParams& p) {
  p = {};
  p.pass = 25;
  p.di = 32;
  p.h = 15;
  p.s = 2;
  p.p1 = 10;
  p.p2 = 0;
  p.p3 = 10;
  p.m = 0.1f;
  p.hatchAngle = 45;
  p.hatchStep = 2;
  p.medium = 0;
  p.p = 0;
}

void InitPlug01Params(Plug01Params& p) {
  p = {};
  p.pass = 15;
  p.n = 1;
  p.di = 21.3f;
  p.s = 2;
  p.h = 25;
  CopyFixed(p.m, sizeof p.m, "-");
  p.hatchAngle = 45;
  p.hatchStep = 2;
}

bool CPlugBase::GetBasePos(int index, BasePosition& position) {
  if (index != 0) return false;
  position = {0, 0, 270};
  return true;
}

// --- the plug of the 1983 standard

CPlug::CPlug() {
  InitPlugParams(rec_);
  bool ok = table_->Connect("17379.loa");
  if (ok) {
    relA_ = table_->AddRelation([] {
      for (const char* c : {"pass", "di", "", "s", "", "", "", ""}) dt::RFloat(c);
    });
    ok = relA_ != 0;
  }
  if (ok) {
    relB_ = table_->AddRelation([] {
      for (const char* c : {"pass", "di", "h", "s", "p1", "p2", "p3", "m"}) dt::RFloat(c);
    });
    ok = relB_ != 0;
  }
  SetValid(ok);
}

int CPlug::GetMenuId() const { return ids::kPlugMenu; }

const char* CPlug::PressureColumn(std::uint32_t medium) {
  switch (medium) {
    case 0:
      return "p1";
    case 3:
      return "p3";
    default:
      return "p2";
  }
}

void CPlug::TakeMediumPressure() {
  switch (rec_.medium) {
    case 0:
      rec_.p = rec_.p1;
      break;
    case 1:
      rec_.p = rec_.p2;
      break;
    case 3:
      rec_.p = rec_.p3;
      break;
    default:
      break;
  }
}

bool CPlug::ReadFull(const std::string& condition) {
  float row[8] = {};
  if (!SetCondition(Db(), relB_, condition) || !ReadRow(Db(), relB_, row, sizeof row)) return false;
  std::memcpy(&rec_, row, sizeof row);
  TakeMediumPressure();
  return true;
}

void CPlug::ConvertOldBlock() {
  rec_.medium = PlugFloatAt(rec_, 45) >= 1 ? 1 : 0;
  rec_.hatchStep = PlugFloatAt(rec_, 41);
  rec_.hatchAngle = PlugFloatAt(rec_, 37);
  ReadFull(platform::Sprintf("pass = %g && s = %g", double{rec_.pass}, double{rec_.s}));
}

bool CPlug::GetDockParams(int index, PipeParams& params, bool) {
  if (index != 0) return false;
  params.dy = rec_.pass;
  params.dn = rec_.di;
  params.s = rec_.s;
  return true;
}

bool CPlug::FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                          std::uint8_t, std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  rec_.medium = static_cast<std::uint32_t>(environment);
  const char* pressure = PressureColumn(rec_.medium);
  const double lo = double{s} - ds, hi = double{s} + ds;
  const std::string exact =
      platform::Sprintf("%s = %g && s >= %g && s <= %g && %s >= %g", byOuterDiameter ? "di" : "pass",
                        double{byOuterDiameter ? d : dy}, lo, hi, pressure, double{p});
  if (ReadFull(exact)) return true;
  if (!byOuterDiameter) return false;
  const std::string near = platform::Sprintf("di >= %g && di <= %g && s >= %g && s <= %g && %s >= %g",
                                             double{d} - dnTolerance, double{d} + dnTolerance, lo, hi, pressure, double{p});
  if (!SetCondition(Db(), relB_, near)) return false;
  // The nearest diameter wins; of equally near rows the last one read.
  double best = dnTolerance;
  bool any = false;
  float row[8] = {};
  while (ReadRow(Db(), relB_, row, sizeof row)) {
    const double distance = std::fabs(double{row[1]} - d);
    if (distance > best) continue;
    best = distance;
    any = true;
    std::memcpy(&rec_, row, sizeof row);
    TakeMediumPressure();
  }
  return any;
}

bool CPlug::Edit() {
  if (!IsValid()) return false;
  if (GetMode() == kModeEdit) {
    const dt::reference object = Services().EditedObject();
    if (object != 0 && dt::GetMacroParamSize(object) != kPlugBlockSize) ConvertOldBlock();
  }
  return EditOnCopy(*this, &RunEditDialog<CPlug>);
}

bool CPlug::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  if (rec_.medium == 3) host.SetSpcText(c, 1, "Заглушка П");
  host.SetSpcValue(c, 2, rec_.di, kPlugValueReal);
  host.SetSpcValue(c, 4, rec_.s, kPlugValueReal);
  if (rec_.m > kPlugMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

// --- the plug of the 2001 standard

CPlug_01::CPlug_01() {
  InitPlug01Params(rec_);
  bool ok = table_->Connect("17379_01.loa");
  if (ok) {
    rel_ = table_->AddRelation([] {
      for (const char* c : {"pass", "n", "di", "s", "h"}) dt::RFloat(c);
      dt::RChar("m", sizeof(Plug01Params::m), 0);
    });
    ok = rel_ != 0;
  }
  SetValid(ok);
}

int CPlug_01::GetMenuId() const { return ids::kPlug01Menu; }

bool CPlug_01::ReadFull(const std::string& condition) {
  unsigned char row[kPlug01RowSize] = {};
  if (!ResetRelation(Db(), rel_) || !SetCondition(Db(), rel_, condition) || !ReadRow(Db(), rel_, row, sizeof row))
    return false;
  std::memcpy(&rec_, row, sizeof row);
  rec_.m[sizeof rec_.m - 1] = 0;
  return true;
}

bool CPlug_01::GetDockParams(int index, PipeParams& params, bool) {
  if (index != 0) return false;
  params.dy = rec_.pass;
  params.dn = rec_.di;
  params.s = rec_.s;
  return true;
}

bool CPlug_01::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t,
                             std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  const std::string exact = byOuterDiameter ? platform::Sprintf("di = %g && s = %g", double{d}, double{s})
                                            : platform::Sprintf("pass = %g && s = %g", double{dy}, double{s});
  if (ReadFull(exact)) return true;
  const double lo = double{s} - ds, hi = double{s} + ds;
  const std::string near =
      byOuterDiameter ? platform::Sprintf("di >= %g && di <= %g && s >= %g && s <= %g", double{d} - dnTolerance,
                                          double{d} + dnTolerance, lo, hi)
                      : platform::Sprintf("pass = %g && s >= %g && s <= %g", double{dy}, lo, hi);
  if (!ResetRelation(Db(), rel_) || !SetCondition(Db(), rel_, near)) return false;
  // Ranked by |D - the bore asked for|, then by the wall's distance; the last of full ties.
  double best = 1000, bestWall = 1000;
  bool taken = false;
  unsigned char row[kPlug01RowSize] = {};
  while (ReadRow(Db(), rel_, row, sizeof row)) {
    Plug01Params r{};
    std::memcpy(&r, row, sizeof row);
    const double first = std::fabs(double{r.di} - dy), second = std::fabs(double{r.s} - s);
    if (first < best) {
      best = first;
      bestWall = second;
    } else if (first == best && second <= bestWall) {
      bestWall = second;
    } else {
      continue;
    }
    std::memcpy(&rec_, row, sizeof row);
    rec_.m[sizeof rec_.m - 1] = 0;
    taken = true;
  }
  return taken;
}

bool CPlug_01::Edit() { return EditOnCopy(*this, &RunEditDialog<CPlug_01>); }

bool CPlug_01::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  const bool first = rec_.n == 1;
  host.SetSpcItemOn(c, 3, first);
  host.SetSpcItemOn(c, 4, first);
  if (first) host.SetSpcValue(c, 3, rec_.n, kPlugValueReal);
  host.SetSpcValue(c, 5, rec_.di, kPlugValueReal);
  host.SetSpcValue(c, 7, rec_.s, kPlugValueReal);
  host.SetSpcMassText(ReadFixed(rec_.m, sizeof rec_.m));
  return true;
}

}  // namespace valvia

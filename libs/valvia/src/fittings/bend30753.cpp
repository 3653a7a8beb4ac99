#include "fittings/bend30753.h"

#include <cmath>
#include <cstring>

#include "base/dialog_hooks.h"
#include "base/host_services.h"
#include "base/number_text.h"
#include "base/spc_style.h"
#include "fittings/fitting_ids.h"
#include "fittings/steep_bend_common.h"
#include "hostapi/geometry.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kB2dValueInt = 3;
constexpr int kB2dValueReal = 6;
constexpr int kB2dStandard = 30753;

}  // namespace

void InitOtvod30753Params(Otvod30753Params& p) {
  p = {};
  p.pass = 50, p.n = 1, p.di = 60.3f, p.s = 4, p.r = 51;
  CopyFixed(p.w, sizeof p.w, "-");
  CopyFixed(p.h, sizeof p.h, "-");
  p.c = 102;
  CopyFixed(p.b, sizeof p.b, "81");
  CopyFixed(p.m1, sizeof p.m1, "-");
  CopyFixed(p.m2, sizeof p.m2, "-");
  CopyFixed(p.m3, sizeof p.m3, "0.44");
  CopyFixed(p.m4, sizeof p.m4, "-");
  p.hatchAngle = 45, p.hatchStep = 2;
  p.angle = 90;
  CopyFixed(p.mass, sizeof p.mass, "0.44");
}

COtvod30753_01::COtvod30753_01() {
  InitOtvod30753Params(rec_);
  bool ok = table_.Connect("30753_01.loa");
  if (ok) {
    rel_ = table_.AddRelation([] {
      for (const char* c : {"pass", "n", "di", "s", "r"}) dt::RFloat(c);
      dt::RChar("w", 5, 0);
      dt::RChar("h", 5, 0);
      dt::RFloat("c");
      dt::RChar("b", 5, 0);
      for (const char* c : {"m1", "m2", "m3", "m4"}) dt::RChar(c, 8, 0);
    });
    ok = rel_ != 0;
  }
  SetValid(ok);
}

std::unique_ptr<CElement> NewOtvod30753() { return std::make_unique<COtvod30753_01>(); }

std::string COtvod30753_01::MassText() const { return ReadFixed(rec_.mass, sizeof rec_.mass); }

void COtvod30753_01::SetMassText(int angle, const Otvod30753Params& row) {
  const std::string m3 = ReadFixed(row.m3, sizeof row.m3);
  if (m3 == "-") {
    CopyFixed(rec_.mass, sizeof rec_.mass, "-");
    return;
  }
  const double x = StrToDouble(m3);
  double value = 0;
  if (rec_.n == 2) {
    switch (angle) {
      case 45:
        value = x * 0.5;
        break;
      case 60:
        value = std::trunc(x * 100 * 2 / 3) * 0.01;
        break;
      case 90:
        value = x;
        break;
      case 180:
        value = x * 2;
        break;
      default:
        return;
    }
  } else if (angle == 90) {
    value = x;
  } else if (angle == 180) {
    value = x * 2;
  } else {
    return;
  }
  CopyFixed(rec_.mass, sizeof rec_.mass, DoubleToStr(value));
}

bool COtvod30753_01::ReadRow() {
  unsigned char row[kOtvod30753RowSize] = {};
  if (!SetCondition(Db(), rel_,
                    platform::Sprintf("pass = %g && n = %g && di = %g && s = %g", double{rec_.pass}, double{rec_.n},
                                      double{rec_.di}, double{rec_.s})) ||
      !valvia::ReadRow(Db(), rel_, row, sizeof row))
    return false;
  std::memcpy(&rec_, row, sizeof row);
  SetMassText(rec_.angle, rec_);
  return true;
}

int COtvod30753_01::GetMenuId() const { return ids::kOtvod01Menu; }

bool COtvod30753_01::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t,
                                   std::uint8_t byOuterDiameter) {
  unsigned char row[kOtvod30753RowSize] = {};
  const std::string exact = byOuterDiameter ? platform::Sprintf("di = %g && s = %g", double{d}, double{s})
                                            : platform::Sprintf("pass = %g && s = %g", double{dy}, double{s});
  bool taken = SetCondition(Db(), rel_, exact) && valvia::ReadRow(Db(), rel_, row, sizeof row);
  if (taken) {
    std::memcpy(&rec_, row, sizeof row);
  } else {
    const double lo = double{s} - ds, hi = double{s} + ds;
    const std::string near =
        byOuterDiameter ? platform::Sprintf("di >= %g && di <= %g && s >= %g && s <= %g", double{d} - dnTolerance,
                                            double{d} + dnTolerance, lo, hi)
                        : platform::Sprintf("pass = %g && s >= %g && s <= %g", double{dy}, lo, hi);
    if (!SetCondition(Db(), rel_, near)) return false;
    // The nearest wall wins; the later of equals.
    double best = 1000;
    while (valvia::ReadRow(Db(), rel_, row, sizeof row)) {
      Otvod30753Params r{};
      std::memcpy(&r, row, sizeof row);
      const double wall = std::fabs(double{r.s} - s);
      if (wall > best) continue;
      best = wall;
      std::memcpy(&rec_, row, sizeof row);
      taken = true;
    }
    if (!taken) return false;
  }
  SetMassText(rec_.angle, rec_);
  return true;
}

bool COtvod30753_01::Edit() {
  return EditOnCopy(*this, &RunEditDialog<COtvod30753_01>);
}

bool COtvod30753_01::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcValue(c, 3, rec_.angle, kB2dValueInt);
  const bool first = std::trunc(rec_.n) == 1;
  host.SetSpcItemOn(c, 5, first);
  host.SetSpcItemOn(c, 6, first);
  if (first) host.SetSpcValue(c, 5, 1, kB2dValueInt);
  host.SetSpcValue(c, 7, rec_.di, kB2dValueReal);
  host.SetSpcValue(c, 9, rec_.s, kB2dValueReal);
  host.SetSpcValue(c, 11, kB2dStandard, kB2dValueInt);
  host.SetSpcMassText(MassText());
  return true;
}

}  // namespace valvia

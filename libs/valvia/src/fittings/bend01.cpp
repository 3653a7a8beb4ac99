#include "fittings/bend01.h"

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

constexpr int kOtvod01ValueInt = 3;
constexpr int kOtvod01ValueReal = 6;
constexpr float kOtvod01LargeBore = 700;

}  // namespace

void InitOtvod01Params(Otvod01Params& p) {
  p = {};
  p.pass = 15, p.di = 21.3f, p.n = 1, p.s = 2, p.r = 28;
  CopyFixed(p.w, sizeof p.w, "-");
  p.h = 14, p.c = 56;
  CopyFixed(p.b, sizeof p.b, "38");
  CopyFixed(p.m1, sizeof p.m1, "0.02");
  CopyFixed(p.m2, sizeof p.m2, "-");
  CopyFixed(p.m3, sizeof p.m3, "0.04");
  CopyFixed(p.m4, sizeof p.m4, "0.08");
  p.hatchAngle = 45, p.hatchStep = 2;
  p.angle = 90;
  CopyFixed(p.mass, sizeof p.mass, "0.04");
}

COtvod_01::COtvod_01() {
  InitOtvod01Params(rec_);
  bool ok = table_.Connect("17375_01.loa");
  if (ok) {
    rel_ = table_.AddRelation([] {
      for (const char* c : {"pass", "di", "n", "s", "r"}) dt::RFloat(c);
      dt::RChar("w", 3, 0);
      dt::RFloat("h");
      dt::RFloat("c");
      dt::RChar("b", 5, 0);
      for (const char* c : {"m1", "m2", "m3", "m4"}) dt::RChar(c, 8, 0);
    });
    ok = rel_ != 0;
  }
  SetValid(ok);
}

std::unique_ptr<CElement> NewOtvod01() { return std::make_unique<COtvod_01>(); }

std::string COtvod_01::MassText() const { return ReadFixed(rec_.mass, sizeof rec_.mass); }

void COtvod_01::SetMassText(int angle, const Otvod01Params& row) {
  const bool version1 = row.n == 1 && row.pass < kOtvod01LargeBore;
  if (!version1 && row.n != 2) {
    CopyFixed(rec_.mass, sizeof rec_.mass, "-");
    return;
  }
  const double m1 = StrToDouble(ReadFixed(row.m1, sizeof row.m1));
  const double m3 = StrToDouble(ReadFixed(row.m3, sizeof row.m3));
  const double m4 = StrToDouble(ReadFixed(row.m4, sizeof row.m4));
  double value = 0;
  if (rec_.n == 2) {
    switch (angle) {
      case 45:
        value = m3 * 0.5;
        break;
      case 60:
        value = std::trunc(m3 * 100 * 2 / 3) * 0.01;
        break;
      case 90:
        value = m3;
        break;
      case 180:
        value = m3 * 2;
        break;
      default:
        return;
    }
  } else {
    switch (angle) {
      case 45:
        value = m1;
        break;
      case 90:
        value = m3;
        break;
      case 180:
        value = m4;
        break;
      default:
        return;
    }
  }
  CopyFixed(rec_.mass, sizeof rec_.mass, DoubleToStr(value));
}

bool COtvod_01::ReadRow() {
  unsigned char row[kOtvod01RowSize] = {};
  if (!ResetRelation(Db(), rel_) ||
      !SetCondition(Db(), rel_,
                    platform::Sprintf("pass = %g && di = %g && n = %g && s = %g", double{rec_.pass}, double{rec_.di},
                                      double{rec_.n}, double{rec_.s})) ||
      !valvia::ReadRow(Db(), rel_, row, sizeof row))
    return false;
  std::memcpy(&rec_, row, sizeof row);
  SetMassText(rec_.angle, rec_);
  return true;
}

int COtvod_01::GetMenuId() const { return ids::kOtvod01Menu; }

bool COtvod_01::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t,
                              std::uint8_t byOuterDiameter) {
  unsigned char row[kOtvod01RowSize] = {};
  const std::string exact = byOuterDiameter ? platform::Sprintf("di = %g && s = %g", double{d}, double{s})
                                            : platform::Sprintf("pass = %g && s = %g", double{dy}, double{s});
  bool taken = ResetRelation(Db(), rel_) && SetCondition(Db(), rel_, exact) && valvia::ReadRow(Db(), rel_, row, sizeof row);
  if (taken) {
    std::memcpy(&rec_, row, sizeof row);
  } else {
    const double lo = double{s} - ds, hi = double{s} + ds;
    const std::string near =
        byOuterDiameter ? platform::Sprintf("di >= %g && di <= %g && s >= %g && s <= %g", double{d} - dnTolerance,
                                            double{d} + dnTolerance, lo, hi)
                        : platform::Sprintf("pass = %g && s >= %g && s <= %g", double{dy}, lo, hi);
    if (!ResetRelation(Db(), rel_) || !SetCondition(Db(), rel_, near)) return false;
    double best = 1000, bestWall = 10000;
    while (valvia::ReadRow(Db(), rel_, row, sizeof row)) {
      Otvod01Params r{};
      std::memcpy(&r, row, sizeof row);
      const double first = std::fabs(double{r.di} - dy), wall = std::fabs(double{s} - r.s);
      if (first < best) {
        best = first;
        bestWall = wall;
      }
      if (first == best && wall <= bestWall) {
        bestWall = wall;
        std::memcpy(&rec_, row, sizeof row);
        taken = true;
      }
    }
    if (!taken) return false;
  }
  SetMassText(rec_.angle, rec_);
  return true;
}

bool COtvod_01::Edit() {
  return EditOnCopy(*this, &RunEditDialog<COtvod_01>);
}

bool COtvod_01::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcValue(c, 3, rec_.angle, kOtvod01ValueInt);
  const bool first = std::trunc(rec_.n) == 1;
  host.SetSpcItemOn(c, 5, first);
  host.SetSpcItemOn(c, 6, first);
  if (first) host.SetSpcValue(c, 5, 1, kOtvod01ValueInt);
  host.SetSpcValue(c, 7, rec_.di, kOtvod01ValueReal);
  host.SetSpcValue(c, 9, rec_.s, kOtvod01ValueReal);
  host.SetSpcMassText(MassText());
  return true;
}

}  // namespace valvia

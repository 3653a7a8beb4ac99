/*
 * Describes one kind of steep bend to the shared TSteepBend01 code: its table columns, default
 * record, row condition, nearness rule and mass text. The kind constant ties the table to the
 * record, and the overrides supply the decisions that depend on this table's columns.
 */
#include "valvia/fittings/bend01.h"

#include <cmath>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/number_text.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr float kOtvod01LargeBore = 700;

// The columns must follow the start of Otvod01Params byte for byte: 20 + 3 + 8 + 5 + 32 = 68,
// which is kOtvod01RowSize.
void Otvod01Columns() {
  for (const char* c : {"pass", "di", "n", "s", "r"}) dt::RFloat(c);
  dt::RChar("w", 3, 0);
  dt::RFloat("h");
  dt::RFloat("c");
  dt::RChar("b", 5, 0);
  for (const char* c : {"m1", "m2", "m3", "m4"}) dt::RChar(c, 8, 0);
}

constexpr SteepBend01Kind<Otvod01Params> kOtvod01Kind{"17375_01.loa", &Otvod01Columns, &InitOtvod01Params,
                                                      kOtvod01RowSize, true, 0};

}  // namespace

void InitOtvod01Params(Otvod01Params& p) {
  p = {};
  p.pass = 15, p.di = 21.3f, p.n = 1, p.s = 2, p.r = 28;
  CopyFixed(p.w, sizeof p.w, "-");
  p.h = 14, p.c = 56;
  CopyFixed(p.b, sizeof p.b, "38");
  InitSteepBend01Tail(p, "0.02", "-", "0.04", "0.08");
}

COtvod_01::COtvod_01() : TSteepBend01(kOtvod01Kind) {}

std::unique_ptr<CElement> NewOtvod01() { return std::make_unique<COtvod_01>(); }

void COtvod_01::SetMassText(int angle, const Otvod01Params& row) {
  // Type 1 rows have usable masses only below bore 700; larger ones get "-", as does any type
  // other than 1 and 2.
  const bool version1 = row.n == 1 && row.pass < kOtvod01LargeBore;
  if (!version1 && row.n != 2) {
    SetMass("-");
    return;
  }
  const double m1 = StrToDouble(ReadFixed(row.m1, sizeof row.m1));
  const double m3 = StrToDouble(ReadFixed(row.m3, sizeof row.m3));
  const double m4 = StrToDouble(ReadFixed(row.m4, sizeof row.m4));
  double value = 0;
  if (rec_.n == 2) {
    if (!MassOfAngle(angle, m3, value)) return;
  } else {
    // Type 1 rows weigh each angle of their own.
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
        // A type 1 bend at another angle, such as 60, keeps its former mass text.
        return;
    }
  }
  SetMass(DoubleToStr(value));
}

std::string COtvod_01::RowCondition() const {
  return platform::Sprintf("pass = %g && di = %g && n = %g && s = %g", double{rec_.pass}, double{rec_.di},
                           double{rec_.n}, double{rec_.s});
}

// The nearest bore first, then the nearest wall; the later of equals.
bool COtvod_01::TakesNearer(const Otvod01Params& row, float dy, float s, Nearest& nearest) const {
  const double first = std::fabs(double{row.di} - dy), wall = std::fabs(double{s} - row.s);
  // A strictly nearer diameter resets the wall record to its own wall, so it passes the test below
  // even if an earlier row had a closer wall. With diameters equally near, a wall off by 0.5
  // replaces one off by 1.
  if (first < nearest.best) {
    nearest.best = first;
    nearest.bestWall = wall;
  }
  if (first != nearest.best || wall > nearest.bestWall) return false;
  nearest.bestWall = wall;
  return true;
}

bool COtvod_01::Edit() {
  return EditOnCopy(*this, &RunEditDialog<COtvod_01>);
}

}  // namespace valvia

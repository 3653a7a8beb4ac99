/*
 * Supplies TSteepBend01 with the table, defaults and rules of a second kind of steep bend. Its
 * rows are told apart by bore, type, diameter and wall, the nearest one is chosen by wall alone,
 * and the masses for all angles are derived from the single 90° value.
 */
#include "valvia/fittings/bend30753.h"

#include <cmath>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/number_text.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kB2dStandard = 30753;

void Otvod30753Columns() {
  for (const char* c : {"pass", "n", "di", "s", "r"}) dt::RFloat(c);
  dt::RChar("w", 5, 0);
  // Read as text, because h can hold "-" in place of a number, as in the defaults.
  dt::RChar("h", 5, 0);
  dt::RFloat("c");
  dt::RChar("b", 5, 0);
  for (const char* c : {"m1", "m2", "m3", "m4"}) dt::RChar(c, 8, 0);
}

constexpr SteepBend01Kind<Otvod30753Params> kOtvod30753Kind{"30753_01.loa", &Otvod30753Columns,
                                                            &InitOtvod30753Params, kOtvod30753RowSize, false,
                                                            kB2dStandard};

}  // namespace

void InitOtvod30753Params(Otvod30753Params& p) {
  p = {};
  p.pass = 50, p.n = 1, p.di = 60.3f, p.s = 4, p.r = 51;
  CopyFixed(p.w, sizeof p.w, "-");
  CopyFixed(p.h, sizeof p.h, "-");
  p.c = 102;
  CopyFixed(p.b, sizeof p.b, "81");
  InitSteepBend01Tail(p, "-", "-", "0.44", "-");
}

COtvod30753_01::COtvod30753_01() : TSteepBend01(kOtvod30753Kind) {}

std::unique_ptr<CElement> NewOtvod30753() { return std::make_unique<COtvod30753_01>(); }

// Every row weighs its 90° bend; a type 1 bend is only weighed at 90° and 180°.
void COtvod30753_01::SetMassText(int angle, const Otvod30753Params& row) {
  const std::string m3 = ReadFixed(row.m3, sizeof row.m3);
  // Without a 90° mass there is nothing to derive the other angles from, so the mass becomes "-".
  if (m3 == "-") {
    SetMass("-");
    return;
  }
  double value = 0;
  // At 45° or 60° a bend of any type but 2 keeps its former mass text.
  if (rec_.n != 2 && angle != 90 && angle != 180) return;
  if (!MassOfAngle(angle, StrToDouble(m3), value)) return;
  SetMass(DoubleToStr(value));
}

std::string COtvod30753_01::RowCondition() const {
  return platform::Sprintf("pass = %g && n = %g && di = %g && s = %g", double{rec_.pass}, double{rec_.n},
                           double{rec_.di}, double{rec_.s});
}

// The nearest wall wins; the later of equals.
bool COtvod30753_01::TakesNearer(const Otvod30753Params& row, float, float s, Nearest& nearest) const {
  const double wall = std::fabs(double{row.s} - s);
  // The starting value of best acts as the limit for the first row. For s = 4, a row with wall 3.5
  // is replaced by a later one with 4.5, both being 0.5 away.
  if (wall > nearest.best) return false;
  nearest.best = wall;
  return true;
}

bool COtvod30753_01::Edit() {
  return EditOnCopy(*this, &RunEditDialog<COtvod30753_01>);
}

}  // namespace valvia

/*
 * Holds what a flange plug needs besides its drawing: default sizes, table columns, base points, a
 * check that the sizes can be drawn, the designation and a preview. These methods share the
 * parameter block p, which the drawing reads as well, so SizesDrawable states the conditions its
 * formulas count on.
 */
#include "ziru/plugs/plug261107.h"

#include <cmath>

#include "ziru/base/number_text.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace ziru {

Plug261107::Plug261107() {
  p.isp = 1;
  p.Pu = 0.6f;
  p.Du = 10;
  p.D = 75, p.D1 = 50, p.D2 = 35, p.D3 = 0, p.b = 12, p.b1 = 10, p.b2 = 0, p.h = 2;
  p.h2 = 0;
  p.d = 11, p.d2 = 6;
  p.r = 0;
  p.n = 4, p.M = 10;
  p.m = 0.3f;
  p.hatchAngle = 45;
  p.hatchStep = 2;
  p.atkStandard = 1;
  p.showNames = 0;
}

// The hatch settings, the choice of standard and showNames are not columns, so they are not
// declared here.
void Plug261107::DeclareFull() const {
  dt::RInt("isp", 4);
  dt::RFloat("Pu");
  for (const char* name : {"Du", "D", "D1", "D2", "D3", "b", "b1", "b2", "h"}) dt::RInt(name, 4);
  dt::RFloat("h2");
  dt::RInt("d", 4);
  dt::RInt("d2", 4);
  dt::RFloat("r");
  dt::RInt("n", 4);
  dt::RInt("M", 4);
  dt::RFloat("m");
}

bool Plug261107::GetBasePos(int base, BasePos& pos) const {
  pos = {};
  const int view = GetView();
  // Base 1 is the back face at x = b. Otherwise the point is the plate's face, 12 - 10 = 2 with
  // the default sizes, or 0 in the views along the axis.
  if (base == 1) pos.x = p.b;
  else if (view != 2 && view != 3 && view != 4 && view != 6) pos.x = p.b - p.b1;
  return true;
}

bool Plug261107::SizesDrawable() const {
  if (p.isp < 1 || p.isp > 6 || p.n < 1 || p.n > kMaxPlugHoles) return false;
  for (std::int32_t v : {p.D, p.D1, p.b, p.d})
    if (v <= 0) return false;
  // Sizes are millimetres of a plate: any beyond reason is a broken block (and would overflow).
  for (std::int32_t v : {p.Du, p.D, p.D1, p.D2, p.D3, p.b, p.b1, p.b2, p.h, p.d, p.d2, p.M})
    if (v < -kMaxPlugSize || v > kMaxPlugSize) return false;
  // Keeps the plate's face at x >= 0 and makes the holes reach into the plate: D = 75 and d = 11
  // allow D1 up to 85.
  if (p.b1 > p.b || double(p.D1) >= double(p.D) + p.d) return false;
  const double x0 = double(p.b) - p.b1;
  const double xe = p.isp == 5 ? double(p.h) : x0 + p.h;
  // Executions 3 and 6 divide by xe; execution 5 and the groove need their own sizes.
  if ((p.isp == 3 || p.isp == 6) && xe <= 0) return false;
  // The groove's bottom radius must fit within its depth. The finite tests come first, so NaN is
  // refused.
  if (p.isp == 4 && !(std::isfinite(p.r) && std::isfinite(p.h2) && p.r > 0 && p.h2 >= p.r)) return false;
  if (!std::isfinite(p.m)) return false;
  // The hatch settings matter to the two section views alone, so bad ones do not block the others.
  if (GetView() == 1 || GetView() == 14)
    return std::isfinite(p.hatchAngle) && std::isfinite(p.hatchStep) && p.hatchStep > 0;
  return true;
}

std::string Plug261107::Designation() const {
  char pressure[32];
  std::snprintf(pressure, sizeof pressure, "%s", platform::Format("%g", p.Pu).c_str());
  CheckDecimelPart(pressure, 1);
  const char* standard = p.atkStandard ? "ATK 24.200.02-90" : "ОСТ 26-11-07-85";
  // Execution 6 is written as execution 3 with a Ф after the pressure.
  if (p.isp == 6) return platform::Sprintf("Заглушка 3-%i-%sФ-16ГС-6 %s", int(p.Du), pressure, standard);
  return platform::Sprintf("Заглушка %i-%i-%s-16ГС-6 %s", int(p.isp), int(p.Du), pressure, standard);
}

bool Plug261107::FillSpc(SpcTexts& out) const {
  out.name = Designation();
  out.mass = platform::Format("%g", p.m);
  return true;
}

// Draws sample sizes through the ordinary Draw and then puts the saved block back. The execution
// is kept, and the conical ones get D2 and D3 swapped because their D2 lies inside D3.
void Plug261107::DrawPreview(Canvas& canvas, int view) {
  const PlugAtkParams saved = p;
  const bool cone = p.isp == 3 || p.isp == 6;
  p.Du = 24, p.D = 62, p.D1 = 50, p.D2 = cone ? 30 : 38, p.D3 = cone ? 38 : 30;
  p.b = 12, p.b1 = 10, p.b2 = 4, p.h = 3, p.h2 = 3, p.d = 6, p.d2 = 20, p.r = 2, p.n = 8;
  p.hatchAngle = 30, p.hatchStep = 2;
  Draw(canvas, view);
  p = saved;
}

}  // namespace ziru

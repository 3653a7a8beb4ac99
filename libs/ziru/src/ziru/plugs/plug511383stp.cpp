/*
 * Fills, checks, names and previews the parameter block p of one flange plug, which Draw turns
 * into a picture. DeclareFull describes the table row that LookupSizes later copies bytewise over
 * the start of p, so its columns follow the field order of PlugStpParams. SizesDrawable holds the
 * conditions that the drawing's divisions and groove rely on. DrawPreview lends p sample sizes for
 * one Draw call and then restores it.
 */
#include "ziru/plugs/plug511383stp.h"

#include <cmath>

#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace ziru {

plug511383stp::plug511383stp() {
  p.isp = 1;
  p.Pu = 0.6f;
  p.Du = 10;
  p.D = 75, p.D1 = 50, p.b = 12, p.D2 = 35, p.D3 = 0;
  p.h1 = 0;
  p.b5 = 0;
  p.h2 = 0, p.r1 = 0;
  p.d2 = 6, p.h = 2, p.d = 12, p.n = 4, p.M = 10;
  p.m = 0.26f;
  p.hatchAngle = 45;
  p.hatchStep = 2;
  p.showNames = 0;
}

// The eighteen four-byte columns fill kPlugRecordSize, 72 bytes; a column added, dropped or moved
// shifts the sizes after it.
void plug511383stp::DeclareFull() const {
  dt::RInt("isp", 4);
  dt::RFloat("Pu");
  for (const char* name : {"Du", "D", "D1", "b", "D2", "D3"}) dt::RInt(name, 4);
  dt::RFloat("h1");
  dt::RInt("b5", 4);
  dt::RFloat("h2");
  dt::RFloat("r1");
  for (const char* name : {"d2", "h", "d", "n", "M"}) dt::RInt(name, 4);
  dt::RFloat("m");
}

bool plug511383stp::GetBasePos(int base, BasePos& pos) const {
  pos = {};
  if (base == 1) pos.x = p.b;
  return true;
}

bool plug511383stp::SizesDrawable() const {
  if ((p.isp != 1 && p.isp != 2 && p.isp != 4 && p.isp != 7) || p.n < 1 || p.n > kMaxPlugHoles) return false;
  for (std::int32_t v : {p.D, p.D1, p.b, p.d})
    if (v <= 0) return false;
  // Sizes are millimetres of a plate: any beyond reason is a broken block (and would overflow).
  for (std::int32_t v : {p.Du, p.D, p.D1, p.b, p.D2, p.D3, p.b5, p.d2, p.h, p.d, p.M})
    if (v < -kMaxPlugSize || v > kMaxPlugSize) return false;
  // The last test keeps the holes' inner edge, (D1 - d) / 2, inside the rim D / 2: the default
  // sizes give 19 against 37.5.
  if (!std::isfinite(p.h1) || !std::isfinite(p.m) || double(p.D1) >= double(p.D) + p.d) return false;
  const double xe = double(p.h) + p.h1, c = p.isp == 4 ? xe : p.h, t = p.d2 / 2.0 - c;
  // A boss that is a cone from the axis divides by xe.
  if (t <= 0 && !(xe > 0)) return false;
  // With h2 >= r1 the centre of the groove's bottom circle, h + h2 - r1, does not fall in front of
  // the face at h.
  if (p.isp == 7 && !(std::isfinite(p.r1) && std::isfinite(p.h2) && p.r1 > 0 && p.h2 >= p.r1)) return false;
  if (GetView() == 1 || GetView() == 14)
    return std::isfinite(p.hatchAngle) && std::isfinite(p.hatchStep) && p.hatchStep > 0;
  return true;
}

std::string plug511383stp::Designation() const {
  // The 0.001 lifts products that float rounding left just below a whole number: 0.7f gives 7.001
  // and prints 7, while 0.25 gives 2.501 and prints 2.5.
  const double x = p.Pu * 10.0 + 0.001;
  if (x - std::floor(x) < 0.01) return platform::Sprintf("Заглушка %i-%i-%1.0f СТП-51-13-83", int(p.isp), int(p.Du), x);
  return platform::Sprintf("Заглушка %i-%i-%1.1f СТП-51-13-83", int(p.isp), int(p.Du), x);
}

bool plug511383stp::FillSpc(SpcTexts& out) const {
  out.name = Designation();
  out.mass = platform::Format("%g", p.m);
  return true;
}

void plug511383stp::DrawPreview(Canvas& canvas, int view) {
  const PlugStpParams saved = p;
  // The execution and showNames stay as they are in the block; the sample sizes depend on the
  // execution.
  const bool seven = p.isp == 7;
  p.Du = 12, p.D = seven ? 67 : 57, p.D1 = seven ? 50 : 42, p.d2 = 11, p.h = 2, p.d = seven ? 9 : 7, p.n = 4;
  p.b = p.isp == 2 ? 14 : 12;
  p.h1 = p.isp == 1 || seven ? 2 : 4;
  p.b5 = seven ? 4 : 0;
  p.h2 = seven ? 3.25f : 0;
  p.r1 = seven ? 1.4f : 0;
  switch (p.isp) {
    case 1: p.D2 = 34, p.D3 = 0; break;
    case 2: p.D2 = 25, p.D3 = 0; break;
    case 4: p.D2 = 20, p.D3 = 28; break;
    default: p.D2 = 39, p.D3 = 25; break;
  }
  p.hatchAngle = 45, p.hatchStep = 2;
  Draw(canvas, view);
  p = saved;
}

}  // namespace ziru

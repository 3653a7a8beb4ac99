#include "utilnet/items/macro_frame.h"

#include <cmath>

namespace utilnet {

MacroFrame MacroFrame::Of(dt::reference macro) {
  MacroFrame f;
  double x = 0, y = 0, a = 0;
  if (macro == 0 || !dt::GetMacroPlacement(macro, x, y, a)) return f;
  f.origin = {x, y};
  f.angle = a;
  f.mirrored = dt::GetMacroMirrored(macro);
  return f;
}

bool MacroFrame::IsIdentity() const {
  return !mirrored && origin == coord{} && std::fabs(std::remainder(angle, 360.0)) < kTolerance;
}

coord MacroFrame::ToDocument(const coord& local) const {
  const coord l{local.x, mirrored ? -local.y : local.y};
  return l.LocalToGlobal(origin, angle);
}

coord MacroFrame::ToLocal(const coord& document) const {
  coord l = (document - origin).LocalToGlobal({}, -angle);
  if (mirrored) l.y = -l.y;
  return l;
}

}  // namespace utilnet

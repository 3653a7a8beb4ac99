#include "symdoc/symbols/incline_motion.h"

#include "symdoc/symbols/incline.h"

namespace symdoc {
namespace {

// Where the change sends a document position; false when the change moves nothing.
bool Moved(const dt::Object2DNotifyResult& c, Vec2& p) {
  switch (c.type) {
    case dt::kObjectMoved:
      if (c.copy) return false;  // the source stays where it was
      p = {p.x + c.x0, p.y + c.y0};
      return true;
    case dt::kObjectRotated: {
      Vec2 v{p.x - c.x1, p.y - c.y1};
      RotateVector(v, c.angle);
      p = {c.x1 + v.x, c.y1 + v.y};
      return true;
    }
    case dt::kObjectMirrored: {
      // Reflected in the line through point 1 and point 0.
      const double ux = c.x0 - c.x1, uy = c.y0 - c.y1, n = ux * ux + uy * uy;
      if (n == 0) return false;
      const double t = ((p.x - c.x1) * ux + (p.y - c.y1) * uy) / n;
      p = {2 * (c.x1 + t * ux) - p.x, 2 * (c.y1 + t * uy) - p.y};
      return true;
    }
    case dt::kObjectScaled:
      // About point 1 by the pair, each axis its own factor.
      p = {c.x1 + c.pairX * (p.x - c.x1), c.y1 + c.pairY * (p.y - c.y1)};
      return true;
    default: return false;
  }
}

}  // namespace

bool InclineFollowsMotion(std::int32_t macro, const dt::Object2DNotifyResult& change) {
  CInclineData d;
  if (!d.ReadParams(macro)) return false;
  if (!Moved(change, d.elementStart) || !Moved(change, d.elementEnd)) return false;
  return d.SaveParams(macro, false);
}

}  // namespace symdoc

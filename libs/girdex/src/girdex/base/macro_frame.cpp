#include "girdex/base/macro_frame.h"

#include <cmath>
#include <numbers>

#include "hostapi/local_systems.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"

namespace girdex {
namespace {

constexpr double kTurnTolerance = 1e-9;

}  // namespace

MacroFrame FrameOf(dt::reference macro) {
  MacroFrame frame;
  if (macro == 0 || !dt::GetMacroPlacement(macro, frame.x, frame.y, frame.angle)) return frame;
  frame.mirrored = dt::GetMacroMirrored(macro);
  frame.used = frame.mirrored || std::fabs(std::remainder(frame.angle, 360.0)) > kTurnTolerance;
  return frame;
}

MacroFrame AnchoredAt(const MacroFrame& frame, double storedX, double storedY, double drawnX, double drawnY) {
  if (!frame.used) return frame;
  // The frame puts (u, v) at its point + turn(u, v), or + turn(u, -v) mirrored.
  const double a = frame.angle * std::numbers::pi / 180.0;
  const double v = frame.mirrored ? -storedY : storedY;
  MacroFrame anchored = frame;
  anchored.x = drawnX - (storedX * std::cos(a) - v * std::sin(a));
  anchored.y = drawnY - (storedX * std::sin(a) + v * std::cos(a));
  return anchored;
}

void PlaceInFrame(dt::reference made, const MacroFrame& frame) {
  if (made != 0 && frame.used) dt::SetMacroPlacement(made, frame.x, frame.y, frame.angle, dt::kPlaceAbsolute);
}

FrameScope::FrameScope(dt::reference macro) {
  const MacroFrame frame = FrameOf(macro);
  if (!frame.used) return;
  // The replacement of the macro under edit answers as mirrored while its parts still stand as
  // placed: the host turns it over at the edit's end.
  if (frame.mirrored && macro != dt::MacroUnderEdit())
    pushed_ = dt::MtrScaled(frame.x, frame.y, frame.angle, 1, -1);
  else
    pushed_ = dt::Mtr(frame.x, frame.y, frame.angle, 1);
}

FrameScope::~FrameScope() {
  if (pushed_) dt::DeleteMtr();
}

}  // namespace girdex

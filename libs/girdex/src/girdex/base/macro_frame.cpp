#include "girdex/base/macro_frame.h"

#include <cmath>
#include <numbers>

#include "hostapi/local_systems.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"

namespace girdex {

MirrorFrame MirrorFrameOf(dt::reference macro) {
  MirrorFrame frame;
  if (macro == 0 || !dt::GetMacroMirrored(macro)) return frame;
  frame.mirrored = dt::GetMacroPlacement(macro, frame.x, frame.y, frame.angle);
  return frame;
}

MirrorFrame AnchoredAt(const MirrorFrame& frame, double storedX, double storedY, double drawnX, double drawnY) {
  if (!frame.mirrored) return frame;
  // The frame puts (u, v) at its point + turn(u, -v).
  const double a = frame.angle * std::numbers::pi / 180.0;
  MirrorFrame anchored = frame;
  anchored.x = drawnX - (storedX * std::cos(a) + storedY * std::sin(a));
  anchored.y = drawnY - (storedX * std::sin(a) - storedY * std::cos(a));
  return anchored;
}

void PlaceInMirror(dt::reference made, const MirrorFrame& frame) {
  if (made != 0 && frame.mirrored) dt::SetMacroPlacement(made, frame.x, frame.y, frame.angle, dt::kPlaceAbsolute);
}

void PlaceInEditedMirror(dt::reference made) {
  const dt::reference edited = dt::MacroUnderEdit();
  if (made == 0 || edited == 0 || edited == made) return;
  PlaceInMirror(made, MirrorFrameOf(edited));
}

MirrorFrameScope::MirrorFrameScope(dt::reference macro) {
  // The replacement of the macro under edit answers as mirrored while its parts still stand as
  // drawn: the host turns it over at the edit's end.
  if (macro == 0 || macro == dt::MacroUnderEdit()) return;
  const MirrorFrame frame = MirrorFrameOf(macro);
  if (frame.mirrored) pushed_ = dt::MtrScaled(frame.x, frame.y, frame.angle, 1, -1);
}

MirrorFrameScope::~MirrorFrameScope() {
  if (pushed_) dt::DeleteMtr();
}

}  // namespace girdex

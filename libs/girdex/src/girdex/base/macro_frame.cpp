#include "girdex/base/macro_frame.h"

#include <cmath>
#include <numbers>

#include "hostapi/local_systems.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"

namespace girdex {
namespace {

constexpr double kTurnTolerance = 1e-9;
constexpr double kCarriedEnds = 0.01;  // mm: ends kept as f32 coincide within this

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

FramePt FramePoint(const MacroFrame& frame, FramePt p) {
  const double a = frame.angle * std::numbers::pi / 180.0;
  const double v = frame.mirrored ? -p.y : p.y;
  return {frame.x + p.x * std::cos(a) - v * std::sin(a), frame.y + p.x * std::sin(a) + v * std::cos(a)};
}

FramePt FrameLocal(const MacroFrame& frame, FramePt p) {
  const double a = frame.angle * std::numbers::pi / 180.0;
  const double dx = p.x - frame.x, dy = p.y - frame.y;
  const double u = dx * std::cos(a) + dy * std::sin(a), w = -dx * std::sin(a) + dy * std::cos(a);
  return {u, frame.mirrored ? -w : w};
}

bool LinesCarryFrame(const MacroFrame& frame, FramePt storedA, FramePt storedB, FramePt nowA, FramePt nowB) {
  if (!frame.used) return false;
  const auto near = [](FramePt p, FramePt q) { return std::hypot(p.x - q.x, p.y - q.y) < kCarriedEnds; };
  if (near(storedA, nowA) && near(storedB, nowB)) return false;
  return near(FramePoint(frame, storedA), nowA) && near(FramePoint(frame, storedB), nowB);
}

void PlaceInFrame(dt::reference made, const MacroFrame& frame) {
  if (made != 0 && frame.used) dt::SetMacroPlacement(made, frame.x, frame.y, frame.angle, dt::kPlaceAbsolute);
}

FrameScope::FrameScope(dt::reference macro) : FrameScope(macro, FrameOf(macro)) {}

FrameScope::FrameScope(dt::reference macro, const MacroFrame& frame) {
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

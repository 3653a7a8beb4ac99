#include "girdex/base/macro_frame.h"
#include "libkit/plane_geometry.h"

#include <cmath>

#include "hostapi/local_systems.h"
#include "hostapi/macro_edit.h"
#include "hostapi/macro_frame.h"
#include "hostapi/objects.h"

namespace girdex {
namespace {

constexpr double kTurnTolerance = 1e-9;
constexpr double kCarriedEnds = 0.01;  // mm: ends kept as f32 coincide within this

}  // namespace

MacroFrame FrameOf(dt::reference macro) {
  MacroFrame frame;
  if (macro == 0) return frame;
  const dt::MacroFrame host = dt::MacroFrame::Of(macro);
  frame.x = host.origin.x;
  frame.y = host.origin.y;
  // Read within a turn; the stored angle is kept for placing the macro again at the same turn, so an
  // edit that changes nothing rewrites no placement (-16 stays -16, not 344).
  frame.angle = libkit::DegreesInTurn(host.angle);
  frame.storedAngle = host.angle;
  frame.mirrored = host.mirrored;
  frame.used = frame.mirrored || std::fabs(std::remainder(frame.angle, 360.0)) > kTurnTolerance;
  return frame;
}

dt::MacroFrame MacroFrame::Host() const { return {{x, y}, angle, mirrored}; }

MacroFrame AnchoredAt(const MacroFrame& frame, double storedX, double storedY, double drawnX, double drawnY) {
  if (!frame.used) return frame;
  const dt::MathPoint d = frame.Host().VectorToDocument(storedX, storedY);
  MacroFrame anchored = frame;
  anchored.x = drawnX - d.x;
  anchored.y = drawnY - d.y;
  return anchored;
}

FramePt FramePoint(const MacroFrame& frame, FramePt p) {
  const dt::MathPoint d = frame.Host().ToDocument(p.x, p.y);
  return {d.x, d.y};
}

FramePt FrameLocal(const MacroFrame& frame, FramePt p) {
  const dt::MathPoint l = frame.Host().ToLocal(p.x, p.y);
  return {l.x, l.y};
}

bool LinesCarryFrame(const MacroFrame& frame, FramePt storedA, FramePt storedB, FramePt nowA, FramePt nowB) {
  if (!frame.used) return false;
  const auto near = [](FramePt p, FramePt q) { return std::hypot(p.x - q.x, p.y - q.y) < kCarriedEnds; };
  // A line on the mirror's own line stays where it is and is carried all the same: drawn plain
  // with its flange turned it is the frame's picture, which every plain reader then meets too.
  return near(FramePoint(frame, storedA), nowA) && near(FramePoint(frame, storedB), nowB);
}

double PlacingAngle(const MacroFrame& frame) {
  return std::isfinite(frame.storedAngle) && std::fabs(std::remainder(frame.storedAngle - frame.angle, 360.0)) <= kTurnTolerance
             ? frame.storedAngle
             : frame.angle;
}

void PlaceInFrame(dt::reference made, const MacroFrame& frame) {
  if (made != 0 && frame.used) dt::SetMacroPlacement(made, frame.x, frame.y, PlacingAngle(frame), dt::kPlaceAbsolute);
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

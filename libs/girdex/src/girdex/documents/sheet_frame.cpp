#include "girdex/documents/sheet_frame.h"

#include <cmath>
#include <numbers>

namespace girdex {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kNoScale = 1e-9;

}  // namespace

bool FramedOnSheet(const SheetMap& sheet, const MacroFrame& scaled, Pt& a, Pt& b) {
  if (std::fabs(sheet.sx) < kNoScale || std::fabs(sheet.sy) < kNoScale) return false;
  // The frame in the construction: its point back where it was, its turn the direction before the
  // scale.
  const double px = (scaled.x - sheet.dx) / sheet.sx, py = (scaled.y - sheet.dy) / sheet.sy;
  const double turned = scaled.angle / kDegrees;
  const double angle = std::atan2(std::sin(turned) / sheet.sy, std::cos(turned) / sheet.sx);
  const double c = std::cos(angle), s = std::sin(angle), flip = scaled.mirrored ? -1 : 1;
  const auto put = [&](Pt& p) {
    const double u = (p.x - sheet.dx) / sheet.sx, v = flip * (p.y - sheet.dy) / sheet.sy;
    p = {sheet.sx * (px + u * c - v * s) + sheet.dx, sheet.sy * (py + u * s + v * c) + sheet.dy};
  };
  put(a);
  put(b);
  return true;
}

MacroFrame MirrorAlong(const Pt& a, const Pt& b) {
  MacroFrame mirror;
  mirror.used = mirror.mirrored = true;
  mirror.angle = 2 * std::atan2(b.y - a.y, b.x - a.x) * kDegrees;
  return AnchoredAt(mirror, a.x, a.y, a.x, a.y);
}

}  // namespace girdex

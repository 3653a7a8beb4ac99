/*
 * Carries points and holes from model to sheet coordinates and builds mirror frames. OnSheet
 * scales x and y separately, which would distort a hole's distance from a slanted line, so
 * HoleOnSheet maps the line and sets the hole beside it anew with its own scale across.
 */
#include "girdex/documents/sheet_frame.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace girdex {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kNoLength = 1e-9;

}  // namespace

Pt OnSheet(const SheetMap& sheet, const Pt& p) { return {sheet.sx * p.x + sheet.dx, sheet.sy * p.y + sheet.dy}; }

Pt HoleOnSheet(const SheetMap& sheet, double across, const std::vector<Pt>& line, const Pt& p) {
  // The piece of the line nearest the hole, the hole's place along it and its distance to the left.
  double best = std::numeric_limits<double>::infinity(), t = 0, d = 0;
  std::size_t piece = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Pt& a = line[i];
    const Pt& b = line[i + 1];
    const double ux = b.x - a.x, uy = b.y - a.y, l = std::hypot(ux, uy);
    if (l < kNoLength) continue;
    const double along = ((p.x - a.x) * ux + (p.y - a.y) * uy) / (l * l);
    const double left = (-(p.x - a.x) * uy + (p.y - a.y) * ux) / l;
    // Clamping serves only the choice of the nearest piece. The unclamped place is kept, so a hole
    // beyond the line's end stays beyond it.
    const double clamped = std::fmin(std::fmax(along, 0.0), 1.0);
    const double off = std::hypot(p.x - (a.x + clamped * ux), p.y - (a.y + clamped * uy));
    if (off < best) {
      best = off;
      t = along;
      d = left;
      piece = i;
    }
  }
  if (!std::isfinite(best)) return OnSheet(sheet, p);
  const Pt a = OnSheet(sheet, line[piece]), b = OnSheet(sheet, line[piece + 1]);
  const double ux = b.x - a.x, uy = b.y - a.y, l = std::hypot(ux, uy);
  if (l < kNoLength) return OnSheet(sheet, p);
  // Goes t along the mapped piece, then d * across along its left normal; a negative d lands on
  // the right.
  return {a.x + t * ux - d * across * uy / l, a.y + t * uy + d * across * ux / l};
}

MacroFrame MirrorAlong(const Pt& a, const Pt& b) {
  MacroFrame mirror;
  mirror.used = mirror.mirrored = true;
  // Mirroring in a line at angle v equals a flip about the x axis and a turn by 2v: a line at 30
  // degrees gives 60.
  mirror.angle = 2 * std::atan2(b.y - a.y, b.x - a.x) * kDegrees;
  return AnchoredAt(mirror, a.x, a.y, a.x, a.y);
}

}  // namespace girdex

/*
 * Converts points, vectors and angles between a macro's own axes and the document's. The frame is
 * an origin, an angle in degrees and a mirror flag. Going out, the mirror flips the local y first,
 * then come the turn and the shift; going back undoes them in reverse order. UprightTextIn builds
 * on the angle conversion to keep texts readable.
 */
#include "hostapi/macro_frame.h"

#include <cmath>
#include <numbers>

#include "hostapi/objects.h"

namespace dt {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kSameTurn = 1e-6;  // degrees

// Into [0, 360).
double Turn(double degrees) {
  // fmod keeps the sign, so -90 stays -90 and needs a whole turn added to become 270.
  const double t = std::fmod(degrees, 360);
  return t < 0 ? t + 360 : t;
}

MathPoint Rotated(double x, double y, double degrees) {
  const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  return {x * c - y * s, x * s + y * c};
}

}  // namespace

MacroFrame MacroFrame::Of(reference macro) {
  MacroFrame f;
  double x = 0, y = 0, a = 0;
  if (macro == 0 || !GetMacroPlacement(macro, x, y, a)) return f;
  f.origin = {x, y};
  f.angle = a;
  f.mirrored = GetMacroMirrored(macro);
  return f;
}

bool MacroFrame::IsIdentity() const {
  // Whole turns count as no turn, but the origin must be exactly zero.
  return !mirrored && origin.x == 0 && origin.y == 0 && std::fabs(std::remainder(angle, 360.0)) < kSameTurn;
}

MathPoint MacroFrame::VectorToDocument(double u, double v) const { return Rotated(u, mirrored ? -v : v, angle); }

MathPoint MacroFrame::VectorToLocal(double x, double y) const {
  const MathPoint l = Rotated(x, y, -angle);
  return {l.x, mirrored ? -l.y : l.y};
}

MathPoint MacroFrame::ToDocument(double u, double v) const {
  // Summed from the point outwards, the order stored coordinates were computed in.
  const double c = std::cos(angle * kDegree), s = std::sin(angle * kDegree), w = mirrored ? -v : v;
  return {origin.x + u * c - w * s, origin.y + u * s + w * c};
}

MathPoint MacroFrame::ToLocal(double x, double y) const { return VectorToLocal(x - origin.x, y - origin.y); }

// A mirror reverses the sense of angles: in a mirrored frame at 30 degrees local 10 becomes 20,
// and AngleToLocal gives 30 - 20 = 10 back.
double MacroFrame::AngleToDocument(double localAngle) const { return angle + (mirrored ? -localAngle : localAngle); }

double MacroFrame::AngleToLocal(double sheetAngle) const {
  return mirrored ? angle - sheetAngle : sheetAngle - angle;
}

UprightText UprightTextIn(const MacroFrame& frame, double localAngle) {
  const double sheet = Turn(frame.AngleToDocument(localAngle));
  // Read from the bottom or the right side of the sheet: up to 90 degrees and past 270 (straight down
  // reads from the left).
  if (sheet > 90 + kSameTurn && sheet <= 270 + kSameTurn) return {Turn(sheet + 180), true};
  return {sheet, false};
}

}  // namespace dt

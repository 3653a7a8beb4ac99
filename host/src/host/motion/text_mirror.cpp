#include "host/motion/text_mirror.h"

#include <cmath>

#include "host/render/object_layout.h"

namespace host {
namespace {

constexpr double kTextMirrorDegToRad = 3.14159265358979323846 / 180.0;

double CosOf(double degrees) { return std::cos(degrees * kTextMirrorDegToRad); }

Pt DirectionOf(double degrees) {
  return {std::cos(degrees * kTextMirrorDegToRad), std::sin(degrees * kTextMirrorDegToRad)};
}

// Into (-180, 180].
double Normalized(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a <= -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

}  // namespace

void MirrorTextReadable(TextData& text, const Mirror& mirror, double viewScale, double viewAngle) {
  const render::TextExtent e = render::TextSetExtent(text);
  const double k = viewScale > 0 ? 1 / viewScale : 1;  // sheet mm in the view's units
  const Pt u = mirror.ApplyVector(DirectionOf(text.angle));
  const Pt v = mirror.ApplyVector(DirectionOf(text.angle + 90));
  const Pt at = mirror.Apply(text.p);
  // Along the reflected base line the reflected lines hang above it: the text's frame is that line
  // and the other side of it. Turned half round, it runs from the reflected end of its lines.
  const double along = mirror.ApplyAngle(text.angle), back = along + 180;
  const double cosAlong = CosOf(viewAngle + along), cosBack = CosOf(viewAngle + back);
  const bool turn = std::fabs(cosAlong - cosBack) > 1e-9
                        ? cosBack > cosAlong
                        : CosOf(back - text.angle) > CosOf(along - text.angle);  // upright: the nearer way
  if (turn) {
    text.angle = Normalized(back);
    text.p = {at.x + u.x * e.width * k, at.y + u.y * e.width * k};
  } else {
    text.angle = Normalized(along);
    const double shift = (e.top + e.bottom) * k;
    text.p = {at.x + v.x * shift, at.y + v.y * shift};
  }
}

void TurnTextReadable(TextData& text, double viewScale, double viewAngle) {
  const Pt sheet = DirectionOf(viewAngle + text.angle);
  constexpr double kSquare = 1e-9;
  if (sheet.x > kSquare || (std::fabs(sheet.x) <= kSquare && sheet.y > 0)) return;
  const render::TextExtent e = render::TextSetExtent(text);
  const double k = viewScale > 0 ? 1 / viewScale : 1;
  const Pt u = DirectionOf(text.angle), v = DirectionOf(text.angle + 90);
  // The same box from its other corner: along its lines by their width, across them by their height.
  const double along = e.width * k, across = (e.top + e.bottom) * k;
  text.p = {text.p.x + u.x * along + v.x * across, text.p.y + u.y * along + v.y * across};
  text.angle = Normalized(text.angle + 180);
}

}  // namespace host

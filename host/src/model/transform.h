#pragma once

#include "host/model/object.h"

namespace host {

// A local coordinate system: view coordinates = origin + rotate(angle) * scale * local.
// A local system: a point is mirrored in x first (when `mirror` is set), then scaled, turned by
// `angle` and moved by (x, y).
struct Transform {
  double x = 0, y = 0, angle = 0, scale = 1;
  bool mirror = false;
  Pt Apply(Pt p) const;
  // The local point this system puts at a point of the view.
  Pt Unapply(Pt p) const;
  // A direction of the local system as a direction of the view.
  double ApplyAngle(double a) const { return mirror ? angle + 180 - a : a + angle; }
  // An arc's turning direction (1 counter-clockwise, -1 clockwise): a mirror reverses it.
  int ApplyTurn(int dir) const { return (dir >= 0) != mirror ? 1 : -1; }
  double ApplyLength(double l) const { return l * scale; }
  Transform Then(const Transform& inner) const;  // this system, then inner inside it
};

}  // namespace host

#pragma once

#include <optional>

#include "host/model/object.h"

namespace host {

// A local coordinate system: view coordinates = origin + rotate(angle) * scale * stretch * mirror *
// local, where mirror (when set) turns the local x over and stretch scales the local x by sx and the
// local y by sy (1 and 1 for most frames).
struct Transform {
  double x = 0, y = 0, angle = 0, scale = 1;
  double sx = 1, sy = 1;
  bool mirror = false;
  Pt Apply(Pt p) const;
  // The local point this system puts at a point of the view.
  Pt Unapply(Pt p) const;
  // A direction of the local system as a direction of the view (frames that are not stretched).
  double ApplyAngle(double a) const { return mirror ? angle + 180 - a : a + angle; }
  // An arc's turning direction (1 counter-clockwise, -1 clockwise): a mirror reverses it.
  int ApplyTurn(int dir) const { return (dir >= 0) != mirror ? 1 : -1; }
  // A length drawn in the frame (a radius): a stretched frame takes the mean of its two stretches.
  double ApplyLength(double l) const;
  bool Stretched() const { return sx != sy; }
  // This system, then inner inside it. A turned frame inside a stretched one would shear, which no
  // frame holds: nothing then.
  std::optional<Transform> Then(const Transform& inner) const;
};

}  // namespace host

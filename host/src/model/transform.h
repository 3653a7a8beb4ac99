#pragma once

#include "host/model/object.h"

namespace host {

// A local coordinate system: view coordinates = origin + rotate(angle) * scale * local.
struct Transform {
  double x = 0, y = 0, angle = 0, scale = 1;
  Pt Apply(Pt p) const;
  // The local point this system puts at a point of the view.
  Pt Unapply(Pt p) const;
  double ApplyAngle(double a) const { return a + angle; }
  double ApplyLength(double l) const { return l * scale; }
  Transform Then(const Transform& inner) const;  // this system, then inner inside it
};

}  // namespace host

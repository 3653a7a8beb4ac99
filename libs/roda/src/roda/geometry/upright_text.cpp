#include "roda/geometry/upright_text.h"

namespace roda {

UprightText UprightTextAt(const PlanPoint& centre, double width, double height, double frameAngle, bool mirrored) {
  // The start's offset in the document is (-width / 2, -height / 2); the frame turns it by its angle
  // and, mirrored, first turns its y over.
  UprightText t;
  t.angle = mirrored ? frameAngle : -frameAngle;
  t.start = {centre.x - width / 2, mirrored ? centre.y + height / 2 : centre.y - height / 2};
  t.start.RotateAbout(centre, t.angle * kDegree);
  return t;
}

}  // namespace roda

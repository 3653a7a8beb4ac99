#pragma once

// The gusset joints' detail documents: the gusset plate, whose outline is the joint's contour, and
// for the butt gusset joint the connecting angle, developed straight.
namespace girdex {

class FashionUnit;

// The developed length's ends along the first member, after the exchange.
struct DevelopedAngle {
  double left, right;
};
// The developed angle's run: L1 and L2 change places when the first member's flange is down.
DevelopedAngle DevelopAngle(double lengthFirst, double lengthSecond, bool flangeUp);

void DrawGussetDetail(FashionUnit& unit);

}  // namespace girdex

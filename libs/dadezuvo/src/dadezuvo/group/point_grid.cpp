/*
 * Turns point counts into spacings: 4 points over 6000 leave 3 intervals of 2000, while a single
 * point has none.
 */
#include "dadezuvo/group/point_grid.h"

namespace dadezuvo {

bool PointGridStepsFor(double length, double width, int countAlongLength, int countAlongWidth, PointGridSteps& steps) {
  if (countAlongLength < 2 || countAlongWidth < 2) return false;
  steps.alongLength = length / (countAlongLength - 1);
  steps.alongWidth = width / (countAlongWidth - 1);
  return true;
}

}  // namespace dadezuvo

#include "manway/assembly/hatch_apart.h"

#include <gtest/gtest.h>

#include <vector>

namespace manway {
namespace {

// A part hatched over the rectangle x0..x1, y0..y1 at its hatch angle 45, step 5 (finer: 2.5).
PartSection Block(int part, double x0, double y0, double x1, double y1) {
  const auto hatch = [&](double step) {
    return LoggedHatch{1, 0, step, {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}}};
  };
  return PartSection{part, 45, {hatch(5)}, {hatch(5 * kFinerSpacing)}};
}

// Two parts side by side part by direction alone; three that meet each other (a flange, the thin
// gasket on its face and the cover over both) cannot: the smallest, the gasket, takes the finer spacing.
TEST(HatchesApart, TwoDirectionsPartTwoAndTheSmallestOfThreeTakesTheFinerSpacing) {
  using C = HatchChoice;
  const std::vector<PartSection> two = {Block(0, 0, 0, 10, 50), Block(1, 10, 0, 20, 50)};
  const std::vector<C> twoChosen = HatchesApart(two);
  EXPECT_NE(twoChosen[0], twoChosen[1]);
  EXPECT_NE(twoChosen[0], C::kFiner);
  EXPECT_NE(twoChosen[1], C::kFiner);

  const std::vector<PartSection> three = {Block(0, 0, 0, 10, 50), Block(1, 10, 0, 12, 40), Block(2, 10, 40, 30, 50)};
  const std::vector<C> chosen = HatchesApart(three);
  EXPECT_EQ(chosen[1], C::kFiner);
  EXPECT_NE(chosen[0], chosen[2]);

  // Apart already: nothing changes.
  const std::vector<PartSection> far = {Block(0, 0, 0, 10, 50), Block(1, 20, 0, 30, 50)};
  EXPECT_EQ(HatchesApart(far), (std::vector<C>{C::kAsGiven, C::kAsGiven}));
}

}  // namespace
}  // namespace manway

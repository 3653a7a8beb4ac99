/*
 * Compares OverlappingPairs with a brute-force reference on random and extreme boxes, then pins
 * the touching and tolerance limits on a small hand-made row. The vectors are compared whole, so
 * the order of the pairs counts as well as their content.
 */
#include "geometry/box_pairs.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace geom {
namespace {

// Gives pairs with i < j, sorted by i and then j, each once.
std::vector<std::pair<std::size_t, std::size_t>> AllPairs(const std::vector<Box>& boxes, double tol) {
  std::vector<std::pair<std::size_t, std::size_t>> r;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      if (boxes[i].Overlaps(boxes[j], tol)) r.emplace_back(i, j);
  return r;
}

Box Make(double x0, double y0, double x1, double y1) {
  Box b;
  b.Add({x0, y0});
  b.Add({x1, y1});
  return b;
}

TEST(OverlappingPairs, FindsWhatEveryPairTestFindsInItsOrder) {
  // The fixed seed keeps a failure repeatable.
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> pos(-500, 500), size(0, 30);
  std::vector<Box> boxes;
  for (int i = 0; i < 400; ++i) {
    const double x = pos(gen), y = pos(gen);
    boxes.push_back(Make(x, y, x + size(gen), y + size(gen)));
  }
  boxes.push_back(Make(-1e6, 0, 1e6, 0));  // wider than any grid is worth
  boxes.push_back(Box{});                    // empty: overlaps nothing
  boxes.push_back(Make(10, 10, 10, 10));     // a point
  // The gap is 40 - 10 = 30, so these two points pair at tolerance 30 but not at 0 or 1e-7.
  boxes.push_back(Make(40, 10, 40, 10));     // a point off the last one by the tolerance
  boxes.push_back(Make(1e15, 1e15, 1e15 + 1, 1e15 + 1));  // far away
  Box inf = Make(0, 0, 1, 1);
  inf.max.x = std::numeric_limits<double>::infinity();
  boxes.push_back(inf);
  for (const double tol : {0.0, 1e-7, 30.0}) EXPECT_EQ(OverlappingPairs(boxes, tol), AllPairs(boxes, tol)) << tol;
}

TEST(OverlappingPairs, BoxesThatOnlyTouchArePaired) {
  const std::vector<Box> boxes{Make(0, 0, 10, 10), Make(10, 0, 20, 10), Make(20.5, 0, 30, 10)};
  EXPECT_EQ(OverlappingPairs(boxes, 0), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}}));
  // The gap 20.5 - 20 is exactly 0.5 in binary, so this tests equality with the tolerance; boxes 0
  // and 2 stay 10.5 apart.
  EXPECT_EQ(OverlappingPairs(boxes, 0.5), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}, {1, 2}}));
  EXPECT_TRUE(OverlappingPairs(std::vector<Box>{}, 0).empty());
}

}  // namespace
}  // namespace geom

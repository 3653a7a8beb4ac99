// The free points' index must answer exactly as a scan of every point does, whatever the points.
#include "valvia/pipeline/dock_point_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace valvia {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The plain scan the index stands for: the points still there, in the order they were added.
struct Scan {
  std::vector<std::pair<double, double>> points;
  std::vector<bool> alive;
  std::vector<std::size_t> Near(double x, double y, double tolerance, bool strict) const {
    std::vector<std::size_t> out;
    for (std::size_t k = 0; k < points.size(); ++k) {
      if (!alive[k]) continue;
      const double dx = std::fabs(points[k].first - x), dy = std::fabs(points[k].second - y);
      if (strict ? dx < tolerance && dy < tolerance : !(dx > tolerance || dy > tolerance)) out.push_back(k);
    }
    return out;
  }
};

TEST(DockPointIndex, AnswersAsAScanOfEveryPoint) {
  DockPointIndex index;
  Scan scan;
  auto add = [&](double x, double y) {
    index.Add(x, y);
    scan.points.emplace_back(x, y);
    scan.alive.push_back(true);
  };
  for (int i = 0; i < 200; ++i) add(i * 3.7 - 300, (i % 7) * 0.9 - 2);
  add(4.0, 4.0);  // on cell edges
  add(-4.0, 0.0);
  add(4.0001, 4.0);
  add(kNaN, 1);
  add(1e300, 0);
  add(12.5, 12.5);
  add(12.5, 12.5);  // twice on one spot
  for (std::size_t k = 0; k < scan.points.size(); k += 3) {
    index.Remove(k);
    scan.alive[k] = false;
  }
  index.Remove(3);  // twice: nothing more happens

  struct Query {
    double x, y, tolerance;
  };
  const std::vector<Query> queries = {{4, 4, 0.0001}, {-4, 0, 1},    {12.5, 12.5, 0.0001}, {0, 0, 1},
                                      {7.8, -2, 1},   {0, 0, 50},    {0, 0, -1},           {kNaN, 0, 1},
                                      {1e300, 0, 1},  {0, 0, kNaN},  {3.99999, 4, 0.00002}, {-100, 0, 3.7}};
  for (const Query& q : queries) {
    for (const bool strict : {false, true}) {
      EXPECT_EQ(index.Near(q.x, q.y, q.tolerance, strict), scan.Near(q.x, q.y, q.tolerance, strict))
          << q.x << " " << q.y << " " << q.tolerance << (strict ? " strict" : "");
    }
  }
  // A point's place in the array is the number of points before it still there.
  std::size_t place = 0;
  for (std::size_t k = 0; k < scan.points.size(); ++k) {
    if (!scan.alive[k]) continue;
    EXPECT_EQ(index.IndexOf(k), place++) << k;
  }
  EXPECT_EQ(index.Count(), place);
}

}  // namespace
}  // namespace valvia

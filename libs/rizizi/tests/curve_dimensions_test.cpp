#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "rizizi/base/curve_dimensions.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "test_support.h"

namespace rizizi {
namespace {

class CurveDimensions : public testing::FragmentTest {
 protected:
  static std::vector<host::DimensionData> Dims(int orientation) {
    std::vector<host::DimensionData> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* d = std::get_if<host::DimensionData>(&o.data); d && d->orientation == orientation)
        out.push_back(*d);
    }
    return out;
  }
};

// A straight curve y = x - 5 drawn in a moved local system: the heights at each step are found on the
// curve and dimensioned where the curve is, and the steps below.
TEST_F(CurveDimensions, StepsAlongXInsideAMovedSystem) {
  dt::Mtr(10, 20, 0, 1);
  dt::Bezier(0, 1);
  for (double x : {5.0, 55.0, 105.0}) dt::Point(x, x - 5, 1);
  const dt::reference curve = dt::EndObj();
  CurveStepDims p;
  p.x0 = 5;
  p.y0 = 0;
  p.xe = 105;
  p.ye = 100;
  p.step = 25;
  p.count = 4;
  p.length = 100;
  DimCurveByStep(curve, p);
  dt::DeleteMtr();
  auto vertical = Dims(1);
  ASSERT_EQ(vertical.size(), 4u);
  std::sort(vertical.begin(), vertical.end(), [](const auto& a, const auto& b) { return a.p2.x < b.p2.x; });
  for (int i = 0; i < 4; ++i) {
    // View coordinates: the outer system at (10, 20), the local origin at x 5.
    EXPECT_NEAR(vertical[i].p2.x, 10 + 5 + 25 * (i + 1), 1e-6);
    EXPECT_NEAR(vertical[i].p2.y, 20 + 25 * (i + 1), 1e-6);
  }
  EXPECT_EQ(Dims(0).size(), 2u);  // the first step, and count x step
}

TEST_F(CurveDimensions, NothingWithoutCurveStepOrCount) {
  CurveStepDims p;
  p.step = 25;
  p.count = 4;
  DimCurveByStep(0, p);
  dt::Bezier(0, 1);
  dt::Point(0, 0, 1);
  dt::Point(10, 10, 1);
  const dt::reference curve = dt::EndObj();
  p.step = 0.00005;
  DimCurveByStep(curve, p);
  p.step = 5;
  p.count = 0;
  DimCurveByStep(curve, p);
  EXPECT_TRUE(Dims(0).empty());
  EXPECT_TRUE(Dims(1).empty());
}

}  // namespace
}  // namespace rizizi

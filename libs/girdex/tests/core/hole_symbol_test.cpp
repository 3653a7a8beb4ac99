// The hole symbol of a detail drawing, drawn by hand when the fragment library cannot give it.
#include <gtest/gtest.h>

#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "girdex/holes/hole_symbol.h"

namespace girdex::testing {
namespace {

class HoleSymbolDrawing : public GirdexTest {};

TEST_F(HoleSymbolDrawing, ACircleWithCentreLinesAndOneLabelPerDrawing) {
  NewSheet();
  HoleSymbol symbol;
  symbol.library = "/nowhere/girdex.lfr";
  symbol.scale = 0.5;
  dt::NewGroup(0);
  DrawHoleSymbol(100, 50, 20, symbol, 0);
  DrawHoleSymbol(200, 50, 20, symbol, 0);
  const dt::reference group = dt::EndGroup();
  int circles = 0, centreLines = 0, labels = 0;
  for (dt::reference o : dt::GroupObjects(group)) {
    dt::CircleParam c{};
    dt::LineSegParam l{};
    const int type = dt::ObjectType(o);
    if (type == dt::CIRCLE_OBJ && dt::GetObjParam(o, &c, sizeof c, 0) == dt::CIRCLE_OBJ) {
      EXPECT_DOUBLE_EQ(c.rad, 2);
      ++circles;
    } else if (type == dt::LINESEG_OBJ && dt::GetObjParam(o, &l, sizeof l, 0) == dt::LINESEG_OBJ) {
      EXPECT_EQ(l.style, 3);
      // d * 0.5 * scale + 2 each side of the centre.
      EXPECT_DOUBLE_EQ(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 2 * (20 * 0.5 * 0.5 + 2));
      ++centreLines;
    } else if (type == dt::DDIMENSION_OBJ) {
      ++labels;
    }
  }
  EXPECT_EQ(circles, 2);
  EXPECT_EQ(centreLines, 4);
  EXPECT_EQ(labels, 1);
  EXPECT_TRUE(symbol.labelDone);
}

}  // namespace
}  // namespace girdex::testing

#include <gtest/gtest.h>

#include "hostapi/api2d.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/object_extent.h"

#include "sheet_fixture.h"

// A leader's box holds its texts where the sheet shows them: in a view whose x axis reads upside down
// or from the left on the sheet they are laid turned half round, so those on the shelf lie on the
// view's -y side of it and those under it on the +y side.

namespace {

using TurnedViewLeaderBox = SheetFixture;

TEST_F(TurnedViewLeaderBox, HoldsTheTextsOnTheSideTheSheetShowsThem) {
  struct Case {
    double angle, y1;
  };
  // From (0, 0) up to (20, 30), the shelf to +x with a title and two lines under it: 3.5 mm texts 1 mm
  // off the shelf, lines 1.6 heights apart, so the title reaches 4.5 from it and the lines under it
  // 10.1.
  const Case cases[] = {{0, 34.5}, {90, 34.5}, {120, 40.1}, {180, 40.1}, {269, 40.1}, {270, 40.1}, {-150, 40.1}, {540, 40.1}};
  for (const Case& c : cases) {
    dt::ViewRecord v;
    dt::ZeroRecord(v);
    v.x = 200, v.y = 150, v.scale = 1, v.angle = c.angle, v.state = 1;
    const dt::reference view = dt::CreateSheetView(v);
    ASSERT_NE(view, 0);
    ASSERT_TRUE(dt::MakeViewCurrent(view));
    dt::LeaderParam p;
    p.origin = {0, 0};
    p.points = {{20, 30}};
    p.shelfDirection = 1;
    p.textOnShelf.push_back({});
    p.textOnShelf.back().items.push_back({"У1", 0, {}});
    for (int i = 0; i < 2; ++i) {
      p.textUnderShelf.push_back({});
      p.textUnderShelf.back().items.push_back({"М16х40", 0, {}});
    }
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(dt::GetObjGabaritRect(dt::Leader(p), x0, y0, x1, y1)) << c.angle;
    EXPECT_NEAR(y0, 0, 1e-9) << c.angle;
    EXPECT_NEAR(y1, c.y1, 1e-9) << c.angle;
    // The shelf runs to +x whichever way its texts read.
    EXPECT_NEAR(x0, 0, 1e-9) << c.angle;
    EXPECT_GT(x1, 30) << c.angle;
  }
}

}  // namespace

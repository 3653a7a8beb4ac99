#include <gtest/gtest.h>

#include <cmath>

#include "hostapi/automation.h"
#include "hostapi/documents.h"
#include "hostapi/object_extent.h"
#include "hostapi/object_picking.h"
#include "hostapi/object_snap.h"
#include "hostapi/selection.h"
#include "hostapi/view_params.h"
#include "sheet_fixture.h"

// A person picks where an element stands on the sheet, whichever view is current: the host looks in
// each view at the point the pick lands on there.

namespace {

class PickViews : public SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    main_ = dt::CurrentView();
    // The main view's line from (100, 100) to (200, 100) of the sheet.
    line_ = dt::LineSeg(100, 100, 200, 100, 1);
    dt::ViewRecord v;
    dt::ZeroRecord(v);
    v.x = 250;
    v.y = 150;
    v.scale = 0.5;
    v.angle = 30;
    v.state = dt::kViewBeside;
    detail_ = dt::CreateSheetView(v);  // made current
    ASSERT_NE(detail_, 0);
  }
  // A point of the sheet in the detail's coordinates.
  static dt::MathPoint InDetail(double x, double y) {
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6), dx = (x - 250) / 0.5, dy = (y - 150) / 0.5;
    return {dx * c + dy * s, -dx * s + dy * c};
  }
  dt::reference main_ = 0, detail_ = 0, line_ = 0;
};

TEST_F(PickViews, APickFindsTheLineOfAnotherViewWhereItStandsOnTheSheet) {
  const double aperture = dt::PickAperture();  // 2 mm of paper: 4 of the detail
  EXPECT_DOUBLE_EQ(aperture, 4);
  const dt::MathPoint on = InDetail(150, 101);  // 1 mm of paper off the line
  EXPECT_EQ(dt::FindObjectNear(on.x, on.y, aperture), line_);
  const dt::MathPoint off = InDetail(150, 103);  // 3 mm off: 6 of the detail
  EXPECT_EQ(dt::FindObjectNear(off.x, off.y, aperture), 0);
  EXPECT_EQ(dt::FindObjectNear(150, 101, aperture), 0) << "the line's own numbers are elsewhere on the sheet";

  // Of two equally near, the current view's; a nearer one of another view wins.
  const dt::reference own = dt::LineSeg(on.x - 10, on.y - 2, on.x + 10, on.y - 2, 1);  // 1 mm of paper too
  EXPECT_EQ(dt::FindObjectNear(on.x, on.y, aperture), own);
  const dt::MathPoint nearer = InDetail(150, 100.5);
  EXPECT_EQ(dt::FindObjectNear(nearer.x, nearer.y, aperture), line_);

  // A view set aside (another floor) is not picked in.
  dt::ViewStateParam state;
  ASSERT_TRUE(dt::GetViewStateParam(main_, state));
  state.state = dt::kViewSetAside;
  ASSERT_TRUE(dt::SetViewStateParam(main_, state));
  EXPECT_EQ(dt::FindObjectNear(nearer.x, nearer.y, aperture), own);
}

TEST_F(PickViews, AWindowTakesTheObjectsOfAnotherViewItCoversOnTheSheet) {
  // A window round the sheet's (150, 100) in the detail's numbers crosses the line; one round
  // (110..190, 95..105) holds it whole. Its own numbers (the line's (150, 100)) lie elsewhere.
  const auto windowAround = [](double x0, double y0, double x1, double y1, int mode) {
    dt::ClearSelection();
    double a0 = 1e300, b0 = 1e300, a1 = -1e300, b1 = -1e300;
    for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x1, y1}, std::pair{x0, y1}}) {
      const dt::MathPoint p = InDetail(x, y);
      a0 = std::min(a0, p.x), b0 = std::min(b0, p.y), a1 = std::max(a1, p.x), b1 = std::max(b1, p.y);
    }
    EXPECT_TRUE(dt::FillGroup(0, mode, 0, a0, b0, a1, b1));
    return dt::SelectedObjects();
  };
  EXPECT_EQ(windowAround(145, 95, 155, 105, dt::kFillCrossing), std::vector<dt::reference>{line_});
  EXPECT_TRUE(windowAround(145, 95, 155, 105, dt::kFillInside).empty());
  // The window turned into the detail's frame is a larger box there: it holds the line carried back.
  EXPECT_EQ(windowAround(90, 95, 210, 105, dt::kFillInside), std::vector<dt::reference>{line_});
  dt::ClearSelection();
  ASSERT_TRUE(dt::FillGroup(0, dt::kFillCrossing, 0, 140, 95, 160, 105));
  EXPECT_TRUE(dt::SelectedObjects().empty()) << "the line's own numbers are elsewhere on the sheet";
}

TEST_F(PickViews, APointSnapsOntoTheLineOfAnotherViewWhereItStandsOnTheSheet) {
  const dt::MathPoint near = InDetail(150, 100.3), on = InDetail(150, 100);
  double x = near.x, y = near.y;
  ASSERT_TRUE(dt::SnapToObject(x, y));
  EXPECT_NEAR(x, on.x, 1e-9);
  EXPECT_NEAR(y, on.y, 1e-9);
  x = 150, y = 100.3;
  EXPECT_FALSE(dt::SnapToObject(x, y)) << "the line's own numbers are elsewhere on the sheet";
}

// A region round a point is made of the current view's curves alone: another view's square at the
// same numbers, elsewhere on the sheet, bounds nothing there.
TEST_F(PickViews, TheBoundaryRoundAPointIsTheCurrentViewsOwn) {
  const auto square = [](double x0, double x1) {
    dt::LineSeg(x0, x0, x1, x0, 1), dt::LineSeg(x1, x0, x1, x1, 1);
    dt::LineSeg(x1, x1, x0, x1, 1), dt::LineSeg(x0, x1, x0, x0, 1);
  };
  square(0, 10);  // the detail's
  ASSERT_TRUE(dt::MakeViewCurrent(main_));
  square(4, 6);
  ASSERT_TRUE(dt::MakeViewCurrent(detail_));
  const auto document = dt::automation::CreateDraftonObject()->ActiveDocument2D();
  ASSERT_NE(document, nullptr);
  const dt::reference boundary = document->BoundaryAroundPoint(0, 5, 5);
  ASSERT_NE(boundary, 0);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(dt::GetObjGabaritRect(boundary, x0, y0, x1, y1));
  EXPECT_NEAR(x0, 0, 1e-9);
  EXPECT_NEAR(y0, 0, 1e-9);
  EXPECT_NEAR(x1, 10, 1e-9);
  EXPECT_NEAR(y1, 10, 1e-9);
}

TEST_F(PickViews, APointIsCarriedBetweenViewsAndTheSheet) {
  double x = 150, y = 100;
  ASSERT_TRUE(dt::PointInView(main_, detail_, x, y));
  const dt::MathPoint want = InDetail(150, 100);
  EXPECT_NEAR(x, want.x, 1e-9);
  EXPECT_NEAR(y, want.y, 1e-9);
  ASSERT_TRUE(dt::PointInView(detail_, 0, x, y)) << "0: the sheet";
  EXPECT_NEAR(x, 150, 1e-9);
  EXPECT_NEAR(y, 100, 1e-9);
  EXPECT_FALSE(dt::PointInView(detail_ + 1000, main_, x, y));
  EXPECT_NEAR(x, 150, 1e-9) << "left as it was";
}

}  // namespace

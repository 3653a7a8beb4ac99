/*
 * Exercises the external-element symbol from its label texts and boundary geometry up to storage,
 * hot-point drags and the detail view made from a region. The first tests set plain data on
 * CExternalElement and call it directly; the fixture tests bind a sheet, build and store the
 * symbol, and read it back with SetObject. The detail-view tests feed OnStrain the clicks for
 * centre, boundary size, shelf and view placement, then walk the host's object list to see what
 * landed in the new view.
 */
#include "symdoc/symbols/external_element.h"

#include <cmath>

#include "symdoc/app/detail_views.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

class ExternalElementTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    // A scale of 1 lets text heights be added straight to drawing distances: 2 heights of 3.5 give
    // the 7 units the shelf tests expect.
    GetSymdocApp().viewScale = 1;
    // The call takes no element, so what it resets is shared between them; without it an earlier
    // test could influence where a later shelf starts.
    ResetSavedShelfStart();
  }
};

TEST(ExternalElementTextTest, LabelTexts) {
  struct Case {
    const char* designation;
    std::int32_t number, sheet;
    // Each expected text opens with a blank. A leading "$" drops the designation but leaves the
    // blank before the number, hence two blanks in the first row. Number 0 is not printed, and
    // neither is a sheet of 0 or -3, while kAnySheet prints as "#".
    const char* upper;
  } cases[] = {{"$A", 2, 5, "  2 (5)"}, {"A", 0, 0, " A"}, {"A", 1, kAnySheet, " A 1 (#)"}, {"Б", 0, -3, " Б"}};
  for (const Case& c : cases) {
    CExternalElementData d;
    d.designation = c.designation, d.number = c.number, d.sheet = c.sheet;
    EXPECT_EQ(CExternalElement::UpperText(d), c.upper) << c.designation;
  }
  CExternalElementData d;
  EXPECT_EQ(CExternalElement::LowerText(d), " ") << "not drawn";
  d.lowerText = "узел", d.lowerSheet = kAnySheet;
  EXPECT_EQ(CExternalElement::LowerText(d), " узел (#)");
}

TEST(ExternalElementSizeTest, OvalAndCircleSpansAndRegions) {
  struct Case {
    int shape;
    // For the oval, w and h are the half sizes of a shape with half circles on its shorter sides:
    // 300 and 100 give 2 * 300 + 2 * 100 = 800 by 2 * 100 = 200, and swapping them swaps the
    // spans. The circle uses w alone as its radius. The unknown shape 7 gives 0 by 0.
    double w, h, width, height;
  } cases[] = {{kBoundaryOval, 300, 100, 800, 200}, {kBoundaryOval, 100, 300, 200, 800},
               {kBoundaryOval, 200, 50, 500, 100}, {kBoundaryCircle, 40, 0, 80, 80}, {7, 10, 10, 0, 0}};
  for (const Case& c : cases) {
    CExternalElement e;
    e.Ref().boundaryShape = c.shape, e.Ref().halfSizeX = c.w, e.Ref().halfSizeY = c.h;
    e.Ref().x = 1000, e.Ref().y = 2000;
    // Starting from -1 proves that BoundarySize writes both results even for the unknown shape,
    // where 0 is expected.
    double width = -1, height = -1;
    e.BoundarySize(width, height);
    EXPECT_DOUBLE_EQ(width, c.width) << c.w << " " << c.h;
    EXPECT_DOUBLE_EQ(height, c.height) << c.w << " " << c.h;
    if (c.shape > kBoundaryOval) continue;
    double l, t, r, b;
    e.BoundaryBox(l, t, r, b);
    EXPECT_DOUBLE_EQ(r - l, c.width);
    // Top minus bottom is positive, so y grows upwards in the box that BoundaryBox returns.
    EXPECT_DOUBLE_EQ(t - b, c.height);
    EXPECT_DOUBLE_EQ((l + r) / 2, 1000);
  }
}

TEST(ExternalElementShelfTest, TheBoundaryPointAndAShelfPushedOutOfTheBoundary) {
  CExternalElement e;
  CExternalElementData& d = e.Ref();
  GetSymdocApp().viewScale = 1;
  d.halfSizeX = 100, d.halfSizeY = 30, d.boundaryShape = kBoundaryOval;
  // shelfStart and boundaryPoint are offsets from the element's centre. The storage test below
  // shows it: with the centre at (100, 100) it still expects a boundary point of 200 + 50 = 250.
  d.shelfStart[0] = 0, d.shelfStart[1] = 200;
  ASSERT_TRUE(e.FindBoundaryPoint());
  EXPECT_NEAR(d.boundaryPoint[1], 30, 1e-6) << "the straight top side";
  // Directly to the right the ray meets the half circle, which reaches 100 + 30 = 130.
  d.shelfStart[0] = 300, d.shelfStart[1] = 0;
  ASSERT_TRUE(e.FindBoundaryPoint());
  EXPECT_NEAR(d.boundaryPoint[0], 130, 1e-6) << "the end of the right half circle";
  // From the centre there is no direction in which to look for the boundary, so the search reports
  // false.
  d.shelfStart[0] = d.shelfStart[1] = 0;
  EXPECT_FALSE(e.FindBoundaryPoint()) << "the shelf at the centre";

  d.boundaryShape = kBoundaryCircle, d.halfSizeX = 50, d.font.height = 3.5;
  d.shelfStart[0] = 100, d.shelfStart[1] = 0;
  // This leaves (50, 0) as the last boundary point, and the next call depends on it. The start
  // (-10, 0) lies inside the radius of 50, so the shelf goes beyond that stored point, to 50 + 2 *
  // 3.5 = 57, and stays on the right although -10 is left of the centre.
  e.FindBoundaryPoint();
  e.SetShelfStart(-10, 0);  // inside: 2 text heights beyond the last boundary point
  EXPECT_NEAR(d.shelfStart[0], 57, 1e-6);
  EXPECT_NEAR(d.shelfStart[1], 0, 1e-9);
  EXPECT_EQ(d.shelfSide, 1);
  // At 200 from the centre the point is outside the circle, so it is used itself and the side
  // turns left.
  e.SetShelfStart(-200, 0);
  EXPECT_EQ(d.shelfSide, -1);
}

TEST_F(ExternalElementTest, StoresTwentyTwoItemsAndReadsThemBack) {
  CExternalElement e;
  CExternalElementData& d = e.Ref();
  d.x = 100, d.y = 100, d.designation = "Б", d.number = 4, d.lowerText = "узел", d.sheet = 3;
  d.boundaryShape = kBoundaryOval, d.halfSizeX = 200, d.halfSizeY = 50, d.viewNumber = 7, d.markerInView = false;
  d.shelfStart[0] = 400, d.shelfStart[1] = 0;
  e.FindBoundaryPoint();
  // The order used wherever these tests build a symbol directly: clear skipDraw, BuildGroup, then
  // Store. Only after that is d.obj used to find the object in the document.
  e.skipDraw = 0;
  e.BuildGroup(true, true, 0);
  e.Store(true, true, true);
  auto& doc = appbase::GetDocument2D();
  // The block size also works as a mark of the symbol's kind: the detail-view test below
  // recognises markers by kMarkerEeBlockSize.
  EXPECT_EQ(doc->UserParamsSize(d.obj), kExternalElementBlockSize);
  ASSERT_EQ(d.Values()->Count(), kExternalElementItems);

  // A second element is used so that the values compared must come from the document and not from
  // e.
  CExternalElement back;
  ASSERT_TRUE(back.SetObject(d.obj));
  const CExternalElementData& b = back.Ref();
  EXPECT_EQ(b.designation, "Б");
  EXPECT_EQ(b.lowerText, "узел");
  EXPECT_EQ(b.number, 4);
  EXPECT_EQ(b.boundaryShape, kBoundaryOval);
  EXPECT_DOUBLE_EQ(b.halfSizeX, 200);
  EXPECT_EQ(b.viewNumber, 7);
  EXPECT_FALSE(b.markerInView);
  // This test never sets detailView, so true is the default making the round trip.
  EXPECT_TRUE(b.detailView);
  EXPECT_NEAR(b.boundaryPoint[0], 250, 1e-6) << "computed on reading";
}

TEST_F(ExternalElementTest, ABoundaryDragPushesTheShelfOutAndShrinkingGivesItBack) {
  CExternalElement e;
  CExternalElementData& d = e.Ref();
  d.halfSizeX = 50, d.shelfStart[0] = 80, d.shelfStart[1] = 0, d.font.height = 3.5;
  e.skipDraw = 0;
  e.BuildGroup(true, true, 0);
  e.Store(true, true, true);
  const double bigger[2] = {100, 0}, smaller[2] = {40, 0};
  // Hot point 2 sets the boundary size. A radius of 100 swallows the shelf at 80, so it moves to
  // 100 + 2 * 3.5 = 107. With the radius at 40 the earlier 80 is outside again and is restored, so
  // the element has to remember the place the shelf was pushed from.
  ASSERT_EQ(e.SetHotPoint(bigger, 2), 1);
  EXPECT_NEAR(d.shelfStart[0], 107, 1e-6);
  ASSERT_EQ(e.SetHotPoint(smaller, 2), 1);
  EXPECT_NEAR(d.shelfStart[0], 80, 1e-6);
  double p[2];
  ASSERT_EQ(e.GetHotPoint(p, 1), 1);
  EXPECT_DOUBLE_EQ(p[1], 40);
  // An index beyond the hot points and a null position are both answered with 0, where a handled
  // point gives 1.
  EXPECT_EQ(e.GetHotPoint(p, 6), 0);
  EXPECT_EQ(e.SetHotPoint(nullptr, 1), 0);
}

}  // namespace
}  // namespace symdoc

namespace symdoc {
namespace {

class DetailViewTest : public ExternalElementTest {
 protected:
  // The reference's clicks: centre, boundary size, shelf, view placement.
  static int Click(CExternalElement& e, double x, double y) { return e.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, 0); }
  static std::int32_t ViewOf(const host::Object& o) { return static_cast<std::int32_t>(o.view.value()); }
  // Makes the first three clicks: a circle at (cx, cy) of radius 20, then the shelf at an offset
  // of (40, 40). The fourth click, which places the view, is left to the test, so fields such as
  // markerInView can be set on e beforehand. The input type must be set before the first click.
  static CExternalElement& Placed(CExternalElement& e, double cx, double cy) {
    CExternalElementData& d = e.Ref();
    d.boundaryShape = kBoundaryCircle, d.detailScale = 0.5, d.number = 3, d.designation = "Б";
    d.inputType = kInputStrain;
    Click(e, cx, cy);
    Click(e, cx + 20, cy);
    Click(e, cx + 40, cy + 40);
    return e;
  }
};

TEST_F(DetailViewTest, TheViewHoldsTheRegionTrimmedWithItsBreakLineWithoutOtherSymbols) {
  auto& doc = appbase::GetDocument2D();
  doc->DrawLine(50, 100, 150, 100, 1);  // crosses the boundary: trimmed to it
  doc->DrawLine(0, 0, 10, 0, 1);        // outside the region
  CMarkerEE marker;                      // a symbol in the region: not copied
  marker.Marker().x = 105, marker.Marker().y = 105;
  marker.skipDraw = 0;
  marker.BuildGroup(true, true, 0);
  marker.Store(true, true, true);
  CExternalElement e;
  Placed(e, 100, 100);
  ASSERT_EQ(Click(e, 300, 300), 0);
  const CExternalElementData& d = e.Ref();
  ASSERT_GT(d.viewNumber, 0);
  EXPECT_EQ(doc->CurrentViewNumber(0), 0) << "the drawing's view is current again";
  // Objects name their view by reference while the element keeps its number, so the number is
  // translated before comparing.
  const auto view = doc->ViewOfNumber(d.viewNumber);
  int segments = 0, circles = 0, markers = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (static_cast<dt::reference>(o.view.value()) != view) continue;
    // Coordinates in the view are relative to the region's centre: the line drawn at y = 100
    // arrives at y = 0. Cut by the radius of 20 it is 40 long, and the detail scale of 0.5 does
    // not alter that length.
    if (const auto* s = std::get_if<host::SegmentData>(&o.data); s && s->a.y == 0 && s->b.y == 0) {
      ++segments;
      EXPECT_NEAR(std::abs(s->a.x - s->b.x), 40, 1e-3) << "trimmed to the boundary";
    }
    circles += std::holds_alternative<host::CircleData>(o.data) ? 1 : 0;
    markers += std::holds_alternative<host::MacroData>(o.data) && doc->UserParamsSize(o.ref.value()) == kMarkerEeBlockSize;
  }
  EXPECT_EQ(segments, 1);
  EXPECT_GE(circles, 1) << "the boundary drawn again";
  EXPECT_EQ(markers, 1) << "the view's own marker, not the copied one";
  CExternalElement back;
  ASSERT_TRUE(back.SetObject(d.obj));
  EXPECT_EQ(back.Ref().viewNumber, d.viewNumber) << "stored after the view was made";
}

TEST_F(DetailViewTest, AnEmptyRegionOrNoDetailViewMakesNoView) {
  CExternalElement e;
  // Nothing is drawn in this test, so the region is empty. The last click still ends the input
  // with 0; the missing view shows only in viewNumber and detailView.
  Placed(e, 1000, 1000);
  ASSERT_EQ(Click(e, 300, 300), 0);
  EXPECT_EQ(e.Ref().viewNumber, -1);
  EXPECT_FALSE(e.Ref().detailView);
  EXPECT_GT(e.Ref().obj, 0) << "the reference stays";

  CExternalElement off;
  off.Ref().detailView = false;
  off.Ref().inputType = kInputStrain;
  Click(off, 0, 0);
  Click(off, 10, 0);
  EXPECT_EQ(Click(off, 30, 30), 0) << "the input ends after the shelf";
}

TEST_F(DetailViewTest, TheOutsideRefreshFillsTheViewAgainFromTheChangedRegion) {
  auto& doc = appbase::GetDocument2D();
  // The line's ends are about 11.2 from the centre (100, 100), inside the radius of 20, so it is
  // copied whole and counts as one segment.
  doc->DrawLine(90, 95, 110, 95, 1);
  CExternalElement e;
  // Without a marker the segments counted in the view can come only from the copied region.
  e.Ref().markerInView = false;
  Placed(e, 100, 100);
  ASSERT_EQ(Click(e, 300, 300), 0);
  const auto view = doc->ViewOfNumber(e.Ref().viewNumber);
  auto inView = [&] {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      n += static_cast<dt::reference>(o.view.value()) == view && std::holds_alternative<host::SegmentData>(o.data);
    }
    return n;
  };
  ASSERT_EQ(inView(), 1);
  doc->DrawLine(90, 105, 110, 105, 1);  // the region changed
  const auto document = static_cast<std::int32_t>(doc->Reference());
  auto outside = [&] {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += static_cast<dt::reference>(o.view.value()) != view;
    return n;
  };
  // Counted after the second line is drawn, so a later difference can come only from the refresh.
  const int drawing = outside();
  ASSERT_EQ(RebuildExView(e.Ref().obj, document, document), 1);
  EXPECT_EQ(inView(), 2);
  EXPECT_EQ(outside(), drawing) << "only the view is emptied, the drawing stays";
  EXPECT_EQ(doc->CurrentViewNumber(0), 0);
  EXPECT_EQ(RebuildExView(0, document, document), 0) << "no reference to read";
}

TEST_F(DetailViewTest, AnEditThatChangedTheReferenceFillsItsViewAgainOnce) {
  auto& doc = appbase::GetDocument2D();
  doc->DrawLine(90, 95, 110, 95, 1);
  CExternalElement e;
  e.Ref().markerInView = false;
  Placed(e, 100, 100);
  ASSERT_EQ(Click(e, 300, 300), 0);
  const auto view = doc->ViewOfNumber(e.Ref().viewNumber);
  auto inView = [&] {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += static_cast<dt::reference>(o.view.value()) == view;
    return n;
  };
  // The view also holds the redrawn boundary, so the test compares with a starting count instead
  // of a fixed number.
  const int before = inView();
  ViewReplacePending() = false;
  ReplaceEditedView(e, true);
  EXPECT_EQ(inView(), before) << "nothing asked";
  doc->DrawLine(90, 105, 110, 105, 1);
  // The flag is a one-time request: ReplaceEditedView does nothing while it is false and clears it
  // after refilling, so one edit causes one refill.
  ViewReplacePending() = true;
  ReplaceEditedView(e, true);
  EXPECT_FALSE(ViewReplacePending());
  EXPECT_EQ(inView(), before + 1) << "emptied and filled again from the region, not doubled";
  EXPECT_EQ(doc->CurrentViewNumber(0), 0);
}

}  // namespace
}  // namespace symdoc

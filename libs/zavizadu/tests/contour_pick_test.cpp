// The contour pick (its steps against the contour under the cursor) and the capture of a picked
// contour into the preview's sheet.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "zavizadu/forms/commands/formwork_command.h"
#include "zavizadu/forms/preview_page.h"
#include "zavizadu/drawing/side_view_drawing.h"
#include "zavizadu/forms/commands/formwork/contour_capture.h"
#include "zavizadu/forms/commands/formwork/cover_line.h"
#include "host/inspect.h"
#include "hostapi/objects.h"
#include "zavizadu/forms/commands/formwork/formwork_page.h"
#include "appbase/geometry/object_frames.h"
#include "zavizadu/slabs/contour_pick.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

// Gives each test an empty fragment as the active document, with the host's 2D mathematics bound.
// Outlines are drawn through the same driver that the code under test uses.
class ContourPickTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    // The library's attribute types as installed: the formwork's names and view numbers need them.
    Cfg().LatPath() = testing::InstalledRoot() + "/libs/Zavizadu/Sys/zavizadu.lat";
    NewFragment();
    // Follows NewFragment, because it attaches whichever document is active at that moment.
    ASSERT_TRUE(appbase::AttachActiveDocument());
    ASSERT_TRUE(appbase::BindMath2D());
  }
  // An outline of segments through the points, closed.
  static void DrawOutline(const std::vector<std::pair<double, double>>& points) {
    const appbase::DocumentDriver& doc = appbase::GetDocument2D();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto& [x1, y1] = points[i];
      // The index wraps round, so with four points the last segment runs from point 3 back to
      // point 0 and closes the outline.
      const auto& [x2, y2] = points[(i + 1) % points.size()];
      doc->DrawLine(x1, y1, x2, y2, 1);
    }
  }
  // Queues the answers for later requests, so it has to be called before the code that asks for
  // them.
  static void Answer(const char* steps) { ui::TheDriver().Load(nlohmann::json::parse(steps)); }
};

TEST_F(ContourPickTest, TheContourUnderTheCursorIsMarkedUntilThePointLeavesIt) {
  DrawOutline({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  CContourPickProcess pick;
  pick.Step(20, 20);
  const dt::reference contour = pick.Contour(), mark = pick.Mark();
  ASSERT_NE(contour, 0);
  ASSERT_NE(mark, 0);
  // The mark is the contour's line 0.045 of its larger size inside.
  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(appbase::GetDocument2D(), mark, x1, y1, x2, y2, w, h, false);
  // The larger size is 100, so the offset is 0.045 × 100 = 4.5 on both axes: the left edge moves
  // from 0 to 4.5 and the top from 50 to 45.5.
  EXPECT_NEAR(x1, 4.5, 1e-6);
  EXPECT_NEAR(y2, 45.5, 1e-6);
  // Inside again: nothing is built anew.
  pick.Step(80, 30);
  EXPECT_EQ(pick.Contour(), contour);
  EXPECT_EQ(pick.Mark(), mark);
  // Outside every contour: no contour, no mark.
  pick.Step(500, 500);
  EXPECT_EQ(pick.Contour(), 0);
  EXPECT_EQ(pick.Mark(), 0);
  // The pick's own reference is already 0; the one saved earlier shows that the mark was deleted
  // from the drawing and not merely forgotten.
  EXPECT_FALSE(appbase::GetDocument2D()->Exists(mark));
}

// Each case is drawn, picked up as a boundary and captured. The rectangle lies away from the
// origin to make the move visible, and the L has a box of 3000 × 2500 without being a plain
// rectangle.
TEST_F(ContourPickTest, ACapturedOutlineIsMovedToTheOriginAndOnlyAnAxisRectangleIsPlain) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> points;
    double pickX, pickY;
    int length, width;
    bool plain;
  };
  const std::vector<Case> cases{
      {"four segments of a rectangle", {{200, 300}, {1200, 300}, {1200, 800}, {200, 800}}, 500, 500, 1000, 500, true},
      {"an L", {{0, 0}, {3000, 0}, {3000, 1000}, {1200, 1000}, {1200, 2500}, {0, 2500}}, 500, 500, 3000, 2500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fragment for each case keeps the previous outline out of the boundary search; it has
    // to be attached again, as the active document has changed.
    NewFragment();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    DrawOutline(c.points);
    CDlgChShowSld preview;
    // The preview must be open before TakeContour, whose objects are looked up in its document
    // below.
    ASSERT_TRUE(preview.PreviewDocument());
    // The contour as the pick makes it.
    const dt::reference contour = appbase::GetDocument2D()->BoundaryAroundPoint(0, c.pickX, c.pickY);
    ASSERT_NE(contour, 0);
    PlacedOutline placed;
    ASSERT_TRUE(TakeContour(contour, placed));
    // Sizes come from the bounding box, not from the position: 1200 − 200 = 1000 long and 800 −
    // 300 = 500 wide for the rectangle.
    EXPECT_EQ(placed.length, c.length);
    EXPECT_EQ(placed.width, c.width);
    EXPECT_EQ(placed.rectangular, c.plain);
    // No formwork drawing around it: no height.
    EXPECT_EQ(placed.height, 0);
    double x1, y1, x2, y2, w, h;
    appbase::GetObjectGabarit(preview.PreviewDocument(), placed.topView, x1, y1, x2, y2, w, h, false);
    EXPECT_NEAR(x1, 0, 1e-6);
    EXPECT_NEAR(y1, 0, 1e-6);
    // The captured one stays where it was, in the preview's sheet; the user's drawing keeps its lines.
    appbase::GetObjectGabarit(preview.PreviewDocument(), placed.outline, x1, y1, x2, y2, w, h, false);
    // The first point has the smallest x in both cases, 200 and 0, so it gives the left edge of
    // the box.
    EXPECT_NEAR(x1, c.points[0].first, 1e-6);
    // Type 0 means that the user's document knows no object under this reference.
    EXPECT_EQ(appbase::GetDocument2D()->ObjectType(placed.outline), 0);
  }
}

TEST_F(ContourPickTest, TheHeightComesFromAFormworkDrawingAroundTheContour) {
  CDlgForm dialog;
  ASSERT_TRUE(dialog.Create());
  // Loaded before PlaceObject, which asks for the insertion point while it runs.
  Answer(R"([{"request": "cursor", "value": {"pick": [0, 0]}}])");
  ASSERT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kInserted);
  const int height = dialog.FormworkPage()->CurrentEntry()->Record()->nHzf;
  // A height of 0 is what a contour without formwork gives, so the comparison below says something
  // only for a positive value.
  ASSERT_GT(height, 0);
  appbase::GetDocument2D()->BeginGroup(0);
  const dt::reference all = appbase::GetDocument2D()->EndGroup();
  // The empty group made above collects what lies in the rectangle. The formwork was placed at 0,
  // 0, so the selection starts a little outside it.
  appbase::GetDocument2D()->SelectByRectangle(all, 1, -10, -10, 5000, 5000);
  EXPECT_EQ(ReadFormworkHeight(appbase::GetDocument2D(), all), height);
  dialog.EndDialog(ui::mfc::IDCANCEL);
}

TEST_F(ContourPickTest, AnOutlinesFrontViewShowsTheStepBehindAsAHiddenEdge) {
  const appbase::DocumentDriver& doc = appbase::GetDocument2D();
  // Its pieces as a captured contour holds them: one macro in the view's group.
  doc->BeginGroup(0);
  const dt::reference top = doc->EndGroup();
  doc->BeginMacro(1);
  // Closes the macro begun in the line before and returns its reference; the lines are added to it
  // afterwards.
  const dt::reference macro = doc->EndText();
  ASSERT_NE(macro, 0);
  // The step is at x 1200: to its right the part ends at y 1000, to its left it reaches y 2500.
  const std::vector<std::pair<double, double>> l{{0, 0}, {3000, 0}, {3000, 1000}, {1200, 1000}, {1200, 2500}, {0, 2500}};
  for (std::size_t i = 0; i < l.size(); ++i) {
    const auto& [x1, y1] = l[i];
    const auto& [x2, y2] = l[(i + 1) % l.size()];
    doc->AddToMacro(macro, doc->DrawLine(x1, y1, x2, y2, 1));
  }
  doc->AddToGroup(top, macro);
  CFormworkEntry entry;
  entry.drawnViews[kViewTop] = top;
  CFormworkRecord& record = entry.EnsureRecord();
  // The sizes must agree with the outline, 3000 by 2500; nHzf gives the height that the front view
  // is checked for.
  record.nWxf = 3000, record.nHyf = 2500, record.nHzf = 200, record.nRect = 0, record.nLineStyle = 0;
  ASSERT_TRUE(DrawSideViewFromTopView(doc, entry, kViewFront));
  std::vector<std::pair<double, int>> edges;
  for (const dt::reference r : dt::GroupObjects(entry.drawnViews[kViewFront])) {
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* seg = std::get_if<host::SegmentData>(&o.data);
      // The group yields bare references, so they are matched with the host's objects to learn
      // their kind. Only segments are kept, which leaves out the view's outline.
      if (o.ref.value() == r && seg) edges.push_back({seg->a.x, o.style});
    }
  }
  // The view's outline and one edge: the step at x 1200 lies behind the front face.
  ASSERT_EQ(edges.size(), 1u);
  // Seen from the front, the face at y 0 runs over the full 3000 and covers the step, hence the
  // hidden style.
  EXPECT_NEAR(edges[0].first, 1200, 1e-6);
  EXPECT_EQ(edges[0].second, dt::kStyleHidden);
  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(doc, entry.drawnViews[kViewFront], x1, y1, x2, y2, w, h, false);
  // The front view shows the length along x and the height: 3000 by 200. The depth of 2500 does
  // not appear in it.
  EXPECT_NEAR(w, 3000, 1e-6);
  EXPECT_NEAR(h, 200, 1e-6);
  EXPECT_EQ(dt::GroupObjects(entry.pointGroups[kViewFront]).size(), 4u);
  // A top view without objects gives no view.
  CFormworkEntry empty;
  EXPECT_FALSE(DrawSideViewFromTopView(doc, empty, kViewSide));
}

TEST_F(ContourPickTest, ARoundHoleInTheTopViewShowsAsTwoHiddenEdgesInTheFrontView) {
  const appbase::DocumentDriver& doc = appbase::GetDocument2D();
  doc->BeginGroup(0);
  // Drawn between BeginGroup and EndGroup, so the lines and the circle lie directly in the group,
  // without the macro of the previous test.
  DrawOutline({{0, 0}, {3000, 0}, {3000, 1000}, {0, 1000}});
  doc->DrawCircle(1500, 500, 200, 1);
  CFormworkEntry entry;
  entry.drawnViews[kViewTop] = doc->EndGroup();
  CFormworkRecord& record = entry.EnsureRecord();
  record.nWxf = 3000, record.nHyf = 1000, record.nHzf = 200, record.nRect = 0, record.nLineStyle = 0;
  ASSERT_TRUE(DrawSideViewFromTopView(doc, entry, kViewFront));
  std::vector<std::pair<double, int>> edges;
  for (const dt::reference r : dt::GroupObjects(entry.drawnViews[kViewFront])) {
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* seg = std::get_if<host::SegmentData>(&o.data);
      if (o.ref.value() == r && seg) edges.push_back({seg->a.x, o.style});
    }
  }
  // Sorted by x, so the checks do not depend on the order in which the two edges were drawn.
  std::sort(edges.begin(), edges.end());
  ASSERT_EQ(edges.size(), 2u);
  // The circle's extreme points give the edges: 1500 − 200 = 1300 and 1500 + 200 = 1700.
  EXPECT_NEAR(edges[0].first, 1300, 1e-6);
  EXPECT_NEAR(edges[1].first, 1700, 1e-6);
  EXPECT_EQ(edges[0].second, dt::kStyleHidden);
  EXPECT_EQ(edges[1].second, dt::kStyleHidden);
}

TEST_F(ContourPickTest, TheCoverLineRunsInsideOrOutsideWhateverTheSignOfTheDistance) {
  CDlgChShowSld preview;
  const appbase::DocumentDriver drawing = preview.PreviewDocument();
  ASSERT_TRUE(drawing);
  dt::reference contour = 0;
  {
    // While the scope lives, DrawOutline's lines go to the preview's sheet although it draws
    // through GetDocument2D. The braces end the scope before the cover lines are made.
    const CDrawingScope scope;
    drawing->BeginGroup(0);
    // Drawn clockwise: the side asked for is found by the boxes, not by the run.
    DrawOutline({{0, 0}, {0, 500}, {1000, 500}, {1000, 0}});
    contour = drawing->EndGroup();
  }
  struct Case {
    double distance;
    bool inside;
    double x1, x2;
  };
  // The flag alone chooses the side: 25 and −25 both give 0 + 25 and 1000 − 25 inside, while
  // outside the box grows to −25 and 1025.
  for (const Case c : {Case{25, true, 25, 975}, Case{-25, true, 25, 975}, Case{25, false, -25, 1025}}) {
    const dt::reference line = MakeCoverLineInside(drawing, contour, c.distance, c.inside);
    ASSERT_NE(line, 0);
    double x1, y1, x2, y2, w, h;
    appbase::GetObjectGabarit(drawing, line, x1, y1, x2, y2, w, h, false);
    EXPECT_NEAR(x1, c.x1, 1e-6) << c.distance << c.inside;
    EXPECT_NEAR(x2, c.x2, 1e-6) << c.distance << c.inside;
    // Removed so that each case starts with the contour alone in the sheet.
    drawing->DeleteObject(line);
  }
  EXPECT_EQ(MakeCoverLineInside(drawing, 0, 25, true), 0);
  // Nothing of it reached the user's drawing.
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
}

}  // namespace
}  // namespace zavizadu

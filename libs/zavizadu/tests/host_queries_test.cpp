// The concrete library's own host queries: the axis rectangle test of a macro's parts, the first
// member of a group and the task access around its windows.
#include <gtest/gtest.h>

#include <vector>

#include "zavizadu/objects/host_queries.h"
#include "host/inspect.h"
#include "zavizadu/objects/linear_dimension.h"
#include "zavizadu/forms/preview_wnd.h"
#include "zavizadu/objects/table_cells.h"
#include "hostapi/host.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

struct Line {
  double x1, y1, x2, y2;
};

class HostQueriesTest : public testing::ZavizaduTest {
 protected:
  // The document is made before the host is bound and the active document attached, as attaching
  // needs an active one.
  void SetUp() override {
    ZavizaduTest::SetUp();
    NewFragment();
    ASSERT_TRUE(appbase::BindHost());
    ASSERT_TRUE(appbase::AttachActiveDocument());
  }
  const appbase::DocumentDriver& Doc() { return appbase::GetDocument2D(); }
  // Draws the given segments, and if asked a circle, between BeginMacro and EndText, so all become
  // parts of one macro whose reference is returned.
  dt::reference Macro(const std::vector<Line>& lines, bool circle = false) {
    Doc()->BeginMacro(0);
    for (const Line& l : lines) Doc()->DrawLine(l.x1, l.y1, l.x2, l.y2, 1);
    if (circle) Doc()->DrawCircle(0, 0, 5, 1);
    return Doc()->EndText();
  }
};

TEST_F(HostQueriesTest, AxisRectangleIsFourSegmentsOfTwoXAndTwoY) {
  const std::vector<Line> box{{0, 0, 100, 0}, {100, 0, 100, 50}, {100, 50, 0, 50}, {0, 50, 0, 0}};
  struct Case {
    const char* name;
    std::vector<Line> lines;
    bool circle;
    bool rectangle;
  };
  std::vector<Line> nearly = box;
  // Moves only the start of the last side, leaving x values of 0, 0.005 and 100, of which the
  // first two must be taken as one.
  nearly[3] = {0.005, 50, 0, 0};
  std::vector<Line> five = box;
  five.push_back({0, 0, 100, 50});
  // Each refused row breaks one condition. Three sides and a circle do make four parts, but one is
  // no segment. The turned square has four segments, but its corners lie on three x values, -10, 0
  // and 10, and three y values.
  const std::vector<Case> cases{
      {"four axis sides", box, false, true},
      {"an end 0.005 off still counts as the same x", nearly, false, true},
      {"a fifth segment", five, false, false},
      {"three sides and a circle", {box[0], box[1], box[2]}, true, false},
      {"a turned square", {{0, 0, 10, 10}, {10, 10, 0, 20}, {0, 20, -10, 10}, {-10, 10, 0, 0}}, false, false},
      {"three sides", {box[0], box[1], box[2]}, false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAxisRectangle(Doc(), Macro(c.lines, c.circle)), c.rectangle) << c.name;
}

TEST_F(HostQueriesTest, MeasuredTextLeavesNothingInTheDrawing) {
  double shortWidth = 0, shortHeight = 0, longWidth = 0, longHeight = 0;
  MeasureText(Doc(), shortWidth, shortHeight, "Ф12", 0, 1, 5, 0);
  MeasureText(Doc(), longWidth, longHeight, "Ф12 А-III L=1500", 0, 1, 5, 0);
  EXPECT_GT(shortWidth, 0);
  EXPECT_GT(shortHeight, 0);
  EXPECT_GT(longWidth, shortWidth * 2);
  EXPECT_NEAR(longHeight, shortHeight, 1e-6);
  // The text has to be measured without staying behind as an object of the document.
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());

  // Both start at 1 to show that a null document sets them to 0 and does not merely leave them
  // alone.
  double width = 1, height = 1;
  MeasureText(nullptr, width, height, "Ф12", 0, 1, 5, 0);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
}

TEST_F(HostQueriesTest, FirstObjectOfAGroup) {
  Doc()->BeginGroup(0);
  const dt::reference circle = Doc()->DrawCircle(0, 0, 5, 1);
  Doc()->DrawLine(0, 0, 10, 0, 1);
  const dt::reference group = Doc()->EndGroup();
  // The first member is the one drawn first, whatever its type; an empty group gives 0.
  EXPECT_EQ(FindFirstObject(Doc(), group), circle);
  Doc()->BeginGroup(0);
  EXPECT_EQ(FindFirstObject(Doc(), Doc()->EndGroup()), 0);
}

// A preview window shows its group; without one its frame of two dots, made once.
TEST_F(HostQueriesTest, APreviewWindowShowsItsGroupOrItsFrame) {
  CPreviewWnd preview(nullptr);
  preview.Draw();
  ASSERT_NE(preview.frame, 0);
  const dt::reference frame = preview.frame;
  const std::vector<const host::Object*> dots = host::inspect::WindowDrawing(preview.Handle());
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<host::CircleData>(dots[1]->data));
  EXPECT_DOUBLE_EQ(std::get<host::CircleData>(dots[1]->data).c.x, 1000);
  preview.Draw();
  // The same reference after a second Draw shows that the frame is kept and reused, not built
  // again.
  EXPECT_EQ(preview.frame, frame);

  ASSERT_TRUE(Doc()->BeginGroup(1));
  Doc()->DrawLine(0, 0, 10, 0, 1);
  preview.object = Doc()->EndGroup();
  preview.Draw();
  const std::vector<const host::Object*> shown = host::inspect::WindowDrawing(preview.Handle());
  // One object, so the two dots of the frame are no longer shown once the window has a group.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<host::SegmentData>(shown[0]->data));
}

TEST_F(HostQueriesTest, LockingTheHostWindowTurnsTaskAccessOffAndOn) {
  LockHostWindow(true);
  EXPECT_FALSE(dt::TaskAccessEnabled());
  // The test ends with the window unlocked, so task access is not left off behind it.
  LockHostWindow(false);
  EXPECT_TRUE(dt::TaskAccessEnabled());
}

}  // namespace
}  // namespace zavizadu

namespace zavizadu {
namespace {

TEST_F(HostQueriesTest, LinearDimensionShowsItsTextInPlaceOfTheValue) {
  const dt::reference made = AddLinearDimensionValue(Doc(), false, true, 0, 0, 1000, 0, 300, 999.6, 1);
  ASSERT_NE(made, 0);
  const auto* object = host::inspect::FindObject(made);
  ASSERT_NE(object, nullptr);
  // std::get throws if the object found is no dimension, which fails the test before any field is
  // read.
  const auto& d = std::get<host::DimensionData>(object->data);
  EXPECT_EQ(d.p1.x, 0.0);
  EXPECT_EQ(d.p2.x, 1000.0);
  EXPECT_EQ(d.dy, 300.0);
  EXPECT_TRUE(d.text.userText);
  ASSERT_EQ(d.text.items.size(), 1u);
  // 999.6 is rounded to a whole number. The points are 1000 apart as well, so it is the userText
  // flag above that tells this text from a measured value.
  EXPECT_EQ(d.text.items[0].text, "1000");
  EXPECT_EQ(d.arrows.first, 1);
  EXPECT_EQ(d.arrows.second, 0) << "flag b leaves out the second arrow";
}

}  // namespace
}  // namespace zavizadu

namespace zavizadu {
namespace {

TEST_F(HostQueriesTest, CellOriginIsTheColumnsLeftAndTheRowsBottom) {
  appbase::CDrawTable table;
  table.SetLayoutBySizes(2, 2, {10.0, 20.0}, 8.0, 5.0);
  // The table's top left corner is at (100, 200) and its rows go down from there. Cell (1, 1)
  // starts after the first column, 100 + 10 = 110, and ends two rows down, 200 - 8 - 5 = 187.
  table.Draw(Doc(), 100.0, 200.0, true, true, false, false, false);
  double x = 0, y = 0;
  const appbase::CDrawTable::Line* row = GetCellOrigin(table, 1, 1, x, y);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(x, 110.0);
  EXPECT_EQ(y, 187.0) << "under a first row of 8 and a row of 5";
  // The result points into the table's own rows, so it must not be used after the table is gone.
  EXPECT_EQ(row, &table.Rows()[1]);
  // A row past the last and a negative column both give null.
  EXPECT_EQ(GetCellOrigin(table, 2, 0, x, y), nullptr);
  EXPECT_EQ(GetCellOrigin(table, 0, -1, x, y), nullptr);
}

}  // namespace
}  // namespace zavizadu

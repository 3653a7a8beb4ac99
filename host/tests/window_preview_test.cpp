// A group drawn into a form's window is recorded on the window's canvas, fitted into its client area.
#include <gtest/gtest.h>

#include "fragment_fixture.h"
#include "hostapi/api2d.h"
#include "hostapi/dialogs.h"
#include "ui/canvas.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/types.h"

namespace {

class WindowPreview : public FragmentFixture {};

TEST_F(WindowPreview, TheGroupsLinesAreFittedIntoTheWindowAndReplaceWhatWasThere) {
  ui::TForm form(nullptr);
  auto* panel = new ui::TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 200, 100);
  const dt::reference group = dt::NewGroup(1);
  dt::LineSeg(0, 0, 1000, 0, 1);
  dt::LineSeg(1000, 0, 1000, 500, 1);
  dt::EndGroup();
  panel->Canvas().TextOut(1, 1, "old");
  ASSERT_TRUE(dt::DrawGroupInWindow(group, panel->Handle(), 200, 100));
  int lines = 0;
  for (const ui::CanvasOp& op : panel->Canvas().Ops()) {
    EXPECT_NE(op.kind, ui::CanvasOp::Text) << "the old picture is gone";
    if (op.kind != ui::CanvasOp::Polyline) continue;
    ++lines;
    for (const ui::TPoint& p : op.points) {
      EXPECT_GE(p.X, 0);
      EXPECT_LE(p.X, 200);
      EXPECT_GE(p.Y, 0);
      EXPECT_LE(p.Y, 100);
    }
  }
  EXPECT_GE(lines, 2);
  EXPECT_FALSE(dt::DrawGroupInWindow(987654, panel->Handle(), 200, 100));
}


// A wall hatched between two lines, a text and an arc, as a dialog preview draws them: the hatch stays
// inside its wall, the text is written once and the arc starts at its own first point.
TEST_F(WindowPreview, AHatchStaysInItsBoundaryTextsAreWrittenOnceAndArcsStartWhereTheyStart) {
  ui::TForm form(nullptr);
  auto* panel = new ui::TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 300, 300);
  const dt::reference group = dt::NewGroup(1);
  dt::LineSeg(0, 0, 100, 0, 1);
  dt::LineSeg(0, 100, 100, 100, 1);
  dt::ArcByAngle(50, 50, 40, 0, 90, 1, 1);
  dt::Text(10, 20, 0, 5, 1, 0, "L1");
  ASSERT_TRUE(dt::Hatch(0, 45, 3, 0, 0, 0));
  dt::LineSeg(0, 0, 100, 0, 1);
  dt::LineSeg(100, 0, 100, 10, 1);
  dt::LineSeg(100, 10, 0, 10, 1);
  dt::LineSeg(0, 10, 0, 0, 1);
  dt::EndObj();
  dt::EndGroup();
  ASSERT_TRUE(dt::DrawGroupInWindow(group, panel->Handle(), 300, 300));
  // The picture spans 0..100 in x and y: the pixels of the wall's top (y = 10) follow from its height.
  int texts = 0, lowestY = 1 << 30, highestY = -1;
  std::vector<std::vector<ui::TPoint>> polylines;
  for (const ui::CanvasOp& op : panel->Canvas().Ops()) {
    if (op.kind == ui::CanvasOp::Text) {
      ++texts;
      EXPECT_EQ(op.text, "L1");
    }
    if (op.kind != ui::CanvasOp::Polyline) continue;
    polylines.push_back(op.points);
    for (const ui::TPoint& p : op.points) lowestY = std::min(lowestY, p.Y), highestY = std::max(highestY, p.Y);
  }
  EXPECT_EQ(texts, 1);
  const double pixelsPerMm = (highestY - lowestY) / 100.0;
  ASSERT_GT(pixelsPerMm, 0);
  const int wallTop = static_cast<int>(highestY - 10 * pixelsPerMm) - 1;
  int hatchLines = 0;
  for (const auto& line : polylines) {
    if (line.size() != 2) continue;
    const bool slanted = line[0].X != line[1].X && line[0].Y != line[1].Y;
    if (!slanted) continue;
    ++hatchLines;
    for (const ui::TPoint& p : line) EXPECT_GE(p.Y, wallTop) << "a hatch line leaves the wall";
  }
  EXPECT_GT(hatchLines, 10);
  // No line runs from the origin (bottom left) to the arc's first point (90, 50).
  for (const auto& line : polylines) {
    for (std::size_t i = 1; i < line.size(); ++i) {
      const int dx = std::abs(line[i].X - line[i - 1].X), dy = std::abs(line[i].Y - line[i - 1].Y);
      EXPECT_FALSE(dx > 30 * pixelsPerMm && dy > 30 * pixelsPerMm) << "a stray line across the picture";
    }
  }
}

}  // namespace

// A group drawn into a form's window is recorded on the window's canvas, fitted into its client area.
#include <gtest/gtest.h>

#include "fragment_fixture.h"
#include "hostapi/api2d.h"
#include "hostapi/dialogs.h"
#include "ui/vcl.h"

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

}  // namespace

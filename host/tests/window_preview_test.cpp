// A group drawn into a form's window is recorded on the window's canvas, fitted into its client area.
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "fragment_fixture.h"
#include "hostapi/api2d.h"
#include "hostapi/dialogs.h"
#include "hostapi/objects.h"
#include "ui/canvas.h"
#include "ui/form.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/types.h"
#include "ui/wireframe.h"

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


// A stored group holding macros, as a dialog's slide holds its bars: the macros are drawn by their parts.
TEST_F(WindowPreview, AMacroInAStoredGroupIsDrawnByItsParts) {
  ui::TForm form(nullptr);
  auto* panel = new ui::TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 200, 200);
  ASSERT_TRUE(dt::Macro(0));
  dt::LineSeg(0, 0, 1000, 0, 1);
  dt::LineSeg(0, 100, 1000, 100, 1);
  const dt::reference bars = dt::EndObj();
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  ASSERT_TRUE(dt::AddObjGroup(group, bars));
  ASSERT_TRUE(dt::DrawGroupInWindow(group, panel->Handle(), 200, 200));
  int lines = 0;
  for (const ui::CanvasOp& op : panel->Canvas().Ops()) lines += op.kind == ui::CanvasOp::Polyline ? 1 : 0;
  EXPECT_EQ(lines, 2);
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


// A drawing's own group holding blocks (a bar drawn as a macro of its lines, merged into the slide's
// group): each block is drawn by its parts.
TEST_F(WindowPreview, ABlockInTheGroupIsDrawnByItsParts) {
  ui::TForm form(nullptr);
  auto* panel = new ui::TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 200, 100);
  const dt::reference bars = dt::NewGroup(1);
  for (int y = 0; y <= 200; y += 100) {
    ASSERT_TRUE(dt::Macro(0));
    dt::LineSeg(0, y, 1000, y, 1);
    dt::LineSeg(1000, y, 1000, y + 50, 1);
    dt::EndObj();
  }
  dt::EndGroup();
  const dt::reference slide = dt::NewGroup(0);
  dt::EndGroup();
  ASSERT_TRUE(dt::AddObjGroup(slide, bars));
  ASSERT_EQ(dt::GroupObjects(slide).size(), 3u) << "the blocks are the group's members, their lines are not";
  ASSERT_TRUE(dt::DrawGroupInWindow(slide, panel->Handle(), 200, 100));
  int lines = 0;
  for (const ui::CanvasOp& op : panel->Canvas().Ops()) lines += op.kind == ui::CanvasOp::Polyline ? 1 : 0;
  EXPECT_GE(lines, 3);
}

// The dark pixels of a PNG file inside a rectangle.
int DarkPixels(const std::string& path, const ui::TRect& r) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  int dark = 0;
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) {
      const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      if (((pixel >> 16) & 0xFF) < 0x90 && ((pixel >> 8) & 0xFF) < 0x90 && (pixel & 0xFF) < 0x90) ++dark;
    }
  }
  cairo_surface_destroy(image);
  return dark;
}

// A slide window (a panel) and a dialog's picture box, each handed a group before the form is shown:
// the snapshot shows the group in both, after the windows painted themselves.
TEST_F(WindowPreview, ASlideAndAPictureBoxShowTheGroupsDrawnIntoThemInASnapshot) {
  ui::TForm form(nullptr);
  form.SetClientWidth(320);
  form.SetClientHeight(120);
  auto* slide = new ui::TPanel(&form);
  slide->SetParent(&form);
  slide->SetBounds(10, 10, 140, 100);
  auto* picture = new ui::TPaintBox(&form);
  picture->SetParent(&form);
  picture->SetBounds(170, 10, 140, 100);
  const dt::reference group = dt::NewGroup(1);
  for (int x = 0; x <= 1000; x += 100) dt::LineSeg(x, 0, x, 600, 1);
  dt::LineSeg(0, 300, 1000, 300, 1);
  dt::EndGroup();
  ASSERT_TRUE(dt::DrawGroupInWindow(group, slide->Handle(), 140, 100));
  ASSERT_TRUE(dt::DrawGroupInWindow(group, picture->Handle(), 140, 100));
  form.Show();
  slide->Repaint();
  picture->Repaint();
  const auto file = (std::filesystem::temp_directory_path() /
                     ("window_preview_test_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(ui::WriteWireframePng(form, file));
  const int ox = ui::TForm::kFrameBorder, oy = ui::TForm::kFrameBorder + ui::TForm::kCaptionBar;
  const auto inside = [&](const ui::TControl& c) {
    return ui::Rect(ox + c.Left() + 4, oy + c.Top() + 4, ox + c.Left() + c.Width() - 4, oy + c.Top() + c.Height() - 4);
  };
  EXPECT_GT(DarkPixels(file, inside(*slide)), 300) << "the slide shows the group";
  EXPECT_GT(DarkPixels(file, inside(*picture)), 300) << "the picture box shows the group";
  std::filesystem::remove(file);
  form.Hide();
}

}  // namespace

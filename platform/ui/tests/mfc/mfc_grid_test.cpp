/*
 * A grid in a dialog is edited by script and by direct calls, and its values, styles, row flags
 * and painted pixels are checked. GridDialog sets up three data rows with a text, a check and a
 * list column; row 0 and column 0 are headers, so data starts at 1,1. Script steps go through the
 * grid's callbacks, which may refuse an edit, and the result also lands in the trace. The last
 * test builds its own form and reads colours back from a PNG file.
 */
#include "ui/mfc/grid_ctrl.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "../test_support.h"
#include "ui/form.h"
#include "ui/mfc/dialog.h"
#include "ui/wireframe.h"

namespace ui::mfc {
namespace {

using MfcGridTest = testing::DriverTest;

constexpr int kIdGrid = 1100;

struct GridDialog {
  GridDialog() : dialog({9100, "Таблица", 320, 200, {{kIdGrid, Kind::Grid, Rect(10, 10, 310, 190), "", 0}}}) {
    grid = dialog.Item<CGridCtrl>(kIdGrid);
    grid->SetRowCount(3);
    grid->SetColCount(3);
    for (int row = 1; row <= 3; ++row) grid->SetValue(row, 1, "r" + std::to_string(row));
    GridCellStyle check, list;
    check.kind = CellKind::Check;
    list.kind = CellKind::DropList;
    // One choice a line, so the valid item indexes are 0 and 1.
    list.choices = "Сталь\nМедь";
    grid->SetColumnStyle(2, check);
    grid->SetColumnStyle(3, list);
    // Check cells hold their state as text, "0" or "1"; this fills the column as unchecked.
    grid->SetColumnValue(2, "0");
  }
  CDialog dialog;
  CGridCtrl* grid;
};

TEST_F(MfcGridTest, StepsEditCheckAndChooseAndTheTraceShowsTheRow) {
  GridDialog f;
  std::vector<std::string> events;
  // Returning true lets the edit begin; the record shows that the move to the cell is reported
  // before it.
  f.grid->OnStartEditing = [&](int row, int col) {
    events.push_back("start " + std::to_string(row) + "," + std::to_string(col));
    return true;
  };
  // False refuses the typed text, and the cell goes back to its old value.
  f.grid->OnEndEditing = [&](int, int, const std::string& text) { return text != "нельзя"; };
  f.grid->OnMovedCurrentCell = [&](int row, int col) {
    events.push_back("moved " + std::to_string(row) + "," + std::to_string(col));
  };
  TheDriver().Load(nlohmann::json::parse(R"([
    {"cell": "#1100", "row": 2, "col": 1, "text": "новое"},
    {"cell": "#1100", "row": 3, "col": 1, "text": "нельзя"},
    {"check": "#1100", "row": 1, "col": 2},
    {"choose": "#1100", "row": 1, "col": 3, "item": "Медь"},
    {"close": true}
  ])"));
  f.dialog.DoModal();
  EXPECT_EQ(f.grid->GetValue(2, 1), "новое");
  EXPECT_EQ(f.grid->GetValue(3, 1), "r3");  // refused: reverted
  EXPECT_EQ(f.grid->GetValue(1, 2), "1");
  EXPECT_EQ(f.grid->GetValue(1, 3), "Медь");
  EXPECT_EQ(events.front(), "moved 2,1");
  EXPECT_EQ(events[1], "start 2,1");
  const auto traced = [&](const std::string& text) {
    return std::ranges::any_of(trace, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  // A row is traced as its data cells joined by " | "; the blank before the row count is the list
  // cell, where nothing is chosen yet.
  EXPECT_TRUE(traced("row 2: новое | 0 |  (3 rows)"));
  EXPECT_TRUE(traced("refused: the cell keeps \"r3\""));
  EXPECT_TRUE(traced("choose #1100 1,3 \"\" -> \"Медь\""));
}

TEST_F(MfcGridTest, ReadOnlyHiddenAndLockedCellsRefuseEdits) {
  GridDialog f;
  GridCellStyle readOnly;
  readOnly.readOnly = true;
  f.grid->SetStyle(1, 1, readOnly);
  EXPECT_FALSE(f.grid->EditCell(1, 1, "x"));
  f.grid->SetColumnsEditable(1, 1, false);
  EXPECT_FALSE(f.grid->EditCell(2, 1, "x"));
  EXPECT_FALSE(f.grid->EditCell(2, 2, "x"));  // a check box is toggled, not typed
  // Only 0 and 1 are in the list, so 5 is refused.
  EXPECT_FALSE(f.grid->ChooseItem(2, 3, 5));
  f.grid->HideCols(3, 3);
  EXPECT_EQ(f.grid->GetColWidth(3), 0);
  // Item 0 is valid, so here the refusal comes from the column being hidden.
  EXPECT_FALSE(f.grid->ChooseItem(2, 3, 0));
  f.grid->HideCols(3, 3, false);
  EXPECT_GT(f.grid->GetColWidth(3), 0);
}

TEST_F(MfcGridTest, ADisabledRowIsNeverCurrentNorEditedAndTheFlagMovesWithItsRow) {
  GridDialog f;
  f.grid->EnableRow(2, false);
  EXPECT_FALSE(f.grid->ClickCell(2, 1));
  f.grid->SetCurrentCell(2, 1);
  // With no row current before, the refused move leaves -1.
  EXPECT_EQ(f.grid->CurrentRow(), -1);
  EXPECT_FALSE(f.grid->EditCell(2, 1, "x"));
  EXPECT_EQ(f.grid->GetValue(2, 1), "r2");
  EXPECT_TRUE(f.grid->EditCell(3, 1, "y"));
  // A row inserted above pushes the flag down; removing the disabled row takes it away.
  f.grid->InsertRows(1);
  EXPECT_TRUE(f.grid->IsRowEnabled(2));
  EXPECT_FALSE(f.grid->IsRowEnabled(3));
  f.grid->RemoveRows(3, 3);
  for (int row = 1; row <= f.grid->GetRowCount(); ++row) EXPECT_TRUE(f.grid->IsRowEnabled(row)) << row;
}

TEST_F(MfcGridTest, RowsInsertRemoveAndMoveWithTheirStyles) {
  GridDialog f;
  CGridCtrl& grid = *f.grid;
  GridCellStyle bold;
  bold.bold = true;
  grid.SetStyle(3, 1, bold);
  // The rows now read r1, empty, r2, r3, so the bold cell goes from row 3 to row 4.
  ASSERT_TRUE(grid.InsertRows(2, 1));
  EXPECT_EQ(grid.GetRowCount(), 4);
  EXPECT_EQ(grid.GetValue(2, 1), "");
  EXPECT_EQ(grid.GetStyle(2, 2).kind, CellKind::Check);  // the column's style
  EXPECT_TRUE(grid.GetStyle(4, 1).bold);                  // moved with its row
  // The arguments are the first and the last row: r1 and the empty row go, r2 becomes row 1 and
  // the bold r3 row 2.
  ASSERT_TRUE(grid.RemoveRows(1, 2));
  EXPECT_EQ(grid.GetValue(1, 1), "r2");
  EXPECT_TRUE(grid.GetStyle(2, 1).bold);
  ASSERT_TRUE(grid.MoveRows(2, 2, 1));
  EXPECT_EQ(grid.GetValue(1, 1), "r3");
  EXPECT_FALSE(grid.RemoveRows(0, 1));  // the header row stays
  // Two rows are left, so 9 lies beyond the end.
  EXPECT_FALSE(grid.InsertRows(9));
}

// The colour of the pixel at (x, y) of a PNG file, as 0xRRGGBB.
std::uint32_t PixelAt(const std::string& path, int x, int y) {
  // The path must name a readable PNG, since a failed load gives a surface without pixel data; the
  // caller asserts that the file was written.
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  // A pixel takes four bytes and a row takes the stride, which may exceed the width times four.
  // The value is copied out before the surface, which owns the data, is destroyed.
  const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(image) + x * 4);
  cairo_surface_destroy(image);
  // The mask drops the top byte, leaving red, green and blue.
  return pixel & 0xFFFFFF;
}

TEST_F(MfcGridTest, ArrowHeadersShowTheirColourAndTheLastRowTheArrow) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(200);
  auto* grid = new CGridCtrl(&form);
  grid->SetParent(&form);
  grid->SetBounds(10, 10, 150, 180);
  grid->SetColCount(1);
  grid->SetRowCount(3);
  grid->SetColWidth(0, 17);
  GridCellStyle header;
  header.kind = CellKind::ArrowHeader;
  header.backColor = clBtnFace;
  grid->SetColumnStyle(0, header);
  header.backColor = static_cast<TColor>(0x0000FF);  // red, as the colours are kept (0x00BBGGRR)
  grid->SetStyle(1, 0, header);
  form.Show();
  // The process id keeps test processes that run at the same time from writing the same file.
  const auto file = (std::filesystem::temp_directory_path() / ("ui_mfc_arrow_header_test_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(WriteWireframePng(form, file));
  // The picture includes the window frame, so the grid's place at 10,10 is shifted by the border
  // and, downwards, also by the caption bar.
  const int ox = TForm::kFrameBorder + 10, oy = TForm::kFrameBorder + TForm::kCaptionBar + 10;
  const int h = grid->DefaultRowHeight();
  // Column 0 is 17 wide, so 8 is its middle. Row 0 is the header, and all rows are taken to have
  // the default height. The file is read anew on each call, so the same lambda serves the second
  // picture.
  const auto centre = [&](int row) { return PixelAt(file, ox + 8, oy + row * h + h / 2); };
  // The style's 0x0000FF has red in its low byte, while PixelAt returns red in the high one.
  EXPECT_EQ(centre(1), 0xFF0000u) << "the room's colour";
  EXPECT_NE(centre(2), 0u) << "no arrow but on the entry row";
  EXPECT_EQ(centre(3), 0u) << "the entry row's arrow";
  EXPECT_NE(PixelAt(file, ox + 2, oy + 3 * h + h / 2), 0u) << "beside the arrow the header's face";
  grid->SetRowCount(4);  // a row more: the arrow moves to the new last row
  ASSERT_TRUE(WriteWireframePng(form, file));
  EXPECT_NE(centre(3), 0u);
  EXPECT_EQ(centre(4), 0u);
  std::filesystem::remove(file);
  form.Hide();
}

}  // namespace
}  // namespace ui::mfc

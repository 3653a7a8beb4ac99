/*
 * Checks the editable grid on a real dialog: column widths, row selection, moving and deleting,
 * cell contents and styles, and the buttons that follow the current row. GridDialogFixture builds
 * the dialog and attaches a grid of four columns, and the tests then work on the grid directly,
 * without a driver script. Rows are counted from 0 with the header as row 0, so data starts at row
 * 1. Most checks read the state back through the grid, or through the Enabled state of the
 * dialog's buttons. The last test does the same for the browser grid, which is built by hand.
 */
#include "appbase/forms/grid_wnd_base.h"
#include "appbase/forms/grid_browser_base.h"

#include <gtest/gtest.h>

#include "../model/appbase_test_support.h"
#include "test_dialogs.h"
#include "ui/button.h"
#include "ui/paintbox.h"

namespace appbase {
namespace {

using GridTest = testing::AppbaseTest;
using testing::Kind;

constexpr int kIdAdd = 1010, kIdDelete = 1011, kIdUp = 1012, kIdDown = 1013, kIdPicture = 1014;

// The grid is 30 + 10 * 24 = 270 high, so it ends at 280, above the buttons at 290. The picture
// starts hidden, which lets a later test see that placing it shows it.
ui::mfc::DialogTemplate GridDialog() {
  return {9002,
          "Группы",
          420,
          330,
          {
              {testing::kIdGrid, Kind::Grid, ui::Rect(10, 10, 410, 10 + 30 + 10 * 24), "", 0},
              {kIdAdd, Kind::Button, ui::Rect(10, 290, 80, 315), "Добавить", 0},
              {kIdDelete, Kind::Button, ui::Rect(90, 290, 160, 315), "Удалить", 0},
              {kIdUp, Kind::Button, ui::Rect(170, 290, 240, 315), "Вверх", 0},
              {kIdDown, Kind::Button, ui::Rect(250, 290, 320, 315), "Вниз", 0},
              {kIdPicture, Kind::Picture, ui::Rect(330, 290, 350, 300), "", ui::mfc::kHidden},
          }};
}

// Declares the dialog before the grid pointer, as the grid is created on a finished dialog. The
// grid is not deleted here.
struct GridDialogFixture {
  explicit GridDialogFixture(int dataRows) : dialog(GridDialog()) {
    grid = new CGridWndBase(&dialog);
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(grid->Attach(testing::kIdGrid, &dialog, dataRows, 4, 10));
    grid->SetHeader(0, 100, {0.1, 0.3, 0.3, 0.3});
    // The order is delete, add, up, down; swapping the first two would compile and enable the
    // wrong buttons.
    grid->SetButtons(dialog.GetDlgItem(kIdDelete), dialog.GetDlgItem(kIdAdd), dialog.GetDlgItem(kIdUp),
                     dialog.GetDlgItem(kIdDown));
  }
  ui::mfc::CDialog dialog;
  CGridWndBase* grid;
};

TEST_F(GridTest, TheLastColumnNarrowsOnceWhileTheScrollBarShows) {
  GridDialogFixture f(10);
  testing::ExpectNoLayoutFaults(f.dialog);
  CGridWndBase& grid = *f.grid;
  EXPECT_EQ(grid.RowCountWithHeader(), 11u);
  // The threshold counts the header too: 10 data rows and the header make 11, which still fits,
  // and the next row makes 12.
  EXPECT_EQ(grid.Threshold(), 11u);
  const int wide = grid.GetColWidth(3);
  // The grid is 410 - 10 = 400 wide, so a share of 0.3 gives 120.
  EXPECT_EQ(wide, static_cast<int>(0.3 * 400));
  grid.AddRow(true);  // the 11th data row
  EXPECT_TRUE(grid.LastColumnNarrowed());
  EXPECT_EQ(grid.GetColWidth(3), wide - CGridWndBase::ScrollBarWidth());
  EXPECT_EQ(grid.GetValue(11, 0), " ");
  grid.AddRow(false);
  EXPECT_EQ(grid.GetColWidth(3), wide - CGridWndBase::ScrollBarWidth());  // once
  // Leaves 11 data rows, 12 with the header, which is still above the threshold of 11, so the
  // column stays narrow.
  grid.DeleteRow(12);
  EXPECT_TRUE(grid.LastColumnNarrowed());
  grid.DeleteRow(11);  // back to 10
  EXPECT_FALSE(grid.LastColumnNarrowed());
  EXPECT_EQ(grid.GetColWidth(3), wide);
}

TEST_F(GridTest, DeletingTheCurrentRowMovesTheHighlightUp) {
  GridDialogFixture f(6);
  CGridWndBase& grid = *f.grid;
  // Each row carries its first number in column 1, so later reads tell which row has moved where.
  for (int row = 1; row <= 6; ++row) grid.SetCellInt(row, 1, row, false);
  ASSERT_TRUE(grid.SelectRow(5, true));
  // Selecting the row that is already current reports false, as nothing changes.
  EXPECT_FALSE(grid.SelectRow(5, true));
  EXPECT_EQ(grid.RowBackColor(5), CGridWndBase::kCurrentRowBack);
  grid.DeleteCurrentRow();
  EXPECT_EQ(grid.GetCurrentRow(), 4);
  EXPECT_EQ(grid.RowBackColor(4), CGridWndBase::kCurrentRowBack);
  EXPECT_EQ(grid.RowBackColor(5), ui::clWindow);
  // The former row 6 has moved up into row 5, but the highlight went to row 4 and must not stay
  // behind at 5.
  EXPECT_EQ(grid.GetValue(5, 1), "6");

  ASSERT_TRUE(grid.SelectRow(1, true));
  grid.DeleteCurrentRow();
  EXPECT_EQ(grid.GetCurrentRow(), 1);  // the next row, now row 1
  EXPECT_EQ(grid.GetValue(1, 1), "2");
  EXPECT_EQ(grid.RowBackColor(1), CGridWndBase::kCurrentRowBack);
  // Row 1 has nothing above it, while the rows with 3, 4 and 6 still follow.
  EXPECT_FALSE(f.dialog.GetDlgItem(kIdUp)->Enabled());
  EXPECT_TRUE(f.dialog.GetDlgItem(kIdDown)->Enabled());

  // Returns the row's new place, and the current row goes along with it.
  EXPECT_EQ(grid.MoveRow(1, 1, true, 1), 2);
  EXPECT_EQ(grid.GetValue(2, 1), "2");
  EXPECT_EQ(grid.GetCurrentRow(), 2);
  // TrimRows counts the header, so cutting to 1 leaves only that; GetRowCount leaves it out and
  // gives 0.
  EXPECT_EQ(grid.TrimRows(1), 1);
  EXPECT_EQ(grid.GetRowCount(), 0);
}

TEST_F(GridTest, AnEmptyGridDisablesDeleteUpAndDown) {
  GridDialogFixture f(0);
  CGridWndBase& grid = *f.grid;
  EXPECT_EQ(grid.RowCountWithHeader(), 1u);
  // With only the header left, these calls must change nothing, and the move reports 0 because
  // there is no row to move.
  grid.RemoveAllRows();
  grid.DeleteCurrentRow();
  EXPECT_EQ(grid.MoveRow(1, 1, true, 1), 0);
  EXPECT_TRUE(f.dialog.GetDlgItem(kIdAdd)->Enabled());
  for (int id : {kIdDelete, kIdUp, kIdDown}) EXPECT_FALSE(f.dialog.GetDlgItem(id)->Enabled()) << id;
}

// Column 1 of each data row, top to bottom.
std::vector<std::string> FirstColumn(const CGridWndBase& grid) {
  std::vector<std::string> out;
  for (int row = 1; row < static_cast<int>(grid.RowCountWithHeader()); ++row) out.push_back(grid.GetValue(row, 1));
  return out;
}

TEST_F(GridTest, WholeRowsSelectedAreDeletedAndMovedAsABlock) {
  GridDialogFixture f(5);
  CGridWndBase& grid = *f.grid;
  grid.SetSingleRowMode(false);
  // Labels the rows "A" to "E" from top to bottom: row 1 gives 'A' + 0, row 5 gives 'A' + 4.
  for (int row = 1; row <= 5; ++row) grid.SetCellText(row, 1, std::string(1, static_cast<char>('A' + row - 1)));
  const auto enabled = [&](int id) { return f.dialog.GetDlgItem(id)->Enabled(); };
  grid.SelectRows({2, 3});
  // SelectRows is followed by an explicit update here, whereas after MoveSelectedRows the buttons
  // are read directly, so the move has to refresh them itself.
  grid.UpdateButtons();
  EXPECT_TRUE(enabled(kIdUp));
  EXPECT_TRUE(enabled(kIdDown));
  grid.MoveSelectedRows(1);
  // Rows 2 and 3 move down by one, which puts "D", the row below them, above the whole block.
  EXPECT_EQ(FirstColumn(grid), (std::vector<std::string>{"A", "D", "B", "C", "E"})) << "the block keeps its order";
  EXPECT_EQ(grid.SelectedRows(), (std::vector<int>{3, 4})) << "the selection goes with the rows";
  grid.MoveSelectedRows(1);
  EXPECT_EQ(FirstColumn(grid), (std::vector<std::string>{"A", "D", "E", "B", "C"}));
  EXPECT_FALSE(enabled(kIdDown)) << "the block reached the last row";
  EXPECT_TRUE(enabled(kIdUp));
  grid.MoveSelectedRows(-1);
  EXPECT_EQ(FirstColumn(grid), (std::vector<std::string>{"A", "D", "B", "C", "E"}));
  grid.SelectRows({1});
  grid.UpdateButtons();
  EXPECT_FALSE(enabled(kIdUp));

  // The current row is kept apart from the selected set: row 5 is current while 2 and 4 are
  // deleted, and both lie above it, so it becomes 5 - 2 = 3.
  grid.SelectRow(5, false);
  grid.SelectRows({2, 4});
  grid.DeleteSelectedRows();
  EXPECT_EQ(grid.RowCountWithHeader(), 4u);
  EXPECT_EQ(FirstColumn(grid), (std::vector<std::string>{"A", "B", "E"}));
  EXPECT_EQ(grid.GetCurrentRow(), 3) << "the current row moves up with the rows deleted above it";
  EXPECT_TRUE(grid.SelectedRows().empty());
  EXPECT_FALSE(enabled(kIdUp));
  EXPECT_FALSE(enabled(kIdDown));
}

TEST_F(GridTest, TheOwnCheckBoxKeepsItsSizeAndDrawsWhiteAsTheWindow) {
  GridDialogFixture f(2);
  CGridWndBase& grid = *f.grid;
  EXPECT_EQ(grid.OwnCheckBox(), nullptr);
  EXPECT_EQ(grid.BoxSize(2), CGridCheckBox::kDefaultBoxSize);
  // Applies to column 2 alone, so column 3 keeps the default box size below. The data cells also
  // get the value "1".
  grid.SetColumnOwnCheckBox(2, "1", "", 9050, 11);
  ASSERT_NE(grid.OwnCheckBox(), nullptr);
  EXPECT_EQ(grid.OwnCheckBox()->BitmapId(), 9050);
  EXPECT_TRUE(grid.OwnCheckBox()->ThreeD());
  EXPECT_EQ(grid.BoxSize(2), 11);
  EXPECT_EQ(grid.BoxSize(3), CGridCheckBox::kDefaultBoxSize);
  EXPECT_EQ(grid.GetValue(1, 2), "1");
  // White is the one special colour: it stays white with the flag set and becomes the window
  // colour without it. Other colours pass through unchanged.
  EXPECT_EQ(CGridCheckBox::MapColor(0x00FFFFFF, true), 0x00FFFFFFu);
  EXPECT_EQ(CGridCheckBox::MapColor(0x00FFFFFF, false), ui::ColorToRGB(ui::clWindow));
  EXPECT_EQ(CGridCheckBox::MapColor(0x0000FF00, false), 0x0000FF00u);
}

TEST_F(GridTest, TheTableIsCentredAndAColumnFormatAlignsItsDataCells) {
  GridDialogFixture f(2);
  CGridWndBase& grid = *f.grid;
  grid.SetColumnFormat(3, 2, 4);
  // CellAlignment takes the column first and then the row, the reverse of GetValue and the cell
  // setters.
  EXPECT_EQ(grid.CellAlignment(1, 0), ui::taCenter) << "the header row keeps the table's";
  EXPECT_EQ(grid.CellAlignment(1, 1), ui::taLeftJustify) << "column 1 is set left by the grid's set-up";
  EXPECT_EQ(grid.CellAlignment(2, 1), ui::taCenter);
  EXPECT_EQ(grid.CellAlignment(3, 2), ui::taRightJustify);
  grid.AddRow(false);
  EXPECT_EQ(grid.CellAlignment(3, 3), ui::taRightJustify) << "a new row takes its column's";
}

TEST_F(GridTest, CellSettersAndTheCheckToggle) {
  GridDialogFixture f(3);
  CGridWndBase& grid = *f.grid;
  grid.SetCellReal(1, 1, 2.456, 2);
  EXPECT_EQ(grid.GetValue(1, 1), "2.46");
  // With the last argument set, zero and negative numbers both leave the cell empty.
  for (int value : {0, -3}) {
    grid.SetCellInt(1, 2, value, true);
    EXPECT_EQ(grid.GetValue(1, 2), "") << value;
  }
  grid.SetCellByte(1, 3, 0, true);
  EXPECT_EQ(grid.GetValue(1, 3), "");
  grid.SetCellByte(1, 3, 7, true);
  EXPECT_EQ(grid.GetValue(1, 3), "7");
  struct Toggle {
    const char* before;
    const char* after;
  };
  // The text is read as a number: anything other than zero turns to "0", while zero, empty text
  // and text that is no number turn to "1".
  for (const Toggle t : {Toggle{"", "1"}, Toggle{"x", "1"}, Toggle{"0", "1"}, Toggle{"5", "0"}, Toggle{"1", "0"}}) {
    grid.SetCellText(2, 1, t.before);
    grid.ToggleCellCheck(2, 1);
    EXPECT_EQ(grid.GetValue(2, 1), t.after) << t.before;
  }
}

TEST_F(GridTest, ACellChoiceLocksOnlyAListOfMoreThanOneLine) {
  GridDialogFixture f(2);
  CGridWndBase& grid = *f.grid;
  std::string choices = "Сталь\nМедь", value;
  grid.SetCellChoice(1, 2, choices, value, true, false);
  // The value came in empty, so the first line of the choices is taken and handed back to the
  // caller.
  EXPECT_EQ(value, "Сталь");
  EXPECT_EQ(grid.GetStyle(1, 2).kind, ui::mfc::CellKind::DropList);
  EXPECT_TRUE(grid.GetStyle(1, 2).readOnly);
  std::string one = "Сталь", empty;
  grid.SetCellChoice(2, 2, one, empty, true, false);
  // The same flags as above, but a single line offers no choice, so the cell stays open for
  // typing.
  EXPECT_FALSE(grid.GetStyle(2, 2).readOnly);
  EXPECT_TRUE(grid.IsCellEditable(2, 2));

  // The record must come from new, since kChoiceDelete hands it over to the grid. Its second field
  // is the value that the cell shows.
  auto* record = new CChoiceList{"", "Б", {"А", "Б"}};
  grid.SetCellDropList(2, 3, record, kChoiceDelete, 0);  // freed by the grid
  EXPECT_EQ(grid.Choices(2, 3), (std::vector<std::string>{"А", "Б"}));
  EXPECT_EQ(grid.GetValue(2, 3), "Б");
}

TEST_F(GridTest, APictureFitsInsideItsCellWhicheverSideIsLonger) {
  GridDialogFixture f(2);
  CGridWndBase& grid = *f.grid;
  grid.SetColWidth(2, 102);
  grid.SetRowHeight(1, 22);  // a 100 × 20 cell inside margins of 1
  ui::TControl* picture = f.dialog.GetDlgItem(kIdPicture);
  struct Case {
    int w, h;
    int expectW, expectH;
  };
  // The scale is the smaller of the two ratios, and each side then gains 2. For 40 x 20 it is
  // min(100/40, 20/20) = 1, giving 42 x 22; for 20 x 40 it is min(100/20, 20/40) = 0.5, so 10 x 20
  // becomes 12 x 22.
  for (const Case c : {Case{40, 20, 42, 22}, Case{20, 40, 12, 22}}) {
    picture->SetBounds(0, 0, c.w, c.h);
    grid.PlaceWndInCell(1, 2, picture, true, 1, 1, 1);
    EXPECT_TRUE(picture->Visible());
    EXPECT_EQ(picture->Width(), c.expectW) << c.w << "x" << c.h;
    EXPECT_EQ(picture->Height(), c.expectH) << c.w << "x" << c.h;
    // Inside the cell's box.
    const int cellLeft = grid.Left() + 1 + grid.GetColWidth(0) + grid.GetColWidth(1) + 1;
    EXPECT_GE(picture->Left(), cellLeft);
    EXPECT_LE(picture->Left() + picture->Width(), cellLeft + 100 + 2);
  }
  grid.PlaceWndInCell(1, 2, picture, false, 1, 1, 1);
  EXPECT_FALSE(picture->Visible());
}

TEST_F(GridTest, FilterCellNumberCleansTheOpenCell) {
  GridDialogFixture f(1);
  CGridWndBase& grid = *f.grid;
  // The filter works on the cell's open editor, so editing has to start before the text is typed.
  ASSERT_TRUE(grid.BeginEdit(1, 2));
  grid.TypeText("1 2,5x");
  std::string text;
  grid.FilterCellNumber(text, 1, 2, false, true, "0", "100", false);
  // The space and the "x" are dropped and the comma becomes a point; 12.5 lies within 0 to 100, so
  // the limits leave it alone.
  EXPECT_EQ(text, "12.5");
  EXPECT_EQ(grid.EditText(), "12.5");
  EXPECT_EQ(grid.GetValue(1, 2), "12.5");  // an empty cell takes the cleaned text at once
}

}  // namespace
}  // namespace appbase

namespace appbase {
namespace {

TEST_F(GridTest, ABrowserGridTakesItsHeadersFromTheStringTableAndCountsCommits) {
  // The string has to be in the table before SetColumnHeaderId looks up 120.
  module_.strings[120] = "Помещение";
  ui::mfc::CDialog dialog(GridDialog());
  auto* grid = new CGridBrowserBase(&dialog);
  ASSERT_TRUE(grid->Attach(testing::kIdGrid, &dialog, 3));
  EXPECT_EQ(grid->GetColCount(), 3);
  grid->SetRowCount(2);
  grid->SetColumnHeaderId(1, 150, 120);
  EXPECT_EQ(grid->GetValue(0, 1), "Помещение");
  EXPECT_EQ(grid->GetColWidth(1), 150);
  grid->SetCellText(1, 1, "Зал", true);
  grid->SetCellText(2, 1, "Холл", false);
  // Only the write with the last argument true counts as a commit; the other changes the cell
  // without being counted.
  EXPECT_EQ(grid->Commits(), 1);
  // Gives the system colour constant itself, where CGridCheckBox::MapColor gives its RGB value.
  EXPECT_EQ(CheckBoxColour(0x00FFFFFF, false), ui::clWindow);
  EXPECT_EQ(CheckBoxColour(0x00FFFFFF, true), 0x00FFFFFF);
  EXPECT_EQ(CheckBoxColour(0x000000FF, false), 0x000000FF);
}

}  // namespace
}  // namespace appbase

#include "libkit/dialogs/param_grid.h"

#include <gtest/gtest.h>

#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/grid.h"
#include "ui/types.h"

namespace libkit {
namespace {

// A grid of three columns: short headings over one long value, as the element dialogs fill them.
class ParamGridTest : public ::testing::Test {
 protected:
  ParamGridTest() : form_(nullptr) {
    grid_ = ui::NewControl<ui::TStringGrid>(&form_, &form_, "pStringGridParam", {8, 240, 451, 44});
    grid_->SetColCount(3);
    grid_->SetRowCount(2);
    grid_->SetDefaultRowHeight(16);
    for (int c = 0; c < 3; ++c) grid_->SetCell(c, 0, "D" + std::to_string(c));
    grid_->SetCell(1, 1, "a value much wider than its heading");
  }
  void Attach(ParamGridStyle style) { params_.Attach(grid_, style); }
  int Width(int col, int row) const { return params_.TextWidth(grid_->Cell(col, row)) + 10; }
  // The middle of a cell.
  void MoveTo(int col, int row) {
    const ui::TRect r = grid_->CellRect(col, row);
    grid_->OnMouseMove(grid_, {}, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }

  ui::TForm form_;
  ui::TStringGrid* grid_;
  ParamGrid params_;
};

TEST_F(ParamGridTest, FittingTakesTheHeadingsOrTheWidestTextsAsTheStyleSays) {
  Attach({});
  params_.Toggle();
  for (int c = 0; c < 3; ++c) EXPECT_EQ(grid_->ColWidth(c), Width(c, 0)) << c;
  Attach({.fitToWidestText = true});
  params_.Toggle();
  EXPECT_EQ(grid_->ColWidth(0), Width(0, 0));
  EXPECT_EQ(grid_->ColWidth(1), Width(1, 1));
}

TEST_F(ParamGridTest, ColumnsOutOfSightAreSpreadOverTheWidthTheLastTakingTheRest) {
  Attach({});
  for (int c = 0; c < 3; ++c) grid_->SetColWidth(c, 400);
  ASSERT_LT(grid_->VisibleColCount(), 3);
  ui::TChar space = U' ';
  grid_->OnKeyPress(grid_, space);
  const int room = grid_->ClientWidth() - 3 * grid_->GridLineWidth();
  EXPECT_EQ(grid_->ColWidth(0), room / 3);
  EXPECT_EQ(grid_->ColWidth(1), room / 3);
  EXPECT_EQ(grid_->ColWidth(0) + grid_->ColWidth(1) + grid_->ColWidth(2), room);
}

TEST_F(ParamGridTest, ADoubleClickTogglesOnTheHeadingsOnly) {
  Attach({});
  const ui::TRect value = grid_->CellRect(0, 1);
  grid_->OnMouseDown(grid_, ui::mbLeft, {}, value.Left + 2, value.Top + 2);
  grid_->OnDblClick(grid_);
  EXPECT_NE(grid_->ColWidth(0), Width(0, 0));
  const ui::TRect heading = grid_->CellRect(0, 0);
  grid_->OnMouseDown(grid_, ui::mbLeft, {}, heading.Left + 2, heading.Top + 2);
  grid_->OnDblClick(grid_);
  EXPECT_EQ(grid_->ColWidth(0), Width(0, 0));
}

TEST_F(ParamGridTest, ACutTextBecomesTheHintWhereTheStyleShowsOne) {
  grid_->SetCell(2, 0, "a heading much wider than its column");
  struct Case {
    const char* name;
    ParamGridStyle style;
    int col, row;
    bool shown;
  };
  const Case cases[] = {
      {"cut heading", {}, 2, 0, true},
      {"cut value, headings only", {}, 1, 1, false},
      {"cut value, every cell", {.hintOnEveryCell = true}, 1, 1, true},
      {"heading that fits", {.hintOnEveryCell = true}, 0, 0, false},
  };
  for (const Case& c : cases) {
    Attach(c.style);
    MoveTo(c.col, c.row);
    EXPECT_EQ(grid_->ShowHint(), c.shown) << c.name;
    EXPECT_EQ(grid_->Hint(), c.shown ? grid_->Cell(c.col, c.row) : "") << c.name;
  }
}

TEST_F(ParamGridTest, AHintAfterMoveComesOnlyOnceThePointerHasMovedAndGoesWhenItRests) {
  grid_->SetCell(2, 0, "a heading much wider than its column");
  Attach({.hintAfterMove = true});
  const ui::TRect r = grid_->CellRect(2, 0);
  grid_->OnMouseDown(grid_, ui::mbLeft, {}, r.Left + 3, r.Top + 3);
  grid_->OnMouseMove(grid_, {}, r.Left + 2, r.Top + 4);  // the same sum: the pointer rests
  EXPECT_FALSE(grid_->ShowHint());
  grid_->OnMouseMove(grid_, {}, r.Left + 5, r.Top + 4);
  EXPECT_TRUE(grid_->ShowHint());
  grid_->OnMouseMove(grid_, {}, r.Left + 4, r.Top + 5);  // at rest again: the hint goes
  EXPECT_FALSE(grid_->ShowHint());
}

}  // namespace
}  // namespace libkit

#include "appbase/host/draw_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "host/inspect.h"
#include "host/testing/session_run.h"

namespace appbase {
namespace {

struct Seg {
  double x1, y1, x2, y2;
};

std::vector<Seg> Segments() {
  std::vector<Seg> out;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (const auto* s = std::get_if<host::SegmentData>(&o.data)) out.push_back({s->a.x, s->a.y, s->b.x, s->b.y});
  }
  return out;
}

bool Has(const std::vector<Seg>& segments, Seg want) {
  return std::any_of(segments.begin(), segments.end(), [&](const Seg& s) {
    return std::fabs(s.x1 - want.x1) < 1e-9 && std::fabs(s.y1 - want.y1) < 1e-9 && std::fabs(s.x2 - want.x2) < 1e-9 &&
           std::fabs(s.y2 - want.y2) < 1e-9;
  });
}

TEST(DrawTableLayout, SharesAndRowHeights) {
  CDrawTable table;
  std::vector<double> shares{50, 30, 10};
  table.SetLayoutByShares(3, 3, 100, 40, shares, 2);
  EXPECT_NEAR(shares[0], 0.5, 1e-12);
  EXPECT_NEAR(shares[1], 0.3, 1e-12);
  EXPECT_NEAR(shares[2], 0.2, 1e-12);
  EXPECT_NEAR(table.Columns()[2].position, 80, 1e-9);
  EXPECT_NEAR(table.Columns()[2].size, 20, 1e-9);
  EXPECT_DOUBLE_EQ(table.Rows()[0].size, 20);
  EXPECT_DOUBLE_EQ(table.Rows()[1].size, 10);
  EXPECT_DOUBLE_EQ(table.Rows()[2].size, 10);
  EXPECT_DOUBLE_EQ(table.Rows()[2].position, 40);

  std::vector<double> over{0.5, 0.6};
  table.SetLayoutByShares(1, 2, 10, 10, over, 1);
  EXPECT_EQ(over, (std::vector<double>{0.5, 0.6}));

  table.SetLayoutBySizes(3, 2, {30, 20}, 8, 5);
  EXPECT_DOUBLE_EQ(table.Width(), 50);
  EXPECT_DOUBLE_EQ(table.Height(), 18);
  EXPECT_DOUBLE_EQ(table.Rows()[1].position, 13);
}

using DrawTableTest = testing::AppbaseTest;

TEST_F(DrawTableTest, ARuledTableIsDrawnIntoTheSheetAndRendered) {
  NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  CDrawTable table;
  std::vector<double> shares{50, 30, 10};
  table.SetLayoutByShares(3, 3, 100, 40, shares, 2);
  // Row 1 merged across its first two cells; column 2 without its left border in row 2.
  table.Rows()[1].visible = false;
  table.CellAt(1, 0).bottom = false;
  table.CellAt(1, 1).bottom = false;
  table.Columns()[2].visible = false;
  table.CellAt(2, 2).left = false;
  table.Draw(GetDocument2D(), 50, 150, true, true, false, false, false);
  table.InsertAlignedCellText(GetDocument2D(), 0, 0, 2, 20, 2, 5, "Наименование", 0, 1, 0, 0);
  table.InsertCellText(GetDocument2D(), 1, 2, 1, 1, "12", 0, 1, 0, 0);

  const auto segments = Segments();
  EXPECT_TRUE(Has(segments, {50, 150, 150, 150}));   // top border
  EXPECT_TRUE(Has(segments, {50, 110, 150, 110}));   // bottom border
  EXPECT_TRUE(Has(segments, {130, 120, 150, 120}));  // row 1 only under its last cell
  EXPECT_TRUE(Has(segments, {130, 150, 130, 120}));  // column 2 down to row 2's top
  EXPECT_TRUE(Has(segments, {150, 150, 150, 110}));  // right border
  EXPECT_EQ(segments.size(), 8u);

  const auto* doc = host::inspect::ActiveDocument();
  std::vector<std::pair<std::string, host::Pt>> texts;
  for (const auto& o : doc->objects) {
    if (const auto* t = std::get_if<host::TextData>(&o.data)) texts.push_back({t->lines.at(0).items.at(0).text, t->p});
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].first, "Наименование");
  EXPECT_NEAR(texts[0].second.x, 50 + 15, 1e-9);
  EXPECT_NEAR(texts[0].second.y, 130 + 7.5, 1e-9);
  EXPECT_NEAR(texts[1].second.x, 131, 1e-9);
  EXPECT_NEAR(texts[1].second.y, 121, 1e-9);

  // Kept after the run for a person to look at: the test program's own output folder, not the fixture's.
  const auto pictures = std::filesystem::current_path() / "pictures";
  std::filesystem::create_directories(pictures);
  const auto png = pictures / "ruled_table.png";
  std::string error;
  ASSERT_TRUE(host::testing::RenderActiveDocument(png.string(), &error)) << error;
  EXPECT_GT(std::filesystem::file_size(png), 0u);
}

TEST_F(DrawTableTest, WithoutTheOuterFrameOnlyTheInnerLinesAreDrawn) {
  NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  CDrawTable table;
  table.SetLayoutBySizes(2, 2, {10, 20}, 5, 5);
  // (x, y) as the right and bottom edges.
  table.Draw(GetDocument2D(), 130, 100, false, false, true, true, true);
  EXPECT_DOUBLE_EQ(table.OriginX(), 100);
  EXPECT_DOUBLE_EQ(table.OriginY(), 110);
  const auto* doc = host::inspect::ActiveDocument();
  // One object holds the table: the row between the two rows and the line between the columns.
  std::size_t macros = 0, segments = 0;
  for (const auto& o : doc->objects) {
    macros += o.type == dt::MACRO_OBJ ? 1 : 0;
    segments += std::holds_alternative<host::SegmentData>(o.data) ? 1 : 0;
  }
  EXPECT_EQ(macros, 1u);
  EXPECT_EQ(segments, 2u);
  const auto lines = Segments();
  EXPECT_TRUE(Has(lines, {100, 105, 130, 105}));
  EXPECT_TRUE(Has(lines, {110, 110, 110, 100}));
}

}  // namespace
}  // namespace appbase

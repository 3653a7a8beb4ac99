// The flat unflanged head: rectangle, bases, name and mass, slides, searches, dialog grid.

#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/resource_ids.h"
#include "ziru/forms/heads/bottom12623_dlg.h"
#include "ziru/heads/bottom12623.h"
#include "test_support.h"

namespace ziru {
namespace {

class FlatHead : public testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    head.SetCommand(cmd::kFlatHead);
  }
  Bottom12623 head;
};

TEST_F(FlatHead, DefaultsDrawARectangle) {
  EXPECT_EQ(head.GetBlockSize(), 9 + 36);
  testing::RecordingCanvas canvas;
  head.Draw(canvas, 0);
  const auto lines = canvas.Of("line", false);
  ASSERT_GE(lines.size(), 4u);
  // The plate is centred on x = 0, so a diameter of 119 starts at -59.5. The second line begins at
  // y = 4, the thickness, which is also the height of base point 0.
  EXPECT_DOUBLE_EQ(lines[0].points[0].x, -59.5);
  EXPECT_DOUBLE_EQ(lines[1].points[0].y, 4);
  BasePos pos;
  head.GetBasePos(0, pos);
  EXPECT_DOUBLE_EQ(pos.y, 4);
  head.GetBasePos(1, pos);
  EXPECT_DOUBLE_EQ(pos.y, 0);
  SpcTexts texts;
  ASSERT_TRUE(head.FillSpc(texts));
  EXPECT_EQ(texts.name, "Днище 119-4 ГОСТ 12623-78");
  EXPECT_EQ(texts.mass, "0.35");
  // The slide follows the execution, the section and the axis.
  EXPECT_EQ(head.GetSlideId(), 4914);
  // Section, axis and execution are all changed before the number is read again, so 4913 belongs
  // to the combination and not to one setting.
  head.SetView(1);
  head.SetAxis(false);
  head.p.isp = 2;
  EXPECT_EQ(head.GetSlideId(), 4913);
}

TEST_F(FlatHead, SearchesWithinTheExecution) {
  ASSERT_TRUE(head.OpenTables());
  head.p.isp = 2;
  head.LookupNearest();  // 119 and 4: execution 2 has 119 only with 3
  EXPECT_EQ(head.p.isp, 2);
  EXPECT_FLOAT_EQ(head.p.D, 119);
  EXPECT_FLOAT_EQ(head.p.s, 3);
  head.p.D = 50;  // between the first two rows (46 and 65): the first
  head.LookupNearest();
  EXPECT_FLOAT_EQ(head.p.D, 46);
  head.p.isp = 1;
  head.p.D = 119;
  // For execution 1 a thickness of 6 exists with 119, so the exact search finds its row and brings
  // the mass 0.52 along.
  head.p.s = 6;
  head.LookupByThickness();
  EXPECT_FLOAT_EQ(head.p.m, 0.52f);
  EXPECT_EQ(head.Thicknesses(), (std::vector<std::string>{"4", "6"}));
}

TEST_F(FlatHead, DialogGridByPipeKind) {
  ASSERT_TRUE(head.OpenTables());
  Bottom12623 copy;
  copy.Assign(head);
  {
    // The grid is checked as the constructor leaves it, which is why a second dialog is made after
    // the parameters change.
    Tbottom12623Dlg dialog(nullptr, copy);
    ASSERT_EQ(dialog.pStringGridParam->ColCount(), 3);
    EXPECT_EQ(dialog.pStringGridParam->Cell(0, 1), "133");
    EXPECT_EQ(dialog.pStringGridParam->Cell(1, 1), "5*");
    EXPECT_EQ(dialog.pStringGridParam->Cell(2, 1), "0.35");
  }
  copy.p.Dv = 400;
  // A zero outer diameter with Dv set marks a pipe given by its inner diameter. The grid then has
  // two columns in place of three, and the first shows Dв.
  copy.p.Dn = 0;
  Tbottom12623Dlg dialog(nullptr, copy);
  ASSERT_EQ(dialog.pStringGridParam->ColCount(), 2);
  EXPECT_EQ(dialog.pStringGridParam->Cell(0, 0), "Dв внутренний диаметр трубы, мм");
}

}  // namespace
}  // namespace ziru

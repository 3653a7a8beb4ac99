/*
 * Checks the shared helpers for tables, combo boxes, corners and object counts against a real host
 * document. The combo test builds a small text table of its own, while the diameter lookups read
 * the installed tables. The corner and counting tests judge by the number of objects on a fresh
 * sheet, so the order of their drawing calls matters.
 */
#include <fstream>

#include "valvia/base/draw_helpers.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "valvia/forms/combo_helpers.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

class TableHelpers : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
};

TEST_F(TableHelpers, FillComboFromTableListsOnceAndMovesTheValueIntoRange) {
  const auto file = folder_ / "values.loa";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // database connects to it. The repeated 20 must appear once in the list.
  std::ofstream(file) << "10\n20\n20\n30\n";
  const dt::reference db = dt::CreateDB("TXT_DB");
  ASSERT_TRUE(dt::ConnectDB(db, file.string()));
  const dt::reference rel = dt::Relation(db);
  dt::RFloat("v");
  dt::EndRelation();
  ASSERT_TRUE(dt::DoStatement(db, rel, "1"));
  ui::TComboBox combo(nullptr);
  struct Case {
    float current, expected;
  } const cases[] = {{25, 10}, {20, 20}, {40, 10}, {5, 10}};
  // A value in the list stays; any other becomes the first item, not the nearest: 25 lies between
  // 20 and 30 and still gives 10. The count stays at 3 because each call refills the same combo.
  for (const Case& c : cases) {
    float current = c.current;
    EXPECT_EQ(FillComboFromTable(db, rel, 0, current, combo, false, "v > %g", "v < %g"), 1);
    EXPECT_EQ(combo.Items().Count(), 3);
    EXPECT_EQ(current, c.expected) << c.current;
    EXPECT_EQ(combo.Text(), DoubleToStr(c.expected));
  }
  float current = 25;
  // The second format: only 10 lies below 15.
  FillComboFromTable(db, rel, 15, current, combo, true, "v > %g", "v < %g");
  EXPECT_EQ(combo.Items().Count(), 1);
  EXPECT_EQ(current, 10);
  // A condition the host refuses leaves the list.
  EXPECT_EQ(FillComboFromTable(db, rel, 0, current, combo, false, "v >>> %g", "v"), 0);
  EXPECT_EQ(combo.Items().Count(), 1);
  dt::DeleteDB(db);
}

TEST_F(TableHelpers, BoreAndOuterDiameterLookups) {
  struct Case {
    float outer, tolerance;
    bool found;
    float bore;
  } const cases[] = {
      {57, 2, true, 50}, {60, 2, true, 50}, {58, 2, true, 50}, {58.6f, 2, true, 50},  // 60 is nearer than 57
      {75.7f, 2, true, 65}, {70, 2, false, 0}, {48, 0, true, 40},
  };
  for (const Case& c : cases) {
    // The bore starts at -1 to show that a failed lookup leaves the caller's value alone.
    float bore = -1;
    EXPECT_EQ(GetDyByDn(c.outer, c.tolerance, bore), c.found) << c.outer;
    EXPECT_EQ(bore, c.found ? c.bore : -1) << c.outer;
  }
  float outer = 0;
  // The reverse lookup needs the exact bore: 50 gives 57 although 60 also belongs to bore 50, and
  // 51 gives nothing.
  ASSERT_TRUE(GetDnByDy(50, outer));
  EXPECT_EQ(outer, 57);
  EXPECT_FALSE(GetDnByDy(51, outer));
}

TEST_F(TableHelpers, CornersAndRoundCorners) {
  double x = 0, y = 0;
  // Both lines run at 0 degrees, at y 0 and y 10, so they never meet and nothing may be drawn.
  EXPECT_FALSE(DrawCorner(0, 0, 0, 0, 10, 0, 1, x, y));
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
  // The horizontal through the origin meets the vertical through (50, 30) at (50, 0).
  ASSERT_TRUE(DrawCorner(0, 0, 0, 50, 30, 270, 1, x, y));
  EXPECT_NEAR(x, 50, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), 2u);
  double out[6] = {};
  // Without drawing: the fillet of radius 10 inside the corner touches both lines 10 from it.
  ASSERT_TRUE(DrawRoundCorner(0, 0, 0, 50, 30, 270, 10, 1, kNoDraw, out));
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), 2u);
  bool inside = false;
  // Two crossing lines allow four fillets of one radius, and the test doesn't fix which number is
  // the inner one; it finds it by its centre (40, 10). The output holds the centre, then the
  // touching point on the first line and on the second.
  for (int solution = 0; solution < 4; ++solution) {
    DrawRoundCorner(0, 0, 0, 50, 30, 270, 10, solution, kNoDraw, out);
    if (std::fabs(out[0] - 40) < 1e-9 && std::fabs(out[1] - 10) < 1e-9) {
      inside = true;
      EXPECT_NEAR(out[2], 40, 1e-9);
      EXPECT_NEAR(out[3], 0, 1e-9);
      EXPECT_NEAR(out[4], 50, 1e-9);
      EXPECT_NEAR(out[5], 10, 1e-9);
      DrawRoundCorner(0, 0, 0, 50, 30, 270, 10, solution, 1, out);
      // The two lines of the corner above plus three new objects. A second solution with the same
      // centre would draw again and break this count.
      EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), 5u);
    }
  }
  EXPECT_TRUE(inside);
  // A radius of nothing is the corner, its point three times.
  ASSERT_TRUE(DrawRoundCorner(0, 0, 0, 50, 30, 270, 0, 0, kNoDraw, out));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(out[2 * i], 50, 1e-9);
    EXPECT_NEAR(out[2 * i + 1], 0, 1e-9);
  }
  // A radius of 5 would fit between these parallels 10 apart, yet there is no corner to round.
  EXPECT_FALSE(DrawRoundCorner(0, 0, 0, 0, 10, 180, 5, 0, kNoDraw, out));
}

TEST_F(TableHelpers, CountObjectsWalksAGroup) {
  const dt::reference group = dt::NewGroup(0);
  dt::LineSeg(0, 0, 1, 0, 1);
  dt::Circle(0, 0, 5, 1);
  dt::EndGroup();
  dt::LineSeg(0, 0, 2, 0, 1);
  // Type 0 counts every type, and group 0 stands for the whole sheet, where the line drawn after
  // EndGroup makes the third object.
  EXPECT_EQ(CountObjects(0, group), 2);
  EXPECT_EQ(CountObjects(dt::CIRCLE_OBJ, group), 1);
  EXPECT_EQ(CountObjects(0, 0), 3);
  EXPECT_EQ(dt::ObjectType(group), dt::GROUP_OBJ);
}

}  // namespace
}  // namespace valvia::testing

/*
 * Checks how an S-bend's length is chosen from a table by section, execution and offset. SetUp
 * loads the rows above into rows_; a test builds a block, passes both to FitTurnSRow and reads the
 * row's length, code and offset from the block, and what was learned about other rows from
 * TurnSFit. In collecting mode the fit also returns candidate rows, which MeasureTurnS then uses
 * to turn a measured offset into a size.
 */
#include <gtest/gtest.h>

#include "element_fixture.h"
#include "vediruvavor/elements/turn_s_table.h"

namespace {

// Rows: name, s, h, dR, dR2, dL, execution, Mk, t, m, p.
constexpr const char* kRows =
    "/* S-bends */\n"
    "\"U1\" 200 100 100 300 500 0 1 0.5 0 0\n"
    "\"U2\" 200 100 400 600 800 0 2 0.5 2.5 0\n"
    "\"U3\" 200 100 100 300 520 1 3 0.5 0 0\n"
    "\"U4\" 200 200 50 150 400 1 4 0.5 0 0\n";

class TurnSTableTest : public ElementFixture {
 protected:
  TurnSTableTest() : ElementFixture("vent-turns-") {}
  // A failed ASSERT here keeps the test body from running, so no test works on a table that did
  // not load.
  void SetUp() override {
    ElementFixture::SetUp();
    ASSERT_TRUE(vent::LoadTurnSTable(Table("T.l20", kRows), rows_));
  }
  // Both ends get the same section. Variant 1 asks for execution 0 of the table and 181 for
  // execution 1; s is the wanted offset.
  static vent::CElemData Block(double a, double b, int variant, double s) {
    vent::CElemData d = vent::EmptyElemData();
    d.conn1.width = d.conn2.width = a;
    d.conn1.height = d.conn2.height = b;
    d.variant = static_cast<std::int16_t>(variant);
    d.dimension2 = s;
    return d;
  }
  std::vector<vent::CSHturnS> rows_;
};

TEST_F(TurnSTableTest, TheRowOfTheSectionExecutionAndOffsetGivesLength) {
  ASSERT_EQ(rows_.size(), 4u);
  vent::TurnSFit fit;
  vent::CElemData d = Block(200, 100, 1, 200);
  ASSERT_EQ(vent::FitTurnSRow(rows_, d, 1.5f, 0, fit), 1);
  EXPECT_EQ(d.length, 500);
  EXPECT_EQ(d.rowCode, 1);
  EXPECT_TRUE(fit.bothExecutions);  // U3 is the other execution of the section
  // Same section and offset, other execution: U3 gives 520 where U1 gave 500. Both ranges, 100 to
  // 300, hold the offset of 200.
  d = Block(200, 100, 181, 200);
  ASSERT_EQ(vent::FitTurnSRow(rows_, d, 1.5f, 0, fit), 1);
  EXPECT_EQ(d.length, 520);
  d = Block(300, 300, 1, 200);
  EXPECT_EQ(vent::FitTurnSRow(rows_, d, 1.5f, 0, fit), 0);
}

TEST_F(TurnSTableTest, AnOffsetOutsideEveryRangeMovesToTheNearestBoundALaterRowWinningATie) {
  vent::TurnSFit fit;
  vent::CElemData d = Block(200, 100, 1, 350);  // 50 from U1's 300 and from U2's 400
  // U2 follows U1 in the table and so wins the tie: the offset is raised to its lower bound, 400.
  // It is also the row with a mass, 2.5, which sets hasRowMass.
  ASSERT_EQ(vent::FitTurnSRow(rows_, d, 1.5f, 0, fit), 1);
  EXPECT_EQ(d.dimension2, 400);
  EXPECT_EQ(d.length, 800);
  EXPECT_EQ(d.hasRowMass, 1);
}

TEST_F(TurnSTableTest, AnOffsetInALaterRangeIsFoundAfterTheOtherExecutionsRows) {
  // The other execution's row comes first: the wanted one's second range still holds 500.
  std::vector<vent::CSHturnS> rows;
  ASSERT_TRUE(vent::LoadTurnSTable(Table("M.l20", "/* S-bends */\n"
                                                  "\"B1\" 200 100 100 300 520 1 3 0.5 0 0\n"
                                                  "\"A1\" 200 100 100 300 500 0 1 0.5 0 0\n"
                                                  "\"A2\" 200 100 400 600 800 0 2 0.5 0 0\n"),
                                   rows));
  vent::TurnSFit fit;
  vent::CElemData d = Block(200, 100, 1, 500);
  // 500 is outside A1's 100 to 300 but inside A2's 400 to 600, so the offset must stay as asked. A
  // search that settled on the nearest bound too early would change it.
  ASSERT_EQ(vent::FitTurnSRow(rows, d, 1.5f, 0, fit), 1);
  EXPECT_EQ(d.dimension2, 500);
  EXPECT_EQ(d.length, 800);
  EXPECT_EQ(d.rowCode, 2);
  EXPECT_TRUE(fit.bothExecutions);
}

TEST_F(TurnSTableTest, ASquareSectionFitsEitherExecution) {
  // The 200 x 200 section has one row, U4, listed for execution 1. A square is the same on its
  // side, so variant 1 gets it too.
  for (const int variant : {1, 181}) {
    vent::TurnSFit fit;
    vent::CElemData d = Block(200, 200, variant, 100);
    ASSERT_EQ(vent::FitTurnSRow(rows_, d, 1.5f, 0, fit), 1) << variant;
    EXPECT_EQ(d.rowCode, 4);
  }
}

TEST_F(TurnSTableTest, MeasuringOnTheAxisGivesTheSmallestOffset) {
  vent::TurnSFit fit;
  vent::CElemData d = Block(200, 100, 1, 0);
  ASSERT_EQ(vent::FitTurnSRow(rows_, d, 1.5f, vent::TurnSFit::kCollect, fit), 1);
  EXPECT_TRUE(fit.listComplete);
  ASSERT_EQ(fit.candidates.size(), 2u);  // the first execution's rows only
  // An offset of 0 is below every range and is raised to the smallest bound, U1's 100, with U1's
  // length. 450 lies in U2's range and is kept. With no candidates the call fails.
  ASSERT_TRUE(vent::MeasureTurnS(fit.candidates, 0, 900, d));
  EXPECT_EQ(d.dimension2, 100);
  EXPECT_EQ(d.length, 500);
  ASSERT_TRUE(vent::MeasureTurnS(fit.candidates, 450, 700, d));
  EXPECT_EQ(d.dimension2, 450);
  EXPECT_EQ(d.length, 800);
  EXPECT_FALSE(vent::MeasureTurnS({}, 450, 700, d));
}

}  // namespace

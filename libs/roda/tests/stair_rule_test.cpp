/*
 * Checks how CLadderStyle answers a change of one quantity: it moves the others so that the flight
 * still meets the step rule, or it refuses and leaves the style as it was. The setters consult the
 * locks in StairLocks(), which live outside the style, so the fixture opens them before each test
 * and the tables that lock things open them again for each row. Messages() keeps counting through
 * a test, so the table loops compare the count before a call with the count after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>
#include <string>

#include "roda_test_support.h"
#include "roda/styles/style_records.h"

namespace roda {
namespace {

class StairRuleTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
    Unlock();
  }
  void TearDown() override {
    // The locks are not fixture members: one left at 1 would still refuse changes in a later test
    // that does not open them first.
    StairLocks().clear();
    RodaTest::TearDown();
  }
  static void Unlock() {
    for (const char* key : {"Hom", "Lom", "N", "S", "H"}) StairLocks()[key] = 0;
  }
  static void Lock(std::initializer_list<const char*> keys) {
    for (const char* key : keys) StairLocks()[key] = 1;
  }
};

TEST_F(StairRuleTest, ARiserAboveTheWindowFindsTheNearestFlight) {
  CLadderStyle s;
  // The rise of 1200 is no multiple of 160: 7 steps give 1120 and 8 give 1280, and 7 is expected.
  // The run of 2400 over 7 steps gives treads of about 343 and a pace of 663, above 650, so the
  // run comes down to 7 * 330 = 2310, where 2 * 160 + 330 is exactly 650.
  ASSERT_TRUE(s.SetRiser(160, true));
  EXPECT_EQ(s.stepCount, 7);
  EXPECT_DOUBLE_EQ(s.rise, 1120);
  EXPECT_DOUBLE_EQ(s.run, 2310);
  EXPECT_EQ(Messages("Значение"), 0);
}

TEST_F(StairRuleTest, OutOfRangeValuesAreReportedWithTheirBoundsAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<bool(CLadderStyle&)> change;
    const char* message;
  } cases[] = {
      {"one step", [](CLadderStyle& s) { return s.SetStepCount(1, true); },
       "Значение числа ступеней должно лежать в диапазоне 2 ... 500"},
      {"501 steps", [](CLadderStyle& s) { return s.SetStepCount(501, true); },
       "Значение числа ступеней должно лежать в диапазоне 2 ... 500"},
      {"tread 99", [](CLadderStyle& s) { return s.SetTread(99, true); },
       "Значение ширины проступи должно лежать в диапазоне 100 ... 550"},
      {"riser 300", [](CLadderStyle& s) { return s.SetRiser(300, true); },
       "Значение высоты подступенка должно лежать в диапазоне 50 ... 275"},
  };
  for (const Case& c : cases) {
    CLadderStyle s;
    // Both step count rows expect the same text, so the second one starts with a message already
    // counted.
    const int before = Messages(c.message);
    EXPECT_FALSE(c.change(s)) << c.what;
    EXPECT_EQ(s, CLadderStyle{}) << c.what;
    EXPECT_EQ(Messages(c.message), before + 1) << c.what;
  }
}

TEST_F(StairRuleTest, LockedQuantitiesRefuseTheChange) {
  // With the 8 steps held, a riser of 160 would make the rise 1280 instead of the locked 1200.
  Lock({"Hom", "N"});
  CLadderStyle s;
  EXPECT_FALSE(s.SetRiser(160, true));
  EXPECT_EQ(Messages("Изменение высоты подъема запрещено. Действие отменено."), 1);
  EXPECT_EQ(s, CLadderStyle{});
  // Silent calls (the searches') show nothing.
  EXPECT_FALSE(s.SetRiser(160, false));
  EXPECT_EQ(Messages("Изменение"), 1);
}

TEST_F(StairRuleTest, ALockedTotalRefusesAStepChangeWithItsText) {
  const std::string height = "Изменение высоты подъема запрещено. Действие отменено.";
  const std::string length = "Изменение длины проекции линии подъема на отметку этажа запрещено. Действие отменено.";
  struct Case {
    const char* what;
    std::initializer_list<const char*> locks;
    std::function<bool(CLadderStyle&)> change;
    const std::string& message;
  } cases[] = {
      {"tread, rise length and steps", {"Lom", "N"}, [](CLadderStyle& s) { return s.SetTread(400, true); }, length},
      // Riser 200 makes 6 steps and treads of 400, tread 400 risers of 200: the pace is off either way.
      {"riser, both totals", {"Hom", "Lom"}, [](CLadderStyle& s) { return s.SetRiser(200, true); }, length},
      // Not the mirror of the riser's: a tread change with both totals locked says the rise length too.
      {"tread, both totals", {"Hom", "Lom"}, [](CLadderStyle& s) { return s.SetTread(400, true); }, length},
  };
  for (const Case& c : cases) {
    Unlock();
    // In the first row, 8 held steps with treads of 400 would need a run of 3200 against the
    // locked 2400.
    Lock(c.locks);
    CLadderStyle s;
    const int before = Messages(c.message);
    EXPECT_FALSE(c.change(s)) << c.what;
    EXPECT_EQ(s, CLadderStyle{}) << c.what;
    EXPECT_EQ(Messages(c.message), before + 1) << c.what;
  }
  // The count covers all three rows, so a height text shown by any of them fails here.
  EXPECT_EQ(Messages(height), 0);
}

// The totals' refusals under every lock and pair of locks: "" accepts, "-" refuses in silence.
TEST_F(StairRuleTest, TotalsAreRefusedWithTheTextOfTheirLock) {
  // The keys are the words of the outcome table. "" and "-" are not among them, which is how the
  // loop tells a refusal with a text from one without.
  const std::map<std::string, std::string> texts = {
      {"steps", "Изменение числа ступеней запрещено. Действие отменено."},
      {"riser", "Изменение высоты подступенка запрещено. Действие отменено."},
      {"tread", "Изменение ширины проступи запрещено. Действие отменено."},
  };
  struct Case {
    // The rows start from 8 steps, 1200 by 2400. With N locked, a height of 3000 needs risers of
    // 375, over 275, and is refused; 1500 needs 187.5 and passes, as the run is free to follow.
    // With Hom and N locked, a length of 4000 gives a pace of 2 * 150 + 500 = 800, and that
    // refusal is silent.
    std::vector<const char*> locks;
    // Rise height 3000 and 1500, rise length 4000 and 2000.
    const char* outcome[4];
  } cases[] = {
      {{}, {"", "", "", ""}},
      {{"Hom"}, {"", "", "", ""}},
      {{"Lom"}, {"", "", "", ""}},
      {{"N"}, {"steps", "", "", ""}},
      {{"S"}, {"", "", "", ""}},
      {{"H"}, {"", "", "", ""}},
      {{"Hom", "Lom"}, {"", "", "", ""}},
      {{"Hom", "N"}, {"steps", "", "-", "-"}},
      {{"Hom", "S"}, {"", "", "", ""}},
      {{"Hom", "H"}, {"", "", "riser", "riser"}},
      {{"Lom", "N"}, {"steps", "-", "", ""}},
      {{"Lom", "S"}, {"steps", "tread", "", ""}},
      {{"Lom", "H"}, {"", "", "", ""}},
      {{"N", "S"}, {"steps", "tread", "tread", "tread"}},
      {{"N", "H"}, {"riser", "riser", "riser", "riser"}},
      {{"S", "H"}, {"riser", "riser", "tread", "tread"}},
  };
  const double values[4] = {3000, 1500, 4000, 2000};
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) {
      Unlock();
      // Set directly, because Lock takes an initializer_list and the row holds a vector.
      for (const char* key : c.locks) StairLocks()[key] = 1;
      std::string what = i < 2 ? "rise height" : "rise length";
      for (const char* key : c.locks) what += std::string(" ") + key;
      const std::string expected = c.outcome[i];
      const bool named = texts.count(expected) != 0;
      CLadderStyle s;
      // The word common to the refusal texts catches a second, unwanted message; the full text
      // below shows that the right quantity was named.
      const int before = Messages("запрещено");
      const int namedBefore = named ? Messages(texts.at(expected)) : 0;
      const bool ok = i < 2 ? s.SetRiseHeight(values[i], true) : s.SetRiseLength(values[i], true);
      EXPECT_EQ(ok, expected.empty()) << what << " " << values[i];
      if (expected.empty()) continue;
      EXPECT_EQ(s, CLadderStyle{}) << what << " " << values[i];
      EXPECT_EQ(Messages("запрещено"), before + (named ? 1 : 0)) << what << " " << values[i];
      if (named) EXPECT_EQ(Messages(texts.at(expected)), namedBefore + 1) << what << " " << values[i];
    }
  }
}

TEST_F(StairRuleTest, AdjustToPaceWalksByOneMillimetreWithinTheWalkedValuesRule) {
  const CLadderStyle s;  // window 600 ... 650, treads 100 ... 550, risers 50 ... 275
  struct Case {
    double h, t;
    bool tread, ok;
    double walked;
  } cases[] = {
      {275, 540, true, true, 100},   // pace 1090: the tread walks down to 650 - 550
      {275, 540, false, true, 55},   // the riser walks down to (650 - 540) / 2
      {60, 550, true, true, 530},
      {100, 300, false, true, 150},  // pace 500 is below: the riser walks up
      {276, 150, true, false, 150},  // the window lies at a tread of 98, below the rule
  };
  for (const Case& c : cases) {
    // AdjustToPace changes its arguments in place, so each row works on copies and the table keeps
    // the starting values.
    double h = c.h, t = c.t;
    // In the third row the pace is 2 * 60 + 550 = 670, so the tread drops by 20 to 530. In the
    // last one a riser of 276 leaves at most 650 - 552 = 98 for the tread, under 100, so the walk
    // fails and the tread is still 150.
    EXPECT_EQ(s.AdjustToPace(h, t, c.tread, true), c.ok) << c.h << " " << c.t;
    EXPECT_DOUBLE_EQ(c.tread ? t : h, c.walked) << c.h << " " << c.t;
    // The value that is not walked must come back as it went in, also when the walk fails.
    EXPECT_DOUBLE_EQ(c.tread ? h : t, c.tread ? c.h : c.t) << c.h << " " << c.t;
  }
  // Only the last row fails, and a successful walk shows nothing.
  EXPECT_EQ(Messages("Значение (2*H + S) расчетного должно лежать в диапазоне 600 ... 650"), 1);
}

TEST_F(StairRuleTest, SearchesKeepTheFlightWithinTheRule) {
  const auto fits = [](const CLadderStyle& s) {
    // Dividing the totals by the step count tests all three together: a total left out of step
    // with the count fails the rule.
    const double h = s.rise / s.stepCount, t = s.run / s.stepCount;
    return s.IsRiserValid(h) && s.IsTreadValid(t) && s.IsPaceValid(h, t) && CLadderStyle::IsStepCountValid(s.stepCount);
  };
  CLadderStyle height;
  // Keeping 8 steps would need risers of 375; a rise of 3000 takes at least 11 steps to get under
  // 275.
  ASSERT_TRUE(height.SetRiseHeight(3000, true));
  EXPECT_TRUE(fits(height));
  CLadderStyle length;
  ASSERT_TRUE(length.SetRiseLength(4000, true));
  EXPECT_TRUE(fits(length));
  Lock({"N"});
  CLadderStyle steps;
  // A lock on N does not refuse a step count that is set explicitly. With the old totals, 10 steps
  // would have risers of 120 and treads of 240, a pace of 480, so the rise or the run has to move.
  ASSERT_TRUE(steps.SetStepCount(10, true));
  EXPECT_EQ(steps.stepCount, 10);
  EXPECT_TRUE(fits(steps));
}

}  // namespace
}  // namespace roda

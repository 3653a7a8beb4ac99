/*
 * Checks the board arithmetic and its record rules on plain values, without a host document. The
 * calculations build on one another: ConnectionRow normalises a consumer's record, SumLoads adds
 * rows into power and current sums, LineLoad scales such sums by the factors, and
 * CheckBreakerForCurrent sets a current against the trip current. Further tests cover which
 * breakers are offered and how lines are numbered. Cells hold text, so loads are compared in the
 * form FormatLoad gives them.
 */
#include "dadezuvo/boards/board_groups.h"
#include "dadezuvo/boards/connection_loads.h"

#include <gtest/gtest.h>

#include "dadezuvo/settings/settings_records.h"

namespace dadezuvo {
namespace {

// A line with its breaker fitted. Either text may be empty: the current when a test passes it
// separately, the trip current when it is still to be chosen.
CBoardLine WithBreaker(const std::string& trip, const std::string& current) {
  CBoardLine line;
  line.cells[boardcell::kHasBreaker] = "1";
  line.cells[boardcell::kTripCurrent] = trip;
  line.cells[boardcell::kCurrent] = current;
  return line;
}

TEST(BoardRecordsTest, DefaultsAndCopiesAreValues) {
  CBoardLine line;
  line.cells[boardcell::kLineNumber] = "4";
  line.groupNumber = 4;
  line.defaultTrip = "16";
  line.candidates.push_back({"ВА", "16"});
  CBoardLine copy = line;
  copy.cells[boardcell::kGroupName] = "ГХН";
  copy.candidates.clear();
  EXPECT_EQ(line.cells[boardcell::kGroupName], "");
  EXPECT_EQ(line.candidates.size(), 1u);  // the copy's list is its own
  // Clearing does not empty every member alike: groupNumber and keepType go to -1, and defaultTrip
  // goes to the text "0".
  line.Clear();
  EXPECT_EQ(line.groupNumber, -1);
  EXPECT_EQ(line.cells[boardcell::kLineNumber], "");
  EXPECT_EQ(line.defaultTrip, "0");
  EXPECT_EQ(line.keepType, -1);
  EXPECT_TRUE(line.candidates.empty());

  std::vector<CCableParam> params(3);
  EXPECT_EQ(params[2].nHsetCable, 2400);
  EXPECT_DOUBLE_EQ(params[2].nClearCable, 0.5);
  EXPECT_EQ(params[2].nCountLineCable, -1);
  EXPECT_EQ(params[2].bFlag1, 1);
}

TEST(BoardGroupsTest, DesignCurrentIsKcTimesCoolingTimesTheCurrentSum) {
  CBoardLine line;
  line.powerSum = 4.0;
  line.currentSum = 4.4 * 1000 / 220;  // sum(P / cos phi) 4.4 kW at 220 V
  // The current is 20 * 0.8 * 1.2 = 19.2 A. The power takes the demand factor alone, 4.0 * 0.8 =
  // 3.2, as cooling does not change what the consumers draw.
  const CLineLoad load = LineLoad(line, 0.8, 1.2);
  EXPECT_EQ(FormatLoad(load.current), "19.200");
  EXPECT_EQ(FormatLoad(load.power), "3.200");
  // A line without load is written as a bare "0", not as "0.000".
  EXPECT_EQ(FormatLoad(LineLoad(CBoardLine(), 0.8, 1.2).current), "0");
}

TEST(BoardGroupsTest, BreakerVerdictAsksOnlyWhenTheBreakerIsTooSmall) {
  int asked = 0;
  // Counts its calls, so that a total of 1 after the loop proves that neither 24.9 A nor exactly
  // 25 A raises the question.
  const auto yes = [&] { ++asked; return true; };
  struct Case {
    double current;
    int verdict;
  } cases[] = {{24.9, kBreakerFits}, {25.0, kBreakerAtLimit}, {25.2, kBreakerReplace}};
  for (const Case& c : cases) {
    CBoardLine line = WithBreaker("25", "");
    line.keepType = 1;
    EXPECT_EQ(CheckBreakerForCurrent(line, c.current, yes), c.verdict) << c.current;
    // Consent to a replacement sets keepType to 0, so the type is no longer held as the line's
    // own; the other verdicts leave it at 1.
    EXPECT_EQ(line.keepType, c.verdict == kBreakerReplace ? 0 : 1);
  }
  EXPECT_EQ(asked, 1);
  CBoardLine line = WithBreaker("25", "");
  EXPECT_EQ(CheckBreakerForCurrent(line, 25.2, [] { return false; }), kBreakerDeclined);
  // A load change that may not ask keeps the breaker, and the grid can still tell it is too small.
  EXPECT_EQ(CheckBreakerForCurrent(line, 25.2, nullptr), kBreakerFits);
  EXPECT_TRUE(BreakerTooSmall(WithBreaker("25", "25.2")));
  EXPECT_FALSE(BreakerTooSmall(WithBreaker("25", "25")));
  CBoardLine none = WithBreaker("25", "30");
  none.cells[boardcell::kHasBreaker] = "0";
  // With no breaker fitted the trip current in the cell is ignored, so 30 A against 25 is no
  // conflict and nobody is asked.
  EXPECT_EQ(CheckBreakerForCurrent(none, 30, yes), kBreakerFits);
  EXPECT_FALSE(BreakerTooSmall(none));
}

TEST(BoardGroupsTest, OffersBreakersNotBelowTheCurrentAndPicksTheFirst) {
  const std::vector<CBreakerEntry> breakers = {{"ВА 16", "16"}, {"ВА 25", "25"}, {"ВА 32", "32"}};
  CBoardLine line = WithBreaker("", "20");
  // The call returns the types on offer and also writes its choice into the line. At 20 A the 16 A
  // entry drops out, and a line without a type takes the first one left, so the order of the
  // catalogue decides.
  const CBreakerChoice choice = SelectBreaker(line, breakers);
  EXPECT_EQ(choice.types, (std::vector<std::string>{"ВА 25", "ВА 32"}));
  EXPECT_EQ(line.cells[boardcell::kBreakerType], "ВА 25");
  EXPECT_EQ(line.cells[boardcell::kTripCurrent], "25");
  EXPECT_EQ(line.defaultTrip, "25");

  // A line's own type stays when it is offered; its trip current comes from the first pair of that type.
  CBoardLine own = WithBreaker("32", "20");
  own.cells[boardcell::kBreakerType] = "ВА 32";
  SelectBreaker(own, breakers);
  EXPECT_EQ(own.cells[boardcell::kBreakerType], "ВА 32");
  EXPECT_EQ(own.cells[boardcell::kTripCurrent], "32");
}

TEST(BoardGroupsTest, NumbersAndFirstLinesOfABoard) {
  EXPECT_EQ(NextFreeNumber({1, 2, 4}), 3);
  std::vector<int> all(999);
  for (int i = 0; i < 999; ++i) all[static_cast<std::size_t>(i)] = i + 1;
  // With 1 to 999 all taken the search goes on past the end of the list and does not fail.
  EXPECT_EQ(NextFreeNumber(all), 1000);

  const auto lines = NewBoardLines(2, {"ВА 1P 16А", "16"}, 4, {"ВА 1P 10А", "10"});
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].cells[boardcell::kLineNumber], "1");
  EXPECT_EQ(lines[5].cells[boardcell::kLineNumber], "6");
  EXPECT_EQ(lines[1].defaultTrip, "16");
  EXPECT_EQ(lines[2].defaultType, "ВА 1P 10А");
  EXPECT_EQ(lines[2].keepType, 1);
}

}  // namespace
}  // namespace dadezuvo

namespace dadezuvo {
namespace {

// The kind is filled in for every record, so an empty consumerKind in a row shows that
// ConnectionRow dropped it.
std::vector<std::string> Record(const std::string& typeId, const std::string& power, const std::string& cos) {
  std::vector<std::string> record(26, "-");
  record[kConnTypeField] = "Тип";
  record[kConnNameField] = "Имя";
  record[kConnClassField] = typeId;
  record[kConnPowerField] = power;
  record[kConnCosField] = cos;
  record[kConnKindField] = "Освещение";
  return record;
}

TEST(ConnectionLoadsTest, ConsumersAddTheirLoadAndASwitchNothing) {
  const std::vector<CConnectionElement> rows = {ConnectionRow(Record("ЭО#003#001", "0.1", "0.9"), 1),
                                                ConnectionRow(Record("ЭО#003#001", "0.2", "0.95"), 2),
                                                ConnectionRow(Record("ЭО#002#001", "0.5", "0.5"), 3)};
  EXPECT_EQ(rows[2].power, "-");
  EXPECT_EQ(rows[2].cosPhi, "1");
  EXPECT_EQ(rows[2].consumerKind, "");
  EXPECT_EQ(rows[0].consumerKind, "Освещение");
  // The switch's power of "-" counts as nothing, which leaves 0.1 + 0.2 kW. Its cos phi of 0.5 has
  // become 1 and does not matter to the current either.
  const CGroupSums sums = SumLoads(rows, 220);
  EXPECT_NEAR(sums.power, 0.3, 1e-12);
  EXPECT_NEAR(sums.current, (0.1 / 0.9 + 0.2 / 0.95) / 220 * 1000, 1e-12);
  // An edit not yet committed counts at once.
  EXPECT_NEAR(SumLoads(rows, 220, {0, "0.5", ""}).power, 0.7, 1e-12);
  // A cos phi of 0 reads 1.
  EXPECT_EQ(ConnectionRow(Record("ЭО#003#001", "1", "0"), 4).cosPhi, "1");
}

// Luminaire records hold their power in W (the catalogue's "Мощность, Вт"), the other consumers in kW.
TEST(ConnectionLoadsTest, LuminairesInWattsGiveTheGroupASaneCurrent) {
  const std::string lamp = "ЭО#003#001";
  std::vector<CConnectionElement> rows;
  // The third argument names the class whose power is in watts, so 72 becomes 0.072 kW and ten
  // lamps make 0.72. Their cos phi of 0 is read as 1.
  for (int i = 0; i < 10; ++i) rows.push_back(ConnectionRow(Record(lamp, "72", "0"), i + 1, lamp));
  // The class differs from the lamp's in its last part, so 0.1 is taken as kW unchanged and the
  // sum comes to 0.82.
  rows.push_back(ConnectionRow(Record("ЭО#003#002", "0.1", "1"), 11, lamp));  // a socket, kW
  EXPECT_EQ(rows[0].power, "0.072");
  EXPECT_EQ(rows[10].power, "0.1");
  const CGroupSums sums = SumLoads(rows, 220);
  EXPECT_NEAR(sums.power, 0.82, 1e-9);
  EXPECT_NEAR(sums.current, 0.82 / 220 * 1000, 1e-9);  // 3.7 A, not 3.3 kA
  // A wiring device shows no power whatever its record says.
  EXPECT_EQ(ConnectionRow(Record("ЭО#002#001", "72", "1"), 12, lamp).power, "-");
}

}  // namespace
}  // namespace dadezuvo

/*
 * Drives a whole board through CBoardGroups on a host sheet: placed macros supply the board and
 * its consumers, lines are composed from them, and edits of load, factors and devices are followed
 * into the line cells. Field values come from a map keyed by object reference, which Placed fills
 * and the fixture's read callback consults, so an object has to be placed before the groups look
 * for it. Breakers and residual-current devices are short lists set by hand, so the expected
 * choices can be worked out on paper.
 */
#include "dadezuvo/boards/board_composition.h"
#include "dadezuvo/boards/board_groups.h"

#include <gtest/gtest.h>

#include <map>

#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "dadezuvo/records/attr_handles.h"

namespace dadezuvo {
namespace {

// The two counts decide how many lines the board starts with: first lines of the 1P type, then
// second lines of the 3P type.
std::vector<std::string> CompBoard(int first, int second) {
  std::vector<std::string> v(40, "");
  v[boardfield::kName] = "ЩО-1";
  v[boardfield::kClass] = "ЭО#004#001";
  v[boardfield::kModules] = "8";
  v[boardfield::kFirstType] = "ВА 1P";
  v[boardfield::kFirstCount] = std::to_string(first);
  v[boardfield::kFirstTrip] = "16";
  v[boardfield::kSecondType] = "ВА 3P";
  v[boardfield::kSecondCount] = std::to_string(second);
  v[boardfield::kSecondTrip] = "25";
  v[boardfield::kKind] = "ЩО";
  return v;
}

std::vector<std::string> Consumer(const std::string& kw, const std::string& cos) {
  std::vector<std::string> v(30, "");
  v[kConnTypeField] = "ЛПО";
  v[kConnNameField] = "Светильник";
  v[kConnClassField] = "ЭО#003#001";
  v[kConnPowerField] = kw;
  v[kConnCosField] = cos;
  return v;
}

class BoardCompositionTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    App().settings.latPath = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
    // False means the object has no values, as for one that Placed did not make. The values are
    // copied out, so changes by the caller do not reach the map.
    groups.read = [this](dt::reference object, std::vector<std::string>& values) {
      const auto it = values_.find(object);
      if (it == values_.end()) return false;
      values = it->second;
      return true;
    };
    ASSERT_TRUE(ReadBoardMenus(std::string(DADEZUVO_DATA) + "/../../../host/data/sys/dtobject.pmn", groups.menus));
    groups.devices.breakers = {{"ВА 1P", "16"}, {"ВА 1P", "25"}, {"ВА 1P", "32"}};
    groups.devices.rcds = {{"АД12", 25, "30"}, {"АД12", 40, "30"}, {"АД14", 63, "100"}};
  }
  void TearDown() override {
    AttrHandles().FreeCommandObjects();
    DadezuvoHostTest::TearDown();
  }
  // x just keeps the macros apart on the sheet; the values are found by the reference, not by the
  // position.
  dt::reference Placed(double x, std::vector<std::string> values) {
    dt::Macro(0);
    dt::LineSeg(x, 0, x + 10, 0, 1);
    const dt::reference object = dt::EndObj();
    values_[object] = std::move(values);
    return object;
  }
  // Takes an index from 0, not a group number. The line is looked up anew on each use because
  // adding, deleting and moving groups change which line stands at an index.
  CBoardLine& Line(int i) { return groups.Lines()[static_cast<std::size_t>(i)]; }

  CBoardGroups groups;
  std::map<dt::reference, std::vector<std::string>> values_;
};

TEST_F(BoardCompositionTest, TheMenusGiveNamesLimitsPhasesKindsAndFactors) {
  const CBoardMenus& m = groups.menus;
  ASSERT_EQ(m.names.size(), 4u);
  EXPECT_EQ(m.names[0], "Освещение рабочее");
  EXPECT_EQ(m.limits[3], 10);
  EXPECT_EQ(m.phases[3], "L1, L2, L3");
  EXPECT_EQ(m.kindTexts[0], "ЩО");
  EXPECT_EQ(m.factors.back(), "0.6");  // the comma written as a point
  EXPECT_EQ(m.DefaultFactor(), "0.6");
  // A name that is not in the list gives back the fallback passed in.
  EXPECT_EQ(m.LimitOf("не из списка", 7), 7);
}

TEST_F(BoardCompositionTest, ABoardShowsItsLinesWithDefaultsAndAddsTheSmallestFreeGroup) {
  Placed(0, CompBoard(2, 4));
  groups.LoadKind("ЩО");
  ASSERT_EQ(groups.Lines().size(), 6u);
  EXPECT_EQ(Line(0).cells[boardcell::kGroupName], "Освещение рабочее");
  EXPECT_EQ(Line(0).consumerLimit, 20);
  EXPECT_EQ(Line(0).cells[boardcell::kPhase], "L1");
  EXPECT_EQ(Line(0).cells[boardcell::kHasBreaker], "0");
  EXPECT_EQ(Line(0).cells[boardcell::kDemandFactor], "0.6");
  EXPECT_EQ(Line(3).cells[boardcell::kBreakerType], "ВА 3P");
  // 8 modules less the 6 lines leave 2.
  EXPECT_EQ(groups.FreeModules(), 2);

  // The argument is an index, so 2 removes group 3. The lines behind it move up but keep their
  // numbers, which leaves a gap at 3.
  groups.DeleteGroup(2);  // groups 1, 2, 4, 5, 6 remain
  EXPECT_EQ(Line(2).cells[boardcell::kLineNumber], "4");
  // The new line goes to the end, at index 5, and takes the free number 3, so a line's position
  // and its number are independent of each other.
  EXPECT_EQ(groups.AddGroup(), 5);
  EXPECT_EQ(Line(5).cells[boardcell::kLineNumber], "3");
  EXPECT_TRUE(groups.MoveGroup(5, -1));
  EXPECT_EQ(Line(4).cells[boardcell::kLineNumber], "3");
  // The first line has nowhere higher to go, so the move is refused.
  EXPECT_FALSE(groups.MoveGroup(0, -1));

  while (groups.Lines().size() > 1) groups.DeleteGroup(0);
  groups.DeleteGroup(0);  // the last line: one empty line again
  ASSERT_EQ(groups.Lines().size(), 1u);
  EXPECT_EQ(Line(0).cells[boardcell::kLineNumber], "1");
  EXPECT_EQ(Line(0).keepType, 0);
  EXPECT_EQ(groups.Board()->firstCount, 1);
}

TEST_F(BoardCompositionTest, AConsumerGroupGivesTheLoadAndTheBreakerIsChosenForIt) {
  Placed(0, CompBoard(1, 0));
  groups.LoadKind("ЩО");
  CBoardRecord& board = *groups.Board();
  // Кс 0.8, cooling 1.2, sum(P / cos phi) 4.4 kW at 220 V: Ip 19.2 A.
  // The two consumers are the stored group of line 1, found by its label and board link.
  dt::ClearSelection();
  // The cos phi values differ to show that each consumer is divided by its own: 1.1 / 0.5 + 2.2 /
  // 1 = 4.4 kW, and 4400 / 220 = 20 A before the factors 0.8 and 1.2 are applied.
  dt::SelectObject(Placed(20, Consumer("1.1", "0.5")), true);
  dt::SelectObject(Placed(40, Consumer("2.2", "1")), true);
  const dt::reference named = dt::StoreSelection(board.Label(1));
  ASSERT_NE(named, 0);
  ASSERT_TRUE(WriteBoardLink(named, board, 1, 1));
  board.cooling = true;
  board.coolingFactor = 1.2;
  Line(0).cells[boardcell::kDemandFactor] = "0.8";
  Line(0).cells[boardcell::kHasBreaker] = "1";
  Line(0).cells[boardcell::kBreakerType] = "ВА 1P";
  Line(0).cells[boardcell::kTripCurrent] = "16";
  groups.ShowBoard(0, false);
  EXPECT_EQ(Line(0).consumerGroup, named);
  EXPECT_EQ(Line(0).cells[boardcell::kCurrent], "19.200");
  // Cooling raises the current but not the power: (1.1 + 2.2) * 0.8 = 2.64.
  EXPECT_EQ(Line(0).cells[boardcell::kPower], "2.640");
  // The own 16 A stays offered, the smallest catalogue breaker above 19.2 is 25 A.
  EXPECT_EQ(Line(0).cells[boardcell::kTripCurrent], "16");
  EXPECT_EQ(groups.PhaseLoads()[0], "2.640");

  // Кс 1: Ip 24 over the kept 16 A breaker. "No" keeps a line's own breaker type.
  int asked = 0;
  groups.ask = [&](const std::string&) { return ++asked, false; };
  // 20 * 1 * 1.2 = 24 A is above 16 A, so one question is asked. The refusal leaves the breaker
  // alone, yet the new factor goes through.
  EXPECT_TRUE(groups.SetDemandFactor(0, "1"));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Line(0).cells[boardcell::kCurrent], "24.000");
  EXPECT_EQ(Line(0).cells[boardcell::kDemandFactor], "1");
  // An automatic type refused: the edit does not go through.
  Line(0).keepType = 0;
  Line(0).cells[boardcell::kTripCurrent] = "16";
  // 20 * 0.95 * 1.2 = 22.8 A is still above 16 A, so the question comes again; this time the
  // refusal also keeps the old factor in the cell.
  EXPECT_FALSE(groups.SetDemandFactor(0, "0.95"));
  EXPECT_EQ(Line(0).cells[boardcell::kDemandFactor], "1");
  // "Yes": the breaker is chosen again for the new current.
  groups.ask = [&](const std::string&) { return ++asked, true; };
  EXPECT_TRUE(groups.SetDemandFactor(0, "0.95"));
  EXPECT_EQ(Line(0).cells[boardcell::kTripCurrent], "25");
  // The cooling factor recalculates without asking, the breaker stays though too small now.
  ASSERT_TRUE(groups.ApplyCooling(1.5));
  // Two refusals and one consent make three; the cooling edit added none, although 20 * 0.95 * 1.5
  // = 28.5 A is above the 25 A breaker.
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(Line(0).cells[boardcell::kCurrent], "28.500");
  EXPECT_TRUE(BreakerTooSmall(Line(0)));
}

// A device has to match the leakage in the cell and be rated strictly above the trip current. At
// 25 A the 25 A entry is therefore passed over for the 40 A one of the same type, and a leakage of
// 100 leaves just the 63 A entry.
TEST_F(BoardCompositionTest, TheDeviceFollowsTheTripCurrentAndTheLeakage) {
  Placed(0, CompBoard(1, 0));
  groups.LoadKind("ЩО");
  Line(0).cells[boardcell::kHasRcd] = "1";
  Line(0).cells[boardcell::kTripCurrent] = "25";
  groups.SelectDevices(0, -1);
  EXPECT_EQ(Line(0).cells[boardcell::kLeakage], "30");
  EXPECT_EQ(Line(0).cells[boardcell::kRcdType], "АД12");  // 40 A, the first rated above 25 A
  Line(0).cells[boardcell::kLeakage] = "100";
  groups.SelectDevices(0, 2);
  EXPECT_EQ(Line(0).cells[boardcell::kRcdType], "АД14");
  Line(0).cells[boardcell::kTripCurrent] = "63";
  groups.SelectDevices(0, 2);
  EXPECT_EQ(Line(0).cells[boardcell::kRcdType], "");  // none rated above 63 A
}

}  // namespace
}  // namespace dadezuvo

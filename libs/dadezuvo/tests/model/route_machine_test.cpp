#include "dadezuvo/grouplines/route_machine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dadezuvo/boards/board_records.h"
#include "dadezuvo/app/lib_strings_table.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "grouplines_fixture.h"

namespace dadezuvo {
namespace {

using testing::GroupLineTest;

TEST(RouteGeometryTest, SnapAngleRoundsToStepsAndAFullTurnReadsZero) {
  struct Case {
    double value, step, expected;
  } cases[] = {{359.6, 1, 0}, {-22.5, 45, -45}, {22.5, 45, 45}, {50, 45, 45}, {-359.7, 1, 0}, {12.9, 0, 12}, {-12.9, 0, -12}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(SnapAngle(c.value, c.step), c.expected) << c.value << " / " << c.step;
}

TEST(RouteGeometryTest, ConnectionPointsByMode) {
  const RefPoints p = RefPointsOfFrame(0, 0, 0, 2, 2);  // centre (1, 1)
  EXPECT_DOUBLE_EQ(ConnectionPoint(connmode::kCentre, p, {5, 1}, 1)->x, 1);
  const auto outline = ConnectionPoint(connmode::kOutline, p, {5, 1}, 1);
  ASSERT_TRUE(outline);
  EXPECT_NEAR(outline->x, 2, 1e-9);
  EXPECT_NEAR(outline->y, 1, 1e-9);
  EXPECT_FALSE(ConnectionPoint(connmode::kOutline, p, {2, 1}, 1));  // the crossing lies at the point itself
  EXPECT_DOUBLE_EQ(ConnectionPoint(7, p, {5, 3}, 1)->y, 3);         // other modes: the point itself
  // Mode 3 on a side 2 long at view scale 1: the step is a quarter of half the side.
  EXPECT_DOUBLE_EQ(SideStep(2, 1), 0.25);
  EXPECT_DOUBLE_EQ(SideStep(200, 1), 1);
  const auto stepped = ConnectionPoint(connmode::kSideSteps, p, {5, 1.3}, 1);
  ASSERT_TRUE(stepped);
  EXPECT_NEAR(stepped->x, 2, 1e-9);
  EXPECT_NEAR(stepped->y, 1.25, 1e-9);  // 1.3 projected, to the nearest 0.25 step from the side's end
}

TEST(SwitchingPromptTest, OrdinalsUpToTheFourthThenNext) {
  const std::pair<int, const char*> cases[] = {{1, "первой"}, {2, "второй"}, {3, "третей"}, {4, "четвертой"},
                                               {5, "следующей"}, {9, "следующей"}};
  for (const auto& [group, ordinal] : cases)
    EXPECT_EQ(SwitchingPrompt(group), std::string("Укажите светильник ") + ordinal +
                                          " группы коммутации или укажите выключатель/переключатель для смены группы коммутации")
        << group;
}

class RouteMachineTest : public GroupLineTest {};

TEST_F(RouteMachineTest, AChainFromTheBoardEndsInDeletionWhenTheGroupIsNotSwitched) {
  MakePlan(false);
  CRouteContext ctx = Context(false);
  ctx.askDeleteRun = [] { return true; };
  CRouteMachine m(ctx);
  ASSERT_TRUE(m.Start());
  EXPECT_EQ(m.State(), routestate::kPickStart);
  EXPECT_EQ(m.Menu(), routecmd::kMenuRoute);
  EXPECT_TRUE(m.Groups().Holds(groupcat::kCandidates, board));  // consumers wait: the board is offered
  Click(m, board);
  EXPECT_EQ(m.State(), routestate::kRun);
  EXPECT_EQ(m.PromptId(), 9280);
  Click(m, box);
  EXPECT_TRUE(m.Groups().Holds(groupcat::kBoxReached, box));
  for (const dt::reference lamp : lamps) Click(m, lamp);
  // Every object hangs on the chain and the group's first flag is cleared: straight to deletion.
  EXPECT_EQ(m.State(), routestate::kDelete);
  EXPECT_EQ(m.PromptId(), 9310);
  EXPECT_EQ(m.Menu(), 0);
  EXPECT_TRUE(m.Groups().Holds(groupcat::kCandidates, lamps[2]));  // the chain end is offered
  EXPECT_TRUE(m.Groups().Category(groupcat::kConsumerUnreached).empty());

  // The records of the run into the first luminaire: its incoming link names the segment that ends on it.
  const auto incoming = ReadAttrRows(lamps[0], attrtype::kStartLinks, 3);
  ASSERT_EQ(incoming.size(), 1u);
  bool segmentFound = false;
  for (const dt::reference s : dt::GroupObjects(m.SegmentsGroup())) {
    ObjectRecord r{};
    if (!ReadObjectRecord(s, r) || std::fabs(r[0] - incoming[0][0]) > 0.01) continue;
    segmentFound = true;
    EXPECT_NEAR(r[1], 1.001, 1e-9);
    EXPECT_TRUE(HasAttr(s, attrtype::kCableLinks2));
    const auto out = ReadAttrRows(s, attrtype::kEndLinks, 3);
    ASSERT_EQ(out.size(), 1u);
    ObjectRecord lamp{};
    ReadObjectRecord(lamps[0], lamp);
    EXPECT_NEAR(out[0][0], lamp[0], 0.01);
  }
  EXPECT_TRUE(segmentFound);
  // The luminaires know the box that feeds them.
  ObjectRecord boxRecord{};
  ReadObjectRecord(box, boxRecord);
  for (const dt::reference lamp : lamps) {
    const auto boxes = BoxListOf(lamp);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0], boxRecord[0], 0.01);
  }
  // The board keeps one outgoing link per run leaving it.
  EXPECT_EQ(ReadAttrRows(board, attrtype::kEndLinks, 3).size(), 1u);

  // Deleting the cable at the last luminaire takes it back to the box: the luminaires wait again, the
  // box stays fed from the board.
  Click(m, lamps[2]);
  EXPECT_EQ(m.State(), routestate::kDelete);
  for (const dt::reference lamp : lamps) {
    EXPECT_FALSE(HasAttr(lamp, attrtype::kStartLinks));
    EXPECT_TRUE(m.Groups().Holds(groupcat::kConsumerUnreached, lamp));
  }
  EXPECT_TRUE(m.Groups().Holds(groupcat::kBoxReached, box));
  EXPECT_EQ(ReadAttrRows(board, attrtype::kEndLinks, 3).size(), 1u);
  EXPECT_TRUE(ReadAttrRows(box, attrtype::kEndLinks, 3).empty());
}

TEST_F(RouteMachineTest, TheFinishedSegmentsAreLinkedWithTheBoardLineAndAnUnfinishedRunGoes) {
  MakePlan(false);
  CRouteContext ctx = Context(false);
  CBoardRecord line;
  line.name = "ЩО-6";
  line.number = "1";
  ctx.linkSegment = [&line](dt::reference segment) { WriteBoardLink(segment, line, 2, 1); };
  CRouteMachine m(ctx);
  ASSERT_TRUE(m.Start());
  Click(m, board);
  Click(m, box);
  Click(m, lamps[0]);
  const std::vector<dt::reference> finished = dt::GroupObjects(m.SegmentsGroup());
  ASSERT_EQ(finished.size(), 2u);
  // A run left half way: its segment is discarded, never linked.
  m.OnPoint(2500, 800);
  m.OnPoint(2600, 900);
  m.Finish();
  for (const dt::reference segment : finished) EXPECT_TRUE(HasBoardLink(segment));
  int lines = 0;
  for (const dt::reference object : AttrCarriers(attrtype::kObjectRecord)) {
    if (dt::ObjectType(object) != dt::LINESEG_OBJ) continue;
    ++lines;
    EXPECT_TRUE(HasBoardLink(object));
  }
  EXPECT_EQ(lines, 2);
}

TEST_F(RouteMachineTest, ASwitchEndsItsRunAndItsGroupsCycleOnEachClick) {
  MakePlan(true);
  CRouteMachine m(Context(true));
  ASSERT_TRUE(m.Start());
  Click(m, board);
  Click(m, box);
  Click(m, lamps[0]);
  Click(m, lamps[1]);
  Click(m, lamps[2]);
  EXPECT_EQ(m.State(), routestate::kPickStart);  // the switch still waits
  Click(m, box);
  EXPECT_TRUE(m.Groups().Holds(groupcat::kCandidates, sw));
  Click(m, sw);
  // All connected, one reached switch: its switching groups are set at once.
  ASSERT_EQ(m.State(), routestate::kSwitchGroup);
  EXPECT_EQ(m.Prompt(), LibraryString(9284) + " первой " + LibraryString(9290));
  EXPECT_EQ(m.Switching().FedByBox().size(), 3u);
  ObjectRecord boxRecord{};
  ReadObjectRecord(box, boxRecord);
  const auto keys = ReadAttrRows(box, attrtype::kSwitchKeys, 2);
  ASSERT_EQ(keys.size(), 1u);  // the box lists the switch it feeds

  std::vector<int> groups;
  for (int i = 0; i < 3; ++i) {
    Click(m, sw);
    CSwitchRecord record;
    ASSERT_TRUE(ReadSwitchRecord(sw, record));
    groups.push_back(static_cast<int>(record.current));
  }
  EXPECT_EQ(groups, (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(m.Prompt(), SwitchingPrompt(2));

  // A luminaire clicked twice in group 2 ends in no group.
  Click(m, lamps[0]);
  CSwitchingRecord record;
  ASSERT_TRUE(ReadSwitchingRecord(lamps[0], record));
  EXPECT_DOUBLE_EQ(record.group, 2);
  Click(m, lamps[0]);
  EXPECT_FALSE(ReadSwitchingRecord(lamps[0], record));
}

TEST_F(RouteMachineTest, FreeSegmentsSnapToTheLineStepAndARepeatedPointDrawsNothing) {
  MakePlan(false);
  CRouteContext ctx = Context(true);
  ctx.angleLine = 45;
  CRouteMachine m(ctx);
  ASSERT_TRUE(m.Start());
  Click(m, board);
  m.OnPoint(0, -500);  // A = 0: straight from the board's centre
  ASSERT_EQ(m.RoutePoints().size(), 2u);
  EXPECT_NEAR(m.RoutePoints()[0].x, 0, 1e-9);
  const double rad = -40 * 3.14159265358979323846 / 180;  // 50 degrees off the previous direction
  m.OnPoint(300 * std::cos(rad), -500 + 300 * std::sin(rad));
  ASSERT_EQ(m.RoutePoints().size(), 3u);
  const PointRec last = m.RoutePoints().back();
  EXPECT_NEAR(last.x, 300 * std::cos(-3.14159265358979323846 / 4), 1e-6);
  EXPECT_NEAR(last.y, -500 + 300 * std::sin(-3.14159265358979323846 / 4), 1e-6);
  const std::size_t drawn = dt::GroupObjects(m.SegmentsGroup()).size();
  m.OnPoint(last.x + 0.005, last.y);
  EXPECT_EQ(m.RoutePoints().size(), 3u);
  EXPECT_EQ(dt::GroupObjects(m.SegmentsGroup()).size(), drawn);

  // Ending the process discards the unfinished run and the board's link to it.
  m.Finish();
  EXPECT_TRUE(ReadAttrRows(board, attrtype::kEndLinks, 3).empty());
  EXPECT_EQ(m.SegmentsGroup(), 0);
}

}  // namespace
}  // namespace dadezuvo

namespace dadezuvo {
namespace {

class RouteBadInputTest : public testing::GroupLineTest {};

TEST_F(RouteBadInputTest, AGroupWithoutConsumersDoesNotStartAndASwitchWithoutABoxIsRefused) {
  dt::NewGroup(0);
  group = dt::EndGroup();
  board = Object(0, 0, 1, kBoardKindCode);
  CRouteMachine empty(Context(true));
  EXPECT_FALSE(empty.Start());
  EXPECT_EQ(empty.State(), routestate::kNone);

  // A switch whose link to its feeding box was lost: message 9294, no switching group is set.
  MakePlan(true);
  {
    CRouteMachine built(Context(true));
    ASSERT_TRUE(built.Start());
    BuildRoute(built);
    built.Finish();
  }
  DeleteAttr(sw, attrtype::kSwitchBoxes);
  CRouteMachine m(Context(true));
  ASSERT_TRUE(m.Start());
  EXPECT_EQ(m.State(), routestate::kSwitchGroup);
  EXPECT_EQ(m.Prompt(), SwitchingPrompt(1));
  EXPECT_EQ(m.Switching().Switch(), 0);
  Click(m, lamps[0]);
  EXPECT_FALSE(HasAttr(lamps[0], attrtype::kSwitchingGroup));
}

}  // namespace
}  // namespace dadezuvo

namespace dadezuvo {
namespace {

class TwoSwitchesTest : public testing::GroupLineTest {};

TEST_F(TwoSwitchesTest, AConsumerOfOneSwitchClickedForAnotherTakesTheOthersGroup) {
  MakePlan(true);
  const dt::reference other = Object(1000, -1000, 10, 2.002, 3.0);
  dt::AddObjGroup(group, other);
  centres[other] = {1000, -1000};
  CRouteMachine m(Context(true));
  ASSERT_TRUE(m.Start());
  BuildRoute(m);
  ASSERT_EQ(m.State(), routestate::kPickStart);  // the second switch still waits
  Click(m, box);
  Click(m, other);
  // Two reached switches: the person picks one.
  ASSERT_EQ(m.State(), routestate::kPickSwitch);
  EXPECT_EQ(m.PromptId(), 9283);
  Click(m, sw);
  ASSERT_EQ(m.State(), routestate::kSwitchGroup);
  Click(m, lamps[0]);
  CSwitchingRecord record;
  ASSERT_TRUE(ReadSwitchingRecord(lamps[0], record));
  EXPECT_DOUBLE_EQ(record.switchId, 9);
  EXPECT_DOUBLE_EQ(record.group, 1);
  Click(m, other);  // another switch becomes current, in its group 1
  EXPECT_EQ(m.Switching().Switch(), other);
  Click(m, other);  // its group 2
  Click(m, lamps[0]);
  ASSERT_TRUE(ReadSwitchingRecord(lamps[0], record));
  EXPECT_DOUBLE_EQ(record.switchId, 10);
  EXPECT_DOUBLE_EQ(record.group, 2);
}

}  // namespace
}  // namespace dadezuvo

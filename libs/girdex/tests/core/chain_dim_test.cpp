// Running-total dimensions over a chain of linear dimensions (command 55).
#include <gtest/gtest.h>

#include "girdex/base/ids.h"
#include "girdex/dimensions/chain_dim.h"
#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/selection.h"

namespace girdex::testing {
namespace {

// Checks how a chain of linear dimensions becomes running totals, first in parts and then through
// the command. ChainOrder sorts the dimensions from one end by their joining points, RunningText
// adds each value to the total so far and rewrites the text, and the command joins the two for the
// selected dimensions. The cursor point decides the end the count starts from, the height of the
// new dimensions and the side of their texts.
dt::LinDimParam Dim(double x1, double x2, double y = 0) {
  dt::LinDimParam p;
  p.p1 = {x1, y};
  p.p2 = {x2, y};
  p.dy = 10;
  return p;
}

TEST(ChainOrder, FromEitherEndAndExactJoins) {
  // Selected in any order; points of a dimension may come right to left.
  const std::vector<ChainMember> dims = {MemberOf(Dim(300, 100)), MemberOf(Dim(0, 100)), MemberOf(Dim(300, 450))};
  // The result holds indices into the input, not positions: the dimension 0–100 was given second,
  // so 1 comes first.
  EXPECT_EQ(ChainOrder(dims, 1), (std::vector<std::size_t>{1, 0, 2}));
  EXPECT_EQ(ChainOrder(dims, -1), (std::vector<std::size_t>{2, 0, 1}));
  // A gap of 0.001 already breaks the chain, and a broken chain is returned as an empty order.
  const std::vector<ChainMember> gap = {MemberOf(Dim(0, 100)), MemberOf(Dim(100.001, 300))};
  EXPECT_TRUE(ChainOrder(gap, 1).empty());
  const std::vector<ChainMember> negative = {MemberOf(Dim(-300, -100)), MemberOf(Dim(-100, 0))};
  EXPECT_EQ(ChainOrder(negative, 1).size(), 2u);
  EXPECT_EQ(ChainOrder(negative, -1).size(), 2u);
}

TEST(ChainOrder, RunningTextsAddMeasuredAndTypedValues) {
  dt::LinDimParam first, measured;
  EXPECT_EQ(RunningText(first, 150, 0), 150);
  measured.text.items = {{"L=", 0, {}}};  // a prefix the dimension wrote before its value
  // The total so far, 150, plus the measured 200 gives 350. The prefix stays and the value is
  // written as a new last item.
  EXPECT_EQ(RunningText(measured, 200, 150), 350);
  EXPECT_EQ(measured.text.items.front().text, "L=");
  ASSERT_TRUE(measured.text.userText);
  EXPECT_EQ(measured.text.items.back().text, "350");
  dt::LinDimParam typed;
  typed.text.userText = true;
  typed.text.items = {{"", 0, {}}, {"100", 0, {}}};
  // A typed number wins over the measured one: 50 + 100 = 150, not 50 + 999. It is replaced in its
  // own item, leaving the empty item before it in place.
  EXPECT_EQ(RunningText(typed, 999, 50), 150);
  EXPECT_EQ(typed.text.items[1].text, "150");
}

class ChainCommand : public GirdexTest {
 protected:
  // 100, 200, 150 from left to right, all selected.
  void ThreeDimensions(double gap = 0) {
    NewSheet();
    for (const auto& [a, b] : {std::pair{0.0, 100.0}, {100.0 + gap, 300.0}, {300.0, 450.0}}) {
      dt::LinDimParam p = Dim(a, b, 50);
      dt::SelectObject(dt::LinDimension(p), true);
    }
  }
  std::vector<dt::LinDimParam> NewDimensions() {
    std::vector<dt::LinDimParam> out;
    const dt::reference it = dt::CreateIterator(dt::LDIMENSION_OBJ, 0);
    int k = 0;
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
      dt::LinDimParam p;
      // The first three dimensions are the ones ThreeDimensions drew; what the iterator gives
      // after them was made by the command.
      if (k++ >= 3 && dt::GetLinDimParam(o, p)) out.push_back(p);
    }
    dt::DeleteIterator(it);
    return out;
  }
};

TEST_F(ChainCommand, APointRightOfTheChainCountsFromTheRightEnd) {
  ThreeDimensions();
  Play(R"([{"request": "cursor", "value": {"pick": [500, 80]}}])");
  library->Run(ids::kCmdChainDim);
  const auto made = NewDimensions();
  ASSERT_EQ(made.size(), 3u);
  // Counted from the right: 150, then 150 + 200 = 350, then 350 + 100 = 450.
  const char* texts[] = {"150", "350", "450"};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_FALSE(made[i].text.items.empty());
    EXPECT_EQ(made[i].text.items.back().text, texts[i]);
    EXPECT_DOUBLE_EQ(made[i].p1.y + made[i].dy, 80);  // one height
    EXPECT_EQ(made[i].arrows.textPlacement, 2);
  }
  EXPECT_EQ(made[0].arrows.second, 4);  // the base mark at the right end
  EXPECT_EQ(made[1].arrows.second, 0);
  EXPECT_EQ(made[0].arrows.first, 1);
}

TEST_F(ChainCommand, APointLeftAndBelowCountsFromTheLeftWithTextsBelow) {
  ThreeDimensions();
  // x = −50 lies left of the chain and y = 20 below its line at 50, so both the starting end and
  // the text side change.
  Play(R"([{"request": "cursor", "value": {"pick": [-50, 20]}}])");
  library->Run(ids::kCmdChainDim);
  const auto made = NewDimensions();
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0].text.items.back().text, "100");
  EXPECT_EQ(made[2].text.items.back().text, "450");
  EXPECT_EQ(made[0].arrows.first, 4);
  EXPECT_EQ(made[0].arrows.textPlacement, 3);
}

TEST_F(ChainCommand, ABrokenChainOrNoSelectionMakesNothing) {
  ThreeDimensions(0.001);
  // The point is asked for before the chain's error is told, so the script needs both steps; with
  // nothing selected the message comes at once.
  Play(R"([{"request": "cursor", "value": {"pick": [500, 80]}}, {"message": "OK"}])");
  library->Run(ids::kCmdChainDim);
  EXPECT_TRUE(NewDimensions().empty());
  EXPECT_TRUE(Traced("Ошибка в цепном размере"));
  dt::ClearSelection();
  Play(R"([{"message": "OK"}])");
  library->Run(ids::kCmdChainDim);
  EXPECT_TRUE(Traced("Ни один размер не селектирован"));
}

}  // namespace
}  // namespace girdex::testing

// Holes, cut-outs and working ends from the joints' requests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "girdex/base/records.h"
#include "girdex/holes/hole_layout.h"
#include "member_blocks.h"

namespace girdex {
namespace {

using testing::AngleOnX;
using testing::Row;

// Kind 4: end, d, holes, cut-back, edge, pitch.
AttrMark Kind4(int end, int holes, float cutBack, float edge, float pitch) {
  // The leading 1 is the joint's id, which HolesOfJoint selects by; the diameter is fixed at 20.
  // With holes = 0 the request only shortens the member.
  return testing::Mark(4, Row().D(1).I(end).F(20).I(holes).F(cutBack).F(edge).F(pitch));
}

// The tests compare these vectors with ==, so both the order of the holes and the exact values
// count.
std::vector<double> Xs(const std::vector<SizeCircle>& holes) {
  std::vector<double> out;
  for (const auto& h : holes) out.push_back(h.x);
  return out;
}

TEST(HoleLayout, ASpiderEndRequestShortensTheStartAndLaysItsRowFromThere) {
  HoleLayout layout(AngleOnX(1000));
  float length = 1000;
  // OrderMarks takes the length by reference and subtracts the cut-back, 1000 − 40 = 960. The
  // holes then lie at 40 + 30 = 70 and 70 + 50 = 120, with x still counted from the unshortened
  // start and along from the new one: 70 − 40 = 30.
  const auto marks = OrderMarks({{0, {Kind4(1, 2, 40, 30, 50)}}}, length);
  layout.Layout(marks);
  EXPECT_FLOAT_EQ(length, 960);
  EXPECT_EQ(Xs(layout.Holes()), (std::vector<double>{70, 120}));
  EXPECT_FLOAT_EQ(layout.Holes()[0].along, 30);
  EXPECT_DOUBLE_EQ(layout.Holes()[0].y, 0);  // on the marking line
  EXPECT_DOUBLE_EQ(layout.WorkStart().x, 40);

  HoleLayout atEnd(AngleOnX(1000));
  // The length enters this call at 960 already, yet the layout works from its own 1000 long block
  // and the 40 cut back at end 2, so its working length is 960 and the first hole 960 − 30 = 930.
  atEnd.Layout(OrderMarks({{0, {Kind4(2, 2, 40, 30, 50)}}}, length));
  EXPECT_DOUBLE_EQ(atEnd.WorkLength(), 960);
  EXPECT_EQ(Xs(atEnd.Holes()), (std::vector<double>{930, 880}));  // W - 30 and W - 80 from the start
}

TEST(HoleLayout, AMiddleRowIsCentredOnItsDistanceAndStaysPutWhenTheStartIsShortened) {
  // The row is centred on 500: three holes at pitch 50 reach 50 to each side, two holes only 25.
  const AttrMark three = testing::Mark(5, Row().D(1).F(20).F(50).F(500).I(3));
  HoleLayout layout(AngleOnX(1000));
  layout.Layout({three});
  EXPECT_EQ(Xs(layout.Holes()), (std::vector<double>{450, 500, 550}));

  const AttrMark two = testing::Mark(5, Row().D(1).F(20).F(50).F(500).I(2));
  float length = 1000;
  HoleLayout shortened(AngleOnX(1000));
  // The middle row comes first in the list and the shortening second, but the shortening still
  // counts: x stays at 475 while along becomes 475 − 40 = 435.
  shortened.Layout(OrderMarks({{0, {two, Kind4(1, 0, 40, 30, 50)}}}, length));
  EXPECT_EQ(Xs(shortened.Holes()), (std::vector<double>{475, 525}));
  EXPECT_FLOAT_EQ(shortened.Holes()[0].along, 435);
  EXPECT_FLOAT_EQ(shortened.Holes()[1].along, 485);
}

TEST(HoleLayout, TwoRowsSplitTheHolesAndAStaggeredSecondRowShiftsByHalfAPitch) {
  // Kind 10: end 1, d 20, 5 holes, no shortening, arrangement, first 40, gauges 10 and 15, pitch 60.
  auto rows = [](int arrangement) {
    return testing::Mark(10, Row().D(1).I(1).F(20).I(5).F(0).I(arrangement).F(40).F(10).F(15).F(60).I(0));
  };
  HoleLayout two(AngleOnX(1000));
  two.Layout({rows(2)});
  ASSERT_EQ(two.Holes().size(), 5u);
  int onFirst = 0;
  // Holes with the same y as the first one are on its row; five holes split into three and two.
  for (const auto& h : two.Holes()) onFirst += h.y == two.Holes()[0].y;
  EXPECT_EQ(onFirst, 3);
  EXPECT_DOUBLE_EQ(two.Holes()[1].x, two.Holes()[0].x);  // pairs at equal x
  EXPECT_DOUBLE_EQ(two.Holes()[0].y, -(20 - 10));         // flange down: s_row -1 × (m − g1)
  // The gauges add up: the second row lies 10 + 15 = 25 from the back, hence y = −(20 − 25) = 5,
  // on the other side of the marking line.
  EXPECT_DOUBLE_EQ(two.Holes()[1].y, -(20 - 25));

  HoleLayout staggered(AngleOnX(1000));
  staggered.Layout({rows(3)});
  // Half of the pitch 60; in the unstaggered arrangement this difference is 0.
  EXPECT_DOUBLE_EQ(staggered.Holes()[1].x - staggered.Holes()[0].x, 30);  // towards the far end
  EXPECT_EQ(staggered.Holes()[1].rowKind, 2);
}

TEST(HoleLayout, CutsMergeWhenTheyOverlapAndStaySeparateWhenTheyOnlyTouch) {
  struct Case {
    std::vector<Cut> in;
    std::vector<Cut> out;
  };
  // In order: an overlap given out of order, cuts that share only the point 50, a duplicate, and
  // an empty cut that is dropped.
  const Case cases[] = {
      {{{40, 90}, {10, 50}}, {{10, 90}}},
      {{{10, 50}, {50, 90}}, {{10, 50}, {50, 90}}},
      {{{10, 50}, {10, 50}}, {{10, 50}}},
      {{{0, 0}, {20, 30}}, {{20, 30}}},
  };
  for (const Case& c : cases) {
    // CleanCuts changes the vector in place, so it gets a copy of the case's input.
    std::vector<Cut> cuts = c.in;
    HoleLayout::CleanCuts(cuts);
    ASSERT_EQ(cuts.size(), c.out.size());
    for (std::size_t i = 0; i < cuts.size(); ++i) {
      EXPECT_FLOAT_EQ(cuts[i].from, c.out[i].from);
      EXPECT_FLOAT_EQ(cuts[i].to, c.out[i].to);
    }
  }
}

TEST(HoleLayout, ACutFromTheStartSetsItsBitAndTheStartNotchAddsNoFurtherCut) {
  ProfileStruct b = AngleOnX(1000);
  b.thickness = 5;
  // The notch is 40 long and 3 deep against a thickness of 5, and is expected back as a cut from
  // the start to 40.
  b.end1.notchL1 = 40;
  b.end1.notchL2 = 3;  // shallower than the flange: a cut-out
  HoleLayout notchOnly(b);
  notchOnly.Layout({});
  ASSERT_EQ(notchOnly.Cuts().size(), 1u);
  EXPECT_FLOAT_EQ(notchOnly.Cuts()[0].to, 40);
  EXPECT_TRUE(notchOnly.State() & kStateCutAtStart);

  // Kind 8: a cut from 0 to 100 with its hole at 50.
  const AttrMark cut = testing::Mark(8, Row().D(1).F(50).F(20).F(0).F(100));
  HoleLayout withCut(b);
  // The requested cut 0 to 100 covers the notch's 0 to 40, so one cut remains and it ends at 100.
  withCut.Layout({cut});
  ASSERT_EQ(withCut.Cuts().size(), 1u);
  EXPECT_FLOAT_EQ(withCut.Cuts()[0].to, 100);
  EXPECT_TRUE(withCut.State() & kStateCutAtStart);
}

TEST(HoleLayout, PolylineLengthCountsTheSegmentsBeforeTheGivenOne) {
  const std::vector<Pt> p{{0, 0}, {300, 0}, {300, 400}};
  // The two segments are 300 and 400 long. An index that names no segment, −1, 2 or 5, gives the
  // whole 700, while index 1 gives only the 300 before it.
  EXPECT_DOUBLE_EQ(HoleLayout::PolylineLength(p, -1, 0), 700);
  EXPECT_DOUBLE_EQ(HoleLayout::PolylineLength(p, 2, 0), 700);
  EXPECT_DOUBLE_EQ(HoleLayout::PolylineLength(p, 5, 0), 700);
  EXPECT_DOUBLE_EQ(HoleLayout::PolylineLength(p, 1, 0), 300);
  EXPECT_DOUBLE_EQ(HoleLayout::PolylineLength(p, 0, 0), 0);
  // Two collinear segments: the middle point lies at the second segment's moved start.
  const auto shifted = HoleLayout::OffsetPolyline({{0, 0}, {100, 0}, {200, 0}}, 10);
  // A positive offset moves a line running along +x towards +y.
  EXPECT_DOUBLE_EQ(shifted[1].x, 100);
  EXPECT_DOUBLE_EQ(shifted[1].y, 10);
}

TEST(HoleLayout, HolesOfOneJointStillTakeTheOtherJointsShortening) {
  AttrMark other = Kind4(1, 0, 40, 30, 50);
  // Kind4 wrote id 1 here; the new value makes the request foreign to the joint asked for below.
  other.row[0] = 7;  // another joint's id
  const AttrMark mine = testing::Mark(1, Row().D(1).F(300).F(20));
  float length = 1000;
  HoleLayout layout(AngleOnX(1000));
  // The other request has no holes of its own, so the single hole is from mine: 300 − 40 = 260
  // along the shortened member.
  const auto holes = layout.HolesOfJoint(OrderMarks({{0, {mine, other}}}, length), 1.0);
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_FLOAT_EQ(holes[0].along, 260);
}

TEST(HoleLayout, RequestsWithCountsBeyondAnyDialogOrNumbersThatAreNoNumbersAreSkipped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The counts 21, −1 and the huge ones fall outside the accepted range, the NaN and the infinity
  // are not finite, and the last row holds nothing after its id.
  const AttrMark bad[] = {
      Kind4(1, 21, 40, 30, 50),
      Kind4(1, -1, 40, 30, 50),
      Kind4(1, 0x7fffffff, 40, 30, 50),
      Kind4(1, 2, nan, 30, 50),
      testing::Mark(5, Row().D(1).F(20).F(std::numeric_limits<float>::infinity()).F(500).I(2)),
      testing::Mark(13, Row().D(1).F(20).I(1 << 30).I(1)),
      testing::Mark(17, Row().D(1)),
  };
  for (const AttrMark& m : bad) {
    // The length starts afresh for each request, since a skipped one must leave it alone too: the
    // first has a valid cut-back of 40 that would give 960.
    float length = 1000;
    const auto marks = OrderMarks({{0, {m}}}, length);
    EXPECT_TRUE(marks.empty()) << "kind " << m.kind;
    EXPECT_FLOAT_EQ(length, 1000);
  }
  float length = 1000;
  // Twenty holes is the largest count accepted, one below the rejected 21.
  EXPECT_EQ(OrderMarks({{0, {Kind4(1, 20, 40, 30, 50)}}}, length).size(), 1u);
}

}  // namespace
}  // namespace girdex

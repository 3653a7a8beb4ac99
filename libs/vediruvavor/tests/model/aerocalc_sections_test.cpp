/*
 * Checks how duct elements become sections for an air calculation, how cut-ins are joined to those
 * sections, and how a section is written out as text. The first tests fill connection records by
 * hand, let MakeSection turn them into sections, and compare ends, sizes and links. The join tests
 * build sections directly with Piece and CutIn; JoinCutIns then edits the vector it is given and
 * reports new duct pieces through a callback. Links sit in parallel arrays for each end, so At
 * gathers one slot into a comparable Link and ExpectEnd walks the slots in order.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "vediruvavor/aerocalc/cut_in_join.h"
#include "vediruvavor/aerocalc/element_sections.h"
#include "vediruvavor/aerocalc/exchange_line.h"
#include "vediruvavor/elements/elem_records.h"

namespace aerocalc_sections_test {

using vent::aero::Section;

// One neighbour at a section's end: its element number, its part, and which of its ends lies away
// from the joint. In tee 4, part 2 meets part 1 with its end 1, so part 1 refers to it as {4, 2,
// 2}.
struct Link {
  int number, part, farEnd;
  bool operator==(const Link&) const = default;
};

// Any end other than 1 is read as end 2. The slot indexes the arrays directly, so it must lie
// within them.
Link At(const Section& s, int end, int slot) {
  if (end == 1) return {s.LinkNumber1[slot], s.LinkPart1[slot], s.LinkFarEnd1[slot]};
  return {s.LinkNumber2[slot], s.LinkPart2[slot], s.LinkFarEnd2[slot]};
}

// An end's link count and its first slots.
void ExpectEnd(const Section& s, int end, int count, std::initializer_list<Link> links) {
  // The count and the slots are checked separately, so a caller may list one slot more than the
  // count to show that it stayed {0, 0, 0}.
  EXPECT_EQ(end == 1 ? s.LinkCount1 : s.LinkCount2, count) << "end " << end;
  int slot = 0;
  for (const Link& link : links) {
    EXPECT_EQ(At(s, end, slot), link) << "end " << end << " slot " << slot;
    ++slot;
  }
}

// With b left out the height is 0, the form these tests use for round connections.
void Conn(vent::CElemConn& c, double x, double y, double z, double a, double b = 0) {
  c.x = x, c.y = y, c.z = z, c.width = a, c.height = b;
}

// A tee: run from (0,0,0) to (1000,0,0) of D 400 narrowing to 315, its branch D 200 from (500,0,0) to (500,300,0).
vent::CElemData Tee() {
  vent::CElemData r = vent::EmptyElemData();
  Conn(r.conn1, 0, 0, 0, 400.9);
  Conn(r.conn2, 1000, 0, 0, 315);
  Conn(r.conn3, 500, 300, 0, 200);
  r.axisX = 500;
  return r;
}

// A tee breaks at its axis point: parts 1 and 2 are the halves of the run and part 3 is the
// branch. Each part is linked there to the other two, which gives a count of 2 at that end and 1
// at the branch's outer end.
TEST(AerocalcSections, ATeeMakesItsThreeSectionsLinkedAtItsAxisPoint) {
  const vent::aero::ElementSource tee{8, 4, 77, 2, 7.85f};
  const vent::CElemData r = Tee();
  ASSERT_FALSE(vent::aero::MakeSection(tee, r, 4));
  const Section run1 = *vent::aero::MakeSection(tee, r, 1);
  const Section run2 = *vent::aero::MakeSection(tee, r, 2);
  const Section branch = *vent::aero::MakeSection(tee, r, 3);

  EXPECT_EQ(run1.Number, 4);
  EXPECT_EQ(run1.Object, 77);
  EXPECT_EQ(run1.View, 2);
  EXPECT_FLOAT_EQ(run1.Material, 7.85f);
  EXPECT_EQ(run1.SizeA, 400);  // toward zero
  EXPECT_FLOAT_EQ(run1.X2, 500);
  EXPECT_EQ(run1.LinkCount2, 2);
  // The parentheses around Link{...} are needed because the preprocessor would otherwise split the
  // macro's arguments at the commas inside the braces.
  EXPECT_EQ(At(run1, 2, 0), (Link{4, 2, 2}));
  EXPECT_EQ(At(run1, 2, 1), (Link{4, 3, 2}));

  EXPECT_EQ(run2.SizeA, 315);  // the second connection's size
  EXPECT_FLOAT_EQ(run2.X1, 500);
  EXPECT_FLOAT_EQ(run2.X2, 1000);
  EXPECT_EQ(run2.LinkCount1, 2);
  EXPECT_EQ(At(run2, 1, 0), (Link{4, 1, 1}));
  EXPECT_EQ(At(run2, 1, 1), (Link{4, 3, 2}));

  EXPECT_EQ(branch.SizeA, 400);  // the branch keeps the first connection's size
  EXPECT_FLOAT_EQ(branch.X1, 500);
  EXPECT_FLOAT_EQ(branch.Y2, 300);
  EXPECT_EQ(At(branch, 1, 0), (Link{4, 1, 1}));
  EXPECT_EQ(At(branch, 1, 1), (Link{4, 2, 2}));
  EXPECT_EQ(branch.LinkCount2, 1);
}

// Types 7 and 15 break at the third connection, (0, 300, 0). Type 5 breaks halfway between the
// first two: (0+400)/2, (0+300)/2 and (0+1000)/2 give (200, 150, 500). The second part of type 7
// keeps the first connection's 600, while the other two take 315 from the second.
TEST(AerocalcSections, BendsBreakAtTheirCornerAndTransitionsInTheirMiddle) {
  vent::CElemData r = vent::EmptyElemData();
  Conn(r.conn1, 0, 0, 0, 600, 400);
  Conn(r.conn2, 400, 300, 1000, 315);
  Conn(r.conn3, 0, 300, 0, 1);
  struct Case {
    int type;
    float breakX, breakY, breakZ;
    int secondSizeA;
  };
  for (const Case c : {Case{7, 0, 300, 0, 600}, Case{15, 0, 300, 0, 315}, Case{5, 200, 150, 500, 315}}) {
    const vent::aero::ElementSource e{c.type, 9, 1, 0, 0};
    // Starts as true, so the false expected for type 5 must have been written by MakeSection.
    bool differ = true;
    const Section first = *vent::aero::MakeSection(e, r, 1, &differ);
    const Section second = *vent::aero::MakeSection(e, r, 2, &differ);
    EXPECT_FALSE(vent::aero::MakeSection(e, r, 3)) << c.type;
    EXPECT_FLOAT_EQ(first.X2, c.breakX) << c.type;
    EXPECT_FLOAT_EQ(first.Y2, c.breakY) << c.type;
    EXPECT_NEAR(first.Z2, c.breakZ, 1e-3) << c.type;
    EXPECT_FLOAT_EQ(second.X1, first.X2) << c.type;
    EXPECT_EQ(At(first, 2, 0), (Link{9, 2, 2})) << c.type;
    EXPECT_EQ(At(second, 1, 0), (Link{9, 1, 1})) << c.type;
    EXPECT_EQ(first.SizeA, 600) << c.type;
    EXPECT_EQ(second.SizeA, c.secondSizeA) << c.type;
    if (c.type == 5) {
      EXPECT_FALSE(differ);
    }
  }
}

// One record serves three element types, so the type alone decides how the third connection is
// used: its 850 becomes the flow of type 21, but not of the duct. The cut-in runs from the axis
// point (10, 20, 30) to the second connection at z = -200.
TEST(AerocalcSections, TerminalsCarryTheirFlowAndCutInsStartAtTheirAxisPoint) {
  vent::CElemData r = vent::EmptyElemData();
  Conn(r.conn1, 0, 0, 0, 500, 300);
  Conn(r.conn2, 0, 0, -200, 500, 300);
  Conn(r.conn3, 0, 0, 0, 850);
  r.axisX = 10, r.axisY = 20, r.axisZ = 30;

  const Section grille = *vent::aero::MakeSection({21, 1, 1, 0, 0}, r, 1);
  EXPECT_FLOAT_EQ(grille.Flow, 850);
  EXPECT_EQ(grille.LinkCount1, 1);
  EXPECT_EQ(grille.LinkCount2, 0);
  EXPECT_EQ(grille.SizeB, 300);

  const Section duct = *vent::aero::MakeSection({1, 2, 1, 0, 0}, r, 1);
  EXPECT_FLOAT_EQ(duct.Flow, 0);  // a duct's third size is its air flow, not a terminal's
  EXPECT_EQ(duct.LinkCount2, 1);

  const Section cutIn = *vent::aero::MakeSection({19, 3, 1, 0, 0}, r, 1);
  EXPECT_FLOAT_EQ(cutIn.X1, 10);
  EXPECT_FLOAT_EQ(cutIn.Z1, 30);
  EXPECT_FLOAT_EQ(cutIn.Z2, -200);
  EXPECT_EQ(cutIn.LinkCount1, 2);
}

Section Piece(int number, int part, int type, float x1, float x2, float y = 0) {
  Section s;
  s.Number = number, s.Part = part, s.Type = type;
  s.X1 = x1, s.X2 = x2, s.Y1 = s.Y2 = y;
  return s;
}

// A cut-in standing at x on the duct, its branch going off in y.
Section CutIn(int number, float x) {
  Section s = Piece(number, 1, 19, x, x);
  s.Y2 = 300;
  s.LinkCount1 = 2;
  return s;
}

TEST(AerocalcJoin, ACutInInsideADuctSplitsItIntoTheNextFreeParts) {
  std::vector<Section> sections = {Piece(1, 1, 6, 0, 1000)};
  std::vector<Section> split;
  vent::aero::JoinCutIns(sections, {CutIn(2, 400), CutIn(3, 700)},
                         [&](const Section& piece) { split.push_back(piece); });
  ASSERT_EQ(sections.size(), 5u);
  ASSERT_EQ(split.size(), 2u);
  const Section& duct = sections[0];
  const Section& second = sections[1];  // 400..700 after the second cut
  const Section& cut2 = sections[2];
  const Section& third = sections[3];
  const Section& cut3 = sections[4];
  EXPECT_FLOAT_EQ(duct.X2, 400);
  ExpectEnd(duct, 2, 2, {{1, 2, 2}, {2, 1, 2}, {0, 0, 0}});

  EXPECT_EQ(second.Part, 2);
  EXPECT_FLOAT_EQ(second.X1, 400);
  EXPECT_FLOAT_EQ(second.X2, 700);
  ExpectEnd(second, 1, 2, {{1, 1, 1}, {2, 1, 2}});
  ExpectEnd(second, 2, 2, {{1, 3, 2}, {3, 1, 2}});

  EXPECT_EQ(cut2.Number, 2);
  ExpectEnd(cut2, 1, 2, {{1, 1, 1}, {1, 2, 2}});

  EXPECT_EQ(third.Part, 3);
  EXPECT_FLOAT_EQ(third.X1, 700);
  EXPECT_FLOAT_EQ(third.X2, 1000);
  EXPECT_EQ(split[0].Part, 2);
  EXPECT_EQ(split[1].Part, 3);
  ExpectEnd(cut3, 1, 2, {{1, 2, 1}, {1, 3, 2}});
}

// The point 0.05 counts as the duct's end at 0, so nothing is split. Both cut-ins meet there, and
// each one therefore links to the duct and to the other cut-in.
TEST(AerocalcJoin, ACutInAtADuctsEndJoinsTheDuctAndItsNeighboursThere) {
  std::vector<Section> sections = {Piece(5, 1, 6, 0, 300), Piece(1, 1, 1, 1000, 0, 0)};  // the second runs backwards
  std::vector<Section> split;
  vent::aero::JoinCutIns(sections, {CutIn(2, 0.05f), CutIn(3, 0)}, [&](const Section& s) { split.push_back(s); });
  EXPECT_TRUE(split.empty());
  ASSERT_EQ(sections.size(), 4u);
  // The first straight duct in the list whose line holds the point takes the cut-in.
  const Section& duct = sections[0];
  const Section& first = sections[2];
  const Section& second = sections[3];
  ExpectEnd(duct, 1, 2, {{2, 1, 2}, {3, 1, 2}});
  ExpectEnd(first, 1, 2, {{5, 1, 2}, {3, 1, 2}});
  ExpectEnd(second, 1, 2, {{5, 1, 2}, {2, 1, 2}});
}

TEST(AerocalcJoin, ACutInOnNoStraightDuctIsLeftOut) {
  std::vector<Section> sections = {Piece(1, 1, 6, 0, 1000), Piece(4, 1, 11, 1000, 2000)};
  vent::aero::JoinCutIns(sections, {CutIn(2, 1500), CutIn(3, 400)}, [](const Section&) {});
  ASSERT_EQ(sections.size(), 4u);  // the second cut-in splits the round duct; the first stands on a damper
  EXPECT_EQ(sections[3].Number, 3);
  // A cut-in never joins a duct of its own element.
  std::vector<Section> own = {Piece(2, 1, 6, 0, 1000)};
  vent::aero::JoinCutIns(own, {CutIn(2, 400)}, [](const Section&) {});
  EXPECT_EQ(own.size(), 1u);
}

// The line pairs coordinates by axis (X1 X2, Y1 Y2, Z1 Z2), while the listing groups them by
// point. Link fields are written as three slots for end 1 and then three for end 2, with unused
// slots as 0: the numbers read 2 0 0, then 4 0 0.
TEST(AerocalcExchangeLine, TheLineHoldsTheRecordsValuesInOrder) {
  Section s = Piece(3, 1, 6, 0, 1000);
  s.Material = 7.85f;
  s.SizeA = 315;
  s.Z1 = s.Z2 = 3000;
  s.LinkNumber1[0] = 2, s.LinkPart1[0] = 1, s.LinkFarEnd1[0] = 1;
  s.LinkNumber2[0] = 4, s.LinkPart2[0] = 2, s.LinkFarEnd2[0] = 2;
  s.View = 5, s.Object = 77;
  EXPECT_EQ(vent::aero::SectionLine(s),
            "3  1   6   0  7.85   315  0    0.00  1000.00   0.00  0.00   3000.00  3000.00   1  1   2 0 0  4 0 0  1 0 0  2 0 "
            "0  1 0 0  2 0 0  5 77\r\n");
  EXPECT_EQ(vent::aero::ListingText(s),
            "Vediruvavor.dtw Принял из дин. массива от Vent_Aerocalc.dll :\n 3 1   6  \n 0  7.85  \n 315   0 \n 0.00  "
            "0.00  3000.00 \n 1000.00  0.00  3000.00\n");
}

}  // namespace aerocalc_sections_test

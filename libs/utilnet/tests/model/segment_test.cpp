// The segment's pieces, joints and chain operations, and its stored block.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "host/inspect.h"
#include "hostapi/draw.h"
#include "utilnet/items/segment_par.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Builds chains of pieces from plan coordinates and checks their geometry in memory, then stores
// whole segments as blocks and reads them back in an open document. Pieces are joined where one's
// end and the next one's start carry each other's id, and RecomputeJoints turns these joints into
// cut angles and corners, so the helpers run it after linking. The block tests rely on the fixed
// layout behind the base part, both to count sizes and to damage single values. The last tests
// cover the base data alone: styles, view numbers, ids and turning.
CElementLine Piece(coord a, coord b, double za = 0, double zb = 0) {
  CElementLine p;
  p.start.pos = a;
  p.end.pos = b;
  p.start.z = za;
  p.end.z = zb;
  p.Recompute();
  return p;
}

// A chain through the points, its joints connected.
CSegmentPar Chain(const std::vector<coord>& points) {
  CSegmentPar s;
  // Three points give two pieces. Writing i + 1 < size() instead of i < size() - 1 matters for an
  // empty list, where the unsigned subtraction would wrap round to a huge count.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) s.pieces.push_back(Piece(points[i], points[i + 1]));
  for (std::size_t i = 0; i + 1 < s.pieces.size(); ++i) s.pieces[i].end.Connect(s.pieces[i + 1].start);
  s.RecomputeJoints();
  return s;
}

TEST(Pieces, DirectionSlopeAndLength) {
  // Due west comes out as -180 and not 180, so code comparing directions has to expect the
  // negative form.
  EXPECT_EQ(Piece({0, 0}, {-10, 0}).angle, -180);
  EXPECT_DOUBLE_EQ(Piece({0, 0}, {0, 10}).angle, 90);
  const CElementLine riser = Piece({0, 0}, {0, 0}, 0, 500);
  EXPECT_TRUE(riser.IsVertical());
  EXPECT_EQ(riser.slope, 90);
  EXPECT_EQ(riser.length, 500);
  const CElementLine slope = Piece({0, 0}, {100, 0}, 0, 100);
  // A rise of 100 over a plan length of 100 slopes at 45, and the true length is the root of 100²
  // + 100².
  EXPECT_DOUBLE_EQ(slope.slope, 45);
  EXPECT_DOUBLE_EQ(slope.length, std::sqrt(20000.0));
}

TEST(Pieces, InputRules) {
  CElementLine p = Piece({0, 0}, {100, 0});
  // Each call in this test works on the result of the one before, so their order matters.
  p.KeepLengthTowards(50, false, {0, 80});  // from the start, towards the cursor
  EXPECT_EQ(p.end.pos, coord(0, 50));
  // The cursor is projected onto the direction 0 from the start at (0, 0), so of (30, 70) the 30
  // counts and the 70 is dropped.
  p.SetAngleTowards(0, false, {30, 70});
  EXPECT_EQ(p.end.pos, coord(30, 0));
  // With true the end at (30, 0) stays and the start is set 20 back from it, at x = 10.
  p.SetByAngleAndLength(20, true);
  EXPECT_EQ(p.start.pos, coord(10, 0));
  p.SetRise(300, true);
  EXPECT_EQ(p.end.z, 300);
  bool atStart = false;
  // The start at (10, 0) is 2 away from the cursor and the end at (30, 0) is 18 away, so the start
  // is the one that moves.
  EXPECT_TRUE(p.MoveNearerEndTo({12, 0}, atStart));
  EXPECT_TRUE(atStart);
  EXPECT_FALSE(p.MoveNearerEndTo({12, 1}, atStart));
  CElementLine next = p;
  next.ContinueFromEnd();
  EXPECT_EQ(next.start.pos, p.end.pos);
  EXPECT_EQ(next.end.z, 300);
  // Links go by id, so the new piece's start needs one of its own even though it lies on the old
  // end.
  EXPECT_NE(next.start.id, p.end.id);
}

TEST(Chains, JointCutsBisectTheTurn) {
  CSegmentPar s = Chain({{0, 0}, {100, 0}, {100, 100}});  // a left turn of 90
  EXPECT_DOUBLE_EQ(s.pieces[0].end.cutAngle, 45);
  EXPECT_DOUBLE_EQ(s.pieces[1].start.cutAngle, 45);
  // The left generatrices meet at the inner corner.
  EXPECT_EQ(s.pieces[0].corners[2], s.pieces[1].corners[0]);
  // Half the width is 25, so the left edges run along y = 25 and x = 75 and cross at (75, 25).
  // Corners 0 and 1 are the left and right ones at the start, 2 and 3 those at the end.
  EXPECT_EQ(s.pieces[0].corners[2], coord(75, 25));
  EXPECT_EQ(s.pieces[0].corners[3], s.pieces[1].corners[1]);
}

TEST(Chains, AJointTurningNearlyOrWhollyBackIsSquare) {
  // Width 50 (the default diameter): beyond a tip four widths off the joint the end is square.
  struct Case {
    coord third;
    bool square;
  } const cases[] = {
      {{0, 100}, false},  // a turn of 135: the tip 60 mm along
      {{0, 10}, true},    // about 174: the tip would lie some 500 mm along
      {{0, 0}, true},     // straight back over the first piece: a cut of 90
      {{200, 0}, true},   // straight on: no cut at all
  };
  for (const Case& c : cases) {
    // The tip lies half the width times the tangent of half the turn away: 25 × tan 67.5° is about
    // 60, within the limit of 4 × 50 = 200, while 25 × tan 87.1° is about 500 and beyond it.
    const CSegmentPar s = Chain({{0, 0}, {100, 0}, c.third});
    const double h = s.diameter / 2, reach = 4 * s.diameter;
    for (const CElementLine& piece : s.pieces)
      for (const coord& corner : piece.corners)
        EXPECT_TRUE(corner.x >= -reach && corner.x <= 200 + reach && std::fabs(corner.y) <= 100 + reach)
            << "third point " << c.third.x << ", " << c.third.y;
    // A square end has its corners straight across the joint, at (100, 25) and (100, -25). A
    // mitred one has them shifted along the piece.
    EXPECT_EQ(s.pieces[0].corners[2] == coord(100, h) && s.pieces[0].corners[3] == coord(100, -h), c.square)
        << "third point " << c.third.x << ", " << c.third.y;
  }
}

TEST(Chains, TheFirstStartCutStaysWhileConnected) {
  CSegmentPar s = Chain({{0, 0}, {100, 0}});
  C2DPoint other;
  s.pieces[0].start.Connect(other);
  // The cut towards an outside neighbour can't be worked out from this chain, so a recompute must
  // keep the value while the link exists. Once the point is free, the cut drops to 0.
  s.pieces[0].start.cutAngle = 30;
  s.RecomputeJoints();
  EXPECT_EQ(s.pieces[0].start.cutAngle, 30);
  s.pieces[0].start.Disconnect(other);
  s.RecomputeJoints();
  EXPECT_EQ(s.pieces[0].start.cutAngle, 0);
}

TEST(Chains, ReverseTurnsTheChain) {
  CSegmentPar s = Chain({{0, 0}, {100, 0}, {100, 100}, {200, 100}});
  C2DPoint a, b;
  // The outer ends are linked first because a recompute sets the cut of a free end to 0, and the
  // values 10 and 20 would be lost.
  s.pieces.front().start.Connect(a);
  s.pieces.back().end.Connect(b);
  s.pieces.front().start.cutAngle = 10;
  s.pieces.back().end.cutAngle = 20;
  s.Reverse();
  ASSERT_EQ(s.pieces.size(), 3u);
  EXPECT_EQ(s.pieces[0].start.pos, coord(200, 100));
  EXPECT_EQ(s.pieces[2].end.pos, coord(0, 0));
  // The outer cuts change ends and sign: the 20 of the old end becomes -20 at the new start, and
  // the 10 of the old start becomes -10 at the new end.
  EXPECT_EQ(s.pieces[0].start.cutAngle, -20);
  EXPECT_EQ(s.pieces[2].end.cutAngle, -10);
  EXPECT_DOUBLE_EQ(s.pieces[0].angle, -180);
  EXPECT_DOUBLE_EQ(s.pieces[0].end.cutAngle, 45);  // west, then south: a left turn
  // South into west is a right turn of 90, so the half is negative.
  EXPECT_DOUBLE_EQ(s.pieces[1].end.cutAngle, -45);
}

TEST(Chains, OppositeEnd) {
  CSegmentPar s = Chain({{0, 0}, {100, 0}, {100, 100}});
  C2DPoint at, far;
  bool atEnd = false;
  at.pos = {0, 0};
  ASSERT_TRUE(s.OppositeEnd(at, far, atEnd));
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(far.pos, coord(100, 100));
  at.pos = {5, 5};
  EXPECT_FALSE(s.OppositeEnd(at, far, atEnd));
  // A closed chain decides by the point's link.
  CSegmentPar ring = Chain({{0, 0}, {100, 0}, {0, 0}});
  at.pos = {0, 0};
  // Both ends of the ring lie at (0, 0), so the position can't decide. A link to the start's id
  // marks the point as sitting at the start, and the opposite end is then the chain's end.
  at.link = ring.pieces.front().start.id;
  ASSERT_TRUE(ring.OppositeEnd(at, far, atEnd));
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(far.id, ring.pieces.back().end.id);
  // Without a link the point is not taken to be at the start, and the answer turns round to the
  // start.
  at.link = Guid{};
  ring.OppositeEnd(at, far, atEnd);
  EXPECT_FALSE(atEnd);
  EXPECT_EQ(far.id, ring.pieces.front().start.id);
  EXPECT_FALSE(CSegmentPar().OppositeEnd(at, far, atEnd));
}

TEST(Chains, MovingJointsEndsAndMiddles) {
  CSegmentPar s = Chain({{0, 0}, {100, 0}, {100, 100}});
  EXPECT_TRUE(s.MoveJoint({120, 10}, 1));
  EXPECT_EQ(s.pieces[0].end.pos, coord(120, 10));
  EXPECT_EQ(s.pieces[1].start.pos, coord(120, 10));
  // Two pieces have the joints 0 to 2, so 3 is one too far.
  EXPECT_FALSE(s.MoveJoint({0, 0}, 3));
  const double before = s.pieces[1].angle;
  EXPECT_TRUE(s.SlideEnd({50, 40}, 2));  // along the last piece: its direction stays
  EXPECT_NEAR(s.pieces[1].angle, before, 1e-9);
  const coord end = s.pieces[1].end.pos, towards = coord(50, 40) - end;
  // The rest of the way from the new end to the cursor has no part along the piece, which means
  // that the end is the foot of the perpendicular from the cursor.
  EXPECT_NEAR(towards.x * CosDeg(before) + towards.y * SinDeg(before), 0, 1e-9);

  CSegmentPar straight = Chain({{0, 0}, {100, 0}, {200, 0}});
  // The index is that of the first piece's middle: two pieces, plus 1, plus 0. Its neighbour runs
  // in the same direction, so a line shifted sideways would never cross it. The move is refused
  // and the chain left as it was.
  EXPECT_FALSE(straight.MoveMiddle({50, 20}, 2 + 1 + 0));
  EXPECT_EQ(straight.pieces[0].start.pos, coord(0, 0));

  CSegmentPar single = Chain({{0, 0}, {100, 0}});
  // With no neighbours to follow, the whole piece shifts by the way from its middle (50, 0) to the
  // cursor: 10 and 30.
  EXPECT_TRUE(single.MoveMiddle({60, 30}, 2));
  EXPECT_EQ(single.pieces[0].start.pos, coord(10, 30));
  EXPECT_EQ(single.pieces[0].end.pos, coord(110, 30));

  // A middle piece slides sideways along its neighbours.
  CSegmentPar u = Chain({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
  // Piece 1 goes from y = 100 to y = 150. Its ends run along the neighbours' lines x = 0 and x =
  // 100, which grow longer while their far ends stay.
  EXPECT_TRUE(u.MoveMiddle({50, 150}, 3 + 1 + 1));
  EXPECT_EQ(u.pieces[1].start.pos, coord(0, 150));
  EXPECT_EQ(u.pieces[1].end.pos, coord(100, 150));
  EXPECT_EQ(u.pieces[0].start.pos, coord(0, 0));
  EXPECT_EQ(u.pieces[2].end.pos, coord(100, 0));
}

TEST(Chains, LengthPointsAndRisers) {
  CSegmentPar s = Chain({{0, 0}, {100, 0}});
  s.pieces.push_back(Piece({100, 0}, {100, 0}, 0, 3000));
  s.RecomputeJoints();
  EXPECT_TRUE(s.IsLengthPoint(0));
  EXPECT_FALSE(s.IsLengthPoint(2));  // its piece is a riser
  EXPECT_FALSE(s.IsLengthPoint(1));
  // 100 in plan plus the riser's 3000 make 3100, returned in metres.
  EXPECT_DOUBLE_EQ(s.ActualLength(), 3.1);
  // Moving the joint below a riser takes the riser along.
  EXPECT_TRUE(s.MoveJoint({150, 0}, 1));
  EXPECT_EQ(s.pieces[1].end.pos, coord(150, 0));
  EXPECT_TRUE(s.pieces[1].IsVertical());
}

class SegmentBlock : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
  }
};

TEST_F(SegmentBlock, AStoredSegmentReadsBackWhole) {
  CSegmentPar s;
  s.SetDefaults();
  EXPECT_EQ(s.systemName, "Т5 - Трубопровод горячей воды (технологический), подающий");
  EXPECT_EQ(s.libraryStyle, CDisplayStyle(300, 301, 310));
  s.pieces = Chain({{0, 0}, {100, 0}, {100, 100}, {250, 100}}).pieces;
  C2DPoint neighbour;
  s.pieces.front().start.Connect(neighbour);
  // Set while the start is linked, so that the recompute further down keeps it.
  s.pieces.front().start.cutAngle = 12.5;
  s.pieces[1].state = kHidden;
  s.diameter = 89;
  s.displayMode = kGeneratrices;
  s.manualSpecLength = true;
  s.specLength = 4.25;
  s.basePoint.z = 1200;
  s.RecomputeJoints();
  const auto block = s.Store();
  // Base block, the pieces' count and 244 bytes each, the library style and the four last values.
  CBasePar base = s;
  Archive baseAr;
  base.CBasePar::Serialize(baseAr);
  // Behind the base part come 2 + 732 + 12 + 4 + 1 + 8 + 8 = 767 bytes. The last four values are
  // the display mode, the manual flag, the specification length and the diameter.
  EXPECT_EQ(block.size(), baseAr.Bytes().size() + 2 + 3 * 244 + 12 + 4 + 1 + 8 + 8);

  CSegmentPar read;
  ASSERT_TRUE(read.Load(block));
  ASSERT_EQ(read.pieces.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const StoredPiece a = read.pieces[i].ToStored(), b = s.pieces[i].ToStored();
    // Comparing the stored form byte by byte also covers the values that the checks below don't
    // name.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << i;
  }
  EXPECT_EQ(read.pieces[0].start.link, neighbour.id);
  EXPECT_EQ(read.pieces[0].end.link, read.pieces[1].start.id);
  EXPECT_EQ(read.pieces[0].start.cutAngle, 12.5);
  EXPECT_EQ(read.displayMode, kGeneratrices);
  EXPECT_EQ(read.diameter, 89);
  EXPECT_TRUE(read.manualSpecLength);
  EXPECT_EQ(read.specLength, 4.25);
  EXPECT_EQ(read.basePoint.z, 1200);
  EXPECT_EQ(read.id, s.id);
  EXPECT_EQ(read.systemName, s.systemName);
  EXPECT_EQ(read.Store(), block);
  EXPECT_NE(read.documentStyle.generatrixStyle, 0);  // resolved in the document
}

TEST_F(SegmentBlock, ABlockLaidOutByHandReads) {
  // Two pieces with their joint connected, built byte by byte from the layout (fuzz corpus).
  const auto block = ReadBytes(std::string(UTILNET_CORPUS) + "/two-pieces.block");
  CSegmentPar read;
  ASSERT_TRUE(read.Load(block));
  EXPECT_EQ(read.displayName, "Труба 57x3,5");
  EXPECT_EQ(read.sectionName, "Отопление (ОВ)");
  EXPECT_EQ(read.basePoint.z, 1200);
  ASSERT_EQ(read.pieces.size(), 2u);
  EXPECT_EQ(read.pieces[0].end.link, read.pieces[1].start.id);
  EXPECT_EQ(read.pieces[1].start.link, read.pieces[0].end.id);
  EXPECT_EQ(read.pieces[1].start.cutAngle, 45);
  EXPECT_EQ(read.pieces[1].angle, 90);
  EXPECT_EQ(read.pieces[1].planLength, 100);
  EXPECT_EQ(read.libraryStyle, CDisplayStyle(300, 301, 310));
  EXPECT_EQ(read.diameter, 57);
  // Store had no part in making these bytes, so this catches a layout mistake that Store and Load
  // share and a plain round trip would miss.
  EXPECT_EQ(read.Store(), block);
}

TEST_F(SegmentBlock, AShortOrDamagedBlockGivesTheDefaults) {
  CSegmentPar s;
  s.SetDefaults();
  s.pieces = Chain({{0, 0}, {100, 0}}).pieces;
  s.diameter = 76;
  const auto block = s.Store();
  // The cuts go from nothing at all to a block one byte short, which breaks off inside the
  // diameter at its very end.
  for (std::size_t cut : {std::size_t{0}, std::size_t{10}, block.size() / 2, block.size() - 1}) {
    CSegmentPar read;
    // The 1 set beforehand shows that a failed Load doesn't leave old values standing but puts the
    // default 50 in their place.
    read.diameter = 1;
    EXPECT_FALSE(read.Load(std::vector<std::uint8_t>(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(cut))));
    EXPECT_EQ(read.diameter, 50);
    EXPECT_TRUE(read.pieces.empty());
    EXPECT_EQ(read.systemName, s.systemName);
  }
  // A diameter that is no number, and a display mode out of range.
  auto nan = block;
  const double bad = std::nan("");
  std::memcpy(nan.data() + nan.size() - 8, &bad, 8);
  CSegmentPar read;
  EXPECT_FALSE(read.Load(nan));
  auto mode = block;
  // Counting back from the end, 8 for the diameter, 8 for the specification length, 1 for the flag
  // and 4 for the mode make 21, which is the mode's first byte.
  mode[mode.size() - 21] = 7;
  EXPECT_FALSE(read.Load(mode));
}

TEST_F(SegmentBlock, AFragmentsPrimitivesTakeTheBlocksStyles) {
  CBasePar par;
  // In this order the three numbers replace the primitives' styles 3, 1 and 7. Style 2 has no
  // replacement and stays.
  par.documentStyle = CDisplayStyle(1003, 1001, 1007);
  const dt::reference main = dt::LineSeg(0, 0, 10, 0, 1), thin = dt::LineSeg(0, 1, 10, 1, 2);
  const dt::reference axis = dt::ArcByAngle(0, 0, 5, 0, 90, 1, 3), single = dt::Circle(0, 0, 3, 7);
  const dt::reference text = dt::Text(0, 0, 0, 3.5, 1, 0, "Ду 50");
  for (dt::reference o : {main, thin, axis, single, text}) par.ApplyStyles(o);
  const auto style = [](dt::reference o) { return host::inspect::FindObject(o)->style; };
  EXPECT_EQ(style(main), 1001);
  EXPECT_EQ(style(thin), 2);
  EXPECT_EQ(style(axis), 1003);
  EXPECT_EQ(style(single), 1007);
  EXPECT_EQ(style(text), host::inspect::FindObject(text)->style);
  // A host style that needed no document copy (number 0) leaves the primitive as it is.
  par.documentStyle = CDisplayStyle(0, 0, 0);
  const dt::reference kept = dt::LineSeg(0, 2, 10, 2, 1);
  par.ApplyStyles(kept);
  EXPECT_EQ(style(kept), 1);
}

TEST_F(SegmentBlock, ViewNumbersOfTheElementReference) {
  CBasePar par;
  par.elementRef = "\\02\\Задвижки.lfr|Задвижка 30с41нж07";
  EXPECT_TRUE(par.ParseViewNumber());
  EXPECT_EQ(par.projection, 2);
  EXPECT_EQ(par.simplified, 1);
  EXPECT_TRUE(par.IsSimplifiedView());
  // Writes the number back from projection and simplified, so the 07 read above must come out
  // again.
  EXPECT_TRUE(par.UpdateViewNumber());
  EXPECT_EQ(par.elementRef.substr(par.elementRef.size() - 2), "07");
  EXPECT_TRUE(par.SetViewNumber(10));
  EXPECT_EQ(par.ViewNumber(), 10);
  EXPECT_TRUE(par.SetViewNumber(3));
  // The number takes two digits at the end of the reference, so 3 is written with a leading zero.
  EXPECT_EQ(par.elementRef.substr(par.elementRef.size() - 2), "03");
  // 0 and 11 lie just outside the accepted range of 1 to 10.
  EXPECT_FALSE(par.SetViewNumber(0));
  EXPECT_FALSE(par.SetViewNumber(11));
  par.elementRef = "x";
  // A single character has no room for a two-digit ending.
  EXPECT_FALSE(par.SetViewNumber(2));
  EXPECT_FALSE(par.ParseViewNumber());

  CBasePar copy;
  copy.NewId();
  par.NewId();
  const Guid own = copy.id;
  copy.Assign(par);
  // Assign takes over the other's data but keeps its own id, so that two items don't end up
  // sharing one.
  EXPECT_EQ(copy.id, own);
  EXPECT_EQ(copy.elementRef, "x");

  par.basePoint.pos = {10, 10};
  par.RotateAbout({10, 10}, 90);
  EXPECT_EQ(par.basePoint.pos, coord(10, 10));
  EXPECT_EQ(par.angle, 90);
  // The point (10, 10) turns by 90 about the origin to (-10, 10). The angle stays at 90, as
  // TransformBy moves the point and leaves the direction to the caller.
  par.TransformBy({0, 0}, {0, 0}, {1, 1}, 90);
  EXPECT_EQ(par.basePoint.pos, coord(-10, 10));
  EXPECT_EQ(par.angle, 90);
}

}  // namespace
}  // namespace utilnet

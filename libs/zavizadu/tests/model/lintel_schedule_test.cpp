// The lintel schedule's rules without a host: what a group occupies and allows, group marks, positions
// shared by catalogue object, the scheme's extent, scale and leaders.
#include <gtest/gtest.h>

#include "zavizadu/lintels/lintel_data.h"
#include "zavizadu/lintels/lintel_scheme.h"

namespace zavizadu {
namespace {

CLintel Lintel(int width, int height = 140, int position = 1, double level = 0) {
  // Width, height and level take part in the layout; position is the number that the leaders group
  // by.
  CLintel l;
  l.width = width;
  l.height = height;
  l.position = position;
  l.level = level;
  return l;
}

CLintelGroup Group(std::vector<CLintel> lintels, int thickness = 510) {
  CLintelGroup g;
  g.thickness = thickness;
  g.lintels = std::move(lintels);
  return g;
}

// Neighbours stand 10 apart, with no gap at the outer sides: 120 + 10 + 250 = 380, and 120 + 10 +
// 120 + 10 + 250 = 510.
TEST(LintelGroup, OccupiedWidthCountsTheGapsBetweenNeighboursOnly) {
  EXPECT_EQ(OccupiedWidth(Group({})), 0);
  EXPECT_EQ(OccupiedWidth(Group({Lintel(250)})), 250);
  EXPECT_EQ(OccupiedWidth(Group({Lintel(120), Lintel(250)})), 380);
  EXPECT_EQ(OccupiedWidth(Group({Lintel(120), Lintel(120), Lintel(250)})), 510);
}

// Lintels may occupy up to 100 more than the wall's thickness. For 380 the limit is 380 - 100 =
// 280, which is itself allowed, while 279 is not.
TEST(LintelGroup, ThicknessFollowsWhatTheLintelsOccupy) {
  const CLintelGroup two = Group({Lintel(120), Lintel(250)});  // occupies 380
  struct Case {
    int thickness;
    bool allowed;
  };
  for (const Case c : {Case{280, true}, Case{281, true}, Case{279, false}, Case{250, false}})
    EXPECT_EQ(ThicknessAllowed(two, c.thickness), c.allowed) << c.thickness;
  EXPECT_EQ(MinimumThickness(two), 280);
  // 60 - 100 would be negative, so the minimum stops at 10. The empty group and the 100 wide
  // lintel below end at the same floor.
  EXPECT_EQ(MinimumThickness(Group({Lintel(60)})), 10);
  EXPECT_EQ(MinimumThickness(Group({})), 10);
  EXPECT_EQ(MinimumThickness(Group({Lintel(100)})), 10);
  EXPECT_EQ(MinimumThickness(Group({Lintel(250)})), 150);
}

TEST(LintelGroup, ANewLintelMustStayBelowTheWallPlusItsAllowance) {
  // 120 + 250 = 370 is not below 250 + 100.
  EXPECT_FALSE(FitsWall(Group({Lintel(250)}, 250), 120));
  // The comparison is strict: 370 is not below 270 + 100, but it is below 271 + 100. The 10 gap to
  // the new lintel is not counted here, unlike in OccupiedWidth.
  EXPECT_FALSE(FitsWall(Group({Lintel(250)}, 270), 120));
  EXPECT_TRUE(FitsWall(Group({Lintel(250)}, 271), 120));
  EXPECT_TRUE(FitsWall(Group({}, 510), 380));
  // The allowance applies to an empty group too: 120 is not below 10 + 100.
  EXPECT_FALSE(FitsWall(Group({}, 10), 120));
}

TEST(LintelGroup, MarksTakeTheSmallestFreeNumber) {
  std::vector<CLintelGroup> groups(1);
  groups[0].mark = "Пр-1";
  EXPECT_EQ(NextGroupMark(groups, "Пр-"), "Пр-2");
  groups.push_back({});
  groups[1].mark = "Пр-2";
  // Only "Пр-2" remains, so the number 1 is free again. The next mark comes from the gaps, not
  // from the group count or the highest number.
  groups.erase(groups.begin());
  EXPECT_EQ(NextGroupMark(groups, "Пр-"), "Пр-1");
  EXPECT_EQ(NextGroupMark({}, "Пр-"), "Пр-1");
}

TEST(LintelGroup, SwapsOnlyInsideTheGroup) {
  CLintelGroup g = Group({Lintel(120), Lintel(250), Lintel(380)});
  // The arguments are the lintel's index and the step to its neighbour. A step past either end or
  // a negative index returns false.
  EXPECT_FALSE(SwapLintels(g, 0, -1));
  EXPECT_FALSE(SwapLintels(g, 2, 1));
  EXPECT_FALSE(SwapLintels(g, -1, 1));
  EXPECT_EQ(g.lintels[0].width, 120);
  EXPECT_TRUE(SwapLintels(g, 1, 1));
  EXPECT_EQ(g.lintels[1].width, 380);
  EXPECT_EQ(g.lintels[2].width, 250);
}

TEST(LintelCode, TheFirstTwoFieldsNameALintel) {
  struct Case {
    const char* code;
    bool lintel;
  };
  // Fields are split at "#" and matched by place: "КЖ" must come first and "007" second. A leading
  // "АР" shifts them, and the empty field in "КЖ##007" counts as the second one.
  for (const Case c : {Case{"КЖ#007#ПБ#", true}, Case{"КЖ#007", true}, Case{"КЖ#008#ПБ", false},
                       Case{"АР#КЖ#007", false}, Case{"КЖ##007", false}, Case{"", false}})
    EXPECT_EQ(IsLintelCode(c.code), c.lintel) << c.code;
}

TEST(LintelPositions, OneCatalogueObjectIsOnePositionWhateverTheCaseOfItsPath) {
  CLintelSchedule s;
  CLintel a = Lintel(120, 140, 0), b = Lintel(120, 140, 0), c = Lintel(250, 220, 0);
  a.code = b.code = "КЖ#007#ПБ#";
  c.code = "КЖ#007#ПБ#5";
  a.path = "libs/zavizadu/кж/перемычки.lfr";
  b.path = "Libs/Zavizadu/КЖ/Перемычки.LFR";
  c.path = a.path;
  // With true, an unknown lintel is added as a new position; with false, as further down, the call
  // only looks it up.
  ASSERT_NE(s.FindOrAddPosition(a, true), nullptr);
  ASSERT_NE(s.FindOrAddPosition(b, true), nullptr);
  // The match ignores the case of the path, and b takes over the spelling already stored, so later
  // comparisons see one path.
  EXPECT_EQ(b.path, a.path);
  EXPECT_EQ(b.position, a.position);
  // Another code in the same file is another position.
  ASSERT_NE(s.FindOrAddPosition(c, true), nullptr);
  EXPECT_EQ(c.position, 2);
  EXPECT_EQ(s.positions.size(), 2u);
  CLintel unknown = c;
  unknown.code = "КЖ#007#другой";
  // The path is known but the code is not, and both must match; without permission to add, the
  // result is null.
  EXPECT_EQ(s.FindOrAddPosition(unknown, false), nullptr);

  // Only the number is set, as in a lintel read back from storage; the lookup fills in the
  // catalogue code from the position.
  CLintel stored;
  stored.position = 2;
  ASSERT_NE(s.FindPositionByNumber(stored), nullptr);
  EXPECT_EQ(stored.code, c.code);
  stored.position = 7;
  EXPECT_EQ(s.FindPositionByNumber(stored), nullptr);
}

TEST(LintelScheme, LintelsStandSideBySideFromTheLowestBottom) {
  CLintelGroup g = Group({Lintel(120, 140, 1, 100), Lintel(250, 220, 2, 0)}, 300);
  g.offsetFirst = 0;
  LintelSchemeLayout l = LayOutScheme(g);
  ASSERT_EQ(l.boxes.size(), 2u);
  // The second box starts after the first and the gap: 120 + 10 = 130. It ends at 130 + 250 = 380,
  // which gives W.
  EXPECT_DOUBLE_EQ(l.boxes[0].x, 0);
  EXPECT_DOUBLE_EQ(l.boxes[1].x, 130);
  EXPECT_DOUBLE_EQ(l.boxes[0].bottom, 100);
  EXPECT_DOUBLE_EQ(l.boxes[1].bottom, 0);
  // Heights count from the lowest bottom: the first lintel reaches 100 + 140 = 240, above the
  // second's 220.
  EXPECT_DOUBLE_EQ(l.H, 240);
  EXPECT_DOUBLE_EQ(l.W, 380);  // wider than the wall

  // The offset puts the first one half its height below the second's level.
  g.offsetFirst = 1;
  l = LayOutScheme(g);
  // The first lintel's own level of 100 is ignored. It goes 140 / 2 = 70 below the second, and
  // shifting the lowest bottom to 0 leaves the second at 70, so H is 70 + 220 = 290.
  EXPECT_DOUBLE_EQ(l.boxes[0].bottom, 0);
  EXPECT_DOUBLE_EQ(l.boxes[1].bottom, 70);
  EXPECT_DOUBLE_EQ(l.H, 290);

  // One lintel: the offset changes nothing.
  CLintelGroup one = Group({Lintel(250, 220, 1, 30)});
  one.offsetFirst = 1;
  const LintelSchemeLayout a = LayOutScheme(one);
  one.offsetFirst = 0;
  const LintelSchemeLayout b = LayOutScheme(one);
  EXPECT_DOUBLE_EQ(a.boxes[0].bottom, b.boxes[0].bottom);
  EXPECT_DOUBLE_EQ(a.H, b.H);
  EXPECT_DOUBLE_EQ(a.W, 510);  // the wall is wider than the lintel
}

TEST(LintelScheme, ScaleFitsTheAreaOfSixtyByThirty) {
  // A single 250 × 220 lintel in a 510 wall with leaders 10 high: H 220, Hs 252.
  const double s = SchemeScale(510, 220, 10);
  // The height to fit is 1.1 × H plus the leaders: 242 + 10 = 252. The smaller of 60 / W and 30 /
  // 252 wins, here the width's.
  EXPECT_DOUBLE_EQ(s, 60.0 / 510);
  EXPECT_NEAR(252 * s, 29.65, 0.01);
  // Taller than wide: the height rules unless the width then overflows.
  EXPECT_DOUBLE_EQ(SchemeScale(100, 300, 0), 30.0 / 330);
  // 1.1 × 400 + 60 = 500, and 30 / 500 is smaller than 60 / 400.
  EXPECT_DOUBLE_EQ(SchemeScale(400, 400, 60), 30.0 / 500);
  // Wider than high, but the height then overflows 30.
  EXPECT_DOUBLE_EQ(SchemeScale(1000, 900, 0), 30.0 / 990);
}

TEST(LintelScheme, OneLeaderPerRunOfAPosition) {
  CLintelGroup same = Group({Lintel(120, 140, 1), Lintel(120, 140, 1), Lintel(120, 140, 1)});
  // Without the offset all three bottoms lie at 0, so the arrow heights below are plain fractions
  // of 140.
  same.offsetFirst = 0;
  std::vector<LintelLeaderEntry> e = SchemeLeaders(same, LayOutScheme(same));
  ASSERT_EQ(e.size(), 1u);
  ASSERT_EQ(e[0].arrows.size(), 3u);
  // The arrow points 0.3 of the width in from the box's left side and 0.75 of the height up: x =
  // 130 + 36 = 166, y = 105.
  EXPECT_DOUBLE_EQ(e[0].arrows[1].first, 130 + 0.3 * 120);
  EXPECT_DOUBLE_EQ(e[0].arrows[1].second, 0.75 * 140);
  // The shelf is centred between the points at 0.6 of the first and last widths: (72 + 332) / 2 =
  // 202.
  EXPECT_DOUBLE_EQ(e[0].shelfX, (0.6 * 120 + 260 + 0.6 * 120) / 2);

  // Only neighbours share a leader: the two lintels of position 1 are parted by position 2, so
  // position 1 appears twice.
  const CLintelGroup split = Group({Lintel(120, 140, 1), Lintel(120, 140, 2), Lintel(120, 140, 1)});
  e = SchemeLeaders(split, LayOutScheme(split));
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].position, 1);
  EXPECT_EQ(e[1].position, 2);
  EXPECT_EQ(e[2].position, 1);
  for (const auto& entry : e) EXPECT_EQ(entry.arrows.size(), 1u);
}

}  // namespace
}  // namespace zavizadu

// The member's pure model: sortaments, texts, stored blocks, lookup conditions, free length and
// slenderness, and the outline of a straight member.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "girdex/base/records.h"
#include "member_blocks.h"
#include "girdex/members/bent_outline.h"
#include "girdex/members/outline.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/profile_tables.h"
#include "girdex/members/sortament.h"
#include "girdex/members/stability.h"

namespace girdex {
namespace {

using testing::AngleOnX;

TEST(MemberModel, DesignationsHaveThreeDigitsUpToNinetyNine) {
  EXPECT_EQ(MemberDesignation(10), "010");
  EXPECT_EQ(MemberDesignation(9), "009");
  EXPECT_EQ(MemberDesignation(100), "100");
  EXPECT_EQ(MemberDesignation(1234), "1234");
}

TEST(MemberModel, KindsAndSizeTexts) {
  EXPECT_EQ(ProfileKind(19772), kKindAngle);
  EXPECT_EQ(ProfileKind(8239), kKindIBeam);
  EXPECT_EQ(ProfileKind(8278), kKindChannel);
  EXPECT_EQ(ProfileKind(1234), kKindNone);
  EXPECT_EQ(ProfileSizeText(8510, 40, 63, 5), "63x40x5");
  EXPECT_EQ(ProfileSizeText(8509, 40, 40, 3), "40x3");
  EXPECT_EQ(ProfileSizeText(8239, 100, 200, 5.2), "  20");
  EXPECT_EQ(TrimNumber("12.500", true), "12,5");
  EXPECT_EQ(TrimNumber("3.000", true), "3");
  EXPECT_EQ(TrimNumber("250", true), "250");
}

TEST(MemberModel, OlderBlocksGetLengthsForTheirAngleCutsAndNoHoleDiameter) {
  ProfileStruct stored = AngleOnX(1000);
  stored.end1 = {10, 45, 0, 45, 0x01};
  stored.end2 = {0, 45, 0, 45, 0x01};  // no first leg: the angle stays
  stored.version = 2;
  stored.holeDiameter = 21;
  ProfileStruct read{};
  ASSERT_TRUE(ReadBlockBytes(&stored, sizeof stored, read));
  EXPECT_NEAR(read.end1.notchL2, 10, 1e-4);
  EXPECT_EQ(read.end1.angleFlags, 0);
  EXPECT_FLOAT_EQ(read.end2.notchL2, 45);
  EXPECT_EQ(read.end2.angleFlags, 1);
  EXPECT_EQ(read.holeDiameter, 0);
  EXPECT_EQ(read.version, 3);
}

TEST(MemberModel, ABlockWithANumberThatIsNoNumberIsNotSoundButOutOfRangeValuesAre) {
  ProfileStruct b = AngleOnX(1000);
  EXPECT_TRUE(BlockIsSound(b));
  b.quantity = 5000;  // beyond the dialog's 100: kept as stored
  b.markOffset = -7;
  EXPECT_TRUE(BlockIsSound(b));
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    ProfileStruct c = AngleOnX(1000);
    c.end2.bevelL1 = bad;
    EXPECT_FALSE(BlockIsSound(c));
    c = AngleOnX(1000);
    c.x2 = bad;
    EXPECT_FALSE(BlockIsSound(c));
  }
  // A text without its terminator ends at the field's end.
  std::memset(b.marking, 'A', sizeof b.marking);
  EXPECT_EQ(FieldText(b.marking).size(), sizeof b.marking);
}

TEST(MemberModel, LookupConditionsTakeTheSortamentAndTheSizesGiven) {
  ProfileStruct b = AngleOnX(1000);
  struct Case {
    int gost;
    float h, w, t;
    int quality;
    bool execution2;
    const char* condition;
  };
  const Case cases[] = {
      {8240, 200, 0, 0, 0, true, "gost = 8240 && type = 1 && h = 200.00"},
      {8239, 200, 100, 5, 0, false, "gost = 8239 && type = 0 && h = 200.00 && b = 100.00"},
      {8509, 0, 0, 0, 0, false, "gost = 8509"},
      {8510, 63, 40, 5, 0, false, "gost = 8510 && B = 63.00 && b = 40.00 && d = 5.00"},
      {19771, 0, 0, 0, 1, false, "gost = 19771 && t = 1.00"},
      {19772, 50, 32, 3, 2, false, "gost = 19772 && t = 2 && B = 50.00 && b = 32.00 && s = 3.00"},
  };
  for (const Case& c : cases) {
    b.gost = static_cast<std::uint16_t>(c.gost);
    b.height = c.h, b.width = c.w, b.thickness = c.t;
    b.flags = c.execution2 ? profile_flag::kExecution2 : 0;
    SetQualityCode(b, c.quality);
    EXPECT_EQ(LookupCondition(b), c.condition);
  }
}

TEST(MemberModel, FreeLengthIsTheLongestStretchBetweenHolesAndEnds) {
  EXPECT_DOUBLE_EQ(FreeLength({700, 100}, 1000), 600);
  EXPECT_DOUBLE_EQ(FreeLength({}, 1000), 1000);
  EXPECT_DOUBLE_EQ(FreeLength({900}, 1000), 900);
}

TEST(MemberModel, SlendernessOutsideTheTablePassesWithoutOverflow) {
  EXPECT_EQ(Slenderness(90, 1.0), 9);
  EXPECT_EQ(Slenderness(100, 1.0), 10);
  EXPECT_EQ(Slenderness(2200, 1.0), 220);
  EXPECT_EQ(Slenderness(1e30, 1e-4), 220);  // far beyond an int: stays at the bound
  EXPECT_EQ(Slenderness(std::numeric_limits<double>::infinity(), 1.0), 220);
  EXPECT_EQ(Slenderness(100, 0), -1);
  ProfileStruct b = AngleOnX(1000);
  b.area = 10, b.workCoefficient = 1, b.load = 10;  // σ = 98.1 / (10 × φ)
  EXPECT_TRUE(LoadWithin(b, 15, {10, 0.9, 230}, {20, 0.8, 230}));
  b.load = 30;  // 2943 / 8.5 = 346 MPa > 230
  EXPECT_FALSE(LoadWithin(b, 15, {10, 0.9, 230}, {20, 0.8, 230}));
}

TEST(MemberOutline, AnAngleWithoutCutsIsARectangleWithItsThicknessLine) {
  ProfileStruct b = AngleOnX(1000);
  b.height = 50;
  b.thickness = 5;
  const auto lines = StraightOutline(b, 1000, 0, {});
  ASSERT_EQ(lines.size(), 5u);
  const double corners[4][2] = {{1000, 30}, {1000, -20}, {0, -20}, {0, 30}};
  double x = 0, y = 30;
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(lines[i].x1, x);
    EXPECT_DOUBLE_EQ(lines[i].y1, y);
    x = corners[i][0], y = corners[i][1];
    EXPECT_DOUBLE_EQ(lines[i].x2, x);
    EXPECT_DOUBLE_EQ(lines[i].y2, y);
  }
  EXPECT_DOUBLE_EQ(lines[4].y1, 5 - 20);
  EXPECT_EQ(lines[4].style, kStyleMain);
  // The thickness line lies inside the path: no edge of the member.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(lines[i].inner) << i;
  EXPECT_TRUE(lines[4].inner);
}

TEST(MemberOutline, ANotchAtTheFirstEndIsAStepToTheThicknessLine) {
  ProfileStruct b = AngleOnX(1000);
  b.height = 50;
  b.thickness = 5;
  b.end1.notchL1 = 40;
  b.end1.notchL2 = 10;
  const auto lines = StraightOutline(b, 1000, 0, {});
  // Back to (40, -20), the step (40, -20)-(40, -15)-(0, -10), then the end face up to (0, 30).
  ASSERT_GE(lines.size(), 6u);
  EXPECT_DOUBLE_EQ(lines[2].x2, 40);
  EXPECT_DOUBLE_EQ(lines[3].y2, -15);
  EXPECT_DOUBLE_EQ(lines[4].x2, 0);
  EXPECT_DOUBLE_EQ(lines[4].y2, -10);
  EXPECT_DOUBLE_EQ(lines[5].y2, 30);
}

TEST(MemberOutline, ADetailDrawingDimensionsTheEndCutAndTheCutOutStretches) {
  ProfileStruct b = AngleOnX(1000);
  b.height = 50;
  b.thickness = 5;
  b.end1.notchL1 = 40;
  b.end1.notchL2 = 10;
  // Drawn at half the cross size: legs and stretches show their true lengths.
  OutlineFactors f;
  f.cutScale = f.pitchScale = f.acrossScale = 0.5;
  std::vector<OutlineDim> dims;
  StraightOutline(b, 1000, 0, {{100, 250}}, f, &dims);
  std::vector<std::string> texts;
  for (const OutlineDim& d : dims) texts.push_back(d.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"40", "10", "100", "150"}));
  ASSERT_EQ(dims.size(), 4u);
  EXPECT_FALSE(dims[0].vertical);
  EXPECT_TRUE(dims[1].vertical);
  EXPECT_DOUBLE_EQ(dims[2].x1, 0);  // the chain starts at the member's start
  EXPECT_DOUBLE_EQ(dims[3].x2, 250);
  dims.clear();
  StraightOutline(b, 1000, 0, {{100, 250}}, {}, &dims);
  EXPECT_EQ(dims.size(), 2u);  // the stretches only: without v the end cut has no texts
}

TEST(MemberOutline, TheFlangeUpSwapsTheEndsSoACutStaysAtItsEnd) {
  ProfileStruct b = AngleOnX(1000);
  b.height = 50;
  b.end1.bevelL1 = 30;
  b.end1.bevelL2 = 10;
  b.flags = profile_flag::kFlangeUp;
  EXPECT_TRUE(FlangeUpFrame(b));
  const auto lines = StraightOutline(b, 1000, 0, {});
  // Drawn from the last point: end 1's bevel is now the corner at x = D.
  EXPECT_DOUBLE_EQ(lines[0].x2, 970);
  EXPECT_DOUBLE_EQ(lines[1].y2, 20);
}

// A bent member along (0, 0)-(300, 0)-(500, 100): the inner lines of each kind lie at the straight
// member's offsets across, measured on the first, horizontal segment.
TEST(BentOutline, EveryKindGetsItsOwnInnerLines) {
  const std::vector<Pt> points{{0, 0}, {300, 0}, {500, 100}};
  struct Case {
    int gost;
    std::uint8_t flags;
    std::vector<std::pair<double, int>> inner;  // y on the first segment, style
  };
  const Case cases[] = {
      {kGost8240, 0, {{9 - 20, kStyleMain}, {200 - 9 - 20, kStyleMain}}},
      {kGost8240, profile_flag::kInvisible, {{9 - 20, kStyleHidden}, {200 - 9 - 20, kStyleHidden}}},
      {kGost8240, profile_flag::kTopView, {{5.2 - 20, kStyleHidden}}},
      {kGost8240, profile_flag::kTopView | profile_flag::kFlangeUp, {{76 - 5.2 - 20, kStyleHidden}}},
      {kGost8239, profile_flag::kTopView, {{50 - 20 + 2.6, kStyleHidden}, {50 - 20 - 2.6, kStyleHidden}}},
      {kGost8239, 0, {{9 - 20, kStyleMain}, {200 - 9 - 20, kStyleMain}}},
      {kGost8509, 0, {{9 - 20, kStyleMain}}},
      {kGost8509, profile_flag::kFlangeUp, {{-(9 - 20), kStyleMain}}},
  };
  for (const Case& c : cases) {
    ProfileStruct b{};
    b.gost = static_cast<std::uint16_t>(c.gost);
    b.height = 200;
    b.width = c.gost == kGost8509 ? 200 : c.gost == kGost8239 ? 100 : 76;
    b.thickness = 9;
    b.webThickness = 5.2f;
    b.markOffset = 20;
    b.flags = c.flags;
    const auto lines = BentOutline(b, points);
    ASSERT_EQ(lines.size(), 4 + c.inner.size()) << c.gost << " " << int(c.flags);
    for (std::size_t i = 0; i < c.inner.size(); ++i) {
      const BentLine& l = lines[4 + i];
      ASSERT_EQ(l.points.size(), 3u);
      EXPECT_NEAR(l.points[0].y, c.inner[i].first, 1e-5) << c.gost << " " << int(c.flags) << " " << i;
      EXPECT_NEAR(l.points[0].x, 0, 1e-9);
      EXPECT_EQ(l.style, c.inner[i].second) << c.gost << " " << int(c.flags) << " " << i;
    }
  }
}

TEST(BentOutline, AnAnglesThicknessLineBreaksAtTheCutOutsWithTicksToTheBack) {
  ProfileStruct b{};
  b.gost = kGost8509;
  b.height = b.width = 50;
  b.thickness = 5;
  b.markOffset = 20;
  const std::vector<Pt> points{{0, 0}, {300, 0}, {300, 400}};
  // Stretches on the first segment, on the second and one reaching the end.
  const auto lines = BentOutline(b, points, 1, {{100, 150}, {330, 400}, {600, 2000}});
  const std::vector<BentLine> inner(lines.begin() + 4, lines.end());
  // The thickness line runs 15 right of the points: (0, -15)-(315, -15)-(315, 400), 315 to the
  // bend; positions go along it. The ticks go to the back, 20 off the points.
  const std::vector<std::vector<Pt>> expected = {
      {{0, -15}, {100, -15}},   {{100, -15}, {100, -20}}, {{150, -15}, {150, -20}},
      {{150, -15}, {315, -15}, {315, 0}},                 {{315, 0}, {320, 0}},
      {{315, 70}, {320, 70}},   {{315, 70}, {315, 270}},  {{315, 270}, {320, 270}},
  };
  ASSERT_EQ(inner.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    ASSERT_EQ(inner[k].points.size(), expected[k].size()) << k;
    for (std::size_t i = 0; i < expected[k].size(); ++i) {
      EXPECT_NEAR(inner[k].points[i].x, expected[k][i].x, 1e-6) << k << " " << i;
      EXPECT_NEAR(inner[k].points[i].y, expected[k][i].y, 1e-6) << k << " " << i;
    }
    EXPECT_EQ(inner[k].style, kStyleMain);
  }
}

// In a detail drawing the stretches' starts and ends are dimensioned along the thickness line: a
// chain on each segment from its start (a stretch past the bend starts a new chain there), each
// dimension parallel to its segment with its line beyond the back; the texts are lengths along the
// member, the drawn positions divided by the along scale.
TEST(BentOutline, ADetailDrawingDimensionsTheCutOutsAlongEachSegment) {
  ProfileStruct b{};
  b.gost = kGost8509;
  b.height = b.width = 50;
  b.thickness = 5;
  b.markOffset = 20;
  const std::vector<Pt> points{{0, 0}, {300, 0}, {300, 400}};
  struct Expected {
    Pt a, b;
    const char* text;
    Pt shift;
  };
  struct Case {
    const char* name;
    std::vector<Cut> cuts;
    double alongScale;
    std::vector<Expected> dims;
  };
  const std::vector<Case> cases = {
      {"one scale",
       {{100, 150}, {330, 400}, {600, 2000}},
       1,
       {{{0, -15}, {100, -15}, "100", {0, -35}},
        {{100, -15}, {150, -15}, "50", {0, -35}},
        {{315, -15}, {315, 0}, "15", {35, 0}},
        {{315, 0}, {315, 70}, "70", {35, 0}},
        {{315, 70}, {315, 270}, "200", {35, 0}}}},
      {"drawn at twice the length", {{50, 75}}, 2, {{{0, -15}, {100, -15}, "50", {0, -35}}, {{100, -15}, {150, -15}, "25", {0, -35}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BentDim> dims;
    BentOutline(b, points, 1, c.cuts, c.alongScale, &dims);
    ASSERT_EQ(dims.size(), c.dims.size());
    for (std::size_t k = 0; k < dims.size(); ++k) {
      const Expected& e = c.dims[k];
      EXPECT_EQ(dims[k].text, e.text) << k;
      EXPECT_NEAR(dims[k].a.x, e.a.x, 1e-6) << k;
      EXPECT_NEAR(dims[k].a.y, e.a.y, 1e-6) << k;
      EXPECT_NEAR(dims[k].b.x, e.b.x, 1e-6) << k;
      EXPECT_NEAR(dims[k].b.y, e.b.y, 1e-6) << k;
      EXPECT_NEAR(dims[k].shift.x, e.shift.x, 1e-6) << k;
      EXPECT_NEAR(dims[k].shift.y, e.shift.y, 1e-6) << k;
    }
  }
}

}  // namespace
}  // namespace girdex

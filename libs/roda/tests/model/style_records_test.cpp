/*
 * Pins down the style records on their own, without a drawing: the byte layout of an archived wall
 * style and its refusal of impossible data, then the stair arithmetic. The stair tests rely on the
 * default style values unless they set a field, so changing a default changes the expected
 * numbers.
 */
#include "roda/styles/style_records.h"

#include <gtest/gtest.h>

#include "libkit/archive.h"

namespace roda {
namespace {

TEST(StyleRecordsTest, WallStyleArchivesAngleFirstThicknessLastAndComesBack) {
  CWallStyle style;
  style.Resize(2);
  style.layers[0].Set(1, 10.0, 2.0, 45.0);
  style.layers[1].Set(16 + 255, 250.0, 3.0, 30.0);
  libkit::ArchiveWriter out;
  style.Serialize(out);
  // A 4-byte count, then 28 bytes a layer: a 4-byte hatch and three 8-byte reals.
  ASSERT_EQ(out.Data().size(), 4u + 2 * 28);
  libkit::ArchiveReader raw(out.Data());
  std::int32_t count = 0, hatch = 0;
  double first = 0, second = 0, third = 0;
  ASSERT_TRUE(raw.Int(count) && raw.Int(hatch) && raw.Real(first) && raw.Real(second) && raw.Real(third));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(hatch, 1);
  EXPECT_EQ(first, 45.0);
  EXPECT_EQ(second, 2.0);
  EXPECT_EQ(third, 10.0);

  libkit::ArchiveReader in(out.Data());
  CWallStyle back;
  ASSERT_TRUE(back.Load(in));
  EXPECT_EQ(back, style);
  EXPECT_DOUBLE_EQ(back.Thickness(), 260.0);
}

TEST(StyleRecordsTest, WallStyleRejectsALayerCountTheDataCannotHold) {
  libkit::ArchiveWriter out;
  // The header promises a million layers but only four bytes follow. Load must fail and leave the
  // one existing layer in place.
  out.Int(1000000);
  out.Int(1);
  CWallStyle style;
  style.Resize(1);
  libkit::ArchiveReader in(out.Data());
  EXPECT_FALSE(style.Load(in));
  EXPECT_EQ(style.Count(), 1);
}

TEST(StyleRecordsTest, ResizedLayersStartAtTheDefaults) {
  CWallStyle style;
  style.Resize(1);
  EXPECT_EQ(style.layers[0], (CWallLayer{0, 0.0, 2.0, 45.0}));
}

// The rule value is q = 2r + s, with r = rise / n and s = run / n: eight steps give 2 * 150 + 300
// = 600.
TEST(StyleRecordsTest, StepCountMeetsTheStairRule) {
  const CLadderStyle style;
  struct Case {
    double rise, run;
    int target, steps;
  } cases[] = {
      {1200, 2400, 0, 8},  // q = 600, r = 150, s = 300
      {40, 2400, 0, 0},    // no riser reaches 50
  };
  for (const Case& c : cases) {
    EXPECT_EQ(style.StepCount(c.rise, c.run, c.target), c.steps) << c.rise << " " << c.run << " " << c.target;
  }
}

TEST(StyleRecordsTest, StepCountPicksTheAdmissibleCountClosestToTheTarget) {
  CLadderStyle style;
  style.ruleMin = 500;
  style.ruleMax = 700;
  // q = 3600 / n: n = 6 gives 600 exactly on the middle target.
  EXPECT_EQ(style.StepCount(900, 1800, 1), 6);
  // Target 0 (500): n = 7 gives 514.3, the closest admissible count.
  EXPECT_EQ(style.StepCount(900, 1800, 0), 7);
  // Target 2 aims at 700, but n = 5 gives 720, above ruleMax, so the nearest admissible count is
  // again 6.
  EXPECT_EQ(style.StepCount(900, 1800, 2), 6);
}

// Mirroring reflects x about the run: without option2, anchor 3 lands at 2100 - (-500) = 2600.
// Anchors outside 1 to 4 give the origin.
TEST(StyleRecordsTest, AnchorPointsFollowViewMirrorAndLandingOption) {
  CLadderStyle s;  // 8 steps: r = 150; without option2 L = 2100, R = 1050, J = 150, h = 0
  struct Case {
    int anchor, view;
    bool mirrored;
    int option2;
    double x, y;
  } cases[] = {
      {1, 3, false, 0, -500, 150 - 300}, {2, 3, false, 0, -500, 150},  {3, 3, false, 0, 2100, 1050 - 150},
      {4, 3, false, 0, 2100, 1050},      {1, 3, true, 0, 0, 1050 - 150}, {3, 3, true, 0, 2600, 150 - 300},
      {4, 3, true, 1, 2900, 150},        {3, 3, false, 1, 2900, 1200 - 300},
      {1, 1, false, 0, -500, 0},         {4, 1, false, 1, 2900, 1000}, {2, 1, true, 1, -500, 1000},
      {3, 1, true, 0, 2600, 0},          {5, 3, false, 0, 0, 0},       {0, 1, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    s.option2 = c.option2;
    const PlanPoint p = s.AnchorPoint(c.anchor, c.view, c.mirrored);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.anchor << " view " << c.view << " mirrored " << c.mirrored << " o2 " << c.option2;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.anchor << " view " << c.view << " mirrored " << c.mirrored << " o2 " << c.option2;
  }
}

}  // namespace
}  // namespace roda

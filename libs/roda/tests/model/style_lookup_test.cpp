/*
 * Checks that a style name resolves to the drawing's own styles before those of the common file. A
 * name or layer index without a match reads as zero.
 */
#include "roda/styles/style_lookup.h"

#include <gtest/gtest.h>

namespace roda {
namespace {

TEST(StyleLookupTest, DocumentStylesComeBeforeFileStylesAndMissingOnesAnswerZero) {
  CStyles<CWallStyle> walls(1.0, "t", "f");
  CWallStyle inDocument, inFile;
  inDocument.layers = {CWallLayer{3, 100, 2, 45}, CWallLayer{5, 20, 2, 45}};
  inFile.layers = {CWallLayer{7, 50, 2, 45}};
  walls.documentStyles.Set("A", inDocument);
  walls.fileStyles.Set("A", inFile);
  walls.fileStyles.Set("F", inFile);
  CWallStyle found;
  ASSERT_TRUE(FindStyle(walls, "A", found));
  EXPECT_EQ(found, inDocument);
  EXPECT_EQ(LayerHatch(walls, "A", 1), 5);
  // "A" has two layers, so index 2 is one past the end.
  EXPECT_EQ(LayerHatch(walls, "A", 2), 0);
  EXPECT_EQ(LayerHatch(walls, "F", 0), 7);
  EXPECT_DOUBLE_EQ(StyleThickness(walls, "A"), 120.0);
  EXPECT_DOUBLE_EQ(StyleThickness(walls, "Z"), 0.0);
  // A failed lookup must not write to its output: found still holds the style read for "A".
  EXPECT_FALSE(FindStyle(walls, "Z", found));
  EXPECT_EQ(found, inDocument);

  CStyles<CPoleStyle> columns(1.0, "t", "f");
  CPoleStyle filled;
  filled.hatch = 16 + 255;
  columns.fileStyles.Set("K", filled);
  EXPECT_EQ(StyleHatch(columns, "K"), 16 + 255);
  EXPECT_EQ(StyleHatch(columns, "Z"), 0);
}

}  // namespace
}  // namespace roda

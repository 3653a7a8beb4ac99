/*
 * Checks the materials parser and the reference split on texts written in the code, so no file is
 * needed.
 */
#include <gtest/gtest.h>

#include "stockref/materials_file.h"

namespace stockref {
namespace {

TEST(MaterialsFile, ReadsObjectsAndSkipsDamagedLines) {
  const auto entries = ParseMaterials(
      "# comment\n"
      "material|st20|Сталь 20|ГОСТ 1050|7850||\r\n"
      "sortamentex|l5|Лист 5|ГОСТ 19903|7850|0.005|Лист 5 / Ст3\n"
      "material|bad|Плохая||плотность||\n"
      "short|line\n");
  // Two of the five lines survive: the comment is passed over, "плотность" is no number in the
  // density field, and "short|line" has only two fields.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "Сталь 20");
  EXPECT_DOUBLE_EQ(entries[0].density, 7850);
  EXPECT_EQ(entries[0].thickness, 0);
  EXPECT_EQ(entries[1].classId, "sortamentex");
  EXPECT_DOUBLE_EQ(entries[1].thickness, 0.005);
  EXPECT_EQ(entries[1].designation, "Лист 5 / Ст3");
}

TEST(MaterialsFile, SplitsReferenceAtFirstColon) {
  EXPECT_EQ(SplitReference("material:st20")->second, "st20");
  EXPECT_EQ(SplitReference("a:b:c")->second, "b:c");
  EXPECT_FALSE(SplitReference("nocolon"));
}

}  // namespace
}  // namespace stockref

#include "tables/path_resolver.h"

#include <gtest/gtest.h>

#include "table_files.h"

namespace {

TEST(ResolvePath, MatchesEachComponentIgnoringCase) {
  tables_test::TempDir dir;
  const std::string root = dir.Path().string();
  dir.Write("Valvia/Load/17375.loa", "");
  dir.Write("Valvia/Таблицы/Ряд.loa", "");
  dir.Write("Twins/ab.loa", "x");
  dir.Write("Twins/AB.loa", "y");

  EXPECT_EQ(tables::ResolvePath(root + "/valvia\\LOAD\\17375.LOA"), root + "/Valvia/Load/17375.loa");
  EXPECT_EQ(tables::ResolvePath(root + "\\VALVIA\\таблицы\\РЯД.loa"), root + "/Valvia/Таблицы/Ряд.loa");
  EXPECT_EQ(tables::ResolvePath(root + "/Valvia/./Load/../load/17375.loa"),
            root + "/Valvia/Load/17375.loa");
  EXPECT_EQ(tables::ResolvePath(root + "/twins/Ab.loa"), root + "/Twins/AB.loa");  // first in order
  EXPECT_EQ(tables::ResolvePath(root + "/Twins/ab.loa"), root + "/Twins/ab.loa");  // exact wins
  EXPECT_EQ(tables::ResolvePath(root + "/Valvia/Load/missing.loa"), "");
  EXPECT_EQ(tables::ResolvePath(""), "");
}

}  // namespace

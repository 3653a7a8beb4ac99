#include "manway/part/part_rows.h"

#include <gtest/gtest.h>

namespace manway {
namespace {

TEST(PartRows, LookupsFindTheFirstMatchingRow) {
  const PartRows rows = {
      {0.6, 450, 0, 1, 10},  // 0
      {0.6, 0, 500, 2, 20},  // 1: the diameter in the second series
      {1.0, 450, 0, 3, 30},  // 2
      {250, 0, 0, 4, 40},    // 3: a pressure-free table carries the diameter in column 0
      {0, 300, 0, 5, 50},    // 4
  };
  EXPECT_EQ(FindSizeRow(rows, 450, 0.6), 0);
  EXPECT_EQ(FindSizeRow(rows, 500, 0.6), 1);
  EXPECT_EQ(FindSizeRow(rows, 450, 1.0), 2);
  EXPECT_EQ(FindSizeRow(rows, 451, 1.0), -1);  // with a pressure only exact diameters
  EXPECT_EQ(FindSizeRow(rows, 251, 0), 3);     // pressure 0: within 2 of column 0
  EXPECT_EQ(FindSizeRow(rows, 253, 0), -1);
  EXPECT_EQ(FindSizeRow(rows, 300, 0), 4);
  EXPECT_EQ(FindRowByValue(rows, 4, 30), 2);
  EXPECT_EQ(FindRowByValue(rows, 4, 31), -1);
  EXPECT_EQ(FindSizeRowWith(rows, 3, 450, 1.0, 3), 2);
  EXPECT_EQ(FindSizeRowWith(rows, 3, 450, 0.6, 3), -1);
  EXPECT_EQ(FindRowByDiameterLength(rows, 0.6, 400), 0);
  EXPECT_EQ(FindRowByDiameterLength(rows, 0.6, 600), -1);
  EXPECT_EQ(FindSizeRow({}, 450, 0.6), -1);
}

TEST(PartRows, TablesByIdAndVersion) {
  std::string file;
  int columns = 0;
  ASSERT_TRUE(PartTableOf(1001, 1, file, columns));
  EXPECT_EQ(file, "_2001_22.loa");
  EXPECT_EQ(columns, 13);
  ASSERT_TRUE(PartTableOf(1025, 2, file, columns));
  EXPECT_EQ(file, "_2004_70_2.loa");
  EXPECT_EQ(columns, 15);
  ASSERT_TRUE(PartTableOf(1034, 3, file, columns));
  EXPECT_EQ(file, "_2013_217_3.loa");
  EXPECT_FALSE(PartTableOf(1016, 3, file, columns));  // a version without a table
  EXPECT_FALSE(PartTableOf(1013, 1, file, columns));  // fixed sizes
  EXPECT_FALSE(PartTableOf(1009, 1, file, columns));  // the hinge axis reads its own
}

}  // namespace
}  // namespace manway

#include "manway/assembly/selection_table.h"

#include "boltset/core/number_text.h"
#include "manway/part/part_rows.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using SelectionTableTest = ManwayTest;

// Three columns of data: variant 1 at 0.6 and 1.0, variants 2-3 at 1.0; diameters 450 (Dy), 500 as
// Dv only, and 1000 as Dy.
constexpr const char* kTable =
    "0 0 1 1 2\n"
    "0 0 1 1 3\n"
    "9 9 9 9 9\n"
    "9 9 9 9 9\n"
    "0 0 0.6 1 1\n"
    "450 0 1 0 1\n"
    "0 500 1 1 0\n"
    "1000 0 0 1 1\n"
    "500.7 0 0 0 1\n";

TEST_F(SelectionTableTest, ListsFollowTheVariantAndPressure) {
  OwnLibrary({{"test.loa", kTable}});
  TMemTable table;
  ASSERT_EQ(table.Load("test.loa", 4), 1);
  EXPECT_EQ(table.Columns(), 5);
  std::vector<std::string> list;
  table.ListVariants(list);
  EXPECT_EQ(list, (std::vector<std::string>{"1", "2", "3"}));
  table.ListPressures(1, list);
  EXPECT_EQ(list, (std::vector<std::string>{"0.6", "1"}));
  table.ListPressures(3, list);
  EXPECT_EQ(list, (std::vector<std::string>{"1"}));
  table.ListDiameters(1, list, 1.0);
  EXPECT_EQ(list, (std::vector<std::string>{"500", "1000"})) << "the first column of the variant at 1.0";
  table.ListDiameters(2, list, 1.0);
  EXPECT_EQ(list, (std::vector<std::string>{"450", "1000", "500"})) << "whole numbers, cut toward zero";
  table.ListDiameters(2, list, 0.6);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(table.IsSecondDiameter(500));
  EXPECT_FALSE(table.IsSecondDiameter(450));
  EXPECT_FALSE(table.IsSecondDiameter(700));
  EXPECT_EQ(table.Load("missing.loa", 4), -1);
  EXPECT_EQ(table.Columns(), 5) << "a failed load keeps the table";
}

// Every variant of every shipped selection table offers a pressure, and every pressure a diameter.
TEST_F(SelectionTableTest, TheShippedTablesServeEveryVariant) {
  const std::pair<const char*, int> tables[] = {
      {"2001assm.loa", 3}, {"2002assm.loa", 8}, {"2003assm.loa", 6}, {"2004assm.loa", 6},
      {"2094assm.loa", 7}, {"2005assm.loa", 5}, {"2006assm.loa", 5}, {"2007assm.loa", 5},
      {"2008assm.loa", 5}, {"20131assm.loa", 12}, {"20132assm.loa", 7}, {"20133assm.loa", 12}};
  for (const auto& [file, columns] : tables) {
    TMemTable table;
    ASSERT_EQ(table.Load(file, columns - 1), 1) << file;
    std::vector<std::string> variants, pressures, diameters;
    table.ListVariants(variants);
    ASSERT_FALSE(variants.empty()) << file;
    for (const auto& v : variants) {
      table.ListPressures(std::stoi(v), pressures);
      EXPECT_FALSE(pressures.empty()) << file << " variant " << v;
      for (const auto& p : pressures) {
        double pressure = 0;
        ASSERT_TRUE(boltset::StrToFloatDot(p, pressure));
        table.ListDiameters(std::stoi(v), diameters, pressure);
        EXPECT_FALSE(diameters.empty()) << file << " variant " << v << " pressure " << p;
      }
    }
  }
}

// The lifting devices offer exactly the sizes their part tables and brackets have: every pressure and
// diameter of the selection table has a row in the device's table and in its bracket's, and every
// row of the device's table is offered.
TEST_F(SelectionTableTest, TheLiftingDevicesOfferTheSizesTheirBracketsHave) {
  const struct {
    const char* selection;
    int columns;
    const char* device;
    const char* bracket;
  } kDevices[] = {{"20131assm.loa", 12, "_2013_1.loa", "_2013_217_1.loa"},
                  {"20132assm.loa", 7, "_2013_2.loa", "_2013_217_2.loa"},
                  {"20133assm.loa", 12, "_2013_3.loa", "_2013_217_3.loa"}};
  for (const auto& d : kDevices) {
    SCOPED_TRACE(d.selection);
    TMemTable table;
    ASSERT_EQ(table.Load(d.selection, d.columns - 1), 1);
    PartRows device, bracket;
    ASSERT_TRUE(ReadPartRows(d.device, 7, device));
    ASSERT_TRUE(ReadPartRows(d.bracket, 7, bracket));
    std::size_t offered = 0;
    std::vector<std::string> pressures, diameters;
    table.ListPressures(1, pressures);
    for (const auto& p : pressures) {
      double pressure = 0;
      ASSERT_TRUE(boltset::StrToFloatDot(p, pressure));
      table.ListDiameters(1, diameters, pressure);
      for (const auto& text : diameters) {
        SCOPED_TRACE(p + " MPa, Dy " + text);
        const double diameter = std::stod(text);
        ++offered;
        const int row = FindSizeRow(device, diameter, pressure);
        ASSERT_GE(row, 0);
        EXPECT_GE(FindSizeRowWith(bracket, 2, diameter, pressure, device[static_cast<std::size_t>(row)][2]), 0);
      }
    }
    EXPECT_EQ(offered, device.size()) << "one row per size offered, none left out";
  }
}

// The clamp 1039 alone offers the sizes of the brackets it sits on, its pin hole clearing that
// bracket's bar.
TEST_F(SelectionTableTest, TheClampHasTheSizesOfItsBrackets) {
  PartRows clamps, bracket;
  ASSERT_TRUE(ReadPartRows("_2013_249.loa", 8, clamps));
  ASSERT_TRUE(ReadPartRows("_2013_217_3.loa", 7, bracket));
  ASSERT_FALSE(clamps.empty());
  for (const PartRow& clamp : clamps) {
    SCOPED_TRACE(std::to_string(clamp[0]) + " MPa, Dy " + std::to_string(clamp[1]));
    const int row = FindSizeRow(bracket, clamp[1], clamp[0]);
    ASSERT_GE(row, 0);
    const double bar = bracket[static_cast<std::size_t>(row)][3];
    EXPECT_GT(clamp[5], bar);
    EXPECT_LE(clamp[5], bar + 2);
  }
}

}  // namespace
}  // namespace manway

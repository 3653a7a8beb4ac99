// The rows of the bill-of-materials lists and how equal rows merge.
#include <gtest/gtest.h>

#include <cstring>

#include "girdex/base/records.h"
#include "girdex/lists/list_rows.h"
#include "girdex/members/sortament.h"
#include "platform/codepage.h"

namespace girdex {
namespace {

ProfileStruct Member(int gost, float h, float w, float t, const char* marking, float massPerMetre, int quantity) {
  ProfileStruct b{};
  b.gost = static_cast<std::uint16_t>(gost);
  b.height = h;
  b.width = w;
  b.thickness = t;
  platform::PutFixedCp1251(b.marking, sizeof b.marking, marking);
  platform::PutFixedCp1251(b.name, sizeof b.name, "Уголок");
  b.massPerMetre = massPerMetre;
  b.quantity = quantity;
  b.x2 = 1000;
  return b;
}

TEST(ListRows, MarksMergeOnTheFirstRowOfTheMarking) {
  std::vector<DataStruct> rows;
  // The second argument is the length the mark row shows and weighs, separate from the 1000 of the
  // block's line.
  AddMarkRow(rows, MakeMarkRow(Member(kGost8509, 50, 50, 5, "К1", 3.77f, 2), 1232.4f));
  AddMarkRow(rows, MakeMarkRow(Member(kGost8510, 63, 40, 5, "К2", 3.17f, 1), 800));
  // Another profile and length under the same marking: only the quantity is added, 2 + 3 = 5, and
  // the first row's profile, length and unit mass stay.
  AddMarkRow(rows, MakeMarkRow(Member(kGost8510, 63, 40, 5, "К1", 3.17f, 3), 1233.0f));
  AddMarkRow(rows, MakeMarkRow(Member(kGost8510, 63, 40, 5, "к1", 3.17f, 1), 100));  // case counts
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].marking, "К1");
  EXPECT_EQ(rows[0].profile, "L50x5");
  // The text goes to the nearest 5, so 1232.4 shows as 1230 and 1233 as 1235. The mass below uses
  // the unrounded 1232.4.
  EXPECT_EQ(rows[0].lengthText, "1230");
  EXPECT_EQ(rows[0].quantity, 5);
  EXPECT_NEAR(rows[0].unitMass, 3.77 * 1232.4 * 0.001, 1e-4);
  EXPECT_NEAR(rows[0].totalMass, 5 * rows[0].unitMass, 1e-9);
  EXPECT_EQ(MakeMarkRow(Member(kGost8510, 63, 40, 5, "К1", 1, 1), 1233.0f).lengthText, "1235");
  EXPECT_EQ(rows[1].profile, "L63x40x5");
  EXPECT_EQ(rows[2].marking, "к1");
}

TEST(ListRows, SectionTexts) {
  // For the I-beam the 200 is printed as 20, padded to four places.
  EXPECT_EQ(SectionText(kGost8239, 100, 200, 5.2), "L  20");
  // The sizes arrive smaller first, and the text still begins with the larger leg.
  EXPECT_EQ(SectionText(kGost8510, 40, 63, 5), "L63x40x5");
  EXPECT_EQ(SectionText(kGost8509, 50, 50, 5), "L50x5");
}

TEST(ListRows, LongMarkingsAreCutAtACharacterBoundary) {
  std::string marking;
  for (int i = 0; i < 60; ++i) marking += "Ж";
  const DataStruct row = MakeMarkRow(Member(kGost8509, 50, 50, 5, marking.c_str(), 1, 1), 10);
  // 49 of the 60 letters remain. Each takes two bytes in UTF-8, so the 98 bytes end on a whole
  // letter.
  EXPECT_EQ(row.marking.size(), 49u * 2);
}

TEST(ListRows, RoundToTenthRoundsAsTheRunTimePrints) {
  const struct {
    double x, r;
  } cases[] = {{12.34, 12.3}, {12.36, 12.4}, {0.04, 0.0}, {-1.26, -1.3}};
  // None of the values is halfway between two tenths, so no case depends on how a tie goes.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundToTenth(c.x), c.r) << c.x;
}

TEST(ListRows, TableMassesAndTheirTotalsCarryNoBinaryNoise) {
  const struct {
    double x, shown;
  } cases[] = {{0.163f, 0.163}, {0.0063f, 0.0063}, {3 * 0.163, 0.489}, {16 * double(0.0063f), 0.1008}, {0, 0}};
  // EXPECT_EQ asks for the exact double: 0.163f widened to double differs from 0.163 until the
  // noise is removed.
  for (const auto& c : cases) EXPECT_EQ(AsTableGivesIt(c.x), c.shown) << c.x;
}

TEST(ListRows, MetalMergesBySizesStandardAndQuality) {
  auto bent = [](int gost, std::uint8_t quality, float w) {
    ProfileStruct b = Member(gost, 50, w, 4, "К", 3, 2);
    // The quality code is the first byte of radius2, so it is copied in as a byte; assigning it
    // would store a float's bit pattern instead.
    std::memcpy(&b.radius2, &quality, 1);
    return MakeMetalRow(b);
  };
  std::vector<MetalStruct> rows;
  AddMetalRow(rows, bent(kGost19771, 1, 50));
  AddMetalRow(rows, bent(kGost19771, 1, 50.05f));  // within 0.1
  AddMetalRow(rows, bent(kGost19771, 2, 50));      // the other quality code
  AddMetalRow(rows, bent(kGost8278, 1, 50));
  AddMetalRow(rows, bent(kGost8278, 2, 50));  // bent channels carry no quality code
  AddMetalRow(rows, bent(kGost8509, 0, 50));  // the same sizes under another standard
  // Six calls leave four rows: the two 19771 of quality 1 merge, quality 2 stands alone, the two
  // 8278 merge, and 8509 stands alone.
  ASSERT_EQ(rows.size(), 4u);
  // Each bent member weighs 1000 · 2 · 3 · 0.001 = 6, and two of them make 12.
  EXPECT_NEAR(rows[0].mass, 2 * 1000 * 2 * 3 * 0.001, 1e-9);  // bare line length x quantity
  EXPECT_EQ(rows[1].quality, 2);
  // The calls passed codes 1 and 2, but the row for this standard holds 0, which is why they could
  // merge.
  EXPECT_EQ(rows[2].quality, 0);
  EXPECT_NEAR(rows[2].mass, 12, 1e-9);
}

TEST(ListRows, BoltsMergeByDesignationAndStepBoltsByDiameter) {
  auto bolt = [](const char* designation, float d, int count) {
    DataBolt b{};
    std::strncpy(b.designation, designation, sizeof b.designation);
    b.d = d;
    b.count = count;
    // The nut mass repeats the diameter, so a merged entry that summed masses would show.
    b.nutMass = d;
    return b;
  };
  std::vector<DataBolt> rows;
  AddBoltRow(rows, bolt("Б1", 16, 4));
  AddBoltRow(rows, bolt("Б1", 16, 2));
  AddBoltRow(rows, bolt("", 20, 1));
  AddBoltRow(rows, bolt("", 16, 1));
  AddBoltRow(rows, bolt("", 20, 1));
  // The entries without a designation stay apart from Б1 even at the same diameter 16, and merge
  // among themselves only when their diameters match.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].count, 6);
  EXPECT_EQ(rows[1].d, 20);
  EXPECT_EQ(rows[1].count, 2);
  EXPECT_EQ(rows[2].d, 16);
  // The diameter entries take the first bolt's masses; step bolts add to the joint bolts' count.
  std::vector<DiamData> diameters;
  // Here the designation no longer separates rows: diameter 16 collects 6 + 1 = 7 and keeps a nut
  // mass of 16.
  for (const DataBolt& b : rows) AddDiameter(diameters, b);
  ASSERT_EQ(diameters.size(), 2u);
  EXPECT_EQ(diameters[0].count, 7);
  EXPECT_EQ(diameters[0].nutMass, 16);
  EXPECT_EQ(diameters[1].count, 2);
}

TEST(ListRows, DocumentNames) {
  EXPECT_EQ(ListDocumentName("", "ВО"), "00-000-ВО");
  // The project text goes straight before 00-000 with no separator, so its final 3 runs into the
  // zeros as 300.
  EXPECT_EQ(ListDocumentName("АБ.12 3", "ВМ"), "АБ.12 300-000-ВМ");
}

}  // namespace
}  // namespace girdex

// The detail-document toolkit's rules: names, sheets, views, stamps, CNC rows, DXF names.
#include <gtest/gtest.h>

#include "girdex/documents/cnc_attributes.h"
#include "girdex/documents/detail_document.h"
#include "girdex/documents/doc_names.h"
#include "girdex/documents/dxf_export.h"
#include "girdex/documents/sheet_layout.h"
#include "girdex/documents/stamp.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

// Checks the rules that turn markings, sizes, masses and view counts into file names, sheets,
// stamp texts and export rows, calling the functions directly on values without a drawing.
// StampText links two of the groups: the stamp functions fill it, and the CNC rows are derived
// from its designation, size and steel. The unnamed-document counter carries state from one call
// to the next, so its test relies on no fixed start.
TEST(DocumentNames, MarkingsNeverLeaveTheWorkingFolder) {
  const struct {
    const char* name;
    const char* safe;
  } cases[] = {
      {"K 1.2", "K_1_2"},   {"../../etc/x", "______etc_x"}, {"a\\b:c", "a_b_c"},
      {"Р\tС", "Р_С"},      {"", "_"},                      {"П1", "П1"},
  };
  // Each unsafe character becomes one underscore and runs are not merged: the six characters of
  // "../../" give six underscores. An empty marking still yields a usable name, "_".
  for (const auto& c : cases) EXPECT_EQ(SafeDocumentName(c.name), c.safe) << c.name;
  // Dots in the marking are replaced but the extension keeps its own, so the extension must be
  // joined after the cleaning. The separator follows the folder's style, and none is added when
  // the folder already ends in one.
  EXPECT_EQ(JoinDocumentPath("C:\\work", "K 1.2", ".hdw"), "C:\\work\\K_1_2.hdw");
  EXPECT_EQ(JoinDocumentPath("/out/", "A.1", ".hdw"), "/out/A_1.hdw");
}

TEST(DocumentNames, UnnamedDocumentsCountOnWhileTheLibraryIsLoaded) {
  const std::string first = NextUnnamedDocument();
  // The number is read from the first name, after the six letters of "NoName", because earlier
  // calls in the same process may have moved the counter.
  const int n = std::stoi(first.substr(6));
  EXPECT_EQ(first.substr(0, 6), "NoName");
  EXPECT_EQ(NextUnnamedDocument(), "NoName" + std::to_string(n + 1));
}

TEST(SheetLayout, RoundingTolerancesAndSheets) {
  const struct {
    float x;
    // The fraction does not push a value up: 1237.6 gives 1235 as 1237 would, although 1240 is
    // nearer, while 1238.2 goes to 1240.
    int r;
  } rounds[] = {{1237.6f, 1235}, {1238.2f, 1240}, {2.0f, 0}, {3.0f, 5}, {4000, 4000}};
  for (const auto& c : rounds) EXPECT_EQ(RoundTo5(c.x), c.r) << c.x;
  EXPECT_EQ(RoundTo5(1e30f), 0);  // never a float-to-int overflow
  EXPECT_EQ(LengthToleranceCode(4000), 10);
  EXPECT_EQ(LengthToleranceCode(6000), 20);
  EXPECT_EQ(LengthToleranceCode(12000), 30);
  // The values 5 and 6 straddle the switch from the small A4 sheet to A3 with the other
  // orientation.
  EXPECT_EQ(DetailSheetFor(5).format, kFormatA4);
  EXPECT_EQ(DetailSheetFor(5).orientation, 0);
  EXPECT_TRUE(DetailSheetFor(5).small);
  EXPECT_EQ(DetailSheetFor(6).format, kFormatA3);
  EXPECT_EQ(DetailSheetFor(6).orientation, 1);
}

TEST(SheetLayout, ViewOriginsByModeAndViewCount) {
  const struct {
    std::uint8_t mode;
    int views, index;
    double y;
  } cases[] = {{kModeDetailing, 1, 1, 200}, {kModeDetailing, 2, 1, 235}, {kModeDetailing, 2, 2, 160},
               {kModeDetailing, 3, 1, 360}, {kModeDetailing, 3, 2, 210}, {kModeDetailing, 3, 3, 500},
               {kModeCnc, 1, 1, 500},       {kModeCnc, 3, 2, 1000},      {kModeCnc, 2, 3, 0}};
  for (const auto& c : cases) {
    // The table lists mode, views, index, while the call takes index, views, mode. With three
    // detailing views the third has the highest y, 500. An index past the view count, 3 of 2,
    // gives y 0 but keeps x at 55.
    const ViewOrigin o = GetViewOrigin(c.index, c.views, c.mode);
    EXPECT_EQ(o.x, 55);
    EXPECT_EQ(o.y, c.y) << int(c.mode) << " " << c.views << " " << c.index;
  }
}

TEST(Stamp, FieldsAreCutAtACharacterBoundary) {
  std::string cyrillic;
  // Sixty letters exceed the limit in characters as well as bytes. A cut at 49 bytes would leave
  // 24 letters and half of the 25th.
  for (int i = 0; i < 60; ++i) cyrillic += "Ж";
  const std::string cut = StampField(cyrillic);
  EXPECT_EQ(cut.size(), 49u * 2);  // 49 characters of two bytes
  EXPECT_EQ(StampField("abc"), "abc");
  // A sequence cut short at the end of the text is dropped, never kept half.
  EXPECT_EQ(StampField(std::string("ab\xD0", 3)), "ab");
}

TEST(Stamp, ProfileStampOfAnUnequalAngle) {
  ProfileStampInput in;
  in.name = "Уголок";
  in.marking = "K1";
  in.designation = "001";
  // Sizes come in multiplied by the drawing scale: 126, 80 and 10 at scale 2 must print as
  // 63x40x5.
  in.sizes[0] = 63 * 2.f, in.sizes[1] = 40 * 2.f, in.sizes[2] = 5 * 2.f;
  in.scale = 2;
  in.grade = 5;
  in.massPerMetre = 3.91f;
  in.length = 2000;
  in.gost = kGost8510;
  const StampText s = FillProfileStamp(in, "П1");
  EXPECT_EQ(s.name, "Уголок K1");
  EXPECT_EQ(s.designation, "П1.000.001");
  EXPECT_EQ(s.materialKind, "Уголок");
  EXPECT_EQ(s.size, "63x40x5-B ГОСТ 8510-86");
  EXPECT_EQ(s.steel, "09Г2С-12  ГОСТ 19281-89");
  // The length is not divided by the scale: 3.91 per metre over 2000 mm is 7.82, printed with one
  // decimal.
  EXPECT_EQ(s.mass, "7.8");
  in.gost = kGost8239;
  // Only the standard changed while the name stayed as it was, so the material kind must come from
  // the standard.
  EXPECT_EQ(FillProfileStamp(in, "П1").materialKind, "Балка двутавровая");
  EXPECT_EQ(FillProfileStamp(in, "П1").size.substr(4), "   ГОСТ 8239-72");
}

TEST(Stamp, PlateStamps) {
  const StampText shoe = FillPlateStamp("12", "Б1", 1.57, 20, 0, 5, 3, "П1");
  // The closing number 3 is padded to three digits.
  EXPECT_EQ(shoe.designation, "П1.12.003СБ");
  EXPECT_EQ(shoe.name, "Башмак ");
  EXPECT_EQ(shoe.size, "20  ГОСТ 19903-74");
  EXPECT_EQ(shoe.steel, "ВСт3кп2  ГОСТ 14637-89");
  EXPECT_EQ(shoe.mass, "1.6");
  const StampText gusset = FillPlateStamp("004", "Ф1", 2.0, 10, -1, 0, 0, "П1");
  EXPECT_EQ(gusset.designation, "П1.000.004");
  EXPECT_EQ(gusset.name, "Фасонка Ф1");
  EXPECT_TRUE(gusset.materialKind.empty() && gusset.size.empty() && gusset.steel.empty());
}

TEST(CncAttributes, ThirteenRowsInTheirOrderAndLayout) {
  StampText s;
  s.designation = "П1.12.003";
  s.size = "12  ГОСТ 19903-74";
  s.steel = "09Г2С-6  ГОСТ 19281-89";
  const auto rows = CncExportRows(s, "Деталь");
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"D", "П1.12.003"}));
  EXPECT_EQ(rows[2].second, "Деталь");
  // The steel grade ends at the first blank, which drops the standard after it.
  EXPECT_EQ(rows[4].second, "09Г2С-6");
  EXPECT_EQ(rows[9], (std::pair<std::string, std::string>{"TA", "12"}));
  EXPECT_EQ(rows[12].first, "Имя файла экспорта");
  s.size = "63x40x5-B ГОСТ 8510-86";  // no number before the blank
  // The size is taken as a number only if all of it up to the blank is numeric; "63x40x5-B" is
  // not, so the row holds "0" instead of 63.
  EXPECT_EQ(CncExportRows(s, "")[9].second, "0");
  const std::vector<char> row = CncRowBytes("TA", "12");
  // A row is two fixed fields of 255 bytes, the name at 0 and the value at 255, each ended by a
  // zero byte.
  ASSERT_EQ(row.size(), 510u);
  EXPECT_EQ(std::string(row.data()), "TA");
  EXPECT_EQ(std::string(row.data() + 255), "12");
}

TEST(TechRequirements, LegendLinesFollowTheNonZeroDiameters) {
  const std::string marking = "K1";
  const auto lines = TechRequirementLines({22, 0, 18}, &marking);
  // Two general lines, the legend's head and one line for each of 22 and 18 make five; the 0 adds
  // none.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "1.Маркировать K1 согласно ТУ");
  EXPECT_EQ(lines[2], "3.Условное обозначение отверстий:");
  EXPECT_NE(lines[3].find("22+0.6"), std::string::npos);
  EXPECT_NE(lines[4].find("18+0.6"), std::string::npos);
  // Without a marking and with no diameter above zero, the marking line and the whole legend drop
  // out.
  EXPECT_EQ(TechRequirementLines({0}, nullptr).size(), 1u);
  std::vector<float> target = {21, 25};
  MergeHoleDiameters(target, {25.0005f, 17});
  // 25.0005 counts as the 25 already present, and 17 is appended, so the existing order stays.
  EXPECT_EQ(target, (std::vector<float>{21, 25, 17}));
}

TEST(DxfNames, RepeatsOfOnePathGetTheirNumber) {
  const auto targets = DxfTargets({"/w/A_1.hdw", "/w/B.hdw", "/w/A_1.hdw", "/w/a_1.HDW", "/w.x/C"});
  // Repeats are found without regard to case, yet each name keeps its own spelling: a_1 is the
  // third of its kind and gets _2. The dot in the folder "/w.x" is not taken for an extension.
  EXPECT_EQ(targets, (std::vector<std::string>{"/w/A_1.dxf", "/w/B.dxf", "/w/A_1_1.dxf", "/w/a_1_2.dxf", "/w.x/C.dxf"}));
}

}  // namespace
}  // namespace girdex

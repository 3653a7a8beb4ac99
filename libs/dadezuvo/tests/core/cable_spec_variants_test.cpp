/*
 * Tests where the specification texts of a cable come from: the catalogue's definition, the row
 * stored on a board, and the completed path of the style library. The group line fixture supplies
 * the plan and the board.
 */
#include "dadezuvo/grouplines/cable_spec_variants.h"

#include <gtest/gtest.h>

#include "dadezuvo/grouplines/cable_rows.h"
#include "dadezuvo/forms/grouplines/cable_spec.h"
#include "hostapi/host.h"
#include "grouplines_fixture.h"

namespace dadezuvo {
namespace {

class CableSpecVariantsTest : public testing::GroupLineTest {};

TEST_F(CableSpecVariantsTest, TheCatalogueDefinitionIsFilledFromTheCablesRow) {
  const std::string library = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Кабели.lfr";
  const auto variants = CatalogueCableVariants({library, "DATA_1"}, "ВВГ 3х2,5", "own.lyt");
  ASSERT_EQ(variants.size(), 1u);
  const CCableSpecVariant& v = variants[0];
  EXPECT_EQ(v.library, "own.lyt");  // the definition names no style library
  // Without a style library in the definition, the caller's file is used together with style 900.
  EXPECT_EQ(v.style, 900);
  EXPECT_EQ(v.section, 1);
  EXPECT_TRUE(v.byPosition);
  // Pairs of column number and text; column 5 has no entry, so the numbers need not be continuous.
  const std::vector<std::pair<int, std::string>> expected{
      {2, "Кабель ВВГ 3х2,5"}, {3, "ВВГ 3х2,5"}, {4, "002"}, {6, "м"}};
  EXPECT_EQ(v.columns, expected);
  // A mark the database lacks keeps the mark's own texts; no definitions, no variants.
  EXPECT_EQ(CatalogueCableVariants({library, "DATA_1"}, "НЕТ 1х1", "own.lyt")[0].columns[0].second, "Кабель НЕТ 1х1");
  EXPECT_TRUE(CatalogueCableVariants({library, ""}, "ВВГ 3х2,5", "own.lyt").empty());
  // A catalogue file that does not exist gives an empty list, just as an empty section does.
  EXPECT_TRUE(CatalogueCableVariants({library + ".none", "DATA_1"}, "ВВГ 3х2,5", "own.lyt").empty());
}

TEST_F(CableSpecVariantsTest, ACablesSourceIsTheStoredRowOfItsMarkOnABoard) {
  MakePlan(false);
  CStoredCableRow row;
  row.group = 2;
  row.library = "libs\\Dadezuvo\\Catalog\\ЭО\\Кабели.lfr";  // stored without the root folder
  row.texts = {"Кабели", "DATA_1", "", "", "||"};
  row.mark = "ВВГ 3х2,5";
  // The row has to be on the board before the search, since FindCableSource is given nothing but
  // the mark.
  ASSERT_TRUE(WriteGroupCableRows(board, 2, {row}));
  const CCableSource source = FindCableSource("ВВГ 3х2,5");
  EXPECT_EQ(source.section, "DATA_1");
  EXPECT_NE(source.library.find("Кабели.lfr"), std::string::npos);
  EXPECT_EQ(source.library.front(), '/');  // made absolute again
  // A mark that no row carries gives an empty source, not an error.
  EXPECT_TRUE(FindCableSource("ВВГ 3х4").library.empty());
}

TEST_F(CableSpecVariantsTest, ARelativeStyleLibraryIsCompletedInTheHostsFolder) {
  // A leading slash or a drive letter marks a path as complete and it comes back unchanged; an
  // empty one stays empty and does not become the root folder.
  const std::string relative = "Spec\\cable.lyt";
  const std::string full = CompleteStyleLibrary(relative);
  EXPECT_EQ(full, dt::FullPathOf(dt::kFolderRoot, relative));
  EXPECT_EQ(full.front(), '/');
  EXPECT_EQ(CompleteStyleLibrary("/lib/own.lyt"), "/lib/own.lyt");
  EXPECT_EQ(CompleteStyleLibrary("D:\\lib\\own.lyt"), "D:\\lib\\own.lyt");
  EXPECT_EQ(CompleteStyleLibrary(""), "");
}

}  // namespace
}  // namespace dadezuvo

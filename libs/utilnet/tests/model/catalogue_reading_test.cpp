// Reading a chosen element's catalogue database and the catalogue dialog's settings keys.

#include <gtest/gtest.h>

#include <sstream>

#include "utilnet/items/catalogue_reading.h"
#include "utilnet/items/object_dlg_keys.h"
#include "platform/codepage.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Checks how catalogue text becomes data: column formulas, database paths and decimal numbers,
// then a whole database read into a parameter block, and last the dialog's settings text and the
// libraries it offers. The databases are written here as UTF-8 and turned into code page 1251
// before the ini reader sees them. The pipe database and the value row are a pair that must change
// together, because type letters and A-references count positions in the row.
IniReader CatDatabase(const std::string& utf8) {
  std::istringstream in(platform::ToCp1251(utf8));
  IniReader reader;
  reader.Read(in);
  return reader;
}

// TYPES has 19 letters, one for each value of CatPipeValues. The specification sections differ on
// purpose of the checks: 3 has no SECOND_PART, 700 jumps from COLUMN_2 to COLUMN_4, and 701 has
// FIRST_PART but no columns.
const char* const kCatPipeDatabase =
    "[ID]\r\nBASE_TYPE=SEGMENT\r\n[END]\r\n"
    "[DATA_1]\r\nTYPES=SSSSSFFFSSSSIIIIFIS\r\n[END]\r\n"
    "[PROPERTIES_1]\r\nEDIT \"Давление\" A16 L3 G2 P[PN]\r\nEDIT \"Масса\" A18 P[M]\r\n[END]\r\n"
    "[SPECIFICATION_3]\r\nCOLUMN_1=A9\r\n[END]\r\n"
    "[SPECIFICATION_700]\r\nSECOND_PART=0\r\nCOLUMN_1=A0 + A3 + \"x\"\r\nCOLUMN_2=\"м\"[1]\r\nCOLUMN_4=A1\r\n[END]\r\n"
    "[SPECIFICATION_701]\r\nFIRST_PART=2\r\nSECOND_PART=1\r\n[END]\r\n";

// Position is meaning here, counted from 0: value 16, "1.6", is what A16 names, and it takes
// letter 16, F. A value put in or taken out shifts those after it.
std::vector<std::string> CatPipeValues() {
  std::vector<std::string> v = {"0101", "1", "pipe.hpt", " ", " ", "57.5", "57", "1000,5", "Труба 57х3,5",
                                "Труба", "Т", "P57", "1", "0", "0", "0", "1.6", "12", "Сталь"};
  return v;
}

TEST(CatalogueReadingTest, ColumnTexts) {
  const std::vector<std::string> values = {"v0", "v1", "v2", "v3"};
  // Parts are joined with one space and a plus sign adds nothing to the text, so A0, A3 and "x"
  // give "v0 v3 x".
  const struct {
    const char* column;
    const char* text;
  } cases[] = {
      {"A0 + A3 + \"x\"", "v0 v3 x"},
      {"\"a\" A2", "a v2"},
      {"A9[1]", ""},        // an index past the values gives nothing
      {"\"м\"[1]", "м"},
      {"\"open", "open"},   // no closing quote: to the end
      {"[A1] A2", "v2"},    // a reference in brackets is none, and the scan goes on
      {"[A1", "v1"},        // no closing bracket: a reference all the same
      {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildColumnText(c.column, values), c.text) << c.column;
}

TEST(CatalogueReadingTest, DatabasePathAndReals) {
  // The part after '|' and the .lfr ending go, and the library's name serves twice, as folder and
  // as .qvb file: Трубы.lfr becomes Трубы\Трубы.qvb. A text without a library gives an empty path.
  EXPECT_EQ(CatalogueDatabasePath("C:\\DB\\01 Трубы\\Трубы.lfr|Труба01"), "C:\\DB\\01 Трубы\\Трубы\\Трубы.qvb");
  EXPECT_EQ(CatalogueDatabasePath("\\Трубы.lfr|x"), "\\Трубы\\Трубы.qvb");
  EXPECT_EQ(CatalogueDatabasePath("no library"), "");
  EXPECT_DOUBLE_EQ(CatalogueReal("4,6"), 4.6);
  EXPECT_DOUBLE_EQ(CatalogueReal("4.6"), 4.6);
  EXPECT_DOUBLE_EQ(CatalogueReal("1.2.3"), 1.2);
  EXPECT_DOUBLE_EQ(CatalogueReal("x"), 0.0);
}

TEST(CatalogueReadingTest, ValuesNamedAndTypedAndSpecificationColumns) {
  CBasePar block;
  // Stale entries, put in to show that a read replaces the contents of both maps instead of adding
  // to them.
  block.paramMap.params[ShortText("old")] = {};
  block.specMap.bySpecStyle[9] = {};
  const auto values = CatPipeValues();
  ASSERT_EQ(ReadCatalogueDatabase(CatDatabase(kCatPipeDatabase), true, &values, block), CatalogueRead::kRead);
  const auto& params = block.paramMap.params;
  EXPECT_EQ(params.find(ShortText("old")), params.end());
  ASSERT_NE(params.find(ShortText("DN1")), params.end());
  // No property line describes value 5, so it goes under a built-in name; its letter F makes it a
  // real.
  EXPECT_EQ(params.find(ShortText("DN1"))->second.value, QvbValue(57.5));
  EXPECT_EQ(params.find(ShortText("L"))->second.value, QvbValue(1000.5));
  EXPECT_EQ(params.find(ShortText("Признак применяемости"))->second.value, QvbValue(std::int32_t{1}));
  EXPECT_EQ(params.find(ShortText("Название для выбора"))->second.value, QvbValue(ShortText("Труба 57х3,5")));
  const CQvbParam& pressure = params.find(ShortText("Давление"))->second;
  EXPECT_EQ(pressure.value, QvbValue(1.6));
  EXPECT_EQ(pressure.propRef, "PN");
  EXPECT_EQ(pressure.markG, 2);
  EXPECT_EQ(pressure.markL, 3);
  const auto unnamed = params.find(ShortText("17"));  // no property describes value 17
  ASSERT_NE(unnamed, params.end());
  EXPECT_EQ(unnamed->second.propRef, "");
  // The type letter decides, not the property's name: letter 18 is S, so the value stays a text.
  EXPECT_EQ(params.find(ShortText("Масса"))->second.value, QvbValue(ShortText("Сталь")));

  const auto& spec = block.specMap.bySpecStyle;
  EXPECT_FALSE(spec.contains(3));  // without SECOND_PART
  EXPECT_FALSE(spec.contains(9));
  ASSERT_TRUE(spec.contains(700));
  // Value 3 is itself one space, so with the joining spaces around it three stand between 0101 and
  // x.
  EXPECT_EQ(spec.at(700).texts, (std::vector<std::string>{"0101   x", "м"}));  // COLUMN_3 missing ends it
  // FIRST_PART gives the section number and marks it as fixed, as style 701 shows; without it the
  // number is -1.
  EXPECT_EQ(spec.at(700).sectionNumber, -1);
  EXPECT_FALSE(spec.at(700).fixedSection);
  EXPECT_EQ(spec.at(701).sectionNumber, 2);
  EXPECT_TRUE(spec.at(701).fixedSection);
  EXPECT_EQ(spec.at(701).extraNumber, 1);
}

TEST(CatalogueReadingTest, RefusedDatabases) {
  CBasePar block;
  const auto values = CatPipeValues();
  // One value agrees with the one letter of TYPES=S and the row is still refused, so matching
  // lengths are not enough.
  const std::vector<std::string> tooFew = {"a"};
  const struct {
    std::string text;
    bool segment;
    const std::vector<std::string>* values;
    CatalogueRead result;
  } cases[] = {
      {kCatPipeDatabase, false, &values, CatalogueRead::kWrongType},
      {"[ID]\r\nOTHER=1\r\n", true, &values, CatalogueRead::kNotEngineering},
      {"[DATA_1]\r\nTYPES=S\r\n", true, &values, CatalogueRead::kNotEngineering},
      {"[ID]\r\nBASE_TYPE=SEGMENT\r\n[DATA_1]\r\nTYPES=S\r\n", true, &tooFew, CatalogueRead::kUnreadable},
      {kCatPipeDatabase, true, &tooFew, CatalogueRead::kUnreadable},
      {kCatPipeDatabase, true, nullptr, CatalogueRead::kUnreadable},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadCatalogueDatabase(CatDatabase(c.text), c.segment, c.values, block), c.result);
}

TEST(ObjectDlgKeysTest, TextAndAnswer) {
  ObjectDlgKeys keys;
  keys.libraries = {"C:\\a.lfr", "\\b.lfr"};
  keys.currentElement = "Труба01";
  keys.controlParam = "57";
  keys.currentLibrary = 1;
  // A '$' follows each library, the last one too, and fields left unset here are still written.
  EXPECT_EQ(ObjectDlgText(keys),
            "[ObjectDlg]\r\nDlgObjLibs=C:\\a.lfr$\\b.lfr$\r\nDlgObjCurElem=Труба01\r\nDlgObjCurControlParam=57\r\n"
            "DlgObjCurLib=1\r\nDlgObjCurMode=0\r\nLayer=\r\nDlgObjLevel=0.000\r\n");

  std::istringstream in(platform::ToCp1251(
      "[ObjectDlg]\r\nDlgObjLibs=F\\x.lfr$F\\y.lfr$$z.lfr$tail\r\nDlgObjCurElem=Труба02\r\nDlgObjCurLib=3\r\n"));
  const ObjectDlgAnswer answer = ReadObjectDlg(in, "F");
  ASSERT_TRUE(answer.libraries);
  // The folder F is cut from the front of the names; the empty entry between the two '$' and what
  // follows it do not come through.
  EXPECT_EQ(*answer.libraries, (std::vector<std::string>{"\\x.lfr", "\\y.lfr"}));
  EXPECT_EQ(answer.currentElement, "Труба02");
  EXPECT_FALSE(answer.controlParam);
  // The index comes back as written, though the list read holds two libraries.
  EXPECT_EQ(answer.currentLibrary, 3);
  EXPECT_EQ(SplitLibraryList("a$b", ""), std::vector<std::string>{"a"});  // text after the last '$' goes
}

class OfferedLibrariesTest : public testing::UtilnetTest {};

TEST_F(OfferedLibrariesTest, EachFormThatExists) {
  const std::string folder = ElementFolder().string();
  // The file must exist, since names are tested on disk both as given and behind the folder. The
  // folder plus /only.lfr is the same path as the absolute name, and repeats are kept.
  Touch(ElementFolder() / "only.lfr");
  const std::string absolute = folder + "/only.lfr";
  // Only under the folder: just the prefixed form; an absolute name only as it stands.
  EXPECT_EQ(OfferedLibraries({"/only.lfr", absolute, "/missing.lfr"}, folder),
            (std::vector<std::string>{absolute, absolute}));
  // Found both ways: written twice.
  EXPECT_EQ(OfferedLibraries({absolute}, ""), (std::vector<std::string>{absolute, absolute}));
}

}  // namespace
}  // namespace utilnet

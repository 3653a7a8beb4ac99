/*
 * Checks how wall styles and material tables are kept: as a binary style file, as a text database
 * of materials and as attributes of the document. The format tests work on byte strings alone. The
 * store tests use the application's single style store, whose file list and document list each
 * have a changed flag that a successful save clears and a failed one leaves set. Much of the
 * attention goes to damaged input, which must be refused or counted as partial and must not
 * replace a file on disk.
 */
#include "symdoc/msk/style_store.h"

#include <filesystem>
#include <limits>

#include "symdoc/app/symdoc_app.h"
#include "host/inspect.h"
#include "symdoc/msk/material_db.h"
#include "symdoc/msk/vore_format.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

#include <nlohmann/json.hpp>

namespace symdoc {
namespace {

// The list includes a style without layers and a fractional thickness, so the round trips cover an
// empty count and a value with no exact binary form.
MskAssemblyList TwoAssemblies() {
  return {{"Стена", {{"Наружная", {{"Кирпич", 250, "мм"}, {"Утеплитель", 0.1, "м"}}}, {"Пустой", {}}}},
          {"Перекрытие", {{"Плита", {{"Железобетон", 220, "мм"}}}}}};
}

// The bytes of an i32 as the file holds them.
std::string I32(std::int32_t v) {
  // The low byte comes first, so 300 becomes 2C 01 00 00. The cast to unsigned keeps the shifts
  // well defined for negative values.
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i) & 0xFF));
  return out;
}

TEST(VoreFormatTest, TwoAssembliesComeBackAsWrittenAndLongNamesTakeTheWordLength) {
  const MskAssemblyList list = TwoAssemblies();
  std::string why;
  const auto back = ReadVore(WriteVore(list), &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(*back, list);
  // 300 bytes: 0xFF, then the length in two bytes.
  const std::string name(300, 'a');
  const std::string bytes = VoreString(name);
  // One marker byte, two length bytes and 300 characters. As 300 is 0x012C, the length is stored
  // as 2C and then 01.
  ASSERT_EQ(bytes.size(), 303u);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[1]), 300 & 0xFF);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[2]), 300 >> 8);
  // A short text takes a single length byte that counts CP1251 bytes: 6 for this word, not the 12
  // it occupies in UTF-8.
  EXPECT_EQ(VoreString("Кирпич"), std::string("\x06", 1) + platform::ToCp1251("Кирпич"));
}

TEST(VoreFormatTest, AWideNameIsReadAndAShortOrOverlongFileIsRefused) {
  // One assembly "Ст" written wide: 0xFF, 0xFFFE, then the length in UTF-16 units.
  const std::string wide = std::string("\xFF\xFE\xFF\x02", 4) + std::string("\x21\x04\x42\x04", 4);
  std::string why;
  // One assembly, its name, then a count of zero styles: the smallest file that still reads.
  const auto read = ReadVore(I32(1) + wide + I32(0), &why);
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(read->front().name, "Ст");

  const std::string whole = WriteVore(TwoAssemblies());
  // Cut inside the first layer's thickness.
  const std::size_t cut = whole.find(platform::ToCp1251("Кирпич")) + 8;
  // The material name takes 6 bytes in CP1251, so stopping 8 bytes after its start leaves only 2
  // bytes of what follows.
  EXPECT_FALSE(ReadVore(whole.substr(0, cut), &why));
  EXPECT_EQ(why, "the data end inside a value");
  // A string that announces four billion bytes, and counts far beyond the file.
  EXPECT_FALSE(ReadVore(I32(1) + std::string("\xFF\xFF\xFF\xFE\xFF\xFF\xFF", 7), &why));
  EXPECT_EQ(why, "a text announces more bytes than the data hold");
  EXPECT_FALSE(ReadVore(I32(2147483647) + VoreString("a") + I32(2147483647), &why));
  // A count of zero is refused just like empty data, so a readable file holds at least one
  // assembly.
  EXPECT_FALSE(ReadVore(I32(0), &why));
  EXPECT_FALSE(ReadVore("", &why));
}

TEST(VoreFormatTest, ALayerThicknessThatIsNoFiniteNumberRefusesTheFile) {
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    // WriteVore writes the value without objecting; the check sits in the reader, which refuses
    // the whole file and not only the layer.
    const std::string bytes = WriteVore({{"Стена", {{"A", {{"Кирпич", bad, "мм"}}}}}});
    std::string why;
    EXPECT_FALSE(ReadVore(bytes, &why)) << bad;
    EXPECT_EQ(why, "a layer thickness is no finite number");
  }
}

TEST(MaterialDbTest, RecordsAreReadByTheRulesAndWrittenInTheOldNumberForm) {
  MaterialTableList tables;
  bool whole = false;
  // Each line tries one rule. An empty value between bars is skipped, so B gets 120 and 250. The
  // record with an extra field is dropped, while the one with an empty name is kept. The blank
  // line closes the table, so "Lost" belongs to none and is dropped. Both line endings are
  // accepted, and none of this makes the reading partial.
  const char* text =
      "TABLE $Кладка$\r\n"
      "RECORD $A$120|250|380$\r\n"
      "RECORD $B$120||250$\r\n"
      "RECORD $A$B$1$\r\n"
      "RECORD $$5$\r\n"
      "\r\n"
      "RECORD $Lost$1$\r\n"
      "TABLE $Бетон$\n"
      "RECORD $C$100.|5.e-002$\n"
      "END\n";
  EXPECT_EQ(ParseMaterialDb(platform::ToCp1251(text), tables, &whole), 2);
  EXPECT_TRUE(whole);
  ASSERT_EQ(tables.size(), 2u);
  const MaterialTableList expected{
      {"Кладка", {{"A", {120, 250, 380}}, {"B", {120, 250}}, {"", {5}}}},
      {"Бетон", {{"C", {100, 0.05}}}},
  };
  EXPECT_EQ(tables, expected);

  const MaterialTableList written{{"G", {{"A", {120, 250, 0.05}}}}};
  // Numbers are written with a bare trailing point and a three-digit exponent: 120 becomes "120."
  // and 0.05 becomes "5.e-002". The reader takes both forms, so the list survives unchanged.
  EXPECT_EQ(FormatMaterialDb(written), "TABLE $G$\r\nRECORD $A$120.|250.|5.e-002$\r\nEND\r\n");
  MaterialTableList back;
  ParseMaterialDb(FormatMaterialDb(written), back, &whole);
  EXPECT_EQ(back, written);
}

TEST(MaterialDbTest, ADamagedTableLineEndsTheReadingAsPartial) {
  MaterialTableList tables;
  bool whole = true;
  // The table line with an empty name stops the reading there: table B after it is not read, and
  // the result counts only A.
  EXPECT_EQ(ParseMaterialDb("TABLE $A$\nRECORD $m$1$\nEND\nTABLE $$\nTABLE $B$\nEND\n", tables, &whole), 1);
  EXPECT_FALSE(whole);
  EXPECT_EQ(tables.size(), 1u);

  // A value beyond a double's range cannot be written back as read: the record is left out and the
  // file counts as partial (so it is never saved over).
  for (const char* value : {"1e999", "-1e999", "1e323|5"}) {
    tables.clear();
    whole = true;
    EXPECT_EQ(ParseMaterialDb(std::string("TABLE $A$\nRECORD $big$") + value + "$\nRECORD $m$1$\nEND\n", tables, &whole), 1);
    EXPECT_FALSE(whole) << value;
    EXPECT_EQ(tables, (MaterialTableList{{"A", {{"m", {1}}}}})) << value;
  }
}

class StyleStoreTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
  }
  // Returns the application's own store and not a copy, so paths, lists and flags set through it
  // are what the application sees.
  CMskStyleStore& Store() { return GetSymdocApp().styleStore; }
  // Counts only attributes under the three keys that hold assemblies, styles and layers, so other
  // attributes in the document cannot disturb the numbers.
  static int MskAttributes() {
    int n = 0;
    for (const auto& a : host::inspect::ActiveDocument()->attributes)
      if (a.key == 275033446165 || a.key == 289600678384 || a.key == 239454689486) ++n;
    return n;
  }
};

TEST_F(StyleStoreTest, TheStyleFileLiesInTheRunsCopyAndADamagedOneIsRetriedAtTheNextEntry) {
  const std::string path = Store().styleFilePath;
  ASSERT_NE(path.find("sys/Symdocmsk.vore"), std::string::npos);
  EXPECT_EQ(path.find(testing::InstalledRoot() + "/libs"), std::string::npos) << "never the installation";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const std::string whole = WriteVore(TwoAssemblies());
  ASSERT_TRUE(platform::WriteFileAtomic(path, whole.substr(0, whole.size() - 3)));
  Store().fileList = {{"kept", {}}};
  // A failed reading leaves the list in memory alone and sets fileNotRead, which lets the next
  // call try again. Once a reading has succeeded, further calls return false without reading.
  EXPECT_FALSE(Store().LoadFromFile());
  EXPECT_EQ(Store().fileList, (MskAssemblyList{{"kept", {}}}));
  EXPECT_TRUE(Store().fileNotRead);
  ASSERT_TRUE(platform::WriteFileAtomic(path, whole));
  EXPECT_TRUE(Store().LoadFromFile());
  EXPECT_EQ(Store().fileList, TwoAssemblies());
  EXPECT_FALSE(Store().LoadFromFile()) << "read once";

  // A document without styles offers the file's, and nothing reaches it until a dialog marks it.
  EXPECT_TRUE(Store().LoadFromDocument());
  EXPECT_EQ(Store().documentList, TwoAssemblies());
  // documentChanged is still false here, so the save succeeds without writing an attribute.
  EXPECT_TRUE(Store().SaveToDocument());
  EXPECT_EQ(MskAttributes(), 0);
}

TEST_F(StyleStoreTest, TheDocumentKeepsItsStylesAsAttributesWithFloatThicknesses) {
  Store().documentList = {{"Стена", {{"A", {{"M", 0.125, "м"}, {"N", 0.1, "м"}}}, {"Пустой", {}}}}, {"Кровля", {}}};
  Store().documentChanged = true;
  ASSERT_TRUE(Store().SaveToDocument());
  EXPECT_FALSE(Store().documentChanged);
  // One assembly attribute, one style attribute (the roof has none), one layer attribute.
  EXPECT_EQ(MskAttributes(), 3);
  ASSERT_TRUE(Store().LoadFromDocument());
  ASSERT_EQ(Store().documentList.size(), 2u);
  const CMskStyle& a = Store().documentList[0].styles[0];
  // Thicknesses pass through a float: 0.125 is a power of two and returns exactly, while 0.1
  // returns as the nearest float widened to double.
  EXPECT_EQ(a.layers[0].thickness, 0.125);
  EXPECT_EQ(a.layers[1].thickness, static_cast<double>(0.1f));
  EXPECT_EQ(a.layers[1].material, "N");
  EXPECT_TRUE(Store().documentList[0].styles[1].layers.empty());
  EXPECT_TRUE(Store().documentList[1].styles.empty());

  // Rows naming an assembly the document lacks are dropped.
  Store().documentList = {{"Стена", {{"A", {{"M", 1, ""}}}}}};
  Store().documentChanged = true;
  Store().SaveToDocument();
  auto& host = appbase::GetDraftonObject();
  const auto walk = host->NewIterator();
  ASSERT_TRUE(walk->PrepareAttributes(appbase::GetDocument2D()->Reference(), 0, 0, 0, 0, kMskAssemblyKey));
  const dt::reference assemblies = walk->StepAttribute("F", nullptr);
  walk->Delete();
  // Removing only the assembly attribute leaves the style and layer rows without an owner, which
  // is the state the next load has to cope with.
  ASSERT_NE(host->AttributeObject()->Delete(0, assemblies, ""), 0);
  EXPECT_EQ(MskAttributes(), 2);
  // An empty document would otherwise be offered the file's styles, and the check for an empty
  // list could not tell dropped rows from borrowed ones.
  Store().fileList.clear();
  Store().LoadFromDocument();
  EXPECT_TRUE(Store().documentList.empty());

  Store().documentList.clear();
  Store().documentChanged = true;
  // Saving an empty list removes the attributes already there and returns false, so false alone
  // does not mean that nothing was changed.
  EXPECT_FALSE(Store().SaveToDocument());
  EXPECT_EQ(MskAttributes(), 0);
}

TEST_F(StyleStoreTest, StylesTheDocumentCannotTakeStayPendingAndTheSaveSaysSo) {
  const std::string typeFile = Store().attributeLibraryPath;
  Store().attributeLibraryPath = typeFile + ".missing";
  Store().documentList = {{"Стена", {{"A", {{"M", 0.5, "м"}}}}}};
  Store().documentChanged = true;
  EXPECT_FALSE(Store().SaveToDocument());
  EXPECT_TRUE(Store().documentChanged);
  EXPECT_EQ(MskAttributes(), 0);
  // Only the path is put back. The list and the changed flag survived the failed save, so calling
  // it again is enough.
  Store().attributeLibraryPath = typeFile;
  EXPECT_TRUE(Store().SaveToDocument());
  EXPECT_FALSE(Store().documentChanged);
  EXPECT_EQ(MskAttributes(), 3);
}

// A style file missing its last byte is not taken, and a style added is not written over it: the file
// keeps every style it holds, the person is told, and the change stays pending.
TEST_F(StyleStoreTest, AStoreOfManyStylesSavesOverItselfAndReadsBackWhole) {
  // Two assemblies of a name (the first takes the rows), many styles of two layers, one style name twice.
  MskAssemblyList list{{"Стена", {}}, {"Стена", {}}, {"Кровля", {}}};
  for (int s = 0; s < 1500; ++s) list[0].styles.push_back({"S" + std::to_string(s), {{"M", 0.5, "м"}, {"N", 1, "м"}}});
  list[0].styles.push_back({"S7", {{"X", 2, "м"}}});
  list[2].styles.push_back({"S7", {{"Y", 3, "м"}}});
  // The second pass saves the same list over the first, so attributes left behind would show up as
  // a doubled count.
  for (int pass = 0; pass < 2; ++pass) {
    Store().documentList = list;
    Store().documentChanged = true;
    ASSERT_TRUE(Store().SaveToDocument());
  }
  // One assembly attribute, one style attribute for each of the two assemblies that have styles,
  // and one layer attribute per style: 1501 + 1 = 1502.
  EXPECT_EQ(MskAttributes(), 1 + 2 + 1502) << "the first save's attributes went";
  ASSERT_TRUE(Store().LoadFromDocument());
  const MskAssemblyList& read = Store().documentList;
  ASSERT_EQ(read.size(), 3u);
  ASSERT_EQ(read[0].styles.size(), 1501u);
  EXPECT_EQ(read[0].styles[1499].layers, list[0].styles[1499].layers);
  // Layer rows find their style by assembly and style name, and the first match takes them: 2
  // layers of its own and 1 from the repeated S7 make 3, leaving the later one empty. The S7 of
  // the other assembly is kept apart by its assembly name.
  ASSERT_EQ(read[0].styles[7].layers.size(), 3u) << "the second S7's layer rows go to the first";
  EXPECT_TRUE(read[0].styles[1500].layers.empty());
  EXPECT_TRUE(read[1].styles.empty());
  EXPECT_EQ(read[2].styles[0].layers[0].material, "Y");
}

TEST_F(StyleStoreTest, AStyleFileThatDidNotReadWholeIsNeverWrittenBack) {
  const std::string path = Store().styleFilePath;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const std::string whole = WriteVore(TwoAssemblies());
  const std::string cut = whole.substr(0, whole.size() - 1);
  ASSERT_TRUE(platform::WriteFileAtomic(path, cut));
  EXPECT_FALSE(Store().LoadFromFile());
  Store().fileList.push_back({"Новая", {}});
  Store().fileChanged = true;
  // The failing save shows this message, so the answer has to be loaded before the call.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "OK", "text": "Ошибка при сохранении стилей"}])"));
  EXPECT_FALSE(Store().SaveToFile());
  EXPECT_TRUE(Store().fileChanged);
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(path, bytes));
  // The damaged file must stay byte for byte as it was, because saving the list in memory would
  // lose the styles that were never read.
  EXPECT_EQ(bytes, cut);
  // Mended by hand, it reads and takes the next save.
  ASSERT_TRUE(platform::WriteFileAtomic(path, whole));
  ASSERT_TRUE(Store().LoadFromFile());
  // The successful load replaced the list in memory, so the style is added again before saving.
  Store().fileList.push_back({"Новая", {}});
  EXPECT_TRUE(Store().SaveToFile());
  ASSERT_TRUE(platform::ReadFile(path, bytes));
  EXPECT_GT(bytes.size(), whole.size());
}

TEST_F(StyleStoreTest, AStyleFileThatCannotBeWrittenWarnsAndStaysPending) {
  // The folder "missing" is not created, so the write itself fails. Unlike the previous test, no
  // damaged file is involved, yet the warning and the pending flag are the same.
  Store().styleFilePath = (std::filesystem::path(Store().styleFilePath).parent_path() / "missing" / "x.vore").string();
  Store().fileList = TwoAssemblies();
  Store().fileChanged = true;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "OK", "text": "Ошибка при сохранении стилей"}])"));
  EXPECT_FALSE(Store().SaveToFile());
  EXPECT_TRUE(Store().fileChanged);
}

}  // namespace
}  // namespace symdoc

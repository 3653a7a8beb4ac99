// The dBASE table module and command 50: a specification's objects as records of twelve columns.
#include <gtest/gtest.h>

#include <shapefil.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "girdex/dbf/dbf_table.h"
#include "girdex/dbf/spec_to_dbf.h"
#include "girdex_fixture.h"
#include "hostapi/specification.h"
#include "platform/codepage.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
unsigned Byte(const std::string& b, std::size_t i) { return static_cast<unsigned char>(b.at(i)); }
unsigned Word(const std::string& b, std::size_t i) { return Byte(b, i) | Byte(b, i + 1) << 8; }

class DbfFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("girdex-dbf-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    path = (folder / "SPEC.dbf").string();
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
  std::string path;
};

TEST_F(DbfFiles, TheHeaderOfTheTwelveColumnsIsLaidOutByteForByte) {
  const std::vector<DbfFieldDef> defs(DbfColumns().begin(), DbfColumns().end());
  ASSERT_TRUE(DbfCreate(path, defs));
  std::string b = Bytes(path);
  ASSERT_EQ(b.size(), 418u);  // the header and the end mark of a table without records
  EXPECT_EQ(Byte(b, 0), 3u);
  EXPECT_EQ(Byte(b, 1), 99u);
  EXPECT_EQ(Byte(b, 2), 4u);
  EXPECT_EQ(Byte(b, 3), 20u);
  EXPECT_EQ(Word(b, 4) | Word(b, 6) << 16, 0u);
  EXPECT_EQ(Word(b, 8), 417u);
  EXPECT_EQ(Word(b, 10), 107u);
  for (std::size_t i = 12; i < 32; ++i) EXPECT_EQ(Byte(b, i), 0u) << i;
  EXPECT_EQ(b.substr(32, 11), std::string("NKONSTR\0\0\0\0", 11));
  EXPECT_EQ(b[32 + 11], 'C');
  EXPECT_EQ(Byte(b, 32 + 16), 15u);
  const std::size_t massa = 32 + 6 * 32;  // the seventh column
  EXPECT_EQ(b.substr(massa, 7), std::string("MASSA1\0", 7));
  EXPECT_EQ(b[massa + 11], 'N');
  EXPECT_EQ(Byte(b, massa + 16), 10u);
  EXPECT_EQ(Byte(b, massa + 17), 5u);
  EXPECT_EQ(Byte(b, 416), 0x0Du);
  EXPECT_EQ(Byte(b, 417), 0x1Au);
  EXPECT_FALSE(fs::exists(folder / "SPEC.cpg"));

  // A record overwrites the end mark: the file ends with it.
  {
    auto table = DbfTable::Open(path);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->Append());
    EXPECT_TRUE(table->SetText("marka", "ABCDEFGHIJ"));  // cut to its 6
    EXPECT_TRUE(table->SetText("Dlina", "0"));           // the text path: left-aligned
    EXPECT_TRUE(table->SetInt("Kolmel", 7));              // right-aligned
    EXPECT_TRUE(table->SetReal("Masel", 1.5));
    EXPECT_FALSE(table->SetText("Nothing", "x"));
  }
  b = Bytes(path);
  ASSERT_EQ(b.size(), 417u + 107u);
  EXPECT_EQ(Word(b, 4), 1u);
  EXPECT_EQ(b[417], ' ');
  const std::size_t record = 418;  // after the marker byte
  EXPECT_EQ(b.substr(record + 15 + 15 + 10, 6), "ABCDEF");
  EXPECT_EQ(b.substr(record + 46, 5), "0    ");
  EXPECT_EQ(b.substr(record + 51 + 17 + 10, 3), "  7");
  EXPECT_EQ(b.substr(record + 81, 8), "   1.500");
  EXPECT_EQ(b.substr(record + 51 + 17, 10), "   0.00000");  // a new record's numbers are zeros
}

TEST_F(DbfFiles, RecordsAreFoundByPartOfTheirTextAndDeletedWithoutLosingTheOthers) {
  ASSERT_TRUE(DbfCreate(path, {{"Marka", 'C', 6, 0}, {"Dlina", 'N', 5, 0}}));
  {
    auto table = DbfTable::Open(path);
    ASSERT_NE(table, nullptr);
    for (const char* m : {"K1", "Rb12", "Z9"}) {
      table->Append();
      table->SetText("MARKA", m);
      table->SetInt("DLINA", static_cast<int>(std::strlen(m)));
    }
    EXPECT_TRUE(table->Find("Marka", "b1"));
    EXPECT_EQ(table->Current(), 2);
    std::string text;
    ASSERT_TRUE(table->GetText("Marka", text));
    EXPECT_EQ(text, "Rb12  ");
    EXPECT_EQ(table->GetInt("Dlina"), 4);
    EXPECT_FALSE(table->Find("Marka", "Q"));
    EXPECT_EQ(table->Current(), 2);  // stays where it was
    ASSERT_TRUE(table->DeleteCurrent());
    EXPECT_EQ(table->Current(), 1);
    EXPECT_EQ(table->RecordCount(), 2);
  }
  // Read back by shapelib: the two others, in order; nothing left beside the table.
  const DBFHandle h = DBFOpen(path.c_str(), "rb");
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(DBFGetRecordCount(h), 2);
  EXPECT_STREQ(DBFReadStringAttribute(h, 0, 0), "K1");
  EXPECT_STREQ(DBFReadStringAttribute(h, 1, 0), "Z9");
  DBFClose(h);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  EXPECT_EQ(DbfTable::Open((folder / "none.dbf").string()), nullptr);
}

TEST_F(DbfFiles, AHeaderClaimingMoreRecordsThanTheFileHoldsIsNotOpened) {
  ASSERT_TRUE(DbfCreate(path, {{"Marka", 'C', 6, 0}}));
  {
    auto table = DbfTable::Open(path);
    ASSERT_NE(table, nullptr);
    table->Append();
    table->SetText("MARKA", "K1");
  }
  // The record count (bytes 4-7) says 1000 where the file holds one record.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(4);
  const char count[4] = {static_cast<char>(0xE8), 0x03, 0, 0};
  file.write(count, sizeof count);
  file.close();
  const auto before = fs::file_size(path);
  EXPECT_EQ(DbfTable::Open(path), nullptr);
  EXPECT_EQ(fs::file_size(path), before);  // nothing written after the claimed end
}

TEST(DbfNames, MatchesPathsAndColumns) {
  struct Case {
    const char *text, *pattern;
    bool whole, match;
  };
  for (const Case& c : {Case{"Dlina", "DLINA", true, true}, {"Dlina", "Dlin", true, false},
                        {"Rb12", "B1", false, true}, {"aab", "ab", false, true},
                        {"aaab", "aab", false, true}, {"Rb12", "B2", false, false}})
    EXPECT_EQ(DbfMatch(c.text, c.pattern, c.whole), c.match) << c.text << " " << c.pattern;
  EXPECT_EQ(DbfPathFor("D:\\PR\\SPEC.hsp"), "D:\\PR\\SPEC.dbf");
  EXPECT_EQ(DbfPathFor("D:\\PR\\SPEC"), "");
  EXPECT_EQ(DbfPathFor("D:\\P.R\\SPEC"), "");  // the folder's "." is no extension
  EXPECT_EQ(DbfPathFor(""), "");

  bool any = false;
  // The title must match exactly; the later of two columns of one title wins.
  const auto values = MapDbfColumns({{"DLINA", "12"}, {"Marka", "M1"}, {"Marka", "M2"}, {"Npro", ""}}, any);
  EXPECT_TRUE(any);
  EXPECT_EQ(values[3], "M2");
  EXPECT_EQ(values[4], "0");
  EXPECT_EQ(values[0], "");
  MapDbfColumns({{"Other", "x"}, {"Npro", ""}}, any);
  EXPECT_FALSE(any);
}

class DbfCommand : public GirdexTest {
 protected:
  // A specification named SPEC.hsp in the test's folder, in a style of its own with the columns.
  dt::reference Specification(const std::vector<std::string>& titles) {
    const fs::path lib = folder_ / "spec.lyt";
    nlohmann::json columns = nlohmann::json::array();
    int type = 20;
    for (const std::string& t : titles) columns.push_back({{"type", type++}, {"name", t}, {"items", {""}}});
    const nlohmann::json styles = {
        {"format", "drafton-styles"},
        {"styles", {{{"kind", 7}, {"number", 1}, {"name", "S"}, {"columns", columns},
                     {"sections", {{{"name", "A"}, {"number", 1}}}}}}}};
    std::ofstream(lib) << styles.dump();
    library_ = lib.string();
    dt::DocumentRecord record{};
    record.type = dt::kDocSpecification;
    platform::PutFixedCp1251(record.fileName, sizeof record.fileName, (folder_ / "SPEC.hsp").string());
    platform::PutFixedCp1251(record.sheet.styleLibrary, sizeof record.sheet.styleLibrary, library_);
    record.sheet.styleNumber = 1;
    return dt::CreateDocument(record);
  }
  void Row(const std::vector<std::string>& values) {
    ASSERT_TRUE(dt::SpcObjectCreate(library_, 1, 1, 0, 0, 0));
    for (std::size_t i = 0; i < values.size(); ++i)
      dt::SpcColumnValue(static_cast<int>(i) + 1, 1, values[i], dt::kSpcValueText);
    dt::SpcObjectEnd();
  }
  std::string library_;
};

TEST_F(DbfCommand, EachObjectBecomesARecordBesideTheSpecification) {
  ASSERT_NE(Specification({"Marka", "Dlina", "DLINA", "Npro", "Nkonstr"}), 0u);
  Row({"Балка-1 длинная", "1200", "9", "Двутавр 20", ""});
  Row({"", "", "", "", ""});  // nothing to export: no record
  Row({"K2", "", "77", "", "Опора"});
  Play(R"([{"message": "OK"}])");
  library->Run(50);
  EXPECT_TRUE(Traced("Успешное завершение"));
  const std::string table = (folder_ / "SPEC.dbf").string();
  const DBFHandle h = DBFOpen(table.c_str(), "rb");
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(DBFGetRecordCount(h), 2);
  const int marka = DBFGetFieldIndex(h, "MARKA"), dlina = DBFGetFieldIndex(h, "DLINA");
  const int npro = DBFGetFieldIndex(h, "NPRO"), nkonstr = DBFGetFieldIndex(h, "NKONSTR");
  // Cut to its six characters, in the DOS code page.
  EXPECT_EQ(platform::FromCp866(DBFReadStringAttribute(h, 0, marka)), "Балка-");
  EXPECT_STREQ(DBFReadStringAttribute(h, 0, dlina), "1200");
  EXPECT_EQ(platform::FromCp866(DBFReadStringAttribute(h, 0, npro)), "Двутавр 20");
  // "DLINA" is not "Dlina": the second object's length is the numbers' empty value.
  EXPECT_STREQ(DBFReadStringAttribute(h, 1, dlina), "0");
  EXPECT_EQ(platform::FromCp866(DBFReadStringAttribute(h, 1, nkonstr)), "Опора");
  DBFClose(h);
}

// The table is made whole beside its name and put in its place: a link planted at the name is
// replaced, its target untouched; a stopped run's stale temporary is removed, nothing else is left.
TEST_F(DbfCommand, TheTableReplacesItsNameWholeAndLeavesNoTemporary) {
  ASSERT_NE(Specification({"Marka"}), 0u);
  Row({"K1"});
  const fs::path elsewhere = folder_ / "elsewhere.dbf";
  std::ofstream(elsewhere) << "kept";
  fs::create_symlink(elsewhere, folder_ / "SPEC.dbf");
  const fs::path stale = folder_ / ".SPEC.dbf.tmpAbCdEfGhIj.dbf";
  std::ofstream(stale) << "partial";
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
  Play(R"([{"message": "OK"}])");
  library->Run(50);
  EXPECT_TRUE(Traced("Успешное завершение"));
  EXPECT_FALSE(fs::is_symlink(folder_ / "SPEC.dbf"));
  std::ifstream in(elsewhere);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
  const DBFHandle h = DBFOpen((folder_ / "SPEC.dbf").string().c_str(), "rb");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(DBFGetRecordCount(h), 1);
  DBFClose(h);
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// Objects whose columns fill none of the table's are an export of nothing: it says so in words of its
// own (the specification is not empty) and the table there stays as it was.
TEST_F(DbfCommand, AnExportOfNothingSaysSoAndKeepsTheTableThere) {
  ASSERT_NE(Specification({"Other", "Npro"}), 0u);
  Row({"x", ""});
  std::ofstream(folder_ / "SPEC.dbf") << "older table";
  Play(R"([{"message": "OK"}])");
  library->Run(50);
  EXPECT_TRUE(Traced("Ни один объект спецификации не заполняет графы таблицы dBASE"));
  EXPECT_FALSE(Traced("Спецификация пустая"));
  EXPECT_FALSE(Traced("Успешное завершение"));
  EXPECT_EQ(fs::file_size(folder_ / "SPEC.dbf"), std::string("older table").size());
}

TEST_F(DbfCommand, ASpecificationWithoutObjectsOrNameMakesNoTable) {
  ASSERT_NE(Specification({"Marka"}), 0u);
  Play(R"([{"message": "OK"}])");
  library->Run(50);
  EXPECT_TRUE(Traced("Спецификация пустая"));
  EXPECT_FALSE(fs::exists(folder_ / "SPEC.dbf"));

  dt::DocumentRecord record{};
  record.type = dt::kDocSpecification;
  ASSERT_NE(dt::CreateDocument(record), 0u);
  Play(R"([{"message": "OK"}])");
  library->Run(50);
  EXPECT_TRUE(Traced("Спецификация должна иметь имя"));
}

}  // namespace
}  // namespace girdex::testing

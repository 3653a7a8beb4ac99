#include "dadezuvo/settings/cfg_dovozoze.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "appbase/binding/lib_module.h"
#include "dadezuvo_test_support.h"

namespace dadezuvo {
namespace {

class TestModule final : public appbase::CLibModule {
 public:
  std::string GetLibDir() const override { return libDir; }
  std::string ResourceString(int) const override { return {}; }
  std::string libDir;
};

// Settings of a library whose folder is the test folder, the host root a fixed folder.
class SettingsTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    module_.libDir = folder_.string() + "/";
    previousModule_ = appbase::GetLibModule();
    appbase::SetLibModule(&module_);
    root_ = (folder_ / "root").string() + "/";
    settings_.rootDir = root_;
    std::filesystem::create_directories(folder_ / "Sys");  // made by the first command of a load
  }
  void TearDown() override {
    appbase::SetLibModule(previousModule_);  // the module the library set up, for the tests after
    TempFolderTest::TearDown();
  }
  void WriteIni(const std::string& text) { WriteCp1251("Sys/Dadezuvo.ini", text); }

  TestModule module_;

  const appbase::CLibModule* previousModule_ = nullptr;
  std::string root_;
  CCfgDovozoze settings_;
};

TEST_F(SettingsTest, AFreshInstallationReadsTheDefaultsAndWritesACompleteFile) {
  settings_.LoadAll();
  EXPECT_EQ(settings_.voltage, 220);
  EXPECT_EQ(settings_.singlePhase, 1);
  EXPECT_DOUBLE_EQ(settings_.temperature, 25);
  EXPECT_EQ(settings_.typeIdLamp, "ЭО#003#001");
  EXPECT_EQ(settings_.CatalogList("BOARD"), "..ЭО\\Щиты, шкафы.lfr$");
  EXPECT_EQ(settings_.groupParams.dZ, "1.10");
  EXPECT_EQ(settings_.groupParams.nCrow, 1500);
  EXPECT_EQ(settings_.paramCalc.nScale3, 1000);
  EXPECT_EQ(settings_.angleSteps.nDimCmm, 10);
  EXPECT_EQ(settings_.cable.param.nCountLineCable, -1);
  EXPECT_EQ(settings_.breakerDatabase, root_ + "Libs\\Plandir\\ЭО\\Выключатели автоматические.qvb");
  EXPECT_TRUE(settings_.slots[0].libraries.empty());
  EXPECT_EQ(settings_.slots[0].dataSection, "DATA_X");
  EXPECT_EQ(settings_.latPath, "dovozoze.lat");

  settings_.SaveAll();
  const std::string file = ReadFile("Sys/Dadezuvo.ini");
  const std::size_t config = file.find("[DovozozeConfig]");
  ASSERT_NE(config, std::string::npos);
  const std::size_t all = file.find("szAllFileLfr_0", config);
  const std::size_t cur = file.find("szCurFileLfr_0", config);
  const std::size_t data = file.find("szCurData_0", config);
  EXPECT_LT(all, cur);
  EXPECT_LT(cur, data);
  // The two sections with a Cyrillic Es are written with its byte 0xD1.
  EXPECT_NE(file.find("[Param\xD1" "alculationDlg]"), std::string::npos);
  EXPECT_NE(file.find("[Dovozoze\xD1" "alculationDlg]"), std::string::npos);
  EXPECT_NE(file.find("szFileEdbOnOff=Libs\\Plandir\\"), std::string::npos);  // stored relative again
  for (const char* key : {"[BOARD]", "[LAMP]", "[EQUEPMENT]", "[MARK]", "[SetAngStep]", "[SetCableDlg]"})
    EXPECT_NE(file.find(key), std::string::npos) << key;
}

TEST_F(SettingsTest, ReadsValuesAsStored) {
  WriteIni("[DovozozeConfig]\n"
           "szAllFileLfr_2=C:\\Libs\\a.lfr$Libs\\b.lfr$tail.lfr\n"
           "nTemperature=18,5\n"
           "[Dovozoze\xD0\xA1" "alculationDlg]\n"
           "szScale=1 : 100\n"
           "[Param" "C" "alculationDlg]\n"
           "nCountX=3\n"
           "[SetAngStep]\n"
           "bNotUseAngStepObj=1\n"
           "nAngStepObj=45\n"
           "nAngStepObjBak=30\n");
  settings_.LoadAll();
  EXPECT_EQ(settings_.slots[2].libraries, (std::vector<std::string>{"C:\\Libs\\a.lfr", root_ + "Libs\\b.lfr"}));
  EXPECT_EQ(settings_.slots[2].current, "C:\\Libs\\a.lfr");  // a missing current library: the first
  EXPECT_DOUBLE_EQ(settings_.temperature, 18.5);
  EXPECT_EQ(settings_.calcOptions.szScale, "1:100");
  EXPECT_EQ(settings_.paramCalc.nCountX, 11);  // a Latin C is another section
  EXPECT_EQ(settings_.angleSteps.nAngStepObj, 0);
  EXPECT_EQ(settings_.angleSteps.nAngStepObjBak, 30);

  settings_.SaveAll();
  const std::string file = ReadFile("Sys/Dadezuvo.ini");
  EXPECT_NE(file.find("nTemperature=18.50"), std::string::npos);
  EXPECT_NE(file.find("szAllFileLfr_2=C:\\Libs\\a.lfr$Libs\\b.lfr$"), std::string::npos);
}

// A carriage return inside a remembered list (before its '$' or inside a name) read, saved, read and
// saved again: the list and the file come back as the first save left them.
TEST_F(SettingsTest, ACarriageReturnInsideAListSurvivesTwoSaves) {
  const std::pair<const char*, const char*> cases[] = {{"Libs\\a.lfr\r$Libs\\b.lfr$", "Libs\\a.lfr$Libs\\b.lfr$"},
                                                       {"Libs\\a.\rlfr$", "Libs\\a.lfr$"}};
  for (const auto& [stored, saved] : cases) {
    WriteIni(std::string("[DovozozeConfig]\r\nszAllFileLfr_0=") + stored + "\r\nszCurData_0=DATA_1\r\n");
    settings_.LoadAll();
    settings_.SaveAll();
    const std::string first = ReadFile("Sys/Dadezuvo.ini");
    EXPECT_NE(first.find(std::string("szAllFileLfr_0=") + saved + "\r\n"), std::string::npos) << first;
    settings_.LoadAll();
    EXPECT_FALSE(settings_.slots[0].libraries.empty()) << stored;
    settings_.SaveAll();
    EXPECT_EQ(ReadFile("Sys/Dadezuvo.ini"), first) << stored;
  }
}

// An empty entry of a remembered list names no library, blanks round a name are none of it: two saves
// agree.
TEST_F(SettingsTest, AnEmptyEntryOfAListIsNoLibraryAndTwoSavesAgree) {
  // The root folder alone names no library either: saved, it is stripped to an empty entry.
  for (const std::string& stored : std::vector<std::string>{"$Libs\\a.lfr", "$$Libs\\b.lfr$", "$", " $", "\t Libs\\c.lfr $Libs\\d.lfr$",
                                   root_ + "$Libs\\e.lfr$\r\nszCurFileLfr_0=" + root_}) {
    WriteIni("[DovozozeConfig]\r\nszAllFileLfr_0=" + stored + "\r\nszCurData_0=DATA_1\r\n");
    settings_.LoadAll();
    for (const std::string& library : settings_.slots[0].libraries) EXPECT_FALSE(library.empty()) << stored;
    settings_.SaveAll();
    const std::string first = ReadFile("Sys/Dadezuvo.ini");
    settings_.LoadAll();
    settings_.SaveAll();
    EXPECT_EQ(ReadFile("Sys/Dadezuvo.ini"), first) << stored;
  }
}

TEST_F(SettingsTest, CableExtractsGiveOneEntryPerFileAndSectionAndSkipUnknownFiles) {
  WriteIni("[CABLE_EXTRACTS]\n"
           "strListFileLfr=Libs\\c.lfr|Libs\\d.lfr|\n"
           "strListNFL_DATA_Marka=0|S1|ВВГ|0|S2|АВВГ|0|S1|NYM|7|S1|lost|1|S3|КГ|\n");
  std::vector<std::pair<std::string, std::string>> pairs;
  std::vector<std::string> files, entries;
  settings_.ReadCableExtracts(kCableExtractsSection, pairs, files, entries);
  EXPECT_EQ(files, (std::vector<std::string>{"Libs\\c.lfr", "Libs\\d.lfr"}));
  EXPECT_EQ(entries, (std::vector<std::string>{"Libs\\c.lfr|S1|", "Libs\\c.lfr|S2|", "Libs\\d.lfr|S3|"}));
  ASSERT_EQ(pairs.size(), 4u);
  EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>{"Libs\\c.lfr|S1|", "NYM"}));
  EXPECT_EQ(pairs[3].second, "КГ");
  EXPECT_TRUE(settings_.HasCableMarks());
  EXPECT_FALSE(settings_.HasLampMarks());
}

TEST_F(SettingsTest, LampExtractsRoundTrip) {
  settings_.WriteLampExtracts("Libs\\lamps.lfr", "ЛПО|ЛСП");
  std::string file;
  std::vector<std::string> marks;
  settings_.ReadLampExtracts(kLampExtractsSection, file, marks);
  EXPECT_EQ(file, root_ + "Libs\\lamps.lfr");
  EXPECT_EQ(marks, (std::vector<std::string>{"ЛПО", "ЛСП"}));
  EXPECT_TRUE(settings_.HasLampMarks());
}

// Names of 30-odd characters, a few hundred of them: far more than one value's buffer of 2048 holds.
std::vector<std::string> LongNames(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(stem + " " + std::to_string(100000 + i));
  return names;
}

std::string Joined(const std::vector<std::string>& pieces, const std::string& separator) {
  std::string text;
  for (const std::string& piece : pieces) text += piece + separator;
  return text;
}

// What a list reads back is a start of what was stored, every entry whole: an entry the buffer could
// not hold is dropped, never kept cut.
void ExpectWholeStart(const std::vector<std::string>& read, const std::vector<std::string>& stored, const char* list) {
  ASSERT_FALSE(read.empty()) << list;
  ASSERT_LT(read.size(), stored.size()) << list << ": the buffer holds them all?";
  EXPECT_TRUE(std::equal(read.begin(), read.end(), stored.begin())) << list << ": " << read.back();
}

// The remembered lists written by the library longer than the value buffer, and written so by hand:
// the slot's libraries, the luminaire marks, the cable files and their triples, a catalogue list.
TEST_F(SettingsTest, ListsLongerThanTheValueBufferKeepWholeEntriesOnly) {
  const std::vector<std::string> libraries = LongNames("Libs\\Архив\\Библиотека", 200);
  for (const std::string& library : libraries) settings_.slots[0].libraries.push_back(root_ + library);
  settings_.SaveAll();
  settings_.LoadAll();
  std::vector<std::string> read;
  for (std::string library : settings_.slots[0].libraries) read.push_back(library.substr(root_.size()));
  ExpectWholeStart(read, libraries, "szAllFileLfr_0");

  const std::vector<std::string> marks = LongNames("ЛПО 01-2х36 светильник", 200);
  settings_.WriteLampExtracts("Libs\\lamps.lfr", Joined(marks, "|"));
  std::string file;
  read.clear();
  settings_.ReadLampExtracts(kLampExtractsSection, file, read);
  ExpectWholeStart(read, marks, "strList_Marka written");

  // Forty files fit, so the triples of the others go with them.
  const std::vector<std::string> files = LongNames("Libs\\Кабели\\Кабели силовые", 100);
  std::string triples;
  for (std::size_t i = 0; i < files.size(); ++i) triples += std::to_string(i) + "|DATA_1|ВВГ 3х2,5 " + std::to_string(i) + "|";
  settings_.WriteCableExtracts(Joined(files, "|"), triples);
  std::vector<std::pair<std::string, std::string>> pairs;
  std::vector<std::string> readFiles, entries;
  settings_.ReadCableExtracts(kCableExtractsSection, pairs, readFiles, entries);
  ExpectWholeStart(readFiles, files, "strListFileLfr");
  ASSERT_EQ(pairs.size(), readFiles.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_EQ(pairs[i].first, readFiles[i] + "|DATA_1|");
    EXPECT_EQ(pairs[i].second, "ВВГ 3х2,5 " + std::to_string(i));
  }

  // Written longer by hand: the value is cut at the buffer, inside an entry.
  WriteIni("[LAMP_EXTRACTS]\r\nstrFileLfr=Libs\\lamps.lfr\r\nstrList_Marka=" + Joined(marks, "|") + "\r\n[BOARD]\r\nDlgObjLibs=" +
           Joined(libraries, "$") + "\r\n");
  read.clear();
  settings_.ReadLampExtracts(kLampExtractsSection, file, read);
  ExpectWholeStart(read, marks, "strList_Marka by hand");
  settings_.LoadAll();
  const std::string& boards = settings_.CatalogList("BOARD");
  ASSERT_FALSE(boards.empty());
  EXPECT_EQ(boards.back(), '$');
  EXPECT_EQ(libraries.at(std::count(boards.begin(), boards.end(), '$') - 1) + "$",
            boards.substr(boards.rfind('$', boards.size() - 2) + 1));
}

TEST_F(SettingsTest, FindsTheAttributeTypeFileInTheLibraryFolder) {
  WriteCp1251("Sys/dovozoze.lat", "");
  std::string lat;
  EXPECT_TRUE(settings_.ResolveLatPath(lat));
  EXPECT_EQ(lat, module_.libDir + "Sys\\dovozoze.lat");
}

}  // namespace
}  // namespace dadezuvo
